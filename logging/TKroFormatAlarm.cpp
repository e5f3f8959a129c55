/*
 * Turns an alarm item into one line of log text, either comma separated or as an XML element. A
 * record call takes its stamp from the registered clock, evaluates the item at that moment for the
 * on/off word, and writes into the caller's buffer, which ends up empty when there is no item. The
 * start-up variant reuses the ordinary record routine and differs only by a flag that selects the
 * stored power-off stamp.
 */
#include "TKroFormatAlarm.h"

#include "TKroAlarmItem.h"
#include "core/LanguageTexts.h"
#include "core/ObjectRegistry.h"
#include "hardware/DClock.h"

#include <cstdio>
#include <cstring>

namespace {

// Date and time texts are copied out of the clock at once: the clock's
// formatting shares one buffer per kind.
struct Stamp {
    char Date[DClock::DateTextSize] = "";
    char Time[DClock::TimeTextSize] = "";
};

Stamp CurrentStamp()
{
    Stamp stamp;
    // Without a registered clock both texts stay empty, so a CSV stamp is then just ",".
    if (DClock* clock = Registry.RegClock) {
        std::snprintf(stamp.Date, sizeof stamp.Date, "%s", clock->DateText());
        std::snprintf(stamp.Time, sizeof stamp.Time, "%s", clock->TimeText());
    }
    return stamp;
}

Stamp PowerOffStamp()
{
    Stamp stamp;
    if (DClock* clock = Registry.RegClock) {
        std::snprintf(stamp.Date, sizeof stamp.Date, "%s", clock->PowerOffDateText());
        std::snprintf(stamp.Time, sizeof stamp.Time, "%s", clock->PowerOffTimeText());
    }
    return stamp;
}

// Unchecked cast: the subject must really be an alarm item. Null stays null, which the record
// routines test for.
TKroAlarmItem* AsItem(TKroObject* subject) { return static_cast<TKroAlarmItem*>(subject); }

} // namespace

void FormatXmlHeader(char* buffer, size_t size)
{
    std::snprintf(buffer, size, "%s", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data>");
}

void FormatXmlFooter(char* buffer, size_t size) { std::snprintf(buffer, size, "%s", "</data>"); }

TKroFormatAlarmCSV::TKroFormatAlarmCSV()
    : TKroLogFormat(LogFormatCsv, "CSV", "alarm", "AL", ".CSV", 0)
{
}

void TKroFormatAlarmCSV::FormatStamp(char* buffer, size_t size)
{
    Stamp stamp = StartupRecord ? PowerOffStamp() : CurrentStamp();
    std::snprintf(buffer, size, "%s,%s", stamp.Date, stamp.Time);
}

const char* TKroFormatAlarmCSV::OnOffText(TKroAlarmItem* item, int* on)
{
    *on = item->Evaluate() != 0;
    return SectionLine(LanguageSection("[General]"), *on ? 1 : 2);
}

void TKroFormatAlarmCSV::FormatRecord(char* buffer, size_t size, TKroObject* subject)
{
    if (!size)
        return;
    buffer[0] = '\0';
    TKroAlarmItem* item = AsItem(subject);
    if (!item)
        return;
    // Date and time take at most their sizes less one each; with the comma and the NUL the stamp
    // fits with one byte to spare.
    char stamp[DClock::DateTextSize + DClock::TimeTextSize + 1];
    FormatStamp(stamp, sizeof stamp);
    int on = 0;
    const char* status = OnOffText(item, &on);
    // The status is padded but not cut: "On" becomes "On  ", while a word longer than four
    // characters shifts what follows.
    std::snprintf(buffer, size, "%s,%-4s,%s%s", stamp, status, item->GetSourceText(), item->GetMessageText());
}

void TKroFormatAlarmCSV::FormatStartupRecord(char* buffer, size_t size, TKroObject* subject)
{
    StartupRecord = true;
    // The call is virtual, so a derived format's own FormatRecord also runs with the flag set and
    // gets the power-off stamp through FormatStamp.
    FormatRecord(buffer, size, subject);
    StartupRecord = false;
}

TKroFormatAlarmXML::TKroFormatAlarmXML()
    : TKroLogFormat(LogFormatXmlIndex, "XML", "alarm", "AL", ".XML", LogFormatXml)
{
}

void TKroFormatAlarmXML::FormatHeader(char* buffer, size_t size, TKroObject*) { FormatXmlHeader(buffer, size); }

void TKroFormatAlarmXML::FormatRecord(char* buffer, size_t size, TKroObject* subject)
{
    if (!size)
        return;
    buffer[0] = '\0';
    TKroAlarmItem* item = AsItem(subject);
    if (!item)
        return;
    Stamp stamp = CurrentStamp();
    const bool on = item->Evaluate() != 0;
    const char* status = SectionLine(LanguageSection("[General]"), on ? 1 : 2);
    // Every text is escaped; the message is cut rather than the end of the
    // element.
    const size_t tail = std::strlen("\" />");
    // Keeps four characters free for the closing text: with a size of 200, room is 196, so the
    // content ends at 195 characters and the tail brings it to 199 plus the NUL. A buffer of four
    // bytes or less gets room 1, which leaves the content empty.
    const size_t room = size > tail ? size - tail : 1;
    std::snprintf(buffer, room, "%s", "  <object Date=\"");
    AppendXmlEscaped(buffer, room, stamp.Date);
    AppendLogText(buffer, room, "\" Time=\"");
    AppendXmlEscaped(buffer, room, stamp.Time);
    AppendLogText(buffer, room, "\" Alarm=\"");
    AppendXmlEscaped(buffer, room, status);
    AppendLogText(buffer, room, "\" Message=\"");
    AppendXmlEscaped(buffer, room, item->GetSourceText());
    AppendXmlEscaped(buffer, room, item->GetMessageText());
    const size_t used = std::strlen(buffer);
    // Uses the full size again, so the reserved characters become available here.
    std::snprintf(buffer + used, size - used, "%s", "\" />");
}

void TKroFormatAlarmXML::FormatFooter(char* buffer, size_t size) { FormatXmlFooter(buffer, size); }
