#include "ProcessDialogFixture.h"

#include "core/CommandCodes.h"
#include "dialogs/TKroPhasePages.h"
#include "dialogs/TKroProcessDialogs.h"
#include "dialogs/TKroRoUnitDialogs.h"
#include "ro/TKroRoMaintenance.h"
#include "ro/TKroRoProduction.h"
#include "ro/TKroRoRinse.h"
#include "ro/TKroSubProcess.h"

#include <string>
#include <vector>

namespace {

std::string TabList(TKroTabDialog* dialog)
{
    std::string tabs;
    for (TKroView* view = dialog->Client->First; view; view = view->Next)
        if (auto* tab = dynamic_cast<TKroTabItem*>(view))
            tabs += std::string(tab->Text) + ' ' + std::to_string(tab->Value) + ';';
    return tabs;
}

TEST_F(ProcessDialogTest, Probe)
{
    TKroMenu* menu = OpenUnitMenu();
    ASSERT_NE(menu, nullptr);
    for (TKroView* view = menu->Client->First; view; view = view->Next)
        if (auto* item = dynamic_cast<TKroMenuItem*>(view))
            std::printf("%s %u\n", item->Text, item->Command);
    TouchKey(CmdModuleProgramBase);
    auto* dialog = dynamic_cast<TKroTabDialog*>(Desktop->Last);
    ASSERT_NE(dialog, nullptr);
    std::printf("%s\n", TabList(dialog).c_str());
    TouchCentre(Tab(dialog, 0)->Bounds());
    auto* page = dynamic_cast<TKroGroup*>(dialog->OpenPage);
    for (TKroView* view = page->First; view; view = view->Next)
        if (auto* box = dynamic_cast<TKroCheckBox*>(view))
            std::printf("row %s\n", box->Label);
}

} // namespace
#include "ro/TKroSubProcessItem.h"
#include "process/TKroControl.h"
namespace {
TEST_F(ProcessDialogTest, Probe2)
{
    TKroSubProcess* phase = Unit()->GetProduction()->FirstPhase();
    for (TKroSubProcessItem* item = phase->GetItems()->FirstItem(); item; item = NextItem(item))
        std::printf("%u flags %x en %d kind %x\n", item->GetControl()->Number(), item->ItemFlags, item->IsEnabled(), item->KindBits());
}
}
