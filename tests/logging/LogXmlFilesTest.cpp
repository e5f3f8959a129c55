#include "LogDeviceFixture.h"
#include "support/XmlCheck.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

// A column of the component log: the short name a component is given, the
// attribute name of the XML record and the column name of the CSV header.
struct Column {
    const char* Name;
    const char* Xml;
    const char* Csv;
};

// Names the name editor accepts: every valid name that occurs once stays as
// it is, also where another name would be written like it ("X@Y" and
// "X_Y", the second "IV" and "IV_2"); only the others get derived names.
const Column Columns[] = {
    { "CM1", "CM1", "CM1" },
    { "1P", "_1P", "1P" },
    { "-A", "_-A", "-A" },
    { ".B", "_.B", ".B" },
    { "X@Y", "X_Y_2", "X@Y" },
    { "IV", "IV", "IV" },
    { "IV", "IV_3", "IV" },
    { "IV_2", "IV_2", "IV_2" },
    { "Date", "Date_2", "Date" },
    { "A,B", "A_B", "A_B" },
    { "Q\"T", "Q_T", "Q_T" },
    { "X_Y", "X_Y", "X_Y" },
};

// A plant of relay components named as the table says, each on its own
// relay, and the medium of the tests.
std::string NamedRelays()
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data>\n<clock>\n<time>1</time>\n<date>0</date>\n"
                       "</clock>\n<element_list>\n";
    int number = 1;
    for (const Column& column : Columns) {
        const std::string n = std::to_string(number++);
        text += "<element>\n<ttl>FV</ttl>\n<eid>30</eid>\n<rf>" + n + "</rf>\n<na>" + column.Name
            + "</na>\n<hwif>\n<hwn>" + n + "</hwn>\n<hwt>1</hwt>\n</hwif>\n</element>\n";
    }
    text += "<element>\n<ttl>SD</ttl>\n<eid>108</eid>\n<rf>" + std::to_string(number) + "</rf>\n</element>\n";
    return text + "</element_list>\n</data>\n";
}

// The attribute names of an XML record line, in order.
std::vector<std::string> AttributeNames(const std::string& record)
{
    std::vector<std::string> names;
    const std::regex attribute("([^ =]+)=\"[^\"]*\"");
    for (std::sregex_iterator it(record.begin(), record.end(), attribute), end; it != end; ++it)
        names.push_back((*it)[1]);
    return names;
}

std::string Problem(const std::string& text) { return XmlCheck::Problem(text); }

} // namespace

class LogXmlFilesTest : public LogDeviceTest {
protected:
    // Runs a minute of the named relays with both formats' files closed.
    void RunNamedRelays(int32_t format)
    {
        Root.WriteFile("FlashDrive/c_qtx7x2x.dft", NamedRelays());
        NextLogSettings.AlarmFormat = LogFormatXmlIndex;
        NextLogSettings.ComponentFormat = format;
        Start();
        Ticks(620);
        Medium()->Activate(false);
    }
};

// Every name the device accepts gives an XML day file that an XML reader
// takes: names that are not XML names are written in a valid form, repeated
// ones (also the record's own "Date") numbered, and a reader that picks a
// column by a name the user gave finds that component. The CSV header
// changes only the names that would break its line.
TEST_F(LogXmlFilesTest, EveryComponentNameGivesAValidFile)
{
    RunNamedRelays(LogFormatXmlIndex);
    const std::string xml = LogFile("data/VL261216.XML");
    EXPECT_EQ(Problem(xml), "") << xml;
    const std::vector<std::string> lines = SplitLines(xml);
    ASSERT_EQ(lines.size(), 4u) << xml;
    std::vector<std::string> expected { "Date", "Time" };
    for (const Column& column : Columns)
        expected.push_back(column.Xml);
    EXPECT_EQ(AttributeNames(lines[2]), expected) << lines[2];

    ReleaseDevice();
    SetClock(2026, 12, 17, 8, 0, 0);
    RunNamedRelays(LogFormatCsv);
    std::string header = "dd-mm-yyyy,hh:mm";
    for (const Column& column : Columns)
        header += std::string(",") + column.Csv;
    EXPECT_EQ(SplitLines(LogFile("data/VL261217.CSV")).at(0), header);
}

// The alarm record escapes every text it writes: the message, and also the
// "On" and "Off" texts of the language file.
TEST_F(LogXmlFilesTest, AlarmTextsWithQuotesAndMarkupGiveAValidFile)
{
    std::string language = Root.ReadFile("FlashDrive/c_english.lan");
    for (const auto& [from, to] : { std::pair<std::string, std::string> { "[General]\nActivate\nOn\nOff\n",
                                        "[General]\nActivate\nO\"<&\n\"&>f\n" },
             std::pair<std::string, std::string> { "[ST]\nStatus\n", "[ST]\nS\"t<a&t>s\n" } }) {
        const size_t at = language.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        language.replace(at, from.size(), to);
    }
    Root.WriteFile("FlashDrive/c_english.lan", language);
    NextLogSettings.AlarmFormat = LogFormatXmlIndex;
    Start();
    StatusAlarm(true);
    StatusAlarm(false);
    Medium()->Activate(false);
    const std::string xml = LogFile("alarm/AL261216.XML");
    EXPECT_EQ(Problem(xml), "") << xml;
    EXPECT_NE(xml.find("Alarm=\"O&quot;&lt;&amp;\" Message=\"S&quot;t&lt;a&amp;t&gt;s"), std::string::npos) << xml;
    EXPECT_NE(xml.find("Alarm=\"&quot;&amp;&gt;f\""), std::string::npos) << xml;
}
