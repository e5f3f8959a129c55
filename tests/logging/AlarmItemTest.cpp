/*
 * Checks how an alarm output decides, monitor by monitor, whether there is an alarm. The first
 * tests put a monitor's state and an item's flags in place directly and evaluate the item, with no
 * device or element list. The later ones build a list in which two elements own three monitors,
 * insert relay and display outputs after them and let NotifyRelated create an item for each
 * monitor. Item order follows owner and monitor order, and numbering, saved entries and report
 * lines all depend on it.
 */
#include "core/TKroEvent.h"
#include "logging/TKroAlarm.h"
#include "logging/TKroAlarmItem.h"
#include "logging/TKroAlarmLCD.h"
#include "process/MonitorFixture.h"
#include "process/TKroElementList.h"
#include "process/TKroMonitorDevice.h"
#include "process/TKroMonitorSwitch.h"
#include "support/LineStream.h"
#include "support/RecordText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An element that owns the monitors given to it, so that alarm outputs
// list them.
class MonitorOwner : public TKroElement {
public:
    MonitorOwner()
        : TKroElement(1000, TKroRect { 0, 0, 30, 80 })
    {
    }
    // Returns the head of the chain and counts it afresh on each call; an owner without monitors
    // gives null and 0. The caller goes on through Link.
    TKroControl* GetOwnedControls(int& count) override
    {
        count = 0;
        for (TKroObject* control = First; control; control = control->Link)
            ++count;
        return static_cast<TKroControl*>(First);
    }
    // Appends at the tail, so the order of the Add calls becomes the order of the alarm items.
    void Add(TKroControl* control)
    {
        if (Last)
            Last->Link = control;
        else
            First = control;
        Last = control;
    }

private:
    TKroObject* First = nullptr;
    TKroObject* Last = nullptr;
};

struct MonitorState {
    bool Active;
    bool Marked;
    bool Armed;
};

// Sets the monitor's fields directly, without running it, so a test can have combinations such as
// active but unmarked at once.
void Put(TKroMonitor& monitor, const MonitorState& state)
{
    monitor.MonitorState = MonitorInitialState;
    if (state.Active)
        monitor.MonitorState |= MonitorActive;
    // The initial state already carries the marked bit, so only the unmarked case has to change
    // it.
    if (!state.Marked)
        monitor.MonitorState &= ~uint32_t(MonitorMarked);
    monitor.ProgramFlags = state.Armed ? uint32_t(ProgramEnabled) : 0u;
}

class AlarmItemTest : public ::testing::Test {
protected:
    BuiltInTexts Texts;
    PlainOwner Owner;
    uint32_t Word = 0;
    // Declared after Owner and Word because it is given their addresses when it is constructed.
    TKroMonitorSwitch Monitor { 1003, &Owner, &Word, SignalProcessAlarm };
};

TEST_F(AlarmItemTest, EvaluateFollowsTheMonitorTheChoiceAndTheResetRequest)
{
    constexpr MonitorState activeMarked { true, true, true };
    constexpr MonitorState activeUnmarked { true, false, true };
    constexpr MonitorState gone { false, true, true };
    constexpr MonitorState disarmed { false, true, false };
    struct Case {
        const char* What;
        // Bits 0 to 6 of State enable the alarm and bit 7 is auto reset, so 0x81 is enabled with
        // auto reset and 0x80 is not enabled at all.
        uint8_t State;
        // In the flags 0x1 is the latch, 0x2 the reset request, 0x4 the confirmation and 0x10 a
        // pending record. Evaluate returns latch and confirmation only, hence the mask 0x5.
        // Example: 0x7 with the monitor active and marked becomes 0x2, so the result is 0 while
        // the request waits; once the monitor has gone, 0x7 becomes 0.
        uint32_t Before;
        MonitorState Watch;
        uint32_t After;
    } cases[] = {
        { "no enable bit clears latch, confirmation and request", 0x00, 0x7, activeMarked, 0x0 },
        { "no enable bit keeps a pending record", 0x80, 0x17, activeMarked, 0x10 },
        { "active and marked latches and confirms", 0x01, 0x0, activeMarked, 0x5 },
        { "any enable bit enables", 0x40, 0x0, activeMarked, 0x5 },
        { "active but unmarked latches without confirming", 0x01, 0x0, activeUnmarked, 0x1 },
        { "an unmarked monitor leaves an earlier confirmation", 0x01, 0x4, activeUnmarked, 0x5 },
        { "a request while active silences and stays", 0x01, 0x7, activeMarked, 0x2 },
        { "a request while active and unmarked clears only the latch", 0x01, 0x7, activeUnmarked, 0x6 },
        { "gone without request keeps the latch", 0x01, 0x5, gone, 0x5 },
        { "gone with a request clears everything", 0x01, 0x7, gone, 0x0 },
        { "gone with auto reset clears the latch", 0x81, 0x5, gone, 0x0 },
        { "auto reset does not clear while active", 0x81, 0x0, activeMarked, 0x5 },
        { "gone and disarmed clears the latch", 0x01, 0x5, disarmed, 0x0 },
        { "a pending record outlives the latch", 0x81, 0x15, gone, 0x10 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TKroAlarmItem item(&Monitor);
        item.State = c.State;
        item.ItemFlags = c.Before;
        Put(Monitor, c.Watch);
        EXPECT_EQ(item.Evaluate(), c.After & 0x5);
        EXPECT_EQ(item.ItemFlags, c.After);
        // Evaluate has changed the flags, so they are put back before the second call. IsActive
        // changes them too and returns the same bits, not just 0 or 1.
        item.ItemFlags = c.Before;
        EXPECT_EQ(uint32_t(item.IsActive()), c.After & 0x5) << "IsActive is the evaluation";
    }
}

TEST_F(AlarmItemTest, AnAlarmThatComesAndGoesStaysLatchedUntilItIsReset)
{
    TKroAlarmItem item(&Monitor);
    item.State = 0x01;
    Put(Monitor, { true, true, true });
    EXPECT_EQ(item.Evaluate(), 0x5u);
    Put(Monitor, { false, true, true });
    EXPECT_EQ(item.Evaluate(), 0x5u);
    EXPECT_EQ(item.Evaluate(), 0x5u);

    // Reset while the condition is present: silent until it comes again.
    Put(Monitor, { true, true, true });
    // From here the flags run 0x7, then 0x2 for as long as the condition lasts, 0 when it goes and
    // 0x5 when it comes again.
    item.RequestReset();
    EXPECT_EQ(item.Evaluate(), 0u);
    EXPECT_EQ(item.Evaluate(), 0u);
    Put(Monitor, { false, true, true });
    EXPECT_EQ(item.Evaluate(), 0u);
    EXPECT_EQ(item.ItemFlags, 0u) << "the request ends when the condition has gone";
    Put(Monitor, { true, true, true });
    EXPECT_EQ(item.Evaluate(), 0x5u);
}

TEST_F(AlarmItemTest, TheResetRequestOfTheInputReachesTheItem)
{
    TKroAlarmItem item(&Monitor);
    struct Case {
        uint32_t What;
        uint32_t Word;
        bool Requested;
    } cases[] = {
        { EvAlarmMessage, AlarmResetRequest, true },
        { EvAlarmMessage, AlarmCame | AlarmResetDone, false },
        { EvMonitorChanged, AlarmResetRequest, false },
    };
    for (const Case& c : cases) {
        item.ItemFlags = 0;
        TKroEvent event;
        event.What = c.What;
        event.AlarmWord = c.Word;
        item.HandleEvent(event);
        EXPECT_EQ((item.ItemFlags & AlarmItemResetRequested) != 0, c.Requested) << c.What << " " << c.Word;
    }
}

TEST_F(AlarmItemTest, TheItemAnswersForItsMonitor)
{
    Monitor.SetName("Press. switch 2");
    Word = 1;
    TKroEvent event;
    // One run with the word at 1 makes the monitor active. The IsChanged check below depends on no
    // further run in between.
    Monitor.HandleEvent(event);
    ASSERT_TRUE(Monitor.IsActive());
    TKroAlarmItem item(&Monitor);
    EXPECT_EQ(item.GetState(), 0) << "only the file monitor's item starts enabled";
    EXPECT_STREQ(item.Name(), "Press. switch 2");
    EXPECT_STREQ(item.GetSourceText(), "Press. switch 2");
    EXPECT_STREQ(item.GetMessageText(), Monitor.GetDescription());
    EXPECT_EQ(item.GetMessageText()[0], ',');
    EXPECT_EQ(item.Target(), &Monitor);
    EXPECT_EQ(item.KindBits(), Monitor.KindBits());
    EXPECT_TRUE(item.IsChanged()) << "the monitor changed in its last run";
    EXPECT_TRUE(item.OffersAutoReset());
    item.MarkPending();
    EXPECT_EQ(item.IsPending(), 1);
    EXPECT_EQ(item.ItemFlags, uint32_t(AlarmItemPending));
    item.ClearPending();
    EXPECT_EQ(item.IsPending(), 0);
    EXPECT_EQ(item.CreateEditorPage(TKroRect { 0, 0, 100, 100 }), nullptr);

    TKroMonitorFile file(&Owner);
    TKroAlarmItem fileItem(&file);
    // 0x7F is all seven enable bits without auto reset, which fits OffersAutoReset being false for
    // this monitor.
    EXPECT_EQ(fileItem.GetState(), 0x7F) << "the file-control monitor is an alarm of every output";
    EXPECT_EQ(fileItem.RequestedState, 0x7Fu);
    EXPECT_FALSE(fileItem.OffersAutoReset());
    TKroMonitorPower power(&Owner);
    EXPECT_FALSE(TKroAlarmItem(&power).OffersAutoReset());
}

// An element list with two owners of monitors, and the outputs after them.
class AlarmListBuildTest : public AlarmItemTest {
protected:
    AlarmListBuildTest()
    {
        // The members are already constructed when this body runs, so the owners and monitors are
        // ready to be linked. The outputs look for monitors in this list, so each test inserts
        // them after the owners.
        Registry.RegElementList = &List;
        First->Add(&Pressure);
        First->Add(&Level);
        Second->Add(&File);
        List.Insert(First);
        List.Insert(Second);
    }
    ~AlarmListBuildTest() override
    {
        Registry.RegElementList = nullptr;
        // The list is emptied here, while the monitors still exist; as members they are destroyed
        // only after this body has run.
        List.Clear();
    }

    TKroElementList List;
    // The owners come before the monitors below, which take them as constructor arguments.
    MonitorOwner* First = new MonitorOwner;
    MonitorOwner* Second = new MonitorOwner;
    uint32_t Words[2] = {};
    TKroMonitorSwitch Pressure { 1003, First, &Words[0], SignalProcessAlarm };
    TKroMonitorSwitch Level { 1005, First, &Words[1], SignalProcessAlarm };
    TKroMonitorFile File { Second };
};

TEST_F(AlarmListBuildTest, EveryMonitorBecomesAnItemNumberedFromTheProgramDialog)
{
    auto* relay = new TKroAlarmRelay;
    relay->ProgramDialogBase = 2400;
    auto* display = new TKroAlarmLCD(nullptr);
    List.Insert(relay);
    List.Insert(display);
    // This step creates the items, so it must follow the last Insert.
    List.NotifyRelated(&List);
    List.Initialise();

    struct Expect {
        TKroAlarm* Output;
        // The relay starts with both switches off and only the file monitor on; the display starts
        // with all three on. Numbers are the dialog base plus 2 plus the position: 2400 + 2 + 1 =
        // 2403 for Level on the relay. The display, given no base here, counts from 2002.
        uint8_t States[3];
        uint32_t Numbers[3];
    } outputs[] = {
        { relay, { 0x00, 0x00, 0x7F }, { 2402, 2403, 2404 } },
        { display, { 0x7F, 0x7F, 0x7F }, { 2002, 2003, 2004 } },
    };
    for (const Expect& e : outputs) {
        std::vector<TKroAlarmItem*> items;
        TKroAlarmItemList* list = e.Output->GetItemList();
        for (TKroAlarmItem* item = list->FirstAlarmItem(); item; item = TKroAlarmItemList::Next(item))
            items.push_back(item);
        ASSERT_EQ(items.size(), 3u);
        const TKroControl* controls[] = { &Pressure, &Level, &File };
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(items[i]->GetControl(), controls[i]);
            EXPECT_EQ(items[i]->GetState(), e.States[i]) << i;
            EXPECT_EQ(items[i]->GetItemFlags(), e.Numbers[i]) << i;
        }
    }
    // GetState gave 0x7F for this same item, so it leaves out the auto reset choice, which has to
    // be asked for separately.
    EXPECT_TRUE(display->GetItemList()->FirstAlarmItem()->HasAutoReset()) << "the display list starts with auto reset";
    EXPECT_FALSE(relay->GetItemList()->FirstAlarmItem()->HasAutoReset());
}

TEST_F(AlarmListBuildTest, TheItemsAreSavedAndReportedWithAHeader)
{
    auto* relay = new TKroAlarmRelay;
    List.Insert(relay);
    List.NotifyRelated(&List);
    // The items must exist by now, because the entries are matched to them by position. They are
    // hexadecimal: 81 is one enable bit with auto reset, 01 the same without. The third item has
    // no entry and keeps its initial 7F, as the saved text shows.
    LoadFrom(*relay, "<element>\n<rellist>\n<r>81</r>\n<r>01</r>\n</rellist>\n</element>\n");
    const std::string saved = SavedText(*relay);
    EXPECT_NE(saved.find("<rellist>\n<r>81</r>\n<r>01</r>\n<r>7F</r>\n</rellist>\n"), std::string::npos) << saved;

    Pressure.SetName("Press. switch");
    Level.SetName("Ext. stop");
    // Level is on through its entry 01, so its line is left out of the report only because the
    // monitor is disabled.
    Level.Disable();
    File.LoadTexts();
    LineStream report;
    relay->GetItemList()->WriteReport(&report);
    const std::vector<std::string> expected {
        "                      On    Auto reset",
        " Press. switch      : V     V",
        " File control       : V     -",
    };
    EXPECT_EQ(report.Lines, expected) << "a disabled monitor has no line";
}

} // namespace
