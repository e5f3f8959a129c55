#pragma once

#include "core/TKroOGroup.h"
#include "gui/TKroRect.h"

#include <cstdint>
#include <string>

class TKroElement;
class TKroEvent;
class TKroRelatedObject;
class TKroStreamable;
class TKroView;

// Bits of TKroControl::ControlState.
enum : uint8_t {
    ControlSwitchedOn = 0x1,
    ControlEnabled = 0x2,
    ControlDemanded = 0x4,
};

// A small controllable object owned by an element: its reference control,
// its monitors, its hand-control actuator. Process phases demand and release
// an element through the controls it owns; the control switches its owner on
// at the first demand and off when the last requester has released it.
class TKroControl : public TKroObject {
public:
    TKroControl(uint32_t kindCode, TKroElement* owner);

    const char* Name() override;
    void SetName(const char* text) override;
    int IsEnabled() override;
    uint32_t KindBits() override;
    uint32_t Number() override;

    virtual const char* GetMessageText();
    virtual const char* GetDescription();
    virtual void Disable();
    virtual void Enable();
    virtual void SetFlags(uint32_t mask);
    virtual void ClearFlags(uint32_t mask);
    virtual void SwitchOn();
    virtual void SwitchOff();
    // Ignored while the control is switched off. The data word travels with
    // the demand (a production phase marks its demands with bit 0x1); the
    // value is handed to the owner's ControlOn.
    virtual void AddDemand(TKroObject* requester, uint32_t data, uint32_t value);
    // Removes one item of the requester; the owner goes off with the last.
    virtual void RemoveDemand(TKroObject* requester);
    // Controls with settings of their own append their record to the owner's.
    virtual void AttachSettings(TKroStreamable* record);
    virtual int HasFlag80();
    virtual int IsArmed();
    virtual void PostAlarm(TKroEvent& event);
    virtual TKroElement* GetOwner();
    // The row a related-object view shows for the item: a check box on the
    // item's requested state with the mask.
    virtual TKroView* CreateEditorWidget(TKroRelatedObject* item, uint32_t value, uint32_t mask, TKroRect rect);
    virtual void NotifyOwnerView(uint32_t value);
    // None in the base.
    virtual const char* GetOwnerStateText(uint32_t value);
    virtual void ClearAlarm();
    virtual void ResetDelay();

    uint32_t KindCode;
    std::string ControlName;
    uint8_t ControlState = ControlSwitchedOn | ControlEnabled | ControlDemanded;
    uint32_t CapabilityFlags = 0;
    TKroElement* Owner;
    // One TKroActivatorItem per current demand.
    TKroOGroup DemandList;
};
