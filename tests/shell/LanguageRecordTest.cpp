/*
 * Checks that the language record survives a trip through its settings text, with defaults for
 * what the text leaves out and names cut to a fixed length, and that its report section shows the
 * language text.
 */
#include "shell/DLanguage.h"
#include "support/RecordText.h"
#include "support/TestDataRoot.h"
#include "support/TestLanguage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class LanguageRecordTest : public ::testing::Test {
protected:
    TestDataRoot Root;
    // Built from Root, so it has to be declared after it: members are constructed in the order
    // they stand here.
    TestLanguage Texts { Root, RecordReportSections };
    DLanguage Language;

};

TEST_F(LanguageRecordTest, DefaultsToEnglishAndSavesItsThreeLeaves)
{
    EXPECT_EQ(SavedText(Language),
        "<lan>\n<value>0</value>\n<text>English</text>\n<file>c_english.lan</file>\n</lan>\n");
}

TEST_F(LanguageRecordTest, LoadsTheChoiceAndCutsLongNames)
{
    LoadFrom(Language,
        "<lan>\n<value>2</value>\n<text>Nederlands und mehr</text>\n<file>c_dutch_language_file_long.lan</file>\n"
        "</lan>\n");
    EXPECT_EQ(Language.Value, 2);
    // The text keeps 12 characters, the ten of "Nederlands", the space and the "u"; the file name
    // keeps 22 of its 30.
    EXPECT_STREQ(Language.Text, "Nederlands u");
    EXPECT_STREQ(Language.File, "c_dutch_language_file_");

    DLanguage again;
    // A name that was already cut must come back from a save unchanged, not cut again.
    LoadFrom(again, SavedText(Language));
    EXPECT_EQ(again.Value, 2);
    EXPECT_STREQ(again.Text, "Nederlands u");
    EXPECT_STREQ(again.File, "c_dutch_language_file_");
}

TEST_F(LanguageRecordTest, AMissingLeafKeepsItsDefault)
{
    LoadFrom(Language, "<lan>\n<value>1</value>\n</lan>\n");
    EXPECT_EQ(Language.Value, 1);
    EXPECT_STREQ(Language.Text, "English");
    EXPECT_STREQ(Language.File, "c_english.lan");
}

TEST_F(LanguageRecordTest, ReportNamesTheLanguage)
{
    EXPECT_EQ(ReportText(Language),
        "=====================================================\n"
        "Language\n"
        "=====================================================\n"
        "\n"
        " Language           : English\n"
        "\n");
}

} // namespace
