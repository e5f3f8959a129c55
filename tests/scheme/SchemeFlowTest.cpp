/*
 * Checks how flow, visibility and change reports spread through the linked items of a scheme. Each
 * test adds the relays its symbols need, builds the items from groups, and calls Bind, which ties
 * symbols to relays by alias and computes the flow; the relays must therefore be there before
 * Bind. Flow then reads the flow bits of an item. A relay switched later shows in the items only
 * after Update or RecomputeFlow. The relays belong to the fixture and not to the scheme, so a test
 * can replace the scheme and bind the new one to the same relays.
 */
#include "SchemeFixture.h"

#include "scheme/TKroPipe.h"
#include "scheme/TKroSchemeActuator.h"

#include <gtest/gtest.h>

namespace {

// A source has two bits: the mark that it is a source and the flow it carries. The mark lies
// outside ItemFlowMask, so Flow gives only the carried bit for a source.
constexpr long RawWaterSource = ItemSourceRawWater | ItemCarriesRawWater;
constexpr long WaterSource = ItemSourceWater | ItemCarriesWater;

// Raw water from pipe 1 through the pump (2) and pipe 3 into the RO module
// (4), whose permeate leaves through pipe 5 and its concentrate through pipe 6.
std::string PumpAndModule(const std::string& pumpKeys = Key("als", "PU"))
{
    // The order of the neighbours matters for the module: pipe 5 comes first and gets the
    // permeate, pipe 6 second and gets the concentrate. The pump's keys can be replaced to change
    // its alias.
    return SchemeItem(1, 1, { 2 }, Key("c", RawWaterSource) + Key("x", 10) + Key("y", 100) + Key("l", 40))
        + SchemeItem(21, 2, { 3, 1 }, Key("x", 50) + Key("y", 100) + pumpKeys)
        + SchemeItem(1, 3, { 4, 2 }, Key("x", 70) + Key("y", 100) + Key("l", 40))
        + SchemeItem(10, 4, { 5, 6, 3 }, Key("x", 140) + Key("y", 100))
        + SchemeItem(1, 5, { 4 }, Key("x", 165) + Key("y", 100) + Key("l", 40))
        + SchemeItem(1, 6, { 4 }, Key("x", 165) + Key("y", 110) + Key("l", 40));
}

using SchemeFlowTest = SchemeTest;

TEST_F(SchemeFlowTest, APumpThatIsOffAndBoundStopsTheFlow)
{
    // Bound to OUT1 and never switched on, so the pump counts as closed.
    AddRelay("PU", 1);
    Build(PumpAndModule());
    Bind();

    EXPECT_EQ(Flow(1), uint32_t(ItemCarriesRawWater)) << "the source keeps its flow";
    EXPECT_EQ(Flow(2), 0u);
    EXPECT_EQ(Flow(3), 0u);
    EXPECT_EQ(Flow(5), 0u);
    EXPECT_EQ(Flow(6), 0u);
}

TEST_F(SchemeFlowTest, RawWaterLeavesTheModuleAsWaterThroughItsFirstNeighbour)
{
    TKroComponent* pump = AddRelay("PU", 1);
    // Switched on before Bind, so the first computation already finds the pump running.
    pump->OutputOn();
    Build(PumpAndModule());
    Bind();

    EXPECT_EQ(Flow(2), uint32_t(ItemCarriesRawWater));
    EXPECT_EQ(Flow(3), uint32_t(ItemCarriesRawWater));
    EXPECT_EQ(Flow(4), uint32_t(ItemCarriesRawWater));
    EXPECT_EQ(Flow(5), uint32_t(ItemCarriesWater)) << "the permeate";
    EXPECT_EQ(Flow(6), uint32_t(ItemCarriesRawWater)) << "the concentrate";
    EXPECT_EQ(FlowColour(Item(5)->Flags), ColGreen);
    EXPECT_EQ(FlowColour(Item(6)->Flags), ColDarkGreen);
}

TEST_F(SchemeFlowTest, APumpWithoutHardwareLetsTheFlowPass)
{
    // Relay number 0 leaves the element without hardware. Its output is never switched on, yet the
    // flow passes; a pump bound to OUT1 would stop it in the same state.
    AddRelay("PU", 0);
    Build(PumpAndModule());
    Bind();

    EXPECT_EQ(Flow(3), uint32_t(ItemCarriesRawWater));
    EXPECT_EQ(Flow(5), uint32_t(ItemCarriesWater));
}

TEST_F(SchemeFlowTest, APumpSymbolWithoutElementStopsTheFlow)
{
    // The relay is on, so only the missing tie between symbol and element can stop the flow.
    AddRelay("PU", 1)->OutputOn();
    // First a symbol without any alias, then one whose alias no element has.
    for (const std::string& keys : { std::string(), Key("als", "XX") }) {
        Scheme = std::make_unique<TKroScheme>();
        Build(PumpAndModule(keys));
        Bind();
        EXPECT_EQ(static_cast<TKroSchemeActuator*>(Item(2))->Element, nullptr) << keys;
        EXPECT_EQ(Flow(3), 0u) << keys;
    }
}

TEST_F(SchemeFlowTest, AnOnActuatorWithFlag4000ForcesTheFlowThroughBlockingItems)
{
    AddRelay("PU", 1)->OutputOn();
    const std::string blockingPipe = SchemeItem(1, 3, { 4, 2 }, Key("c", ItemBlocking) + Key("l", 40));
    // Pipe 3 blocks. With 0 the running pump gets nothing past it, and pipes 3 and 4 stay empty;
    // with ItemForcesWhenOn both carry raw water together with the forced bit, which travels on
    // behind the blocking pipe.
    for (long pumpFlags : { 0L, long(ItemForcesWhenOn) }) {
        Scheme = std::make_unique<TKroScheme>();
        Build(SchemeItem(1, 1, { 2 }, Key("c", RawWaterSource) + Key("l", 40))
            + SchemeItem(21, 2, { 3, 1 }, Key("als", "PU") + Key("c", pumpFlags)) + blockingPipe
            + SchemeItem(1, 4, { 3 }, Key("l", 40)));
        Bind();
        const uint32_t expected = pumpFlags ? ItemCarriesRawWater | ItemForcedFlow : 0;
        EXPECT_EQ(Flow(3), expected) << pumpFlags;
        EXPECT_EQ(Flow(4), expected) << pumpFlags;
    }
}

TEST_F(SchemeFlowTest, AnUpdateRecomputesOnlyAfterASymbolReportsAChange)
{
    TKroComponent* pump = AddRelay("PU", 1);
    Build(PumpAndModule());
    Bind();
    // Uses up the report an actuator gives at the first question after the start. Without this
    // call the next Update would recompute and wipe the bit set by hand below.
    Scheme->Update();
    ASSERT_EQ(Flow(3), 0u);

    // Nothing changed: a flow bit set by hand stays.
    Item(6)->Flags |= ItemCarriesAir;
    Scheme->Update();
    EXPECT_EQ(Flow(6), uint32_t(ItemCarriesAir));

    pump->OutputOn();
    Scheme->Update();
    // The air bit is gone: a recomputation clears the old flow before it spreads the new one.
    EXPECT_EQ(Flow(6), uint32_t(ItemCarriesRawWater));
    EXPECT_EQ(Flow(5), uint32_t(ItemCarriesWater));

    pump->OutputOff();
    Scheme->Update();
    EXPECT_EQ(Flow(3), 0u);
    EXPECT_EQ(Flow(5), 0u);
}

TEST_F(SchemeFlowTest, AnActuatorReportsEachChangeBetweenOpenAndClosedOnce)
{
    TKroComponent* valve = AddRelay("V", 1);
    Build(SchemeItem(20, 1, {}, Key("als", "V")));
    Bind();
    TKroSchemeItem* symbol = Item(1);
    // The first question after the start reports the closed valve.
    EXPECT_EQ(symbol->HasChanged(), 1);
    // An answer of 1 uses up the report; the symbol answers 0 until its output switches again. The
    // test asks the symbol directly and leaves out Update, so that no report is lost on the way.
    EXPECT_EQ(symbol->HasChanged(), 0);
    valve->OutputOn();
    EXPECT_EQ(symbol->HasChanged(), 1);
    EXPECT_EQ(symbol->HasChanged(), 0);
    valve->OutputOff();
    EXPECT_EQ(symbol->HasChanged(), 1);
    EXPECT_EQ(symbol->HasChanged(), 0);
}

// Valve 2 sends the water of pipe 1 to pipe 3 while its output is on, to
// pipe 4 while it is off.
TEST_F(SchemeFlowTest, AThreeWayValveRoutesByItsOutput)
{
    // The places of the valve's neighbours decide the way: the first (pipe 3) is open while the
    // output is on, the second (pipe 4) while it is off, and the third (pipe 1) is the inlet.
    TKroComponent* valve = AddRelay("PV", 1);
    Build(SchemeItem(1, 1, { 2 }, Key("c", WaterSource) + Key("l", 20))
        + SchemeItem(27, 2, { 3, 4, 1 }, Key("als", "PV")) + SchemeItem(1, 3, { 2 }, Key("l", 20))
        + SchemeItem(1, 4, { 2 }, Key("l", 20)));
    Bind();
    Scheme->Update();
    EXPECT_EQ(Flow(3), 0u);
    EXPECT_EQ(Flow(4), uint32_t(ItemCarriesWater));
    // Unlike a running pump, which carries the flow it passes on.
    EXPECT_EQ(Flow(2), 0u) << "the valve carries nothing itself";

    valve->OutputOn();
    Scheme->Update();
    EXPECT_EQ(Flow(3), uint32_t(ItemCarriesWater));
    EXPECT_EQ(Flow(4), 0u);
}

TEST_F(SchemeFlowTest, APipeWhoseSuppressorCarriesFlowShowsNone)
{
    // Pipe 3 is suppressed by pipe 1, which carries the source's flow; pipe 4
    // by pipe 5, which carries none.
    Build(SchemeItem(1, 1, { 2 }, Key("c", WaterSource)) + SchemeItem(1, 2, { 1, 3 })
        + SchemeItem(1, 3, { 2 }, Key("s", 1)) + SchemeItem(1, 4, {}, Key("c", WaterSource) + Key("s", 5))
        + SchemeItem(1, 5));
    Bind();
    // Without the key "s" the water of pipe 1 would run through pipe 2 into pipe 3. The
    // suppression empties pipe 3 and also pipe 2, although that one lies next to the source.
    EXPECT_EQ(Flow(3), 0u);
    EXPECT_EQ(Flow(2), 0u) << "its neighbours are reset";
    EXPECT_EQ(Flow(4), uint32_t(ItemCarriesWater));
}

TEST_F(SchemeFlowTest, APipeStopsConductingWhileItsValveItemConducts)
{
    TKroComponent* valve = AddRelay("V", 1);
    // Pipe 2 names valve item 1; pipe 3 names item 4, which does not exist, and so keeps
    // conducting.
    Build(
        SchemeItem(20, 1, {}, Key("als", "V")) + SchemeItem(1, 2, {}, Key("v", 1)) + SchemeItem(1, 3, {}, Key("v", 4)));
    Bind();
    // The relay is off here: what counts is that the valve is bound to hardware, not its output.
    EXPECT_FALSE(Item(2)->Flags & ItemConducts) << "the valve symbol conducts while bound to hardware";
    EXPECT_TRUE(Item(3)->Flags & ItemConducts) << "no item 4";

    // Takes the valve off its hardware. The pipe must get the flag back, so each computation has
    // to decide it anew and not only remove it.
    valve->SetHardwareNumber(0);
    Scheme->RecomputeFlow();
    EXPECT_TRUE(Item(2)->Flags & ItemConducts);
}

// The UF module 10 with its pipes 11-14 as neighbours 1-4, and the valves
// 24 and 45 it watches.
std::string UfModule(long pipe13Flags, long pipe14Flags)
{
    // The valves have no neighbours and no item names them as one; the module knows them by their
    // numbers 24 and 45 alone, which must not change.
    return SchemeItem(12, 10, { 11, 12, 13, 14 }) + SchemeItem(1, 11, { 10 }) + SchemeItem(1, 12, { 10 })
        + SchemeItem(1, 13, { 10 }, Key("c", pipe13Flags)) + SchemeItem(1, 14, { 10 }, Key("c", pipe14Flags))
        + SchemeItem(20, 24, {}, Key("als", "UF1")) + SchemeItem(20, 45, {}, Key("als", "UF2"));
}

TEST_F(SchemeFlowTest, TheUfModuleTurnsRawWaterIntoWaterTowardsItsFirstNeighbour)
{
    // No relays are added, so the valves have no element, and the filling of an idle module does
    // not mix with the flow under test. The source is pipe 13, the third neighbour.
    Build(UfModule(RawWaterSource, 0));
    Bind();
    EXPECT_EQ(Flow(12), uint32_t(ItemCarriesRawWater));
    EXPECT_EQ(Flow(11), uint32_t(ItemCarriesWater));

    Scheme = std::make_unique<TKroScheme>();
    // Now pipe 14, the fourth neighbour, is the source: its raw water reaches pipes 12 and 13 but
    // not pipe 11.
    Build(UfModule(0, RawWaterSource));
    Bind();
    EXPECT_EQ(Flow(12), uint32_t(ItemCarriesRawWater));
    EXPECT_EQ(Flow(13), uint32_t(ItemCarriesRawWater));
    EXPECT_EQ(Flow(11), 0u) << "nothing towards neighbour 1 from neighbour 4";
}

TEST_F(SchemeFlowTest, AnIdleUfModuleFillsWithAirAndRawWaterWhileItsValvesAreOff)
{
    TKroCompRelay* first = AddRelay("UF1", 1);
    AddRelay("UF2", 2);
    Build(UfModule(0, 0));
    Bind();
    // The scheme has no source; the module itself puts air into its second neighbour and raw water
    // into its third while both valves are off.
    EXPECT_EQ(Flow(12), uint32_t(ItemCarriesAir));
    EXPECT_EQ(Flow(13), uint32_t(ItemCarriesRawWater));

    // One valve that is on is enough to end the filling; the second stays off.
    first->OutputOn();
    Scheme->RecomputeFlow();
    EXPECT_EQ(Flow(12), 0u);
    EXPECT_EQ(Flow(13), 0u);
}

// Pipes 1-2-3 close a loop in both directions; the loop also holds a
// junction that decides its neighbours' visibility.
const std::string Loop = SchemeItem(1, 1, { 2, 3 }, Key("c", WaterSource)) + SchemeItem(1, 2, { 3, 1 })
    + SchemeItem(1, 3, { 1, 2, 4 }) + SchemeItem(7, 4, { 3, 5 }, Key("c", ItemDecidesVisibility))
    + SchemeItem(1, 5, { 4, 3 });

TEST_F(SchemeFlowTest, EveryWalkOverALoopEnds)
{
    Build(Loop);
    // A walk that did not notice where it had been would never return here, so reaching the next
    // line is already part of the test.
    Bind();
    for (uint32_t number : { 1u, 2u, 3u, 5u })
        EXPECT_EQ(Flow(number), uint32_t(ItemCarriesWater)) << number;

    // Starts at one end and must reach all five items, the junction included; the Disable below
    // starts at another item and must reach them too.
    Item(5)->Enable();
    for (uint32_t number = 1; number <= 5; ++number)
        EXPECT_TRUE(Item(number)->State & VsEnabled) << number;
    Item(2)->Disable();
    for (uint32_t number = 1; number <= 5; ++number)
        EXPECT_FALSE(Item(number)->State & VsEnabled) << number;

    EXPECT_EQ(Item(4)->EvaluateOpen(0), 0) << "nothing on the loop is always open";
    // The reset has to travel from pipe 1 to its neighbour, and it too must end on the loop.
    Item(1)->ResetFlow(0);
    EXPECT_EQ(Flow(2), 0u);
}

TEST_F(SchemeFlowTest, FlowGoesASecondWayWithBitsTheFirstDidNotBring)
{
    AddRelay("PU", 1)->OutputOn();
    // The water of pipe 1 reaches pipe 4 directly, and again through the pump,
    // which forces it; the blocking pipe 5 behind pipe 4 passes only the
    // forced flow.
    Build(SchemeItem(1, 1, { 4, 2 }, Key("c", WaterSource))
        + SchemeItem(21, 2, { 4, 1 }, Key("als", "PU") + Key("c", ItemForcesWhenOn)) + SchemeItem(1, 4, { 5, 1 })
        + SchemeItem(1, 5, { 4 }, Key("c", ItemBlocking)));
    Bind();
    EXPECT_EQ(Flow(5), uint32_t(ItemCarriesWater | ItemForcedFlow));
}

TEST_F(SchemeFlowTest, TheOpenEvaluationShowsOnlyBranchesThatLeadToAnOpenItem)
{
    // Node 1 decides its branches: pipe 2 leads to the bound valve 3, pipe 4
    // to the valve 5 that has no element; node 6 closes each branch.
    AddRelay("V", 1);
    // The branches run 1-2-3-6 and 1-4-5-7. The relay of valve 3 stays off, so its tie to hardware
    // keeps the first branch shown, not its output.
    Build(SchemeItem(3, 1, { 2, 4 }, Key("c", ItemDecidesVisibility | ItemConducts)) + SchemeItem(1, 2, { 1, 3 })
        + SchemeItem(20, 3, { 6, 2 }, Key("als", "V")) + SchemeItem(1, 4, { 1, 5 })
        + SchemeItem(20, 5, { 7, 4 }, Key("als", "NONE")) + SchemeItem(3, 6, { 3 }) + SchemeItem(3, 7, { 5 }));
    // Bind alone settles the visibility; the test calls neither Enable nor Disable.
    Bind();
    EXPECT_TRUE(Item(2)->State & VsEnabled);
    EXPECT_TRUE(Item(3)->State & VsEnabled);
    EXPECT_FALSE(Item(4)->State & VsEnabled);
    EXPECT_FALSE(Item(5)->State & VsEnabled);
    EXPECT_TRUE(Item(1)->State & VsEnabled) << "enable and disable walks leave nodes as they are";
}

} // namespace
