/*
 * Checks how device paths with backslashes are mapped to files below a temporary data root, and
 * the file and folder functions built on that mapping. Relative paths start in the root's
 * Simulator folder, so one ".." reaches the root, where FlashDrive lies, and a second would leave
 * it and is refused. Names match without regard to case, and the result follows the folders when
 * they change. The functions report a refused path as an ordinary failure: null, false or -1.
 */
#include "hardware/DeviceFile.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

class DeviceFileTest : public ::testing::Test {
protected:
    TestDataRoot Root;
    // Turns a refusal into a text, so that both outcomes can be compared as strings.
    std::string Host(const char* devicePath)
    {
        std::string host;
        return DeviceHostPath(devicePath, host) ? host : std::string("refused");
    }
};

TEST_F(DeviceFileTest, DevicePathsMapBelowTheDataRoot)
{
    const std::string root = Root.Path();
    EXPECT_EQ(Host("..\\FlashDrive\\c_sw.ini"), root + "/FlashDrive/c_sw.ini");
    EXPECT_EQ(Host("SimDrives\\RAMDrive\\a_program.xml"), root + "/Simulator/SimDrives/RAMDrive/a_program.xml");
    EXPECT_EQ(Host("im_bitmaps\\dis0.bmp"), root + "/Simulator/im_bitmaps/dis0.bmp");
    EXPECT_EQ(Host(".\\SimDrives\\\\SD_Card\\x"), root + "/Simulator/SimDrives/SD_Card/x");
}

TEST_F(DeviceFileTest, PathsThatLeaveTheRootOrAreAbsoluteAreRefused)
{
    // The root itself is refused too, as ".." shows. In "SimDrives\..\..\..\x" the first ".."
    // undoes SimDrives, the second reaches the root and the third leaves it, so the steps have to
    // be followed one by one.
    for (const char* path : { "..\\..\\etc\\passwd", "..\\..", "..", "\\SimDrives\\x", "/etc/passwd", "C:\\x",
             "SimDrives\\..\\..\\..\\x", "" })
        EXPECT_EQ(Host(path), "refused") << path;
    EXPECT_EQ(DeviceFileOpen("..\\..\\outside.txt", "w"), nullptr);
    EXPECT_EQ(DeviceFileOpen(nullptr, "r"), nullptr);
}

TEST_F(DeviceFileTest, ComponentsMatchWithoutRegardToCase)
{
    Root.WriteFile("Simulator/SimDrives/SD_Card/Q7850/LOG/file.txt", "x");
    EXPECT_EQ(Host("simdrives\\sd_card\\Q7850\\log\\FILE.TXT"),
        Root.Path() + "/Simulator/SimDrives/SD_Card/Q7850/LOG/file.txt");
    // A new component keeps the case it was given.
    EXPECT_EQ(Host("SimDrives\\SD_Card\\Q7850\\Log\\New.txt"),
        Root.Path() + "/Simulator/SimDrives/SD_Card/Q7850/LOG/New.txt");
    FILE* file = DeviceFileOpen("SIMDRIVES\\SD_CARD\\q7850\\LOG\\file.txt", "r");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(std::fgetc(file), 'x');
    std::fclose(file);
}

// Paths resolved again give what the folders hold now: a folder renamed to
// another case, a file added in another case (also when its folder's time
// does not change, as within one tick of a coarse clock), a folder removed.
TEST_F(DeviceFileTest, ResolvedPathsFollowTheFolders)
{
    namespace fs = std::filesystem;
    const std::string card = Root.Path() + "/Simulator/SimDrives/SD_Card/";
    Root.WriteFile("Simulator/SimDrives/SD_Card/Q/LOG/a.txt", "x");
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // The time is set back an hour, so that the later change to one second more is certain to
    // differ, however coarse the file system's clock is.
    fs::last_write_time(card + "Q/LOG", old);
    EXPECT_EQ(Host("SimDrives\\SD_Card\\q\\log\\A.TXT"), card + "Q/LOG/a.txt");
    EXPECT_EQ(Host("SimDrives\\SD_Card\\q\\log\\B.TXT"), card + "Q/LOG/B.TXT");

    Root.WriteFile("Simulator/SimDrives/SD_Card/Q/LOG/b.txt", "y");
    fs::last_write_time(card + "Q/LOG", old + std::chrono::seconds(1));
    EXPECT_EQ(Host("SimDrives\\SD_Card\\q\\log\\B.TXT"), card + "Q/LOG/b.txt");

    fs::create_directories(card + "R");
    const auto now = fs::last_write_time(card + "R");
    EXPECT_EQ(Host("SimDrives\\SD_Card\\R\\C.TXT"), card + "R/C.TXT");
    Root.WriteFile("Simulator/SimDrives/SD_Card/R/c.txt", "z");
    // Puts the folder time back to what it was before c.txt was added. A result remembered by
    // folder time alone would still give C.TXT here.
    fs::last_write_time(card + "R", now);
    EXPECT_EQ(Host("SimDrives\\SD_Card\\R\\C.TXT"), card + "R/c.txt");

    fs::rename(card + "Q/LOG", card + "Q/lOg");
    EXPECT_EQ(Host("SimDrives\\SD_Card\\q\\log\\A.TXT"), card + "Q/lOg/a.txt");
    EXPECT_TRUE(DeviceFileExists("SimDrives\\SD_Card\\q\\log\\A.TXT"));
    fs::remove_all(card + "Q");
    EXPECT_FALSE(DeviceFileExists("SimDrives\\SD_Card\\q\\log\\A.TXT"));
    EXPECT_FALSE(DeviceFolderExists("SimDrives\\SD_Card\\q\\log"));
    // With the folder gone nothing is left to match, so the path returns to the spelling it was
    // given.
    EXPECT_EQ(Host("SimDrives\\SD_Card\\q\\log\\A.TXT"), card + "q/log/A.TXT");
}

TEST_F(DeviceFileTest, FoldersRenameAndRemove)
{
    EXPECT_FALSE(DeviceFolderExists("SimDrives\\SD_Card\\Q7850"));
    EXPECT_EQ(DeviceMakeFolder("SimDrives\\SD_Card\\Q7850"), 0);
    EXPECT_TRUE(DeviceFolderExists("simdrives\\sd_card\\q7850"));
    // Making a folder that exists counts as success, but a missing parent is not created:
    // "Missing\Deep" fails.
    EXPECT_EQ(DeviceMakeFolder("SimDrives\\SD_Card\\Q7850"), 0);
    EXPECT_EQ(DeviceMakeFolder("SimDrives\\Missing\\Deep"), -1);
    // A folder does not open as a file.
    EXPECT_EQ(DeviceFileOpen("SimDrives\\SD_Card", "r"), nullptr);

    Root.WriteFile("Simulator/SimDrives/RAMDrive/a.tmp", "new");
    Root.WriteFile("Simulator/SimDrives/RAMDrive/a.xml", "old");
    // The rename replaces an existing target, so a file can be written under a temporary name and
    // then take the place of the old one.
    EXPECT_EQ(DeviceFileRename("SimDrives\\RAMDrive\\a.tmp", "SimDrives\\RAMDrive\\a.xml"), 0);
    EXPECT_EQ(Root.ReadFile("Simulator/SimDrives/RAMDrive/a.xml"), "new");
    EXPECT_EQ(DeviceFileRemove("SimDrives\\RAMDrive\\a.xml"), 0);
    EXPECT_EQ(DeviceFileRemove("SimDrives\\RAMDrive\\a.xml"), -1);
    EXPECT_EQ(DeviceFileRemove("..\\..\\x"), -1);
}

TEST_F(DeviceFileTest, AnythingAtThePathExists)
{
    EXPECT_TRUE(DeviceFileExists("..\\FlashDrive\\C_SW.INI"));
    EXPECT_TRUE(DeviceFileExists("SimDrives\\SD_Card"));
    EXPECT_FALSE(DeviceFileExists("..\\FlashDrive\\missing.xml"));
    // False because the path is refused, whether or not the host has such a file.
    EXPECT_FALSE(DeviceFileExists("..\\..\\..\\etc\\passwd"));
    EXPECT_FALSE(DeviceFileExists(nullptr));
}

TEST_F(DeviceFileTest, WildcardFolderChecksMatchFoldersByPatternWithoutRegardToCase)
{
    Root.WriteFile("Simulator/SimDrives/SD_Card/QTX7800/software/original/V1010300/x.txt", "x");
    Root.WriteFile("Simulator/SimDrives/SD_Card/QTX7800/software/oem/readme.txt", "x");
    // The pattern applies to the last part of the path: "v*" finds V1010300. The parts before it
    // have to exist, which is why BACKUP fails.
    EXPECT_TRUE(DeviceFolderMatches("SimDrives\\SD_Card\\QTX7800\\SOFTWARE\\ORIGINAL\\v*"));
    EXPECT_FALSE(DeviceFolderMatches("SimDrives\\SD_Card\\QTX7800\\SOFTWARE\\OEM\\*")) << "a file is no folder";
    EXPECT_FALSE(DeviceFolderMatches("SimDrives\\SD_Card\\QTX7800\\SOFTWARE\\BACKUP\\v*"));
    EXPECT_FALSE(DeviceFolderMatches("..\\..\\*"));
}

TEST_F(DeviceFileTest, MatchingFilesAreCopiedIntoANewFolderTree)
{
    Root.WriteFile("FlashDrive/a.lan", "language");
    Root.WriteFile("FlashDrive/b.fnt", "font");
    Root.WriteFile("FlashDrive/noextension", "n");
    // The missing target folders are created on the way, unlike with DeviceMakeFolder. The pattern
    // "*.*" requires a dot in the name, so "noextension" stays behind.
    EXPECT_EQ(DeviceCopyFiles("..\\FlashDrive", "*.*", "SimDrives\\SD_Card\\M\\software\\oem\\v1\\data\\"), 0);
    EXPECT_EQ(Root.ReadFile("Simulator/SimDrives/SD_Card/M/software/oem/v1/data/a.lan"), "language");
    EXPECT_EQ(Root.ReadFile("Simulator/SimDrives/SD_Card/M/software/oem/v1/data/b.fnt"), "font");
    EXPECT_FALSE(DeviceFileExists("SimDrives\\SD_Card\\M\\software\\oem\\v1\\data\\noextension"));
    EXPECT_EQ(DeviceCopyFiles("..\\FlashDrive", "*.*", "..\\..\\outside\\"), -1);
    EXPECT_EQ(DeviceCopyFiles("..\\Missing", "*.*", "SimDrives\\x\\"), -1);
}

} // namespace
