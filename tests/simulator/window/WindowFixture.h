#pragma once

#include "core/ObjectRegistry.h"
#include "gui/TKroGroup.h"
#include "gui/TKroScreen.h"
#include "hardware/HardwareAccess.h"
#include "shell/TKroApplication.h"
#include "simulator/HostClock.h"
#include "simulator/HostRegisters.h"
#include "simulator/window/SimulatorControls.h"
#include "simulator/window/DeviceCanvas.h"
#include "simulator/window/SimulatorWindow.h"
#include "support/TestDataRoot.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// A window of the simulator on a fresh data root, driven by a scripted
// clock and without its own timer: the test calls its ticks.
class WindowTest : public ::testing::Test {
protected:
    TestDataRoot Root;
    ScriptClock Clock;
    std::unique_ptr<SimulatorWindow> Window;

    void Open(int32_t model = Model7800, const std::string& root = {})
    {
        SimulatorWindowOptions options;
        options.DataRoot = root.empty() ? Root.Path() : root;
        options.FlashDriveSeed = RO_FLASHDRIVE_SEED;
        options.ModelCode = model;
        options.OwnTimer = false;
        // The start-up never sets the clock's second; a test starts it from
        // 0 as a new process does, whatever an earlier test left there.
        HostClockRegisters()[5] = 0;
        Window = std::make_unique<SimulatorWindow>(Clock, options);
        Window->show();
    }
    void TearDown() override { Window.reset(); }

    SimulatorControls& Controls() { return Window->Controls(); }
    // A press and its release with the mouse at a display position: two
    // touches, each with its pass.
    void Tap(int x, int y)
    {
        QTest::mousePress(&Window->Canvas(), Qt::LeftButton, {}, QPoint(x, y));
        QTest::mouseRelease(&Window->Canvas(), Qt::LeftButton, {}, QPoint(x, y));
    }
    bool Shown(const QWidget* widget) const { return widget->isVisibleTo(Window.get()); }

    // Whether the action runs a device pass: a pass takes the touch left
    // pending before it.
    template <typename Action>
    bool RunsAPass(Action action)
    {
        PostTouch(1, 1, 1);
        action();
        const bool ran = !IsTouchPending();
        ClearTouch();
        return ran;
    }
};

// A view that fills its bounds with one colour when drawn.
class FilledView : public TKroView {
public:
    FilledView(TKroRect bounds, uint8_t colour)
        : TKroView(bounds)
        , Colour(colour)
    {
    }
    void Draw() override
    {
        Registry.RegScreen->FillRect(TopLeft.x, TopLeft.y, BottomRight.x, BottomRight.y, Colour);
    }

private:
    uint8_t Colour;
};

// Puts a desktop into the application, holding the views given from the
// bottom up; the application deletes it.
inline TKroGroup* InstallDesktop(std::initializer_list<TKroView*> windows)
{
    auto* desktop = new TKroGroup(Registry.RegApplication->Bounds());
    for (TKroView* window : windows)
        desktop->Insert(window);
    Registry.RegApplication->Insert(desktop);
    Registry.RegDesktop = desktop;
    return desktop;
}
