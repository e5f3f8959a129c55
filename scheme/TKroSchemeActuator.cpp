/*
 * Shows switched outputs and lets flow through according to their state. HasChanged tells the
 * scheme when an element opens or closes; the recompute then clears the flow and sends it through
 * PropagateFlow, which stores the bits StateImage later turns into a picture. The three-way valve
 * replaces the flow and open walks, sending flow to one of two neighbours instead of blocking it.
 */
#include "TKroSchemeActuator.h"

#include "core/ObjectRegistry.h"
#include "gui/Colours.h"
#include "gui/TKroScreen.h"
#include "logging/TKroAlarm.h"
#include "process/TKroCompRelay.h"

#include <cstdio>

namespace {

// The unit sign of the value boxes in the display font.
constexpr const char* UnitSign = "\xFA";

} // namespace

TKroSchemeActuator::TKroSchemeActuator(TKroXML_Group* group, const int* images, ActuatorShows shows)
    : TKroSchemeComponent(group, images)
    , Shows(shows)
{
}

TKroComponent* TKroSchemeActuator::Accept(TKroElement* element)
{
    // Relays fit both kinds of symbol; the alarm relay is tried only for signals.
    if (auto* relay = dynamic_cast<TKroCompRelay*>(element))
        return relay;
    return Shows == ActuatorShows::Signal ? dynamic_cast<TKroAlarmRelay*>(element) : nullptr;
}

bool TKroSchemeActuator::IsElementOpen() const
{
    return (Element->ElementFlags & SchemeElementOn) || !Element->IsLoggable();
}

int TKroSchemeActuator::HasChanged()
{
    if (!Element)
        return 0;
    // The starting value 2 is treated like open: an element open from the start reports nothing,
    // while one closed from the start reports once and sets 0. After that each switch reports
    // once, 0 to 1 or 1 to 0.
    if (IsElementOpen()) {
        if (ChangeFlag != 0)
            return 0;
        ChangeFlag = 1;
        return 1;
    }
    if (ChangeFlag == 0)
        return 0;
    ChangeFlag = 0;
    return 1;
}

void TKroSchemeActuator::ResetFlow(uint32_t caller)
{
    TKroSchemeComponent::ResetFlow(caller);
    // No real flow is expected to equal this value, so the next flow to arrive marks the symbol
    // for redraw.
    LastFlow = NoFlowDrawn;
}

void TKroSchemeActuator::PropagateFlow(uint32_t caller, uint32_t bits)
{
    SchemeWalkStep step(WalkFlow);
    if (!step.ReachWith(*this, bits))
        return;
    // Done before the element is looked at, so flow that arrives at a closed or unbound symbol
    // still marks it for redraw.
    if (bits != LastFlow) {
        LastFlow = bits;
        State |= VsRedraw;
    }
    if (!Element)
        return;
    const bool on = Element->ElementFlags & SchemeElementOn;
    if (on && (Flags & ItemForcesWhenOn))
        bits |= ItemForcedFlow;
    // A bound element that is off stops the flow here, before Flags takes the bits, so a closed
    // valve carries none. Without hardware, or with ItemPassesWhenOff, the flow goes on.
    if (!on && !(Flags & ItemPassesWhenOff) && Element->IsLoggable())
        return;
    Flags |= bits;
    FlowTo(Neighbours[0], caller, bits);
}

// Error and delay come from the status switch of a relay output; an output
// that is on shows the flow it carries.
TKroBitMap* TKroSchemeActuator::StateImage() const
{
    const uint32_t flags = Element->ElementFlags;
    // The order sets the priority: an error hides a delay, and both hide whether the output is on.
    if (flags & RelayStatusActive)
        return Images[SymbolError];
    if (flags & RelayStatusTiming)
        return Images[SymbolDelay];
    if (!(flags & ElementOutputOn))
        return Images[SymbolOff];
    switch (FlowColour(Flags & (ItemCarriesWater | ItemCarriesAir | ItemCarriesChemicals | ItemCarriesRawWater))) {
    case ColDarkGreen:
        return Images[SymbolRawWater];
    case ColPaleCyan:
        return Images[SymbolAir];
    case ColMagenta:
        return Images[SymbolChemicals];
    // Water and any colour without an image of its own share the plain "on" image.
    default:
        return Images[SymbolOn];
    }
}

void TKroSchemeActuator::Draw()
{
    TKroSchemeComponent::Draw();
    // The element's request comes first in the test, so it is taken on each draw of a bound
    // symbol, marked or not.
    if (!Element || !(ElementAsksRedraw() || (IsMarked() && (Flags & ItemConducts))))
        return;
    TKroScreen* screen = Registry.RegScreen;
    if (!screen)
        return;
    const int32_t width = ImageWidth(SymbolOn);
    int32_t boxX, boxY, nameX, imageX, imageY;
    // Lying symbols carry the box above, centred on the image: with X 100 and width 32, boxX is
    // 100 + 16 - 22 = 94 and the 44 wide box ends at 138, both 22 from the centre 116. Upright
    // symbols carry it to the right of the image.
    if (Orientation < 2) {
        boxX = X + width / 2 - 22;
        boxY = Top - 18;
        nameX = boxX + 22 - NameWidth() / 2;
        imageX = X;
        imageY = Top;
    } else {
        boxX = Left + width;
        boxY = Y + 8;
        nameX = boxX;
        imageX = Left;
        imageY = Y;
    }

    const char* value = Element->GetDisplayText();
    // Without a display text the name takes the lower row alone; with one it moves up 15 to make
    // room for the value.
    if (!value || !*value) {
        screen->FillRect(boxX, boxY, boxX + 32, boxY + 15, ColPaleBlue);
        DrawName(nameX, boxY);
    } else {
        screen->FillRect(boxX, boxY - 15, boxX + 32, boxY, ColPaleBlue);
        DrawName(nameX, boxY - 15);
        // Only the first character is tested, so "0.5" gets the same background as "0".
        screen->FillRect(boxX, boxY, boxX + 33, boxY + 15, value[0] == '0' ? ColPaleBlue : ColPaleGreen);
        char text[24];
        std::snprintf(text, sizeof text, "%4s", value);
        screen->DrawText(boxX, boxY + 1, text, ColBlack);
        screen->DrawText(boxX + 36, boxY + 1, UnitSign, ColBlack);
        screen->FrameRect(boxX + 33, boxY, boxX + 44, boxY + 15, ColGrey);
        screen->FrameRect(boxX, boxY - 15, boxX + 44, boxY + 15, ColGrey);
        screen->DrawLine(boxX, boxY, boxX + 44, boxY, ColGrey);
    }
    screen->DrawBitmap(imageX, imageY, StateImage(), Orientation);
    Drawn();
}

TKroSchemeValve3Way::TKroSchemeValve3Way(TKroXML_Group* group, const int* images)
    : TKroSchemeActuator(group, images, ActuatorShows::RelayOutput)
{
    // Replaces the centring of the base constructor: the item's point lies 8 in from the left and
    // top edges, whatever the image size.
    Left = X - 8;
    Top = Y - 8;
    SetBounds(TKroRect { Left, Top, Left + ImageWidth(SymbolOn), Top + ImageHeight(SymbolOn) });
}

void TKroSchemeValve3Way::PropagateFlow(uint32_t caller, uint32_t bits)
{
    SchemeWalkStep step(WalkFlow);
    if (!step.ReachWith(*this, bits) || !Element)
        return;
    // Without hardware there is no position to follow, so the flow spreads on as from a plain
    // item.
    if (!Element->IsLoggable()) {
        SpreadFlow(caller, bits);
        return;
    }
    // Index 0 is neighbour 1, taken while the output is on; index 1 is neighbour 2.
    FlowTo(Neighbours[Element->ElementFlags & ElementOutputOn ? 0 : 1], caller, bits);
}

int TKroSchemeValve3Way::EvaluateOpen(uint32_t caller)
{
    SchemeWalkStep step(WalkOpen);
    if (!step.Reach(*this))
        return 0;
    // A valve that does not decide visibility, or is already disabled, ends the walk and is left
    // disabled.
    if (!(Flags & ItemDecidesVisibility) || !(State & VsEnabled)) {
        Disable();
        return 0;
    }
    if (!Neighbours[0] || !Neighbours[1])
        return 0;
    for (TKroSchemeItem* neighbour : { Neighbours[0], Neighbours[1] }) {
        if (neighbour->ItemNumber == caller)
            continue;
        neighbour->EvaluateOpen(ItemNumber);
        // Enabling has to come after the evaluation, since a neighbouring three-way valve may
        // disable itself there; the answer itself is not used.
        neighbour->Enable();
    }
    Enable();
    return 1;
}
