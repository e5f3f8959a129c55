/*
 * Checks how the two service records, the company name and the service number, are written as
 * tagged text, read back and printed in a report. The tests pass records through SavedText,
 * LoadFrom and ReportText and compare exact text, so spacing and line ends count. An empty text is
 * saved as a question mark and a question mark is read as empty, and the first two tests cover
 * this from both sides.
 */
#include "service/DAlias.h"
#include "service/DServiceNumber.h"
#include "support/RecordText.h"
#include "support/TestDataRoot.h"
#include "support/TestLanguage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class ServiceRecordsTest : public ::testing::Test {
protected:
    TestDataRoot Root;
    // Must stay below Root: members are built in the order of declaration, and this one takes
    // Root.
    TestLanguage Texts { Root, RecordReportSections };
    DAlias Alias;
    DServiceNumber ServiceNumber;

};

TEST_F(ServiceRecordsTest, EmptyTextsAreWrittenAsQuestionMarks)
{
    EXPECT_EQ(SavedText(Alias), "<alias>\n<cmp>?</cmp>\n</alias>\n");
    EXPECT_EQ(SavedText(ServiceNumber), "<servicenr>\n<sn>?</sn>\n</servicenr>\n");
}

TEST_F(ServiceRecordsTest, TextsRoundTripAndLongOnesAreCut)
{
    // The Read members hold what must arrive: 50 characters of company come back as 43, and 25 of
    // the number as 19. A text that starts with a question mark is read as empty, even "?odd".
    struct Case {
        std::string Company;
        std::string Number;
        std::string CompanyRead;
        std::string NumberRead;
    };
    const Case cases[] = {
        { "aqua_works-1.", "+49 (0)30 1234", "aqua_works-1.", "+49 (0)30 1234" },
        { std::string(50, 'c'), std::string(25, '7'), std::string(43, 'c'), std::string(19, '7') },
        { "?odd", "?", "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Company);
        DAlias alias;
        DServiceNumber number;
        LoadFrom(alias, "<alias>\n<cmp>" + c.Company + "</cmp>\n</alias>\n");
        LoadFrom(number, "<servicenr>\n<sn>" + c.Number + "</sn>\n</servicenr>\n");
        EXPECT_EQ(alias.Company, c.CompanyRead);
        EXPECT_EQ(number.Number, c.NumberRead);

        // Fresh records show that a second pass changes nothing: a cut text stays at 43
        // characters, and an empty one goes out as "?" and comes back empty.
        DAlias aliasAgain;
        DServiceNumber numberAgain;
        LoadFrom(aliasAgain, SavedText(alias));
        LoadFrom(numberAgain, SavedText(number));
        EXPECT_EQ(aliasAgain.Company, c.CompanyRead);
        EXPECT_EQ(numberAgain.Number, c.NumberRead);
    }
}

TEST_F(ServiceRecordsTest, AMissingGroupKeepsTheDefaults)
{
    // Differs from the empty default, so a load that cleared the field would show.
    std::strcpy(Alias.Company, "kept");
    LoadFrom(Alias, "<servicenr>\n<sn>123</sn>\n</servicenr>\n");
    EXPECT_STREQ(Alias.Company, "kept");
    LoadFrom(ServiceNumber, "<alias>\n<cmp>x</cmp>\n</alias>\n");
    EXPECT_STREQ(ServiceNumber.Number, "");
}

TEST_F(ServiceRecordsTest, Reports)
{
    EXPECT_EQ(ReportText(Alias),
        "\n"
        "=====================================================\n"
        "Names\n"
        "=====================================================\n"
        "\n"
        " Company            : \n");
    std::strcpy(Alias.Company, "aqua");
    std::strcpy(ServiceNumber.Number, "0049 30 1234");
    EXPECT_EQ(ReportText(Alias).substr(ReportText(Alias).rfind(" Company")), " Company            : aqua\n");
    EXPECT_EQ(ReportText(ServiceNumber),
        "=====================================================\n"
        "Service number\n"
        "=====================================================\n"
        "\n"
        " Service number     : 0049 30 1234\n"
        "\n");
}

} // namespace
