/*
 * Checks how the phases of a process switch elements through demands. When a phase is entered, the
 * unit's activator puts a demand on the controls the phase calls for and takes back those its
 * previous phase made; an element stays on while a demand is left. Tests add their elements, call
 * Build, select a process and run passes, then look at the on flag, the demand list and the values
 * the element was switched on with.
 */
#include "ProcessFixture.h"

#include "process/TKroActivator.h"

#include <vector>

namespace {

// Actuator codes for the on and off lists of a phase. PhaseListEnd closes a list, so NoCodes is an
// empty list and not a null pointer.
constexpr uint32_t NoCodes[] = { PhaseListEnd };
constexpr uint32_t FirstOn[] = { 2100, PhaseListEnd };
constexpr uint32_t SecondOn[] = { 2101, PhaseListEnd };
constexpr uint32_t SecondOff[] = { 2102, PhaseListEnd };

bool IsOn(TKroElement* element) { return element->ElementFlags & ElementOn; }

int DemandCount(TKroControl& control)
{
    int count = 0;
    for (TKroObject* item = control.DemandList.First; item; item = item->Link)
        ++count;
    return count;
}

// The requesters and data words of the control's demands, in order.
std::vector<std::pair<TKroObject*, uint32_t>> Demands(TKroControl& control)
{
    std::vector<std::pair<TKroObject*, uint32_t>> demands;
    for (TKroObject* item = control.DemandList.First; item; item = item->Link) {
        // The target is the activator that made the demand, which tells two units apart; the data
        // word is the phase's RequestWord.
        auto* demand = static_cast<TKroActivatorItem*>(item);
        demands.emplace_back(demand->Target(), demand->GetData());
    }
    return demands;
}

// Three actuators and a process of two one-second phases: the first drives
// 2100, the second 2101 and holds 2102 off.
class PhaseDemandTest : public ProcessFixture {
protected:
    PhaseDemandTest()
    {
        // The members declared below are initialised before this body runs, so Process already
        // exists here.
        Process->AddPhase(new TKroSubProcessTime(1, PhaseNameNumbered, 1, 0, &Unit->Activator, FirstOn, NoCodes));
        Process->AddPhase(new TKroSubProcessTime(2, PhaseNameNumbered, 1, 0, &Unit->Activator, SecondOn, SecondOff));
    }
    TKroSubProcess* First() { return Process->FirstPhase(); }
    TKroSubProcess* Second() { return NextPhase(Process->FirstPhase()); }

    TestSwitchKind* A = Add(NamedSwitch(2100, "A"));
    TestSwitchKind* B = Add(NamedSwitch(2101, "B"));
    TestSwitchKind* C = Add(NamedSwitch(2102, "C"));
    TKroProcess* Process = AddProcess(NewProcess());
};

TEST_F(PhaseDemandTest, EnteringAPhaseReplacesTheDemandsOfTheLastOne)
{
    Build();
    // Cleared so that the phase-started bit checked below can only come from Select.
    Event.What = 0;
    Unit->Select(Process);
    EXPECT_TRUE(Event.What & EvPhaseStarted);
    EXPECT_EQ(Process->GetPhaseFlags(), PhaseNameRedraw | PhaseTimeRedraw);
    EXPECT_TRUE(IsOn(A));
    EXPECT_FALSE(IsOn(B));
    EXPECT_FALSE(IsOn(C));
    EXPECT_EQ(A->OnValues, std::vector<uint32_t> { 1 });
    EXPECT_EQ(Demands(A->Actuator), (std::vector<std::pair<TKroObject*, uint32_t>> { { &Unit->Activator, 0 } }));

    // Ten passes leave the first phase running and the eleventh enters the second. The other tests
    // count on this with 11 passes for one phase and 22 for both.
    Passes(10);
    EXPECT_EQ(Process->GetCurrentPhase(), First());
    Event.What = 0;
    Pass();
    ASSERT_EQ(Process->GetCurrentPhase(), Second());
    EXPECT_TRUE(Event.What & EvPhaseStarted);
    EXPECT_FALSE(IsOn(A));
    EXPECT_EQ(DemandCount(A->Actuator), 0);
    EXPECT_FALSE(A->Actuator.ControlState & ControlDemanded);
    EXPECT_TRUE(IsOn(B));
    EXPECT_FALSE(IsOn(C));
}

// Leaving a phase keeps its demands until the next phase of the requester
// replaces them; stopping the process does not release them either.
TEST_F(PhaseDemandTest, LeavingAPhaseKeepsItsDemands)
{
    Build();
    Unit->Select(Process);
    Passes(22);
    ASSERT_TRUE(Process->IsFinished());
    EXPECT_TRUE(IsOn(B));
    Process->Stop();
    EXPECT_TRUE(IsOn(B));
    EXPECT_EQ(DemandCount(B->Actuator), 1);
}

TEST_F(PhaseDemandTest, TwoRequestersKeepTheElementOnUntilBothReleasedIt)
{
    // A second unit with its own activator. Its first phase drives B and its second drives
    // nothing, the reverse of the fixture's process.
    auto* other = Add(new TestProcessUnit);
    constexpr uint32_t BOnly[] = { 2101, PhaseListEnd };
    TKroProcess* second = NewProcess();
    other->AddProcess(second);
    second->AddPhase(new TKroSubProcessTime(1, PhaseNameNumbered, 1, 0, &other->Activator, BOnly, NoCodes));
    second->AddPhase(new TKroSubProcessTime(2, PhaseNameNumbered, 1, 0, &other->Activator, NoCodes, NoCodes));
    Build();

    Unit->Select(Process);
    other->Select(second);
    EXPECT_TRUE(IsOn(B));
    // B must not be switched off even briefly during the handover, which the flag at the end would
    // not show but the count does.
    const int offs = B->OffCount;
    // Pass runs the fixture's unit, then the same event goes to the other one. In the eleventh
    // round the first therefore demands B before the second releases it.
    for (int pass = 0; pass < 11; ++pass) {
        Pass();
        other->HandleEvent(Event);
    }
    ASSERT_EQ(Process->GetCurrentPhase(), Second());
    ASSERT_EQ(second->GetCurrentPhase()->GetNumber(), 2);
    EXPECT_TRUE(IsOn(B)) << "the second requester released, the first demands";
    EXPECT_EQ(B->OffCount, offs);
    EXPECT_EQ(Demands(B->Actuator), (std::vector<std::pair<TKroObject*, uint32_t>> { { &Unit->Activator, 0 } }));

    // Now the other way round: the second unit demands B again before the first goes back to its
    // phase without it.
    other->Select(second);
    Unit->Select(Process);
    EXPECT_TRUE(IsOn(B)) << "the first requester released, the second demands";
    EXPECT_EQ(Demands(B->Actuator), (std::vector<std::pair<TKroObject*, uint32_t>> { { &other->Activator, 0 } }));
    // Only the second unit gets these ticks, so the first stays in its first phase and B loses its
    // last demand.
    Event.What = EvTick;
    Event.TickBits = Tick100Ms;
    for (int pass = 0; pass < 11; ++pass)
        other->HandleEvent(Event);
    ASSERT_EQ(Process->GetCurrentPhase(), First());
    EXPECT_FALSE(IsOn(B)) << "both released";
    EXPECT_EQ(DemandCount(B->Actuator), 0);
}

TEST_F(PhaseDemandTest, TheValueDemandedIsTheStateChosenForTheElement)
{
    Build();
    // B is not in the first phase's on list; the chosen state 5 alone gets it demanded, with 5 as
    // the value. A's 0x80 leaves nothing in the lower bits, so A gets the usual 1. RequestWord
    // ends up in the demand's data, not in the value.
    ItemFor(First(), &B->Actuator)->State = 5;
    ItemFor(First(), &A->Actuator)->State = 0x80;
    First()->RequestWord = 1;
    Unit->Select(Process);
    EXPECT_EQ(B->OnValues, std::vector<uint32_t> { 5 });
    EXPECT_EQ(A->OnValues, std::vector<uint32_t> { 1 }) << "bit 7 is no choice";
    EXPECT_EQ(Demands(A->Actuator), (std::vector<std::pair<TKroObject*, uint32_t>> { { &Unit->Activator, 1 } }));
    EXPECT_EQ(Demands(B->Actuator), (std::vector<std::pair<TKroObject*, uint32_t>> { { &Unit->Activator, 1 } }));
}

TEST_F(PhaseDemandTest, AnElementHeldOffIsDemandedOnlyWithAChosenState)
{
    Build();
    Unit->Select(Process);
    Passes(11);
    EXPECT_FALSE(IsOn(C));
    Unit->Select(Process);
    // Set while the first phase runs, in time for the second phase to read it when it is entered.
    ItemFor(Second(), &C->Actuator)->State = 3;
    Passes(11);
    EXPECT_TRUE(IsOn(C));
    EXPECT_EQ(C->OnValues, std::vector<uint32_t> { 3 });
}

TEST_F(PhaseDemandTest, AnElementTheUnitDoesNotControlIsNotDemanded)
{
    Build();
    // State 0 in the unit's entry takes A out of its control. The change reaches the phase items
    // through ApplyAllSettings, which is why it is called again after 0x7F restores the entry.
    Unit->EntryOf(A)->State = 0;
    List.ApplyAllSettings();
    EXPECT_EQ(ItemFor(First(), &A->Actuator)->ItemFlags, uint32_t(ItemExcluded | ItemOnList));
    Unit->Select(Process);
    EXPECT_FALSE(IsOn(A));
    EXPECT_TRUE(A->OnValues.empty());

    Unit->EntryOf(A)->State = 0x7F;
    List.ApplyAllSettings();
    Unit->Select(Process);
    EXPECT_TRUE(IsOn(A));
}

TEST_F(PhaseDemandTest, ADisabledOrSwitchedOffControlIsNotDemanded)
{
    Build();
    A->Actuator.Disable();
    Unit->Select(Process);
    EXPECT_FALSE(IsOn(A));
    // Enabled again first, so that the second check depends on the cleared switched-on bit alone.
    A->Actuator.Enable();
    A->Actuator.ControlState &= uint8_t(~ControlSwitchedOn);
    Unit->Select(Process);
    EXPECT_FALSE(IsOn(A));
}

// Every item of a phase updates its component's run state after its demand
// was made or released.
TEST_F(PhaseDemandTest, ComponentsUpdateTheirRunStateForEveryItem)
{
    // It has the same code 2100 as A. The first phase demands it and reports true; the second does
    // not name it, releases it and reports false.
    auto* relay = Add(new TestRunStateKind(2100));
    Build();
    Unit->Select(Process);
    EXPECT_EQ(relay->RunStates, std::vector<bool> { true });
    Passes(11);
    EXPECT_EQ(relay->RunStates, (std::vector<bool> { true, false }));
}

} // namespace
