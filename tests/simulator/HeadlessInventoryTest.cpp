#include "HeadlessRun.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string Bytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// The screenshot is the golden picture of tests/data/dialogs. Set
// RO_UPDATE_GOLDEN=1 to write the picture anew (look at it first).
::testing::AssertionResult MatchesGolden(const std::string& shot, const std::string& name)
{
    const std::string golden = std::string(RO_TEST_DATA) + "/dialogs/" + name;
    if (const char* update = std::getenv("RO_UPDATE_GOLDEN"); update && *update == '1')
        std::filesystem::copy_file(shot, golden, std::filesystem::copy_options::overwrite_existing);
    if (Bytes(shot) == Bytes(golden))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the screenshot differs from " << golden;
}

// The default installation with its alarm messages of the start closed, in
// the Inventory ("to standby ?" confirmed) on the tab of Ext. regen. (IN4),
// whose "Hardware" field is touched: the list of the digital inputs.
const std::string ExtRegenHardwareList = "start\ntick 20\ntap 257 390\ntick 20\ntap 257 390\ntick 20\n"
                                         "tap 70 459\ntap 100 190\ntap 345 222\ntap 300 70\n"
                                         "tap 450 351\ntap 748 157\n";
// The row of IN5 in that list, and the OK of the question it asks.
const std::string TouchIn5 = "tap 590 331\n";
const std::string ConfirmOk = "tap 640 282\n";

// A flow on IN-mA1 and a recorder on OUT-mA1 that shows it between 0 and
// 20 l/h.
std::string RecorderSettings()
{
    char item[64];
    std::snprintf(item, sizeof item, "<r>%-7d,%-7d,%02X-%d</r>\n", 20, 0, 1, 30);
    return "<?xml version=\"1.0\"?>\n<data>\n<element_list>\n"
           "<element>\n<ttl>FL</ttl>\n<eid>90</eid>\n<rf>1</rf>\n<na>FL</na>\n"
           "<hwif>\n<hwn>1</hwn>\n<hwt>4</hwt>\n</hwif>\n</element>\n"
           "<element>\n<ttl>RC</ttl>\n<eid>80</eid>\n<rf>2</rf>\n<na>REC</na>\n"
           "<hwif>\n<hwn>1</hwn>\n<hwt>2</hwt>\n</hwif>\n<rellist>\n"
        + std::string(item) + "</rellist>\n</element>\n</element_list>\n</data>\n";
}

// The operator releases the recorder's output in the Inventory: Menu,
// Installation, "to standby ?" confirmed, Inventory, the recorder's tab, its
// "Hardware" field, the "------" row, the question confirmed. The output that
// showed 20,0 l/h (20 mA) falls to 0 and stays there.
TEST(HeadlessInventoryTest, AnOutputReleasedInTheInventoryComesToRest)
{
    TestDataRoot root;
    root.WriteFile("FlashDrive/c_qtx7x2x.dft", RecorderSettings());
    const HeadlessResult result = RunHeadless(root.Path(),
        "analog 14 3860\n"
        "start\n"
        "tick 40\n"
        "print outputs\n"
        "tap 70 459\ntap 100 190\ntap 345 222\ntap 300 70\n"
        "tap 480 111\n"
        "tap 748 157\ntap 540 131\ntap 640 282\n"
        "print windows\n"
        "tick\n"
        "print outputs\n"
        "tick 20\n"
        "print outputs\n");
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_EQ(result.Output,
        "outputs 0 3648 0 0 0 0 0 0 0\n"
        "windows 1 1000 1001\n"
        "outputs 0 0 0 0 0 0 0 0 0\n"
        "outputs 0 0 0 0 0 0 0 0 0\n");
}

// The rows after IN4 name their free inputs ("IN5: "), and the question
// before IN5 is taken names it.
TEST(HeadlessInventoryTest, TheHardwareListAndItsQuestionNameAFreeInput)
{
    TestDataRoot root;
    root.UseDefaultInstallation();
    const std::string list = root.HostPath("list.bmp");
    const std::string question = root.HostPath("question.bmp");
    const HeadlessResult result = RunHeadless(root.Path(),
        ExtRegenHardwareList + "print windows\nscreenshot " + list + "\n" + TouchIn5 + "print windows\nscreenshot "
            + question + "\n");
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_EQ(result.Output, "windows 1 1000 1001 1003\nwindows 1 1000 1001 1003 0\n");
    EXPECT_TRUE(MatchesGolden(list, "inventory_inputs_list.bmp"));
    EXPECT_TRUE(MatchesGolden(question, "inventory_change_to_free_input.bmp"));
}

// Moving Ext. regen. from IN4 to IN5 by touch (in standby, where its
// monitor is not armed), then closing the Inventory and the menus, is no
// alarm: the alarm history gets no record of the switch.
TEST(HeadlessInventoryTest, ASwitchMovedToAnotherInputWritesNoAlarmRecord)
{
    TestDataRoot root;
    root.UseDefaultInstallation();
    const HeadlessResult result = RunHeadless(root.Path(),
        ExtRegenHardwareList + TouchIn5 + ConfirmOk + "print windows\ntick 10\n"
            + "tap 593 432\ntap 300 432\ntap 100 432\nprint windows\ntick 30\nprint monitor 9\n");
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_EQ(result.Output, "windows 1 1000 1001\nwindows\nmonitor 9 1 1 0 Ext. regen. \n");
    const std::string history = root.ReadFile("Simulator/SimDrives/RAMDrive/a_alarm.log");
    EXPECT_NE(history.find("Off ,Default settings"), std::string::npos) << "the history is written:\n" << history;
    EXPECT_EQ(history.find("Ext. regen."), std::string::npos) << history;
    const std::string settings = root.ReadFile("Simulator/SimDrives/RAMDrive/a_program.xml");
    EXPECT_NE(settings.find("<na>RE</na>\n<hwif>\n<hwn>5</hwn>\n<hwt>3</hwt>"), std::string::npos)
        << "the switch is saved on IN5";
}

} // namespace
