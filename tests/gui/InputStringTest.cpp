/*
 * Drives a text field on the settings page and the on-screen keyboard it opens, and checks the
 * results in drawn calls, view stacks and screen pictures. A tap on the field opens the keyboard,
 * which edits EditCopy, its own copy of the text. OK with a changed copy puts a confirmation box
 * on top, and that box's OK writes the copy into the test's Text buffer and closes both dialogs.
 * The helpers look at the topmost view, so the order of the taps decides whether the keyboard or
 * the box answers. The masked cases at the end search whole pictures and recorded texts for traces
 * of a password.
 */
#include "EditingFixture.h"
#include "RecordingScreen.h"

#include "core/CommandCodes.h"
#include "gui/Colours.h"
#include "gui/TKroButton.h"
#include "gui/TKroConfirmBox.h"
#include "gui/TKroDialogInputString.h"
#include "gui/TKroInputString.h"
#include "gui/TKroScroller.h"
#include "simulator/HostDisplay.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

// Also writes down the text boxes.
class TextBoxRecordingScreen : public RecordingScreen {
public:
    void DrawTextBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const char* text, uint8_t colour,
        int rightAlign) override
    {
        // std::to_string widens the uint8_t colour to an int, so 15 is written as a number and not
        // as a character.
        Calls.push_back("textbox " + std::to_string(x1) + "," + std::to_string(y1) + "-" + std::to_string(x2) + ","
            + std::to_string(y2) + " '" + text + "' " + std::to_string(colour) + " " + std::to_string(rightAlign));
    }
};

// Takes what stands between the first and the last quote of a call, so a quote inside the text
// stays part of it. The prefix test also admits text boxes: "textbox 529,110-699,125 'Pump 1' 0 0"
// gives "Pump 1".
std::vector<std::string> Contents(const RecordingScreen& screen)
{
    std::vector<std::string> texts;
    for (const std::string& call : screen.Calls)
        if (call.rfind("text", 0) == 0)
            texts.push_back(call.substr(call.find('\'') + 1, call.rfind('\'') - call.find('\'') - 1));
    return texts;
}

// With backspace these make 27 keys, four rows of up to eight. The last row ends at y = 130 + 3 *
// 40 + 38 = 288, above the client's lower edge at 352, so each key can be tapped without
// scrolling.
const char* const Letters = "abcdefghijklmnopqrstuvwxyz";

// A text field on the settings page: the field spans (429,110)-(769,125)
// and its value box (529,110)-(699,125). The keyboard's client starts at
// (421,80) and shows 272 pixels.
class InputStringTest : public EditingTest {
protected:
    // Confirmed texts are written into this buffer, so it has to hold the largest maximum length
    // used here, 60 characters, and the closing zero.
    char Text[64] = {};
    TKroInputString* Field = nullptr;

    // The field's rectangle is relative to the page's client at (409,50): 409 + 20 = 429 and 50 +
    // 60 = 110. The value box is relative to the field: 429 + 100 = 529.
    void AddField(const char* text, const char* allowed, uint8_t maxLength, uint8_t showLabel = 1)
    {
        std::strcpy(Text, text);
        Field = new TKroInputString("Name", 2004, TKroRect { 20, 60, 360, 75 }, Text, allowed,
            TKroRect { 100, 0, 270, 15 }, maxLength, showLabel);
        Page->Insert(Field);
        Page->Draw();
    }
    // Null when another kind of view is on top. While the confirmation box covers the keyboard,
    // Copy() therefore answers "none", and a test has to read the copy before it taps OK.
    TKroDialogInputString* Keyboard() const { return dynamic_cast<TKroDialogInputString*>(Top()); }
    TKroAreYouSureBox* Box() const { return dynamic_cast<TKroAreYouSureBox*>(Top()); }
    std::string Copy() const { return Keyboard() ? Keyboard()->EditCopy : "none"; }
    void OpenKeyboard() { Tap(600, 118); }
};

TEST_F(InputStringTest, TheFieldShowsItsTextInABox)
{
    AddField("Pump 1", Letters, 10);
    EXPECT_EQ(Field->Box(), (TKroRect { 529, 110, 699, 125 }));
    TextBoxRecordingScreen screen;
    TKroScreen* saved = Registry.RegScreen;
    // The field draws through the registry, so the recorder goes in here and has to come out again
    // before the local screen ends. A failed EXPECT goes on to the restoring line, where an ASSERT
    // would return before it.
    Registry.RegScreen = &screen;
    Field->Draw();
    EXPECT_EQ(screen.Calls,
        (Journal { "fill 429,110-769,125 7", "fill 529,110-699,125 15", "textbox 529,110-699,125 'Pump 1' 0 0",
            "line 529,110-529,125 0", "line 529,110-699,110 0", "line 529,125-699,125 15", "line 699,110-699,125 15",
            "text 429,112 'Name' 9" }));
    // Disabled, the box is filled with 7 like the field around it, its frame is drawn before the
    // text instead of after it, and the label moves four pixels right, from 429 to 433.
    Field->Disable();
    screen.Calls.clear();
    Field->Draw();
    EXPECT_EQ(screen.Calls,
        (Journal { "fill 429,110-769,125 7", "fill 529,110-699,125 7", "line 529,110-529,125 12",
            "line 529,110-699,110 12", "line 529,125-699,125 3", "line 699,110-699,125 3",
            "textbox 529,110-699,125 'Pump 1' 12 0", "text 433,112 'Name' 12" }));
    Field->Enable();
    Field->ShowLabel = 0;
    screen.Calls.clear();
    Field->Draw();
    EXPECT_EQ(screen.Calls.back(), "line 699,110-699,125 15") << "no label";
    Registry.RegScreen = saved;
}

TEST_F(InputStringTest, TheKeyboardHasOneKeyPerAllowedCharacterEightToARow)
{
    AddField("ab", "0123456789abcdefghijklmnopqrstuvwxyz.-_*", 20);
    OpenKeyboard();
    TKroDialogInputString* keyboard = Keyboard();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(keyboard->Bounds(), (TKroRect { 420, 60, 777, 393 }));
    EXPECT_EQ(keyboard->WindowNumber, 2004u);
    EXPECT_STREQ(keyboard->Title, "Name");
    EXPECT_TRUE(keyboard->HasState(VsOverlay));
    EXPECT_EQ(Field->Keyboard, keyboard);
    EXPECT_EQ(Copy(), "ab");

    struct Case {
        uint32_t Command;
        TKroRect Place;
        const char* Text;
    } keys[] = {
        { CmKeyBase + '0', { 441, 130, 479, 168 }, "0" },
        { CmKeyBase + '7', { 721, 130, 759, 168 }, "7" },
        { CmKeyBase + '8', { 441, 170, 479, 208 }, "8" },
        { CmKeyBase + '*', { 721, 290, 759, 328 }, "*" },
        { CmKeyBase + 8, { 441, 330, 479, 368 }, "BS" },
    };
    // Keys are 38 pixels wide on a pitch of 40, from (441,130). '*' has index 39, so row 4 and
    // column 7: x = 441 + 280 = 721, y = 130 + 160 = 290. Backspace follows the characters as
    // index 40 and opens row 5 at y = 330.
    for (const Case& key : keys) {
        auto* button = dynamic_cast<TKroButtonText*>(KeyOf(keyboard, key.Command));
        ASSERT_NE(button, nullptr) << key.Text;
        EXPECT_EQ(button->Bounds(), key.Place) << key.Text;
        EXPECT_STREQ(button->Text(), key.Text);
    }
}

TEST_F(InputStringTest, ABackspaceKeyBelowTheVisibleRowsIsNeitherDrawnNorServed)
{
    struct Case {
        size_t Characters;
        bool Usable;
    } cases[] = { { 40, false }, { 39, true }, { 37, true } };
    const std::string characters = "abcdefghijklmnopqrstuvwxyz0123456789.-_*";
    // The visible part ends at 80 + 272 = 352. After 40 characters backspace opens row 5 and would
    // end at 368, so it does not fit and a scroll bar appears. After 39 it is the last key of row
    // 4 and ends at 328; after 37 it sits in that same row.
    for (const Case& c : cases) {
        const std::string allowed = characters.substr(0, c.Characters);
        AddField("abc", allowed.c_str(), 20);
        OpenKeyboard();
        TKroDialogInputString* keyboard = Keyboard();
        ASSERT_NE(keyboard, nullptr);
        TKroTouchView* backspace = KeyOf(keyboard, CmKeyBase + 8);
        ASSERT_NE(backspace, nullptr);
        EXPECT_EQ(keyboard->Client->ScrollBar != nullptr, !c.Usable) << c.Characters;
        EXPECT_EQ(keyboard->Client->IsVisible(backspace), c.Usable) << c.Characters;
        ScreenInRegistry recording;
        keyboard->Draw();
        const Journal texts = Contents(recording.Screen);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "BS"), c.Usable ? 1 : 0) << c.Characters;
        TapCentre(backspace);
        EXPECT_EQ(Copy(), c.Usable ? "ab" : "abc") << c.Characters;
        // The keyboard is closed first, while the field it points to still exists. Clearing the
        // page then makes room for the next case's field at the same place.
        Desktop->CloseTopWindow();
        Page->Client->Clear();
    }
}

TEST_F(InputStringTest, TheCopyTakesKeysUpToTheMaximumLength)
{
    AddField("abcde", Letters, 6);
    OpenKeyboard();
    TapKeys("x");
    EXPECT_EQ(Copy(), "abcdex");
    TapKeys("y");
    EXPECT_EQ(Copy(), "abcdex") << "a further key is ignored";
    TapKeys("\b\b");
    EXPECT_EQ(Copy(), "abcd");
    TapKeys("\b\b\b\b\b");
    EXPECT_EQ(Copy(), "") << "backspace on an empty copy does nothing";
    EXPECT_STREQ(Text, "abcde") << "the text changes only at the confirmation";

    Desktop->CloseTopWindow();
    // Eight characters where six are allowed, put into the buffer without the field's knowledge.
    // The keyboard is opened anew because it takes its copy at that moment.
    std::strcpy(Text, "abcdefgh");
    OpenKeyboard();
    EXPECT_EQ(Copy(), "abcdef") << "the copy starts with at most the maximum length";
}

TEST_F(InputStringTest, TheKeyboardTakesOnlyItsOwnKeyCodes)
{
    AddField("12", "0123456789", 10);
    OpenKeyboard();
    // A key code has to be an allowed character or backspace. 'a' is no digit, and 256 + '5' would
    // pass for '5' if the code were cut to eight bits before the check.
    for (uint32_t command : { uint32_t(CmTabSelected), uint32_t(CmListRowPressed), uint32_t(CmValueConfirmed - 100),
             uint32_t(CmKeyBase), CmKeyBase + 'a', CmKeyBase + 0x1B, CmKeyBase + 256 + '5',
             uint32_t(CmdCodeAccepted) }) {
        PassCommand(command);
        EXPECT_EQ(Copy(), "12") << command;
    }
    PassCommand(CmKeyBase + '5');
    EXPECT_EQ(Copy(), "125") << "its own key code";
    PassCommand(CmClose);
    EXPECT_EQ(Stack(), (std::vector<TKroView*> { Page })) << "CmClose closes the keyboard";
    EXPECT_STREQ(Text, "12");
    EXPECT_EQ(Field->Keyboard, nullptr);
}

TEST_F(InputStringTest, AConfirmedTextIsWrittenAndBothDialogsCloseInOnePass)
{
    AddField("abc", Letters, 10);
    OpenKeyboard();
    TapKeys("\bxy");
    TapKey(CmOk);
    TKroAreYouSureBox* box = Box();
    ASSERT_NE(box, nullptr);
    // The box stands 70 right of and 100 below the keyboard's corner: 420 + 70 = 490 and 60 + 100
    // = 160. It is on top now, so the next tap on CmOk goes to its key and not to the keyboard's.
    EXPECT_EQ(box->Bounds(), (TKroRect { 490, 160, 666, 270 }));
    EXPECT_STREQ(box->SecondLine.c_str(), "abxy");
    EXPECT_EQ(box->OkCommand, uint32_t(CmValueConfirmed));
    EXPECT_STREQ(Text, "abc");
    TapKey(CmOk);
    EXPECT_STREQ(Text, "abxy");
    EXPECT_EQ(SettingsModified, 1);
    EXPECT_EQ(Page->Changes, 1);
    EXPECT_EQ(Stack(), (std::vector<TKroView*> { Page }));
    EXPECT_EQ(Event.LastCommand, uint32_t(CmClose));
}

TEST_F(InputStringTest, AnUnchangedOkClosesAndCancelKeepsTheText)
{
    AddField("abc", Letters, 10);
    OpenKeyboard();
    // Backspace and the same letter give "abc" again: what counts is the content of the copy, not
    // whether keys were pressed.
    TapKeys("\bc");
    TapKey(CmOk);
    EXPECT_EQ(Stack(), (std::vector<TKroView*> { Page })) << "no box for an unchanged text";
    EXPECT_EQ(SettingsModified, 0);
    EXPECT_EQ(Page->Changes, 0);

    OpenKeyboard();
    TapKeys("d");
    TapKey(CmOk);
    ASSERT_NE(Box(), nullptr);
    TapKey(CmCancel);
    EXPECT_EQ(Stack(), (std::vector<TKroView*> { Page })) << "the box's Cancel closes both";
    EXPECT_STREQ(Text, "abc");

    OpenKeyboard();
    TapKeys("d");
    TapKey(CmCancel);
    EXPECT_EQ(Stack(), (std::vector<TKroView*> { Page }));
    EXPECT_STREQ(Text, "abc");
    EXPECT_EQ(SettingsModified, 0);
}

TEST_F(InputStringTest, TheEntryLineShowsTheEndOfALongCopy)
{
    AddField("", "abcdefghijklmnopqrstuvwxyz0123456789", 60);
    OpenKeyboard();
    TapKeys("abc");
    ScreenInRegistry recording;
    // Characters are eight pixels wide and the copy ends at x = 747, two pixels before the cursor:
    // 747 - 3 * 8 = 723.
    Keyboard()->DrawEntry();
    EXPECT_EQ(recording.Screen.Calls,
        (Journal { "fill 442,100-757,115 15", "text 723,102 'abc' 0", "text 749,104 '_' 0", "line 442,100-442,115 0",
            "line 442,100-757,100 0", "line 442,115-757,115 15", "line 757,100-757,115 15" }));

    std::strcpy(Text, "abcdefghijklmnopqrstuvwxyz0123456789abcdefgh");
    Desktop->CloseTopWindow();
    OpenKeyboard();
    // Cleared so that index 1 is the second call of the next drawing, right after the fill. 38
    // characters start at 747 - 304 = 443, just inside the line's edge at 442; a 39th would start
    // at 435. Of the 44 characters the first six, "abcdef", are left out.
    recording.Screen.Calls.clear();
    Keyboard()->DrawEntry();
    EXPECT_EQ(recording.Screen.Calls.at(1), "text 443,102 'ghijklmnopqrstuvwxyz0123456789abcdefgh' 0")
        << "the last 38 characters";
}

TEST_F(InputStringTest, AKeyboardOutlivingItsFieldNoLongerWritesIntoIt)
{
    AddField("abc", Letters, 10);
    OpenKeyboard();
    TKroDialogInputString* keyboard = Keyboard();
    // The page leaves the desktop before it is deleted, so the desktop holds no pointer to freed
    // memory. Text belongs to the fixture and lives on, so a late write by the keyboard would show
    // in it.
    Desktop->Remove(Page);
    delete Page;
    Page = nullptr;
    EXPECT_EQ(keyboard->Field, nullptr);
    TapKeys("d");
    TapKey(CmOk);
    TapKey(CmOk);
    EXPECT_TRUE(Stack().empty());
    EXPECT_STREQ(Text, "abc");
}

class MaskedTextTest : public InputStringTest {
protected:
    using Picture = std::vector<uint8_t>;

    // Takes five pictures: the page, the keyboard just opened, the keys typed, the box, and the
    // page after Cancel. Two runs can be compared only if they start alike, so the frame buffer is
    // zeroed and the previous field removed first.
    std::vector<Picture> Run(const char* secret, const std::string& keys, bool masked)
    {
        std::memset(ShadowFrameBuffer, 0, sizeof ShadowFrameBuffer);
        Page->Client->Clear();
        AddField(secret, Letters, 15);
        Field->Masked = masked;
        // AddField has already drawn the text in clear, as Masked was not set yet. This second
        // drawing has to come before the first picture.
        Page->Draw();
        std::vector<Picture> pictures;
        auto take = [&] { pictures.emplace_back(std::begin(ShadowFrameBuffer), std::end(ShadowFrameBuffer)); };
        take();
        OpenKeyboard();
        take();
        TapKeys(keys);
        take();
        TapKey(CmOk);
        take();
        TapKey(CmCancel);
        take();
        return pictures;
    }
};

TEST_F(MaskedTextTest, NoPasswordReachesTheScreen)
{
    // Both secrets have six letters and both entries four, because the number of asterisks does
    // depend on the length. The unmasked runs are the counter-check: pictures that never held any
    // text would be equal too.
    EXPECT_EQ(Run("secret", "word", true), Run("hidden", "term", true));
    EXPECT_NE(Run("secret", "word", false), Run("hidden", "term", false)) << "the pictures do show the letters";
}

TEST_F(MaskedTextTest, NoPasswordIsInAnyText)
{
    AddField("secret", Letters, 15);
    Field->Masked = true;
    EXPECT_EQ(Field->ShownText(), "******");
    TextBoxRecordingScreen screen;
    TKroScreen* saved = Registry.RegScreen;
    // The recorder goes in only after AddField has drawn the unmasked text, so that drawing is not
    // in the journal.
    Registry.RegScreen = &screen;
    Page->Draw();
    OpenKeyboard();
    EXPECT_EQ(Copy(), "") << "the keyboard starts empty";
    TapKeys("word");
    TapKey(CmOk);
    ASSERT_NE(Box(), nullptr);
    EXPECT_STREQ(Box()->SecondLine.c_str(), "****");
    Box()->Draw();
    for (const std::string& call : screen.Calls) {
        EXPECT_EQ(call.find("secret"), std::string::npos) << call;
        EXPECT_EQ(call.find("word"), std::string::npos) << call;
        // "wo" is what an unmasked entry line would show after two keys. A single letter cannot be
        // searched for, as the keys are labelled with letters.
        EXPECT_EQ(call.find("wo"), std::string::npos) << call;
    }
    const Journal texts = Contents(screen);
    EXPECT_GE(std::count(texts.begin(), texts.end(), "****"), 2) << "entry line and box";
    EXPECT_NE(std::find(texts.begin(), texts.end(), "******"), texts.end()) << "the field";
    TapKey(CmOk);
    Registry.RegScreen = saved;
    EXPECT_STREQ(Text, "word") << "the confirmed copy replaces the password";
}

} // namespace
