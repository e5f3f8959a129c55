/*
 * Builds a list of items from the controls of an element list and keeps their states in the
 * settings by position. Build selects controls by mask and lets CreateItem and GetControlsOf
 * decide the item class and the source of the controls, so subclasses replace just those steps.
 * Load and Save work through a temporary list of leaves, so Build has to come before Load for
 * stored states to find their items.
 */
#include "TKroRelatedObjectList.h"

#include "TKroControl.h"
#include "TKroElement.h"
#include "TKroRelatedObject.h"
#include "core/ServiceHook.h"

namespace {

TKroRelatedObject* AsItem(TKroObject* object) { return static_cast<TKroRelatedObject*>(object); }

} // namespace

TKroRelatedObjectList::TKroRelatedObjectList()
    : TKroStreamableItem("rellist")
{
}

// Items beyond the stored "r" lines keep their state, and every requested
// state starts equal to its state.
void TKroRelatedObjectList::Load(TKroXML_Group* group)
{
    TKroStreamableList settings(ItemTag, "r");
    // The leaves are bound to the items' own fields, so loading the temporary list writes straight
    // into the items.
    FillSettings(&settings);
    settings.Load(group);
    for (TKroObject* item = First; item; item = item->Link)
        AsItem(item)->RequestedState = AsItem(item)->State;
}

void TKroRelatedObjectList::Save(HKroStream* stream)
{
    TKroStreamableList settings(ItemTag, "r");
    FillSettings(&settings);
    settings.Save(stream);
}

void TKroRelatedObjectList::FillSettings(TKroStreamableItem* record)
{
    for (TKroObject* item = First; item; item = item->Link)
        AsItem(item)->AddSettingsItem(record);
}

void TKroRelatedObjectList::Build(TKroGroup* elementList, uint32_t mask, uint8_t bits)
{
    // Cleared before the null test, so building from no element list leaves an empty list instead
    // of the old items.
    Clear();
    if (!elementList)
        return;
    for (TKroView* child = elementList->First; child; child = child->Next) {
        ServiceHook();
        int count = 0;
        TKroControl* control = GetControlsOf(static_cast<TKroElement*>(child), count);
        // The walk stops after count links even if the chain goes on, and also at a null control.
        for (int i = 0; i < count && control; ++i, control = static_cast<TKroControl*>(control->Link)) {
            // One shared bit is enough: kind bits 0x80001 pass the mask 0x80000, while 0x3 does
            // not.
            if (!(control->KindBits() & mask))
                continue;
            TKroRelatedObject* item = CreateItem(control);
            item->SetStateBits(bits);
            Append(item);
        }
    }
}

TKroRelatedObject* TKroRelatedObjectList::CreateItem(TKroControl* control) { return new TKroRelatedObject(control); }

TKroControl* TKroRelatedObjectList::GetControlsOf(TKroElement* element, int& count)
{
    return element->GetOwnedControls(count);
}

void TKroRelatedObjectList::WriteReport(HKroStream* stream)
{
    for (TKroObject* item = First; item; item = item->Link)
        AsItem(item)->WriteReport(stream);
}

TKroRelatedObject* TKroRelatedObjectList::FirstItem() const { return AsItem(First); }

int TKroRelatedObjectList::ItemCount() const
{
    int count = 0;
    for (TKroObject* item = First; item; item = item->Link)
        ++count;
    return count;
}

TKroControl* TKroReferenceList::GetControlsOf(TKroElement* element, int& count)
{
    return element->GetReferenceControls(count);
}
