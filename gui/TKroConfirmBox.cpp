/*
 * Builds a two-line question box and translates its OK and Cancel. The base class handles the
 * event first, and the command it leaves is then replaced by the opener's or turned into a close
 * request. The opener answers its command by calling CloseConfirmBox.
 */
#include "TKroConfirmBox.h"

#include "Colours.h"
#include "RegisteredDeskTop.h"
#include "TKroScreen.h"
#include "TKroScroller.h"
#include "TKroStaticText.h"
#include "core/CommandCodes.h"
#include "core/LanguageTexts.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"

#include <cstring>

namespace {

constexpr const char* CutMark = "~";

} // namespace

TKroConfirmBox::TKroConfirmBox(
    const char* title, const char* line1, const char* line2, TKroRect bounds, uint32_t okCommand)
    : TKroDialogConfirm(title, 0, bounds)
    , OkCommand(okCommand)
{
    // Makes the desktop leave the window below its background repaint when this box closes.
    State |= VsOverlay;
    const int32_t w = BottomRight.x - TopLeft.x;
    const int32_t h = BottomRight.y - TopLeft.y;
    const int32_t charWidth = Registry.RegScreen->CharWidth();
    Client->SetBounds(TKroRect { 1, 20, w - 1, h - 40 });

    const char* first = line1 ? line1 : "";
    int32_t width = charWidth * int32_t(std::strlen(first));
    int32_t x = w / 2 - width / 2;
    Insert(new TKroStaticText(first, TKroRect { x, 5, x + width, 15 }, ColBlack));

    // A box 200 wide with 6-pixel characters fits 192 / 6 = 32; with the mark that is 33
    // characters, or 198 pixels.
    const size_t fits = size_t((w - 8) / charWidth);
    SecondLine = line2 ? line2 : "";
    if (SecondLine.size() > fits) {
        SecondLine.resize(fits);
        SecondLine += CutMark;
    }
    width = charWidth * int32_t(SecondLine.size());
    x = w / 2 - width / 2;
    Insert(new TKroStaticText(SecondLine.c_str(), TKroRect { x, 25, x + width, 40 }, ColBlack));

    ResetClientFocus();
}

void TKroConfirmBox::HandleEvent(TKroEvent& event)
{
    TKroDialogConfirm::HandleEvent(event);
    if (event.Command == CmOk) {
        event.Command = OkCommand;
        EraseArea();
    } else if (event.Command == CmCancel) {
        // The desktop closes its top window as soon as this handler returns.
        event.CloseRequest = 1;
        EraseArea();
    }
}

TKroAreYouSureBox::TKroAreYouSureBox(const char* line1, const char* line2, TKroRect bounds, uint32_t okCommand)
    : TKroConfirmBox("", line1, line2, bounds, okCommand)
{
    Title = SectionLine(LanguageSection("[AreYouSure]"), 0);
}

bool CloseConfirmBox(uint32_t okCommand)
{
    TKroDeskTop* desktop = RegisteredDeskTop();
    if (!desktop)
        return false;
    // The cast gives null for an empty desktop as well as for another kind of window.
    auto* box = dynamic_cast<TKroConfirmBox*>(desktop->Last);
    if (!box || box->OkCommand != okCommand)
        return false;
    desktop->CloseTopWindow();
    return true;
}
