#pragma once

#include "gui/PanelFixture.h"

#include "core/CommandCodes.h"
#include "core/ObjectRegistry.h"
#include "gui/TKroButton.h"
#include "gui/TKroConfirmBox.h"
#include "gui/TKroEditBox.h"
#include "gui/TKroInputValue.h"
#include "gui/RegisteredDeskTop.h"
#include "gui/TKroDeskTop.h"
#include "gui/TKroScreen.h"
#include "gui/TKroScroller.h"
#include "gui/TKroTouchView.h"
#include "gui/TKroWindow.h"
#include "hardware/HardwareAccess.h"
#include "hardware/NovRamMap.h"
#include "shell/ReleaseDevice.h"
#include "shell/RunDeviceTick.h"
#include "support/CommandKey.h"
#include "shell/StartDevice.h"
#include "shell/TKroApplication.h"
#include "simulator/SimulatorHost.h"
#include "support/BareDesktop.h"
#include "support/TestDataRoot.h"

#include <cstring>
#include <string>

// A device of model 7800 started on the given settings (the model's default
// file of a fresh data root), with a bare desktop in place of the device's,
// so that the windows a test opens stand there alone, or on its own desktop. Passes run as the host runs them;
// touches go through the hardware access interface.
class DeviceDesktopTest : public PanelTest {
protected:
    TestDataRoot Root;
    ScriptClock Clock;
    SimulatorHost Host { Clock };
    TKroDeskTop* Desktop = nullptr;

    void StartWith(const std::string& settings)
    {
        StartOnDeviceDesktop(settings);
        std::memset(ShadowFrameBuffer, 0, sizeof ShadowFrameBuffer);
        Desktop = UseBareDesktop();
        Tick();
    }
    // The device as it starts, on its own desktop; no pass has run yet.
    void StartOnDeviceDesktop(const std::string& settings)
    {
        Root.WriteFile("FlashDrive/c_qtx7x2x.dft", settings);
        StartOnRoot();
    }
    // The same on the repository's default installation.
    void StartOnDefaultInstallation()
    {
        Root.UseDefaultInstallation();
        StartOnRoot();
    }
    // The host's presets (clock, NovRAM, fitted boards), then the start-up.
    void StartOnRoot()
    {
        Host.PresetHardware(Model7800);
        ASSERT_TRUE(Host.StartDevice()) << Host.StartProblem();
        ASSERT_NE(Registry.RegApplication, nullptr);
        Desktop = RegisteredDeskTop();
    }
    void TearDown() override
    {
        ReleaseDevice();
        PanelTest::TearDown();
    }

    void Tick()
    {
        Registry.TickPending = 1;
        RunDeviceTick();
    }
    void Touch(int32_t x, int32_t y)
    {
        PostTouch(uint32_t(x), uint32_t(y), TouchKindPress);
        RunDeviceTick();
        PostTouch(uint32_t(x), uint32_t(y), TouchKindRelease);
        RunDeviceTick();
    }
    void TouchCentre(const TKroRect& b) { Touch((b.a.x + b.b.x) / 2, (b.a.y + b.b.y) / 2); }
    void TouchClose(TKroWindow* window) { TouchCentre(window->CloseButton->Bounds()); }

    // The touch view of the group's tree that posts the command.
    static TKroTouchView* KeyOf(TKroGroup* group, uint32_t command) { return CommandKey(group, command); }
    // Touches the key of the top window that posts the command.
    void TouchKey(uint32_t command)
    {
        auto* top = dynamic_cast<TKroGroup*>(Desktop->Last);
        ASSERT_NE(top, nullptr);
        TKroTouchView* key = KeyOf(top, command);
        ASSERT_NE(key, nullptr) << "no key for " << command;
        TouchCentre(key->Bounds());
    }
    void TouchKeys(const std::string& keys)
    {
        for (char key : keys)
            TouchKey(CmKeyBase + uint8_t(key));
    }
    void TouchBox(const TKroEditBox* field)
    {
        const TKroRect box = field->Box();
        Touch((box.a.x + box.b.x) / 2, (box.a.y + box.b.y) / 2);
    }
    // Types into the keypad or keyboard on top, confirms and answers the
    // question.
    void Enter(const std::string& keys)
    {
        TouchKeys(keys);
        TouchKey(CmOk);
        ASSERT_NE(dynamic_cast<TKroAreYouSureBox*>(Desktop->Last), nullptr);
        TouchKey(CmOk);
    }
};
