#include "LogDeviceFixture.h"
#include "process/TKroRelatedObject.h"
#include "process/TKroRelatedObjectList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string Header = "dd-mm-yyyy,hh:mm,IV,PU,FV,RO,FL1";

// "H" for a header line, "R" for a record.
std::string Shape(const std::vector<std::string>& lines)
{
    std::string shape;
    for (const std::string& line : lines)
        shape += line == Header ? 'H' : line.rfind("16-12-2026,", 0) == 0 ? 'R' : '?';
    return shape;
}

} // namespace

class LogComponentTest : public LogDeviceTest {
protected:
    std::vector<std::string> Lines() { return SplitLines(LogFile("data/VL261216.CSV")); }
};

// Every minute a record, the first one minute after logging began; with
// "limit" 2 the header stands before the first, third and fifth record.
TEST_F(LogComponentTest, TheHeaderIsRepeatedEveryLimitRecords)
{
    NextLogSettings.ComponentLimit = 2;
    Start();
    Ticks(3020);
    const std::vector<std::string> lines = Lines();
    EXPECT_EQ(Shape(lines), "HRRHRRHR");
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[1].substr(0, 16), "16-12-2026,08:01");
    EXPECT_EQ(lines[7].substr(0, 16), "16-12-2026,08:05");
}

// Records per interval "time" (in minutes; below 1 is 1) over six minutes.
TEST_F(LogComponentTest, TheIntervalIsTakenInWholeMinutes)
{
    struct Case {
        int32_t Time;
        int Records;
    };
    for (const Case& c : { Case { 0, 6 }, Case { -3, 6 }, Case { 1, 6 }, Case { 2, 3 }, Case { 5, 1 } }) {
        SCOPED_TRACE(c.Time);
        std::filesystem::remove(Root.HostPath(std::string(LogFolder) + "data/VL261216.CSV"));
        std::filesystem::remove(Root.HostPath(std::string(LogFolder) + "data/temp/CSV.tmp"));
        SetClock(2026, 12, 16, 8, 0, 0);
        NextLogSettings.ComponentProp = LogOn | LogReady;
        NextLogSettings.ComponentTime = c.Time;
        Start();
        Ticks(3620);
        EXPECT_EQ(Shape(Lines()), "H" + std::string(size_t(c.Records), 'R'));
        ReleaseDevice();
    }
}

// The XML format has no repeatable header: one header, however many records.
// Every value is an attribute named by its element.
TEST_F(LogComponentTest, TheXmlFormatDoesNotRepeatItsHeader)
{
    NextLogSettings.ComponentFormat = LogFormatXmlIndex;
    NextLogSettings.ComponentLimit = 2;
    Start();
    Ticks(3020);
    const std::vector<std::string> lines = SplitLines(LogFile("data/VL261216.XML"));
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[1], "<data>");
    EXPECT_EQ(CountLines(lines, "  <object Date=\"16-12-2026\" Time=\"08:0"), 5);
    // The RO unit has no short name: its attribute is named by its type code.
    EXPECT_EQ(lines[2], "  <object Date=\"16-12-2026\" Time=\"08:01\" IV=\"1\" PU=\"1\" FV=\"0\" RO=\"Production\" "
                        "FL1=\"0.0\" />");
}

// A changed choice of components asks for a header before the next record;
// with no component chosen a record holds the date and time only.
TEST_F(LogComponentTest, AChangedChoiceWritesTheHeaderBeforeTheNextRecord)
{
    NextLogSettings.ComponentProp = LogOn | LogReady;
    Start();
    Ticks(1220);
    EXPECT_EQ(Shape(Lines()), "HRR");
    TKroComponentLog* log = Medium()->ComponentLog;
    for (TKroObject* item = log->GetList()->FirstItem(); item; item = item->Link)
        static_cast<TKroRelatedObject*>(item)->State = 0;
    *log->GetHeaderRequestPtr() |= ComponentLogHeaderChoice;
    Ticks(600);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3], "dd-mm-yyyy,hh:mm");
    EXPECT_EQ(lines[4], "16-12-2026,08:03");
}
