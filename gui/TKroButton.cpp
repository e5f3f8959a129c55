/*
 * Draws the button face as disabled, pressed or raised, and puts a centred text or image on it.
 * The derived Draw methods run the base Draw first, since its fill would cover their content, and
 * then repeat its checks because it does not tell whether it drew. Disabled wins over pressed, so
 * a disabled button keeps its raised frame.
 */
#include "TKroButton.h"

#include "Colours.h"
#include "TKroBitMap.h"
#include "TKroPanel.h"
#include "TKroScreen.h"
#include "core/ObjectRegistry.h"

TKroButton::TKroButton(TKroRect bounds, uint32_t command, uint32_t keyWord)
    : TKroTouchView(bounds, command, keyWord)
{
}

// A pressed button also fills the row below its bounds.
void TKroButton::Draw()
{
    TKroScreen* screen = Registry.RegScreen;
    if (!screen || !(State & VsExposed))
        return;
    if (!(State & VsEnabled)) {
        screen->FillRect(TopLeft.x, TopLeft.y, BottomRight.x, BottomRight.y, ColDarkGrey);
        DrawFrame(Bounds(), FrameRaised, ColDarkGrey, ColBlack);
    } else if (State & VsPressed) {
        screen->FillRect(TopLeft.x, TopLeft.y, BottomRight.x, BottomRight.y + 1, ColGrey);
        DrawFrame(Bounds(), FrameSunk);
    } else {
        screen->FillRect(TopLeft.x, TopLeft.y, BottomRight.x, BottomRight.y, ColGrey);
        DrawFrame(Bounds(), FrameRaised);
    }
}

TKroButtonText::TKroButtonText(const char* text, TKroRect bounds, uint32_t command, uint32_t keyWord)
    : TKroButton(bounds, command, keyWord)
    , Label(text ? text : "")
{
}

// Null becomes an empty text, as a std::string must not be given a null pointer. The new text
// shows at the next Draw.
void TKroButtonText::SetText(const char* text) { Label = text ? text : ""; }

void TKroButtonText::Draw()
{
    TKroButton::Draw();
    TKroScreen* screen = Registry.RegScreen;
    if (!screen || !(State & VsExposed))
        return;
    // Five characters of 6 pixels give half = 15, so on a button from x = 100 to 160 the text
    // starts at 100 - 15 - 1 + 30 = 114.
    const int32_t half = screen->CharWidth() * int32_t(Label.size()) / 2;
    const int32_t x = TopLeft.x - half - 1 + (BottomRight.x - TopLeft.x) / 2;
    const int32_t y = (BottomRight.y - TopLeft.y) / 2 + TopLeft.y - 4;
    if (!(State & VsEnabled))
        screen->DrawText(x, y, Label.c_str(), ColDarkGrey);
    else if (State & VsPressed)
        screen->DrawText(x + 2, y + 1, Label.c_str(), ColBlack);
    else
        screen->DrawText(x, y, Label.c_str(), ColBlack);
}

TKroButtonBitMap::TKroButtonBitMap(TKroBitMap* image, TKroRect bounds, uint32_t command, uint32_t keyWord)
    : TKroButton(bounds, command, keyWord)
    , Image(image)
{
}

// A disabled image button shows its image unchanged on the grey button.
void TKroButtonBitMap::Draw()
{
    TKroButton::Draw();
    TKroScreen* screen = Registry.RegScreen;
    if (!screen || !(State & VsExposed) || !Image)
        return;
    // Widths are held in words of four pixels: 4 words are 16 pixels, which start at x = 111 on a
    // button from 100 to 140.
    const int32_t width = Image->WidthWords(OrientAsRead) * 4;
    const int32_t height = Image->Height(OrientAsRead);
    int32_t x = (BottomRight.x - TopLeft.x - width) / 2 + TopLeft.x - 1;
    int32_t y = (BottomRight.y - TopLeft.y - height) / 2 + TopLeft.y;
    if ((State & VsPressed) && (State & VsEnabled)) {
        ++x;
        ++y;
    }
    screen->DrawBitmap(x, y, Image, OrientAsRead);
}
