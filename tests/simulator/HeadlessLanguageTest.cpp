/*
 * Checks through bit 2 of the printed start flags whether the language file was accepted at the
 * start. Each test prepares the files on its data root, runs a short script and reads the flags
 * from the output. The bit is clear after a good file and set after a missing, foreign or wrongly
 * named one.
 */
#include "HeadlessRun.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// The start flags a run prints; -1 when it printed none.
long StartFlagsOf(const HeadlessResult& result)
{
    const std::string prefix = "startflags ";
    const size_t at = result.Output.find(prefix);
    // stol stops at the first character that is no digit, so later output does no harm.
    return at == std::string::npos ? -1 : std::stol(result.Output.substr(at + prefix.size()));
}

class HeadlessLanguageTest : public ::testing::Test {
protected:
    TestDataRoot Root;

    long RunStartFlags()
    {
        // A function that returns a value cannot use ASSERT_EQ, so a failed run is recorded here
        // and the caller goes on.
        const HeadlessResult result = RunHeadless(Root.Path(), "start\ntick 3\nprint startflags\n");
        EXPECT_EQ(result.ExitCode, 0) << result.Output;
        return StartFlagsOf(result);
    }
};

TEST_F(HeadlessLanguageTest, TheShippedLanguageFileLoads)
{
    const long flags = RunStartFlags();
    // This must come before the bit test: -1 has every bit set, so missing flags would otherwise
    // look like a set language flag.
    ASSERT_GE(flags, 0);
    EXPECT_EQ(flags & 2, 0);
}

TEST_F(HeadlessLanguageTest, AMissingOrForeignLanguageFileSetsTheLanguageFlag)
{
    // Read first, because the loop removes and overwrites the shipped file; the last step puts it
    // back to show that the flag clears again.
    const std::string shipped = Root.ReadFile("FlashDrive/c_english.lan");
    struct Case {
        const char* Name;
        bool Present;
        std::string Content;
    };
    const Case cases[] = {
        { "missing", false, "" },
        { "other product", true, "[ID]\nABC\n1000\n[]\n[General]\nActivate\nOn\nOff\n[]\n" },
        { "other version", true, "[ID]\nQTX\n1001\n[]\n[General]\nActivate\nOn\nOff\n[]\n" },
        { "no identity", true, "[General]\nActivate\nOn\nOff\n[]\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Removing a file that is already gone is no error here, as happens in the case after
        // "missing".
        std::filesystem::remove(Root.HostPath("FlashDrive/c_english.lan"));
        if (c.Present)
            Root.WriteFile("FlashDrive/c_english.lan", c.Content);
        const long flags = RunStartFlags();
        ASSERT_GE(flags, 0);
        EXPECT_EQ(flags & 2, 2);
    }

    Root.WriteFile("FlashDrive/c_english.lan", shipped);
    EXPECT_EQ(RunStartFlags() & 2, 0);
}

TEST_F(HeadlessLanguageTest, TheSavedLanguageChoiceNamesTheFileThatIsOpened)
{
    const std::string english = Root.ReadFile("FlashDrive/c_english.lan");
    Root.WriteFile("FlashDrive/c_chosen.lan", english);
    Root.WriteFile("FlashDrive/x.lan", english);
    struct Case {
        const char* File;
        long Flag;
    };
    // The shipped c_english.lan stays in place throughout, so a 2 also shows that its presence
    // does not clear the flag for a bad choice. x.lan is a copy of it, so the last two cases fail
    // on the name and not on the content.
    const Case cases[] = {
        { "c_chosen.lan", 0 },
        { "c_missing.lan", 2 },
        // Names that would reach a good file but are not bare file names.
        { "..\\FlashDrive\\x.lan", 2 },
        { "../FlashDrive/x.lan", 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        // The saved choice is written anew before each run, so no case inherits the one before it.
        Root.WriteFile("Simulator/SimDrives/FlashKRO/c_program.xml",
            std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data>\n<lan>\n<value>1</value>\n"
                        "<text>Chosen</text>\n<file>")
                + c.File + "</file>\n</lan>\n</data>\n");
        const long flags = RunStartFlags();
        ASSERT_GE(flags, 0);
        EXPECT_EQ(flags & 2, c.Flag);
        // The choice is kept as it was stored, so the next start tries it again.
        EXPECT_NE(Root.ReadFile("Simulator/SimDrives/RAMDrive/a_program.xml").find(std::string("<file>") + c.File + "</file>"),
            std::string::npos);
    }
}

} // namespace
