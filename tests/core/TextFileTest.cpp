/*
 * Checks a text file object that reads a whole file into a buffer of fixed size, keeps its lines
 * as a linked list and groups them into sections by bracket lines. Load fills the lines and
 * sections and answers 0, or 1 on failure; the object can also be opened and read or written line
 * by line. It has two base classes, one for objects and one for streams, and some calls of the
 * same name act differently through each, which the last tests check.
 */
#include "core/TKroFileText.h"
#include "core/TKroStringItem.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A text file with a data buffer of a chosen size, as the subclasses make.
class BufferedText : public TKroFileText {
public:
    BufferedText(const char* name, size_t capacity)
        : TKroFileText(name)
    {
        // The capacity limits the loaded text with one terminator for each line. With 0, just an
        // empty file can be loaded.
        AllocateBuffer(capacity);
    }
};

std::vector<std::string> Lines(const TKroFileText& file)
{
    std::vector<std::string> lines;
    // The lines hang on the list from First through Link, in file order; each one is a
    // TKroStringItem, which the cast relies on.
    for (TKroObject* item = file.First; item; item = item->Link)
        lines.push_back(static_cast<TKroStringItem*>(item)->Text());
    return lines;
}

std::vector<std::string> SectionLines(FTextGroup* section)
{
    std::vector<std::string> lines;
    // A null section gives an empty list, so a section that wasn't found fails a comparison
    // instead of crashing the test.
    for (size_t i = 0; section && i < section->Count(); ++i)
        lines.push_back(section->Line(i));
    return lines;
}

class TextFileTest : public ::testing::Test {
protected:
    // Writes the content into the RAM drive and loads it into a text file.
    void LoadText(const std::string& content, size_t capacity = 4000)
    {
        Root.WriteFile("Simulator/SimDrives/RAMDrive/t.txt", content);
        // Each call makes a new object, so nothing is left from an earlier call. Tests of loading
        // twice call File->Load themselves.
        File = std::make_unique<BufferedText>("SimDrives\\RAMDrive\\t.txt", capacity);
        Answer = File->Load();
    }

    TestDataRoot Root;
    std::unique_ptr<BufferedText> File;
    uint32_t Answer = 0;
};

TEST(StringItemTest, CopiesOnlyWhenItOwnsTheText)
{
    char text[] = "Valve";
    TKroStringItem copy(text, true);
    TKroStringItem view(text, false);
    text[0] = 'X';
    EXPECT_STREQ(copy.Text(), "Valve");
    EXPECT_TRUE(copy.OwnsText());
    // Compares addresses, not characters: the view points at the caller's text and sees its
    // changes, so that text must outlive it.
    EXPECT_EQ(view.Text(), text);
    EXPECT_FALSE(view.OwnsText());
}

TEST_F(TextFileTest, LoadKeepsEveryLineInOrderWithoutLineEnds)
{
    // Both kinds of line end are removed, the empty line counts as a line, and the last one needs
    // no line end.
    LoadText("first\r\nsecond\n\nlast");
    EXPECT_EQ(Answer, 0u);
    EXPECT_EQ(File->FileStatus, 0u);
    EXPECT_EQ(Lines(*File), (std::vector<std::string> {"first", "second", "", "last"}));
}

TEST_F(TextFileTest, SectionsRunToTheNextBracketLineOrTheEnd)
{
    // Lines before the first header belong to no section. "[B]" has no "[]" and is ended by "[C]",
    // which is itself empty because "[D]" follows at once.
    LoadText("before\n[A]\na0\na1\n[]\n[Empty]\n[]\n[B]\nb0\n[C]\n[D]\nd0\nd1");
    ASSERT_EQ(Answer, 0u);
    EXPECT_EQ(SectionLines(File->FindSection("[A]")), (std::vector<std::string> {"a0", "a1"}));
    EXPECT_EQ(SectionLines(File->FindSection("[B]")), (std::vector<std::string> {"b0"}));
    // The last section has no closing line and runs to the end of the file.
    EXPECT_EQ(SectionLines(File->FindSection("[D]")), (std::vector<std::string> {"d0", "d1"}));
    // A header followed directly by "[]", another header or nothing has no section.
    EXPECT_EQ(File->FindSection("[Empty]"), nullptr);
    EXPECT_EQ(File->FindSection("[C]"), nullptr);
    // The closing line only ends a section and can't be searched for as one.
    EXPECT_EQ(File->FindSection("[]"), nullptr);
}

TEST_F(TextFileTest, SectionSearchIsExact)
{
    LoadText("[MainMenu]\nline\n[]\n");
    ASSERT_NE(File->FindSection("[MainMenu]"), nullptr);
    EXPECT_EQ(File->FindSection("[mainmenu]"), nullptr);
    EXPECT_EQ(File->FindSection("MainMenu"), nullptr);
    EXPECT_EQ(File->FindSection("[MainMenu] "), nullptr);
}

TEST_F(TextFileTest, SearchFromASectionIncludesItAndFindsLaterDuplicates)
{
    LoadText("[X]\none\n[]\n[Y]\ny\n[]\n[X]\ntwo\n[]\n");
    FTextGroup* first = File->FindSection("[X]");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(File->FindSectionFrom(first, "[X]"), first);
    // The search includes the section it starts from, so it must go on from the next one to find
    // the second "[X]"; starting from first would give first again.
    FTextGroup* second = File->FindSectionFrom(static_cast<FTextGroup*>(first->Link), "[X]");
    ASSERT_NE(second, nullptr);
    EXPECT_STREQ(second->Line(0), "two");
    EXPECT_EQ(File->FindSectionFrom(nullptr, "[X]"), nullptr);
}

TEST_F(TextFileTest, LineBeyondTheSectionIsEmptyText)
{
    LoadText("[S]\nonly\n[]\n");
    FTextGroup* section = File->FindSection("[S]");
    ASSERT_NE(section, nullptr);
    EXPECT_STREQ(section->Line(0), "only");
    // An index past the end gives an empty string and not null, so the text can be used without a
    // check.
    EXPECT_STREQ(section->Line(1), "");
}

struct LongLineCase {
    const char* name;
    std::string content;
    // The expected length of each line after loading, in order, with the pieces of long lines
    // counted as lines.
    std::vector<size_t> lengths;
};

class LineLimitTest : public TextFileTest, public ::testing::WithParamInterface<LongLineCase> {};

TEST_P(LineLimitTest, LongLinesArriveInPiecesOf148)
{
    LoadText(GetParam().content);
    ASSERT_EQ(Answer, 0u);
    std::vector<size_t> lengths;
    for (const std::string& line : Lines(*File))
        lengths.push_back(line.size());
    EXPECT_EQ(lengths, GetParam().lengths);
}

// A line of 200 characters gives pieces of 148 and 52. If a line ends exactly at a piece, as with
// 148 or 296, its line end goes with that piece and leaves no empty line behind.
INSTANTIATE_TEST_SUITE_P(Lines, LineLimitTest,
    ::testing::Values(LongLineCase {"Exactly148", std::string(148, 'a') + "\nb\n", {148, 1}},
        LongLineCase {"Exactly148Crlf", std::string(148, 'a') + "\r\nb\r\n", {148, 1}},
        LongLineCase {"Exactly148AtEnd", std::string(148, 'a'), {148}},
        LongLineCase {"Line147Crlf", std::string(147, 'a') + "\r\n", {147}},
        LongLineCase {"Line149", std::string(149, 'a') + "\n", {148, 1}},
        LongLineCase {"Line200", std::string(200, 'a') + "\nb\n", {148, 52, 1}},
        LongLineCase {"Line296", std::string(296, 'a') + "\n", {148, 148}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextFileTest, CarriageReturnInsideALineAfterAPieceStartsTheNextPiece)
{
    // The carriage return has no line feed after it, so it is not a line end. It stays as the
    // first character of the second piece.
    LoadText(std::string(148, 'a') + "\rz\n");
    ASSERT_EQ(Lines(*File).size(), 2u);
    EXPECT_EQ(Lines(*File)[1], "\rz");
}

TEST_F(TextFileTest, MissingFileAnswersOneAndKeepsTheLines)
{
    LoadText("[S]\nkept\n");
    File->SetName("SimDrives\\RAMDrive\\missing.txt");
    // The file is found missing before the old lines are dropped, so a failed load of this kind
    // leaves the object usable as it was.
    EXPECT_EQ(File->Load(), 1u);
    EXPECT_EQ(File->FileStatus, 1u);
    EXPECT_EQ(Lines(*File), (std::vector<std::string> {"[S]", "kept"}));
    EXPECT_NE(File->FindSection("[S]"), nullptr);
}

TEST_F(TextFileTest, FileLargerThanItsBufferIsRefusedWhole)
{
    // "abc\0" + "def\0" needs 8 bytes.
    LoadText("[S]\nabc\n", 8);
    EXPECT_EQ(Answer, 0u);
    // One more character makes it 4 + 5 = 9 bytes, one too many. No part is kept, not even the
    // header that would have fitted.
    LoadText("[S]\nabcd\n", 8);
    EXPECT_EQ(Answer, 1u);
    EXPECT_TRUE(Lines(*File).empty());
    EXPECT_EQ(File->FindSection("[S]"), nullptr);
}

TEST_F(TextFileTest, FileWithoutBufferLoadsOnlyWhenEmpty)
{
    LoadText("", 0);
    EXPECT_EQ(Answer, 0u);
    LoadText("x\n", 0);
    EXPECT_EQ(Answer, 1u);
}

TEST_F(TextFileTest, LoadReplacesTheLinesOfAnEarlierLoad)
{
    LoadText("[S]\nold\n");
    Root.WriteFile("Simulator/SimDrives/RAMDrive/t.txt", "[T]\nnew\n");
    // The same object loads again, so the old lines and sections must be cleared and the buffer
    // used from its start.
    EXPECT_EQ(File->Load(), 0u);
    EXPECT_EQ(Lines(*File), (std::vector<std::string> {"[T]", "new"}));
    EXPECT_EQ(File->FindSection("[S]"), nullptr);
    EXPECT_NE(File->FindSection("[T]"), nullptr);
}

TEST_F(TextFileTest, CountLinesAndSkipToLine)
{
    LoadText("one\ntwo\n" + std::string(200, 'x') + "\nthree\n");
    // The line of 200 characters counts as two, as it does when loaded: 1 + 1 + 2 + 1 = 5.
    EXPECT_EQ(File->CountLines(), 5);
    EXPECT_EQ(File->FileStatus, 0u);

    ASSERT_EQ(File->Open("r"), 0);
    // Stops just behind the line it found, so the next read gives the line after "two".
    EXPECT_EQ(File->SkipToLine("two"), 1);
    char line[TextLineLimit + 1];
    ASSERT_TRUE(File->ReadLine(line));
    EXPECT_EQ(std::string(line), std::string(148, 'x'));
    // An unsuccessful search reads on to the end of the file, so nothing is left for the next
    // read.
    EXPECT_EQ(File->SkipToLine("four"), 0);
    EXPECT_FALSE(File->ReadLine(line));
    EXPECT_EQ(File->Close(), 0);

    File->SetName("SimDrives\\RAMDrive\\missing.txt");
    EXPECT_EQ(File->CountLines(), 0);
    EXPECT_EQ(File->FileStatus, 1u);
}

TEST_F(TextFileTest, ObjectClearEmptiesTheLinesButKeepsTheFile)
{
    LoadText("[S]\nline\n");
    // The base class decides which Clear runs: through the object side it drops the lines in
    // memory, while through the stream side it also empties the file.
    TKroObject& object = *File;
    object.Clear();
    EXPECT_TRUE(Lines(*File).empty());
    EXPECT_EQ(File->FindSection("[S]"), nullptr);
    EXPECT_EQ(Root.ReadFile("Simulator/SimDrives/RAMDrive/t.txt"), "[S]\nline\n");
}

TEST_F(TextFileTest, StreamClearAndObjectResetTruncateTheFile)
{
    LoadText("[S]\nline\n");
    HKroStream& stream = *File;
    stream.Clear();
    EXPECT_TRUE(Lines(*File).empty());
    EXPECT_TRUE(Root.Exists("Simulator/SimDrives/RAMDrive/t.txt"));
    EXPECT_EQ(Root.ReadFile("Simulator/SimDrives/RAMDrive/t.txt"), "");

    LoadText("again\n");
    TKroObject& object = *File;
    // Reset on the object side goes further than Clear there and empties the file as well.
    object.Reset();
    EXPECT_TRUE(Lines(*File).empty());
    EXPECT_EQ(Root.ReadFile("Simulator/SimDrives/RAMDrive/t.txt"), "");
}

TEST_F(TextFileTest, BothSidesSetThePathAndTheStreamWritesText)
{
    LoadText("");
    TKroObject& object = *File;
    HKroStream& stream = *File;
    // Both base classes have a SetName, and both must change the one path that Open uses. The
    // stream side also returns an answer.
    object.SetName("SimDrives\\RAMDrive\\a.txt");
    EXPECT_STREQ(File->Path(), "SimDrives\\RAMDrive\\a.txt");
    EXPECT_EQ(stream.SetName("SimDrives\\RAMDrive\\b.txt"), 0);
    EXPECT_STREQ(File->Path(), "SimDrives\\RAMDrive\\b.txt");

    EXPECT_EQ(stream.Write("x"), 1); // not open
    ASSERT_EQ(File->Open("w"), 0);
    // Write adds no line end of its own, so the two pieces join into one line.
    EXPECT_EQ(stream.Write("first "), 0);
    EXPECT_EQ(File->WriteText("line\n"), 0);
    EXPECT_EQ(File->Close(), 0);
    EXPECT_EQ(Root.ReadFile("Simulator/SimDrives/RAMDrive/b.txt"), "first line\n");
}

TEST_F(TextFileTest, PathIsCutTo251Characters)
{
    LoadText("");
    std::string name(300, 'n');
    File->SetName(name.c_str());
    // A longer path is cut without any error, so the name then means another file.
    EXPECT_EQ(std::string(File->Path()), std::string(251, 'n'));
}

} // namespace
