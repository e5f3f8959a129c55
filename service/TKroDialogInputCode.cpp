#include "TKroDialogInputCode.h"

#include "DSecurityCodes.h"
#include "core/CommandCodes.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "gui/Colours.h"
#include "gui/TKroScreen.h"

#include <string>

namespace {

constexpr uint32_t KeyBackspace = CmKeyBase + 8;
constexpr uint32_t KeyZero = CmKeyBase + '0';
constexpr uint32_t KeyNine = CmKeyBase + '9';
constexpr uint32_t CodeMaximum = 9999;

// Overwrites a buffer that held a secret; the stores are not dropped as
// dead, since they go through a volatile pointer.
void Wipe(void* buffer, size_t size)
{
    volatile auto* bytes = static_cast<volatile unsigned char*>(buffer);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = 0;
}

} // namespace

// The value keypad's own entry and current-value line are not used: its
// entry (which it starts with the code) is wiped at once, and the code is
// drawn nowhere.
TKroDialogInputCode::TKroDialogInputCode(int32_t* accessCode, uint32_t masterCode, const char* label, TKroRect bounds)
    : TKroDialogInputValue(*accessCode, 0, CodeMaximum, 0, "", label, DialogNumber, bounds, nullptr)
    , MasterCode(masterCode)
{
    Masked = true;
    ClearEntry();
}

TKroDialogInputCode::~TKroDialogInputCode() { ClearEntry(); }

void TKroDialogInputCode::ClearEntry()
{
    Wipe(Digits, sizeof Digits);
    DigitCount = 0;
    Wipe(Entry, sizeof Entry);
    EntryLength = 0;
}

// Up to 10 digits, read in 64 bits: no entry wraps onto a 32-bit code. An
// empty entry reads 0.
bool TKroDialogInputCode::EntryAccepted() const
{
    uint64_t entry = 0;
    for (uint32_t i = 0; i < DigitCount; ++i)
        entry = entry * 10 + uint64_t(Digits[i] - '0');
    return CodeMatches(entry, *Value, MasterCode);
}

void TKroDialogInputCode::HandleEvent(TKroEvent& event)
{
    TKroDialogConfirm::HandleEvent(event);
    const uint32_t command = event.Command;
    if (command >= KeyZero && command <= KeyNine) {
        if (DigitCount < MaxCodeDigits) {
            Digits[DigitCount++] = char('0' + (command - KeyZero));
            DrawEntry();
        }
    } else if (command == KeyBackspace) {
        if (DigitCount > 0) {
            Digits[--DigitCount] = '\0';
            DrawEntry();
        }
    } else if (command == CmOk || command == CmEnter) {
        event.Command = EntryAccepted() ? uint32_t(CmdCodeAccepted) : uint32_t(CmClose);
        ClearEntry();
    } else if (command == CmCancel) {
        event.Command = CmClose;
        ClearEntry();
    }
    // However the keypad goes (a wrong code, the code, cancel), it leaves no
    // picture behind: the desktop below is not drawn again, and a keypad
    // left standing would look like one that hangs.
    if (event.Command == CmClose || event.Command == CmdCodeAccepted)
        EraseArea();
}

void TKroDialogInputCode::Draw()
{
    TKroDialogConfirm::Draw();
    DrawEntry();
}

// One asterisk per digit typed.
void TKroDialogInputCode::DrawEntry()
{
    TKroScreen* screen = Registry.RegScreen;
    if (!screen)
        return;
    const int32_t x1 = TopLeft.x;
    const int32_t y1 = TopLeft.y;
    screen->FillRect(x1 + 20, y1 + 150, x1 + 140, y1 + 165, ColWhite);
    const std::string shown(DigitCount, '*');
    const int32_t x = x1 + 140 - screen->CharWidth() * (int32_t(DigitCount) + 1) - 2;
    screen->DrawText(x, y1 + 152, shown.c_str(), ColBlack);
    screen->DrawText(x1 + 132, y1 + 154, "_", ColBlack);
    DrawFrame(TKroRect { x1 + 20, y1 + 150, x1 + 140, y1 + 165 }, FrameSunk);
}
