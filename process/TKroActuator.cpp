/*
 * Builds the edit widget for an actuator's row in a related-object view and passes actuator events
 * on to the owning element. Both widgets get the address of the item's RequestedState, so the item
 * must live as long as they use it.
 */
#include "TKroActuator.h"

#include "TKroElement.h"
#include "TKroRelatedObject.h"
#include "TKroViewFactory.h"

TKroActuator::TKroActuator(uint32_t kindCode, TKroElement* owner)
    : TKroControl(kindCode, owner)
{
    CapabilityFlags = ActuatorFlags;
}

TKroView* TKroActuator::CreateEditorWidget(TKroRelatedObject* item, uint32_t, uint32_t mask, TKroRect rect)
{
    if (EditorKind == ActuatorCheckBox) {
        // Any non-zero state becomes the mask itself before the box gets it: with mask 4 a stored
        // 60 turns into 4, while 0 stays 0.
        if (item->RequestedState != 0)
            item->RequestedState = mask;
        return MakeCheckBox(item->Name(), &item->RequestedState, mask, rect);
    }
    // A rect from (0, 0) to (100, 60) gives a field from (20, 15) to (120, 50): moved right at
    // full width, but 25 lower in height.
    TKroRect field { rect.a.x + 20, rect.a.y + 15, rect.b.x + 20, rect.b.y - 10 };
    TKroValueFieldRequest request {};
    request.Label = item->Name();
    request.Value = &item->RequestedState;
    request.Minimum = 0;
    request.Maximum = 100;
    request.Decimals = 0;
    request.Unit = "%";
    request.Bounds = field;
    request.LabelBounds = TKroRect { -38, 0, -12, 15 };
    return MakeValueField(request);
}

void TKroActuator::NotifyOwnerView(uint32_t value)
{
    if (Owner)
        Owner->OnActuatorEvent(value);
}
