/*
 * Tests how alarms become dated messages on the display, at two levels. The first fixture drives a
 * bare message list with hand-made monitors, items and a clock read from simulated registers, so
 * texts, stamps and removal can be checked without a running device. The second starts the whole
 * simulated device from an element description, changes inputs, lets ticks pass and compares the
 * list's messages as text. There an input change reaches the list only through the passes that
 * follow it, so the order of inputs, ticks and checks matters.
 */
#include "AlarmDeviceFixture.h"

#include "hardware/DClock.h"
#include "hardware/NovRamMap.h"
#include "logging/TKroAlarmItem.h"
#include "process/MonitorFixture.h"
#include "process/TKroMonitorSwitch.h"
#include "process/TKroReference.h"
#include "simulator/HostRegisters.h"
#include "support/LineStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

class MessageListTest : public ::testing::Test {
protected:
    MessageListTest()
    {
        // The registers are reset and filled before the clock is built, so its first reading
        // cannot come from an earlier test. The order is year, month, day, hour, minute, second.
        ResetHardwareRegisters();
        int32_t date[] = { 2026, 3, 4, 10, 20, 0 };
        int32_t* registers = HostClockRegisters();
        std::copy(std::begin(date), std::end(date), registers);
        uint8_t* ram = GetBatteryRam();
        Clock = std::make_unique<DClock>(ram + StoredClockHourOffset, ram + StoredClockMinuteOffset,
            ram + StoredClockYearOffset, ram + StoredClockMonthOffset, ram + StoredClockDayOffset);
        Monitor.SetName("Press. switch");
        Other.SetName("Ext. stop");
    }

    BuiltInTexts Texts;
    PlainOwner Owner;
    uint32_t Word = 0;
    TKroMonitorSwitch Monitor { 1003, &Owner, &Word, SignalProcessAlarm };
    TKroMonitorSwitch Other { 1000, &Owner, &Word, SignalProcessAlarm };
    // Items hold the addresses of the monitors, and messages refer to items. Members are destroyed
    // in reverse order, so the list goes first, then the items, then the monitors; keep this order
    // of declaration.
    TKroAlarmItem Item { &Monitor };
    TKroAlarmItem OtherItem { &Other };
    std::unique_ptr<DClock> Clock;
    TKroLCDMessageList List;
};

int32_t* HostClock() { return HostClockRegisters(); }

TEST_F(MessageListTest, AMessageTakesTheTextAndTheTimeItCame)
{
    List.AddCame(&Item, Clock.get());
    ASSERT_EQ(List.Count, 1u);
    TKroLCDMessageItem* message = List.FirstMessage();
    EXPECT_STREQ(message->Text, "Press. switch");
    EXPECT_STREQ(message->TimeCame, "10:20");
    EXPECT_STREQ(message->DateCame, "04-03-2026");
    EXPECT_STREQ(message->TimeWent, "***");
    EXPECT_STREQ(message->DateWent, "***");
    EXPECT_FALSE(message->HasGone());
    EXPECT_EQ(message->Target(), &Item);

    // Index 4 is the minute, so the time becomes 10:35. The clock object has to read the registers
    // again before it can stamp the new time.
    HostClock()[4] = 35;
    Clock->ReadClock();
    List.StampWent(&Item, Clock.get());
    EXPECT_STREQ(message->TimeWent, "10:35");
    EXPECT_STREQ(message->DateWent, "04-03-2026");
    EXPECT_TRUE(message->HasGone());
    EXPECT_STREQ(message->TimeCame, "10:20");
}

TEST_F(MessageListTest, AnItemHasOneMessageTheNewestAtTheEnd)
{
    List.AddCame(&Item, Clock.get());
    List.AddCame(&OtherItem, Clock.get());
    List.StampWent(&Item, Clock.get());
    // A second alarm of the same item replaces its message instead of adding one: the order goes
    // from Item, OtherItem to OtherItem, Item, and the went stamp of the old message is lost with
    // it.
    List.AddCame(&Item, Clock.get());
    ASSERT_EQ(List.Count, 2u);
    EXPECT_EQ(List.FirstMessage()->GetItem(), &OtherItem);
    TKroLCDMessageItem* again = TKroLCDMessageList::Next(List.FirstMessage());
    EXPECT_EQ(again->GetItem(), &Item);
    EXPECT_FALSE(again->HasGone()) << "the new message has not gone";

    // The message is found by its item, not by its position or age: the one stamped here is the
    // first, not the newest.
    List.StampWent(&OtherItem, Clock.get());
    EXPECT_TRUE(List.FirstMessage()->HasGone());
}

TEST_F(MessageListTest, NoItemMakesNoMessageAndRemovalIsByIdentity)
{
    List.AddCame(nullptr, Clock.get());
    List.StampWent(nullptr, Clock.get());
    EXPECT_EQ(List.Count, 0u);
    EXPECT_EQ(List.First, nullptr);
    List.StampWent(&Item, Clock.get());
    EXPECT_EQ(List.Count, 0u) << "stamping an item without a message adds nothing";

    List.AddCame(&Item, Clock.get());
    List.AddCame(&OtherItem, Clock.get());
    EXPECT_EQ(List.Remove(&Item), 0) << "an item is not a message";
    EXPECT_EQ(List.Count, 2u);
    EXPECT_EQ(List.Remove(List.FirstMessage()), 1);
    EXPECT_EQ(List.Count, 1u);
    EXPECT_EQ(List.FirstMessage()->GetItem(), &OtherItem);
    List.Clear();
    EXPECT_EQ(List.Count, 0u);
    EXPECT_EQ(List.First, nullptr);
}

TEST_F(MessageListTest, ATextLongerThanItsFieldIsCutAt199Characters)
{
    const std::string name = std::string(150, 'A') + std::string(150, 'B');
    Monitor.SetName(name.c_str());
    List.AddCame(&Item, Clock.get());
    // 150 A's and the first 49 B's make up the 199 characters that are kept.
    EXPECT_EQ(std::string(List.FirstMessage()->Text), name.substr(0, 199));

    // The longest name that fits is kept whole. Adding the item again replaces its message, so the
    // first message is the new one, and it shows the name as it is at that moment.
    Monitor.SetName(std::string(199, 'C').c_str());
    List.AddCame(&Item, Clock.get());
    EXPECT_EQ(std::string(List.FirstMessage()->Text), std::string(199, 'C'));
}

TEST_F(MessageListTest, WithoutAClockTheStampsAreEmpty)
{
    List.AddCame(&Item, nullptr);
    EXPECT_STREQ(List.FirstMessage()->TimeCame, "");
    List.StampWent(&Item, nullptr);
    // An empty stamp differs from the "***" of an alarm that is still present: the went stamp was
    // written, only without a time.
    EXPECT_STREQ(List.FirstMessage()->DateWent, "");
}

class AlarmListTest : public AlarmDeviceTest {
protected:
    void Start(const std::string& elements = AlarmElements())
    {
        // The clock is set before the device starts, so messages stamped while it runs carry
        // 04-03-2026 and can be told from those stamped 02-11-2009, when it went off.
        Clock.Set({ 2026, 3, 4, 10, 20, 0 });
        AlarmDeviceTest::Start(elements);
    }
    // The word the element pass left, and what the next pass keeps of it.
    uint32_t Word() { return Event().AlarmWord; }
};

TEST_F(AlarmListTest, TheListStartsWithTheFirstItemStampedWhenTheDeviceWentOff)
{
    Start();
    TKroAlarmLCD* list = AlarmList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->KindBits(), 0u) << "offered in no selection list";
    EXPECT_EQ(list->GetItemList()->ItemCount(), 3);
    // The form is text, came and went, separated by bars; "*** ***" is the date and time of an
    // alarm that has not gone.
    const std::vector<std::string> expected { "Press. switch |02-11-2009 12:00|*** ***" };
    EXPECT_EQ(Messages(), expected);
    EXPECT_EQ(Event().What & EvAlarmMessage, 0u) << "nothing is posted";
    LineStream report;
    list->WriteReport(&report);
    EXPECT_TRUE(report.Lines.empty());
    list->Clear();
    EXPECT_TRUE(Messages().empty());
}

TEST_F(AlarmListTest, AnAlarmThatComesGoesAndComesAgainHasOneMessage)
{
    Start();
    // With the main menu open the desktop leaves the alarm word alone.
    Tap(70, 459);
    AlarmList()->Clear();
    Raise(4);
    EXPECT_NE(Event().What & EvAlarmMessage, 0u);
    EXPECT_EQ(Word(), uint32_t(AlarmCame));
    EXPECT_EQ(Messages(), std::vector<std::string> { "Press. switch 2|04-03-2026 10:20|*** ***" });

    // Ten ticks are one second, so 600 ticks move the stamps on by a minute, from 10:20 to 10:21.
    Ticks(600);
    Input(4, false);
    Ticks(1);
    EXPECT_EQ(Word(), uint32_t(AlarmCame | AlarmWent));
    EXPECT_EQ(Messages(), std::vector<std::string> { "Press. switch 2|04-03-2026 10:20|04-03-2026 10:21" });
    Ticks(1);
    EXPECT_EQ(Word(), uint32_t(AlarmCame)) << "the went bit lasts one pass, the came bit stays";

    Ticks(600);
    Raise(4);
    // Comparing with a list of one text also proves that the message with the went stamp of 10:21
    // is no longer there.
    EXPECT_EQ(Messages(), std::vector<std::string> { "Press. switch 2|04-03-2026 10:22|*** ***" });
}

TEST_F(AlarmListTest, TheListShowsAnAlarmTheRelayDoesNotYetSwitchFor)
{
    Start();
    AlarmList()->Clear();
    Raise(6);
    EXPECT_EQ(Messages(), std::vector<std::string> { "Low pressure |04-03-2026 10:20|*** ***" });
    // The relay waits until an item is confirmed, which this input's switch has not yet done; the
    // list makes its message without that.
    EXPECT_EQ(ReadRelay(1), 0);
}

// Without auto reset a display item stays latched after its monitor went:
// its message is made anew at that moment, and only a reset clears it.
TEST_F(AlarmListTest, WithoutAutoResetTheListKeepsTheAlarmUntilItIsReset)
{
    std::string elements = AlarmElements();
    // The 24 characters replaced are exactly the searched text, both line ends included. If the
    // fixture's text changes and the search fails, replace throws, so the test cannot go on with
    // the unchanged elements.
    elements.replace(elements.find("<eid>7</eid>\n<rf>2</rf>\n"), 24,
        "<eid>7</eid>\n<rf>2</rf>\n<rellist>\n<r>01</r>\n</rellist>\n");
    Start(elements);
    TKroAlarmItem* item = AlarmList()->GetItemList()->FirstAlarmItem();
    ASSERT_FALSE(item->HasAutoReset());
    AlarmList()->Clear();

    Raise(3);
    Ticks(600);
    Input(3, false);
    Ticks(1);
    EXPECT_EQ(Word() & AlarmWent, 0u);
    // The time the alarm came has moved from 10:20 to 10:21, the moment the input went off, and no
    // went stamp is set.
    EXPECT_EQ(Messages(), std::vector<std::string> { "Press. switch |04-03-2026 10:21|*** ***" });
    EXPECT_EQ(item->ItemFlags, 0x5u);

    TKroEvent event;
    // The reset runs through the registry's element list, so one call reaches both the relay and
    // the display list; what they did is gathered in the event's alarm word.
    Registry.RegElementList->ResetAll(event);
    EXPECT_EQ(event.AlarmWord & AlarmResetDone, uint32_t(AlarmResetDone)) << "the relay was on";
    EXPECT_EQ(item->ItemFlags, 0u) << "the list's reset reached its own item";

    // A reset while the alarm is present leaves the display item latched.
    Raise(3);
    ASSERT_EQ(item->ItemFlags, 0x5u);
    // A new event keeps the bits of the first reset out of the second.
    TKroEvent again;
    Registry.RegElementList->ResetAll(again);
    EXPECT_EQ(item->ItemFlags, 0x5u);
}

// With the power detector first, the list starts with the power failure,
// stamped when the device went off; it goes once the detector has seen the
// power back.
TEST_F(AlarmListTest, ThePowerFailureIsTheStartUpMessageAndGoesWhenThePowerIsBack)
{
    // The detector is put before the other elements because the start-up message is made from the
    // list's first item.
    Start("<element>\n<ttl>PF</ttl>\n<eid>1</eid>\n<rf>7</rf>\n</element>\n" + AlarmElements());
    EXPECT_EQ(Messages(), std::vector<std::string> { "Power failure|02-11-2009 12:00|*** ***" });
    Ticks(2);
    // The two stamps have different sources: came is the time the device went off, went is the
    // running clock.
    EXPECT_EQ(Messages(), std::vector<std::string> { "Power failure|02-11-2009 12:00|04-03-2026 10:20" });
}

} // namespace
