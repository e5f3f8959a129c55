/*
 * Draws pipes and nodes in the colour of their flow and decides whether they conduct. Link turns
 * the valve and suppressor numbers into item pointers, and must run before ValueChanged and
 * ApplySuppressor can use them. During a recompute the scheme first calls ValueChanged, then
 * spreads the flow, then calls ApplySuppressor.
 */
#include "TKroPipe.h"

#include "TKroScheme.h"
#include "core/ObjectRegistry.h"
#include "gui/TKroScreen.h"

TKroPipe::TKroPipe(TKroXML_Group* group, uint32_t nodeFlags)
    : TKroSchemeItem(group)
    , Length(ReadKey(group, "l", 0))
    , SuppressorNumber(uint32_t(ReadKey(group, "s", 0)))
    , ValveNumber(uint32_t(ReadKey(group, "v", 0)))
{
    Flags |= nodeFlags;
    State |= VsRedraw;
    if (IsNode())
        return;
    // The bar reaches 3 to each side of its axis. From (100, 50) with length 40, orientation 0
    // gives 100, 47 to 140, 53 and orientation 1 gives 60, 47 to 100, 53.
    switch (Orientation) {
    case 0:
        SetBounds(TKroRect { X, Y - 3, X + Length, Y + 3 });
        break;
    case 1:
        SetBounds(TKroRect { X - Length, Y - 3, X, Y + 3 });
        break;
    case 2:
        SetBounds(TKroRect { X - 3, Y - Length, X + 3, Y });
        break;
    default:
        SetBounds(TKroRect { X - 3, Y, X + 3, Y + Length });
        break;
    }
}

void TKroPipe::Draw()
{
    if (!(Flags & ItemConducts) || !(State & VsEnabled))
        return;
    TKroSchemeItem::Draw();
    const bool node = IsNode();
    // A bar waits until it is marked, whereas a node asks only for its enabled and exposed states.
    if (!(node ? HasState(VsEnabled | VsExposed) : IsMarked()))
        return;
    if (TKroScreen* screen = Registry.RegScreen) {
        if (node)
            screen->FillRect(X - 3, Y - 3, X + 3, Y + 3, FlowColour(Flags));
        else
            screen->FillRect(TopLeft.x, TopLeft.y, BottomRight.x, BottomRight.y, FlowColour(Flags));
    }
    Drawn();
}

void TKroPipe::ValueChanged()
{
    Flags |= ItemConducts;
    // The scheme runs this pass from last item to first, so a valve that stands behind the pipe in
    // the list has already updated its own flag.
    if (Valve && (Valve->Flags & ItemConducts))
        Flags &= ~ItemConducts;
}

void TKroPipe::Link(TKroScheme* scheme)
{
    TKroSchemeItem::Link(scheme);
    for (TKroSchemeItem* item = scheme->FirstItem(); item; item = TKroScheme::NextItem(item)) {
        // Number 0 means none, and if several items share a number the last one wins.
        if (SuppressorNumber != 0 && item->ItemNumber == SuppressorNumber)
            Suppressor = item;
        if (ValveNumber != 0 && item->ItemNumber == ValveNumber)
            Valve = item;
    }
}

// The reset spreads to every neighbour (none is the caller).
void TKroPipe::ApplySuppressor()
{
    if (!Suppressor || !Suppressor->TestFlags(ItemFlowMask))
        return;
    ResetFlow(ItemNumber);
    Flags &= ~ItemFlowMask;
}
