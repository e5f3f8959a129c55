#include "LogDeviceFixture.h"
#include "process/TKroRelatedObject.h"
#include "process/TKroRelatedObjectList.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string ExpectedPath(const std::string& name) { return std::string(RO_TEST_DATA) + "/logging/" + name; }

std::string ExpectedText(const std::string& name)
{
    std::ifstream file(ExpectedPath(name), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

// The texts of a few records in every format: an alarm that comes and goes,
// a component record with the flow at half its range (its value text with a
// decimal point) and the phases of a production start, logged from 08:00 on
// 16 December 2026 until logging stops a minute later. The RO unit, which
// has no short name, is not chosen for the component log.
class LogFormatTextTest : public LogDeviceTest, public ::testing::WithParamInterface<int32_t> {
protected:
    void Run()
    {
        NextLogSettings.AlarmFormat = GetParam();
        NextLogSettings.ComponentFormat = GetParam();
        Start();
        for (TKroObject* item = Medium()->ComponentLog->GetList()->FirstItem(); item; item = item->Link) {
            auto* choice = static_cast<TKroRelatedObject*>(item);
            if (!*choice->GetOwnerElement()->GetShortText())
                choice->State = 0;
        }
        WriteAnalogInput(14, 1930);
        Ticks(20);
        StatusAlarm(true);
        StatusAlarm(false);
        Ticks(600);
        Medium()->Activate(false);
    }
    void Compare(const std::string& file, const std::string& expected)
    {
        // RO_UPDATE_GOLDEN=1 rewrites the expected file first (read it
        // before committing it).
        if (const char* update = std::getenv("RO_UPDATE_GOLDEN"); update && *update == '1')
            std::ofstream(ExpectedPath(expected), std::ios::binary) << LogFile(file);
        EXPECT_EQ(LogFile(file), ExpectedText(expected)) << file;
    }
};

TEST_P(LogFormatTextTest, RecordsReadAsTheFormatWritesThem)
{
    Run();
    if (GetParam() == LogFormatCsv) {
        Compare("alarm/AL261216.CSV", "AL261216.CSV");
        Compare("data/VL261216.CSV", "VL261216.CSV");
    } else {
        Compare("alarm/AL261216.XML", "AL261216.XML");
        Compare("data/VL261216.XML", "VL261216.XML");
    }
    Compare("process/PL261216.TXT", "PL261216.TXT");
}

INSTANTIATE_TEST_SUITE_P(Formats, LogFormatTextTest, ::testing::Values(LogFormatCsv, LogFormatXmlIndex));

// Texts become XML attribute values whole or cut at a whole character or
// entity, never with a bare '&', '<', '>' or '"'.
TEST(LogXmlTextTest, AttributeValuesAreEscaped)
{
    struct Case {
        const char* Text;
        size_t Size;
        const char* Expected;
    };
    for (const Case& c : { Case { "50.0", 40, "x50.0" }, Case { "a<b & \"c\">", 40, "xa&lt;b &amp; &quot;c&quot;&gt;" },
             Case { "a&b", 8, "xa&amp;" }, Case { "a&b", 7, "xa" }, Case { "abc", 3, "xa" } }) {
        SCOPED_TRACE(c.Text);
        char buffer[40] = "x";
        AppendXmlEscaped(buffer, c.Size, c.Text);
        EXPECT_STREQ(buffer, c.Expected);
    }
}
