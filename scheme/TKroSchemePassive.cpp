/*
 * Draws static pictures and gives two module kinds their own rules for passing flow. Both modules
 * replace the plain spreading with fixed outlets and turn raw water into water on one of them,
 * still using the shared flow walk so that loops end. The UF module also watches two symbols that
 * need not be its neighbours. Link must find these before BindElement can collect their elements,
 * and UpdateModule then uses the elements to decide whether to start flow itself.
 */
#include "TKroSchemePassive.h"

#include "TKroScheme.h"
#include "TKroSchemeComponent.h"
#include "core/ObjectRegistry.h"
#include "gui/Colours.h"
#include "gui/SchemeImages.h"
#include "gui/TKroBitMap.h"
#include "gui/TKroScreen.h"
#include "process/TKroComponent.h"

TKroSchemePassive::TKroSchemePassive(TKroXML_Group* group, TKroBitMap* image)
    : TKroSchemeItem(group)
    , Image(image)
    , Height(ReadKey(group, "h", 10))
    , Width(ReadKey(group, "w", 10))
{
}

void TKroSchemePassive::Draw()
{
    TKroSchemeItem::Draw();
    if (!IsMarked())
        return;
    if (TKroScreen* screen = Registry.RegScreen) {
        if (Image)
            screen->DrawBitmap(
                X - Image->WidthWords(Orientation) * 4 / 2, Y - Image->Height(Orientation) / 2, Image, Orientation);
        else
            screen->FrameRect(X, Y, X + Width - 1, Y + Height - 1, ColBlack);
    }
    Drawn();
}

TKroROModule::TKroROModule(TKroXML_Group* group)
    : TKroSchemePassive(group, SchemeImages[ImgModule])
{
}

void TKroROModule::PropagateFlow(uint32_t caller, uint32_t bits)
{
    SchemeWalkStep step(WalkFlow);
    // The blocking flag is not consulted here, unlike in the plain item.
    if (!step.ReachWith(*this, bits) || !(Flags & ItemConducts) || !(State & VsEnabled))
        return;
    Flags |= bits;
    FlowTo(Neighbours[1], caller, bits);
    // Swaps the raw water bit for the water bit and keeps the rest: 0x800 becomes 0x100, and
    // forced 0x10800 becomes 0x10100.
    const uint32_t permeate = bits & ItemCarriesRawWater ? (bits & ~ItemCarriesRawWater) | ItemCarriesWater : bits;
    FlowTo(Neighbours[0], caller, permeate);
}

TKroUFModule::TKroUFModule(TKroXML_Group* group)
    : TKroSchemePassive(group, nullptr)
{
}

// Each watched symbol chooses the elements it would bind itself.
void TKroUFModule::BindElement(TKroElement* element)
{
    for (int i = 0; i < 2; ++i) {
        auto* symbol = dynamic_cast<TKroSchemeComponent*>(Watched[i]);
        if (!symbol)
            continue;
        // A later match replaces an earlier one, as in the symbol itself.
        if (TKroComponent* component = symbol->Matches(element))
            WatchedElements[i] = component;
    }
}

void TKroUFModule::PropagateFlow(uint32_t caller, uint32_t bits)
{
    SchemeWalkStep step(WalkFlow);
    if (!step.ReachWith(*this, bits) || !(Flags & ItemConducts) || !(State & VsEnabled))
        return;
    Flags |= bits;
    FlowTo(Neighbours[2], caller, bits);
    FlowTo(Neighbours[1], caller, bits);
    // Flow that enters from the fourth neighbour goes to the two outlets above but not to the
    // first neighbour.
    if (Neighbours[3] && Neighbours[3]->ItemNumber == caller)
        return;
    FlowTo(Neighbours[0], caller, bits == ItemCarriesRawWater ? ItemCarriesWater : bits);
}

void TKroUFModule::Link(TKroScheme* scheme)
{
    TKroSchemePassive::Link(scheme);
    // A number that is not in the scheme leaves its slot null, and BindElement skips it.
    for (TKroSchemeItem* item = scheme->FirstItem(); item; item = TKroScheme::NextItem(item)) {
        if (item->ItemNumber == FirstWatchedNumber)
            Watched[0] = item;
        if (item->ItemNumber == SecondWatchedNumber)
            Watched[1] = item;
    }
}

// A watched element that is missing holds nothing back.
void TKroUFModule::UpdateModule()
{
    if (!(Flags & ItemConducts) || !(State & VsEnabled) || !Watched[0])
        return;
    // All four neighbours must exist and carry no flow. This also guards the two unchecked calls
    // at the end.
    for (TKroSchemeItem* neighbour : Neighbours)
        if (!neighbour || neighbour->TestFlags(ItemFlowMask))
            return;
    for (TKroComponent* element : WatchedElements)
        if (element && ((element->ElementFlags & SchemeElementOn) || !element->IsLoggable()))
            return;
    // Each call starts a walk of its own when no flow walk is open, so the raw water can reach
    // items the air has already passed.
    Neighbours[1]->PropagateFlow(ItemNumber, ItemCarriesAir);
    Neighbours[2]->PropagateFlow(ItemNumber, ItemCarriesRawWater);
}
