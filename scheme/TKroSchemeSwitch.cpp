/*
 * Draws a switch symbol whose image follows the state of the switch's monitor, and supplies the
 * short pipe line that measurement symbols share. Draw picks the image first and gives up when
 * there is none, so name and line appear together with an image or not at all.
 */
#include "TKroSchemeSwitch.h"

#include "core/ObjectRegistry.h"
#include "gui/Colours.h"
#include "gui/TKroScreen.h"
#include "process/TKroSwitch.h"

// The line covers the gap from 6 to about 12 pixels from the point, on the side the orientation
// names: orientation 0 at x = 100 runs from 88 to 94.
void DrawConnectingLine(int32_t x, int32_t y, int orientation)
{
    TKroScreen* screen = Registry.RegScreen;
    if (!screen)
        return;
    switch (orientation) {
    case 0:
        screen->DrawLine(x - 12, y, x - 6, y, ColBlack);
        break;
    case 1:
        screen->DrawLine(x + 6, y, x + 12, y, ColBlack);
        break;
    case 2:
        screen->DrawLine(x, y + 6, x, y + 12, ColBlack);
        break;
    default:
        screen->DrawLine(x, y - 13, x, y - 6, ColBlack);
        break;
    }
}

TKroSchemeSwitch::TKroSchemeSwitch(TKroXML_Group* group, const int* images)
    : TKroSchemeComponent(group, images)
{
}

TKroComponent* TKroSchemeSwitch::Accept(TKroElement* element) { return dynamic_cast<TKroSwitch*>(element); }

// The monitor's status digit chooses the image; a digit without one (0, not
// demanded) draws nothing at all.
void TKroSchemeSwitch::Draw()
{
    TKroSchemeComponent::Draw();
    if (!ElementAsksRedraw())
        return;
    // The mark is cleared before an image is chosen, so a state without an image does not ask
    // again on the next draw.
    Drawn();
    TKroScreen* screen = Registry.RegScreen;
    auto* element = static_cast<TKroSwitch*>(Element);
    TKroBitMap* image = nullptr;
    // A monitor that is not armed shows the error image whatever its status digit says.
    if (!element->GetMonitor()->IsArmed()) {
        image = Images[SymbolError];
    } else {
        // Zero-filled, so an empty value text reads as NUL and falls to the default case.
        char value[TKroSwitch::TextSize] = {};
        element->CopyValueText(value, sizeof value);
        switch (value[0]) {
        case '1':
            image = Images[SymbolOff];
            break;
        case '2':
            image = Images[SymbolDelay];
            break;
        case '3':
            image = Images[SymbolOn];
            break;
        default:
            break;
        }
    }
    if (!image || !screen)
        return;

    // Centres the name on Left + 8: a name 40 pixels wide starts at Left - 12. Orientations 0 and
    // 1 use fixed offsets instead.
    int32_t nameX = Left - (NameWidth() / 2 - 8);
    int32_t nameY = Top;
    switch (Orientation) {
    case 0:
        nameX = Left + 8;
        break;
    case 1:
        nameX = Left - 32;
        break;
    case 2:
        nameY = Top - 16;
        break;
    default:
        nameY = Top + 12;
        break;
    }
    DrawName(nameX, nameY);
    screen->DrawBitmap(Left, Top, image, Orientation);
    DrawConnectingLine(X, Y, Orientation);
}
