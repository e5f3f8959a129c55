/*
 * Exercises the items a process phase keeps for the controls of the elements around it: how they
 * are marked, valued, reset, saved and loaded. The fixture fills the element list and hangs one
 * phase on a process, then Build relates the two, since the phase is not given the list when it is
 * constructed. Tests fetch an item through ItemFor, set its flags or state directly and check the
 * result. Exclusion comes from the unit's reference list, while the two code lists give fixed
 * marks that also decide which state bytes are saved.
 */
#include "ProcessFixture.h"

#include "support/RecordText.h"

#include <string>
#include <vector>

namespace {

constexpr uint32_t NoCodes[] = { PhaseListEnd };
// 1000 stands in both lists and 1003 belongs to no element added here, so the switch gets both
// marks and 1003 yields no item.
constexpr uint32_t OnCodes[] = { 2100, 1000, PhaseListEnd };
constexpr uint32_t OffCodes[] = { 1000, 1003, PhaseListEnd };

// An element that owns two monitors chained through their link word.
class TwoWatches : public TestElement {
public:
    TwoWatches()
        : TestElement(10, "CM")
        , Low(11, this, &Value, 1)
        , High(12, this, &Value, 1)
    {
        ReferenceControl->SetFlags(TestComponentFlags);
        Low.SetFlags(MonitorPhaseItemFlags);
        High.SetFlags(MonitorPhaseItemFlags);
        // GetOwnedControls hands out the address of Low and a count of two, so High is found
        // through this link; count and chain length have to agree.
        Low.Link = &High;
    }
    TKroControl* GetOwnedControls(int& count) override
    {
        count = 2;
        return &Low;
    }
    uint32_t Value = 0;
    TKroMonitorSwitch Low;
    TKroMonitorSwitch High;
};

// Elements A (2100), B (2101), a measurement with two monitors, C (2102) and
// a switch (1000); one plain phase that drives 2100 and 1000 and holds 1000
// and 1003 off.
class PhaseItemTest : public ProcessFixture {
protected:
    // The member initialisers have run by now, so Phase exists. It has to be on the process before
    // Build, whose NotifyRelated reaches the process through the unit.
    PhaseItemTest() { Process->AddPhase(Phase); }
    void SetUp() override
    {
        ProcessFixture::SetUp();
        Build();
    }

    // Declaration order is list order, because each element is inserted as its member is
    // initialised. The expected vectors and the rellist positions in the tests depend on it.
    TestSwitchKind* A = Add(NamedSwitch(2100, "A"));
    TestSwitchKind* B = Add(NamedSwitch(2101, "B"));
    TwoWatches* M = Add(new TwoWatches);
    TestSwitchKind* C = Add(NamedSwitch(2102, "C"));
    TestWatchKind* S = Add(new TestWatchKind(1000, 1, "S"));
    TKroProcess* Process = AddProcess(NewProcess());
    TKroSubProcess* Phase = new TKroSubProcess(1, PhaseNameNumbered, &Unit->Activator, OnCodes, OffCodes);
};

TEST_F(PhaseItemTest, ItemsAreTheOwnedControlsOfTheElementsInListOrder)
{
    std::vector<TKroControl*> controls;
    std::vector<uint32_t> flags;
    for (TKroSubProcessItem* item : ItemsOf(Phase)) {
        controls.push_back(item->GetControl());
        flags.push_back(item->ItemFlags);
        EXPECT_EQ(item->State, 0) << "phase items start with no choice";
        EXPECT_EQ(item->RequestedState, 0u);
    }
    // Five elements give six items, since M contributes Low and then High. 2100 is on the on list
    // alone, 1000 on both lists and the others on neither, which gives the flags compared next.
    EXPECT_EQ(controls, (std::vector<TKroControl*> { &A->Actuator, &B->Actuator, &M->Low, &M->High, &C->Actuator,
                            &S->Monitor }));
    EXPECT_EQ(flags, (std::vector<uint32_t> { ItemOnList, 0, 0, 0, 0, ItemOnList | ItemOffList }));
}

TEST_F(PhaseItemTest, OnValueByExclusionEnablingChoiceAndLists)
{
    struct Case {
        uint32_t Flags;
        bool Enabled;
        uint8_t State;
        uint32_t Value;
    };
    // Exclusion or a disabled control gives 0 whatever else is set. Otherwise the low seven bits
    // of State are the value if they are not zero; without such a choice the on list gives 1 and
    // the off list 0. So 0x85 gives 5, while 0x80 has no low bits and falls back to the 1 of the
    // on list.
    const Case cases[] = {
        { 0, true, 0, 0 },
        { ItemOnList, true, 0, 1 },
        { ItemOffList, true, 0, 0 },
        { ItemOffList, true, 4, 4 },
        { ItemOnList, true, 0x85, 5 },
        { ItemOnList, true, 0x80, 1 },
        { 0, true, 0x7F, 0x7F },
        { ItemExcluded | ItemOnList, true, 3, 0 },
        { ItemOnList, false, 3, 0 },
    };
    TKroSubProcessItem* item = ItemFor(Phase, &B->Actuator);
    for (const Case& c : cases) {
        item->ItemFlags = c.Flags;
        item->State = c.State;
        if (c.Enabled)
            B->Actuator.Enable();
        else
            B->Actuator.Disable();
        EXPECT_EQ(item->OnValue(), c.Value) << std::hex << c.Flags << " " << int(c.State);
    }
}

TEST_F(PhaseItemTest, HiddenItemsAreNotEnabled)
{
    TKroSubProcessItem* item = ItemFor(Phase, &B->Actuator);
    // One of these bits is enough to hide the item, even though its control is still enabled.
    for (uint32_t flags : { 0x001u, 0x040u, 0x080u, 0x100u }) {
        item->ItemFlags = flags;
        EXPECT_EQ(item->IsEnabled(), 0) << std::hex << flags;
    }
    // This bit does not hide the item, so the zero after Disable comes from the control alone.
    item->ItemFlags = 0x002;
    EXPECT_NE(item->IsEnabled(), 0);
    B->Actuator.Disable();
    EXPECT_EQ(item->IsEnabled(), 0);
}

TEST_F(PhaseItemTest, MarkingFindsTheCodeInEitherList)
{
    TKroSubProcessItem* item = ItemFor(Phase, &S->Monitor);
    constexpr uint32_t Twice[] = { 7, 1000, 1000, PhaseListEnd };
    // The 1000 behind the end code must not be found, so the scan has to stop at PhaseListEnd.
    constexpr uint32_t AfterEnd[] = { 7, PhaseListEnd, 1000 };
    // Both list marks start out set, so the call must also clear the one it does not find. The
    // exclusion is not a list mark and survives all three calls.
    item->ItemFlags = ItemExcluded | ItemOnList | ItemOffList;
    item->MarkFromLists(Twice, AfterEnd);
    EXPECT_EQ(item->ItemFlags, uint32_t(ItemExcluded | ItemOnList));
    // A null list counts as an empty one: the on mark goes and the off mark comes from Twice.
    item->MarkFromLists(nullptr, Twice);
    EXPECT_EQ(item->ItemFlags, uint32_t(ItemExcluded | ItemOffList));
    item->MarkFromLists(NoCodes, NoCodes);
    EXPECT_EQ(item->ItemFlags, uint32_t(ItemExcluded));
}

// Every control of an element the unit does not control is excluded, and
// the fixed marks stay.
TEST_F(PhaseItemTest, TheUnitsChoiceReachesEveryControlOfTheElement)
{
    // An entry stands for an element, not for a control, so this single write excludes both Low
    // and High.
    Unit->EntryOf(M)->State = 0;
    Unit->EntryOf(S)->State = 0;
    Process->ApplyUnitSelection(Unit->RelatedList);
    EXPECT_EQ(ItemFor(Phase, &M->Low)->ItemFlags, uint32_t(ItemExcluded));
    EXPECT_EQ(ItemFor(Phase, &M->High)->ItemFlags, uint32_t(ItemExcluded));
    EXPECT_EQ(ItemFor(Phase, &S->Monitor)->ItemFlags, uint32_t(ItemExcluded | ItemOnList | ItemOffList));
    EXPECT_EQ(ItemFor(Phase, &A->Actuator)->ItemFlags, uint32_t(ItemOnList));

    // Applying the selection again also removes the exclusion, so a component chosen anew gets its
    // items back.
    Unit->EntryOf(M)->State = 1;
    Process->ApplyUnitSelection(Unit->RelatedList);
    EXPECT_EQ(ItemFor(Phase, &M->Low)->ItemFlags, 0u);
    EXPECT_EQ(ItemFor(Phase, &M->High)->ItemFlags, 0u);
}

// The alarm mark demands the item with every choice bit while it lasts; the
// reset forgets the mark and the alarm and leaves the operator's choice.
TEST_F(PhaseItemTest, ResetForgetsTheAlarmMarkAndTheAlarmButNotTheChoice)
{
    TKroSubProcessItem* item = ItemFor(Phase, &S->Monitor);
    // The low seven bits are 2, the value that shows again once the mark, which overrides it with
    // 127, is gone.
    item->State = 0x82;
    item->RequestedState = 0x102;
    item->ItemFlags |= ItemAlarmMark;
    EXPECT_EQ(item->OnValue(), 127u);
    S->Monitor.MonitorState |= MonitorLatched | MonitorActive;
    S->Monitor.OnCounter = 30;
    item->ResetItem();
    EXPECT_EQ(item->OnValue(), 2u);
    EXPECT_EQ(item->State, 0x82);
    EXPECT_EQ(item->RequestedState, 0x102u);
    EXPECT_EQ(S->Monitor.MonitorState & (MonitorLatched | MonitorActive), 0u);
    EXPECT_EQ(S->Monitor.OnCounter, 0u);
}

// Only the items that the fixed lists do not name are kept, in list order.
TEST_F(PhaseItemTest, StateBytesAreSavedAsRellist)
{
    ItemFor(Phase, &B->Actuator)->State = 0x05;
    ItemFor(Phase, &M->High)->State = 0x7F;
    // A is named by the on list, so its 0x11 does not appear in the text. The four lines belong to
    // B, Low, High and C.
    ItemFor(Phase, &A->Actuator)->State = 0x11;
    Process->Kind = 3;
    Process->StatusCode = 6;
    EXPECT_EQ(SavedText(*Process),
        "<process>\n<id>3</id>\n<bg>6</bg>\n<sublist>\n<sub>\n<rellist>\n<r>05</r>\n<r>00</r>\n<r>7F</r>\n"
        "<r>00</r>\n</rellist>\n<tx>255</tx>\n<time>65535</time>\n<uni>0</uni>\n</sub>\n</sublist>\n"
        "<prop>0002</prop>\n</process>\n");
}

TEST_F(PhaseItemTest, StateBytesLoadByPositionIntoTheKeptItems)
{
    ItemFor(Phase, &A->Actuator)->State = 0x11;
    // Three lines meet four kept items: 05 goes to B, 01 to Low and 7F to High, and C goes
    // without. The tx, time and uni values end up in NameIndex, Time and Unit of the phase.
    LoadFrom(*Process,
        "<process>\n<id>3</id>\n<bg>6</bg>\n<sublist>\n<sub>\n<rellist>\n<r>05</r>\n<r>01</r>\n<r>7F</r>\n"
        "</rellist>\n<tx>3</tx>\n<time>20</time>\n<uni>1</uni>\n</sub>\n</sublist>\n<prop>0003</prop>\n"
        "</process>\n");
    EXPECT_EQ(ItemFor(Phase, &B->Actuator)->State, 0x05);
    EXPECT_EQ(ItemFor(Phase, &M->Low)->State, 0x01);
    EXPECT_EQ(ItemFor(Phase, &M->High)->State, 0x7F);
    EXPECT_EQ(ItemFor(Phase, &M->High)->RequestedState, 0x7Fu);
    EXPECT_EQ(ItemFor(Phase, &C->Actuator)->State, 0x00) << "no line left for it";
    EXPECT_EQ(ItemFor(Phase, &A->Actuator)->State, 0x11) << "named by a fixed list";
    EXPECT_EQ(Phase->NameIndex, 3);
    EXPECT_EQ(Phase->Time, 20);
    EXPECT_EQ(Phase->Unit, 1);
    EXPECT_EQ(Process->Prop, ProcessEnabled | ProcessActive);
    EXPECT_EQ(Process->StatusCode, 6);
}

// An element the unit does not control keeps its place in "rellist", so the
// bytes come back to their own items at the next start, before the unit has
// applied its choice.
TEST_F(PhaseItemTest, AnElementOutsideTheUnitKeepsItsPlaceInRellist)
{
    ItemFor(Phase, &B->Actuator)->State = 0x05;
    ItemFor(Phase, &C->Actuator)->State = 0x03;
    Unit->EntryOf(B)->State = 0;
    List.ApplyAllSettings();
    // The bytes are 05, 00, 00, 03 although B is excluded. Without the line for B they would be
    // 00, 00, 03, and loading by position would put the 03 into High instead of C.
    const std::string saved = SavedText(*Process);

    TestProcessUnit* unit = Add(new TestProcessUnit);
    TKroProcess* restarted = NewProcess();
    unit->AddProcess(restarted);
    restarted->AddPhase(new TKroSubProcess(1, PhaseNameNumbered, &unit->Activator, OnCodes, OffCodes));
    // The items must be related before the load, or the bytes have nowhere to go. ApplyAllSettings
    // is left out on purpose of the scenario: the unit's choice has not reached the new phase yet.
    restarted->NotifyRelated(&List);
    LoadFrom(*restarted, saved);
    EXPECT_EQ(ItemFor(restarted->FirstPhase(), &B->Actuator)->State, 0x05);
    EXPECT_EQ(ItemFor(restarted->FirstPhase(), &C->Actuator)->State, 0x03);
}

} // namespace
