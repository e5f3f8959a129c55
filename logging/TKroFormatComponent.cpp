#include "TKroFormatComponent.h"

#include "TKroFormatAlarm.h"
#include "core/ObjectRegistry.h"
#include "hardware/DClock.h"
#include "process/TKroElement.h"
#include "process/TKroRelatedObject.h"
#include "process/TKroRelatedObjectList.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

constexpr size_t ValueSize = 40;

// The element of a chosen item that is bound to hardware, else none.
TKroElement* ChosenElement(TKroObject* object)
{
    auto* item = static_cast<TKroRelatedObject*>(object);
    if (!(item->GetState() & RelatedChoiceBits))
        return nullptr;
    TKroElement* element = item->GetOwnerElement();
    return element && element->IsLoggable() ? element : nullptr;
}

// The column of an element: its short name; an element that has none (the
// RO unit) goes by its type code, so that no column is unnamed and every XML
// attribute has a name.
const char* ColumnName(TKroElement* element)
{
    const char* name = element->GetShortText();
    return name[0] ? name : element->TypeCode;
}

constexpr size_t NameSize = 40;
// An attribute takes at least six characters (' a="" '), so a record holds
// fewer than this many.
constexpr size_t MaxColumns = TKroLogFormat::RecordSize / 6 + 1;

bool IsXmlNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }

bool IsXmlNameChar(char c)
{
    return IsXmlNameStart(c) || std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.';
}

// The attribute names of one record, given its column names: every valid XML
// name that occurs once keeps its name ("Date" and "Time" are the record's
// own); the other columns get derived names that avoid every name kept: a
// name that is not an XML name is written in a valid form ("_" before a
// first character that is not a letter or "_", "_" for every other character
// a name may not hold), and a name already given gets "_2", "_3" and so on.
class AttributeNames {
public:
    // Takes the column names in record order; those beyond a full record
    // are left out.
    bool Add(const char* column)
    {
        if (Count == MaxColumns)
            return false;
        Columns[Count++] = column;
        return true;
    }

    // The names, in the order the columns were added.
    void Derive()
    {
        for (size_t i = 0; i < Count; ++i) {
            Kept[i] = IsXmlName(Columns[i]) && !IsReserved(Columns[i]) && Occurrences(Columns[i]) == 1;
            if (Kept[i])
                std::snprintf(Names[i], NameSize, "%s", Columns[i]);
        }
        for (size_t i = 0; i < Count; ++i) {
            if (Kept[i])
                continue;
            char name[NameSize];
            size_t n = 0;
            if (!IsXmlNameStart(Columns[i][0]))
                name[n++] = '_';
            for (const char* c = Columns[i]; *c && n + 1 < sizeof name; ++c)
                name[n++] = IsXmlNameChar(*c) ? *c : '_';
            name[n] = '\0';
            std::snprintf(Names[i], NameSize, "%s", name);
            for (int repeat = 2; IsTaken(Names[i], i); ++repeat) {
                char suffix[12];
                const size_t length = size_t(std::snprintf(suffix, sizeof suffix, "_%d", repeat));
                const size_t keep = std::min(std::strlen(name), NameSize - 1 - length);
                std::memcpy(Names[i], name, keep);
                std::memcpy(Names[i] + keep, suffix, length + 1);
            }
        }
    }

    const char* Name(size_t i) const { return Names[i]; }

private:
    static bool IsXmlName(const char* name)
    {
        if (!IsXmlNameStart(name[0]) || std::strlen(name) >= NameSize)
            return false;
        for (const char* c = name; *c; ++c) {
            if (!IsXmlNameChar(*c))
                return false;
        }
        return true;
    }

    static bool IsReserved(const char* name) { return std::strcmp(name, "Date") == 0 || std::strcmp(name, "Time") == 0; }

    size_t Occurrences(const char* column) const
    {
        size_t count = 0;
        for (size_t i = 0; i < Count; ++i)
            count += std::strcmp(Columns[i], column) == 0;
        return count;
    }

    // Whether a name is the record's own, kept for another column, or
    // already derived for an earlier one.
    bool IsTaken(const char* name, size_t column) const
    {
        if (IsReserved(name))
            return true;
        for (size_t i = 0; i < Count; ++i) {
            if (i != column && (Kept[i] || i < column) && std::strcmp(Names[i], name) == 0)
                return true;
        }
        return false;
    }

    const char* Columns[MaxColumns] {};
    bool Kept[MaxColumns] {};
    char Names[MaxColumns][NameSize] {};
    size_t Count = 0;
};

// A CSV column name that would break the line: its commas and quotes
// become "_"; every other name is written as it is.
void AppendCsvName(char* buffer, size_t size, const char* column)
{
    char name[NameSize];
    size_t n = 0;
    for (const char* c = column; *c && n + 1 < sizeof name; ++c)
        name[n++] = (*c == ',' || *c == '"') ? '_' : *c;
    name[n] = '\0';
    AppendLogText(buffer, size, ",");
    AppendLogText(buffer, size, name);
}

TKroObject* FirstOf(TKroObject* subject)
{
    auto* list = static_cast<TKroRelatedObjectList*>(subject);
    return list ? list->FirstItem() : nullptr;
}

void StampTexts(char* date, size_t dateSize, char* time, size_t timeSize)
{
    date[0] = time[0] = '\0';
    if (DClock* clock = Registry.RegClock) {
        std::snprintf(date, dateSize, "%s", clock->DateText());
        std::snprintf(time, timeSize, "%s", clock->TimeText());
    }
}

} // namespace

TKroFormatComponentCSV::TKroFormatComponentCSV()
    : TKroLogFormat(LogFormatCsv, "CSV", "data", "VL", ".CSV", LogFormatRepeatHeader)
{
}

void TKroFormatComponentCSV::FormatHeader(char* buffer, size_t size, TKroObject* subject)
{
    if (!size)
        return;
    DClock* clock = Registry.RegClock;
    std::snprintf(buffer, size, "%s,hh:mm", clock ? clock->DateFormatName() : "");
    for (TKroObject* item = FirstOf(subject); item; item = item->Link) {
        if (TKroElement* element = ChosenElement(item))
            AppendCsvName(buffer, size, ColumnName(element));
    }
}

void TKroFormatComponentCSV::FormatRecord(char* buffer, size_t size, TKroObject* subject)
{
    if (!size)
        return;
    char date[DClock::DateTextSize];
    char time[DClock::TimeTextSize];
    StampTexts(date, sizeof date, time, sizeof time);
    std::snprintf(buffer, size, "%s,%s", date, time);
    char value[ValueSize];
    for (TKroObject* item = FirstOf(subject); item; item = item->Link) {
        if (TKroElement* element = ChosenElement(item)) {
            value[0] = '\0';
            element->CopyValueText(value, sizeof value);
            AppendLogText(buffer, size, ",");
            AppendLogText(buffer, size, value);
        }
    }
}

TKroFormatComponentXML::TKroFormatComponentXML()
    : TKroLogFormat(LogFormatXmlIndex, "XML", "data", "VL", ".XML", LogFormatXml)
{
}

void TKroFormatComponentXML::FormatHeader(char* buffer, size_t size, TKroObject*) { FormatXmlHeader(buffer, size); }

void TKroFormatComponentXML::FormatRecord(char* buffer, size_t size, TKroObject* subject)
{
    if (!size)
        return;
    char date[DClock::DateTextSize];
    char time[DClock::TimeTextSize];
    StampTexts(date, sizeof date, time, sizeof time);
    std::snprintf(buffer, size, "  <object Date=\"%s\" Time=\"%s\" ", date, time);
    AttributeNames names;
    TKroElement* elements[MaxColumns];
    size_t count = 0;
    for (TKroObject* item = FirstOf(subject); item; item = item->Link) {
        TKroElement* element = ChosenElement(item);
        if (element && names.Add(ColumnName(element)))
            elements[count++] = element;
    }
    names.Derive();
    char value[ValueSize];
    char attribute[NameSize + 6 * ValueSize + 4];
    const size_t end = std::strlen("/>");
    // Attributes are written whole: one that does not fit ends the record.
    for (size_t i = 0; i < count; ++i) {
        value[0] = '\0';
        elements[i]->CopyValueText(value, sizeof value);
        std::snprintf(attribute, sizeof attribute, "%s=\"", names.Name(i));
        AppendXmlEscaped(attribute, sizeof attribute, value);
        AppendLogText(attribute, sizeof attribute, "\" ");
        if (std::strlen(buffer) + std::strlen(attribute) + end >= size)
            break;
        AppendLogText(buffer, size, attribute);
    }
    AppendLogText(buffer, size, "/>");
}

void TKroFormatComponentXML::FormatFooter(char* buffer, size_t size) { FormatXmlFooter(buffer, size); }
