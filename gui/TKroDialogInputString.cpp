/*
 * Edits a copy of a text through key buttons and writes it back only after a confirmation. Each
 * key sends CmKeyBase plus its character as a command; HandleEvent lets the base class serve the
 * event, then reads that command and changes EditCopy. OK opens a confirmation box on the desktop,
 * whose CmValueConfirmed leads to the write. Field and keyboard point at each other, so the
 * destructor clears the field's pointer and ForgetField clears the keyboard's.
 */
#include "TKroDialogInputString.h"

#include "Colours.h"
#include "RegisteredDeskTop.h"
#include "SettingsModified.h"
#include "TKroButton.h"
#include "TKroConfirmBox.h"
#include "TKroInputString.h"
#include "TKroPanel.h"
#include "TKroScreen.h"
#include "core/CommandCodes.h"
#include "core/LanguageTexts.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"

#include <algorithm>
#include <cstring>

namespace {

// Lies inside the range of the character keys, so HandleEvent has to test for it before that
// range.
constexpr uint32_t KeyBackspace = CmKeyBase + 8;
constexpr uint32_t KeyCodeCount = 256;
constexpr size_t KeysPerRow = 8;
constexpr size_t MaxKeyRows = 8;
constexpr size_t InputValueConfirmLine = 0;

} // namespace

TKroDialogInputLine::TKroDialogInputLine(
    const char* title, uint32_t number, TKroRect bounds, char* text, uint8_t maxLength, TKroInputLine* field)
    : TKroDialogConfirm(title, number, bounds)
    , Field(field)
    , MaxLength(maxLength)
    , Text(text)
    , Texts(LanguageSection("[InputValue]"))
    , Masked(field && field->Masked)
{
    State |= VsOverlay;
    // The read stops at MaxLength, so a longer text is cut in the copy.
    if (!Masked && Text)
        EditCopy.assign(Text, ::strnlen(Text, MaxLength));
}

TKroDialogInputLine::~TKroDialogInputLine()
{
    if (Field)
        Field->Keyboard = nullptr;
}

void TKroDialogInputLine::ForgetField()
{
    // With Text null a copy can still be typed and confirmed, but Confirmed then writes nothing
    // and just closes.
    Field = nullptr;
    Text = nullptr;
}

std::string TKroDialogInputLine::Shown() const { return Masked ? std::string(EditCopy.size(), '*') : EditCopy; }

void TKroDialogInputLine::Draw()
{
    TKroDialogConfirm::Draw();
    DrawEntry();
}

// A copy longer than the box shows its last characters.
void TKroDialogInputLine::DrawEntry()
{
    TKroScreen* screen = Registry.RegScreen;
    if (!screen)
        return;
    const TKroRect box { TopLeft.x + 22, TopLeft.y + 40, BottomRight.x - 20, TopLeft.y + 55 };
    screen->FillRect(box.a.x, box.a.y, box.b.x, box.b.y, ColWhite);
    const int32_t charWidth = screen->CharWidth();
    // One column stays free for the cursor mark: a box 200 pixels wide with characters 8 wide
    // takes 200 / 8 - 1 = 24. The lower limit of 0 keeps a narrow box from turning a negative
    // count into a huge size_t.
    const size_t fits = size_t(std::max((box.b.x - box.a.x) / charWidth - 1, 0));
    std::string shown = Shown();
    if (shown.size() > fits)
        shown.erase(0, shown.size() - fits);
    screen->DrawText(box.b.x - charWidth * (int32_t(shown.size()) + 1) - 2, TopLeft.y + 42, shown.c_str(), ColBlack);
    screen->DrawText(BottomRight.x - 28, TopLeft.y + 44, "_", ColBlack);
    DrawFrame(box, FrameSunk);
}

// A masked copy starts empty: OK on a copy nobody typed into changes
// nothing, so an empty text is set only by typing and erasing.
void TKroDialogInputLine::Accept(TKroEvent& event)
{
    // A masked text typed again exactly as it was also counts as unchanged.
    if ((Masked && !Typed) || (Text && EditCopy == Text)) {
        event.Command = CmClose;
        return;
    }
    TKroDeskTop* desktop = RegisteredDeskTop();
    TKroScreen* screen = Registry.RegScreen;
    if (!desktop || !screen)
        return;
    desktop->OpenWindow(new TKroAreYouSureBox(SectionLine(Texts, InputValueConfirmLine), Shown().c_str(),
        screen->BoxRect(TopLeft.x + 70, TopLeft.y + 100), CmValueConfirmed));
}

// The confirmation box above closes and the keyboard closes too, in the same
// pass.
void TKroDialogInputLine::Confirmed(TKroEvent& event)
{
    if (Text) {
        if (EditCopy != Text)
            SettingsModified = 1;
        // The terminator is copied too, so the bound text needs room for MaxLength + 1 bytes.
        std::memcpy(Text, EditCopy.c_str(), EditCopy.size() + 1);
    }
    // The box has to go before CmClose is set, because CmClose closes whichever window is on top.
    CloseConfirmBox(CmValueConfirmed);
    if (Field)
        Field->ValueChanged();
    event.Command = CmClose;
}

void TKroDialogInputLine::HandleEvent(TKroEvent& event)
{
    TKroDialogConfirm::HandleEvent(event);
    const uint32_t command = event.Command;
    if (command == CmOk || command == CmEnter) {
        Accept(event);
    } else if (command == CmCancel) {
        event.Command = CmClose;
    } else if (command == CmValueConfirmed) {
        Confirmed(event);
    } else if (command == KeyBackspace) {
        // Erasing in an empty copy does not count as typing, so a masked text stays untouched by
        // it.
        if (!EditCopy.empty()) {
            EditCopy.pop_back();
            Typed = true;
            DrawEntry();
        }
    } else if (command > CmKeyBase && command < CmKeyBase + KeyCodeCount) {
        const char key = char(command - CmKeyBase);
        if (KeyCharacters.find(key) == std::string::npos)
            return;
        if (EditCopy.size() < MaxLength) {
            EditCopy.push_back(key);
            Typed = true;
            DrawEntry();
        }
    }
}

TKroDialogInputString::TKroDialogInputString(char* text, const char* allowed, const char* title, uint32_t number,
    uint8_t maxLength, TKroRect bounds, TKroInputLine* field)
    : TKroDialogInputLine(title, number, bounds, text, maxLength, field)
{
    const char* characters = allowed ? allowed : "";
    KeyCharacters.assign(characters, ::strnlen(characters, KeysPerRow * MaxKeyRows));
    // Key 10 falls in column 2 of row 1 and gets the rectangle 100, 90 to 138, 128.
    auto place = [](size_t i) {
        const int32_t c = int32_t(i % KeysPerRow);
        const int32_t r = int32_t(i / KeysPerRow);
        return TKroRect { 20 + 40 * c, 50 + 40 * r, 58 + 40 * c, 88 + 40 * r };
    };
    for (size_t i = 0; i < KeyCharacters.size(); ++i) {
        const char key[2] = { KeyCharacters[i], '\0' };
        // The cast to uint8_t keeps codes above 127 positive where char is signed; HandleEvent
        // turns them back into the same char.
        Insert(new TKroButtonText(key, place(i), CmKeyBase + uint8_t(KeyCharacters[i]), 0));
    }
    Insert(new TKroButtonText("BS", place(KeyCharacters.size()), KeyBackspace, 0));
}
