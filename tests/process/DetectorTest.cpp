/*
 * Builds the power, file and clock detectors and checks the one monitor each of them owns. The
 * first three tests run the same checks over a table of all three, and the rest drive one detector
 * at a time. RunMonitorsOnce sends a fresh event into the detector and hands it back, so a test
 * reads EvMonitorChanged from the event and then asks the monitor whether it is active. The type
 * code must be set before texts are loaded, and the clock must exist before its detector runs.
 */
#include "MonitorFixture.h"

#include "core/ObjectRegistry.h"
#include "hardware/DClock.h"
#include "hardware/HardwareAccess.h"
#include "hardware/NovRamMap.h"
#include "process/TKroDetector.h"
#include "process/TKroMonitorDevice.h"
#include "process/TKroReference.h"
#include "simulator/HostRegisters.h"
#include "support/Device7800Test.h"
#include "support/LineStream.h"
#include "support/RecordText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace {

// What each detector is made with and what the built-in texts name it.
struct DetectorCase {
    const char* TypeCode;
    // Returns a new detector that the caller owns; the tests put it straight into a unique_ptr.
    std::function<TKroDetector*()> Make;
    uint32_t Code;
    // Until LoadTexts has run, the detector and its monitor both answer with this name.
    const char* NameBeforeTexts;
    const char* Name;
    // Kept apart from Name because the two can differ: the clock detector is "Clock" while its
    // monitor reads "Set clock".
    const char* MonitorName;
};

const DetectorCase Detectors[] = {
    { "PF", [] { return new TKroPowerDetector; }, 1, "DUM", "Power failure", "Power failure" },
    { "FIL", [] { return new TKroFileMonitor; }, 7, "FIL", "File control", "File control" },
    { "CLK", [] { return new TKroClockDetector; }, 53, "CLK", "Clock", "Set clock" },
};

// One pass of the element list's monitor stage over the detector.
TKroEvent RunMonitorsOnce(TKroElement& element, bool tick)
{
    // With tick false the pass carries no time bits, so a monitor that reacts in it has not waited
    // for a tick.
    TKroEvent event;
    event.TickBits = tick ? Tick100Ms : 0;
    element.RunMonitors(event);
    return event;
}

TEST(Detector, ConstructionOwnsOneMonitorUnderTheInitialName)
{
    for (const DetectorCase& c : Detectors) {
        SCOPED_TRACE(c.TypeCode);
        std::unique_ptr<TKroDetector> detector(c.Make());
        EXPECT_STREQ(detector->GetText(), c.NameBeforeTexts);
        EXPECT_EQ(detector->ReferenceControl->Number(), c.Code);
        EXPECT_EQ(detector->KindBits(), 0u) << "no list or menu offers a detector";
        int count = 0;
        TKroControl* owned = detector->GetOwnedControls(count);
        EXPECT_EQ(count, 1);
        ASSERT_EQ(owned, detector->GetMonitor());
        EXPECT_EQ(owned->Number(), c.Code) << "the monitor carries the detector's code";
        EXPECT_STREQ(owned->Name(), c.NameBeforeTexts);
        EXPECT_EQ(owned->GetOwner(), detector.get());
        EXPECT_TRUE(owned->IsArmed()) << "nothing demands a detector's monitor: it runs from the start";
    }
}

TEST(Detector, LanguageTextsNameTheDetectorAndItsMonitor)
{
    BuiltInTexts texts;
    for (const DetectorCase& c : Detectors) {
        SCOPED_TRACE(c.TypeCode);
        std::unique_ptr<TKroDetector> detector(c.Make());
        // LoadTexts finds the names through the type code, so it has to be filled in first.
        std::snprintf(detector->TypeCode, sizeof detector->TypeCode, "%s", c.TypeCode);
        detector->LoadTexts();
        EXPECT_STREQ(detector->GetText(), c.Name);
        EXPECT_STREQ(detector->GetMonitor()->Name(), c.MonitorName);
    }
}

TEST(Detector, KeepsItsMonitorSettingsInItsOwnGroupAndReportsNothing)
{
    for (const DetectorCase& c : Detectors) {
        SCOPED_TRACE(c.TypeCode);
        std::unique_ptr<TKroDetector> detector(c.Make());
        // The record helpers work on the TKroStreamable side of the detector, hence the cast.
        auto& record = static_cast<TKroStreamable&>(*detector);
        LoadFrom(record, "<element>\n<ttl>" + std::string(c.TypeCode)
                + "</ttl>\n<rf>4</rf>\n<mon>\n<prg>0006</prg>\n<dly>3</dly>\n</mon>\n</element>\n");
        TKroMonitor* monitor = detector->GetMonitor();
        EXPECT_EQ(monitor->ProgramFlags, 0x6u);
        EXPECT_EQ(monitor->OnDelay, 3u);
        EXPECT_EQ(detector->GetNumber(), 4);

        const std::string saved = SavedText(record);
        // The record loaded above has no "na" key, and the missing text is saved as "?".
        EXPECT_NE(saved.find("<na>?</na>\n<hwif>\n"), std::string::npos) << saved;
        EXPECT_NE(saved.find("</hwif>\n<mon>\n<prg>0006</prg>\n<dly>3</dly>\n</mon>\n</element>\n"),
            std::string::npos)
            << saved;

        // A plain element writes a five-line header here; a detector leaves the stream empty.
        LineStream report;
        detector->WriteReport(&report);
        EXPECT_TRUE(report.Lines.empty());
    }
}

TEST(PowerDetector, ReportsThePowerFailureInItsFirstRunAndGoesWithTheNextTick)
{
    TKroPowerDetector detector;
    EXPECT_TRUE(detector.GetMonitor()->IsActive());
    TKroEvent first = RunMonitorsOnce(detector, true);
    EXPECT_TRUE(first.What & EvMonitorChanged);
    EXPECT_TRUE(detector.GetMonitor()->IsActive());
    // The monitor was active from construction, so the first pass just reported it. This pass ends
    // it and reports that as a second change, which leaves the third pass nothing to report.
    TKroEvent second = RunMonitorsOnce(detector, true);
    EXPECT_TRUE(second.What & EvMonitorChanged);
    EXPECT_FALSE(detector.GetMonitor()->IsActive());
    TKroEvent third = RunMonitorsOnce(detector, true);
    EXPECT_FALSE(third.What & EvMonitorChanged);
}

TEST(FileMonitor, AReportedFileErrorComesInTheNextPassAndNamesTheFile)
{
    BuiltInTexts texts;
    TKroFileMonitor detector;
    std::snprintf(detector.TypeCode, sizeof detector.TypeCode, "FIL");
    detector.LoadTexts();
    detector.SetError(4);
    EXPECT_FALSE(detector.GetMonitor()->IsActive());
    // SetError by itself does not activate the monitor. That happens in the next pass, even one
    // without a tick.
    TKroEvent came = RunMonitorsOnce(detector, false);
    EXPECT_TRUE(came.What & EvMonitorChanged);
    EXPECT_TRUE(detector.GetMonitor()->IsActive());
    EXPECT_STREQ(detector.GetMonitor()->GetMessageText(), "Bitmap file");
    EXPECT_EQ(detector.GetFileMonitor()->GetMessageCode(), 4u);
}

TEST(FileMonitor, ACleanStartRaisesNothing)
{
    TKroFileMonitor detector;
    detector.SetError(0);
    // The pass without a tick comes first because a pending error would show up there; the two
    // ticks after it rule out one that comes late.
    for (bool tick : { false, true, true }) {
        TKroEvent event = RunMonitorsOnce(detector, tick);
        EXPECT_FALSE(event.What & EvMonitorChanged);
        EXPECT_FALSE(detector.GetMonitor()->IsActive());
    }
}

class ClockDetectorTest : public Device7800Test {
protected:
    void SetUp() override
    {
        // The base must set up the device first, because the clock is given five addresses inside
        // the battery RAM.
        Device7800Test::SetUp();
        uint8_t* ram = GetBatteryRam();
        Registry.RegClock = new DClock(ram + StoredClockHourOffset, ram + StoredClockMinuteOffset,
            ram + StoredClockYearOffset, ram + StoredClockMonthOffset, ram + StoredClockDayOffset);
    }
    void SetYear(int32_t year)
    {
        // Register 0 carries the year. ReadClock then has to bring it into the clock object that
        // the detector looks at.
        HostClockRegisters()[0] = year;
        Registry.RegClock->ReadClock();
    }
};

// The year 2009 counts as a clock that is not set and 2026 as one that is. Unlike the power
// failure, the unset clock raises the change bit in all three passes, and once more in the pass
// where it goes.
TEST_F(ClockDetectorTest, IsActiveWhileTheClockIsNotSet)
{
    TKroClockDetector detector;
    SetYear(2009);
    for (int pass = 0; pass < 3; ++pass) {
        TKroEvent event = RunMonitorsOnce(detector, true);
        EXPECT_TRUE(detector.GetMonitor()->IsActive());
        EXPECT_TRUE(event.What & EvMonitorChanged);
    }
    SetYear(2026);
    TKroEvent set = RunMonitorsOnce(detector, true);
    EXPECT_FALSE(detector.GetMonitor()->IsActive());
    EXPECT_TRUE(set.What & EvMonitorChanged);
    TKroEvent later = RunMonitorsOnce(detector, true);
    EXPECT_FALSE(later.What & EvMonitorChanged);
}

} // namespace
