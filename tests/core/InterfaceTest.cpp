/*
 * Exercises a chooser of alternatives: what its option table, entry count and selection say while
 * alternatives are appended, selected by key or index, refreshed, saved and loaded. The fixture
 * owns one chooser and one journal, and an added alternative gets 10 plus its position as key, so
 * an expected key tells the position at once. Alternatives are handed to the chooser on creation;
 * the tests keep plain pointers to compare them and to set their values. The last test looks at a
 * single format without a chooser.
 */
#include "core/TKroFormat.h"
#include "core/TKroInterface.h"
#include "core/TKroStreamableLeaves.h"
#include "core/TKroXMLData.h"
#include "hardware/HKroStream.h"
#include "support/RecordText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An alternative that counts its refreshes and keeps one setting.
class CountingFormat : public TKroFormat {
public:
    CountingFormat(int32_t index, const char* name, std::vector<int32_t>& journal)
        : TKroFormat(index, name)
        , Journal(journal)
    {
        // The leaf works on Value itself, so a save writes the member and a load sets it. Its tag
        // is the <v> in the expected XML.
        Append(new TKroStreamableInt("v", &Value));
    }
    void Hook() override { Journal.push_back(Index); }
    int32_t Value = 0;

private:
    std::vector<int32_t>& Journal;
};

const char* const Names[] = { "CSV", "XML", "TXT", "HTM", "BIN", "RAW" };

class InterfaceTest : public ::testing::Test {
protected:
    CountingFormat* Add(int i)
    {
        auto* format = new CountingFormat(10 + i, Names[i], Journal);
        Chooser.Append(format);
        return format;
    }
    // Must stay declared before Chooser: members are destroyed in reverse order, and the formats
    // hold a reference to this journal.
    std::vector<int32_t> Journal;
    TKroInterface Chooser { "formats", "fm" };
};

TEST_F(InterfaceTest, EmptyChooserHasAnEndedTableAndNoSelection)
{
    EXPECT_EQ(Chooser.OptionTable()[0].Key, OptionTableEnd);
    EXPECT_EQ(Chooser.Selected(), nullptr);
    EXPECT_EQ(Chooser.SelectedIndex(), 0);
    EXPECT_EQ(Chooser.SelectedKey(), OptionTableEnd);
    Chooser.SelectIndex(0);
    EXPECT_EQ(Chooser.Selected(), nullptr);
}

TEST_F(InterfaceTest, FirstAlternativeIsSelectedAndEveryOneGetsAnEntry)
{
    CountingFormat* first = Add(0);
    Add(1);
    EXPECT_EQ(Chooser.Selected(), first);
    EXPECT_EQ(Chooser.EntryCount(), 2);
    const TKroOptionEntry* table = Chooser.OptionTable();
    EXPECT_EQ(table[0].Flags, 0);
    EXPECT_EQ(table[0].Key, 10u);
    EXPECT_STREQ(table[0].Text, "CSV");
    EXPECT_STREQ(table[0].Text2, "CSV");
    EXPECT_EQ(table[1].Key, 11u);
    EXPECT_EQ(table[2].Key, OptionTableEnd);
}

TEST_F(InterfaceTest, SixthAlternativeHasNoEntryButCanBeSelected)
{
    std::vector<CountingFormat*> formats;
    for (int i = 0; i < 6; ++i)
        formats.push_back(Add(i));
    const TKroOptionEntry* table = Chooser.OptionTable();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(table[i].Key, uint32_t(10 + i));
    // Five alternatives fill entries 0 to 4, and entry 5 is kept for the end mark, so the sixth
    // one, key 15, is left out of the table.
    EXPECT_EQ(table[5].Key, OptionTableEnd);
    EXPECT_EQ(Chooser.EntryCount(), 5);

    Chooser.Select(15);
    EXPECT_EQ(Chooser.Selected(), formats[5]);
    EXPECT_EQ(Chooser.SelectedKey(), 15u);
    // Key 15 has no entry, so the index answers 0, just as it does for the first alternative. Only
    // the key or the pointer tells the two apart.
    EXPECT_EQ(Chooser.SelectedIndex(), 0);
    EXPECT_EQ(Chooser.Find(15), formats[5]);
}

TEST_F(InterfaceTest, SelectByKeyAndByIndex)
{
    for (int i = 0; i < 3; ++i)
        Add(i);
    Chooser.Select(12);
    EXPECT_EQ(Chooser.SelectedIndex(), 2);
    // An unknown key leaves the selection on 12 instead of clearing it.
    Chooser.Select(99);
    EXPECT_EQ(Chooser.SelectedKey(), 12u);
    EXPECT_EQ(Chooser.Find(99), nullptr);

    Chooser.SelectIndex(1);
    EXPECT_EQ(Chooser.SelectedKey(), 11u);
    // Three alternatives make 0 to 2 the valid indexes; 3 is the first one past the end. Each of
    // these must leave key 11 selected.
    for (int outside : { -1, 3, 6, 100 }) {
        Chooser.SelectIndex(outside);
        EXPECT_EQ(Chooser.SelectedKey(), 11u) << outside;
    }
}

TEST_F(InterfaceTest, RefreshAllCallsEveryHookInOrder)
{
    for (int i = 0; i < 3; ++i)
        Add(i);
    Chooser.RefreshAll();
    EXPECT_EQ(Journal, (std::vector<int32_t> { 10, 11, 12 }));
}

TEST_F(InterfaceTest, SavesAndLoadsItsAlternativesAsAList)
{
    CountingFormat* a = Add(0);
    CountingFormat* b = Add(1);
    a->Value = 5;
    b->Value = 6;
    TextStream stream;
    Chooser.Save(&stream);
    // Both alternatives write the same tag, so their order is all that tells them apart in the
    // text.
    EXPECT_EQ(stream.Text, "<formats>\n<fm>\n<v>5</v>\n</fm>\n<fm>\n<v>6</v>\n</fm>\n</formats>\n");

    // Cleared so that 5 and 6 can only come back through the load.
    a->Value = b->Value = 0;
    // The parser gets a writable copy with a closing zero, which has to stay alive as long as the
    // parser uses it.
    std::vector<char> text(stream.Text.begin(), stream.Text.end());
    text.push_back('\0');
    TKroXML_String source(text.data());
    source.Parse();
    Chooser.Load(source.Root());
    EXPECT_EQ(a->Value, 5);
    EXPECT_EQ(b->Value, 6);
}

TEST(FormatTest, KeepsItsKeyNameAndClearFlags)
{
    TKroFormat format(7, "CSV");
    EXPECT_EQ(format.Index, 7);
    EXPECT_EQ(format.FormatFlags, 0);
    EXPECT_STREQ(format.GetName(), "CSV");
    EXPECT_STREQ(format.Tag(), "fm");
    format.Hook();
}

} // namespace
