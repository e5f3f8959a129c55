#include "TKroDialogInputCode.h"

TKroDialogInputCode::TKroDialogInputCode(int32_t* accessCode, uint32_t masterCode, const char* label, TKroRect bounds)
    : TKroDialogInputValue(*accessCode, 0, 9999, 0, "", label, DialogNumber, bounds, nullptr)
    , MasterCode(masterCode)
{
    ClearEntry();
}

TKroDialogInputCode::~TKroDialogInputCode() { ClearEntry(); }

void TKroDialogInputCode::ClearEntry() {}

bool TKroDialogInputCode::EntryAccepted() const { return false; }

void TKroDialogInputCode::HandleEvent(TKroEvent& event) { TKroDialogConfirm::HandleEvent(event); }

void TKroDialogInputCode::Draw() { TKroDialogConfirm::Draw(); }

void TKroDialogInputCode::DrawEntry() {}
