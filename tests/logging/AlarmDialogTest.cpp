/*
 * Drives the alarm message dialog with simulated inputs and screen taps, then checks its rows, its
 * window and the event left behind. A test calls Start, brings alarms up and calls Open, so that
 * the messages already in the device's list become rows. A reset then reaches the dialog in one of
 * two ways: the reset input travels in the event's alarm word and can close the window, while the
 * Reset button leaves it open. Rows and message list are checked side by side, because a removal
 * has to show in both.
 */
#include "AlarmDeviceFixture.h"

#include "support/BareDesktop.h"

#include "core/CommandCodes.h"
#include "gui/TKroButton.h"
#include "gui/TKroDeskTop.h"
#include "gui/TKroScreen.h"
#include "gui/TKroScroller.h"
#include "logging/TKroAlarmItem.h"
#include "logging/TKroDialogAlarmLCDMessage.h"
#include "shell/TKroApplication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Where the desktop keeps the alarm message dialog.
const TKroRect DialogPlace { 192, 30, 608, 411 };

std::string PicturePath(const char* name) { return std::string(RO_TEST_DATA) + "/logging/" + name; }

// The alarm message dialog on a bare desktop of the test's own in place of
// the device's: the normal desktop opens it and rebuilds its rows where these
// tests do it by hand.
class AlarmDialogTest : public AlarmDeviceTest {
protected:
    void TearDown() override
    {
        // The dialog comes off the desktop before it is deleted, so the desktop keeps no pointer
        // to freed memory. Both pointers are still null if Start never got as far as setting them.
        // A dialog that has closed is no longer on the desktop but must still be deleted here.
        if (Desktop && Dialog && Desktop->Contains(Dialog))
            Desktop->Remove(Dialog);
        delete Dialog;
        AlarmDeviceTest::TearDown();
    }

    void Start(TKroRect place = DialogPlace)
    {
        // Set before the device starts, because messages are stamped from this clock: the expected
        // texts show it day first, as 04-03-2026 10:20.
        Clock.Set({ 2026, 3, 4, 10, 20, 0 });
        // The class name is needed because this Start hides the inherited one.
        AlarmDeviceTest::Start(AlarmElements());
        Desktop = UseBareDesktop();
        Dialog = new TKroDialogAlarmLCDMessage(AlarmList()->GetMessages(), Registry.RegElementList, place);
        Dialog->LoadTexts();
    }
    void Open()
    {
        Desktop->InsertWindow(Dialog);
        Dialog->BuildRows();
        Dialog->Draw();
    }
    bool IsOpen() { return Desktop->Contains(Dialog); }

    std::vector<TKroView*> Rows()
    {
        std::vector<TKroView*> rows;
        // The oldest message comes first and the newest last; the index checks in the tests rely
        // on that order.
        for (TKroView* row = Dialog->Client->First; row; row = row->Next)
            rows.push_back(row);
        return rows;
    }
    // The middle of the Reset button: bounds 498 to 588 and 373 to 408 give x 543 and y 390. It
    // holds only for a dialog started at DialogPlace.
    void TapReset() { Tap(543, 390); }
    // The alarm-reset input operated: its switch reads the input in the
    // first pass, its monitor becomes active and posts the request in the
    // second, after the views; the dialog sees it in the pass after.
    void OperateResetInput()
    {
        Input(5, true);
        Ticks(1);
    }
    // An alarm on IN4 (auto reset everywhere) that came and went.
    void AlarmThatWent()
    {
        Raise(4);
        Input(4, false);
        Ticks(1);
    }

    TKroDeskTop* Desktop = nullptr;
    TKroDialogAlarmLCDMessage* Dialog = nullptr;
};

TEST_F(AlarmDialogTest, TheDialogIsLaidOutFromItsLanguageSection)
{
    Start();
    EXPECT_STREQ(Dialog->Title, "Alarm messages");
    EXPECT_EQ(Dialog->WindowNumber, 2u);
    EXPECT_EQ(Dialog->StripColour, ColRed);
    EXPECT_STREQ(Dialog->GetResetButton()->Text(), "Reset");
    // Each button stands 20 pixels in from its side of the dialog (608 - 588 and 212 - 192), and
    // both end 3 pixels above its bottom edge at 411.
    EXPECT_EQ(Dialog->GetResetButton()->Bounds(), (TKroRect { 498, 373, 588, 408 }));
    EXPECT_EQ(Dialog->GetResetButton()->Command, uint32_t(CmdAlarmReset));
    EXPECT_EQ(Dialog->CloseButton->Bounds(), (TKroRect { 212, 373, 302, 408 }));
}

TEST_F(AlarmDialogTest, TheDialogOpensWithItsNewestMessageCurrent)
{
    Start();
    for (int input : { 3, 4, 6 })
        Raise(input);
    Open();
    const std::vector<TKroView*> rows = Rows();
    ASSERT_EQ(rows.size(), 3u) << "the alarm on IN3 replaced its start-up message";
    // Rows are 40 pixels high, start 20 below the dialog's top and stay one pixel inside its
    // sides. The third therefore begins at 50 + 2 * 40 = 130.
    EXPECT_EQ(rows[0]->Bounds(), (TKroRect { 193, 50, 607, 90 }));
    EXPECT_EQ(rows[2]->Bounds(), (TKroRect { 193, 130, 607, 170 }));
    EXPECT_EQ(Dialog->Client->Current, rows[2]);
    EXPECT_TRUE(rows[2]->State & VsCurrent);
    EXPECT_FALSE(rows[0]->State & VsCurrent);
}

TEST_F(AlarmDialogTest, TheNewestOfManyMessagesIsScrolledIntoView)
{
    Start();
    TKroLCDMessageList* list = AlarmList()->GetMessages();
    // Without the start-up message the list holds exactly the nine appended below. Eight rows of
    // 40 from y 50 end at 370, just above the buttons at 373, so the ninth needs scrolling.
    list->Clear();
    TKroAlarmItem* item = AlarmList()->GetItemList()->FirstAlarmItem();
    for (int i = 0; i < 9; ++i)
        list->Append(new TKroLCDMessageItem(item, nullptr));
    Open();
    const std::vector<TKroView*> rows = Rows();
    ASSERT_EQ(rows.size(), 9u) << "one more than the dialog shows";
    EXPECT_EQ(Dialog->Client->Current, rows[8]);
    EXPECT_TRUE(Dialog->Client->IsVisible(rows[8]));
    EXPECT_FALSE(Dialog->Client->IsVisible(rows[0]));
}

TEST_F(AlarmDialogTest, TheResetInputWithEveryAlarmGoneClosesTheDialog)
{
    Start();
    AlarmThatWent();
    Open();
    ASSERT_EQ(Rows().size(), 2u) << "the start-up message and the alarm that went";
    OperateResetInput();
    EXPECT_TRUE(IsOpen()) << "the request is posted after the views";
    EXPECT_NE(Event().AlarmWord & AlarmResetRequest, 0u);
    // In this pass the dialog takes the request and removes both messages; with none left it
    // closes and announces that by a notification.
    Ticks(1);
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Event().AlarmWord & AlarmResetRequest, 0u) << "the dialog took the request";
    EXPECT_NE(Event().What & EvNotify, 0u);
    EXPECT_NE(Event().NotifyBits & NotifyAlarmDialogClosed, 0u);
}

TEST_F(AlarmDialogTest, TheResetInputKeepsTheMessageOfAPresentAlarm)
{
    Start();
    Raise(6);
    AlarmThatWent();
    Open();
    ASSERT_EQ(Rows().size(), 3u);
    OperateResetInput();
    Ticks(1);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(Messages(), std::vector<std::string> { "Low pressure |04-03-2026 10:20|*** ***" });
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Event().AlarmWord & AlarmResetRequest, 0u);
}

TEST_F(AlarmDialogTest, TheResetButtonWhileTheRelayIsOnRemovesNoMessage)
{
    Start();
    // This alarm replaces the start-up message and leaves relay 1 on after its input has dropped,
    // which is the state the first tap has to meet.
    Raise(3);
    Input(3, false);
    Ticks(1);
    AlarmThatWent();
    ASSERT_EQ(ReadRelay(1), 1);
    Open();
    ASSERT_EQ(Rows().size(), 2u);
    TapReset();
    EXPECT_EQ(ReadRelay(1), 0);
    EXPECT_EQ(Messages().size(), 2u) << "the relay was on: nothing is removed in this pass";
    EXPECT_EQ(Rows().size(), 2u);
    EXPECT_EQ(Event().Command, 0u);
    EXPECT_TRUE(IsOpen());

    TapReset();
    EXPECT_TRUE(Messages().empty()) << "with no output on the gone alarms' messages go";
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(IsOpen()) << "the Reset button does not close the dialog";
}

TEST_F(AlarmDialogTest, TheResetButtonKeepsPresentAlarmsAndTheCloseButtonCloses)
{
    Start();
    AlarmThatWent();
    Raise(6);
    Open();
    ASSERT_EQ(Rows().size(), 3u);
    // One tap is enough here, unlike with the latched relay: the start-up message and the IN4 one
    // go, and IN6 stays because its alarm is present.
    TapReset();
    EXPECT_EQ(Messages(), std::vector<std::string> { "Low pressure |04-03-2026 10:20|*** ***" });
    EXPECT_EQ(Rows().size(), 1u);

    // The middle of the Close button, (212 + 302) / 2 = 257. Closing leaves the message list as it
    // is.
    Tap(257, 390);
    EXPECT_FALSE(IsOpen());
    EXPECT_NE(Event().NotifyBits & NotifyAlarmDialogClosed, 0u);
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(AlarmDialogTest, PresentAlarmsAreRedAndGoneOnesGrey)
{
    // The same 416 by 381 size as DialogPlace, moved to the screen's corner so that it fits in the
    // 420 by 384 picture compared at the end.
    Start(TKroRect { 0, 0, 416, 381 });
    Raise(6);
    Ticks(600);
    AlarmThatWent();
    Open();
    const std::vector<TKroView*> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    // Each sample lies two pixels inside a row's corner to catch its background. The last row
    // belongs to the IN4 alarm that went.
    EXPECT_EQ(Pixel(rows[0]->TopLeft.x + 2, rows[0]->TopLeft.y + 2), ColRed);
    EXPECT_EQ(Pixel(rows[1]->TopLeft.x + 2, rows[1]->TopLeft.y + 2), ColRed);
    EXPECT_EQ(Pixel(rows[2]->TopLeft.x + 2, rows[2]->TopLeft.y + 2), ColGrey);
    ExpectGoldenPicture(PicturePath("alarm_messages.bmp"), 420, 384);
}

} // namespace
