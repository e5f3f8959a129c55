#pragma once

#include "core/TKroObject.h"
#include "gui/TKroRect.h"

#include <cstdint>

class HKroStream;
class TKroControl;
class TKroElement;
class TKroStreamableItem;
class TKroView;

// Bit 7 of a related object's state belongs to the subclasses; bits 0-6
// are the operator's choice.
constexpr uint8_t RelatedChoiceBits = 0x7F;

// One entry of a related-object list: a control of the installation and the
// state byte of the choice made for it. Editor widgets write the requested
// state; CommitRequested takes it over.
class TKroRelatedObject : public TKroObject {
public:
    explicit TKroRelatedObject(TKroControl* control);

    const char* Name() override;
    int IsEnabled() override;
    uint32_t KindBits() override;
    TKroObject* Target() override;

    // Appends the leaf "r" bound to the state and the requested state.
    virtual void AddSettingsItem(TKroStreamableItem* record);
    virtual uint8_t GetState();
    virtual void SetStateBits(uint8_t bits);
    // Answers whether bits 0-6 changed.
    virtual int CommitRequested();
    virtual TKroElement* GetOwnerElement();
    virtual TKroView* CreateEditorWidget(uint32_t value, TKroRect rect);
    virtual void NotifyControl(uint32_t value);
    virtual int HasChanged();
    virtual uint32_t GetItemFlags();
    virtual void WriteReport(HKroStream* stream);
    virtual TKroView* CreateEditorPage(TKroRect rect);

    TKroControl* GetControl() const { return Control; }

    uint8_t State = 0;
    uint32_t RequestedState = 0;
    uint8_t PreviousState = 0;

protected:
    TKroControl* Control;
};
