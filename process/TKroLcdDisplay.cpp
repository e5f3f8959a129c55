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

// The back-light is deleted with the child views, so the settings record
// must not delete it as well.
TKroRoLcdDisplay::~TKroRoLcdDisplay()
{
    TKroObject* record = static_cast<TKroStreamable*>(Backlight);
    TKroObject* predecessor = nullptr;
    for (TKroObject* item = TKroStreamable::First; item; item = item->Link) {
        if (item == record) {
            Unlink(item, predecessor);
            break;
        }
        predecessor = item;
    }
}

void TKroRoLcdDisplay::HandleEvent(TKroEvent& event) { Backlight->HandleEvent(event); }

void TKroRoLcdDisplay::Initialise()
{
    TKroLcdDisplay::Initialise();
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
