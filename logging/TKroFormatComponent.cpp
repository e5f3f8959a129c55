#include "TKroFormatComponent.h"

#include "TKroFormatAlarm.h"
#include "core/ObjectRegistry.h"
#include "hardware/DClock.h"
#include "process/TKroElement.h"
#include "process/TKroRelatedObject.h"
#include "process/TKroRelatedObjectList.h"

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

TKroObject* FirstOf(TKroObject* subject)
{
    auto* list = static_cast<TKroRelatedObjectList*>(subject);
    return list ? list->FirstItem() : nullptr;
}

// Appends formatted text within the buffer; a text that does not fit is cut.
void AppendField(char* buffer, size_t size, const char* format, const char* a, const char* b = "")
{
    size_t used = std::strlen(buffer);
    if (used + 1 >= size)
        return;
    std::snprintf(buffer + used, size - used, format, a, b);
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
            AppendField(buffer, size, ",%s", ColumnName(element));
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
            AppendField(buffer, size, ",%s", value);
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
    char value[ValueSize];
    for (TKroObject* item = FirstOf(subject); item; item = item->Link) {
        if (TKroElement* element = ChosenElement(item)) {
            value[0] = '\0';
            element->CopyValueText(value, sizeof value);
            AppendField(buffer, size, "%s=\"", ColumnName(element));
            AppendXmlEscaped(buffer, size, value);
            AppendField(buffer, size, "%s", "\" ");
        }
    }
    AppendField(buffer, size, "%s", "/>");
}

void TKroFormatComponentXML::FormatFooter(char* buffer, size_t size) { FormatXmlFooter(buffer, size); }
