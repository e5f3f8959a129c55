#pragma once

#include "shell/DeviceDesktopFixture.h"

#include "core/ObjectRegistry.h"
#include "gui/TKroCheckBox.h"
#include "gui/TKroMenu.h"
#include "gui/TKroTabDialog.h"
#include "ro/TKroRO_Unit.h"

#include <fstream>
#include <iterator>
#include <string>

// A plant on model 7800 (tests/data/dialogs/ro_plant.xml): the product-water
// tank (element 1) with its high level switch on IN1 and its low level switch
// on IN2, the inlet valve IV on OUT1, the pump PU on OUT2, the flush valve FV
// on OUT3, the RO unit (element 5) controlling all of them with the process
// defaults, and the installation. The unit's program menu is opened as the
// installation menu opens it.
class ProcessDialogTest : public DeviceDesktopTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        std::ifstream file(std::string(RO_TEST_DATA) + "/dialogs/ro_plant.xml");
        StartWith(std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()));
        ASSERT_NE(Unit(), nullptr);
    }

    TKroRO_Unit* Unit() const { return dynamic_cast<TKroRO_Unit*>(Registry.RegRoUnit); }

    TKroMenu* OpenUnitMenu()
    {
        auto* menu = dynamic_cast<TKroMenu*>(Unit()->CreateProgramDialog());
        if (menu)
            Desktop->OpenWindow(menu);
        return menu;
    }
    // The unit's menu, then its entry that posts the command; the dialog it
    // opened.
    template <class Dialog>
    Dialog* OpenFromMenu(uint32_t command)
    {
        if (!OpenUnitMenu())
            return nullptr;
        TouchKey(command);
        return dynamic_cast<Dialog*>(Desktop->Last);
    }
    // Touches the close button of every open window, topmost first.
    void CloseAll()
    {
        while (auto* window = dynamic_cast<TKroWindow*>(Desktop->Last))
            TouchClose(window);
    }

    static TKroTabItem* Tab(TKroTabDialog* dialog, int row)
    {
        for (TKroView* view = dialog->Client->First; view; view = view->Next)
            if (view->TopLeft.y - dialog->Client->TopLeft.y == 40 * row)
                return dynamic_cast<TKroTabItem*>(view);
        return nullptr;
    }
    // The check box of the open page labelled with the text.
    static TKroCheckBox* Row(TKroTabDialog* dialog, const std::string& label)
    {
        auto* page = dynamic_cast<TKroGroup*>(dialog->OpenPage);
        for (TKroView* view = page ? page->First : nullptr; view; view = view->Next)
            if (auto* box = dynamic_cast<TKroCheckBox*>(view); box && label == box->Label)
                return box;
        return nullptr;
    }
};
