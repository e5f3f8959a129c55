#include "TKroDialog.h"

#include "BuiltInImages.h"
#include "TKroButton.h"
#include "TKroScroller.h"
#include "core/CommandCodes.h"
#include "core/TKroEvent.h"

namespace {

constexpr uint32_t CancelKeyWord = 1;
constexpr uint32_t OkKeyWord = 2;

} // namespace

TKroDialog::TKroDialog(const char* title, uint32_t number, TKroRect bounds)
    : TKroWindow(title, number, bounds)
{
    if (Current)
        Current->State &= ~VsCurrent;
    Current = Client;
    Client->State |= VsCurrent;
    CloseButton->Enable();
}

void TKroDialog::HandleEvent(TKroEvent& event)
{
    TKroWindow::HandleEvent(event);
    event.ClearInput();
}

// The close button and the hidden key view stay enabled though not drawn: a
// touch on the part of the close button that Cancel and OK (served first)
// leave free still closes the dialog.
TKroDialogConfirm::TKroDialogConfirm(const char* title, uint32_t number, TKroRect bounds)
    : TKroDialog(title, number, bounds)
{
    const int32_t w = BottomRight.x - TopLeft.x;
    const int32_t h = BottomRight.y - TopLeft.y;
    auto* cancel = new TKroButtonBitMap(&ImgCrossOnGrey, TKroRect { 20, h - 32, 80, h - 4 }, CmCancel, CancelKeyWord);
    TKroGroup::Insert(cancel);
    cancel->State &= ~VsSelectable;
    auto* ok = new TKroButtonBitMap(&ImgTickOnGrey, TKroRect { w - 80, h - 32, w - 20, h - 4 }, CmOk, OkKeyWord);
    TKroGroup::Insert(ok);
    ok->State &= ~VsSelectable;
    CloseButton->Conceal();
    KeyView->Conceal();
}
