/*
 * Cuts the saves and the first start at each of their device write steps and checks that the next
 * start still finds whole settings. CountSteps runs an operation once to learn its number of
 * steps; the tests then rebuild the same state for each step, arm the cut there, run the
 * operation, disarm, and start again through HostStart and Start. HostStart has to come before
 * Start, because it sets the marker by which the load finds bank 1. Each Start replaces File and
 * Record, so neither pointer may be kept across it.
 */
#include "core/DefaultLanguageTable.h"
#include "core/ObjectRegistry.h"
#include "core/TKroFileLanguage.h"
#include "core/TKroFileProgram.h"
#include "core/TKroTarget.h"
#include "hardware/DeviceWriteCut.h"
#include "hardware/HardwareAccess.h"
#include "hardware/NovRamMap.h"
#include "support/SettingsFixture.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

const std::string WorkingCopy = "Simulator/SimDrives/RAMDrive/a_program.xml";
const std::string ReportFile = "Simulator/SimDrives/RAMDrive/a_program.txt";
const std::string BankFile = "Simulator/SimDrives/FlashKRO/c_program.xml";
const std::string DefaultFile = "FlashDrive/c_qtx7x2x.dft";

// Every save and the first start are cut at each of their write steps in
// turn, as a power failure would; after each cut the files hold a whole old
// or a whole new image and the next start finds usable settings.
class SettingsPowerCutTest : public ::testing::Test {
protected:
    std::unique_ptr<TestDataRoot> Root;
    std::unique_ptr<TKroFileProgram> File;
    TestRecord* Record = nullptr;

    void SetUp() override
    {
        SetModelCode(Model7800);
        Registry.RegTarget = new TKroTarget("QTX7800", "qtx7x2x");
        Registry.RegLanguageFile = new TKroFileLanguage("none.lan", "QTX", "1000", DefaultLanguageTable);
        Registry.RegLanguageFile->Load();
    }

    void TearDown() override
    {
        DisarmDeviceWriteCut();
        File.reset();
        delete Registry.RegLanguageFile;
        delete Registry.RegTarget;
        Registry = ObjectRegistry {};
    }

    // The data root with the model's default file (values 5 and 6) and empty
    // RAM drive and flash; one root serves every cut.
    void FreshRoot()
    {
        // The old File goes before the files it worked on are removed; the next Start makes a new
        // one.
        File.reset();
        if (!Root)
            Root = std::make_unique<TestDataRoot>();
        for (const char* drive : { "Simulator/SimDrives/RAMDrive", "Simulator/SimDrives/FlashKRO" }) {
            std::filesystem::remove_all(Root->HostPath(drive));
            std::filesystem::create_directories(Root->HostPath(drive));
        }
        Root->WriteFile(DefaultFile, SettingsImage(5, 6));
    }

    // The host's presets of a start: bank 1 is marked when its file opens.
    void HostStart()
    {
        ResetHardwareRegisters();
        WriteNovRamByte(NovRestoreRequest, NovMarkerClear);
        // An answer of 0 means that the file is there. Its content is not looked at, so a torn
        // bank file would be marked newest as well; a store must therefore not leave one behind.
        if (CheckFileExists("SimDrives\\FlashKRO\\c_program.xml") == 0)
            WriteNovRamByte(NovBankMarker1, MarkerNewest);
    }

    uint32_t Start()
    {
        File = std::make_unique<TKroFileProgram>(nullptr);
        Record = new TestRecord("rec");
        File->Register(Record);
        uint32_t result = File->LoadSettings();
        File->ApplyOne(Record);
        return result;
    }

    // A device that runs on image 11/12 from its bank and whose record now
    // holds 21/22; its report is on the RAM drive.
    void RunningDevice()
    {
        FreshRoot();
        // The bank file must exist before HostStart, which would otherwise leave marker 1 unset
        // and send the load to the default file.
        Root->WriteFile(BankFile, SettingsImage(11, 12));
        HostStart();
        ASSERT_EQ(Start(), 0u);
        ASSERT_EQ(Record->A, 11);
        // Puts a whole report in place, so that a cut early in the writing of a new one must still
        // leave a complete file.
        ASSERT_EQ(File->WriteReport(), 0u);
        Record->A = 21;
        Record->B = 22;
    }

    // Whole image 11/12 or 21/22 (or, for the first start, 5/6).
    void ExpectWholeImage(const std::string& file, const std::string& where)
    {
        std::string text = Root->ReadFile(file);
        EXPECT_TRUE(text == SettingsImage(11, 12) || text == SettingsImage(21, 22) || text == SettingsImage(5, 6))
            << where << ": " << file << " holds\n" << text;
    }

    void ExpectWholeReport(const std::string& where)
    {
        std::string text = Root->ReadFile(ReportFile);
        const std::string end = "End of report\n" + std::string(53, '=') + "\n";
        // The report is judged by its ending alone, the last heading and 53 equals signs. The size
        // is compared first, since the subtraction would wrap around for a shorter text.
        EXPECT_TRUE(text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0)
            << where << ": the report is torn:\n" << text;
    }

    // Steps the operation takes without a cut.
    long CountSteps(const std::function<void()>& prepare, const std::function<void()>& operation)
    {
        // Runs unarmed, so its own writes are not counted. The count fits the later runs only if
        // they use the same preparation.
        prepare();
        ArmDeviceWriteCut(0);
        operation();
        long steps = DeviceWriteSteps();
        DisarmDeviceWriteCut();
        return steps;
    }
};

TEST_F(SettingsPowerCutTest, EverySaveLeavesAWholeImage)
{
    // Prepare runs before the cut is armed. StoreToFlash needs it to have the new image in the
    // working copy already; the other operations start from the record.
    struct Save {
        const char* Name;
        std::function<void(TKroFileProgram&)> Prepare;
        std::function<void(TKroFileProgram&)> Run;
        bool Report;
    } saves[] = {
        { "SaveXml", [](TKroFileProgram&) {}, [](TKroFileProgram& f) { f.SaveXml(); }, false },
        { "StoreToFlash", [](TKroFileProgram& f) { ASSERT_EQ(f.SaveXml(), 0u); },
            [](TKroFileProgram& f) { f.StoreToFlash(); }, false },
        { "WriteReport", [](TKroFileProgram&) {}, [](TKroFileProgram& f) { f.WriteReport(); }, true },
        { "Backup", [](TKroFileProgram&) {}, [](TKroFileProgram& f) { f.Backup(); }, true },
    };
    for (const Save& save : saves) {
        // File is looked up when each lambda runs; RunningDevice has replaced it by then, so
        // Prepare and Run get the new object.
        long steps = CountSteps([&] { RunningDevice(); save.Prepare(*File); }, [&] { save.Run(*File); });
        ASSERT_GT(steps, 2) << save.Name;
        for (long k = 1; k <= steps; ++k) {
            std::string where = std::string(save.Name) + " cut at step " + std::to_string(k);
            RunningDevice();
            save.Prepare(*File);
            ArmDeviceWriteCut(k);
            save.Run(*File);
            EXPECT_TRUE(DeviceWriteCutHappened()) << where;
            // Without this, the writes of the next start would still run under the cut.
            DisarmDeviceWriteCut();

            ExpectWholeImage(WorkingCopy, where);
            ExpectWholeImage(BankFile, where);
            if (save.Report)
                ExpectWholeReport(where);

            HostStart();
            EXPECT_EQ(Start(), 0u) << where;
            // Both values must come from one image; 11 with 22 would be a mixture of old and new.
            EXPECT_TRUE((Record->A == 11 && Record->B == 12) || (Record->A == 21 && Record->B == 22))
                << where << ": " << Record->A << "/" << Record->B;
        }
        // Without a cut the new image is in the bank.
        RunningDevice();
        EXPECT_EQ(File->Backup(), 0u);
        HostStart();
        EXPECT_EQ(Start(), 0u);
        EXPECT_EQ(Record->A, 21) << save.Name;
    }
}

TEST_F(SettingsPowerCutTest, FirstStartFromTheDefaultFile)
{
    // Initialise belongs to the first start because it rewrites the working copy and so has to
    // survive a cut too.
    auto firstStart = [&] {
        Start();
        File->Initialise();
    };
    long steps = CountSteps([&] { FreshRoot(); HostStart(); }, firstStart);
    ASSERT_GT(steps, 4);
    for (long k = 1; k <= steps; ++k) {
        std::string where = "first start cut at step " + std::to_string(k);
        FreshRoot();
        HostStart();
        ArmDeviceWriteCut(k);
        firstStart();
        EXPECT_TRUE(DeviceWriteCutHappened()) << where;
        DisarmDeviceWriteCut();
        // An early cut can come before the bank is stored. Then HostStart sets no marker and the
        // second start answers 32 from the default file; with the bank stored it answers 0. Both
        // ways must give 5 and 6.
        if (Root->Exists(BankFile))
            ExpectWholeImage(BankFile, where);

        HostStart();
        uint32_t result = Start();
        EXPECT_TRUE(result == 0 || result == 32) << where << ": " << result;
        EXPECT_EQ(Record->A, 5) << where;
        EXPECT_EQ(Record->B, 6) << where;
        EXPECT_EQ(File->CheckXmlFile(TKroFileProgram::WorkingCopyPath), 0u) << where;
        EXPECT_EQ(Root->ReadFile(DefaultFile), SettingsImage(5, 6)) << where << ": the default file is never written";
    }
}

TEST_F(SettingsPowerCutTest, CutAtTheFirstStepOfASaveWritesNothing)
{
    RunningDevice();
    std::string working = Root->ReadFile(WorkingCopy);
    std::string bank = Root->ReadFile(BankFile);
    std::string report = Root->ReadFile(ReportFile);
    ArmDeviceWriteCut(1);
    EXPECT_EQ(File->Backup(), 1u);
    DisarmDeviceWriteCut();
    EXPECT_EQ(Root->ReadFile(WorkingCopy), working);
    EXPECT_EQ(Root->ReadFile(BankFile), bank);
    EXPECT_EQ(Root->ReadFile(ReportFile), report);
    // A temporary file the cut left behind is replaced by the next save.
    EXPECT_EQ(File->Backup(), 0u);
    // The record still holds 21 and 22 after the failed call, so the repeated Backup brings them
    // to the bank.
    EXPECT_EQ(Root->ReadFile(BankFile), SettingsImage(21, 22));
}

} // namespace
