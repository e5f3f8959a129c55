/*
 * Draws two running counters directly onto the page instead of inserting child rows. A full
 * drawing and the second tick both end in DrawCounters, which checks the screen and visibility
 * before DrawCounter writes a line. The counters are read through pointers, so they must outlive
 * the page.
 */
#include "TKroInfoRoCounters.h"

#include "core/LanguageTexts.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "gui/Colours.h"
#include "gui/TKroScreen.h"
#include "process/TKroControl.h"

#include <cstdio>

namespace {

constexpr int32_t LabelX = 5;
constexpr int32_t ValueX = 131;
constexpr int32_t ValueRight = 205;
constexpr int32_t ValueHeight = 15;
constexpr int32_t ServiceY = 20;
constexpr int32_t MaintenanceY = 60;

} // namespace

TKroInfoRoCounters::TKroInfoRoCounters(const char* title, TKroRect bounds, const uint32_t* serviceCounter,
    const uint32_t* maintenanceCounter, TKroControl* maintenanceMonitor)
    : TKroScrollerText(title, bounds, ColGrey)
    , Texts(LanguageSection("[Counters]"))
    , ServiceCounter(serviceCounter)
    , MaintenanceCounter(maintenanceCounter)
    , MaintenanceMonitor(maintenanceMonitor)
{
}

// Seconds left over are dropped: 3725 gives 1 hour and 62 % 60 = 2 minutes, "     1:02h". Six
// places are a minimum, so more hours widen the text.
void TKroInfoRoCounters::FormatHours(char* buffer, size_t size, uint32_t seconds)
{
    std::snprintf(buffer, size, "%6u:%02uh", seconds / 3600, seconds / 60 % 60);
}

void TKroInfoRoCounters::HandleEvent(TKroEvent& event)
{
    TKroScrollerText::HandleEvent(event);
    if ((event.What & EvTick) && (event.TickBits & TickSecond))
        DrawCounters();
}

void TKroInfoRoCounters::Draw()
{
    // The base class draws the page first; the other way round it could paint over the counters.
    TKroScrollerText::Draw();
    DrawCounters();
}

// Uses the screen without a check, so it may be called only after the test in DrawCounters.
void TKroInfoRoCounters::DrawCounter(int line, int32_t y, const uint32_t* counter)
{
    TKroScreen* screen = Registry.RegScreen;
    screen->DrawText(TopLeft.x + LabelX, TopLeft.y + y, SectionLine(Texts, size_t(line)), ColDarkBlue);
    screen->FillRect(TopLeft.x + ValueX, TopLeft.y + y, TopLeft.x + ValueRight, TopLeft.y + y + ValueHeight, ColGrey);
    // A missing counter still gets its label, with the value area cleared.
    if (!counter)
        return;
    char text[24];
    FormatHours(text, sizeof text, *counter);
    screen->DrawText(TopLeft.x + ValueX, TopLeft.y + y, text, ColDarkBlue);
}

void TKroInfoRoCounters::DrawCounters()
{
    if (!Registry.RegScreen || !(State & VsExposed))
        return;
    DrawCounter(0, ServiceY, ServiceCounter);
    // The switch is tested at each drawing, so the line appears once the monitor is switched on.
    if (MaintenanceMonitor && (MaintenanceMonitor->ControlState & ControlSwitchedOn))
        DrawCounter(1, MaintenanceY, MaintenanceCounter);
}
