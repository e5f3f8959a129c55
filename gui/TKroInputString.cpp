/*
 * Shows a bound text buffer in a framed box and lets a press edit it through a keyboard window on
 * the desktop. The field keeps a pointer to that keyboard and the keyboard receives the field's
 * own address, so the link is cut before either pointer goes out of use. Edits land in the buffer
 * itself, and ValueChanged then passes the news to the owner.
 */
#include "TKroInputString.h"

#include "Colours.h"
#include "RegisteredDeskTop.h"
#include "TKroDialogInputString.h"
#include "TKroPanel.h"
#include "TKroScreen.h"
#include "core/ObjectRegistry.h"

#include <cstring>

TKroInputLine::TKroInputLine(
    const char* label, uint32_t number, TKroRect bounds, char* text, TKroRect inner, uint8_t showLabel)
    : TKroEditBox(label, number, bounds, inner)
    , ShowLabel(showLabel)
    , Text(text)
{
}

TKroInputLine::~TKroInputLine()
{
    // The desktop owns the keyboard, which may outlive this field, so it must not go on using the
    // address it was given in Press.
    if (Keyboard)
        Keyboard->ForgetField();
}

std::string TKroInputLine::ShownText() const
{
    const char* text = Text ? Text : "";
    // A null buffer reads as empty text; a masked "abc" gives "***", so the length still shows.
    return Masked ? std::string(std::strlen(text), '*') : std::string(text);
}

void TKroInputLine::Draw()
{
    TKroScreen* screen = Registry.RegScreen;
    if (!screen || !(State & VsExposed))
        return;
    const std::string text = ShownText();
    const char* label = Label ? Label : "";
    // Clearing the full bounds first keeps a shorter text from leaving remains of a longer one.
    screen->FillRect(TopLeft.x, TopLeft.y, BottomRight.x, BottomRight.y, ColGrey);
    if (State & VsEnabled) {
        screen->FillRect(BoxTopLeft.x, BoxTopLeft.y, BoxBottomRight.x, BottomRight.y, ColWhite);
        screen->DrawTextBox(BoxTopLeft.x, BoxTopLeft.y, BoxBottomRight.x, BoxBottomRight.y, text.c_str(), ColBlack,
            Alignment);
        DrawFrame(Box(), FrameSunk);
        if (ShowLabel)
            screen->DrawText(TopLeft.x, TopLeft.y + 2, label, ColDarkBlue);
    } else {
        screen->FillRect(BoxTopLeft.x, BoxTopLeft.y, BoxBottomRight.x, BottomRight.y, ColGrey);
        DrawFrame(Box(), FrameSunk, ColLightGrey, ColDarkGrey);
        screen->DrawTextBox(BoxTopLeft.x, BoxTopLeft.y, BoxBottomRight.x, BoxBottomRight.y, text.c_str(),
            ColDarkGrey, Alignment);
        if (ShowLabel)
            screen->DrawText(TopLeft.x + 4, TopLeft.y + 2, label, ColDarkGrey);
    }
}

TKroInputString::TKroInputString(const char* label, uint32_t number, TKroRect bounds, char* text,
    const char* allowed, TKroRect inner, uint8_t maxLength, uint8_t showLabel)
    : TKroInputLine(label, number, bounds, text, inner, showLabel)
    , MaxLength(maxLength)
    , Allowed(allowed)
{
}

void TKroInputString::Press(TKroEvent&)
{
    TKroDeskTop* desktop = RegisteredDeskTop();
    if (!desktop)
        return;
    if (Keyboard)
        Keyboard->ForgetField();
    // The keyboard gets the bound buffer, not a copy, which is why ValueChanged has nothing to
    // store.
    Keyboard = new TKroDialogInputString(Text, Allowed, Label, WidgetNumber, MaxLength, KeyboardRect, this);
    desktop->OpenWindow(Keyboard);
}

void TKroInputString::ValueChanged()
{
    if (Owner)
        Owner->ValueChanged();
}
