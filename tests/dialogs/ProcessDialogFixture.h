#pragma once

#include "shell/DeviceDesktopFixture.h"

#include "core/ObjectRegistry.h"
#include "gui/SettingsModified.h"
#include "gui/TKroCheckBox.h"
#include "gui/TKroEditBox.h"
#include "gui/TKroMenu.h"
#include "gui/TKroTabDialog.h"
#include "ro/TKroRO_Unit.h"
#include "simulator/SimulatorHost.h"
#include "support/BareDesktop.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

// A plant on model 7800 (tests/data/dialogs/ro_plant.xml) started by the
// host with its fitted boards: the product-water tank (element 1) with its
// level switches on IN1 and IN2, the inlet valve on OUT1, the pump on OUT2,
// the flush valve on OUT3 and the RO unit (element 5) controlling all of
// them, on a bare desktop. The unit's program menu is opened as the
// programming menu's "Units" opens it.
class ProcessDialogTest : public DeviceDesktopTest {
protected:
    ScriptClock Clock;
    SimulatorHost Host { Clock };

    void SetUp() override
    {
        PanelTest::SetUp();
        std::ifstream file(std::string(RO_TEST_DATA) + "/dialogs/ro_plant.xml");
        Root.WriteFile("FlashDrive/c_qtx7x2x.dft",
            std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()));
        Host.PresetHardware(Model7800);
        ASSERT_TRUE(Host.StartDevice()) << Host.StartProblem();
        std::memset(ShadowFrameBuffer, 0, sizeof ShadowFrameBuffer);
        Desktop = UseBareDesktop();
        Tick();
        ASSERT_NE(Unit(), nullptr);
        SettingsModified = 0;
    }

    TKroRO_Unit* Unit() const { return dynamic_cast<TKroRO_Unit*>(Registry.RegRoUnit); }

    TKroMenu* OpenUnitMenu()
    {
        auto* menu = dynamic_cast<TKroMenu*>(Unit()->CreateProgramDialog());
        if (menu)
            Desktop->OpenWindow(menu);
        return menu;
    }
    // The unit's menu, then its entry that posts the command: the window
    // that entry opened.
    template <class Dialog>
    Dialog* OpenFromMenu(uint32_t command)
    {
        if (!OpenUnitMenu())
            return nullptr;
        TouchKey(command);
        return dynamic_cast<Dialog*>(Desktop->Last);
    }

    static TKroTabItem* Tab(TKroTabDialog* dialog, int row)
    {
        for (TKroView* view = dialog->Client->First; view; view = view->Next)
            if (view->TopLeft.y - dialog->Client->TopLeft.y == 40 * row)
                return dynamic_cast<TKroTabItem*>(view);
        return nullptr;
    }
    void TouchTab(TKroTabDialog* dialog, int row)
    {
        TKroTabItem* tab = Tab(dialog, row);
        ASSERT_NE(tab, nullptr) << "no tab in row " << row;
        TouchCentre(tab->Bounds());
    }
    // The widget of the open page whose label is the text.
    template <class Widget>
    static Widget* Row(TKroTabDialog* dialog, const std::string& label)
    {
        auto* page = dynamic_cast<TKroGroup*>(dialog->OpenPage);
        for (TKroView* view = page ? page->First : nullptr; view; view = view->Next) {
            auto* widget = dynamic_cast<Widget*>(view);
            if (widget && label == widget->Label)
                return widget;
        }
        return nullptr;
    }
    // The keypad's entry cleared, the keys typed and confirmed twice.
    void EnterValue(const TKroEditBox* field, const std::string& keys)
    {
        TouchCentre(field->Box());
        for (int i = 0; i < 6; ++i)
            TouchKey(CmKeyBase + 8);
        TouchKeys(keys);
        TouchKey(CmOk);
        TouchKey(CmOk);
    }
};
