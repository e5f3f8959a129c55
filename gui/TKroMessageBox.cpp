/*
 * Centres up to two lines of text in a dialog and takes its close button and key view out of use.
 */
#include "TKroMessageBox.h"

#include "Colours.h"
#include "TKroButton.h"
#include "TKroScreen.h"
#include "TKroStaticText.h"
#include "core/ObjectRegistry.h"

#include <cstring>

TKroMessageBox::TKroMessageBox(const char* title, const char* line1, const char* line2, TKroRect bounds)
    : TKroDialog(title, 0, bounds)
{
    const int32_t w = BottomRight.x - TopLeft.x;
    // The screen must be registered before a box is made, as the text width is measured here.
    const int32_t charWidth = Registry.RegScreen->CharWidth();
    const char* first = line1 ? line1 : "";
    int32_t width = charWidth * int32_t(std::strlen(first));
    // In a box 200 wide, 5 characters of 8 pixels start at 100 - 20 = 80.
    int32_t x = w / 2 - width / 2;
    Insert(new TKroStaticText(first, TKroRect { x, 5, x + width, 15 }, ColBlack));
    if (line2 && *line2) {
        width = charWidth * int32_t(std::strlen(line2));
        x = w / 2 - width / 2;
        Insert(new TKroStaticText(line2, TKroRect { x, 25, x + width, 40 }, ColBlack));
    }
    CloseButton->Disable();
    CloseButton->Conceal();
    KeyView->Disable();
}
