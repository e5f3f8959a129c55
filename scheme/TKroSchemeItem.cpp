/*
 * Turns the parts of a process picture into a graph and runs walks over it. Items read their keys
 * from a scheme group, Link resolves neighbour numbers to pointers, and the walks then recurse
 * along these pointers to reset flow, spread flow, evaluate what is open and enable or disable
 * items. Link has to come first: until then the neighbour pointers are null and a walk ends where
 * it starts. SchemeWalkStep keeps walk numbers in a shared table and marks the items reached,
 * which ends the recursion where links form a loop.
 */
#include "TKroSchemeItem.h"

#include "TKroScheme.h"
#include "core/ObjectRegistry.h"
#include "core/TKroXML_Group.h"
#include "core/TextUtilities.h"
#include "gui/Colours.h"
#include "gui/TKroScreen.h"

#include <climits>

namespace {

// The walk under way of each kind: its number and how many steps of it are
// open. Walk numbers skip 0, the mark of an item never reached.
struct WalkState {
    uint32_t Number = 0;
    int Depth = 0;
};

// One state per kind, so an enable walk started in the middle of an open walk has its own number
// and marks.
WalkState Walks[WalkCount];

} // namespace

uint8_t FlowColour(uint32_t flags)
{
    if (!(flags & (ItemFlowMask | ItemSourceMask)))
        return ColGrey;
    // The first match wins: flags 0x300, water and air together, give green and not cyan.
    if (flags & (ItemSourceRawWater | ItemCarriesRawWater))
        return ColDarkGreen;
    if (flags & (ItemSourceWater | ItemCarriesWater))
        return ColGreen;
    if (flags & (ItemSourceAir | ItemCarriesAir))
        return ColPaleCyan;
    // What is left is chemicals, or the forced bit without a medium (0x10000 alone).
    return ColMagenta;
}

SchemeWalkStep::SchemeWalkStep(SchemeWalk kind)
    : Kind(kind)
{
    WalkState& walk = Walks[kind];
    // The outermost step finds depth 0 and takes a new number; nested steps share it. A number
    // that wraps to 0 becomes 1, because fresh items carry mark 0 and would count as reached.
    if (walk.Depth++ == 0 && ++walk.Number == 0)
        walk.Number = 1;
}

// Runs on early returns too. A depth left above 0 would keep later walks on the old number, and
// they would find their items already marked.
SchemeWalkStep::~SchemeWalkStep() { --Walks[Kind].Depth; }

bool SchemeWalkStep::Reach(TKroSchemeItem& item)
{
    uint32_t& mark = item.WalkMarks[Kind];
    if (mark == Walks[Kind].Number)
        return false;
    mark = Walks[Kind].Number;
    return true;
}

// A second visit passes if it brings a new bit. After 0x100, a visit with 0x300 adds 0x200 and
// goes on; a later 0x200 is refused. As each repeat must add a bit, loops still come to an end.
bool SchemeWalkStep::ReachWith(TKroSchemeItem& item, uint32_t bits)
{
    if (Reach(item)) {
        item.FlowSeen = bits;
        return true;
    }
    if (!(bits & ~item.FlowSeen))
        return false;
    item.FlowSeen |= bits;
    return true;
}

TKroSchemeItem::TKroSchemeItem(TKroXML_Group* group)
    : TKroView(TKroRect {})
    , X(ReadKey(group, "x", 0))
    , Y(ReadKey(group, "y", 0))
    , ItemNumber(uint32_t(ReadKey(group, "nr", 0)))
    , Orientation(ReadKey(group, "or", 0))
    , Flags(ItemInitialFlags | uint32_t(ReadKey(group, "c", 0)))
    , NeighbourNumbers { uint32_t(ReadKey(group, "o1", 0)), uint32_t(ReadKey(group, "o2", 0)),
        uint32_t(ReadKey(group, "o3", 0)), uint32_t(ReadKey(group, "o4", 0)) }
{
    if (Orientation < 0 || Orientation > 3)
        Orientation = 0;
    TopLeft = BottomRight = TKroPoint { X, Y };
}

int32_t TKroSchemeItem::ReadKey(TKroXML_Group* group, const char* tag, int32_t missing)
{
    const char* text = group ? group->ValueOf(tag) : nullptr;
    int value = 0;
    // A missing group, a missing key and text that is no decimal in int range all give the
    // fallback.
    if (!text || !ParseDecimalInRange(text, INT_MIN, INT_MAX, &value))
        return missing;
    return value;
}

uint32_t TKroSchemeItem::Number() { return ItemNumber; }

void TKroSchemeItem::Draw()
{
    // DrawnFlags starts at 0 while a new item has at least 0x8 set, so a first draw with unchanged
    // flags marks the item.
    if (Flags != DrawnFlags) {
        State |= VsRedraw;
        DrawnFlags = Flags;
    }
}

void TKroSchemeItem::Enable()
{
    SchemeWalkStep step(WalkEnable);
    // A node is marked as reached but keeps its state, and the walk does not pass beyond it.
    if (!step.Reach(*this) || (Flags & ItemNode))
        return;
    State |= VsEnabled;
    for (TKroSchemeItem* neighbour : Neighbours)
        if (neighbour)
            neighbour->Enable();
}

void TKroSchemeItem::Disable()
{
    SchemeWalkStep step(WalkEnable);
    if (!step.Reach(*this) || (Flags & ItemNode))
        return;
    State &= ~VsEnabled;
    for (TKroSchemeItem* neighbour : Neighbours)
        if (neighbour)
            neighbour->Disable();
}

void TKroSchemeItem::ValueChanged() { }
void TKroSchemeItem::BindElement(TKroElement*) { }

void TKroSchemeItem::ResetFlow(uint32_t caller)
{
    SchemeWalkStep step(WalkReset);
    if (step.Reach(*this))
        SpreadReset(caller);
}

// The raw flag word decides what counts as a source here, also for a tank
// whose flag test hides its source bits while it is empty.
void TKroSchemeItem::SpreadReset(uint32_t caller)
{
    // A source keeps its flow bits, but the reset still goes on to its neighbours.
    if (!(Flags & ItemSourceMask))
        Flags &= ~ItemFlowMask;
    for (TKroSchemeItem* neighbour : Neighbours)
        if (neighbour && neighbour->ItemNumber != caller)
            neighbour->ResetFlow(ItemNumber);
}

void TKroSchemeItem::PropagateFlow(uint32_t caller, uint32_t bits)
{
    SchemeWalkStep step(WalkFlow);
    if (step.ReachWith(*this, bits))
        SpreadFlow(caller, bits);
}

void TKroSchemeItem::SpreadFlow(uint32_t caller, uint32_t bits)
{
    // An item that stops the flow here does not take on the bits either, so it keeps the colour it
    // had.
    if (!(Flags & ItemConducts) || !(State & VsEnabled))
        return;
    if ((Flags & ItemBlocking) && !(bits & ItemForcedFlow))
        return;
    Flags |= bits;
    for (TKroSchemeItem* neighbour : Neighbours)
        FlowTo(neighbour, caller, bits);
}

void TKroSchemeItem::FlowTo(TKroSchemeItem* neighbour, uint32_t caller, uint32_t bits)
{
    if (neighbour && neighbour->ItemNumber != caller)
        neighbour->PropagateFlow(ItemNumber, bits);
}

// Number 0 names no neighbour, so an item without "nr" is never linked.
void TKroSchemeItem::Link(TKroScheme* scheme)
{
    // The search runs to the end of the list, so of several items with the same number the last
    // one is linked. Links are one-way: the neighbour has to name this item itself.
    for (TKroSchemeItem* item = scheme->FirstItem(); item; item = TKroScheme::NextItem(item))
        for (int i = 0; i < NeighbourCount; ++i)
            if (NeighbourNumbers[i] != 0 && item->ItemNumber == NeighbourNumbers[i])
                Neighbours[i] = item;
}

uint32_t TKroSchemeItem::TestFlags(uint32_t mask) { return Flags & mask; }
void TKroSchemeItem::ApplySuppressor() { }

int TKroSchemeItem::EvaluateOpen(uint32_t caller)
{
    SchemeWalkStep step(WalkOpen);
    // An item met again through a loop answers 0, so a loop cannot hold itself open.
    return step.Reach(*this) ? OpenThrough(caller) : 0;
}

int TKroSchemeItem::OpenThrough(uint32_t caller)
{
    if (Flags & ItemAlwaysOpen)
        return 1;
    // A node with 0x2009 gets past this test, one with 0x2008 does not.
    if ((Flags & ItemNode)
        && (Flags & (ItemDecidesVisibility | ItemConducts)) != (ItemDecidesVisibility | ItemConducts))
        return 0;
    if (!HasNeighbours())
        return 0;
    int open = 0;
    for (TKroSchemeItem* neighbour : Neighbours) {
        if (!neighbour || neighbour->ItemNumber == caller)
            continue;
        // Evaluated even when an earlier neighbour was open, since the call also sets the enabled
        // state along its branch.
        const int answer = neighbour->EvaluateOpen(ItemNumber);
        if (Flags & ItemDecidesVisibility) {
            if (answer)
                neighbour->Enable();
            else
                neighbour->Disable();
        }
        open |= answer;
    }
    // For a node these calls change nothing, so the choice made per neighbour above stands. For
    // other items they spread to the neighbours as well.
    if (open)
        Enable();
    else
        Disable();
    return open;
}

void TKroSchemeItem::UpdateModule() { }
int TKroSchemeItem::HasChanged() { return 0; }

bool TKroSchemeItem::HasNeighbours() const
{
    for (const TKroSchemeItem* neighbour : Neighbours)
        if (neighbour)
            return true;
    return false;
}

bool TKroSchemeItem::IsMarked() const
{
    return HasState(VsEnabled | VsExposed) && (State & (VsRedraw | VsRedrawQueued));
}

// Without a screen the display counts as drawing directly.
void TKroSchemeItem::Drawn()
{
    // One of the two redraw bits is cleared per call; the other stays set until a draw in the
    // other mode.
    const bool direct = !Registry.RegScreen || Registry.RegScreen->DirectDrawing;
    State &= ~(direct ? VsRedraw : VsRedrawQueued);
}
