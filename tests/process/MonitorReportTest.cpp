/*
 * Checks what a monitor leaves outside itself: the settings text it is saved as and the report
 * lines it writes. The settings tests use SavedText and LoadFrom, either on the monitor's own
 * group or on the owner's record, which includes the group once AttachSettings has linked it. The
 * report tests collect the lines of WriteInfo in a LineStream and compare them with the built-in
 * English texts in place. ProgramFlags matters in both halves: it is saved as prg, and it selects
 * which report lines appear.
 */
#include "MonitorFixture.h"

#include "process/TKroMonitorDevice.h"
#include "process/TKroMonitorMedia.h"
#include "process/TKroMonitorSwitch.h"
#include "process/TKroMonitorValue.h"
#include "support/LineStream.h"
#include "support/RecordText.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

uint32_t Word = 0;
uint8_t Decimals = 1;

// The settings group every kind writes with its defaults.
struct RecordCase {
    const char* Label;
    std::function<TKroMonitor*(TKroElement*)> Make;
    // Compared as a whole, so the order of the keys and the number format count: prg has four hex
    // digits, while delays and limit are decimal.
    const char* Saved;
};

// Only the switch with off-delay saves dlyo, and only the value and counter monitors save lim.
// SMTP and card stand out by their default dly of 1 and 2.
TEST(MonitorSettings, EveryKindWritesItsKeysWithTheirDefaults)
{
    const RecordCase cases[] = {
        { "switch", [](TKroElement* o) { return new TKroMonitorSwitch(1100, o, &Word, 1); },
            "<mon>\n<prg>0002</prg>\n<dly>0</dly>\n</mon>\n" },
        { "switch with off-delay", [](TKroElement* o) { return new TKroMonitorSwitch2(1000, o, &Word, 1); },
            "<mon>\n<prg>0002</prg>\n<dly>0</dly>\n<dlyo>0</dlyo>\n</mon>\n" },
        { "min", [](TKroElement* o) { return new TKroMonitorValue("min", 11, o, &Word, &Decimals, &Decimals, 1); },
            "<min>\n<prg>0002</prg>\n<dly>0</dly>\n<lim>0</lim>\n</min>\n" },
        { "max", [](TKroElement* o) { return new TKroMonitorValue("max", 12, o, &Word, &Decimals, &Decimals, 1); },
            "<max>\n<prg>0002</prg>\n<dly>0</dly>\n<lim>0</lim>\n</max>\n" },
        { "counter", [](TKroElement* o) { return new TKroMonitorCounter(55, o, &Word, CounterUnitHours); },
            "<counter>\n<prg>0002</prg>\n<dly>0</dly>\n<lim>0</lim>\n</counter>\n" },
        { "power", [](TKroElement* o) { return new TKroMonitorPower(o); },
            "<mon>\n<prg>0002</prg>\n<dly>0</dly>\n</mon>\n" },
        { "clock", [](TKroElement* o) { return new TKroMonitorClock2(o); },
            "<mon>\n<prg>0002</prg>\n<dly>0</dly>\n</mon>\n" },
        { "file", [](TKroElement* o) { return new TKroMonitorFile(o); },
            "<mon>\n<prg>0002</prg>\n<dly>0</dly>\n</mon>\n" },
        { "SMTP", [](TKroElement* o) { return new TKroMonitorSMTP(4, o, &Word); },
            "<mon>\n<prg>0002</prg>\n<dly>1</dly>\n</mon>\n" },
        { "card", [](TKroElement* o) { return new TKroMonitorMMC(5, o, &Word); },
            "<mon>\n<prg>0002</prg>\n<dly>2</dly>\n</mon>\n" },
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.Label);
        PlainOwner owner;
        std::unique_ptr<TKroMonitor> monitor(c.Make(&owner));
        EXPECT_EQ(SavedText(*monitor->GetSettings()), c.Saved);
    }
}

TEST(MonitorSettings, RoundTripThroughTheOwnersGroup)
{
    PlainOwner owner;
    uint32_t word = 0;
    TKroMonitorSwitch2 monitor(1000, &owner, &word, 1);
    monitor.AttachSettings(&owner);
    // The three values differ from the defaults 0002, 0 and 0, so a key lost on the way shows up
    // in the copy.
    monitor.ProgramFlags = 0x000E;
    monitor.OnDelay = 12;
    monitor.OffDelay = 3;
    const std::string saved = SavedText(owner);
    EXPECT_NE(saved.find("<wnp>2000</wnp>\n<mon>\n<prg>000E</prg>\n<dly>12</dly>\n<dlyo>3</dlyo>\n</mon>\n</element>"),
        std::string::npos)
        << saved;

    PlainOwner copyOwner;
    TKroMonitorSwitch2 copy(1000, &copyOwner, &word, 1);
    // The copy must be attached before the load, or its owner has no group to hand the mon keys
    // to.
    copy.AttachSettings(&copyOwner);
    LoadFrom(copyOwner, saved);
    EXPECT_EQ(copy.ProgramFlags, 0x000Eu);
    EXPECT_EQ(copy.OnDelay, 12u);
    EXPECT_EQ(copy.OffDelay, 3u);
    EXPECT_EQ(SavedText(copyOwner), saved);
}

TEST(MonitorSettings, MissingKeysKeepTheirDefaults)
{
    PlainOwner owner;
    uint8_t decimals = 0;
    TKroMonitorValue monitor("max", 12, &owner, &Word, &decimals, &decimals, 1);
    // Neither value is the constructor's, so the test also shows that loading does not put
    // defaults back first.
    monitor.ProgramFlags = 0x0006;
    monitor.Limit = 77;
    LoadFrom(*monitor.GetSettings(), "<max>\n<dly>9</dly>\n</max>\n");
    EXPECT_EQ(monitor.OnDelay, 9u);
    EXPECT_EQ(monitor.ProgramFlags, 0x0006u);
    EXPECT_EQ(monitor.Limit, 77u);

    // The monitor's group is max, so a min group is passed over even though lim is a key it knows.
    LoadFrom(*monitor.GetSettings(), "<min>\n<lim>5</lim>\n</min>\n");
    EXPECT_EQ(monitor.Limit, 77u) << "another monitor's group";
}

// 4000000000 lies above 2147483647, the largest signed 32-bit value, and below 4294967295;
// handling it as a signed number would change it.
TEST(MonitorSettings, TheLimitKeepsAllThirtyTwoBits)
{
    PlainOwner owner;
    uint8_t decimals = 0;
    TKroMonitorValue monitor("max", 12, &owner, &Word, &decimals, &decimals, 1);
    LoadFrom(*monitor.GetSettings(), "<max>\n<lim>4000000000</lim>\n</max>\n");
    EXPECT_EQ(monitor.Limit, 4000000000u);
    EXPECT_NE(SavedText(*monitor.GetSettings()).find("<lim>4000000000</lim>"), std::string::npos);
}

// Both monitors save under the tag mon, so only the position among the equal groups tells them
// apart.
TEST(MonitorSettings, TwoMonitorsOfOneNameLoadTheirOwnGroups)
{
    PlainOwner owner;
    uint32_t word = 0;
    TKroMonitorSwitch tank(1100, &owner, &word, 1);
    TKroMonitorSwitch dosing(1101, &owner, &word, 1);
    tank.AttachSettings(&owner);
    dosing.AttachSettings(&owner);
    // Occurrences count from 0: dosing takes the second mon group, tank keeps the first.
    dosing.SetSettingsOccurrence(1);
    tank.ProgramFlags = 0x0006;
    tank.OnDelay = 1;
    dosing.ProgramFlags = 0x0002;
    dosing.OnDelay = 0;
    const std::string saved = SavedText(owner);

    PlainOwner copyOwner;
    TKroMonitorSwitch copyTank(1100, &copyOwner, &word, 1);
    TKroMonitorSwitch copyDosing(1101, &copyOwner, &word, 1);
    copyTank.AttachSettings(&copyOwner);
    copyDosing.AttachSettings(&copyOwner);
    copyDosing.SetSettingsOccurrence(1);
    // Preset to values found in neither group. Reading nothing would leave 000E and 7, reading the
    // tank's group would give 0006 and 1; only the second group gives 0002 and 0.
    copyDosing.ProgramFlags = 0x000E;
    copyDosing.OnDelay = 7;
    LoadFrom(copyOwner, saved);
    EXPECT_EQ(copyTank.ProgramFlags, 0x0006u);
    EXPECT_EQ(copyTank.OnDelay, 1u);
    EXPECT_EQ(copyDosing.ProgramFlags, 0x0002u);
    EXPECT_EQ(copyDosing.OnDelay, 0u);

    // The record loaded below has one mon group. The second monitor asks for occurrence 1, finds
    // none and must not take the first one's keys instead.
    PlainOwner single;
    TKroMonitorSwitch first(1100, &single, &word, 1);
    TKroMonitorSwitch second(1101, &single, &word, 1);
    first.AttachSettings(&single);
    second.AttachSettings(&single);
    second.SetSettingsOccurrence(1);
    second.OnDelay = 7;
    LoadFrom(single, "<element>\n<mon>\n<dly>4</dly>\n</mon>\n</element>\n");
    EXPECT_EQ(first.OnDelay, 4u);
    EXPECT_EQ(second.OnDelay, 7u) << "no second group: the default stays";
}

TEST(MonitorSettings, AMonitorAttachesToOneRecordOnly)
{
    PlainOwner owner;
    PlainOwner other;
    uint32_t word = 0;
    TKroMonitorSwitch monitor(1100, &owner, &word, 1);
    monitor.AttachSettings(&owner);
    // Has no effect, as the monitor already belongs to the first record; otherwise its group would
    // be saved in two places.
    monitor.AttachSettings(&other);
    EXPECT_EQ(SavedText(other).find("<mon>"), std::string::npos);
    EXPECT_NE(SavedText(owner).find("<mon>"), std::string::npos);
}

class MonitorInfoTest : public ::testing::Test {
protected:
    // A member, so the texts are registered before the test body builds its monitor and are
    // removed after it.
    BuiltInTexts Texts;

    static std::vector<std::string> Info(TKroMonitor& monitor)
    {
        LineStream stream;
        monitor.WriteInfo(&stream);
        return stream.Lines;
    }
};

// Report lines of a switch monitor for its program flags and on-delay.
struct InfoCase {
    uint32_t Program;
    uint32_t Delay;
    std::vector<std::string> Lines;
};

// Without bit 0x0002 only the Off line follows the name, even if 0x0004 is set. With it, 0x0004
// turns Switch off to On and brings the Auto.switch on line, which shows bit 0x0008. In 0x100A
// that bit is set without 0x0004, so its line is missing.
TEST_F(MonitorInfoTest, ReportLinesFollowTheProgramFlags)
{
    const InfoCase cases[] = {
        { 0x0000, 5, { "mon", " Monitor            : Off" } },
        { 0x0004, 5, { "mon", " Monitor            : Off" } },
        { 0x0002, 5,
            { "mon", " Monitor            : On", " Switch off         : Off", " Delay              : 5 s" } },
        { 0x0006, 60,
            { "mon", " Monitor            : On", " Switch off         : On", " Auto.switch on     : Off",
                " Delay              : 60 s" } },
        { 0x000E, 0,
            { "mon", " Monitor            : On", " Switch off         : On", " Auto.switch on     : On",
                " Delay              : 0 s" } },
        { 0x100A, 2,
            { "mon", " Monitor            : On", " Switch off         : Off", " Delay              : 2 s" } },
    };
    for (const InfoCase& c : cases) {
        SCOPED_TRACE("prg " + std::to_string(c.Program));
        PlainOwner owner;
        uint32_t word = 0;
        TKroMonitorSwitch2 monitor(1000, &owner, &word, 1);
        monitor.ProgramFlags = c.Program;
        monitor.OnDelay = c.Delay;
        // No expected line contains this 9: the off-delay is not reported.
        monitor.OffDelay = 9;
        EXPECT_EQ(Info(monitor), c.Lines);
    }
}

TEST_F(MonitorInfoTest, TheLimitLineFollowsTheDelay)
{
    PlainOwner owner;
    uint32_t value = 0;
    // Differs from valueDecimals to show which one is used: 50 with one decimal is 5,0, with two
    // it would be 0,50.
    uint8_t limitDecimals = 1;
    uint8_t valueDecimals = 2;
    TKroMonitorValue monitor("max", 12, &owner, &value, &limitDecimals, &valueDecimals, 1);
    monitor.Limit = 50;
    monitor.OnDelay = 180;
    monitor.ProgramFlags = 0x0006;
    const std::vector<std::string> expected { "max", " Monitor            : On", " Switch off         : On",
        " Auto.switch on     : Off", " Delay              : 180 s", " Limit              : 5,0" };
    EXPECT_EQ(Info(monitor), expected);

    // The monitor reads the decimals through its pointer when it reports, so the change shows
    // without telling the monitor.
    limitDecimals = 0;
    monitor.ProgramFlags = 0x0002;
    EXPECT_EQ(Info(monitor).back(), " Limit              : 50");

    monitor.ProgramFlags = 0x0004;
    const std::vector<std::string> off { "max", " Monitor            : Off" };
    EXPECT_EQ(Info(monitor), off);
}

// The counter prints its limit in the Switch off line, as the plain number with the letter of its
// unit and without converting it. The on-delay of 4 is left out of the report.
TEST_F(MonitorInfoTest, TheCounterWritesItsLimitWithItsUnit)
{
    PlainOwner owner;
    uint32_t seconds = 0;
    TKroMonitorCounter hours(55, &owner, &seconds, CounterUnitHours);
    hours.Limit = 1000;
    hours.OnDelay = 4;
    const std::vector<std::string> expected { "counter", " Monitor            : On",
        " Switch off         : 1000 h" };
    EXPECT_EQ(Info(hours), expected);

    TKroMonitorCounter minutes(55, &owner, &seconds, CounterUnitMinutes);
    minutes.Limit = 30;
    EXPECT_EQ(Info(minutes).back(), " Switch off         : 30 m");

    hours.ProgramFlags = 0;
    const std::vector<std::string> off { "counter", " Monitor            : Off" };
    EXPECT_EQ(Info(hours), off);
}

} // namespace
