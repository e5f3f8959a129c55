/*
 * Places the display in the element model as an element that ignores touches and whose
 * related-object list picks the measurements. The RO variant hands events, touches, start-up and
 * the report to one back-light object. That object is held twice, as a child view and as a
 * settings record, so it must leave the view group before the group frees its children.
 */
#include "TKroLcdDisplay.h"

#include "TKroBacklight.h"
#include "TKroReference.h"
#include "TKroRelatedObject.h"
#include "TKroRelatedObjectList.h"
#include "TKroViewFactory.h"
#include "core/ObjectRegistry.h"

namespace {

// The temperature, conductivity and relative-conductivity measurements.
constexpr uint32_t DisplayRelationMask = 0x400000;
constexpr uint32_t DisplayClearedFlags = 0x81008F;

} // namespace

TKroLcdDisplay::TKroLcdDisplay()
    : TKroElement(9, TKroRect { 0, 0, 16, 16 })
{
    RelationMask = DisplayRelationMask;
    RelationBits = RelatedChoiceBits;
    SetRelatedList(new TKroReferenceList);
    ReferenceControl->ClearFlags(DisplayClearedFlags);
    ReferenceControl->SetFlags(DisplayReferenceFlags);
}

void TKroLcdDisplay::TakeTouch(TKroEvent&) {}

TKroRoLcdDisplay::TKroRoLcdDisplay()
    : Backlight(new TKroRoBacklight)
{
    Insert(Backlight);
    Append(static_cast<TKroStreamable*>(Backlight));
}

// The settings record deletes the back-light; the view group must not.
TKroRoLcdDisplay::~TKroRoLcdDisplay() { ReleaseBacklightView(); }

void TKroRoLcdDisplay::Clear()
{
    ReleaseBacklightView();
    TKroLcdDisplay::Clear();
}

void TKroRoLcdDisplay::ReleaseBacklightView()
{
    // Clear and the destructor both come through here, so the back-light may already be out of the
    // group.
    if (Contains(Backlight))
        Remove(Backlight);
}

// The base handler is not called.
void TKroRoLcdDisplay::HandleEvent(TKroEvent& event) { Backlight->HandleEvent(event); }

void TKroRoLcdDisplay::Initialise()
{
    TKroLcdDisplay::Initialise();
    // The unit is set first so that Initialise runs with it in place.
    Backlight->SetUnit(Registry.RegRoUnit);
    Backlight->Initialise();
}

TKroView* TKroRoLcdDisplay::CreateProgramDialog() { return MakeProgramDialog(this); }

void TKroRoLcdDisplay::WriteReport(HKroStream* stream)
{
    TKroLcdDisplay::WriteReport(stream);
    Backlight->WriteReport(stream);
}

void TKroRoLcdDisplay::TakeTouch(TKroEvent& event) { Backlight->Touch(event); }
