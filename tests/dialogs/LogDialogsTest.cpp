/*
 * Opens the dialogs of the logs on the card and the e-mail medium, touches them as an operator
 * would and compares the log objects before and after the close. A test takes a log from its
 * medium, opens the dialog that the log itself creates, touches tabs and rows and closes it. The
 * dialogs edit copies, so checks before Close expect the log as it was and checks after it expect
 * the new settings. Tabs count from 0, rows from 1.
 */
#include "MediaDialogFixture.h"

#include "dialogs/TKroLogDialogs.h"
#include "gui/TKroCheckBox.h"
#include "gui/TKroComboBox.h"
#include "logging/TKroAlarmItem.h"
#include "logging/TKroAlarmLog.h"
#include "logging/TKroComponentLog.h"
#include "logging/TKroEmail.h"
#include "logging/TKroLog.h"
#include "logging/TKroMMC.h"
#include "logging/TKroProcessLog.h"

#include <string>

namespace {

std::string PicturePath(const std::string& name) { return std::string(RO_TEST_DATA) + "/dialogs/" + name; }

// The card activated with its three logs on: the alarm log in XML, the
// component log in CSV, the process log; an e-mail medium with its alarm
// log on.
class LogDialogsTest : public MediaDialogTest {
protected:
    TKroMMC* Card = nullptr;

    // A fatal failure in SetUp keeps the test body from running, so the tests use Card without
    // checking it for null.
    void SetUp() override
    {
        StartMedia(PowerDetector() + PressureSwitch() + Medium("SD", 72, 3, 1, "", Sub(1, 1) + Sub(1) + Sub(1))
            + Medium("EMA", 70, 4, 1, "", Sub(1)));
        Card = dynamic_cast<TKroMMC*>(Registry.RegMmc);
        ASSERT_NE(Card, nullptr);
    }
    static bool Enabled(TKroDialogRows& rows, size_t k) { return rows.Row(k)->HasState(VsEnabled); }
};

// The rows depend on each other: Activate governs all the rest and the second tab, Format governs
// Header, and Header governs the limit. The test works through these from Header up to Activate,
// then checks what the close writes back.
TEST_F(LogDialogsTest, TheComponentLogPageGreysByActivateAndFormatAndHandsItsCopiesOverOnClose)
{
    TKroComponentLog* log = Card->GetComponentLog();
    ASSERT_TRUE(IsLogging(log->Prop));
    auto* dialog = Open<TKroDialogComponentLogRelations>(log->CreateProgramDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->WindowNumber, uint32_t(log->ProgramDialogBase));
    TKroDialogRows& rows = dialog->Properties->Rows;
    // Rows: 1 Activate, 2 Format, 3 Interval, 4 Header, 5 the limit.
    EXPECT_STREQ(rows.RowAs<TKroCheckBox>(1)->Label, "Activate");
    EXPECT_STREQ(rows.RowAs<TKroComboBox>(2)->Label, "Format");
    EXPECT_STREQ(rows.RowAs<TKroCheckBox>(4)->Label, "Header");
    EXPECT_TRUE(Enabled(rows, 2) && Enabled(rows, 3) && Enabled(rows, 4));
    EXPECT_FALSE(Enabled(rows, 5)) << "the limit only with Header";

    Hands.TapCentre(Tab(dialog, 0));
    Hands.TapCentre(rows.Row(4));
    EXPECT_TRUE(Enabled(rows, 5));
    Hands.Choose(rows.RowAs<TKroComboBox>(2), 1);
    // The picture holds the state reached here, with Header ticked and XML chosen; a step added or
    // moved above it changes what is drawn.
    ExpectGoldenPicture(PicturePath("component_log_xml.bmp"), 800, 480);
    EXPECT_FALSE(Enabled(rows, 4)) << "XML has no repeated header";
    EXPECT_FALSE(Enabled(rows, 5));
    EXPECT_TRUE(Enabled(rows, 3));
    EXPECT_TRUE(Tab(dialog, 1)->HasState(VsEnabled));

    Hands.TapCentre(rows.Row(1));
    for (size_t k = 2; k <= 5; ++k)
        EXPECT_FALSE(Enabled(rows, k)) << "row " << k;
    EXPECT_FALSE(Tab(dialog, 1)->HasState(VsEnabled)) << "the choice of components cannot be opened";
    EXPECT_EQ(log->Format, 0) << "nothing reaches the log while the dialog is open";
    EXPECT_TRUE(log->Prop & LogOn);

    Close(dialog);
    EXPECT_EQ(Desktop->Last, nullptr);
    // Row 2 was grey at the close, yet its choice of index 1 still arrives as Format 1.
    EXPECT_EQ(log->Format, 1);
    EXPECT_EQ(log->Prop, LogReady | LogLimitMode) << "LogReady written back as it was";
    EXPECT_EQ(log->GetLog()->GetMode(), log->Prop);
}

// The first pass closes the dialog untouched, the second touches one component row. The request is
// cleared at the start of each pass, so a value left by the earlier one cannot count.
TEST_F(LogDialogsTest, ANewComponentChoiceRequestsAHeaderAndAnUnchangedOneDoesNot)
{
    TKroComponentLog* log = Card->GetComponentLog();
    for (bool tick : { false, true }) {
        *log->GetHeaderRequestPtr() = 0;
        auto* dialog = Open<TKroDialogComponentLogRelations>(log->CreateProgramDialog());
        ASSERT_NE(dialog, nullptr);
        ASSERT_GT(dialog->Components->Rows.Count(), 0u);
        if (tick) {
            Hands.TapCentre(Tab(dialog, 1));
            Hands.TapCentre(dialog->Components->Rows.Row(1));
        }
        Close(dialog);
        EXPECT_EQ(*log->GetHeaderRequestPtr(), tick ? ComponentLogHeaderChoice : 0) << tick;
    }
}

// The alarm raised first gives the day file some content but no closing tag, which is the state
// the switch-off has to finish.
TEST_F(LogDialogsTest, SwitchingTheCardsAlarmLogOffClosesTheDayFileWithItsFooter)
{
    TKroAlarmLog* log = Card->GetAlarmLog();
    ASSERT_TRUE(IsLogging(log->Prop));
    Alarm(true);
    const std::string open = CardLog("alarm/AL260105.XML");
    ASSERT_NE(open.find("<data>"), std::string::npos);
    ASSERT_EQ(open.find("</data>"), std::string::npos) << "the day file is open";

    auto* dialog = Open<TKroDialogAlarmLogProperties>(log->CreateProgramDialog());
    ASSERT_NE(dialog, nullptr) << "the card's alarm log has the plain dialog";
    Hands.TapCentre(dialog->Rows.Row(1));
    EXPECT_FALSE(dialog->Rows.Row(2)->HasState(VsEnabled)) << "no format while off";
    EXPECT_EQ(CardLog("alarm/AL260105.XML"), open) << "nothing happens before the dialog closes";
    Close(dialog);
    EXPECT_EQ(log->Prop & LogOn, 0);
    const std::string closed = CardLog("alarm/AL260105.XML");
    // The old text must be an unchanged prefix and the footer the whole remainder, so a rewritten
    // file or an extra record fails.
    EXPECT_EQ(closed.substr(0, open.size()), open);
    EXPECT_EQ(closed.substr(open.size()), "</data>\n");
}

TEST_F(LogDialogsTest, TheProcessLogDialogAppliesTheMediumsActivationOnClose)
{
    TKroProcessLog* log = Card->GetProcessLog();
    Card->Prop = 0; // deactivated in the settings, not yet applied
    auto* dialog = Open<TKroDialogProcessLogProperties>(log->CreateProgramDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->Rows.RowAs<TKroCheckBox>(1)->Label, "Activate");
    EXPECT_TRUE(log->Prop & LogReady);
    Close(dialog);
    // LogReady and LogOn are separate bits: the card's deactivation clears the first, while the
    // log's own Activate setting was not touched and stays.
    EXPECT_EQ(log->Prop & LogReady, 0) << "the card's activation applied: its logs stopped";
    EXPECT_TRUE(log->Prop & LogOn);
}

TEST_F(LogDialogsTest, TheEmailAlarmLogListsItsAlarmsAndIsolatesTheTabWhileOff)
{
    auto* email = dynamic_cast<TKroEmail*>(Registry.RegEmail);
    ASSERT_NE(email, nullptr);
    TKroAlarmLog* log = email->GetAlarmLog();
    auto* dialog = Open<TKroDialogAlarmLogRelations>(log->CreateProgramDialog());
    ASSERT_NE(dialog, nullptr);
    // The first row stands for the first item the page offers.
    TKroAlarmItem* item = log->GetItemList()->FirstAlarmItem();
    // The body is empty: the walk stops at the first enabled item with kind bit 0x20000, or at
    // null. A different filter here than on the page would make the checks below watch another
    // alarm than the one touched.
    for (; item && !((item->KindBits() & 0x20000) && item->IsEnabled()); item = TKroAlarmItemList::Next(item)) {
    }
    ASSERT_NE(item, nullptr);
    ASSERT_GT(dialog->Alarms->Rows.Count(), 0u);
    const bool logged = item->IsItemEnabled();

    Hands.TapCentre(Tab(dialog, 1));
    Hands.TapCentre(dialog->Alarms->Rows.Row(1));
    EXPECT_EQ(item->IsItemEnabled(), logged) << "only the requested state changed";
    Hands.TapCentre(Tab(dialog, 0));
    Hands.TapCentre(dialog->Properties->Rows.Row(1));
    EXPECT_FALSE(Tab(dialog, 1)->HasState(VsEnabled));
    Close(dialog);
    // The choice made before Activate was unticked is still applied: greying the tab does not
    // discard it.
    EXPECT_NE(item->IsItemEnabled(), logged);
    EXPECT_EQ(log->Prop & LogOn, 0);
}

} // namespace
