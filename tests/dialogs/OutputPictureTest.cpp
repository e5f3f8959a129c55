#include "OutputInstallation.h"

#include "dialogs/TKroDosingDialogs.h"
#include "dialogs/TKroItemPages.h"
#include "dialogs/TKroOutputDialogs.h"
#include "dialogs/TKroRelatedObjectDialogs.h"

#include <string>

namespace {

std::string PicturePath(const std::string& name) { return std::string(RO_TEST_DATA) + "/dialogs/" + name; }

using OutputPictureTest = OutputDialogTest;

// The alarm relay with the second pressure switch's tab open and ticked:
// the tick on its yellow tab, the other tabs without one.
TEST_F(OutputPictureTest, TheAlarmRelaysDialogWithATickedMonitor)
{
    auto* dialog = Open<TKroTabDialogRelatedObject>(14);
    ASSERT_NE(dialog, nullptr);
    TKroView* tab = dialog->Client->First;
    while (tab && std::string(tab->GetText()) != "Press. switch 2")
        tab = tab->Next;
    ASSERT_NE(tab, nullptr);
    Hands.TapCentre(tab);
    auto* page = dynamic_cast<TKroScrollerAlarmAutoReset*>(tab->GetPage());
    ASSERT_NE(page, nullptr);
    Hands.TapCentre(page->Rows.Row(1));
    ExpectGoldenPicture(PicturePath("alarm_relay_items.bmp"), 800, 480);
}

// A permeate valve without a linked conductivity: "------", the rows grey,
// no unit behind the limit.
TEST_F(OutputPictureTest, APermeateValveWithoutLink)
{
    ASSERT_NE(Open<TKroDialogProgramPermeateValve>(2), nullptr);
    ExpectGoldenPicture(PicturePath("permeate_valve.bmp"), 800, 480);
}

// The dosing pump's output page, dosing continuously: the pulses grey.
TEST_F(OutputPictureTest, TheDosingPumpsOutputPage)
{
    auto* dialog = Open<TKroDialogProgramDosingPump>(4);
    ASSERT_NE(dialog, nullptr);
    OpenTab(dialog, 0);
    ExpectGoldenPicture(PicturePath("dosing_output.bmp"), 800, 480);
}

} // namespace
