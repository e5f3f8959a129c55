/*
 * Drives the hardware test dialog by simulated touches on a device with model 7800's boards and
 * checks the hardware behind it. SetUp starts the device and puts a StandbyAsker on the desktop.
 * Most tests then open the dialog with OpenTest, which also enters test mode, pick a page with
 * OpenTab and touch its rows. Results are read from the channels, the simulated outputs, the
 * shared event in Registry or the screen. On() and Off() stand for the process and TestOn() for
 * the test, so a case must know whether test mode is on before it switches a relay.
 */
#include "HardwareTestFixture.h"

#include "gui/Colours.h"
#include "gui/RecordingScreen.h"
#include "gui/TKroConfirmBox.h"
#include "hardware/HKroDAC.h"
#include "ro/TKroProcess.h"
#include "ro/TKroRO_Unit.h"
#include "ro/TKroRoProcess.h"
#include "service/TKroHardwareTestItems.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class HardwareTestDialogTest : public HardwareTestFixture {
protected:
    void SetUp() override
    {
        // The qualified call runs PanelTest's version directly, so a SetUp in a class between it
        // and this one would be skipped. It comes first because StartWithAsker writes the settings
        // and starts the device on what it prepares.
        PanelTest::SetUp();
        StartWithAsker(ServicePlantSettings);
    }

    // Counts from 0, while Relay() of the fixture counts from 1: RelayRow(page, 1) is the row of
    // Relay(2). An index past the last row gives null.
    TKroHardwareTestRelayItem* RelayRow(TKroScroller* page, size_t i)
    {
        const auto rows = Rows<TKroHardwareTestRelayItem>(page);
        return i < rows.size() ? rows[i] : nullptr;
    }
    // Looks at the topmost window only, and gives null when that is no confirm box. It must be
    // asked again after a key, since the window on top may have changed.
    TKroConfirmBox* Box() const { return dynamic_cast<TKroConfirmBox*>(Desktop->Last); }
    TKroRO_Unit* Unit() const { return dynamic_cast<TKroRO_Unit*>(Registry.RegRoUnit); }
};

TEST_F(HardwareTestDialogTest, OpeningPutsEveryChannelIntoTestModeAndTheUnitsIntoStandby)
{
    // The relay is switched on by the process first; otherwise the 0 read after opening would
    // prove nothing.
    Relay(1)->On();
    Tick();
    ASSERT_EQ(ReadRelay(1), 1);
    ASSERT_FALSE(AnyChannelInTest());

    AppDialogHardwareTest* dialog = OpenTest();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->InTestMode());
    EXPECT_TRUE(EveryChannelInTest());
    EXPECT_EQ(Registry.RegEvent->UnitCommandSource, uint32_t(CmdConfirmToStandby));
    EXPECT_EQ(Unit()->GetCurrent()->GetKind(), ProcessKindStandby);
    EXPECT_EQ(ReadRelay(1), 0) << "the relay the process had on is off";
    // Test mode must hold back the process's On(), so the tick after it has nothing to carry to
    // the output.
    Relay(1)->On();
    Tick();
    EXPECT_EQ(ReadRelay(1), 0) << "the process no longer switches it";
}

TEST_F(HardwareTestDialogTest, ClosingLeavesTestModeSwitchesTheOutputsOffAndReleasesTheUnits)
{
    AppDialogHardwareTest* dialog = OpenTest();
    ASSERT_NE(dialog, nullptr);
    // TestOn() reaches the relay although test mode holds off the process; On() would leave it at
    // 0 here.
    Relay(2)->TestOn();
    // The cast is unchecked and relies on group 8 holding current outputs. An empty group still
    // shows as null below.
    auto* current = static_cast<HKroOutput0_20mA*>(Registry.RegHwGroup8->FirstChannel());
    ASSERT_NE(current, nullptr);
    // The value counts hundredths of a mA, so 1200 is 12 mA. It gives the closing something to
    // reset to 0.
    current->SetValueDirect(1200);
    Tick();
    ASSERT_EQ(ReadRelay(2), 1);

    TouchClose(dialog);
    EXPECT_EQ(Desktop->Last, Asker) << "the dialog is closed";
    EXPECT_FALSE(AnyChannelInTest());
    EXPECT_EQ(ReadRelay(2), 0);
    EXPECT_EQ(current->GetValue(), 0);
    EXPECT_EQ(Registry.RegEvent->UnitCommand, uint32_t(RoCmdAnyUnit));
    EXPECT_EQ(Registry.RegEvent->UnitCommandSource, 0u);
    // The tick is needed to bring the process's command to the output that ReadRelay looks at.
    Relay(2)->On();
    Tick();
    EXPECT_EQ(ReadRelay(2), 1) << "the process switches its outputs again";
}

// Deleting a dialog that never entered test mode (the question was
// cancelled) must not switch off what the process runs.
TEST_F(HardwareTestDialogTest, DeletionLeavesTestModeOnlyWhenItWasEntered)
{
    for (const bool entered : { false, true }) {
        Relay(3)->On();
        // The dialog is not put on the desktop, so reset() below tests the destructor alone,
        // without the closing by touch.
        auto dialog = std::make_unique<AppDialogHardwareTest>("Hardware Test", Registry.RegScreen->WideDialogRect());
        if (entered) {
            dialog->EnterTestMode(*Registry.RegEvent);
            ASSERT_TRUE(EveryChannelInTest());
        }
        // A marker that differs from the 0 written on leaving test mode. It is set after
        // EnterTestMode so that both rounds start the deletion from the same value.
        Registry.RegEvent->UnitCommandSource = 1;
        dialog.reset();
        EXPECT_FALSE(AnyChannelInTest()) << entered;
        // The destructor must switch relay 3 off in the second round and leave it on in the first.
        EXPECT_EQ(Relay(3)->GetState(), entered ? 0 : 1) << entered;
        EXPECT_EQ(Registry.RegEvent->UnitCommandSource, entered ? 0u : 1u) << entered;
        Relay(3)->Off();
    }
}

// The tabs follow the channels and the model's features: without Feature5
// no "Back light", without either serial port no "Media".
TEST_F(HardwareTestDialogTest, TheTabsFollowTheChannelsAndTheModel)
{
    using Tab = std::pair<std::string, uint32_t>;
    // Caption and value of the tabs in the order expected on screen; the comparison below is
    // sensitive to that order.
    const std::vector<Tab> channelTabs { { "Inputs", 9101 }, { "Relay", 9102 }, { "Conductivity", 9110 },
        { "Temperature", 9111 }, { "Outputs 0-20mA", 9113 }, { "Inputs 0-20mA", 9112 } };
    struct Case {
        int32_t Model;
        std::vector<Tab> More;
    } cases[] = {
        { Model7800, { { "Back light", 9130 }, { "Media", 9150 } } },
        { Model7850, { { "Back light", 9130 } } },
        { Model7230, {} },
    };
    for (const Case& c : cases) {
        // The fitted boards stay those of model 7800; only the features change.
        SetModelCode(c.Model);
        // Not entering test mode keeps this dialog's destructor from touching the channels between
        // the models.
        AppDialogHardwareTest dialog("Hardware Test", Registry.RegScreen->WideDialogRect());
        std::vector<Tab> tabs;
        for (TKroTabItem* tab : Tabs(&dialog))
            tabs.emplace_back(tab->Text, tab->Value);
        std::vector<Tab> expected = channelTabs;
        expected.insert(expected.end(), c.More.begin(), c.More.end());
        EXPECT_EQ(tabs, expected) << c.Model;
        // The six channel tabs plus the model's own give 8 for 7800, 7 for 7850 and 6 for 7230.
        EXPECT_EQ(dialog.Rows, int32_t(expected.size()));
    }
}

TEST_F(HardwareTestDialogTest, ARelayGoesOnOnlyAfterBothQuestionsAndOffAtOnce)
{
    AppDialogHardwareTest* dialog = OpenTest();
    ASSERT_NE(dialog, nullptr);
    TKroScroller* page = OpenTab(dialog, "Relay");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Rows<TKroHardwareTestRelayItem>(page).size(), size_t(Registry.RegHwGroup2->ChannelCount()));
    TKroHardwareTestRelayItem* row = RelayRow(page, 1);
    ASSERT_NE(row, nullptr);
    // Ties the row to its channel before anything is switched, so that the later reads of relay 2
    // speak for this row.
    ASSERT_EQ(row->Channel, Relay(2));

    TouchCentre(row->Bounds());
    ASSERT_NE(Box(), nullptr);
    EXPECT_STREQ(Box()->Title, "Relay");
    EXPECT_EQ(Box()->Bounds(), Registry.RegScreen->BoxRect(page->TopLeft.x + 10, page->TopLeft.y + 20));
    EXPECT_EQ(Box()->SecondLine, "Disconnected ?");
    EXPECT_EQ(Relay(2)->GetState(), 0);

    // The first OK must replace the question by a second one that names the output, with the relay
    // still off.
    TouchKey(CmOk);
    auto* second = dynamic_cast<TKroAreYouSureBox*>(Desktop->Last);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->SecondLine, "OUT2");
    EXPECT_EQ(Relay(2)->GetState(), 0);

    TouchKey(CmOk);
    EXPECT_EQ(Desktop->Last, dialog);
    EXPECT_EQ(ReadRelay(2), 1);

    TouchCentre(row->Bounds());
    EXPECT_EQ(Desktop->Last, dialog) << "no question to switch off";
    EXPECT_EQ(ReadRelay(2), 0);
}

TEST_F(HardwareTestDialogTest, CancelInEitherQuestionLeavesTheRelayOff)
{
    AppDialogHardwareTest* dialog = OpenTest();
    ASSERT_NE(dialog, nullptr);
    TKroScroller* page = OpenTab(dialog, "Relay");
    ASSERT_NE(page, nullptr);
    // With 0 the first question is cancelled; with 1 it gets OK and the second one is cancelled.
    for (const int okBeforeCancel : { 0, 1 }) {
        TouchCentre(RelayRow(page, 0)->Bounds());
        for (int i = 0; i < okBeforeCancel; ++i)
            TouchKey(CmOk);
        // In the second round the are-you-sure box is on top, so this also needs that box to be a
        // kind of TKroConfirmBox.
        ASSERT_NE(Box(), nullptr);
        TouchKey(CmCancel);
        EXPECT_EQ(Desktop->Last, dialog) << okBeforeCancel;
        EXPECT_EQ(Registry.RegEvent->LastCommand, 0u) << "the cancel goes no further";
        EXPECT_EQ(ReadRelay(1), 0) << okBeforeCancel;
    }
}

TEST_F(HardwareTestDialogTest, TheCurrentOutputStepsBy4mAAndWrapsAfter20)
{
    AppDialogHardwareTest* dialog = OpenTest();
    ASSERT_NE(dialog, nullptr);
    TKroScroller* page = OpenTab(dialog, "Outputs 0-20mA");
    ASSERT_NE(page, nullptr);
    const auto rows = Rows<TKroHardwareTestOutput0_20mAItem>(page);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0]->Current, 0);
    // Seven touches from 0 mA: five steps up to 20, the wrap to 0, and one more step to show that
    // the cycle starts over. The channel holds hundredths, so 20 mA reads as 2000.
    for (const int32_t mA : { 4, 8, 12, 16, 20, 0, 4 }) {
        TouchCentre(rows[0]->Bounds());
        EXPECT_EQ(rows[0]->Current, mA);
        EXPECT_EQ(rows[0]->Channel->GetValue(), mA * 100);
    }
}

TEST_F(HardwareTestDialogTest, TheBacklightShows100FirstThenAlternates)
{
    AppDialogHardwareTest* dialog = OpenTest();
    ASSERT_NE(dialog, nullptr);
    // A level that the row does not use, so that the 100 read below can only come from opening the
    // page.
    WriteBacklightLevel(30);
    TKroScroller* page = OpenTab(dialog, "Back light");
    ASSERT_NE(page, nullptr);
    const auto rows = Rows<TKroHardwareTestBacklightItem>(page);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(ReadBacklightLevel(), 100) << "drawing the row writes its level";
    // The row stands at 100 after its first drawing, hence the first touch gives 50.
    for (const int32_t level : { 50, 100, 50 }) {
        TouchCentre(rows[0]->Bounds());
        EXPECT_EQ(ReadBacklightLevel(), level);
    }

    // Cleared so that the bit found below was set by the change of page and not earlier.
    Registry.RegEvent->NotifyBits = 0;
    // Touches the first tab, 5 pixels inside its corner. Press and release get a device tick
    // apiece, so they are handled as two separate events.
    PostTouch(uint32_t(Tabs(dialog)[0]->TopLeft.x + 5), uint32_t(Tabs(dialog)[0]->TopLeft.y + 5), TouchKindPress);
    RunDeviceTick();
    PostTouch(uint32_t(Tabs(dialog)[0]->TopLeft.x + 5), uint32_t(Tabs(dialog)[0]->TopLeft.y + 5), TouchKindRelease);
    RunDeviceTick();
    EXPECT_TRUE(Registry.RegEvent->NotifyBits & NotifyBacklightTest) << "leaving the page restarts the dimming";
}

TEST_F(HardwareTestDialogTest, ATouchSwitchesTheConductivityRange)
{
    AppDialogHardwareTest* dialog = OpenTest();
    ASSERT_NE(dialog, nullptr);
    TKroScroller* page = OpenTab(dialog, "Conductivity");
    ASSERT_NE(page, nullptr);
    const auto rows = Rows<TKroHardwareTestConductivityItem>(page);
    ASSERT_FALSE(rows.empty());
    const int number = rows[0]->Channel->GetNumber();
    const int before = rows[0]->Channel->GetState();
    TouchCentre(rows[0]->Bounds());
    // The state is compared with !before, which works because the range has just the two states 0
    // and 1.
    EXPECT_EQ(rows[0]->Channel->GetState(), !before);
    EXPECT_EQ(ReadConductivityRange(number), !before);
    TouchCentre(rows[0]->Bounds());
    EXPECT_EQ(ReadConductivityRange(number), before);
}

TEST_F(HardwareTestDialogTest, AnInputRowIsDrawnAgainWhenItsInputChanges)
{
    AppDialogHardwareTest* dialog = OpenTest();
    ASSERT_NE(dialog, nullptr);
    TKroScroller* page = OpenTab(dialog, "Inputs");
    ASSERT_NE(page, nullptr);
    const auto rows = Rows<TKroHardwareTestInputItem>(page);
    ASSERT_FALSE(rows.empty());
    HKroHardware* in1 = rows[0]->Channel;
    // Collects the row's pixels line by line over its full height, 178 pixels wide from its left
    // edge, so two calls can be compared as strings.
    const auto picture = [&] {
        std::string pixels;
        for (int32_t y = rows[0]->TopLeft.y; y <= rows[0]->BottomRight.y; ++y)
            pixels += Row(rows[0]->TopLeft.x, y, 178);
        return pixels;
    };
    const std::string before = picture();
    // Writes the opposite of the present state, so the input changes whatever level it started at.
    WriteDigitalInput(1, in1->GetState() ? 0 : 1);
    Tick();
    EXPECT_FALSE(in1->Flags & HwFlagChanged) << "the row took the change";
    EXPECT_NE(picture(), before) << "and shows the other icon";
}

TEST_F(HardwareTestDialogTest, TheSerialRowsCountTransmissionsUpTo99)
{
    AppDialogHardwareTest* dialog = OpenTest();
    ASSERT_NE(dialog, nullptr);
    TKroScroller* page = OpenTab(dialog, "Media");
    ASSERT_NE(page, nullptr);
    const auto rows = Rows<TKroHardwareTestSerialPortItem>(page);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->SerialOutput, Registry.RegSerialPortRs485);
    EXPECT_EQ(rows[1]->SerialOutput, Registry.RegSerialPortRs232);
    TouchCentre(rows[1]->Bounds());
    EXPECT_EQ(rows[1]->TxCount, 1);
    // Press() is called directly instead of by touch. With the touch before, that makes 121
    // transmissions, well past the limit of 99.
    for (int i = 0; i < 120; ++i)
        rows[1]->Press(*Registry.RegEvent);
    EXPECT_EQ(rows[1]->TxCount, 99);
    EXPECT_EQ(rows[1]->RxCount, 0);
}

// What each kind of row draws, in a row of the service test's size.
TEST_F(HardwareTestDialogTest, EachKindOfRowDrawsItsChannel)
{
    const TKroRect rect { 1, 40, 190, 80 };
    HKroHardware* tm1 = Registry.RegHwGroup6->FirstChannel();
    HKroHardware* cm1 = Registry.RegHwGroup5->FirstChannel();
    HKroHardware* mA1 = Registry.RegHwGroup8->FirstChannel();
    HKroHardware* bl1 = Registry.RegHwGroup11->FirstChannel();
    ASSERT_TRUE(tm1 && cm1 && mA1 && bl1);
    // Gives the output row an ON to draw beside the relay row's OFF. No dialog is open here, so
    // the process's On() takes effect.
    Relay(2)->On();
    // The expected text is built from the channel's present value, so the case does not depend on
    // what the simulator measures.
    const std::string tm1Text = "text 11,57 'TM1           " + std::to_string(tm1->GetValue()) + "' 9";
    const std::string cm1Text = "text 11,57 'CM 1       " + std::to_string(cm1->GetValue()) + "' 9";
    const auto rs485 = dynamic_cast<TKroView*>(Registry.RegSerialPortRs485);
    ASSERT_NE(rs485, nullptr);
    struct Case {
        std::unique_ptr<TKroView> Row;
        std::vector<std::string> Calls;
    };
    Case cases[8];
    cases[0] = { std::make_unique<TKroHardwareTestRelayItem>(Relay(1), rect),
        { "fill 2,41-190,80 7", "text 11,57 'OUT1' 9", "text 91,57 'OFF' 9" } };
    cases[1] = { std::make_unique<TKroHardwareTestOutputItem>(Relay(2), rect),
        { "fill 1,40-190,80 7", "text 11,57 'OUT2' 9", "text 91,57 'ON' 9" } };
    cases[2] = { std::make_unique<TKroHardwareTestMeasureItem>(tm1, rect), { "fill 1,41-190,80 7", tm1Text } };
    cases[3] = { std::make_unique<TKroHardwareTestConductivityItem>(cm1, rect),
        { "fill 1,41-198,80 7", cm1Text, "text 51,57 '(x1)' 9" } };
    cases[4] = { std::make_unique<TKroHardwareTestOutput0_20mAItem>(mA1, rect),
        { "fill 1,41-190,80 7", "text 11,57 'OUT1    0 mA' 9" } };
    cases[5] = { std::make_unique<TKroHardwareTestBacklightItem>(bl1, rect),
        { "fill 1,41-190,80 7", "text 21,57 '100 \xFA' 9" } };
    cases[6] = { std::make_unique<TKroHardwareTestSerialPortItem>(rs485, rect),
        { "fill 1,41-190,80 7", std::string("text 11,57 '") + rs485->GetText() + "  Rx: 0 Tx: 0' 9" } };
    // Built apart from the table because its fill and its state must be set before it is drawn.
    auto input = std::make_unique<TKroHardwareTestInputItem>(Registry.RegHwGroup1->FirstChannel(), rect);
    input->FullFill = 1;
    input->State |= VsCurrent;
    cases[7] = { std::move(input), { "fill 1,40-190,80 7", "text 11,56 'IN1' 9" } };
    for (Case& c : cases) {
        // A fresh recorder for each row, so the comparison covers exactly the calls of that row,
        // in number and order.
        ScreenInRegistry recording;
        c.Row->Draw();
        EXPECT_EQ(recording.Screen.Calls, c.Calls);
    }
    Relay(2)->Off();
}

TEST_F(HardwareTestDialogTest, TheRelayPagePicture)
{
    AppDialogHardwareTest* dialog = OpenTest();
    ASSERT_NE(dialog, nullptr);
    TKroScroller* page = OpenTab(dialog, "Relay");
    ASSERT_NE(page, nullptr);
    // Relay 1 is switched on through both questions, so the picture shows one row that differs
    // from the others.
    TouchCentre(RelayRow(page, 0)->Bounds());
    TouchKey(CmOk);
    TouchKey(CmOk);
    // Checked before the picture, so a relay that failed to switch is reported as such and not as
    // a difference in pixels.
    ASSERT_EQ(ReadRelay(1), 1);
    ExpectGoldenPicture(std::string(RO_TEST_DATA) + "/service/hardware_test_relays.bmp", 800, 480);
}

} // namespace
