#pragma once

#include "ProgramDialogFixture.h"

#include "gui/TKroButton.h"
#include "gui/TKroScrollBar.h"

#include "gui/TKroMenuGroupList.h"
#include "shell/AppDeskTop.h"
#include "shell/AppMainMenu.h"
#include "shell/MenuCommands.h"
#include "support/BareDesktop.h"

#include <string>

// A program-dialog fixture on the device's own desktop: the operator goes
// Menu, Installation (agreeing to standby), Programming, Components and
// touches an element's row.
template <class Base>
class MenuPath : public Base {
protected:
    AppDeskTop* App = nullptr;

    void SetUp() override
    {
        Base::SetUp();
        RemoveDeviceDesktop();
        App = new AppDeskTop(Registry.RegScreen->ScreenRect());
        Registry.RegApplication->Insert(App);
        Registry.RegDesktop = App;
        App->LoadTexts();
        this->Desktop = App;
        this->Tick();
    }

    void OpenComponentList()
    {
        this->TouchCentre(App->GetMenuButton()->Bounds());
        ASSERT_EQ(this->Desktop->Last, App->GetMainMenu());
        this->TouchKey(CmdInstallation);
        this->TouchKey(CmOk);
        this->TouchKey(CmdProgramming);
        this->TouchKey(CmdComponents);
        ASSERT_NE(dynamic_cast<TKroMenuProgramList*>(this->Desktop->Last), nullptr);
    }
    // Touches the element's row of the open programming list, paging the
    // list down with its scroll bar until the row is in view.
    void TouchRow(int number)
    {
        auto* list = dynamic_cast<TKroMenuProgramList*>(this->Desktop->Last);
        ASSERT_NE(list, nullptr);
        for (TKroView* row = list->Client->First; row; row = row->Next)
            if (auto* item = dynamic_cast<TKroProgramListItem*>(row); item && item->Element == Base::Element(number)) {
                for (int page = 0; page < 10 && !list->Client->IsVisible(item) && list->Client->ScrollBar; ++page)
                    this->TouchCentre(list->Client->ScrollBar->DownButton->Bounds());
                ASSERT_TRUE(list->Client->IsVisible(item)) << "row of element " << number;
                this->TouchCentre(item->Bounds());
                return;
            }
        FAIL() << "no row for element " << number;
    }
    // Closes the top windows down to the desktop's content.
    void CloseAll()
    {
        while (auto* window = dynamic_cast<TKroWindow*>(this->Desktop->Last))
            this->TouchClose(window);
    }
    std::string WorkingCopy() { return this->Root.ReadFile("Simulator/SimDrives/RAMDrive/a_program.xml"); }
};
