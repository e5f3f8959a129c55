/*
 * Feeds small texts to the tag line reader, from memory or from a file, and compares the resulting
 * items with plain lists of strings. ParsedText parses a text, and Words turns a group's items
 * into short words. The first tests settle how one line becomes an item, the next how groups,
 * lists and values are looked up below the root, the last how the file source opens, splits, loads
 * and writes lines. Groups and lists answered by a query are owned by the test, hence the
 * unique_ptr; the root is borrowed from its source.
 */
#include "core/TKroXMLData.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Items of a range as short words: "a{" opens, "}a" closes, "b=5" a leaf.
std::vector<std::string> Words(const TKroXML_Group* group)
{
    std::vector<std::string> words;
    // A null group and a group without a last item both count as empty and give no words.
    if (!group || !group->LastItem)
        return words;
    for (TKroXML_Item* item = group->FirstItem; item; item = item->Next()) {
        if (item->IsOpening())
            words.push_back(std::string(item->ItemName) + "{");
        else if (item->IsClosing())
            words.push_back("}" + std::string(item->ItemName));
        else
            words.push_back(std::string(item->ItemName) + "=" + item->Value);
        // The last item belongs to the range, so this test stands behind the push: a group whose
        // first and last item are the same gives one word.
        if (item == group->LastItem)
            break;
    }
    return words;
}

// Parses a text in memory; the source keeps its own copy of the text alive.
struct ParsedText {
    explicit ParsedText(const std::string& text)
        : Text(text.begin(), text.end())
    {
        // The NUL is not part of the size handed to the source: for "<a>" and a line end the
        // vector holds five characters and the source is told four. It also keeps data() a real
        // address when the text is empty.
        Text.push_back('\0');
        Source = std::make_unique<TKroXML_String>(Text.data(), int(text.size()));
        Source->Parse();
    }
    TKroXML_Group* Root() const { return Source->Root(); }

    // Stands before Source and is therefore destroyed after it. The source was given this buffer's
    // address, so the vector must not grow once the constructor is done.
    std::vector<char> Text;
    std::unique_ptr<TKroXML_String> Source;
};

struct LineCase {
    // Ends up in the test's name, so it must be unique among the cases and hold no blanks or
    // punctuation.
    const char* Name;
    std::string Text;
    std::vector<std::string> Items;
};

class XmlLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(XmlLineTest, ParsesTagLinesIntoItems)
{
    ParsedText parsed(GetParam().Text);
    EXPECT_EQ(Words(parsed.Root()), GetParam().Items);
}

const std::string Long30(30, 'n');
const std::string Long150(150, 'v');

// What follows the '>' decides the kind of item: nothing makes "<a>" an opening, while "<a></a>"
// is a leaf with an empty value. A value ends at the next '<', so "<x>ab<c>d</x>" gives "ab" and
// the rest of the line is dropped. Names keep 23 characters and values 99, which the 30 and 150
// characters of the long strings exceed.
INSTANTIATE_TEST_SUITE_P(Lines, XmlLineTest,
    ::testing::Values(
        LineCase { "GroupWithLeaf", "<a>\n<b>5</b>\n</a>\n", { "a{", "b=5", "}a" } },
        LineCase { "LeafWithoutClosingTag", "<x>abc\n", { "x=abc" } },
        LineCase { "OnlyTheFirstValueCounts", "<x>ab<c>d</x>\n", { "x=ab" } },
        LineCase { "EmptyLeafIsAnEmptyValue", "<a></a>\n", { "a=" } },
        LineCase { "DeclarationAndTextLinesIgnored", "<?xml version=\"1.0\"?>\nplain text\n\n<a>\n", { "a{" } },
        LineCase { "LeadingBlanksAndCrLf", "  \t<a>1</a>\r\n\t</z>\r\n", { "a=1", "}z" } },
        LineCase { "TagWithoutBracketIgnored", "<abc\n</abc\n<d>2</d>", { "d=2" } },
        LineCase { "LastLineWithoutLineEnd", "<a>\n</a>", { "a{", "}a" } },
        LineCase { "NameCutTo23", "<" + Long30 + ">1</" + Long30 + ">\n", { std::string(23, 'n') + "=1" } },
        LineCase { "ValueCutTo99", "<v>" + Long150 + "</v>\n", { "v=" + std::string(99, 'v') } },
        LineCase { "NoLinesNoItems", "", {} }),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(XmlGroupTest, FindGroupAnswersTheRangeOfARecordAndAOneItemGroupOfALeaf)
{
    ParsedText parsed("<a>\n<b>5</b>\n</a>\n<c>7</c>\n");
    std::unique_ptr<TKroXML_Group> a(parsed.Root()->FindGroup("a"));
    ASSERT_TRUE(a);
    EXPECT_EQ(Words(a.get()), (std::vector<std::string> { "a{", "b=5", "}a" }));
    EXPECT_STREQ(a->ValueOf("b"), "5");
    EXPECT_EQ(a->ValueOf("c"), nullptr);
    ASSERT_TRUE(a->Following);
    EXPECT_STREQ(a->Following->ItemName, "c");

    std::unique_ptr<TKroXML_Group> b(parsed.Root()->FindGroup("b"));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->FirstItem, b->LastItem);
    EXPECT_EQ(Words(b.get()), (std::vector<std::string> { "b=5" }));

    std::unique_ptr<TKroXML_Group> c(parsed.Root()->FindGroup("c"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Following, nullptr);
    EXPECT_EQ(parsed.Root()->FindGroup("missing"), nullptr);
}

TEST(XmlGroupTest, NestedRecordsAndTheirLeaves)
{
    ParsedText parsed("<outer>\n<n>1</n>\n<inner>\n<n>2</n>\n</inner>\n</outer>\n");
    std::unique_ptr<TKroXML_Group> outer(parsed.Root()->FindGroup("outer"));
    ASSERT_TRUE(outer);
    // Both n leaves lie inside outer, and the first in item order is answered. The second is
    // reached by way of the inner group.
    EXPECT_STREQ(outer->ValueOf("n"), "1");
    std::unique_ptr<TKroXML_Group> inner(outer->FindGroup("inner"));
    ASSERT_TRUE(inner);
    EXPECT_STREQ(inner->ValueOf("n"), "2");
    // An opening or closing item answers its mark.
    EXPECT_EQ(outer->ValueOf("inner")[0], TKroXML_Item::OpeningMark);
}

TEST(XmlGroupTest, ClosingLineBeforeItsOpeningAnswersNone)
{
    ParsedText parsed("</a>\n<a>\n<b>1</b>\n</a>\n");
    // A complete record follows, but the closing line ahead of it already settles the answer.
    EXPECT_EQ(parsed.Root()->FindGroup("a"), nullptr);
}

TEST(XmlGroupTest, MissingClosingLineAnswersNone)
{
    ParsedText parsed("<a>\n<b>1</b>\n");
    // An opening without its closing is no group, not even one up to the end of the text. The leaf
    // b needs no partner and is still found.
    EXPECT_EQ(parsed.Root()->FindGroup("a"), nullptr);
    std::unique_ptr<TKroXML_Group> b(parsed.Root()->FindGroup("b"));
    EXPECT_TRUE(b);
}

TEST(XmlGroupTest, ALaterOpeningLineOfTheSameNameStartsTheGroup)
{
    ParsedText parsed("<a>\n<x>1</x>\n<a>\n<x>2</x>\n</a>\n</a>\n");
    std::unique_ptr<TKroXML_Group> a(parsed.Root()->FindGroup("a"));
    ASSERT_TRUE(a);
    EXPECT_STREQ(a->ValueOf("x"), "2");
}

TEST(XmlGroupTest, ValueOfStaysInsideItsRecord)
{
    ParsedText parsed("<r>\n<p>1</p>\n</r>\n<r>\n<p>2</p>\n<q>3</q>\n</r>\n");
    std::unique_ptr<TKroXML_Group> first(parsed.Root()->FindGroup("r"));
    ASSERT_TRUE(first);
    EXPECT_STREQ(first->ValueOf("p"), "1");
    EXPECT_EQ(first->ValueOf("q"), nullptr);
}

TEST(XmlGroupTest, QueriesOnAnEmptyRootAnswerNone)
{
    ParsedText parsed("no tags at all\n");
    EXPECT_EQ(parsed.Root()->FindGroup("a"), nullptr);
    EXPECT_EQ(parsed.Root()->FindList("a"), nullptr);
    EXPECT_EQ(parsed.Root()->ValueOf("a"), nullptr);
}

TEST(XmlListTest, FindsRepeatedGroupsInFileOrder)
{
    ParsedText parsed("<element_list>\n"
                      "<element>\n<rf>1</rf>\n</element>\n"
                      "<element>\n<rf>2</rf>\n</element>\n"
                      "<element>\n<rf>3</rf>\n</element>\n"
                      "</element_list>\n"
                      "<element>\n<rf>4</rf>\n</element>\n");
    std::unique_ptr<TKroXML_Group> list(parsed.Root()->FindGroup("element_list"));
    ASSERT_TRUE(list);
    std::unique_ptr<TKroXML_List> found(list->FindList("element"));
    ASSERT_TRUE(found);
    // The fourth element lies behind the list's closing line and is not counted here. The indexes
    // start at 0, so Group(0) holds the rf of 1.
    ASSERT_EQ(found->Count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(std::string(found->Group(i)->ValueOf("rf")), std::to_string(i + 1));

    // Over the whole root the fourth group follows as well.
    std::unique_ptr<TKroXML_List> all(parsed.Root()->FindList("element"));
    ASSERT_TRUE(all);
    EXPECT_EQ(all->Count(), 4);
}

TEST(XmlListTest, EmptyListGroupAnswersNone)
{
    ParsedText parsed("<element_list>\n</element_list>\n<element>\n</element>\n");
    std::unique_ptr<TKroXML_Group> list(parsed.Root()->FindGroup("element_list"));
    ASSERT_TRUE(list);
    // No match gives no list at all instead of one with a count of 0, so a caller must test the
    // pointer before Count().
    EXPECT_EQ(list->FindList("element"), nullptr);
}

TEST(XmlStringTest, ReloadAfterAParseGivesTheSameItems)
{
    ParsedText parsed("<?xml version=\"1.0\"?>\n<a>\n<b>5</b>\n</a>\n");
    std::vector<std::string> first = Words(parsed.Root());
    // The reload reads from the first line again and replaces the items; if it appended them, the
    // three words would come twice.
    parsed.Source->Reload();
    EXPECT_EQ(Words(parsed.Root()), first);
    EXPECT_EQ(first.size(), 3u);
}

TEST(XmlStringTest, LinesEndAtANul)
{
    // The text has no NUL behind its ninth character, so the size alone ends the second line.
    std::vector<char> text { '<', 'a', '>', '1', '\0', '<', 'b', '>', '2' };
    TKroXML_String source(text.data(), int(text.size()));
    source.Parse();
    EXPECT_EQ(Words(source.Root()), (std::vector<std::string> { "a=1", "b=2" }));
}

TEST(XmlStringTest, ALineLongerThanTheBufferArrivesInPieces)
{
    // The second piece does not begin with '<' and is ignored.
    std::string text = "<a>" + std::string(300, 'x') + "</a>\n<b>2</b>\n";
    ParsedText parsed(text);
    EXPECT_EQ(Words(parsed.Root()), (std::vector<std::string> { "a=" + std::string(99, 'x'), "b=2" }));
}

class XmlFileTest : public ::testing::Test {
protected:
    TestDataRoot Root;
    // Both constants name the same file, this one as the program opens it and HostPath as the data
    // root writes it. They must be changed together.
    static constexpr const char* DevicePath = "SimDrives\\RAMDrive\\x.xml";
    static constexpr const char* HostPath = "Simulator/SimDrives/RAMDrive/x.xml";
};

TEST_F(XmlFileTest, LoadsAFile)
{
    Root.WriteFile(HostPath, "<?xml version=\"1.0\"?>\r\n<a>\r\n<b>5</b>\r\n</a>\r\n");
    TKroXML_File file(DevicePath);
    file.Load();
    EXPECT_EQ(Words(file.Root()), (std::vector<std::string> { "a{", "b=5", "}a" }));
    EXPECT_FALSE(file.IsOpen());
}

TEST_F(XmlFileTest, MissingFileLeavesAnEmptyRoot)
{
    TKroXML_File file("SimDrives\\RAMDrive\\none.xml");
    EXPECT_EQ(file.Open("r"), 1);
    // Loading a missing file still leaves a root, so queries on it need no null check.
    file.Load();
    ASSERT_TRUE(file.Root());
    EXPECT_EQ(file.Root()->FirstItem, nullptr);
    EXPECT_EQ(file.Root()->FindGroup("a"), nullptr);
}

TEST_F(XmlFileTest, LineLimitCountsCharactersWithoutTheLineEnd)
{
    // 98 characters make one line; 99 arrive as a piece of 98 and one of 1.
    std::string exact = "<v>" + std::string(91, 'e') + "</v>";
    // Three characters for "<w>", 92 for the value and four for "</w>" make 99, one too many for a
    // line; the second piece is the final '>'.
    std::string longer = "<w>" + std::string(92, 'l') + "</w>";
    ASSERT_EQ(exact.size(), 98u);
    Root.WriteFile(HostPath, exact + "\r\n" + longer + "\n<z>1</z>\n");
    TKroXML_File file(DevicePath);
    ASSERT_EQ(file.Open("r"), 0);
    char line[200];
    std::vector<std::string> lines;
    while (file.ReadLine(line, sizeof line))
        lines.push_back(line);
    file.Close();
    EXPECT_EQ(lines, (std::vector<std::string> { exact, longer.substr(0, 98), longer.substr(98), "<z>1</z>" }));

    file.Load();
    // The value of w is still whole: its first piece ends in "</w", so the '<' that ends the value
    // is there, and the leftover ">" is no tag line.
    EXPECT_EQ(Words(file.Root()),
        (std::vector<std::string> { "v=" + std::string(91, 'e'), "w=" + std::string(92, 'l'), "z=1" }));
}

TEST_F(XmlFileTest, ReadLineNeverOverrunsASmallBuffer)
{
    Root.WriteFile(HostPath, "<abcdef>\n");
    TKroXML_File file(DevicePath);
    ASSERT_EQ(file.Open("r"), 0);
    // Room for four characters and the NUL: the eight of "<abcdef>" come as two full pieces, and
    // the line end behind them adds no empty line.
    char line[5];
    std::vector<std::string> lines;
    while (file.ReadLine(line, sizeof line))
        lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string> { "<abc", "def>" }));
}

TEST_F(XmlFileTest, WritesThroughTheStreamPartAndReportsAFailedWrite)
{
    TKroXML_File file(DevicePath);
    ASSERT_EQ(file.Open("w+"), 0);
    EXPECT_EQ(file.Write("<a>"), 0);
    EXPECT_EQ(file.WriteLine("1</a>"), 0);
    file.Close();
    EXPECT_EQ(file.Status, StreamOk);
    // Write adds no line end and WriteLine adds one, so the two calls make a single line.
    EXPECT_EQ(Root.ReadFile(HostPath), "<a>1</a>\n");

    // Writing with no open file is a failed write, not a crash.
    EXPECT_EQ(file.WriteLine("x"), 1);
    EXPECT_EQ(file.Status, StreamWriteFailed);
}

TEST_F(XmlFileTest, PathOutsideTheDataRootDoesNotOpen)
{
    TKroXML_File file("..\\..\\..\\etc\\passwd");
    EXPECT_EQ(file.Open("r"), 1);
}

} // namespace
