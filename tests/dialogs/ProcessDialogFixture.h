#pragma once

#include "ProgramDialogFixture.h"

#include "core/ObjectRegistry.h"
#include "gui/TKroCheckBox.h"
#include "gui/TKroMenu.h"
#include "ro/TKroRO_Unit.h"

#include <fstream>
#include <iterator>
#include <string>

// A plant on model 7800 (tests/data/dialogs/ro_plant.xml): the product-water
// tank (element 1) with its level switches on IN1 and IN2, the inlet valve on
// OUT1, the pump on OUT2, the flush valve on OUT3 and the RO unit (element 5)
// controlling all of them. The unit's program menu is opened as the
// programming menu's "Units" opens it.
class ProcessDialogTest : public ProgramDialogTest {
protected:
    void SetUp() override
    {
        std::ifstream file(std::string(RO_TEST_DATA) + "/dialogs/ro_plant.xml");
        StartWith(std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()));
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

    // The tab in row `row` of the tab column.
    static TKroTabItem* Tab(TKroTabDialog* dialog, int row)
    {
        for (TKroView* view = dialog->Client->First; view; view = view->Next)
            if (view->TopLeft.y - dialog->Client->TopLeft.y == 40 * row)
                return dynamic_cast<TKroTabItem*>(view);
        return nullptr;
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
};
