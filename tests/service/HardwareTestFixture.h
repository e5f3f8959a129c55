#pragma once

#include "shell/DeviceDesktopFixture.h"

#include "core/CommandCodes.h"
#include "core/TKroEvent.h"
#include "gui/RegisteredDeskTop.h"
#include "gui/TKroDialog.h"
#include "gui/TKroTabDialog.h"
#include "hardware/HKroGroup.h"
#include "hardware/HardwareAccess.h"
#include "service/AppDialogHardwareTest.h"
#include "support/BareDesktop.h"
#include "simulator/SimulatorHost.h"

#include <string>
#include <vector>

// A plant on model 7800: the product-water tank (element 1) with its level
// switches on IN1 and IN2, the RO unit (element 2) linked to it, the
// installation (element 3) over the unit, and both serial outputs.
inline const std::string ServicePlantSettings = R"(<?xml version="1.0" encoding="UTF-8"?>
<data>
<element_list>
<element>
<ttl>TA</ttl>
<eid>68</eid>
<rf>1</rf>
<na>TA</na>
<hwif>
<hwn>0</hwn>
<hwt>3</hwt>
</hwif>
<sublist>
<sub>
<ttl>HL</ttl>
<na>HL</na>
<hwif>
<hwn>1</hwn>
<hwt>3</hwt>
</hwif>
</sub>
<sub>
<ttl>LL</ttl>
<na>LL</na>
<hwif>
<hwn>2</hwn>
<hwt>3</hwt>
</hwif>
</sub>
</sublist>
</element>
<element>
<ttl>RO</ttl>
<eid>16</eid>
<rf>2</rf>
<sup>0</sup>
<tklink>1</tklink>
</element>
<element>
<ttl>RO</ttl>
<eid>15</eid>
<rf>3</rf>
</element>
<element>
<ttl>485</ttl>
<eid>71</eid>
<rf>4</rf>
</element>
<element>
<ttl>232</ttl>
<eid>75</eid>
<rf>5</rf>
</element>
</element_list>
</data>
)";

// Asks for the hardware test as the service menu does: it holds the dialog
// and, when its one row posts CmdConfirmToStandby, opens it and enters test
// mode in that pass.
class StandbyAsker : public TKroDialog {
public:
    StandbyAsker()
        : TKroDialog("Service", 9000, TKroRect { 205, 30, 397, 452 })
    {
        Insert(new TKroTouchView(TKroRect { 0, 0, 150, 40 }, CmdConfirmToStandby, 0));
    }
    ~StandbyAsker() override { delete Held; }

    void HandleEvent(TKroEvent& event) override
    {
        TKroDialog::HandleEvent(event);
        if (event.Command != CmdConfirmToStandby || !Held)
            return;
        RegisteredDeskTop()->OpenWindow(Held);
        Held->EnterTestMode(event);
        Held = nullptr;
        event.Command = 0;
    }

    AppDialogHardwareTest* Held = nullptr;
};

// A device of model 7800 started by the host (its presets and fitted
// boards) on the given settings, with a bare desktop on which the hardware
// test is opened through the asker.
class HardwareTestFixture : public DeviceDesktopTest {
protected:
    ScriptClock Clock;
    SimulatorHost Host { Clock };
    StandbyAsker* Asker = nullptr;

    // The host's presets; a test may change NovRAM before it starts.
    void Preset(const std::string& settings)
    {
        Host.PresetHardware(Model7800);
        Root.WriteFile("FlashDrive/c_qtx7x2x.dft", settings);
    }
    void Start()
    {
        ASSERT_TRUE(Host.StartDevice());
        std::memset(ShadowFrameBuffer, 0, sizeof ShadowFrameBuffer);
        Desktop = UseBareDesktop();
        Tick();
    }
    void StartWithAsker(const std::string& settings)
    {
        Preset(settings);
        Start();
        Asker = new StandbyAsker;
        Desktop->OpenWindow(Asker);
    }
    // "to standby ?" answered with OK.
    AppDialogHardwareTest* OpenTest()
    {
        auto* dialog = new AppDialogHardwareTest("Hardware Test", Registry.RegScreen->WideDialogRect());
        Asker->Held = dialog;
        TouchCentre(Asker->Client->First->Bounds());
        return Desktop->Last == dialog ? dialog : nullptr;
    }

    static std::vector<TKroTabItem*> Tabs(TKroTabDialog* dialog)
    {
        std::vector<TKroTabItem*> tabs;
        for (TKroView* view = dialog->Client->First; view; view = view->Next)
            if (auto* tab = dynamic_cast<TKroTabItem*>(view))
                tabs.push_back(tab);
        return tabs;
    }
    // Touches the tab with the text; its page, now open.
    TKroScroller* OpenTab(TKroTabDialog* dialog, const std::string& text)
    {
        for (TKroTabItem* tab : Tabs(dialog))
            if (text == tab->Text) {
                TouchCentre(tab->Bounds());
                return dynamic_cast<TKroScroller*>(dialog->OpenPage);
            }
        ADD_FAILURE() << "no tab " << text;
        return nullptr;
    }
    // The rows of the page of the given class, in their order.
    template <class Row> static std::vector<Row*> Rows(TKroGroup* page)
    {
        std::vector<Row*> rows;
        for (TKroView* view = page->First; view; view = view->Next)
            if (auto* row = dynamic_cast<Row*>(view))
                rows.push_back(row);
        return rows;
    }
    // The n-th relay channel, counting from 1.
    static HKroHardware* Relay(int n)
    {
        HKroHardware* channel = Registry.RegHwGroup2->FirstChannel();
        for (int i = 1; i < n && channel; ++i)
            channel = HKroGroup::Next(channel);
        return channel;
    }
    static bool AnyChannelInTest()
    {
        for (HKroHardware* group = Registry.RegHwGroups->FirstChannel(); group; group = HKroGroup::Next(group))
            for (HKroHardware* channel = static_cast<HKroGroup*>(group)->FirstChannel(); channel;
                 channel = HKroGroup::Next(channel))
                if (channel->InTest())
                    return true;
        return false;
    }
    static bool EveryChannelInTest()
    {
        for (HKroHardware* group = Registry.RegHwGroups->FirstChannel(); group; group = HKroGroup::Next(group))
            for (HKroHardware* channel = static_cast<HKroGroup*>(group)->FirstChannel(); channel;
                 channel = HKroGroup::Next(channel))
                if (!channel->InTest())
                    return false;
        return true;
    }
};
