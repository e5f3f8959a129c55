/*
 * Follows a number from a field on the settings page through the keypad and the confirmation box
 * back into the setting. The keypad keeps what is typed as text in Entry, and ParseEntry turns it
 * into a 64-bit number in units of the last decimal, so "12,5" with one decimal is 125. OK with a
 * changed number opens the box; the box's OK leads to the range check, which either writes the
 * value and closes both dialogs or leaves the keypad open with an error line. The masked cases
 * then search the screen for digits of a secret.
 */
#include "EditingFixture.h"
#include "RecordingScreen.h"

#include "core/CommandCodes.h"
#include "gui/Colours.h"
#include "gui/TKroButton.h"
#include "gui/TKroConfirmBox.h"
#include "gui/TKroDialogInputValue.h"
#include "gui/TKroInputValue.h"
#include "gui/TKroScroller.h"
#include "gui/TKroStaticText.h"
#include "simulator/HostDisplay.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

// Keeps the whole call with its place and colour, as the layout of the texts is compared along
// with their content.
std::vector<std::string> Texts(const RecordingScreen& screen)
{
    std::vector<std::string> texts;
    for (const std::string& call : screen.Calls)
        if (call.rfind("text", 0) == 0)
            texts.push_back(call);
    return texts;
}

// A numeric field on the settings page: the field spans (429,70)-(709,85)
// and its value box (579,70)-(659,85).
class InputValueTest : public EditingTest {
protected:
    int32_t Setting = 0;
    TKroInputValue* Field = nullptr;

    // The limits are unsigned but the setting is a signed word, so 4294967295 is held as -1 and
    // has to be cast to uint32_t for a comparison. The field refers to Setting itself, and a
    // confirmed value arrives there.
    void AddField(uint32_t value, uint32_t minimum, uint32_t maximum, uint32_t decimals, const char* unit = "bar")
    {
        Setting = int32_t(value);
        Field = new TKroInputValue("Pressure", 2003, TKroRect { 20, 20, 300, 35 }, Setting, minimum, maximum,
            decimals, unit, TKroRect { 150, 0, 230, 15 });
        Page->Insert(Field);
        Page->Draw();
    }
    TKroDialogInputValue* Keypad() const { return dynamic_cast<TKroDialogInputValue*>(Top()); }
    TKroAreYouSureBox* Box() const { return dynamic_cast<TKroAreYouSureBox*>(Top()); }
    // Without a keypad on top the answer is "none", which cannot be typed on the keypad. An
    // unexpected box thus fails the comparison instead of leading to a null pointer.
    std::string Entry() const { return Keypad() ? std::string(Keypad()->Entry, Keypad()->EntryLength) : "none"; }
    void OpenKeypad() { Tap(600, 78); }
};

TEST_F(InputValueTest, TheFieldShowsItsValueWithDecimalsLabelAndUnit)
{
    AddField(125, 0, 1000, 1);
    EXPECT_EQ(Field->Bounds(), (TKroRect { 429, 70, 709, 85 }));
    EXPECT_EQ(Field->Box(), (TKroRect { 579, 70, 659, 85 }));
    ScreenInRegistry recording;
    Field->Draw();
    // 125 with one decimal reads "12,5". Its four characters of eight pixels end at the box's
    // right edge: 659 - 32 = 627. The unit follows four pixels behind the box, at 663.
    EXPECT_EQ(recording.Screen.Calls,
        (Journal { "fill 429,70-709,85 7", "fill 579,70-659,85 15", "text 627,72 '12,5' 0", "line 579,70-579,85 0",
            "line 579,70-659,70 0", "line 579,85-659,85 15", "line 659,70-659,85 15", "text 429,72 'Pressure' 9",
            "text 663,72 'bar' 9" }));

    Field->Disable();
    recording.Screen.Calls.clear();
    Field->Draw();
    EXPECT_EQ(recording.Screen.Calls,
        (Journal { "fill 429,70-709,85 7", "fill 579,70-659,85 7", "line 579,70-579,85 12", "line 579,70-659,70 12",
            "line 579,85-659,85 3", "line 659,70-659,85 3", "text 627,72 '12,5' 12", "text 429,72 'Pressure' 12",
            "text 663,72 'bar' 12" }));
}

TEST_F(InputValueTest, OnlyAReleaseInsideTheValueBoxOpensTheKeypad)
{
    AddField(125, 0, 1000, 1);
    struct Case {
        int32_t X, Y;
        bool Opens;
    } cases[] = {
        { 600, 78, true }, { 580, 64, true }, { 658, 91, true }, { 579, 78, false }, { 659, 78, false },
        { 600, 63, false }, { 600, 92, false }, { 450, 78, false },
    };
    // The touch area leaves out the box's left and right edges, so x runs from 580 to 658, but it
    // reaches six pixels beyond the box above and below: 70 - 6 = 64 and 85 + 6 = 91. The point at
    // 450 lies on the label.
    for (const Case& c : cases) {
        Press(c.X, c.Y);
        EXPECT_EQ(Top(), Page) << "the touch down opens nothing";
        Release(c.X, c.Y);
        EXPECT_EQ(Keypad() != nullptr, c.Opens) << c.X << "," << c.Y;
        // A keypad left open would still be on top in the next case, where the page is expected
        // after the touch down.
        if (Keypad())
            Desktop->CloseTopWindow();
    }
    Field->Disable();
    OpenKeypad();
    EXPECT_EQ(Top(), Page) << "a disabled field opens nothing";
}

TEST_F(InputValueTest, TheKeypadShowsTheFieldsNumberAndLabelAndItsKeys)
{
    AddField(125, 0, 1000, 1);
    OpenKeypad();
    TKroDialogInputValue* keypad = Keypad();
    ASSERT_NE(keypad, nullptr);
    EXPECT_EQ(keypad->Bounds(), (TKroRect { 430, 80, 767, 373 }));
    EXPECT_EQ(keypad->WindowNumber, 2003u);
    EXPECT_STREQ(keypad->Title, "Pressure");
    EXPECT_TRUE(keypad->HasState(VsOverlay));
    EXPECT_FALSE(keypad->HasState(VsWindow));
    EXPECT_EQ(Field->Keypad, keypad);
    EXPECT_EQ(Entry(), "12,5");

    struct Case {
        uint32_t Command;
        TKroRect Place;
        const char* Text;
    } keys[] = {
        { CmKeyBase + '1', { 611, 120, 659, 168 }, "1" },
        { CmKeyBase + '3', { 711, 120, 759, 168 }, "3" },
        { CmKeyBase + '5', { 661, 170, 709, 218 }, "5" },
        { CmKeyBase + '7', { 611, 220, 659, 268 }, "7" },
        { CmKeyBase + '9', { 711, 220, 759, 268 }, "9" },
        { CmKeyBase + '0', { 661, 270, 709, 318 }, "0" },
        { CmKeyBase + ',', { 611, 270, 659, 318 }, "," },
        { CmKeyBase + 8, { 711, 270, 759, 318 }, "BS" },
    };
    // Keys are 48 pixels wide on a pitch of 50, from (611,120), with 1 to 3 in the top row. The
    // bottom row holds comma, 0 and backspace at x = 611, 661 and 711, with y = 120 + 3 * 50 =
    // 270.
    for (const Case& key : keys) {
        auto* button = dynamic_cast<TKroButtonText*>(KeyOf(keypad, key.Command));
        ASSERT_NE(button, nullptr) << key.Text;
        EXPECT_EQ(button->Bounds(), key.Place) << key.Text;
        EXPECT_STREQ(button->Text(), key.Text);
        EXPECT_EQ(button->KeyWord, 0u);
    }
    int count = 0;
    for (TKroView* row = keypad->Client->First; row; row = row->Next)
        ++count;
    // Ten digits, the comma and backspace make twelve, so OK and Cancel are not among the client's
    // views.
    EXPECT_EQ(count, 12);

    Desktop->CloseTopWindow();
    // A keypad is built for the decimals its field has at the opening, so the old one is closed
    // before the change. With 0 decimals the value 125 is shown undivided.
    Field->Decimals = 0;
    OpenKeypad();
    EXPECT_EQ(KeyOf(Keypad(), CmKeyBase + ','), nullptr) << "no comma key without decimals";
    EXPECT_EQ(Entry(), "125");
}

TEST_F(InputValueTest, EntryRules)
{
    struct Case {
        uint32_t Decimals;
        uint32_t Value;
        std::string Keys; // '\b' is backspace
        std::string Entry;
    } cases[] = {
        { 1, 125, "", "12,5" },
        { 1, 125, "7", "12,5" }, // the one decimal is complete
        { 1, 125, "\b", "12," },
        { 1, 125, "\b\b", "12" },
        { 1, 125, "\b\b,", "12," },
        { 1, 125, "\b\b,,", "12," },
        { 1, 125, "\b\b,3", "12,3" },
        { 1, 125, "\b\b\b\b\b", "" }, // backspace on an empty entry does nothing
        { 1, 125, "\b\b\b\b,", "" },  // no comma first
        { 2, 5, "", "0,05" },
        { 2, 5, "\b\b1", "0,1" },
        { 2, 5, "\b\b17", "0,17" },
        { 2, 5, "\b\b178", "0,17" },
        { 0, 7, "1234567890", "7123456789" }, // ten characters at most
        { 0, 0, "\b12345678901", "1234567890" },
        { 3, 0, "\b\b\b\b\b12345678,9", "12345678,9" },
        { 3, 0, "\b\b\b\b\b123456789,", "123456789," },
        { 3, 0, "\b\b\b\b\b1234567890,", "1234567890" },
    };
    // With two decimals the value 5 starts as "0,05". Two backspaces leave "0,", then 1 and 7 give
    // "0,17", and an 8 would be a third decimal and is dropped. The comma counts towards the ten
    // characters, so "123456789," is full. Entries may pass the maximum of 100000 here, as the
    // range is not checked while typing.
    for (const Case& c : cases) {
        AddField(c.Value, 0, 100000, c.Decimals);
        OpenKeypad();
        TapKeys(c.Keys);
        EXPECT_EQ(Entry(), c.Entry) << c.Decimals << " decimals, value " << c.Value << ", keys " << c.Keys.size();
        Desktop->CloseTopWindow();
        Page->Client->Clear();
    }

    AddField(7, 0, 100, 0);
    OpenKeypad();
    // There is no comma key to tap, so the command is passed in directly; leaving out the key
    // alone would not be enough.
    PassCommand(CmKeyBase + ',');
    EXPECT_EQ(Entry(), "7") << "with no decimals the comma command is ignored";
}

TEST_F(InputValueTest, TheEntryIsReadInUnitsOfTheLastDecimalInSixtyFourBits)
{
    struct Case {
        uint32_t Decimals;
        std::string Keys;
        uint64_t Value;
    } cases[] = {
        { 2, "12,5", 1250 },
        { 2, "12,", 1200 },
        { 2, "12", 1200 },
        { 2, "0,07", 7 },
        { 2, "", 0 },
        { 3, "1,5", 1500 },
        { 0, "4294967295", 4294967295u },
        { 0, "4294967296", 4294967296u },
        { 0, "9999999999", 9999999999u },
        { 1, "99999999,9", 999999999u },
        { 3, "99999999,9", 99999999900u },
    };
    // "12,5" with two decimals lacks one digit, so 125 becomes 125 * 10 = 1250. "99999999,9" with
    // three decimals becomes 999999999 * 100 = 99999999900, far beyond 32 bits. The limits 0 and
    // 10 play no part, as ParseEntry does not look at the range.
    for (const Case& c : cases) {
        int32_t value = 0;
        // This keypad stands alone, without desktop or field, hence the null pointer at the end.
        // Its commands go straight into HandleEvent.
        TKroDialogInputValue keypad(
            value, 0, 10, c.Decimals, "", "Value", 2003, TKroRect { 430, 80, 767, 373 }, nullptr);
        TKroEvent event;
        // The keypad starts with the value 0 as text, "0,00" with two decimals, which has to go
        // before the keys are typed. The loop ends because each backspace takes one character. The
        // event is filled in anew each time, whatever HandleEvent left in it.
        while (keypad.EntryLength) {
            event.What = EvCommand;
            event.Command = CmKeyBase + 8;
            keypad.HandleEvent(event);
        }
        for (char key : c.Keys) {
            event.What = EvCommand;
            event.Command = CmKeyBase + uint8_t(key);
            keypad.HandleEvent(event);
        }
        // Entry is read here without its length, so a closing zero has to follow the last
        // character after each key and backspace.
        ASSERT_EQ(std::string(keypad.Entry), c.Keys);
        EXPECT_EQ(keypad.ParseEntry(), c.Value) << c.Keys;
    }
}

TEST_F(InputValueTest, AConfirmedValueIsWrittenOnceAndBothDialogsCloseInOnePass)
{
    AddField(125, 10, 1000, 1);
    OpenKeypad();
    // Four backspaces clear "12,5", the comma included. "47,5" is then 475 in tenths, inside the
    // range of 10 to 1000.
    TapKeys("\b\b\b\b47,5");
    ASSERT_EQ(Entry(), "47,5");
    TapKey(CmOk);
    TKroAreYouSureBox* box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Bounds(), (TKroRect { 500, 180, 676, 290 }));
    EXPECT_STREQ(box->Title, "Are You Sure ?");
    EXPECT_STREQ(box->SecondLine.c_str(), "47,5");
    EXPECT_EQ(box->OkCommand, uint32_t(CmValueConfirmed));
    ASSERT_NE(box->Client->First, nullptr);
    EXPECT_STREQ(static_cast<TKroStaticText*>(box->Client->First)->Text, "Change to :");
    EXPECT_EQ(Setting, 125) << "nothing written before the confirmation";
    EXPECT_EQ(SettingsModified, 0);

    // The point is fetched beforehand, as the box is gone after the release. One press and one
    // release have to write the value and close both dialogs, with no further event to finish the
    // work.
    const TKroPoint ok = Centre(KeyOf(box, CmOk));
    Press(ok.x, ok.y);
    Release(ok.x, ok.y);
    EXPECT_EQ(Setting, 475);
    EXPECT_EQ(Field->WorkingValue, 475);
    EXPECT_EQ(Page->Changes, 1);
    EXPECT_EQ(SettingsModified, 1);
    EXPECT_EQ(Stack(), (std::vector<TKroView*> { Page })) << "box and keypad closed in the same pass";
    EXPECT_EQ(Event.LastCommand, uint32_t(CmClose));
    EXPECT_EQ(Field->Keypad, nullptr);
}

TEST_F(InputValueTest, AnUnchangedOkClosesWithoutABox)
{
    // The second case turns "12,5" into "12," and back again: the number is compared with the
    // setting, not the keys pressed.
    for (const std::string keys : { "", "\b5" }) {
        AddField(125, 0, 1000, 1);
        OpenKeypad();
        TapKeys(keys);
        TapKey(CmOk);
        EXPECT_EQ(Stack(), (std::vector<TKroView*> { Page })) << keys.size();
        EXPECT_EQ(SettingsModified, 0);
        EXPECT_EQ(Page->Changes, 0);
        EXPECT_EQ(Setting, 125);
        Page->Client->Clear();
    }
}

TEST_F(InputValueTest, AnOutOfRangeEntryKeepsTheKeypadWithTheErrorLine)
{
    AddField(12, 10, 20, 0);
    OpenKeypad();
    TapKeys("\b\b7");
    // This OK does not check the range: 7 differs from 12, so the box appears although 7 is below
    // the minimum of 10. The check follows the box's OK, which closes only the box and leaves the
    // page and the keypad, two views, on the stack.
    TapKey(CmOk);
    ASSERT_NE(Box(), nullptr);
    EXPECT_STREQ(Box()->SecondLine.c_str(), "7");
    TapKey(CmOk);
    ASSERT_NE(Keypad(), nullptr) << "the keypad stays open";
    EXPECT_EQ(Stack().size(), 2u);
    EXPECT_EQ(Entry(), "7") << "with the entry unchanged";
    EXPECT_EQ(Setting, 12);
    EXPECT_EQ(SettingsModified, 0);
    EXPECT_EQ(Page->Changes, 0);
    // Both points lie in the error line's area (450,275)-(600,290), near opposite corners. The
    // message is found by counting yellow pixels, so its exact place is left open.
    EXPECT_EQ(Pixel(451, 276), ColRed) << "the error line";
    EXPECT_EQ(Pixel(600, 290), ColRed);
    EXPECT_GT(Count(ColYellow), 20) << "\"Value out of range\" in yellow";

    TapKeys("\b");
    EXPECT_EQ(Pixel(451, 276), ColGrey) << "the next key clears the error line";
    EXPECT_EQ(Count(ColYellow), 0);
    TapKeys("15");
    TapKey(CmOk);
    TapKey(CmOk);
    EXPECT_EQ(Setting, 15);
    EXPECT_EQ(Stack(), (std::vector<TKroView*> { Page }));
}

TEST_F(InputValueTest, AnEntryBeyondThirtyTwoBitsIsOutOfRangeAndNeverWraps)
{
    AddField(0, 0, 0xFFFFFFFF, 0);
    OpenKeypad();
    // Cut to 32 bits, 2^32 would be 0. That lies in the range and equals the setting, so a wrapped
    // entry would count as unchanged and close the keypad without a box.
    TapKeys("\b4294967296");
    TapKey(CmOk);
    ASSERT_NE(Box(), nullptr) << "2^32 is not the value 0";
    TapKey(CmOk);
    EXPECT_NE(Keypad(), nullptr);
    EXPECT_EQ(Setting, 0);
    EXPECT_EQ(Pixel(451, 276), ColRed);

    // The refused entry is still there, and ten backspaces remove it. Cut to 32 bits, 9999999999
    // would be 1410065407, which this range allows, so a wrapped value would be written.
    TapKeys("\b\b\b\b\b\b\b\b\b\b9999999999");
    TapKey(CmOk);
    TapKey(CmOk);
    EXPECT_NE(Keypad(), nullptr);
    EXPECT_EQ(Setting, 0);

    TapKeys("\b\b\b\b\b\b\b\b\b\b4294967295");
    TapKey(CmOk);
    TapKey(CmOk);
    EXPECT_EQ(uint32_t(Setting), 4294967295u) << "the top of the range, held as a signed word";
    EXPECT_EQ(Stack(), (std::vector<TKroView*> { Page }));
}

TEST_F(InputValueTest, CancelClosesWithoutAChange)
{
    AddField(125, 0, 1000, 1);
    OpenKeypad();
    TapKeys("\b7");
    TapKey(CmOk);
    ASSERT_NE(Box(), nullptr);
    TapKey(CmCancel);
    EXPECT_EQ(Stack(), (std::vector<TKroView*> { Page })) << "the box's Cancel closes box and keypad";
    EXPECT_EQ(Setting, 125);
    EXPECT_EQ(SettingsModified, 0);
    EXPECT_EQ(Page->Changes, 0);

    OpenKeypad();
    EXPECT_EQ(Entry(), "12,5") << "a new keypad starts from the value";
    TapKeys("\b7");
    TapKey(CmCancel);
    EXPECT_EQ(Stack(), (std::vector<TKroView*> { Page }));
    EXPECT_EQ(Setting, 125);
}

TEST_F(InputValueTest, TheKeypadShowsTheRangeTheValueAndTheEntry)
{
    AddField(125, 10, 1000, 1);
    OpenKeypad();
    ScreenInRegistry recording;
    Keypad()->Draw();
    const Journal texts = Texts(recording.Screen);
    const Journal expected { "text 450,200 'Max : 100,0 bar' 0", "text 450,170 'Min : 1,0 bar' 0",
        "text 450,140 '     12,5 bar' 9", "text 528,232 '12,5' 0", "text 562,234 '_' 0", "text 574,232 'bar' 0" };
    // The labels of the keys come earlier in the journal, so only the last six texts are compared,
    // and this check keeps the start of that stretch inside the vector. The entry begins at 528
    // and ends at 560, the cursor stands at 562, and the unit follows at 562 + 8 + 4 = 574.
    ASSERT_GE(texts.size(), expected.size());
    EXPECT_EQ(Journal(texts.end() - long(expected.size()), texts.end()), expected);
    EXPECT_EQ(recording.Screen.Calls.back(), "fill 450,275-600,290 7") << "no error";
}

TEST_F(InputValueTest, AKeypadOutlivingItsFieldNoLongerWritesIntoIt)
{
    AddField(125, 0, 1000, 1);
    OpenKeypad();
    TKroDialogInputValue* keypad = Keypad();
    // The page goes while the keypad is open, and the keypad still runs its full course: "12,7" is
    // 127, changed and in range, so it takes the OK of both dialogs to empty the stack.
    Desktop->Remove(Page);
    delete Page;
    Page = nullptr;
    EXPECT_EQ(keypad->Field, nullptr);
    TapKeys("\b7");
    TapKey(CmOk);
    TapKey(CmOk);
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(SettingsModified, 1) << "the keypad's own copy changed";
}

TEST_F(InputValueTest, AKeypadStillOpenWhenTheDesktopGoesIsReleasedOnce)
{
    AddField(125, 0, 1000, 1);
    OpenKeypad();
    // Page, keypad and box stay open at the end of the body. They are released only when the
    // fixture is torn down, and a view released twice would show there and not in an expectation.
    TapKeys("\b7");
    TapKey(CmOk);
    EXPECT_EQ(Stack().size(), 3u);
}

// The field, the keypad's value line, its entry and the confirmation box
// show one asterisk per character: whatever the secret and the keys typed,
// the screen looks the same.
class MaskedValueTest : public InputValueTest {
protected:
    using Picture = std::vector<uint8_t>;

    // Pictures are taken of the page, the opened keypad, the typed entry, the box, and the page
    // after Cancel. Cancel keeps the secret, so the last picture also covers the redrawing of the
    // page once the dialogs are gone.
    std::vector<Picture> Run(uint32_t secret, const std::string& keys, bool masked)
    {
        std::memset(ShadowFrameBuffer, 0, sizeof ShadowFrameBuffer);
        Page->Client->Clear();
        AddField(secret, 0, 9999, 0, "");
        Field->Masked = masked;
        // Needed before the first picture: AddField drew the number in clear, as Masked was still
        // unset at that time.
        Page->Draw();
        std::vector<Picture> pictures;
        auto take = [&] { pictures.emplace_back(std::begin(ShadowFrameBuffer), std::end(ShadowFrameBuffer)); };
        take();
        OpenKeypad();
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

TEST_F(MaskedValueTest, NoSecretReachesTheScreen)
{
    // The two secrets differ in each of their four places, and so do the two entries, so a single
    // digit drawn in clear would make the pictures differ. Equal lengths are needed because the
    // asterisks show the length.
    EXPECT_EQ(Run(4711, "2468", true), Run(9035, "1357", true));
    EXPECT_NE(Run(4711, "2468", false), Run(9035, "1357", false)) << "the pictures do show the digits";
}

TEST_F(MaskedValueTest, NoSecretIsInAnyText)
{
    // Neither the secret nor the keys typed share a digit with the window
    // numbers and the range.
    const char* secretDigits = "145678";
    AddField(4715, 0, 9999, 0, "");
    Field->Masked = true;
    EXPECT_EQ(Field->ShownValue(), "****");
    // Recording starts after AddField, whose drawing still showed 4715 in clear.
    ScreenInRegistry recording;
    Page->Draw();
    OpenKeypad();
    EXPECT_EQ(Entry(), "") << "the keypad starts empty";
    TapKeys("6815");
    TapKey(CmOk);
    ASSERT_NE(Box(), nullptr);
    EXPECT_STREQ(Box()->SecondLine.c_str(), "****");
    Box()->Draw();
    int shown = 0;
    for (const std::string& text : Texts(recording.Screen)) {
        const std::string content = text.substr(text.find('\'') + 1, text.rfind('\'') - text.find('\'') - 1);
        if (content.size() == 1)
            continue; // the keys' own labels
        EXPECT_EQ(content.find_first_of(secretDigits), std::string::npos) << text;
        // The comparison yields 1 or 0, so a text counts once however many asterisks it holds, and
        // blanks around them do not matter.
        shown += content.find("****") != std::string::npos;
    }
    EXPECT_GE(shown, 4) << "field, value line, entry and box";
    // 6815 lies between 0 and 9999, so the range check lets it through. The new value has four
    // digits as well and is masked in the same way.
    TapKey(CmOk);
    EXPECT_EQ(Setting, 6815) << "the confirmed entry replaces the secret";
    EXPECT_EQ(Field->ShownValue(), "****");
}

} // namespace
