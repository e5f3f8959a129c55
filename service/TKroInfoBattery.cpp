/*
 * Writes the battery's name and, behind it on the same text line, the formatted voltage and limit.
 * Both are fetched anew at each drawing, and the battery must exist because the constructor
 * already asks it for its text.
 */
#include "TKroInfoBattery.h"

#include "core/ObjectRegistry.h"
#include "core/TextUtilities.h"
#include "gui/Colours.h"
#include "gui/TKroScreen.h"
#include "process/TKroBattery.h"

#include <cstring>

TKroInfoBattery::TKroInfoBattery(TKroBattery* battery, TKroRect bounds)
    : TKroScrollerText(battery->GetText(), bounds, ColGrey)
    , Battery(battery)
{
}

void TKroInfoBattery::FormatValue(char* buffer, TKroBattery& battery)
{
    // The pieces are appended one after another, so the buffer has to start as an empty string.
    buffer[0] = '\0';
    AppendDecimal(buffer, battery.Voltage, battery.ValueDecimals);
    std::strcat(buffer, "V (");
    AppendDecimal(buffer, battery.GetLimit(), battery.LimitDecimals);
    std::strcat(buffer, ")");
}

void TKroInfoBattery::Draw()
{
    TKroScrollerText::Draw();
    TKroScreen* screen = Registry.RegScreen;
    if (!screen || !(State & VsExposed))
        return;
    const char* name = Battery->GetText();
    screen->DrawText(TopLeft.x + 1, TopLeft.y + 1, name, ColDarkBlue);
    char value[48];
    FormatValue(value, *Battery);
    // The value starts one blank after the name: 7 characters at a width of 8 give an offset of 1
    // + 8 * 8 = 65.
    const int32_t x = TopLeft.x + 1 + int32_t(std::strlen(name) + 1) * screen->CharWidth();
    screen->DrawText(x, TopLeft.y + 1, value, ColDarkBlue);
}
