/*
 * Operates complete windows and then compares a corner of the panel with a stored bitmap. The
 * keypad and the keyboard are drawn directly and get their keys as commands through CommandTo. The
 * tab dialog and the menu are handed to the desktop and operated by taps, so the way from a touch
 * to a widget is covered too. These two first assert the state the tap should have led to, and a
 * failed assertion ends the test before the picture is compared.
 */
#include "ToolkitFixture.h"

#include "core/CommandCodes.h"
#include "core/TKroOptionEntry.h"
#include "gui/Colours.h"
#include "gui/TKroCheckBox.h"
#include "gui/TKroComboBox.h"
#include "gui/TKroDialogInputString.h"
#include "gui/TKroDialogInputValue.h"
#include "gui/TKroInputString.h"
#include "gui/TKroInputValue.h"
#include "gui/TKroMenu.h"
#include "gui/TKroScroller.h"
#include "gui/TKroTabDialog.h"

#include <string>

namespace {

// Windows of the second part of the toolkit drawn in the device's font and
// compared with committed pictures, each window at the top-left corner of
// the panel. Set RO_UPDATE_GOLDEN=1 to write the pictures anew after a
// deliberate change (and look at them before committing them).
std::string PicturePath(const char* name) { return std::string(RO_TEST_DATA) + "/gui/" + name; }

class ChoicePictureTest : public ToolkitTest {
protected:
    // Reuses the fixture's Event and calls the view's handler directly, so the window need not be
    // open on the desktop and no key position has to be known.
    void CommandTo(TKroView& view, uint32_t command)
    {
        Event.What = EvCommand;
        Event.Command = command;
        view.HandleEvent(Event);
    }
};

TEST_F(ChoicePictureTest, Keypad)
{
    int32_t value = 125;
    TKroDialogInputValue keypad(value, 10, 1000, 1, "bar", "Pressure", 2003, TKroRect { 0, 0, 337, 293 }, nullptr);
    keypad.Draw();
    // A key command is CmKeyBase plus the character code, and 8 is backspace: three backspaces,
    // then 7 and a comma.
    for (uint32_t key : { CmKeyBase + 8, CmKeyBase + 8, CmKeyBase + 8, CmKeyBase + '7', CmKeyBase + ',' })
        CommandTo(keypad, key);
    // Bounds include their last pixel, so a window from 0 to 337 is 338 pixels wide.
    ExpectGoldenPicture(PicturePath("keypad.bmp"), 338, 294);
}

TEST_F(ChoicePictureTest, Keyboard)
{
    // One byte more than the 15 passed to the keyboard, which leaves room for the terminating
    // zero.
    char text[16] = "Pump";
    TKroDialogInputString keyboard(
        text, "abcdefghijklmnopqrstuvwxyz0123456789", "Name", 2004, 15, TKroRect { 0, 0, 357, 333 }, nullptr);
    keyboard.Draw();
    // The cast keeps a character above 127 from becoming a negative offset. Of these two, only '2'
    // is in the list of characters handed to the keyboard.
    for (char key : std::string("-2"))
        CommandTo(keyboard, CmKeyBase + uint8_t(key));
    ExpectGoldenPicture(PicturePath("keyboard.bmp"), 358, 334);
}

TEST_F(ChoicePictureTest, TabDialogWithItsSecondPageOpen)
{
    static const TKroOptionEntry modes[] = {
        { 0, 0, "Off", "Off" },
        { 0, 1, "Alarm", "Alarm" },
        { 0, OptionTableEnd, "", "" },
    };
    int32_t flags = 2;
    int32_t limit = 125;
    int32_t mode = 1;
    char name[8] = "Perm.";
    auto* dialog = new TKroTabDialog("Conductivity", 2000, TKroRect { 0, 0, 384, 422 });
    const char* const captions[] = { "Properties", "Monitor Min.", "Monitor Max." };
    for (int r = 0; r < 3; ++r) {
        auto* page = new TKroScroller("", dialog->PageRect, ColGrey);
        if (r == 1) {
            page->Insert(new TKroCheckBox("Activate", flags, 2, TKroRect { 10, 10, 100, 25 }));
            page->Insert(new TKroInputValue("Limit", 2021, TKroRect { 10, 50, 200, 65 }, limit, 0, 2000, 1, "uS",
                TKroRect { 70, 0, 150, 15 }));
            page->Insert(new TKroComboBox("Action", 2022, TKroRect { 10, 90, 200, 105 }, mode, modes,
                TKroRect { 70, 0, 150, 15 }));
            page->Insert(
                new TKroInputString("Text", 2023, TKroRect { 10, 130, 200, 145 }, name, "abc",
                    TKroRect { 70, 0, 150, 15 }, 7, 1));
        }
        // The tabs get 2010, 2020 and 2030, which leaves room between them for the numbers 2021 to
        // 2023 of the widgets on the middle page.
        dialog->Insert(new TKroTabItem(captions[r], 2010 + 10 * uint32_t(r), r, page));
    }
    Desktop->OpenWindow(dialog);
    Tap(80, 80);
    ASSERT_EQ(dialog->Client->Current->GetPage(), dialog->OpenPage);
    ExpectGoldenPicture(PicturePath("tab_dialog.bmp"), 385, 423);
}

TEST_F(ChoicePictureTest, MenuWithALockedEntry)
{
    auto* menu = new TKroMenu("Main menu", 300, TKroRect { 0, 0, 192, 422 });
    menu->Insert(new TKroMenuItem("Settings", 0, 10001));
    auto* locked = new TKroMenuItem("Service", 1, 10002);
    locked->MarkLocked();
    menu->Insert(locked);
    menu->Insert(new TKroMenuItem("Inventory", 2, 10003));
    auto* disabled = new TKroMenuItem("Language", 3, 10004);
    disabled->Disable();
    menu->Insert(disabled);
    Desktop->OpenWindow(menu);
    // The tap lands on the third entry, below the locked one; its command is still in Event
    // afterwards because no window takes it.
    Tap(96, 120);
    ASSERT_EQ(Event.Command, 10003u);
    ExpectGoldenPicture(PicturePath("menu_locked.bmp"), 193, 423);
}

} // namespace
