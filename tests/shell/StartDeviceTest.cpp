/*
 * Runs the whole device start-up on a fresh data root and checks what it leaves behind: the order
 * of its progress calls, the registry entries, the settings files and the elements built from
 * them. Whatever the start is to find, such as a screen, a board, an element kind or a settings
 * file, must be in place before StartDevice is called. The results are then read from the global
 * registry and from the files below the root.
 */
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "core/TKroFileProgram.h"
#include "core/TKroTarget.h"
#include "gui/TKroTFT.h"
#include "gui/TKroScreen.h"
#include "hardware/HKroComPort.h"
#include "hardware/DClock.h"
#include "hardware/HardwareAccess.h"
#include "hardware/NovRamMap.h"
#include "hardware/TKroNovRAM.h"
#include "process/TKroElementList.h"
#include "process/TKroSystemManager.h"
#include "ro/TKroRoElementList.h"
#include "service/DAlias.h"
#include "service/DSecurityCodes.h"
#include "service/DServiceNumber.h"
#include "shell/DLanguage.h"
#include "shell/ReleaseDevice.h"
#include "shell/StartDevice.h"
#include "shell/TKroApplication.h"
#include "shell/RunDeviceTick.h"
#include "support/Device7800Test.h"
#include "support/ScopedElementKind.h"
#include "support/TestElements.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// A screen that writes down the start-up's progress calls.
class ProgressScreen : public TKroScreen {
public:
    // The journal belongs to the caller and is only referred to, so a test can read the entries
    // without asking the screen.
    explicit ProgressScreen(std::vector<std::string>& journal)
        : TKroScreen(800, 480)
        , Journal(journal)
    {
    }
    void ShowStartupProgress(int percent, const char* word1, const char* word2) override
    {
        // Percent 10 with "Defining" and "lists" becomes "10 Defining lists", the form the
        // expected lists use.
        Journal.push_back(std::to_string(percent) + " " + word1 + " " + word2);
    }
    // The word in front keeps a bar apart from a stage, as both carry a percentage.
    void ShowProgressBar(int percent) override { Journal.push_back("bar " + std::to_string(percent)); }
    void ShowMessageBox(const char* title, const char* line1, const char* line2) override
    {
        Journal.push_back(std::string("box ") + title + "/" + line1 + "/" + line2);
    }
    void Flush() override { Journal.push_back("flush"); }

private:
    std::vector<std::string>& Journal;
};

using StartDeviceTest = Device7800Test;

TEST_F(StartDeviceTest, StagesAndBarsComeInTheirFixedOrder)
{
    std::vector<std::string> journal;
    // Put in place before the start, which reports to the screen it finds in the registry.
    Registry.RegScreen = new ProgressScreen(journal);
    StartDevice();
    // Each stage is followed by its own bars, beginning at 0. The bar need not only rise: the
    // languages stage goes back from 100 to 50. The whole journal is compared, so an additional
    // call fails the test as much as a missing one.
    const std::vector<std::string> expected {
        "0 Scanning Hardware", "bar 0", "bar 50", "bar 100",
        "10 Defining lists", "bar 0", "bar 50", "bar 100",
        "20 Loading Configuration", "bar 0", "bar 100",
        "30 Loading Languages", "bar 0", "bar 50", "bar 100", "bar 50",
        "40 Loading Images", "bar 0", "bar 50", "bar 100",
        "45 Building Items", "bar 0", "bar 50", "bar 100",
        "50 Initialize Items", "bar 0", "bar 30", "bar 40", "bar 50", "bar 60", "bar 70", "bar 80", "bar 90",
        "bar 100",
        "70 Initialize Settings", "bar 0", "bar 100",
        "80 Install Scheme", "bar 0", "bar 50", "bar 100",
        "85 Install Languages", "bar 0", "bar 100",
    };
    EXPECT_EQ(journal, expected);
}

TEST_F(StartDeviceTest, FillsEventRecordAndCellStoreAndClearsTheTick)
{
    // Leftovers the start has to clear. The Ethernet entry is no real object, so it must be
    // overwritten without being used or deleted.
    Registry.TickPending = 1;
    Registry.RegEthernet = reinterpret_cast<TKroObject*>(0x1);
    StartDevice();
    ASSERT_NE(Registry.RegEvent, nullptr);
    EXPECT_EQ(Registry.RegEvent->What, 0u);
    EXPECT_NE(Registry.RegNovRam, nullptr);
    EXPECT_EQ(Registry.TickPending, 0);
    EXPECT_EQ(Registry.RegEthernet, nullptr);
    EXPECT_EQ(StartFlags, uint32_t(StartSettingsFromDefault)) << "a fresh root starts from the default settings";
    EXPECT_FALSE(DeviceHalted);

    // The cell store lies over the battery RAM of the interface.
    uint32_t index = 0;
    // The cell handed out here must be the very first of the battery RAM, which shows where the
    // store was laid.
    uint32_t* cell = Registry.RegNovRam->Allocate(&index);
    EXPECT_EQ(reinterpret_cast<uint8_t*>(cell), GetBatteryRam());
}

TEST_F(StartDeviceTest, TheViewTreeRootSpansTheScreen)
{
    std::vector<std::string> journal;
    Registry.RegScreen = new ProgressScreen(journal);
    StartDevice();
    ASSERT_NE(Registry.RegApplication, nullptr);
    // The corners are inclusive, so a screen of 800 by 480 ends at 799 and 479.
    EXPECT_EQ(Registry.RegApplication->Bounds(), (TKroRect { 0, 0, 799, 479 }));
    EXPECT_EQ(Registry.RegApplication->Owner, nullptr);
    EXPECT_FALSE(Registry.RegApplication->State & VsSelectable);
}

TEST_F(StartDeviceTest, WithoutAScreenThereIsNoViewTree)
{
    // No screen was put into the registry, and the start does not make one up for the view tree.
    StartDevice();
    EXPECT_EQ(Registry.RegApplication, nullptr);
}

TEST_F(StartDeviceTest, LargeModelsGetTheirIdentityAndPanel)
{
    // The name is the same for all four models; they differ in the file prefix and in whether the
    // screen is the panel.
    struct Case {
        int32_t Model;
        const char* Name;
        const char* Prefix;
        bool Panel;
    } cases[] = {
        { Model7800, "QTX7800", "qtx7x2x", true },
        { Model7850, "QTX7800", "qtx7x1x", true },
        { Model7500, "QTX7800", "qtx7800", false },
        { Model7200, "QTX7800", "qtx7800", false },
    };
    for (const Case& c : cases) {
        // A fresh target for each model, so that a prefix set for the model before cannot carry
        // over. The last two models are expected to leave the starting values as they are.
        delete Registry.RegTarget;
        Registry.RegTarget = new TKroTarget("QTX7800", "qtx7800");
        SetModelCode(c.Model);
        // Called directly, since the identity and the screen can be checked without a complete
        // start.
        CreateTargetAndScreen();
        EXPECT_STREQ(Registry.RegTarget->Name(), c.Name) << c.Model;
        EXPECT_STREQ(Registry.RegTarget->FilePrefix(), c.Prefix) << c.Model;
        // Every model has a screen; only the large models draw on the panel.
        ASSERT_NE(Registry.RegScreen, nullptr) << c.Model;
        EXPECT_EQ(dynamic_cast<TKroTFT*>(Registry.RegScreen) != nullptr, c.Panel) << c.Model;
    }
    // The model code is global and would otherwise stay at the last case.
    SetModelCode(Model7800);
}

TEST_F(StartDeviceTest, CreatesBothSerialPortsEmpty)
{
    StartDevice();
    ASSERT_NE(Registry.RegPortRs485, nullptr);
    ASSERT_NE(Registry.RegPortRs232, nullptr);
    EXPECT_NE(dynamic_cast<HKroComPortRS485*>(Registry.RegPortRs485), nullptr);
    EXPECT_NE(dynamic_cast<HKroComPortRS232*>(Registry.RegPortRs232), nullptr);
    EXPECT_EQ(Registry.RegPortRs485->TxCount(), 0u);
    EXPECT_EQ(Registry.RegPortRs232->RxCount(), 0u);
    EXPECT_EQ(Registry.RegPortRs232->Busy, 0u);
}

TEST_F(StartDeviceTest, SettingsRecordsAreRegisteredInTheirOrderAndWritten)
{
    StartDevice();
    ASSERT_FALSE(DeviceHalted);
    ASSERT_NE(Registry.RegProgramFile, nullptr);
    std::vector<TKroObject*> expected { Registry.RegLanguage, Registry.RegSecurityCodes, Registry.RegServiceNumber };
    // The clock may be absent; if there is one, its place is between the service number and the
    // alias.
    if (Registry.RegClock)
        expected.push_back(Registry.RegClock);
    expected.push_back(Registry.RegAlias);
    // The records are compared by address, so the list must go in as its TKroStreamableItem part,
    // which is the one that is linked.
    expected.push_back(static_cast<TKroStreamableItem*>(Registry.RegElementList));
    std::vector<TKroObject*> registered;
    // The records form a chain through their own Link, and walking it gives the order in which
    // they were registered.
    for (TKroObject* record = Registry.RegProgramFile->Records().First; record; record = record->Link)
        registered.push_back(record);
    EXPECT_EQ(registered, expected);
    EXPECT_EQ(Registry.RegProgramFile->CheckXmlFile(TKroFileProgram::WorkingCopyPath), 0u);
    EXPECT_TRUE(Root.Exists("Simulator/SimDrives/RAMDrive/a_program.txt"));
    // With no settings of its own yet, the device ends up with an exact copy of the default file
    // in its flash.
    EXPECT_EQ(Root.ReadFile("Simulator/SimDrives/FlashKRO/c_program.xml"),
        Root.ReadFile("FlashDrive/c_qtx7x2x.dft"));
    EXPECT_EQ(Registry.RegProgramFile->Root(), nullptr) << "the parse is freed after the initialisation";
}

TEST_F(StartDeviceTest, ElementListAndSystemManagerAreBuiltOverTheChannelGroups)
{
    // Set before the start, so that the board is already there when the channel groups are handed
    // to the element list.
    SetBoardPresent(0, 1);
    StartDevice();
    ASSERT_FALSE(DeviceHalted);
    auto* list = dynamic_cast<TKroRoElementList*>(Registry.RegElementList);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->ConductivityGroup, Registry.RegHwGroup5);
    EXPECT_EQ(list->BatteryGroup, Registry.RegHwGroup10);
    EXPECT_EQ(list->Group7, Registry.RegHwGroup7);
    EXPECT_EQ(list->BacklightGroup, Registry.RegHwGroup11);
    EXPECT_EQ(list->CurrentOutputGroup, Registry.RegHwGroup8);
    EXPECT_EQ(list->CurrentInputGroup, Registry.RegHwGroup9);
    EXPECT_EQ(list->CellStore, Registry.RegNovRam);
    ASSERT_NE(Registry.RegSystemManager, nullptr);
    EXPECT_EQ(Registry.RegSystemManager->GetElementList(), list);
    EXPECT_EQ(list->Owner, Registry.RegSystemManager);
    EXPECT_EQ(list->TKroGroup::First, nullptr) << "the default settings hold no element";
    EXPECT_NE(Root.ReadFile("Simulator/SimDrives/RAMDrive/a_program.xml").find("<element_list>\n</element_list>\n"),
        std::string::npos);
}

// The elements of the settings file take part in the start-up and in every
// pass: monitors first to last, then the event last to first.
TEST_F(StartDeviceTest, ElementsOfTheSettingsRunInEveryPass)
{
    // Static, because the lambda below captures nothing and can still reach it. It outlives the
    // test, hence the clear.
    static std::vector<std::string> log;
    log.clear();
    // Both elements are created with number 0 and the text A. The second appears in the log as B
    // only once its text has been read from the settings.
    const TKroElementKind row { 104,
        [](TKroRoElementList&) -> TKroElement* { return new TestElement(0, "A", &log); }, nullptr, nullptr, false };
    // Must stand before the start, which looks up 104 when it builds the two elements.
    ScopedElementKind kind(row);
    Root.WriteFile("FlashDrive/c_qtx7x2x.dft",
        "<?xml version=\"1.0\"?>\n<data>\n<element_list>\n<element>\n<ttl>A</ttl>\n<eid>104</eid>\n"
        "<rf>3</rf>\n</element>\n<element>\n<ttl>B</ttl>\n<eid>104</eid>\n<rf>4</rf>\n</element>\n"
        "</element_list>\n</data>\n");
    StartDevice();
    ASSERT_FALSE(DeviceHalted);
    // Each step runs through both elements before the next one begins, so an element can count on
    // the other having finished the step before.
    EXPECT_EQ(log,
        (std::vector<std::string> { "related A", "related A", "links A", "links B", "initialise A", "initialise B",
            "apply A", "apply B" }));
    auto* first = static_cast<TKroElement*>(Registry.RegElementList->TKroGroup::First);
    ASSERT_NE(first, nullptr);
    // The 3 comes from the file and replaces the 0 given at creation.
    EXPECT_EQ(first->GetNumber(), 3);
    EXPECT_STREQ(first->GetText(), "A") << "texts are loaded";

    // The inputs report their state once, in the first pass.
    RunDeviceTick();
    log.clear();
    RunDeviceTick();
    EXPECT_TRUE(log.empty()) << "an idle pass reaches no element";
    // This flag is what makes a pass reach the elements; the pass before ran without it and logged
    // nothing.
    Registry.TickPending = 1;
    RunDeviceTick();
    EXPECT_EQ(log, (std::vector<std::string> { "monitors A", "monitors B", "event B", "event A" }));
}

TEST_F(StartDeviceTest, NoSettingsSourceHaltsWithTheFatalMessage)
{
    // The default file is the last source a fresh root has, so nothing is left to load.
    std::filesystem::remove(Root.HostPath("FlashDrive/c_qtx7x2x.dft"));
    std::vector<std::string> journal;
    Registry.RegScreen = new ProgressScreen(journal);
    StartDevice();
    EXPECT_TRUE(DeviceHalted);
    EXPECT_EQ(StartFlags, uint32_t(StartNoSettings));
    const std::vector<std::string> tail { "20 Loading Configuration", "bar 0",
        "box System Error/Undefined Settings/Reload Software", "flush" };
    ASSERT_GE(journal.size(), tail.size());
    // Only the end is compared, as the earlier stages have their own test. The size check before
    // it keeps end() - 4 inside the journal. The bar of stage 20 stays at 0 because the start
    // stops there.
    EXPECT_EQ(std::vector<std::string>(journal.end() - 4, journal.end()), tail);
    EXPECT_EQ(Registry.RegLanguage, nullptr) << "nothing after the settings load runs";
    EXPECT_EQ(Registry.RegApplication, nullptr);
}

} // namespace
