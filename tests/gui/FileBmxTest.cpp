#include "gui/BuiltInImages.h"
#include "gui/SchemeImages.h"
#include "gui/TKroFileBmx.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

class FileBmxTest : public ::testing::Test {
protected:
    TestDataRoot Root;

    void TearDown() override { ReleaseSchemeImages(); }
    uint32_t LoadImages(const std::string& content)
    {
        Root.WriteFile("FlashDrive/c_images.bmx", content);
        TKroFileBmx reader;
        return reader.Load();
    }
    static int DefaultSlots()
    {
        int count = 0;
        for (TKroBitMap* image : SchemeImages)
            count += image == &ImgDefault;
        return count;
    }
};

// The section of a 1 x 4 image of kind 2 whose pixels are the digit given.
std::string Section(const char* name, char digit)
{
    const std::string word(4, digit);
    return std::string("[") + name + "]\n" + name + "\n2\n1\n4\n" + word + "\n" + word + "\n" + word + "\n" + word
        + "\n";
}

TEST_F(FileBmxTest, TheDeviceImageFileFillsEverySlotInOrder)
{
    TKroFileBmx reader;
    ASSERT_EQ(reader.Load(), 0u);
    for (int slot = 0; slot < SchemeImageCount; ++slot) {
        ASSERT_NE(SchemeImages[slot], nullptr);
        ASSERT_NE(SchemeImages[slot], &ImgDefault) << SchemeImageSections[slot];
        EXPECT_EQ(SchemeImages[slot]->Id, 17 + slot);
    }
    // Symbols that stand on vertical pipes have turned copies.
    EXPECT_EQ(SchemeImages[ImgValveOpenHor]->Kind, 2);
    EXPECT_EQ(SchemeImages[ImgPumpOnHor]->Kind, 4);
    // The three-way valve is drawn from 8 pixels left of and above its point.
    EXPECT_EQ(SchemeImages[Img3WayValveStraight]->WidthWords(0), 4);
    EXPECT_EQ(SchemeImages[Img3WayValveStraight]->Height(0), 16);
}

TEST_F(FileBmxTest, ReadsASectionAfterItsCommentLine)
{
    // The comment line may look like a number; the kind is the line after it.
    for (const char* content : { "images\n[Sensor]\n9\n1\n2\n3\n0123 4567\n89AB CDEF\nFFFF 0000\n",
             "images\r\n[Sensor]\r\n9\r\n1\r\n2\r\n3\r\n0123 4567\r\n89AB CDEF\r\nFFFF 0000\r\n" }) {
        ASSERT_EQ(LoadImages(content), 0u);
        TKroBitMap* sensor = SchemeImages[ImgSensor];
        ASSERT_NE(sensor, &ImgDefault);
        EXPECT_EQ(sensor->Id, 17);
        EXPECT_EQ(sensor->Kind, 1);
        EXPECT_EQ(sensor->Width, 2);
        EXPECT_EQ(sensor->Rows, 3);
        const uint16_t* words = sensor->Pixels(0);
        const uint16_t expected[] = { 0x0123, 0x4567, 0x89AB, 0xCDEF, 0xFFFF, 0x0000 };
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(words[i], expected[i]) << i;
        // Every other section is missing: the default image, no failure.
        EXPECT_EQ(DefaultSlots(), SchemeImageCount - 1);
    }
}

TEST_F(FileBmxTest, ImagesAreNumberedInReadingOrder)
{
    ASSERT_EQ(LoadImages("images\n" + Section("LabelRight", '1') + Section("ValveCloseHor", '2')
                  + Section("ValveOpenHor", '3')),
        0u);
    EXPECT_EQ(SchemeImages[ImgValveOpenHor]->Id, 17);
    EXPECT_EQ(SchemeImages[ImgValveCloseHor]->Id, 18);
    EXPECT_EQ(SchemeImages[ImgLabelRight]->Id, 19);
    EXPECT_EQ(SchemeImages[ImgLabelRight]->Pixels(2)[0], 0x1111);
}

TEST_F(FileBmxTest, AMissingFileGivesTheDefaultImageEverywhere)
{
    std::remove(Root.HostPath("FlashDrive/c_images.bmx").c_str());
    TKroFileBmx reader;
    EXPECT_EQ(reader.Load(), 1u);
    EXPECT_EQ(DefaultSlots(), SchemeImageCount);
}

TEST_F(FileBmxTest, AnUnusableSectionGivesTheDefaultImageAndFailsTheLoad)
{
    const char* sections[] = {
        "[Sensor]\nno lines\n",
        "[Sensor]\nc\n1\n1\n",
        "[Sensor]\nc\n3\n1\n4\n0000\n0000\n0000\n0000\n", // no such kind
        "[Sensor]\nc\n2\n1\n3\n0000\n0000\n0000\n", // turned copies need 4 rows
        "[Sensor]\nc\n1\n0\n1\n\n",
        "[Sensor]\nc\n1\n30\n1\n0000\n", // a row would not fit a line
        "[Sensor]\nc\n1\n1\n0\n",
        "[Sensor]\nc\n1\n1\n3\n0000\n0000\n", // fewer rows than the height
        "[Sensor]\nc\n1\n1\n3\n0000\n0000\n[]\n0000\n", // the rows end at "[]"
        "[Sensor]\nc\n1\none\n1\n0000\n",
        "[Sensor]\nc\n1\n2\n1\n0000\n", // a row too short
        "[Sensor]\nc\n1\n2\n1\n0000 00G0\n", // a bad digit
        "[Sensor]\nc\n1\n1\n99999999999999999999\n0000\n",
    };
    for (const char* section : sections) {
        EXPECT_EQ(LoadImages(Section("ValveOpenHor", 'A') + section), TKroFileBmx::BadContent) << section;
        EXPECT_EQ(SchemeImages[ImgSensor], &ImgDefault) << section;
        // The good section is read all the same.
        EXPECT_EQ(SchemeImages[ImgValveOpenHor]->Pixels(0)[0], 0xAAAA) << section;
    }
}

TEST_F(FileBmxTest, AFileLargerThanItsBufferFailsWhole)
{
    std::string content = "images\n" + Section("Sensor", '5');
    while (content.size() <= 26000)
        content += "padding padding padding padding padding\n";
    EXPECT_EQ(LoadImages(content), 1u);
    EXPECT_EQ(DefaultSlots(), SchemeImageCount);
}

TEST_F(FileBmxTest, ALoadReplacesThePreviousImages)
{
    ASSERT_EQ(LoadImages("images\n" + Section("Sewer", '1')), 0u);
    ASSERT_EQ(LoadImages("images\n" + Section("Sewer", '2')), 0u);
    EXPECT_EQ(SchemeImages[ImgSewer]->Pixels(0)[0], 0x2222);
}

} // namespace
