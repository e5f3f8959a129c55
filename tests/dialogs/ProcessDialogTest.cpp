/*
 * Drives the RO unit's menu and the dialogs behind it by touch and checks what they show against
 * the unit's own processes and phases. OpenFromMenu puts the menu on the desktop, posts an entry's
 * command and returns the window on top, so a test that opens several in turn must close first the
 * dialog and then the menu. The string helpers flatten tabs, ids, menu entries and item states
 * into one text each, so that a single comparison covers content and order. The last two tests
 * compare the screen with stored pictures.
 */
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
    // The row comes from the tab's distance to the top of the column, at 40 pixels a row: a tab 80
    // below the top gives 2, as in "Step 3 5130 2;".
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
    // The phases come first and the pages after them, so the id of a phase with a page stands
    // twice in the text. A tab whose page is not a TKroScrollerRelatedObject adds nothing: the
    // rinse's "Properties" tab leaves no number among 5210 5220 5230.
    std::string ids;
    for (TKroSubProcess* phase = process.FirstPhase(); phase; phase = NextPhase(phase))
        ids += std::to_string(phase->DialogId) + ' ';
    for (TKroView* view = dialog->Client->First; view; view = view->Next)
        if (auto* page = dynamic_cast<TKroScrollerRelatedObject*>(view->GetPage()))
            ids += std::to_string(page->NumberBase) + ' ';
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
    // This second menu is built but never opened, so the unique_ptr owns and deletes it; the first
    // one stays on the desktop.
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
    // The rinses are switched on first because a rinse that is off greys its phase tabs, and
    // OpenTab(dialog, 1) below would then leave the properties page open.
    Unit()->GetRinse()->Prop |= ProcessEnabled;
    Unit()->GetStandbyRinse()->Prop |= ProcessEnabled;
    Unit()->GetProductionRinse()->Prop |= ProcessEnabled;
    // Rinse, with base 5200, shows the numbering: its properties tab has 5201 and takes row 0,
    // Step 1 is phase 0 with 5200 + 10 = 5210 in row 1, and Step 3 is phase 2 with 5200 + 10 + 20
    // = 5230 in row 3. Production has no properties tab, so its Step 1 is in row 0.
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
            OpenTab(dialog, 1);
            EXPECT_EQ(dialog->Current, dialog->OpenPage);
            TouchClose(dialog);
            // With the dialog gone the menu it came from is on top, and that has to go too: the
            // next OpenFromMenu opens a menu of its own, and the check below wants an empty
            // desktop.
            TouchClose(dynamic_cast<TKroWindow*>(Desktop->Last));
            EXPECT_EQ(Desktop->First, nullptr);
        }
    }
}

} // namespace

namespace {

// Null counts as not enabled, so a missing tab or row fails an EXPECT_TRUE instead of being
// dereferenced.
bool Enabled(const TKroView* view) { return view && (view->State & VsEnabled); }

// A rinse that is off opens with only its properties tab usable; ticking
// "Activate" releases the phase tabs at once, unticking isolates it again.
// An interval rinse greys its interval with it.
TEST_F(ProcessDialogTest, ARinseThatIsOffCanOnlyBeActivated)
{
    struct Case {
        uint32_t Command;
        TKroProcess* Process;
        bool Interval;
    };
    const Case cases[] = {
        { CmdModuleProgramBase + 1, Unit()->GetRinse(), false },
        { CmdModuleProgramBase + 2, Unit()->GetStandbyRinse(), true },
        { CmdModuleProgramBase + 3, Unit()->GetProductionRinse(), true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Command);
        ASSERT_EQ(c.Process->Prop & ProcessEnabled, 0u);
        auto* dialog = OpenFromMenu<TKroDialogProgramProcess>(c.Command);
        ASSERT_NE(dialog, nullptr);
        // Kept for the check after the touch on a greyed tab: OpenPage must then still be this
        // page.
        TKroView* properties = dialog->OpenPage;
        auto* activate = Row<TKroCheckBox>(dialog, "Activate");
        ASSERT_NE(activate, nullptr);
        auto* interval = Row<TKroInputValue>(dialog, "Interval");
        ASSERT_EQ(interval != nullptr, c.Interval);
        EXPECT_TRUE(Enabled(Tab(dialog, 0)));
        // Row 0 is the properties tab, rows 1 to 3 are the phases. Enabled is also false for a
        // missing tab; that all three exist is shown after the tick, when the same rows must be
        // enabled.
        for (int row = 1; row <= 3; ++row)
            EXPECT_FALSE(Enabled(Tab(dialog, row))) << row;
        if (interval) {
            EXPECT_FALSE(Enabled(interval));
        }
        OpenTab(dialog, 2);
        EXPECT_EQ(dialog->OpenPage, properties) << "a greyed tab opens nothing";

        TouchCentre(activate->Bounds());
        EXPECT_EQ(c.Process->Prop & ProcessEnabled, ProcessEnabled);
        EXPECT_NE(SettingsModified, 0);
        for (int row = 0; row <= 3; ++row)
            EXPECT_TRUE(Enabled(Tab(dialog, row))) << row;
        if (interval) {
            EXPECT_TRUE(Enabled(interval));
        }
        OpenTab(dialog, 2);
        EXPECT_EQ(dialog->OpenPage, Tab(dialog, 2)->GetPage());

        // The "Activate" box is on the properties page, so that page has to be open again before
        // the box can be touched.
        OpenTab(dialog, 0);
        TouchCentre(activate->Bounds());
        EXPECT_EQ(c.Process->Prop & ProcessEnabled, 0u);
        EXPECT_FALSE(Enabled(Tab(dialog, 1)));
        if (interval) {
            EXPECT_FALSE(Enabled(interval));
        }
        TouchClose(dialog);
        TouchClose(dynamic_cast<TKroWindow*>(Desktop->Last));
    }
}

TEST_F(ProcessDialogTest, TheIntervalIsEditedInMinutesOrHours)
{
    TKroRoRinseIntervall* rinse = Unit()->GetStandbyRinse();
    rinse->Prop |= ProcessEnabled;
    auto* dialog = OpenFromMenu<TKroDialogProgramProcess>(CmdModuleProgramBase + 2);
    ASSERT_NE(dialog, nullptr);
    auto* interval = Row<TKroInputValue>(dialog, "Interval");
    ASSERT_NE(interval, nullptr);
    EXPECT_EQ(interval->WidgetNumber, 5302u);
    Hands.EnterValue(interval, "12");
    // The number is stored as entered: with the unit on 1, hours, 12 stays 12 and is not turned
    // into minutes.
    EXPECT_EQ(rinse->IntervalTime, 12);
    auto* unit = Row<TKroComboBox>(dialog, "");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->WidgetNumber, 5303u);
    EXPECT_EQ(rinse->IntervalUnit, 1) << "hours";
    EXPECT_STREQ(unit->Options[0].Text2, "minutes");
    EXPECT_STREQ(unit->Options[1].Text2, "hours");
}

} // namespace

namespace {

// One number per item in item order, leaving out those with a flag of ItemFixedFlags set. "110"
// means that the first two of three such items are on.
std::string ItemStates(TKroSubProcess* phase)
{
    std::string states;
    for (TKroSubProcessItem* item = phase->GetItems()->FirstItem(); item; item = NextItem(item))
        if (!(item->ItemFlags & ItemFixedFlags))
            states += std::to_string(item->GetState());
    return states;
}

// A timed phase's page: its time (id + 1) shows the chosen unit; its item
// rows are greyed while the time is 0, since the phase is then skipped.
TEST_F(ProcessDialogTest, ATimedPhaseOfTimeZeroGreysItsItems)
{
    auto* dialog = OpenFromMenu<TKroDialogProgramProcess>(CmdModuleProgramBase);
    ASSERT_NE(dialog, nullptr);
    // Production has no properties tab, so tab 2 is its third phase, Step 3 with id 5130; hence
    // 5131 for the time and 5132 for its unit below.
    OpenTab(dialog, 2);
    auto* page = dynamic_cast<TKroScrollerSubProcessTime*>(dialog->OpenPage);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->ItemRows().size(), 3u);
    auto* time = Row<TKroInputValue>(dialog, "Time");
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->WidgetNumber, 5131u);
    EXPECT_STREQ(time->Unit, "s");
    auto* unit = Row<TKroComboBox>(dialog, "");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->WidgetNumber, 5132u);
    EXPECT_STREQ(unit->Options[1].Text2, "minutes");

    TKroSubProcess* step3 = NextPhase(NextPhase(Unit()->GetProduction()->FirstPhase()));
    Hands.EnterValue(time, "0");
    EXPECT_EQ(step3->Time, 0);
    for (TKroView* row : page->ItemRows())
        EXPECT_FALSE(Enabled(row));
    Hands.EnterValue(time, "25");
    EXPECT_EQ(step3->Time, 25);
    for (TKroView* row : page->ItemRows())
        EXPECT_TRUE(Enabled(row));
    // The plain page of the production phase has its item rows only.
    OpenTab(dialog, 3);
    auto* production = dynamic_cast<TKroScrollerRelatedObject*>(dialog->OpenPage);
    ASSERT_NE(production, nullptr);
    // A timed page passes the cast above as well, so only this failing cast tells that the
    // production phase has a page without a time.
    EXPECT_EQ(dynamic_cast<TKroScrollerSubProcessTime*>(production), nullptr);
    ASSERT_NE(production->First, nullptr);
    EXPECT_EQ(production->First->TopLeft.y - production->TopLeft.y, 20);
    EXPECT_EQ(production->First->Next->Next->Next, nullptr) << "three item rows";
}

// A tick only requests the choice; closing the dialog, from whatever page,
// applies every page, also one that was left before.
TEST_F(ProcessDialogTest, ClosingTheDialogAppliesEveryPage)
{
    TKroSubProcess* step1 = Unit()->GetProduction()->FirstPhase();
    TKroSubProcess* step5 = step1;
    while (NextPhase(step5))
        step5 = NextPhase(step5);
    auto* dialog = OpenFromMenu<TKroDialogProgramProcess>(CmdModuleProgramBase);
    ASSERT_NE(dialog, nullptr);
    OpenTab(dialog, 0);
    TouchCentre(Row<TKroCheckBox>(dialog, "HP pump")->Bounds());
    OpenTab(dialog, 4);
    TouchCentre(Row<TKroCheckBox>(dialog, "FV")->Bounds());
    EXPECT_NE(SettingsModified, 0);
    // The ticks are still requests: Step 1 has only its first item on and Step 5 none, although
    // the settings already count as changed.
    EXPECT_EQ(ItemStates(step1), "100");
    EXPECT_EQ(ItemStates(step5), "000");
    TouchClose(dialog);
    EXPECT_NE(dynamic_cast<TKroMenuProgramRoUnit*>(Desktop->Last), nullptr);
    // "HP pump" is the second digit and "FV" the third, so 100 becomes 110 and 000 becomes 001.
    // Step 1's page was left for Step 5's before the closing, so this shows that not just the open
    // page is applied.
    EXPECT_EQ(ItemStates(step1), "110");
    EXPECT_EQ(ItemStates(step5), "001");
}

// The unit's properties: the start-up mode, "sup" (0 standby, 1 rinse, 2
// switched off), numbered from the unit's "wnp".
TEST_F(ProcessDialogTest, ThePropertiesEntryOpensTheStartUpMode)
{
    auto* dialog = OpenFromMenu<TKroDialogRoProperties>(CmdRoUnitProperties);
    ASSERT_NE(dialog, nullptr);
    const auto wnp = uint32_t(Unit()->ProgramDialogBase);
    EXPECT_EQ(dialog->WindowNumber, wnp + 10);
    EXPECT_STREQ(dialog->Title, "Properties");
    EXPECT_EQ(dialog->TopLeft, Registry.RegScreen->DialogRect().a);
    auto* mode = dialog->Rows.RowAs<TKroComboBox>(1);
    ASSERT_NE(mode, nullptr);
    EXPECT_STREQ(mode->Label, "Start-up mode");
    EXPECT_EQ(mode->WidgetNumber, wnp + 12);
    std::string options;
    // The table ends with an entry whose key is OptionTableEnd, which has to stop the loop before
    // its text is used.
    for (const TKroOptionEntry* entry = mode->Options; entry->Key != OptionTableEnd; ++entry)
        options += std::to_string(entry->Key) + ' ' + entry->Text + ';';
    EXPECT_EQ(options, "0 Standby;1 Rinse;2 Switched off;");

    Hands.Choose(mode, 2);
    // Unlike the ticks on a phase page, this choice reaches the unit at once, with the dialog
    // still open.
    EXPECT_EQ(Unit()->StartupMode, StartupSwitchedOff);
    EXPECT_NE(SettingsModified, 0);
    EXPECT_EQ(Desktop->Last, dialog);
}

} // namespace

namespace {

std::string Golden(const char* name) { return std::string(RO_TEST_DATA) + "/dialogs/" + name; }

// The standby rinse while it is off: its phase tabs and its interval grey.
TEST_F(ProcessDialogTest, TheIsolatedRinsePicture)
{
    // The plant starts with this rinse off and the test leaves it so; switching it on would
    // release the tabs the picture shows grey.
    ASSERT_NE(OpenFromMenu<TKroDialogProgramProcess>(CmdModuleProgramBase + 2), nullptr);
    ExpectGoldenPicture(Golden("rinse_isolated.bmp"), 800, 480);
}

// Step 3 of production set to 0 s: its item rows grey; the pump was ticked.
TEST_F(ProcessDialogTest, TheSkippedPhasePicture)
{
    auto* dialog = OpenFromMenu<TKroDialogProgramProcess>(CmdModuleProgramBase);
    ASSERT_NE(dialog, nullptr);
    OpenTab(dialog, 2);
    // The tick has to come before the time, since a time of 0 greys this row.
    TouchCentre(Row<TKroCheckBox>(dialog, "HP pump")->Bounds());
    Hands.EnterValue(Row<TKroInputValue>(dialog, "Time"), "0");
    ExpectGoldenPicture(Golden("phase_skipped.bmp"), 800, 480);
}

} // namespace
