/*
 * Drives storage and dosing tanks through simulated level switches and a 0-20 mA transmitter, and
 * checks their level, flags, monitors, texts, redraw requests, reports and saved records.
 * Typically a test composes an element group as text, loads it into a tank, writes input registers
 * and then sends event passes through the fixture's helpers. Ticks decide the timing: the level
 * flags change in tick passes, and a pass runs the monitors before the element, so a monitor sees
 * a new level one pass late. The current input group is reached through the shared Registry for as
 * long as a fixture lives.
 */
#include "ComponentFixture.h"
#include "core/TKroEvent.h"
#include "hardware/HKroADC.h"
#include "process/TKroActivator.h"
#include "process/TKroHardwareInterface.h"
#include "process/TKroMonitorSwitch.h"
#include "process/TKroReference.h"
#include "process/TKroSwitch.h"
#include "process/TKroTank.h"
#include "support/LineStream.h"
#include "support/RecordText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// As an input number, 0 leaves a level switch without a channel, so the same group text serves
// bound and unbound switches.
constexpr int NoInput = 0;
// Values written to a digital input. What they mean depends on the contact: the high switch is
// normally closed, so Open reports full, while the low switch is normally open, so Closed reports
// empty.
constexpr uint8_t Open = 1;
constexpr uint8_t Closed = 0;
constexpr int HighInput = 1;
constexpr int LowInput = 2;
// The "eid" values that select what a storage tank does with an empty level: with 84 the tank
// monitor is armed and raises the alarm, with 68 it stays switched off.
constexpr uint8_t StorageKind = 84;
constexpr uint8_t ProductKind = 68;

// One level switch record for the tank's sublist, always on interface type 3. The type text
// doubles as title and name, since these tests need no separate ones.
std::string Sub(const char* type, int input)
{
    return std::string("<sub>\n<ttl>") + type + "</ttl>\n<na>" + type + "</na>\n<hwif>\n<hwn>"
        + std::to_string(input) + "</hwn>\n<hwt>3</hwt>\n</hwif>\n</sub>\n";
}

// The tank's own interface: the level switches (type 3, no channel of its
// own) or the transmitter on the 0-20 mA input given.
std::string SwitchInterface() { return "<hwif>\n<hwn>0</hwn>\n<hwt>3</hwt>\n</hwif>\n"; }

std::string TransmitterInterface(int input)
{
    // The first "fm" entry holds the delay of the level-switch item, the second the range of the
    // current item, so both are given although type 4 selects only the current input. The range is
    // in tenths of a mA: 40 and 160 stand for 4.0 and 16.0 mA.
    return "<hwif>\n<hwn>" + std::to_string(input)
        + "</hwn>\n<hwt>4</hwt>\n<iflist>\n<fm>\n<delay>4</delay>\n</fm>\n<fm>\n<rmn>40</rmn>\n<rmx>160</rmx>\n"
          "<cur>0</cur>\n</fm>\n</iflist>\n</hwif>\n";
}

// A tank's "element" group with its level switches on the inputs given.
std::string TankGroup(int eid, const char* type, const std::string& hwif, int high, int low,
    const std::string& more = "", const char* lowType = "LL")
{
    // The high switch comes before the low one, in the order in which the tank holds them as child
    // views. The extra text goes between the interface and the sublist, which is where a saved
    // tank has its delay and monitor records.
    return std::string("<element>\n<ttl>") + type + "</ttl>\n<eid>" + std::to_string(eid) + "</eid>\n<na>" + type
        + "</na>\n" + hwif + more + "<sublist>\n" + Sub("HL", high) + Sub(lowType, low) + "</sublist>\n</element>\n";
}

// Digital inputs IN1..IN8 and a 0-20 mA input IN-mA1 that averages one
// sample, so that the level follows its register at once.
class TankTest : public ComponentFixture {
protected:
    TankTest()
    {
        // The channel has to be in the group and the group in the registry before a tank is
        // loaded, because a tank with a transmitter interface looks for its input there.
        CurrentIn.Add(Transmitter);
        Registry.RegHwGroup9 = &CurrentIn;
    }
    // The registry would otherwise keep pointing at CurrentIn, a member that is destroyed right
    // after this body.
    ~TankTest() override { Registry.RegHwGroup9 = nullptr; }

    // Loading comes first because the bindings and the arming of the monitors checked afterwards
    // depend on the loaded settings. The text may be a composed group or the saved text of another
    // tank.
    static void Start(TKroTank& tank, const std::string& group)
    {
        LoadFrom(tank, group);
        tank.Initialise();
    }

    // Sets the level inputs, runs the pass that reads them and one tick pass.
    void Set(TKroTank& tank, uint8_t high, uint8_t low)
    {
        // Both inputs are written whatever the tank has bound, so a value on an unbound input also
        // shows that the tank ignores it.
        WriteDigitalInput(HighInput, high);
        WriteDigitalInput(LowInput, low);
        TKroEvent input;
        DigitalIn.Update(input);
        // Set by hand so that the pass counts as an input pass even when the written values equal
        // the earlier ones and the update finds no change.
        input.What |= EvInputChanged;
        Pass(tank, input);
        Ticks(tank, 1);
    }

    // The register is only written here; the tick pass that follows updates the group and lets the
    // tank take the new level.
    void SetCounts(TKroTank& tank, int32_t counts)
    {
        WriteAnalogInput(Transmitter->GetRegister(), counts);
        Ticks(tank, 1);
    }

    // Runs ticks of 100 ms, so ten of them make a second. Only the current inputs are updated
    // here: a digital input written by a test stays unread until DigitalIn is updated, as Set
    // does.
    void Ticks(TKroTank& tank, int count)
    {
        for (int i = 0; i < count; ++i) {
            TKroEvent event;
            // The update has to come before the pass, or the tank would work with the transmitter
            // reading of the tick before.
            CurrentIn.Update(event);
            event.What |= EvTick;
            event.TickBits = Tick100Ms;
            Pass(tank, event);
        }
    }

    // One pass as the device runs it: the monitors first, then the element.
    static void Pass(TKroTank& tank, TKroEvent& event)
    {
        // With this order the monitors judge the state the element left in the pass before.
        // Swapping the two calls would shorten the measured alarm delays by one tick.
        tank.RunMonitors(event);
        tank.HandleEvent(event);
    }

    // Eight bytes hold the longest text expected, "100" and its terminator. The return copies the
    // text out of the local buffer.
    static std::string Value(TKroTank& tank)
    {
        char text[8];
        tank.CopyValueText(text, sizeof text);
        return text;
    }

    HKroGroup CurrentIn { HwGroupCurrentIn };
    HKroADC* Transmitter = new HKroADC(HwTypeCurrentIn, 1, 3, "IN-mA", 1, EvCurrentInChanged, 100);
};

// Checks a tank straight from its constructor, with nothing loaded and no pass run, so the values
// are the defaults that a group without the matching keys leaves in place.
TEST_F(TankTest, AStorageTankOwnsTwoLevelSwitchesAndItsTankMonitor)
{
    TKroStorageTank tank;
    EXPECT_EQ(tank.ReferenceControl->Number(), 1100u);
    EXPECT_EQ(tank.GetConfigured(), 7);
    EXPECT_EQ(tank.KindBits(), 0x80008Fu);
    EXPECT_EQ(tank.Delay, 4);

    int count = 0;
    TKroControl* owned = tank.GetOwnedControls(count);
    TKroMonitorSwitch& monitor = *tank.GetTankMonitor();
    // The owned controls come back as a pointer to the first one plus a count, so a storage tank's
    // single owned control must be the tank monitor itself.
    EXPECT_EQ(owned, &monitor);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(monitor.Number(), 1100u);
    EXPECT_EQ(monitor.AlarmMask, uint32_t(SignalProcessAlarm));
    EXPECT_EQ(monitor.ProgramFlags, 0x6u);
    EXPECT_EQ(monitor.OnDelay, 1u);
    EXPECT_EQ(monitor.KindBits(), 0x920018u);

    TKroSlaveSwitch& high = *tank.GetHighSwitch();
    TKroSlaveSwitch& low = *tank.GetLowSwitch();
    EXPECT_EQ(high.ReferenceControl->Number(), 1001u);
    EXPECT_EQ(low.ReferenceControl->Number(), 1002u);
    EXPECT_EQ(high.GetConfigured(), 3) << "normally closed";
    EXPECT_EQ(low.GetConfigured(), 1) << "normally open";
    EXPECT_EQ(high.GetMonitor()->AlarmMask, 32u);
    EXPECT_EQ(low.GetMonitor()->AlarmMask, 32u);
    EXPECT_EQ(low.GetMonitor()->OnDelay, 0u);
    EXPECT_EQ(tank.First, &high) << "the switches are the tank's child views";
    EXPECT_EQ(high.Next, &low);
    EXPECT_EQ(low.Owner, &tank);

    TKroHardwareInterface& hwif = *tank.HardwareInterface;
    EXPECT_EQ(hwif.GetSelectedType(), HwTypeDigitalIn);
    auto* switches = dynamic_cast<TKroHwTankItem*>(hwif.FindItem(HwTypeDigitalIn));
    ASSERT_NE(switches, nullptr);
    EXPECT_EQ(switches->GetHighSwitch(), &high);
    EXPECT_EQ(switches->GetLowSwitch(), &low);
    // The null results of the two casts to dosing items show that a storage tank has the plain
    // items, which the successful casts alone would not prove.
    EXPECT_EQ(dynamic_cast<TKroHwDosingTankItem*>(switches), nullptr);
    auto* transmitter = dynamic_cast<TKroHwCurrentTankItem*>(hwif.FindItem(HwTypeCurrentIn));
    ASSERT_NE(transmitter, nullptr);
    EXPECT_EQ(dynamic_cast<TKroHwCurrentDosingTankItem*>(transmitter), nullptr);

    EXPECT_EQ(tank.IsHighLevel(), 1) << "full until the first tick";
    EXPECT_EQ(tank.IsLowLevel(), 0);
    EXPECT_STREQ(tank.GetLevelUnit(), "mA");
    EXPECT_EQ(tank.GetLevelKind(), 1);

    const std::string saved = SavedText(tank);
    // The saved monitor record repeats the defaults checked above: flags 0x6 appear as four hex
    // digits, the on-delay of 1 as a plain number.
    EXPECT_NE(saved.find("</hwif>\n<delay>4</delay>\n<mon>\n<prg>0006</prg>\n<dly>1</dly>\n</mon>\n<sublist>\n<sub>\n"),
        std::string::npos)
        << saved;
    // The high switch is recognised by "cfg" 3 and the low one by "cfg" 1; the two searches do not
    // check which comes first.
    EXPECT_NE(saved.find("<sub>\n<ttl>?</ttl>\n<eid>0</eid>\n<usr>?</usr>\n<rf>0</rf>\n<cfg>3</cfg>\n"),
        std::string::npos);
    EXPECT_NE(saved.find("<sub>\n<ttl>?</ttl>\n<eid>0</eid>\n<usr>?</usr>\n<rf>0</rf>\n<cfg>1</cfg>\n"),
        std::string::npos);
    const std::string end = "</sub>\n</sublist>\n</element>\n";
    EXPECT_EQ(saved.substr(saved.size() - end.size()), end);
}

TEST_F(TankTest, ADosingTankAddsItsDosingMonitorAndLeavesItsHighSwitchOutOfUse)
{
    TKroDosingTank tank;
    EXPECT_EQ(tank.ReferenceControl->Number(), 1101u);
    int count = 0;
    // The count stays 1 for a dosing tank too: its owned control is the dosing monitor, and the
    // tank monitor is reached through GetTankMonitor instead.
    TKroControl* owned = tank.GetOwnedControls(count);
    TKroMonitorSwitch& dosing = *tank.GetDosingMonitor();
    EXPECT_EQ(owned, &dosing);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(dosing.Number(), 1101u);
    EXPECT_EQ(dosing.AlarmMask, uint32_t(SignalProcessAlarm));
    EXPECT_EQ(dosing.ProgramFlags, 0x2u);
    EXPECT_EQ(dosing.OnDelay, 0u);
    EXPECT_EQ(dosing.KindBits(), 0x920018u);
    EXPECT_EQ(tank.GetTankMonitor()->ProgramFlags, 0x6u);

    TKroSlaveSwitch& high = *tank.GetHighSwitch();
    TKroSlaveSwitch& low = *tank.GetLowSwitch();
    EXPECT_EQ(high.GetMonitor()->AlarmMask, uint32_t(SignalProcessAlarm));
    EXPECT_EQ(low.GetMonitor()->AlarmMask, uint32_t(SignalProcessAlarm));
    EXPECT_EQ(low.GetMonitor()->KindBits(), 0x920018u) << "alarms, logs and phases can choose it";
    EXPECT_EQ(high.GetMonitor()->KindBits(), 0u);
    EXPECT_NE(high.ElementFlags & LevelSwitchUnused, 0u);
    EXPECT_EQ(low.ElementFlags & LevelSwitchUnused, 0u);

    TKroHardwareInterface& hwif = *tank.HardwareInterface;
    EXPECT_NE(dynamic_cast<TKroHwDosingTankItem*>(hwif.FindItem(HwTypeDigitalIn)), nullptr);
    EXPECT_NE(dynamic_cast<TKroHwCurrentDosingTankItem*>(hwif.FindItem(HwTypeCurrentIn)), nullptr);

    const std::string saved = SavedText(tank);
    // Both monitors use the same "mon" tag, so only their order tells them apart: the tank monitor
    // with a delay of 1 first, then the dosing monitor with 0.
    EXPECT_NE(saved.find("<delay>4</delay>\n<mon>\n<prg>0006</prg>\n<dly>1</dly>\n</mon>\n"
                         "<mon>\n<prg>0002</prg>\n<dly>0</dly>\n</mon>\n<sublist>\n"),
        std::string::npos)
        << saved;
}

TEST_F(TankTest, FullAndEmptyFollowTheLevelSwitches)
{
    // The states are contact positions and the other fields what they must lead to. A single
    // switch decides both ends: high alone, closed, gives 0 percent, and low alone, open, gives
    // 100. With both, high closed and low open lies between and gives 50. High open and low closed
    // contradict each other: both flags are set, but the level reads 100 and IsLowLevel stays 0,
    // so full wins over empty.
    struct Case {
        int High;
        int Low;
        uint8_t HighState;
        uint8_t LowState;
        const char* Percent;
        uint32_t Flags;
        int HighLevel;
        int LowLevel;
    } cases[] = {
        { NoInput, NoInput, Open, Closed, "50", 0, 0, 0 },
        { HighInput, NoInput, Open, Closed, "100", LevelFull, 1, 0 },
        { HighInput, NoInput, Closed, Closed, "0", LevelEmpty, 0, 2 },
        { NoInput, LowInput, Open, Closed, "0", LevelEmpty, 0, 2 },
        { NoInput, LowInput, Open, Open, "100", LevelFull, 1, 0 },
        { HighInput, LowInput, Open, Open, "100", LevelFull, 1, 0 },
        { HighInput, LowInput, Closed, Open, "50", 0, 0, 0 },
        { HighInput, LowInput, Closed, Closed, "0", LevelEmpty, 0, 2 },
        { HighInput, LowInput, Open, Closed, "100", LevelFull | LevelEmpty, 1, 0 },
    };
    for (const Case& c : cases) {
        // A new tank for each case, so that no flag or level is carried over from the case before.
        TKroStorageTank tank;
        Start(tank, TankGroup(StorageKind, "RWT", SwitchInterface(), c.High, c.Low));
        Set(tank, c.HighState, c.LowState);
        const std::string label = "IN" + std::to_string(c.High) + " " + std::to_string(c.HighState) + ", IN"
            + std::to_string(c.Low) + " " + std::to_string(c.LowState);
        EXPECT_EQ(Value(tank), c.Percent) << label;
        EXPECT_EQ(tank.GetLevelFlags(), c.Flags) << label;
        EXPECT_EQ(tank.IsHighLevel(), c.HighLevel) << label;
        EXPECT_EQ(tank.IsLowLevel(), c.LowLevel) << label;
        // IsLowLevel answers 0 or 2, while this comparison is with 0 or 1 and relies on TankEmpty
        // being the lowest bit. The contradictory case expects 0 here although LevelEmpty is set.
        EXPECT_EQ(tank.ElementFlags & TankEmpty, uint32_t(c.LowLevel != 0)) << label;
        const bool bound = c.High != NoInput || c.Low != NoInput;
        EXPECT_EQ(tank.HasLevelInput(), int(bound)) << label;
        EXPECT_EQ(tank.HasLevelInput2(), int(bound)) << label;
        EXPECT_EQ(tank.IsEnabled(), bound ? 2 : 0) << label;
        // The two comparisons differ exactly when one switch is bound and the other is not.
        EXPECT_EQ(tank.KindBits() & 0x2, (c.High == NoInput) != (c.Low == NoInput) ? 2u : 0u)
            << label << ": listed for its program dialog with one switch";
        EXPECT_EQ(tank.IsLoggable(), 0) << label << ": a storage tank logs only its own channel";
    }
}

TEST_F(TankTest, TheLevelFlagsChangeOnlyInTickPasses)
{
    TKroStorageTank tank;
    Start(tank, TankGroup(StorageKind, "RWT", SwitchInterface(), HighInput, LowInput));
    Set(tank, Closed, Closed);
    ASSERT_EQ(tank.IsLowLevel(), 2);
    // High stays closed while low opens, a level between the two switches. Neither the input pass
    // nor the touch pass may show it; the next tick then clears the empty state.
    WriteDigitalInput(LowInput, Open);
    TKroEvent input;
    DigitalIn.Update(input);
    Pass(tank, input);
    TKroEvent touch;
    touch.What = EvTouch;
    Pass(tank, touch);
    EXPECT_EQ(tank.IsLowLevel(), 2) << "no tick yet";
    Ticks(tank, 1);
    EXPECT_EQ(tank.IsLowLevel(), 0);
    EXPECT_EQ(tank.GetLevelFlags(), 0u);
}

TEST_F(TankTest, AStorageTankOnATransmitterReadsItsLevelInEveryTick)
{
    TKroStorageTank tank;
    Start(tank, TankGroup(StorageKind, "RWT", TransmitterInterface(1), NoInput, NoInput));
    EXPECT_EQ(tank.HardwareInterface->GetSelectedType(), HwTypeCurrentIn);
    EXPECT_EQ(tank.GetBoundChannel(), Transmitter);
    EXPECT_EQ(tank.HasLevelInput(), 1);
    EXPECT_EQ(tank.IsEnabled(), 2);
    EXPECT_EQ(tank.KindBits() & 0x2, 0x2u);
    EXPECT_EQ(tank.IsLoggable(), 1);

    // The range ends of 4.0 and 16.0 mA fall on 800 and 3200 counts. 1200 counts give 400 of 2400,
    // or 16.7 percent, cut to 16; 2000 give 1200 of 2400, or 50. Readings outside the range are
    // held at 0 and 100, so 0 counts read as empty and 4000 as full.
    struct Step {
        int32_t Counts;
        const char* Percent;
        int HighLevel;
        int LowLevel;
    } steps[] = {
        { 800, "0", 0, 2 },
        { 1200, "16", 0, 0 },
        { 2000, "50", 0, 0 },
        { 3200, "100", 1, 0 },
        { 4000, "100", 1, 0 },
        { 0, "0", 0, 2 },
    };
    for (const Step& s : steps) {
        SetCounts(tank, s.Counts);
        EXPECT_EQ(Value(tank), s.Percent) << s.Counts;
        EXPECT_EQ(tank.IsHighLevel(), s.HighLevel) << s.Counts;
        EXPECT_EQ(tank.IsLowLevel(), s.LowLevel) << s.Counts;
    }

    // No channel answers to input 9. The register of IN-mA1 is set to mid-range, so a tank bound
    // to it by mistake would show 50 instead of 0.
    TKroStorageTank missing;
    Start(missing, TankGroup(StorageKind, "RWT", TransmitterInterface(9), NoInput, NoInput));
    SetCounts(missing, 2000);
    EXPECT_EQ(missing.HasLevelInput(), 0);
    EXPECT_EQ(missing.IsEnabled(), 0);
    EXPECT_EQ(missing.KindBits() & 0x2, 0u);
    EXPECT_EQ(missing.GetLevelFlags(), 0u) << "neither full nor empty";
    EXPECT_EQ(Value(missing), "0");
}

TEST_F(TankTest, TheRawWaterTankLatchesItsEmptyAlarmAfterOneSecond)
{
    TKroStorageTank tank;
    Start(tank, TankGroup(StorageKind, "RWT", SwitchInterface(), HighInput, LowInput));
    TKroMonitorSwitch& monitor = *tank.GetTankMonitor();
    // Full and empty at once, held for 21 ticks. That is more than twice the one-second delay, so
    // the monitor must be staying quiet because of the contradiction and not for want of time.
    Set(tank, Open, Closed);
    Ticks(tank, 20);
    EXPECT_EQ(tank.GetLevelFlags(), uint32_t(LevelFull | LevelEmpty));
    EXPECT_EQ(monitor.IsActive(), 0) << "full and empty at once is not empty";

    // The tick in Set makes the tank empty after its monitors have already run. The delay
    // therefore counts from the next tick: nine ticks are not enough, the tenth completes the 10 x
    // 100 ms.
    Set(tank, Closed, Closed);
    EXPECT_EQ(tank.ElementFlags & TankEmpty, TankEmpty);
    Ticks(tank, 9);
    EXPECT_EQ(monitor.IsActive(), 0);
    Ticks(tank, 1);
    EXPECT_NE(monitor.IsActive(), 0) << "the tenth tick with the tank empty";
    EXPECT_NE(monitor.IsLatched(), 0);
    Set(tank, Closed, Open);
    Ticks(tank, 5);
    EXPECT_NE(monitor.IsLatched(), 0) << "latched until reset";
    TKroEvent event;
    // The level has recovered by now, so the alarm posted here comes from the latch alone.
    monitor.PostAlarm(event);
    EXPECT_EQ(event.SignalWord & SignalProcessAlarm, uint32_t(SignalProcessAlarm));
}

TEST_F(TankTest, TheProductTankRaisesNoEmptyAlarm)
{
    TKroStorageTank tank;
    Start(tank, TankGroup(ProductKind, "TA", SwitchInterface(), HighInput, LowInput));
    TKroMonitorSwitch& monitor = *tank.GetTankMonitor();
    EXPECT_EQ(monitor.IsArmed(), 0);
    Set(tank, Closed, Closed);
    // Three times the delay after which the raw water tank raises its alarm; the tank is just as
    // empty, but its monitor is not armed.
    Ticks(tank, 30);
    EXPECT_EQ(tank.IsLowLevel(), 2);
    EXPECT_EQ(monitor.IsActive(), 0);
    EXPECT_EQ(monitor.IsLatched(), 0);
    TKroActivator phase;
    monitor.AddDemand(&phase, 0, 1);
    EXPECT_EQ(tank.ElementFlags & ElementOn, 0u) << "a switched-off monitor takes no demand";
}

TEST_F(TankTest, ADemandOnTheTankMonitorSwitchesTheTankOn)
{
    TKroStorageTank tank;
    Start(tank, TankGroup(StorageKind, "RWT", SwitchInterface(), HighInput, LowInput));
    TKroActivator phase;
    // The demand is placed on the monitor, yet the flag to watch is the tank's: the monitor passes
    // the switching on to the tank it belongs to. With one demand, removing it switches the tank
    // off again.
    tank.GetTankMonitor()->AddDemand(&phase, 0, 1);
    EXPECT_NE(tank.ElementFlags & ElementOn, 0u);
    tank.GetTankMonitor()->RemoveDemand(&phase);
    EXPECT_EQ(tank.ElementFlags & ElementOn, 0u);
    EXPECT_NE(tank.GetLowSwitch()->ElementFlags & ElementOn, 0u) << "a level switch stays on";
}

TEST_F(TankTest, ADosingTankRunsOnlyItsLowLevelSwitchAndItsDosingMonitor)
{
    TKroDosingTank tank;
    Start(tank, TankGroup(81, "DT", SwitchInterface(), HighInput, LowInput, "", "LLD"));
    TKroMonitorSwitch& dosing = *tank.GetDosingMonitor();
    EXPECT_EQ(tank.IsLoggable(), 1);
    EXPECT_NE(dosing.IsArmed(), 0);

    // On a storage tank these contacts would read as full and empty at once. Here only LevelEmpty
    // appears, because the high switch takes no part.
    Set(tank, Open, Closed);
    EXPECT_EQ(tank.GetHighSwitch()->GetMonitor()->IsActive(), 0) << "the high-level switch does not run";
    EXPECT_EQ(tank.GetLevelFlags(), uint32_t(LevelEmpty));
    EXPECT_EQ(tank.IsLowLevel(), 2);
    TKroEvent event;
    // The monitors ran before the element in the last pass. This further run lets the dosing
    // monitor act on the empty level; with an on-delay of 0 it is active at once.
    tank.RunMonitors(event);
    EXPECT_EQ(tank.ElementFlags & TankEmpty, TankEmpty);
    EXPECT_NE(dosing.IsActive(), 0) << "no delay";
    EXPECT_EQ(dosing.IsLatched(), 0);
    Ticks(tank, 20);
    EXPECT_EQ(tank.GetTankMonitor()->IsActive(), 0) << "the tank monitor does not run";

    // Unlike the raw water tank's monitor, the dosing monitor does not latch, so it drops out by
    // itself once the low switch opens.
    Set(tank, Open, Open);
    Ticks(tank, 2);
    EXPECT_EQ(tank.IsLowLevel(), 0);
    EXPECT_EQ(tank.ElementFlags & TankEmpty, 0u);
    EXPECT_EQ(dosing.IsActive(), 0);
}

TEST_F(TankTest, ADosingTankShowsItsLowLevelSwitch)
{
    TKroDosingTank tank;
    Start(tank, TankGroup(81, "DT", SwitchInterface(), NoInput, 3, "<usr>1</usr>\n", "LLD"));
    TKroSlaveSwitch& low = *tank.GetLowSwitch();
    EXPECT_STREQ(tank.GetText(), "Dosing tank 1");
    EXPECT_STREQ(tank.GetTankMonitor()->Name(), "Dosing tank");
    EXPECT_STREQ(tank.GetDosingMonitor()->Name(), "Dosing tank 1");
    EXPECT_STREQ(low.GetText(), "Low level DT");
    // Compares the two pointers, not the characters: the tank hands out its low switch's own text.
    EXPECT_EQ(tank.GetValueText(), low.GetValueText());
    EXPECT_STREQ(tank.GetValueText(), "Low level DT     |");
    // The change is set on the switch but asked of the tank. The first call reports and uses it
    // up, so the second answers 0.
    low.ElementFlags |= ElementStateChanged;
    EXPECT_EQ(tank.UpdateStatus(), 1) << "the low-level switch's status";
    EXPECT_EQ(tank.UpdateStatus(), 0);
}

TEST_F(TankTest, ADosingTankWithoutInputsAnswersItsPumpLink)
{
    TKroDosingTank tank;
    Start(tank, TankGroup(81, "DT", SwitchInterface(), NoInput, NoInput, "", "LLD"));
    EXPECT_EQ(tank.IsLoggable(), 0);
    EXPECT_EQ(tank.GetDosingMonitor()->IsArmed(), 0) << "switched off without a level input";
    EXPECT_EQ(tank.HasLevelInput2(), 0);
    // A redraw is requested before each check, so the 0 comes from there being no level to show
    // and not from the lack of a request.
    tank.SetState(VsRedraw);
    EXPECT_EQ(tank.TakeRedrawRequest(), 0) << "nothing to show without a pump";

    // The pump link counts for HasLevelInput2 only; HasLevelInput still means a bound input. With
    // neither end reported the level stands at 50.
    tank.SetPumpLink(1);
    EXPECT_EQ(tank.HasLevelInput(), 0);
    EXPECT_EQ(tank.HasLevelInput2(), 1);
    EXPECT_EQ(tank.TakeRedrawRequest(), 1);
    EXPECT_EQ(tank.GetLevel(), 50);
    EXPECT_EQ(tank.TakeRedrawRequest(), 0);
    tank.SetPumpLink(0);
    EXPECT_EQ(tank.HasLevelInput2(), 0);
}

TEST_F(TankTest, BothDosingMonitorsKeepTheirOwnSettingsOverASaveAndALoad)
{
    // The values differ from each other and from the defaults, 0006 with 1 and 0002 with 0, so a
    // skipped record or one loaded into the wrong monitor shows up.
    const std::string monitors = "<delay>4</delay>\n<mon>\n<prg>000E</prg>\n<dly>5</dly>\n</mon>\n"
                                 "<mon>\n<prg>0006</prg>\n<dly>2</dly>\n</mon>\n";
    TKroDosingTank first;
    Start(first, TankGroup(81, "DT", SwitchInterface(), NoInput, 3, monitors, "LLD"));
    EXPECT_EQ(first.GetTankMonitor()->ProgramFlags, 0xEu);
    EXPECT_EQ(first.GetTankMonitor()->OnDelay, 5u);
    EXPECT_EQ(first.GetDosingMonitor()->ProgramFlags, 0x6u);
    EXPECT_EQ(first.GetDosingMonitor()->OnDelay, 2u);
    EXPECT_EQ(first.GetLowSwitch()->GetBoundChannel(), Input(3));

    const std::string saved = SavedText(first);
    EXPECT_NE(saved.find(monitors + "<sublist>\n"), std::string::npos) << saved;
    TKroDosingTank second;
    Start(second, saved);
    EXPECT_EQ(second.GetTankMonitor()->ProgramFlags, 0xEu);
    EXPECT_EQ(second.GetTankMonitor()->OnDelay, 5u);
    EXPECT_EQ(second.GetDosingMonitor()->ProgramFlags, 0x6u);
    EXPECT_EQ(second.GetDosingMonitor()->OnDelay, 2u);
    EXPECT_EQ(SavedText(second), saved);
}

TEST_F(TankTest, LevelSwitchesAndTheirDelayLoadAndSaveInsideTheTank)
{
    TKroStorageTank first;
    const std::string delay = "<iflist>\n<fm>\n<delay>7</delay>\n</fm>\n</iflist>\n";
    // A delay of 7 differs from the default of 4, so it must come from the text. It is read into
    // the level-switch item and from there reaches the off-delay of the low switch's monitor.
    Start(first, TankGroup(StorageKind, "RWT", "<hwif>\n<hwt>3</hwt>\n" + delay + "</hwif>\n", NoInput, LowInput));
    auto* item = dynamic_cast<TKroHwTankItem*>(first.HardwareInterface->FindItem(HwTypeDigitalIn));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Delay, 7);
    EXPECT_EQ(first.GetLowSwitch()->GetMonitor()->OffDelay, 7u) << "a single switch holds its state for the delay";
    EXPECT_EQ(first.GetHighSwitch()->GetBoundChannel(), nullptr);
    EXPECT_EQ(first.GetLowSwitch()->GetBoundChannel(), Input(LowInput));
    EXPECT_STREQ(first.GetLowSwitch()->GetText(), "Low level");

    TKroStorageTank second;
    Start(second, SavedText(first));
    EXPECT_EQ(second.GetLowSwitch()->GetBoundChannel(), Input(LowInput));
    EXPECT_EQ(SavedText(second), SavedText(first));
}

TEST_F(TankTest, TheReportShowsTheLevelInputsInUse)
{
    // The parentheses matter: with braces the two values would be taken as characters and give a
    // two-character string.
    const std::string rule(53, '=');
    struct Case {
        std::string Hwif;
        int High;
        int Low;
        std::vector<std::string> Lines;
    } cases[] = {
        { SwitchInterface(), HighInput, LowInput,
            { "High level", " Hardware           : IN1", " Contact            : Nc", "", "Low level",
                " Hardware           : IN2", " Contact            : No" } },
        { SwitchInterface(), NoInput, LowInput,
            { " Delay              : 4 s", "", "High level", " Hardware           : ---", "", "Low level",
                " Hardware           : IN2", " Contact            : No" } },
        { SwitchInterface(), NoInput, NoInput, { " Hardware           : ---" } },
        { TransmitterInterface(1), NoInput, NoInput,
            { " Hardware           : IN-mA1", "", " Current range      :  0 - 20 mA", " Range Min.         : 4,0",
                " Range Max.         : 16,0" } },
    };
    for (const Case& c : cases) {
        TKroStorageTank tank;
        Start(tank, TankGroup(StorageKind, "RWT", c.Hwif, c.High, c.Low));
        LineStream report;
        tank.WriteReport(&report);
        std::vector<std::string> expected { "", rule, "Raw water tank - RWT", rule, "" };
        expected.insert(expected.end(), c.Lines.begin(), c.Lines.end());
        EXPECT_EQ(report.Lines, expected) << c.Hwif << c.High << c.Low;
    }
}

TEST_F(TankTest, ATankAsksForARedrawWhenItsLevelChanges)
{
    TKroStorageTank tank;
    Start(tank, TankGroup(StorageKind, "RWT", SwitchInterface(), HighInput, LowInput));
    EXPECT_STREQ(tank.GetTankMonitor()->Name(), "Raw water tank");
    // Takes the status left over from the start, so that the redraw requests checked below come
    // from level changes.
    EXPECT_EQ(tank.UpdateStatus(), 1);
    EXPECT_EQ(tank.ElementFlags & ElementTextsChanged, 0u);
    EXPECT_EQ(tank.GetValueText(), nullptr);
    EXPECT_EQ(tank.GetDisplayText(), nullptr);

    Set(tank, Closed, Open);
    EXPECT_EQ(tank.TakeRedrawRequest(), 1);
    EXPECT_EQ(tank.GetLevel(), 50);
    EXPECT_EQ(tank.TakeRedrawRequest(), 0);
    Set(tank, Open, Open);
    EXPECT_EQ(tank.TakeRedrawRequest(), 1);
    EXPECT_EQ(tank.GetLevel(), 100);
    tank.Conceal();
    Set(tank, Closed, Closed);
    EXPECT_EQ(tank.TakeRedrawRequest(), 0) << "a hidden tank is not drawn";
    // The tank is still concealed: a level change alone asks for nothing, but a state change is
    // answered even then.
    tank.ElementFlags |= ElementStateChanged;
    EXPECT_EQ(tank.TakeRedrawRequest(), 1);

    TKroStorageTank unbound;
    Start(unbound, TankGroup(StorageKind, "RWT", SwitchInterface(), NoInput, NoInput));
    unbound.SetState(VsRedraw);
    EXPECT_EQ(unbound.TakeRedrawRequest(), 0) << "no level to show";
}

} // namespace
