#pragma once

#include "TKroControl.h"

// Capability flags of every actuator: a phase item (0x8, 0x800000) listed by
// the process log (0x200000).
constexpr uint32_t ActuatorFlags = 0xA00008;

// Editor kinds of an actuator's hand-control widget.
enum : uint8_t {
    ActuatorCheckBox = 1,
};

// The hand control of a relay component: phases demand it to switch the
// output; its row in a related-object view is an on/off check box or, for
// other editor kinds, a percentage field.
class TKroActuator : public TKroControl {
public:
    TKroActuator(uint32_t kindCode, TKroElement* owner);

    TKroView* CreateEditorWidget(TKroRelatedObject* item, uint32_t value, uint32_t mask, TKroRect rect) override;
    void NotifyOwnerView(uint32_t value) override;

    uint8_t EditorKind = ActuatorCheckBox;
};
