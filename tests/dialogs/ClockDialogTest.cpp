#include "ProgramDialogFixture.h"

#include "dialogs/TKroDialogClock.h"
#include "gui/TKroComboBox.h"
#include "gui/TKroInputValue.h"
#include "hardware/DClock.h"
#include "hardware/HardwareAccess.h"

#include <string>

namespace {

// The clock dialog over the device's clock record, opened on the desktop;
// the simulated clock stands still unless a test moves it.
class ClockDialogTest : public ProgramDialogTest {
protected:
    TKroDialogClock* Dialog = nullptr;

    void SetClock(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute)
    {
        const RtcTime time { year, month, day, 0, hour, minute, 30 };
        ASSERT_EQ(WriteRtc(&time), 0);
        // A second's ten passes: the clock record takes the time.
        for (int i = 0; i < 10; ++i)
            Tick();
    }
    static RtcTime ReadClock()
    {
        RtcTime time {};
        ReadRtc(&time);
        return time;
    }
    void OpenDialog()
    {
        Dialog = new TKroDialogClock("", *Registry.RegClock, Registry.RegScreen->WideDialogRect());
        Desktop->OpenWindow(Dialog);
        Dialog->Draw();
    }
    TKroRowsPage* TimePage() const { return static_cast<TKroRowsPage*>(Dialog->Page(0)); }
    TKroRowsPage* DatePage() const { return static_cast<TKroRowsPage*>(Dialog->Page(1)); }
    TKroInputValue* DateField(size_t row) const { return DatePage()->Rows.RowAs<TKroInputValue>(row); }
    TKroInputValue* TimeField(size_t row) const { return TimePage()->Rows.RowAs<TKroInputValue>(row); }
};

TEST_F(ClockDialogTest, TheDialogTakesTheClockAndNumbersItsTabsAndRows)
{
    SetClock(2024, 1, 31, 14, 5);
    OpenDialog();
    EXPECT_STREQ(Dialog->Title, "Clock");
    EXPECT_EQ(Dialog->WindowNumber, 7000u);
    EXPECT_EQ(Dialog->Copy, (TKroClockCopy { 2024, 1, 31, 14, 5 }));
    ASSERT_EQ(Dialog->PageCount(), 2u);
    std::vector<uint32_t> tabs;
    for (TKroView* view = Dialog->Client->First; view; view = view->Next)
        if (auto* tab = dynamic_cast<TKroTabItem*>(view))
            tabs.push_back(tab->Value);
    EXPECT_EQ(tabs, (std::vector<uint32_t> { 7001, 7005 }));
    struct Row {
        TKroRowsPage* Page;
        size_t Row;
        uint32_t Number;
    } rows[] = { { TimePage(), 1, 7002 }, { TimePage(), 2, 7003 }, { TimePage(), 3, 7004 }, { DatePage(), 1, 7006 },
        { DatePage(), 2, 7007 }, { DatePage(), 3, 7008 }, { DatePage(), 4, 7009 } };
    for (const Row& row : rows) {
        auto* field = dynamic_cast<TKroEditBox*>(row.Page->Rows.Row(row.Row));
        ASSERT_NE(field, nullptr) << row.Number;
        EXPECT_EQ(field->WidgetNumber, row.Number);
    }
    auto* formats = DatePage()->Rows.RowAs<TKroComboBox>(4);
    EXPECT_STREQ(formats->Options[0].Text, "dd-mm-yyyy");
    EXPECT_STREQ(formats->Options[1].Text, "mm/dd/yyyy");
    EXPECT_STREQ(formats->Options[2].Text, "yyyy/mm/dd");
    EXPECT_STREQ(TimePage()->Rows.RowAs<TKroComboBox>(3)->SelectedText(), "24");
}

// The clock runs on while the dialog is open: closing it without an edit
// of time or date must not set it back; a notation change is no such edit.
TEST_F(ClockDialogTest, OpeningAndClosingWithoutAnEditLeavesTheClockAlone)
{
    SetClock(2024, 1, 31, 14, 5);
    OpenDialog();
    SetClock(2024, 1, 31, 14, 7);
    Hands.Choose(TimePage()->Rows.RowAs<TKroComboBox>(3), 0);
    EXPECT_EQ(Registry.RegClock->TimeMode, 0);
    Close(Dialog);
    EXPECT_EQ(ReadClock().Minute, 7);
    EXPECT_EQ(ReadClock().Second, 30);
}

TEST_F(ClockDialogTest, AConfirmedTimeSetsTheClockOnClose)
{
    SetClock(2024, 3, 15, 14, 5);
    OpenDialog();
    Hands.EnterValue(TimeField(1), "7");
    Hands.EnterValue(TimeField(2), "45");
    EXPECT_EQ(ReadClock().Hour, 14) << "not before the dialog closes";
    Close(Dialog);
    const RtcTime now = ReadClock();
    EXPECT_EQ(now.Hour, 7);
    EXPECT_EQ(now.Minute, 45);
    EXPECT_EQ(now.Day, 15);
    EXPECT_STREQ(Registry.RegClock->TimeText(), "07:45");
}

// Day 31 and then another month: the day is clamped when the clock is set,
// February by divisibility by 4 alone.
TEST_F(ClockDialogTest, TheDayIsClampedToItsMonthWhenTheClockIsSet)
{
    struct Case {
        int32_t Year;
        const char* Month;
        int32_t Day;
    } cases[] = { { 2024, "2", 29 }, { 2023, "2", 28 }, { 2100, "2", 29 }, { 2023, "4", 30 }, { 2023, "12", 31 } };
    for (const Case& c : cases) {
        SetClock(c.Year, 1, 31, 9, 0);
        OpenDialog();
        OpenTab(Dialog, 1);
        Hands.EnterValue(DateField(2), c.Month);
        Close(Dialog);
        const RtcTime now = ReadClock();
        EXPECT_EQ(now.Month, std::stoi(c.Month)) << c.Year;
        EXPECT_EQ(now.Day, c.Day) << c.Year << "-" << c.Month;
    }
}

// New entries of the day are checked against the month's maximum; a day
// entered before stays until the clock is set.
TEST_F(ClockDialogTest, TheDayRowsMaximumFollowsMonthAndYear)
{
    SetClock(2023, 2, 10, 9, 0);
    OpenDialog();
    OpenTab(Dialog, 1);
    EXPECT_EQ(DateField(3)->Maximum, 28u);
    Hands.EnterValue(DateField(3), "29");
    EXPECT_EQ(Dialog->Copy.Day, 10) << "the 29th of February 2023 is refused";
    Hands.EnterValue(DateField(1), "2024");
    EXPECT_EQ(DateField(3)->Maximum, 29u);
    Hands.EnterValue(DateField(3), "29");
    EXPECT_EQ(Dialog->Copy.Day, 29);
    Hands.EnterValue(DateField(1), "2025");
    EXPECT_EQ(DateField(3)->Maximum, 28u);
    EXPECT_EQ(Dialog->Copy.Day, 29) << "kept until the clock is set";
    Hands.EnterValue(DateField(2), "6");
    EXPECT_EQ(DateField(3)->Maximum, 30u);
}

// The clock's years end at 2107: the keypad refuses a later year (which the
// clock would drop together with the time), and an accepted year is written
// when the dialog closes.
TEST_F(ClockDialogTest, TheYearStaysWithin2000And2107)
{
    struct Case {
        const char* Keys;
        bool Accepted;
    } cases[] = { { "1999", false }, { "2000", true }, { "2107", true }, { "2108", false }, { "9000", false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Keys);
        SetClock(2024, 5, 1, 9, 0);
        OpenDialog();
        OpenTab(Dialog, 1);
        Hands.TapBox(DateField(1));
        TKroView* keypad = Desktop->Last;
        for (int i = 0; i < 4; ++i)
            TouchKey(CmKeyBase + 8);
        for (const char* key = c.Keys; *key; ++key)
            TouchKey(CmKeyBase + uint8_t(*key));
        TouchKey(CmOk);
        if (dynamic_cast<TKroAreYouSureBox*>(Desktop->Last))
            TouchKey(CmOk);
        const bool refused = Desktop->Last == keypad;
        EXPECT_EQ(refused, !c.Accepted) << "the keypad's answer";
        if (refused)
            TouchKey(CmClose);
        EXPECT_EQ(Dialog->Copy.Year, c.Accepted ? std::stoi(c.Keys) : 2024);
        Close(Dialog);
        const RtcTime now = ReadClock();
        EXPECT_EQ(now.Year, c.Accepted ? std::stoi(c.Keys) : 2024) << "the year written";
        EXPECT_EQ(now.Hour, 9) << "the time kept";
        EXPECT_EQ(now.Month, 5);
    }
}

TEST_F(ClockDialogTest, TheDateFormatIsWrittenAtOnce)
{
    SetClock(2024, 5, 1, 9, 0);
    OpenDialog();
    OpenTab(Dialog, 1);
    Hands.Choose(DatePage()->Rows.RowAs<TKroComboBox>(4), 2);
    EXPECT_EQ(Registry.RegClock->DateMode, 2);
    EXPECT_EQ(SettingsModified, 1);
    EXPECT_FALSE(Dialog->IsEdited());
}

TEST_F(ClockDialogTest, TheTimeAndDatePictures)
{
    SetClock(2024, 2, 29, 14, 5);
    OpenDialog();
    ExpectGoldenPicture(std::string(RO_TEST_DATA) + "/dialogs/clock_time.bmp", 800, 480);
    OpenTab(Dialog, 1);
    ExpectGoldenPicture(std::string(RO_TEST_DATA) + "/dialogs/clock_date.bmp", 800, 480);
}

} // namespace
