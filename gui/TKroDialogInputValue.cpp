/*
 * Edits a number as typed text and writes it back only after a confirmation and a range check.
 * Entry holds the characters, while CommaEntered and DecimalsEntered tell how far the fraction has
 * got; the three must change together, because ParseEntry relies on them to get a number in units
 * of the last decimal. OK compares that number with the current value and opens the confirmation
 * box, whose CmValueConfirmed leads to Confirmed. A number out of range sets Error for one drawing
 * of the entry and leaves the keypad open.
 */
#include "TKroDialogInputValue.h"

#include "Colours.h"
#include "RegisteredDeskTop.h"
#include "SettingsModified.h"
#include "TKroButton.h"
#include "TKroConfirmBox.h"
#include "TKroInputValue.h"
#include "TKroPanel.h"
#include "TKroScreen.h"
#include "core/CommandCodes.h"
#include "core/LanguageTexts.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "core/TextUtilities.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint32_t KeyBackspace = CmKeyBase + 8;
constexpr uint32_t KeyComma = CmKeyBase + ',';
constexpr uint32_t KeyZero = CmKeyBase + '0';
constexpr uint32_t KeyNine = CmKeyBase + '9';
// More decimals than a 32-bit value has digits mean nothing.
constexpr uint32_t MaxDecimals = 9;
// Any entry above 32 bits is out of range; reading stops growing here.
constexpr uint64_t TooLarge = uint64_t(1) << 40;
constexpr size_t InputValueConfirmLine = 0;
constexpr size_t InputValueRangeLine = 1;

// Holding each step at 2^40 keeps the next multiplication by 10 far below the 64-bit limit. The
// cap is still above every 32-bit maximum, so the range check refuses it.
uint64_t Capped(uint64_t value) { return std::min(value, TooLarge); }

} // namespace

std::string DecimalText(uint32_t value, uint32_t decimals)
{
    char text[24] = {};
    AppendDecimal(text, value, int(std::min(decimals, MaxDecimals)));
    return text;
}

// Keys relative to the client area: the digits 1-9 in three rows, then the
// comma (only with decimals), 0 and backspace.
TKroDialogInputValue::TKroDialogInputValue(int32_t& value, uint32_t minimum, uint32_t maximum,
    uint32_t decimals, const char* unit, const char* title, uint32_t number, TKroRect bounds,
    TKroInputValue* field)
    : TKroDialogConfirm(title, number, bounds)
    , Value(&value)
    , Minimum(minimum)
    , Maximum(maximum)
    , Decimals(decimals)
    , Unit(unit ? unit : "")
    , Field(field)
    , Texts(LanguageSection("[InputValue]"))
    , Masked(field && field->Masked)
{
    State |= VsOverlay;
    if (!Masked) {
        const std::string start = DecimalText(uint32_t(value), decimals);
        EntryLength = uint32_t(std::min(start.size(), size_t(EntrySize - 1)));
        std::memcpy(Entry, start.data(), EntryLength);
        // The flags have to match the starting text: 125 with one decimal starts as "12,5" with
        // the comma set and one decimal entered. TypeDigit then refuses digits until something is
        // erased.
        CommaEntered = decimals > 0;
        DecimalsEntered = decimals;
    }

    static const char* const digits[] = { "1", "2", "3", "4", "5", "6", "7", "8", "9" };
    for (int32_t r = 0; r < 3; ++r)
        for (int32_t c = 0; c < 3; ++c) {
            // Row 1, column 2 picks digits[5], the 6, and places it at 280, 70.
            const char* digit = digits[3 * r + c];
            Insert(new TKroButtonText(digit, TKroRect { 180 + 50 * c, 20 + 50 * r, 228 + 50 * c, 68 + 50 * r },
                CmKeyBase + uint32_t(digit[0]), 0));
        }
    Insert(new TKroButtonText("0", TKroRect { 230, 170, 278, 218 }, KeyZero, 0));
    if (decimals > 0)
        Insert(new TKroButtonText(",", TKroRect { 180, 170, 228, 218 }, KeyComma, 0));
    Insert(new TKroButtonText("BS", TKroRect { 280, 170, 328, 218 }, KeyBackspace, 0));
}

TKroDialogInputValue::~TKroDialogInputValue()
{
    if (Field)
        Field->Keypad = nullptr;
}

void TKroDialogInputValue::ForgetField()
{
    // The value is copied before the pointer moves. Value stays non-null this way, so Draw, Accept
    // and Confirmed can go on reading and writing through it without a test.
    DetachedValue = *Value;
    Value = &DetachedValue;
    Field = nullptr;
}

std::string TKroDialogInputValue::Shown(const std::string& text) const
{
    return Masked ? std::string(text.size(), '*') : text;
}

void TKroDialogInputValue::Draw()
{
    TKroDialogConfirm::Draw();
    TKroScreen* screen = Registry.RegScreen;
    if (!screen)
        return;
    const int32_t x = TopLeft.x + 20;
    const std::string unit = std::string(" ") + Unit;
    const std::string maximum = "Max : " + DecimalText(Maximum, Decimals);
    const std::string minimum = "Min : " + DecimalText(Minimum, Decimals);
    screen->DrawText(x, TopLeft.y + 120, (maximum + unit).c_str(), ColBlack);
    screen->DrawText(x, TopLeft.y + 90, (minimum + unit).c_str(), ColBlack);

    // The current value ends in the column of the minimum's last digit.
    const std::string current = Shown(DecimalText(uint32_t(*Value), Decimals));
    char line[2 * EntrySize + 8] = "      ";
    AppendRightAligned(line, current.c_str(), int(minimum.size()));
    screen->DrawText(x, TopLeft.y + 60, (line + unit).c_str(), ColDarkBlue);
    DrawEntry();
}

void TKroDialogInputValue::DrawEntry()
{
    TKroScreen* screen = Registry.RegScreen;
    if (!screen)
        return;
    const int32_t x1 = TopLeft.x;
    const int32_t y1 = TopLeft.y;
    const TKroRect box { x1 + 20, y1 + 150, x1 + 140, y1 + 165 };
    screen->FillRect(box.a.x, box.a.y, box.b.x, box.b.y, ColWhite);
    const std::string entry = Shown(std::string(Entry, EntryLength));
    // Right-aligned with one column left for the cursor mark: with characters 8 wide, "12,5"
    // starts 140 - 8 * 5 - 2 = 98 pixels from the left edge. The masked text is as long as the
    // entry, so EntryLength fits both.
    const int32_t x = x1 + 140 - screen->CharWidth() * (int32_t(EntryLength) + 1) - 2;
    screen->DrawText(x, y1 + 152, entry.c_str(), ColBlack);
    screen->DrawText(x1 + 132, y1 + 154, "_", ColBlack);
    screen->DrawText(x1 + 144, y1 + 152, Unit, ColBlack);
    DrawFrame(box, FrameSunk);

    // Error is cleared once its message is drawn, so the next DrawEntry, from a key or a full
    // Draw, paints the message over in grey.
    if (Error) {
        screen->FillRect(x1 + 20, y1 + 195, x1 + 170, y1 + 210, ColRed);
        screen->DrawText(x1 + 20, y1 + 195, SectionLine(Texts, InputValueRangeLine), ColYellow);
        Error = 0;
    } else {
        screen->FillRect(x1 + 20, y1 + 195, x1 + 170, y1 + 210, ColGrey);
    }
}

// Whole part and fraction are scaled separately and then added. With two decimals, "12,5" gives 12
// * 100 = 1200 and 5 * 10 = 50, together 1250. An empty entry gives 0.
uint64_t TKroDialogInputValue::ParseEntry()
{
    uint64_t value = 0;
    uint32_t i = 0;
    for (; i < EntryLength && Entry[i] != ','; ++i)
        value = Capped(value * 10 + uint64_t(Entry[i] - '0'));
    for (uint32_t d = 0; d < Decimals && value; ++d)
        value = Capped(value * 10);
    if (CommaEntered) {
        uint64_t fraction = 0;
        // The fraction is the last DecimalsEntered characters; the minimum keeps the unsigned
        // subtraction from going below 0.
        for (uint32_t k = EntryLength - std::min(DecimalsEntered, EntryLength); k < EntryLength; ++k)
            fraction = Capped(fraction * 10 + uint64_t(Entry[k] - '0'));
        // Decimals not typed count as zeros, so "12,5" and "12,50" mean the same value.
        for (uint32_t d = DecimalsEntered; d < Decimals && fraction; ++d)
            fraction = Capped(fraction * 10);
        value = Capped(value + fraction);
    }
    return value;
}

void TKroDialogInputValue::TypeDigit(char digit)
{
    // The limit of 10 is below EntrySize, which leaves room for the terminator. A starting entry
    // can be longer than that, and then has to be shortened before a digit is taken.
    if (EntryLength >= MaxEntryLength)
        return;
    if (CommaEntered && Decimals > 0 && DecimalsEntered >= Decimals)
        return;
    Entry[EntryLength++] = digit;
    Entry[EntryLength] = '\0';
    if (CommaEntered)
        ++DecimalsEntered;
    Typed = true;
    DrawEntry();
}

void TKroDialogInputValue::TypeComma()
{
    // A comma needs a digit before it, and a second one is ignored.
    if (CommaEntered || Decimals == 0 || EntryLength == 0 || EntryLength >= MaxEntryLength)
        return;
    Entry[EntryLength++] = ',';
    Entry[EntryLength] = '\0';
    CommaEntered = 1;
    Typed = true;
    DrawEntry();
}

void TKroDialogInputValue::Backspace()
{
    if (EntryLength == 0)
        return;
    // Keeps the flags in step with the text: from "12,5" the first erase leaves "12," with no
    // decimals entered, and the second leaves "12" with the comma cleared, so the next digit joins
    // the whole part.
    if (Entry[EntryLength - 1] == ',')
        CommaEntered = 0;
    else if (CommaEntered && DecimalsEntered > 0)
        --DecimalsEntered;
    Entry[--EntryLength] = '\0';
    Typed = true;
    DrawEntry();
}

// An unchanged entry closes the keypad; a changed one is confirmed first. A
// masked entry starts empty, so an untouched one stands for "no change", not
// for 0.
void TKroDialogInputValue::Accept(TKroEvent& event)
{
    // The comparison is by number, not by text, so "12," equals "12,0". An entry erased to nothing
    // reads as 0. The stored value is taken as unsigned to match what the entry can express.
    if ((Masked && !Typed) || ParseEntry() == uint32_t(*Value)) {
        event.Command = CmClose;
        return;
    }
    TKroDeskTop* desktop = RegisteredDeskTop();
    TKroScreen* screen = Registry.RegScreen;
    if (!desktop || !screen)
        return;
    // The range is not checked yet; Confirmed does that once the question is answered.
    const std::string entry = Shown(std::string(Entry, EntryLength));
    desktop->OpenWindow(new TKroAreYouSureBox(SectionLine(Texts, InputValueConfirmLine), entry.c_str(),
        screen->BoxRect(TopLeft.x + 70, TopLeft.y + 100), CmValueConfirmed));
}

// The confirmation box above closes; a value inside the range is written
// and the keypad closes too, in the same pass.
void TKroDialogInputValue::Confirmed(TKroEvent& event)
{
    const uint64_t value = ParseEntry();
    CloseConfirmBox(CmValueConfirmed);
    // The confirmation is used up here, so an entry out of range leaves no command behind and the
    // keypad stays open.
    event.Command = 0;
    if (value < Minimum || value > Maximum) {
        Error = 1;
        DrawEntry();
        return;
    }
    // The new value is stored before ValueChanged runs, so the field finds it in its working
    // value.
    if (value != uint32_t(*Value)) {
        *Value = int32_t(uint32_t(value));
        if (Field)
            Field->ValueChanged();
        SettingsModified = 1;
    }
    event.Command = CmClose;
}

void TKroDialogInputValue::HandleEvent(TKroEvent& event)
{
    // The base class goes first: the key buttons are served in there, and the command a key leaves
    // in the event is read below in the same pass.
    TKroDialogConfirm::HandleEvent(event);
    const uint32_t command = event.Command;
    if (command >= KeyZero && command <= KeyNine) {
        Error = 0;
        TypeDigit(char('0' + (command - KeyZero)));
    } else if (command == KeyComma) {
        Error = 0;
        TypeComma();
    } else if (command == KeyBackspace) {
        Error = 0;
        Backspace();
    } else if (command == CmOk || command == CmEnter) {
        Accept(event);
    } else if (command == CmValueConfirmed) {
        Confirmed(event);
    } else if (command == CmCancel) {
        // Nothing has been written before the confirmation, so closing is all that Cancel needs.
        event.Command = CmClose;
    }
}
