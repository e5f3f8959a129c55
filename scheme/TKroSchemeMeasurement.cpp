/*
 * Draws a measurement as a sensor image with a box holding its name, value and unit. Draw takes
 * the texts and the status character from the bound measurement, places the box by the
 * orientation, and colours the value field by the status. The image position comes from the base
 * class, and the line to the pipe is the one the switch symbol uses too.
 */
#include "TKroSchemeMeasurement.h"

#include "TKroSchemeSwitch.h"
#include "core/ObjectRegistry.h"
#include "gui/Colours.h"
#include "gui/TKroScreen.h"
#include "process/TKroMeasurement.h"

#include <cstdio>

namespace {

// Colour of the value field by the measurement's status character; none for
// any other character.
int StatusColour(char status)
{
    switch (status) {
    case '0':
        return ColPaleBlue;
    case '1':
        return ColPaleGreen;
    case '2':
        return ColOrange;
    case '3':
        return ColRed;
    default:
        return -1;
    }
}

} // namespace

TKroSchemeMeasurement::TKroSchemeMeasurement(TKroXML_Group* group, const int* images)
    : TKroSchemeComponent(group, images)
{
}

// The cast gives null for other classes; the static_cast in Draw relies on this filter.
TKroComponent* TKroSchemeMeasurement::Accept(TKroElement* element) { return dynamic_cast<TKroMeasurement*>(element); }

void TKroSchemeMeasurement::Draw()
{
    TKroSchemeComponent::Draw();
    if (!ElementAsksRedraw())
        return;
    // Cleared before the screen is checked, so the mark goes even when there is nothing to draw
    // on.
    Drawn();
    TKroScreen* screen = Registry.RegScreen;
    if (!screen)
        return;
    auto* measurement = static_cast<TKroMeasurement*>(Element);
    const int32_t characters = measurement->ValueWidth;
    const int32_t valueWidth = 8 * characters;
    // Characters are 8 pixels wide. With 5 characters the value takes 40 pixels and the box 76:
    // the unit starts at 44 and its 4 characters take the remaining 32.
    const int32_t boxWidth = valueWidth + 36;
    int32_t boxX = X - valueWidth / 2 - 16;
    int32_t boxY = Top;
    switch (Orientation) {
    case 0:
        boxX = Left + 16;
        boxY = Top - 9;
        break;
    case 1:
        // Puts the right edge of the box one pixel left of the image: boxX + boxWidth is Left - 1.
        boxX = Left - valueWidth - 37;
        boxY = Top - 9;
        break;
    case 2:
        boxY = Top - 33;
        break;
    default:
        boxY = Top + 14;
        break;
    }
    DrawName(boxX + boxWidth / 2 - NameWidth() / 2, boxY);

    // Without a value text the box and unit are left out, while name, image and line are still
    // drawn.
    const char* value = measurement->GetDisplayText();
    if (value && *value) {
        char text[TKroMeasurement::TextSize + 1];
        // Pads on the left to the value width, which right-aligns the number; text longer than the
        // buffer is cut.
        std::snprintf(text, sizeof text, "%*s", int(characters), value);
        const char status = measurement->GetStatusChar();
        // An unknown status leaves the background as it is, and the value is then written in
        // black.
        if (const int colour = StatusColour(status); colour >= 0)
            screen->FillRect(boxX + 1, boxY + 15, boxX + valueWidth + 3, boxY + 30, uint8_t(colour));
        screen->DrawText(boxX + 2, boxY + 16, text, status == '3' ? ColWhite : ColBlack);
        screen->FrameRect(boxX, boxY, boxX + boxWidth, boxY + 30, ColGrey);
        screen->DrawLine(boxX, boxY + 15, boxX + boxWidth, boxY + 15, ColGrey);
        screen->DrawLine(boxX + valueWidth + 3, boxY + 15, boxX + valueWidth + 3, boxY + 30, ColGrey);
        char unit[TKroMeasurement::UnitTextSize + 4];
        std::snprintf(unit, sizeof unit, "%4s", measurement->GetUnitText());
        screen->DrawText(boxX + valueWidth + 4, boxY + 16, unit, ColBlack);
    }
    screen->DrawBitmap(Left, Top, Images[SymbolOn], Orientation);
    DrawConnectingLine(X, Y, Orientation);
}
