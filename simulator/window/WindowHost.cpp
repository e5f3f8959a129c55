/*
 * Adds to the host core the passes, repaints and screenshots that the window asks for. A pass ends
 * in the RefreshHostOutputs override, which runs the core's refresh first and the window's
 * callback after it, so the indicators show the new outputs.
 */
#include "WindowHost.h"

#include "core/ObjectRegistry.h"
#include "gui/TKroGroup.h"
#include "gui/TKroScreen.h"
#include "hardware/HardwareAccess.h"
#include "shell/TKroApplication.h"

#include <utility>

WindowHost::WindowHost(HostClock& clock, std::function<void()> indicatorsRefresh)
    : SimulatorHost(clock)
    , IndicatorsRefresh(std::move(indicatorsRefresh))
{
}

void WindowHost::Pass(int key)
{
    if (!Started())
        return;
    RunHostStep(key, -1, -1, 0xFFFF);
    RefreshHostOutputs();
}

void WindowHost::RefreshHostOutputs()
{
    SimulatorHost::RefreshHostOutputs();
    if (IndicatorsRefresh)
        IndicatorsRefresh();
}

void WindowHost::RepaintDevice()
{
    TKroApplication* application = Registry.RegApplication;
    if (!Started() || !application)
        return;
    application->SetState(VsRedraw);
    const auto* desktop = dynamic_cast<const TKroView*>(Registry.RegDesktop);
    // Init has to come before Draw, since clearing the panel afterwards would wipe the new
    // picture.
    if (desktop && !desktop->HasState(VsExposed) && Registry.RegScreen)
        Registry.RegScreen->Init();
    application->Draw();
}

int WindowHost::SaveDisplayScreenshot() { return SaveScreenshot(0, 0, DisplayWidth, DisplayHeight); }

int WindowHost::SaveWindowScreenshot(int depth)
{
    const auto* desktop = dynamic_cast<const TKroGroup*>(Registry.RegDesktop);
    const TKroView* window = desktop ? desktop->Last : nullptr;
    // The walk starts at Last, the top window, and takes one Previous link per depth. A null link
    // ends it early and leads to -1.
    for (int i = 0; window && i < depth; ++i)
        window = window->Previous;
    if (!window)
        return -1;
    // The arguments are two corners, not a corner and a size: a window from (20, 30) to (120, 90)
    // passes 20, 30, 120, 90.
    return SaveScreenshot(window->TopLeft.x, window->TopLeft.y, window->BottomRight.x, window->BottomRight.y);
}
