/*
 * Builds two pages of the assembly test: three fixed lines of text, and an editor for the serial
 * number in NovRAM. The serial page starts with the stored number in its first field and does all
 * its writing when a close command is in the event. StoredSerial supplies both the start value and
 * the fallback.
 */
#include "TKroAssemblyDialogs.h"

#include "core/CommandCodes.h"
#include "core/TKroEvent.h"
#include "gui/Colours.h"
#include "gui/TKroInputValue.h"
#include "gui/TKroStaticText.h"
#include "hardware/HardwareAccess.h"
#include "hardware/NovRamMap.h"

#include <cstdio>

namespace {

constexpr uint32_t HighestSerial = 999999;

TKroRect TextRow(int32_t y) { return TKroRect { 20, y, 300, y + 15 }; }

// The decimal value of the serial's leading digits.
int32_t StoredSerial()
{
    // The extra zero byte stops the loop when every stored character is a digit. "001234" gives
    // 1234; a first character that is no digit gives 0.
    char digits[NovRamSerialLength + 1] = {};
    ReadNovRamString(NovRamSerialNumber, digits, NovRamSerialLength);
    int32_t value = 0;
    for (const char* c = digits; *c >= '0' && *c <= '9'; ++c)
        value = value * 10 + (*c - '0');
    return value;
}

} // namespace

TKroAssemblySoftwareVersion::TKroAssemblySoftwareVersion(
    const char* title, const char* modelName, const char* baseVersion, const char* fullVersion, TKroRect bounds)
    : TKroDialog(title, 0, bounds)
{
    Insert(new TKroStaticText(modelName, TextRow(20), ColDarkBlue));
    Insert(new TKroStaticText(fullVersion, TextRow(50), ColDarkBlue));
    Insert(new TKroStaticText(baseVersion, TextRow(80), ColDarkBlue));
}

TKroAssemblySerial::TKroAssemblySerial(TKroRect bounds)
    : TKroDialog("Serial number", 0, bounds)
    , Entered(StoredSerial())
{
    const TKroRect box { 80, 0, 140, 15 };
    Insert(new TKroInputValue("Serial", 0, TKroRect { 20, 20, 160, 35 }, Entered, 0, HighestSerial, 0, "", box));
    Insert(new TKroInputValue("Confirm", 0, TKroRect { 20, 70, 160, 85 }, Confirmation, 0, HighestSerial, 0, "", box));
}

void TKroAssemblySerial::HandleEvent(TKroEvent& event)
{
    TKroDialog::HandleEvent(event);
    if (event.Command != CmClose)
        return;
    // With 1234 stored and "Confirm" left at 0, the two differ and 1234 is read again.
    if (Entered != Confirmation)
        Entered = StoredSerial();
    // Padding keeps the full width: 1234 is written as "001234".
    std::snprintf(Text, sizeof Text, "%06d", int(Entered));
    WriteNovRamBlock(NovRamSerialNumber, reinterpret_cast<const uint8_t*>(Text), NovRamSerialLength);
}
