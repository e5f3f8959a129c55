/*
 * Ties a control of the installation to the choice made for it and answers name, kind and enabled
 * state by asking that control. An edit first lands in the requested state and takes effect when
 * CommitRequested copies it into the state. HasChanged compares that state with the one it saw at
 * its previous call.
 */
#include "TKroRelatedObject.h"

#include "TKroControl.h"
#include "TKroElement.h"
#include "core/ReportLines.h"
#include "core/TKroStreamableLeaves.h"

#include <cstdio>

TKroRelatedObject::TKroRelatedObject(TKroControl* control)
    : Control(control)
{
}

const char* TKroRelatedObject::Name() { return Control->Name(); }
int TKroRelatedObject::IsEnabled() { return Control->IsEnabled(); }
uint32_t TKroRelatedObject::KindBits() { return Control->KindBits(); }
TKroObject* TKroRelatedObject::Target() { return Control; }

void TKroRelatedObject::AddSettingsItem(TKroStreamableItem* record)
{
    record->Append(new TKroStreamableRelObject("r", &State, &RequestedState));
}

uint8_t TKroRelatedObject::GetState() { return State & RelatedChoiceBits; }

void TKroRelatedObject::SetStateBits(uint8_t bits)
{
    // Set in both bytes, since a later commit overwrites the whole state with the requested one
    // and would drop the bits.
    State |= bits;
    RequestedState |= bits;
}

int TKroRelatedObject::CommitRequested()
{
    uint8_t before = State;
    State = uint8_t(RequestedState);
    // With state 0x81 and request 0x01 the state becomes 0x01, yet the answer is 0, because bit 7
    // is masked out.
    return ((before ^ State) & RelatedChoiceBits) != 0;
}

TKroElement* TKroRelatedObject::GetOwnerElement() { return Control->GetOwner(); }

TKroView* TKroRelatedObject::CreateEditorWidget(uint32_t value, TKroRect rect)
{
    return Control->CreateEditorWidget(this, value, 1, rect);
}

void TKroRelatedObject::NotifyControl(uint32_t value) { Control->NotifyOwnerView(value); }

int TKroRelatedObject::HasChanged()
{
    TKroElement* owner = GetOwnerElement();
    // A mode change of the owner is taken here and skips the comparison; the previous state is
    // updated either way, so one change is answered once.
    bool changed = (owner && owner->TakeModeChange()) || ((State ^ PreviousState) & RelatedChoiceBits) != 0;
    PreviousState = State;
    return changed;
}

uint32_t TKroRelatedObject::GetItemFlags() { return 0; }

void TKroRelatedObject::WriteReport(HKroStream* stream)
{
    if (!Control->IsEnabled())
        return;
    char value[12];
    std::snprintf(value, sizeof value, "%d", GetState());
    WriteReportLine(stream, Control->Name(), value);
}

TKroView* TKroRelatedObject::CreateEditorPage(TKroRect) { return nullptr; }
