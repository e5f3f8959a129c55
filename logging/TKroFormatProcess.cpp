/*
 * Builds one process log line by growing the caller's buffer: first the clock's stamp and the
 * element list's status text, then a field for each related element that is on. The subject is a
 * list walked through its links; a missing clock or list leaves its part blank.
 */
#include "TKroFormatProcess.h"

#include "core/ObjectRegistry.h"
#include "hardware/DClock.h"
#include "process/TKroElement.h"
#include "process/TKroElementList.h"
#include "process/TKroRelatedObject.h"
#include "process/TKroRelatedObjectList.h"

#include <cstdio>
#include <cstring>

TKroFormatProcessTXT::TKroFormatProcessTXT()
    : TKroLogFormat(LogFormatTxt, "TXT", "process", "PL", ".TXT", 0)
{
}

void TKroFormatProcessTXT::FormatRecord(char* buffer, size_t size, TKroObject* subject)
{
    if (!size)
        return;
    char date[DClock::DateTextSize] = "";
    char time[DClock::TimeTextSize] = "";
    if (DClock* clock = Registry.RegClock) {
        std::snprintf(date, sizeof date, "%s", clock->DateText());
        std::snprintf(time, sizeof time, "%s", clock->TimeText());
    }
    char status[StatusTextSize] = "";
    if (TKroElementList* list = Registry.RegElementList)
        list->BuildStatusText(status, sizeof status);
    std::snprintf(buffer, size, "%s  %s   %-30s", date, time, status);
    auto* list = static_cast<TKroRelatedObjectList*>(subject);
    bool first = true;
    for (TKroObject* object = list ? list->FirstItem() : nullptr; object; object = object->Link) {
        TKroElement* element = static_cast<TKroRelatedObject*>(object)->GetOwnerElement();
        if (!element || !element->IsOnForLog())
            continue;
        size_t used = std::strlen(buffer);
        // Stops once only the NUL still fits: with a size of 100, at 99 characters used.
        if (used + 1 >= size)
            break;
        // Only the first name gets the colon: "AB" then "CD" give " :  AB    CD   ".
        std::snprintf(buffer + used, size - used, "%s %-5s", first ? " : " : "", element->GetShortText());
        first = false;
    }
}
