#include "ProcessDialogFixture.h"

#include "core/CommandCodes.h"
#include "dialogs/TKroPhasePages.h"
#include "dialogs/TKroProcessDialogs.h"
#include "dialogs/TKroRoUnitDialogs.h"
#include "gui/SettingsModified.h"
#include "gui/TKroComboBox.h"
#include "gui/TKroInputValue.h"
#include "ro/TKroRoMaintenance.h"
#include "ro/TKroRoProduction.h"
#include "ro/TKroRoRinse.h"
#include "ro/TKroSubProcess.h"
#include "ro/TKroSubProcessItem.h"

#include <string>
#include <vector>

namespace {

// "text value row" of every tab, in tab order.
std::string Tabs(TKroTabDialog* dialog)
{
    std::string tabs;
    for (TKroView* view = dialog->Client->First; view; view = view->Next)
        if (auto* tab = dynamic_cast<TKroTabItem*>(view))
            tabs += std::string(tab->Text) + ' ' + std::to_string(tab->Value) + ' '
                + std::to_string((tab->TopLeft.y - dialog->Client->TopLeft.y) / 40) + ';';
    return tabs;
}

// The phases' dialog ids and their pages' number bases, in phase order.
std::string PhaseIds(TKroProcess& process, TKroTabDialog* dialog)
{
    std::string ids;
    for (TKroSubProcess* phase = process.FirstPhase(); phase; phase = NextPhase(phase))
        ids += std::to_string(phase->DialogId) + ' ';
    for (TKroView* view = dialog->Client->First; view; view = view->Next)
        if (auto* page = dynamic_cast<TKroScrollerPhaseItems*>(view->GetPage()))
            ids += std::to_string(page->Rows.NumberBase()) + ' ';
    return ids;
}

std::string Entries(TKroMenu* menu)
{
    std::string entries;
    for (TKroView* view = menu->Client->First; view; view = view->Next)
        if (auto* item = dynamic_cast<TKroMenuItem*>(view))
            entries += std::string(item->Text) + ' ' + std::to_string(item->Command) + ';';
    return entries;
}

TEST_F(ProcessDialogTest, TheUnitMenuOffersItsPropertiesThenEveryStateThatCanBeProgrammed)
{
    TKroMenu* menu = OpenUnitMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->WindowNumber, 5000u);
    EXPECT_STREQ(menu->Title, Unit()->GetText());
    EXPECT_EQ(Entries(menu),
        "Properties 61400;Production 61401;Rinse 61402;Standby rinse 61403;Prod. rinse 61404;Maintenance 61405;");

    // Without maintenance the entries after it keep their commands.
    Unit()->EnableMaintenance(0);
    std::unique_ptr<TKroView> withheld(Unit()->CreateProgramDialog());
    EXPECT_EQ(Entries(dynamic_cast<TKroMenu*>(withheld.get())),
        "Properties 61400;Production 61401;Rinse 61402;Standby rinse 61403;Prod. rinse 61404;");
}

// Phase k of a process is numbered from the process's own base, base + 10 +
// 10 k, whenever its dialog is built: a second opening gives the same ids.
TEST_F(ProcessDialogTest, PhaseTabsAreNumberedFromTheProcessBaseAtEveryOpening)
{
    struct Case {
        uint32_t Command;
        TKroProcess* Process;
        const char* Tabs;
        const char* Ids;
    };
    Unit()->GetRinse()->Prop |= ProcessEnabled;
    Unit()->GetStandbyRinse()->Prop |= ProcessEnabled;
    Unit()->GetProductionRinse()->Prop |= ProcessEnabled;
    const Case cases[] = {
        { CmdModuleProgramBase, Unit()->GetProduction(),
            "Step 1 5110 0;Step 2 5120 1;Step 3 5130 2;Production 5140 3;Step 5 5150 4;",
            "5110 5120 5130 5140 5150 5110 5120 5130 5140 5150 " },
        { CmdModuleProgramBase + 1, Unit()->GetRinse(), "Properties 5201 0;Step 1 5210 1;Step 2 5220 2;Step 3 5230 3;",
            "5210 5220 5230 5210 5220 5230 " },
        { CmdModuleProgramBase + 2, Unit()->GetStandbyRinse(),
            "Properties 5301 0;Step 1 5310 1;Step 2 5320 2;Step 3 5330 3;", "5310 5320 5330 5310 5320 5330 " },
        { CmdModuleProgramBase + 3, Unit()->GetProductionRinse(),
            "Properties 5401 0;Step 1 5410 1;Step 2 5420 2;Step 3 5430 3;", "5410 5420 5430 5410 5420 5430 " },
        // The maintenance stop has no tab and keeps the base.
        { CmdModuleProgramBase + 4, Unit()->GetMaintenance(), "Step 1 5510 0;Step 2 5520 1;Step 3 5530 2;",
            "5500 5510 5520 5530 5510 5520 5530 " },
    };
    for (const Case& c : cases) {
        for (int opening = 1; opening <= 2; ++opening) {
            SCOPED_TRACE(std::to_string(c.Command) + " opening " + std::to_string(opening));
            auto* dialog = OpenFromMenu<TKroDialogProgramProcess>(c.Command);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->WindowNumber, uint32_t(c.Process->DialogIdBase));
            EXPECT_EQ(Tabs(dialog), c.Tabs);
            EXPECT_EQ(PhaseIds(*c.Process, dialog), c.Ids);
            // While a page has the focus the title shows its tab's value.
            TouchTab(dialog, 1);
            EXPECT_EQ(dialog->Current, dialog->OpenPage);
            TouchClose(dialog);
            TouchClose(dynamic_cast<TKroWindow*>(Desktop->Last));
            EXPECT_EQ(Desktop->First, nullptr);
        }
    }
}

} // namespace
