/*
 * Checks the list that holds the elements: how it numbers them, passes calls on to them, finds
 * them, saves them and offers them for choice. An inserted element joins two chains at once, the
 * group that passes run through and the streamable list that is saved, so removing, clearing and
 * loading must keep both in step. A new list hands out numbers itself; loading switches that off.
 * FindElement and BuildElementChoiceTable are static, take the list as an argument and select by
 * element id, not by type code.
 */
#include "core/TKroEvent.h"
#include "core/TKroOptionEntry.h"
#include "process/TKroElementList.h"
#include "support/LineStream.h"
#include "support/RecordText.h"
#include "support/TestElements.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Makes an element for a list to take over. The id is what lookups compare, while the type code
// ends up in names and saved text; without a log the element records no calls.
TestElement* Kind(uint8_t eid, const char* type, const char* shortName = "", std::vector<std::string>* log = nullptr)
{
    auto* element = new TestElement(0, type, log);
    element->ElementId = eid;
    std::snprintf(element->ShortName, sizeof element->ShortName, "%s", shortName);
    return element;
}

TEST(ElementList, StartsEmptyNumberingWithOnlyNumberZeroInUse)
{
    TKroElementList list;
    EXPECT_TRUE(list.IsNumbering());
    // Number 0 counts as taken from the start, so Insert gives out 1 first and 0 stays free to
    // mean "no number".
    EXPECT_TRUE(list.IsNumberUsed(0));
    for (int number = 1; number < TKroElementList::NumberCount; ++number)
        ASSERT_FALSE(list.IsNumberUsed(number)) << number;
    // Both base classes have a First and a Last, so the name has to say which chain is meant.
    EXPECT_EQ(list.TKroGroup::First, nullptr);
    EXPECT_FALSE(list.HasState(VsSelectable));
}

TEST(ElementList, InsertGivesTheLowestFreeNumber)
{
    TKroElementList list;
    for (int i = 0; i < 3; ++i)
        list.Insert(Kind(1, "A"));
    TestElement* fourth = Kind(1, "A");
    list.Insert(fourth);
    EXPECT_EQ(fourth->GetNumber(), 4) << "numbers 0 to 3 are in use";
    EXPECT_EQ(list.TKroGroup::Last, fourth);
    EXPECT_EQ(fourth->Owner, &list);
    // Compared as TKroStreamable pointers, because the two bases of an element need not share one
    // address.
    EXPECT_EQ(list.TKroStreamableList::Last, static_cast<TKroStreamable*>(fourth))
        << "its group is saved after the others";
}

TEST(ElementList, WithEveryNumberTakenANewElementGetsNumberZero)
{
    TKroElementList list;
    // Fills the numbers 1 to 149, one less than NumberCount because 0 is never given out here.
    for (int i = 1; i < TKroElementList::NumberCount; ++i)
        list.Insert(Kind(1, "A"));
    EXPECT_EQ(static_cast<TKroElement*>(list.TKroGroup::Last)->GetNumber(), 149);
    TestElement* extra = Kind(1, "A");
    // A number set beforehand does not survive: Insert overwrites 77, even when it has just 0 to
    // give.
    extra->SetNumber(77);
    list.Insert(extra);
    EXPECT_EQ(extra->GetNumber(), 0);
    EXPECT_EQ(list.TKroGroup::Last, extra) << "the element is still listed";
}

TEST(ElementList, OnlyElementsAreTaken)
{
    TKroElementList list;
    // Lives on the stack, so the list must neither keep it nor become its owner.
    TKroView view(TKroRect { 0, 0, 1, 1 });
    list.Insert(&view);
    list.Insert(nullptr);
    EXPECT_EQ(list.TKroGroup::First, nullptr);
    EXPECT_EQ(view.Owner, nullptr);
}

TEST(ElementList, MarkUsedNumbersMarksTheElementsOnly)
{
    TKroElementList list;
    // Loading an empty list turns numbering off, so the inserts below do not mark any numbers and
    // the test can set its own.
    LoadFrom(list, "<element_list>\n</element_list>\n");
    ASSERT_FALSE(list.IsNumbering());
    TestElement* a = Kind(1, "A");
    TestElement* b = Kind(1, "B");
    TestElement* c = Kind(1, "C");
    list.Insert(a);
    list.Insert(b);
    list.Insert(c);
    a->SetNumber(12);
    b->SetNumber(149);
    // Lies beyond the last number, 149, and must be passed over without marking anything.
    c->SetNumber(200);
    list.MarkUsedNumbers();
    for (int number = 0; number < TKroElementList::NumberCount; ++number)
        EXPECT_EQ(list.IsNumberUsed(number), number == 0 || number == 12 || number == 149) << number;
    // Clearing frees 12 but leaves 0 in use, the same state as in a new list.
    list.ClearNumbers();
    EXPECT_TRUE(list.IsNumberUsed(0));
    EXPECT_FALSE(list.IsNumberUsed(12));
}

TEST(ElementList, PassesGoFirstToLastAndTheEventLastToFirst)
{
    std::vector<std::string> log;
    TKroElementList list;
    list.Insert(Kind(1, "A", "", &log));
    list.Insert(Kind(1, "B", "", &log));
    TKroEvent event;
    event.What = EvTick;

    list.RunMonitors(event);
    list.HandleEvent(event);
    list.ResetAll(event);
    list.RelateElements();
    list.LinkElements();
    list.InitialiseElements();
    list.ApplyElementSettings();
    // Of the seven calls just HandleEvent runs backwards, so B, inserted last, sees the event
    // before A does.
    EXPECT_EQ(log,
        (std::vector<std::string> { "monitors A", "monitors B", "event B", "event A", "reset A", "reset B",
            "related A", "related B", "links A", "links B", "initialise A", "initialise B", "apply A", "apply B" }));
}

TEST(ElementList, AnEmptyListDoesNothing)
{
    TKroElementList list;
    TKroEvent event;
    event.What = EvTick;
    list.RunMonitors(event);
    list.ResetAll(event);
    LineStream report;
    list.WriteReportAll(&report);
    EXPECT_TRUE(report.Lines.empty());
    // Filled with old text to show that an empty list still writes an empty string.
    char status[StatusTextSize] = "old";
    list.BuildStatusText(status, sizeof status);
    EXPECT_STREQ(status, "");
    EXPECT_EQ(SavedText(list), "<element_list>\n</element_list>\n");
}

TEST(ElementList, StatusTextNamesEveryUnitWithItsState)
{
    TKroElementList list;
    list.Insert(new TestSwitchKind);
    auto* first = new TestUnitKind("Production");
    // Has to be set before LoadTexts, which builds the name "UN 1" from type code and suffix.
    std::strcpy(first->UserSuffix, "1");
    list.Insert(first);
    list.Insert(new TestLinkKind(1));
    auto* second = new TestUnitKind("Standby");
    std::strcpy(second->UserSuffix, "2");
    list.Insert(second);
    first->LoadTexts();
    second->LoadTexts();

    char status[StatusTextSize];
    list.BuildStatusText(status, sizeof status);
    EXPECT_STREQ(status, "UN 1: Production , UN 2: Standby");

    // Takes the second unit out of the text, and its separator goes with it.
    second->RelationMask = 0x20;
    list.BuildStatusText(status, sizeof status);
    EXPECT_STREQ(status, "UN 1: Production") << "only elements with relation mask 4 are units";

    // Nine bytes hold eight characters and the closing zero, so the text ends after "Pr".
    char small[9];
    list.BuildStatusText(small, sizeof small);
    EXPECT_STREQ(small, "UN 1: Pr") << "the text is cut at the buffer's end";
}

TEST(ElementList, StatusTextOfALongStateIsCutAtItsRoom)
{
    TKroElementList list;
    auto* unit = new TestUnitKind(std::string(300, 'x').c_str());
    list.Insert(unit);
    unit->LoadTexts();
    // Eight marked bytes follow the room that is passed on. The closing zero belongs at
    // StatusTextSize - 1, so the byte at StatusTextSize must still be a mark.
    char status[StatusTextSize + 8];
    std::memset(status, '#', sizeof status);
    list.BuildStatusText(status, StatusTextSize);
    EXPECT_EQ(std::strlen(status), StatusTextSize - 1);
    EXPECT_EQ(status[StatusTextSize], '#') << "nothing written beyond the room given";
}

TEST(ElementList, FindElementMatchesKindAndNumber)
{
    // The inserts below give the numbers 1, 2 and 3, and both number and id must match for a find.
    TKroElementList list;
    TestElement* a = Kind(21, "A");
    TestElement* b = Kind(22, "B");
    TestElement* c = Kind(21, "C");
    list.Insert(a);
    list.Insert(b);
    list.Insert(c);
    EXPECT_EQ(TKroElementList::FindElement(1, 21, &list), a);
    EXPECT_EQ(TKroElementList::FindElement(2, 22, &list), b);
    EXPECT_EQ(TKroElementList::FindElement(3, 21, &list), c);
    EXPECT_EQ(TKroElementList::FindElement(2, 21, &list), nullptr) << "number 2 is of another kind";
    EXPECT_EQ(TKroElementList::FindElement(9, 21, &list), nullptr);
    EXPECT_EQ(TKroElementList::FindElement(0, 21, &list), nullptr) << "a link of 0 finds nothing";
    EXPECT_EQ(TKroElementList::FindElement(1, 21, nullptr), nullptr);

    // Now two elements of id 21 carry number 1, and the one inserted earlier wins.
    c->SetNumber(1);
    EXPECT_EQ(TKroElementList::FindElement(1, 21, &list), a) << "with duplicate numbers the first is found";
    // A link of 0 has no special treatment. It found nothing above because no element had number
    // 0, and now it finds one.
    a->SetNumber(0);
    EXPECT_EQ(TKroElementList::FindElement(0, 21, &list), a) << "an element without number answers a link of 0";
}

// A choice table with room to spare, filled with marks so that every entry
// written can be told from one left alone.
struct ChoiceTable {
    static constexpr int Room = 12;
    TKroOptionEntry Entries[Room];
    // The fill values differ from what the builder writes, including the end entry, so an
    // untouched entry can be recognised.
    ChoiceTable()
    {
        for (auto& entry : Entries)
            entry = { 0xEE, 0xEEEE, "unset", "unset" };
    }
};

// A table begins with a dashed entry of key 0 for "none", goes on with the matching elements, each
// keyed by its number, and closes with an end entry. Disabled elements are left out unless one is
// the current choice; that one is listed with its flag but not counted in the answer.
TEST(ElementChoiceTable, ListsTheEnabledElementsOfTheKindAndTheCurrentOne)
{
    TKroElementList list;
    TestElement* enabled = Kind(21, "CM", "CM1");
    TestElement* other = Kind(22, "CM", "CM2");
    TestElement* disabled = Kind(21, "CM", "CM3");
    list.Insert(enabled);
    list.Insert(other);
    list.Insert(disabled);
    for (TestElement* element : { enabled, other, disabled })
        element->LoadTexts();
    disabled->ReferenceControl->Disable();

    ChoiceTable table;
    int index = -1;
    // The disabled element is passed as the current one. It has number 3 but stands in entry 2,
    // because the element of id 22 is skipped, so index and key differ.
    int answer = TKroElementList::BuildElementChoiceTable(table.Entries, ChoiceTable::Room, &list, &index, disabled, 21, 0);
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(table.Entries[0].Flags, 0);
    EXPECT_EQ(table.Entries[0].Key, 0u);
    EXPECT_STREQ(table.Entries[0].Text, "------");
    EXPECT_STREQ(table.Entries[0].Text2, "------");
    EXPECT_EQ(table.Entries[1].Flags, 0);
    EXPECT_EQ(table.Entries[1].Key, 1u);
    EXPECT_STREQ(table.Entries[1].Text, "CM1");
    EXPECT_STREQ(table.Entries[1].Text2, "CM");
    EXPECT_EQ(table.Entries[2].Flags, OptionDisabled);
    EXPECT_EQ(table.Entries[2].Key, 3u);
    EXPECT_EQ(table.Entries[3].Key, OptionTableEnd);
    EXPECT_STREQ(table.Entries[3].Text, "");
    EXPECT_EQ(table.Entries[4].Key, 0xEEEEu) << "nothing written after the end entry";

    // Writes over the same table. The end entry moves up to 2, and the index is set back from 2 to
    // 0.
    answer = TKroElementList::BuildElementChoiceTable(table.Entries, ChoiceTable::Room, &list, &index, nullptr, 21, 0);
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(index, 0) << "no current element";
    EXPECT_EQ(table.Entries[2].Key, OptionTableEnd) << "a disabled element that is not current is left out";
}

TEST(ElementChoiceTable, UserDigitSelectsBySuffix)
{
    TKroElementList list;
    // The elements get the numbers 1 to 4 in this order, so digit 1 picks numbers 1 and 4. Digit 0
    // also takes the one without a suffix.
    const char* suffixes[] = { "1", "2", "", "1" };
    for (const char* suffix : suffixes) {
        TestElement* element = Kind(42, "DP");
        std::strcpy(element->UserSuffix, suffix);
        list.Insert(element);
    }
    ChoiceTable table;
    int index = -1;
    EXPECT_EQ(TKroElementList::BuildElementChoiceTable(table.Entries, ChoiceTable::Room, &list, &index, nullptr, 42, 1), 2);
    EXPECT_EQ(table.Entries[1].Key, 1u);
    EXPECT_EQ(table.Entries[2].Key, 4u);
    EXPECT_EQ(table.Entries[3].Key, OptionTableEnd);
    EXPECT_EQ(TKroElementList::BuildElementChoiceTable(table.Entries, ChoiceTable::Room, &list, &index, nullptr, 42, 0), 4)
        << "digit 0 selects every suffix";
}

TEST(ElementChoiceTable, KeepsRoomForTheEndEntry)
{
    TKroElementList list;
    for (int i = 0; i < 6; ++i)
        list.Insert(Kind(30, "FL"));
    // The dashed entry and the end entry use two places, so a capacity of 5 leaves room for three
    // of the six elements and puts the end at 4. With one place just the end entry is written.
    // From 8 on all six fit, and more room changes nothing.
    struct Case {
        int Capacity;
        int Answer;
        int EndAt; // -1: nothing written
    } cases[] = {
        { 0, 0, -1 },
        { 1, 0, 0 },
        { 2, 0, 1 },
        { 3, 1, 2 },
        { 5, 3, 4 },
        { 7, 5, 6 },
        { 8, 6, 7 },
        { 12, 6, 7 },
    };
    for (const Case& c : cases) {
        ChoiceTable table;
        // Starts at -1, so the check for 0 shows that the index is set even when the capacity is
        // 0.
        int index = -1;
        int answer = TKroElementList::BuildElementChoiceTable(table.Entries, c.Capacity, &list, &index, nullptr, 30, 0);
        EXPECT_EQ(answer, c.Answer) << "capacity " << c.Capacity;
        EXPECT_EQ(index, 0);
        // With EndAt at -1 each entry falls into the branch for untouched ones, which covers the
        // capacity of 0.
        for (int i = 0; i < ChoiceTable::Room; ++i) {
            if (i == c.EndAt) {
                EXPECT_EQ(table.Entries[i].Key, OptionTableEnd) << "capacity " << c.Capacity << " entry " << i;
            } else if (i > c.EndAt) {
                EXPECT_EQ(table.Entries[i].Key, 0xEEEEu) << "capacity " << c.Capacity << " entry " << i;
            } else {
                EXPECT_NE(table.Entries[i].Key, OptionTableEnd) << "capacity " << c.Capacity << " entry " << i;
            }
        }
    }
}

TEST(ElementChoiceTable, ACurrentElementBeyondTheRoomLeavesIndexZero)
{
    TKroElementList list;
    for (int i = 0; i < 3; ++i)
        list.Insert(Kind(30, "FL"));
    TestElement* last = Kind(30, "FL");
    list.Insert(last);
    ChoiceTable table;
    int index = -1;
    // Four places hold the dashed entry, two elements and the end. The current element is the
    // fourth of its kind, so it has no entry to point to.
    TKroElementList::BuildElementChoiceTable(table.Entries, 4, &list, &index, last, 30, 0);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(table.Entries[3].Key, OptionTableEnd);
}

TEST(ElementList, LoadWithoutElementsLeavesTheListEmptyAndNumberingOff)
{
    const char* settings[] = {
        "<other>\n<a>1</a>\n</other>\n",
        "<element_list>\n</element_list>\n",
        "<element_list>\n<note>1</note>\n</element_list>\n",
    };
    for (const char* text : settings) {
        TKroElementList list;
        // Must be gone after loading, even when the text holds no element list at all, as in the
        // first case.
        list.Insert(Kind(1, "A"));
        LoadFrom(list, text);
        EXPECT_EQ(list.TKroGroup::First, nullptr) << text;
        EXPECT_EQ(list.TKroStreamableList::First, nullptr) << text;
        EXPECT_FALSE(list.IsNumbering()) << text;
    }
}

TEST(ElementList, ClearDeletesTheElementsAndTheirGroups)
{
    TKroElementList list;
    list.Insert(Kind(1, "A"));
    list.Insert(Kind(1, "B"));
    list.Clear();
    EXPECT_EQ(list.TKroGroup::First, nullptr);
    EXPECT_EQ(SavedText(list), "<element_list>\n</element_list>\n");
}

TEST(ElementList, ARemovedElementTakesItsGroupAlong)
{
    TKroElementList list;
    TestElement* a = Kind(1, "A");
    TestElement* b = Kind(1, "B");
    TestElement* c = Kind(1, "C");
    list.Insert(a);
    list.Insert(b);
    list.Insert(c);
    // Remove and RemoveLast hand the element back to the caller. That is why c can be inserted
    // again below, while b has to be deleted at the end.
    list.Remove(b);
    EXPECT_EQ(list.RemoveLast(), c);
    const std::string saved = SavedText(list);
    EXPECT_NE(saved.find("<ttl>A</ttl>"), std::string::npos);
    EXPECT_EQ(saved.find("<ttl>B</ttl>"), std::string::npos);
    EXPECT_EQ(saved.find("<ttl>C</ttl>"), std::string::npos);
    list.Insert(c);
    EXPECT_EQ(SavedText(list).find("<ttl>C</ttl>") > SavedText(list).find("<ttl>A</ttl>"), true);
    delete b;
}

TEST(ElementList, ReportIsEveryElementsReport)
{
    TKroElementList list;
    TestElement* a = Kind(1, "AA", "a1");
    TestElement* b = Kind(1, "BB", "b1");
    list.Insert(a);
    list.Insert(b);
    // The first half of the report title comes from the loaded name, here the bare type code; the
    // second half is the short name.
    a->LoadTexts();
    b->LoadTexts();
    const std::string separator(53, '=');
    // Each report begins and ends with a blank line, so two of them stand between neighbours.
    EXPECT_EQ(ReportText(list),
        "\n" + separator + "\nAA - a1\n" + separator + "\n\n\n" + separator + "\nBB - b1\n" + separator + "\n\n");
}

} // namespace
