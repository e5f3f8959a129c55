/*
 * Builds whole screens from toolkit parts, brings some of them into a special state by touch, and
 * compares the top-left part of the panel with a stored picture. Most screens are opened through
 * the desktop, so title, frame and contents are drawn as they are in use. Sizes passed to the
 * comparison reach a little beyond the window, so stray pixels just outside it are caught as well.
 */
#include "ToolkitFixture.h"

#include "core/CommandCodes.h"
#include "gui/BuiltInImages.h"
#include "gui/TKroButton.h"
#include "gui/TKroCheckBox.h"
#include "gui/TKroConfirmBox.h"
#include "gui/TKroDialog.h"
#include "gui/TKroProgressBox.h"
#include "gui/TKroScrollBar.h"
#include "gui/TKroScroller.h"

#include <string>

namespace {

// Composed screens of the toolkit in the device's font, compared with
// committed pictures of the top-left part of the display. Set
// RO_UPDATE_GOLDEN=1 to write the pictures anew after a deliberate change
// (and look at them before committing them).
std::string PicturePath(const char* name) { return std::string(RO_TEST_DATA) + "/gui/" + name; }

class ToolkitPictureTest : public ToolkitTest {
};

TEST_F(ToolkitPictureTest, AWindowWithButtonsAndCheckBoxes)
{
    // The check boxes work on this variable itself and stay on the desktop until TearDown, after
    // the test body has ended, so it is static. 0x5 ticks the boxes with masks 0x1 and 0x4 and
    // leaves 0x2 empty.
    static int32_t flags = 0x5;
    auto* window = new TKroWindow("Pump", 2000, TKroRect { 0, 0, 399, 259 });
    window->Insert(new TKroButtonText("Start", TKroRect { 10, 10, 110, 44 }, 11001, 0));
    auto* pressed = new TKroButtonText("Stop", TKroRect { 130, 10, 230, 44 }, 11002, 0);
    window->Insert(pressed);
    auto* disabled = new TKroButtonText("Rinse", TKroRect { 250, 10, 350, 44 }, 11003, 0);
    disabled->Disable();
    window->Insert(disabled);
    window->Insert(new TKroButtonBitMap(&ImgTickOnGrey, TKroRect { 10, 60, 70, 88 }, CmOk, 2));
    window->Insert(new TKroCheckBox("Automatic start", flags, 0x1, TKroRect { 10, 110, 200, 130 }));
    window->Insert(new TKroCheckBox("Alarm relay", flags, 0x2, TKroRect { 10, 140, 200, 160 }));
    auto* greyed = new TKroCheckBox("Dosing", flags, 0x4, TKroRect { 210, 110, 370, 130 });
    greyed->Disable();
    window->Insert(greyed);
    Desktop->OpenWindow(window);
    // No release follows, so "Stop" is still held down when the picture is taken.
    Press(180, 47);

    ExpectGoldenPicture(PicturePath("toolkit_window.bmp"), 400, 264);
}

TEST_F(ToolkitPictureTest, AScrollerWithItsBarAfterAPageDown)
{
    static const char* const labels[] = { "Row 1", "Row 2", "Row 3", "Row 4", "Row 5", "Row 6", "Row 7", "Row 8",
        "Row 9", "Row 10", "Row 11", "Row 12" };
    auto* window = new TKroDialog("Rows", 300, TKroRect { 0, 0, 250, 300 });
    int32_t y = 0;
    for (const char* label : labels) {
        auto* row = new TKroButtonText(label, TKroRect { 0, y, 0, y + 40 }, 11001, 0);
        // The right edge was given as 0, so the row's width has to come from this flag. Twelve
        // rows of 40 pixels make 480, more than the window's height, which brings up the scroll
        // bar.
        row->State |= VsFullWidth;
        window->Insert(row);
        y += 40;
    }
    Desktop->OpenWindow(window);
    TKroVScrollBar* bar = window->Client->ScrollBar;
    // Stops the test here, as the next line goes through the pointer.
    ASSERT_NE(bar, nullptr);
    Tap(bar->DownButton->TopLeft.x + 10, bar->DownButton->TopLeft.y + 10);
    // Checks the page step before the picture, so that a wrong offset is reported as such and not
    // as a drawing difference.
    ASSERT_EQ(window->Client->ScrollOffset.y, 239);

    ExpectGoldenPicture(PicturePath("toolkit_scroller.bmp"), 256, 304);
}

TEST_F(ToolkitPictureTest, AnAreYouSureBoxOverADialog)
{
    auto* dialog = new TKroDialog("Conductivity", 2000, TKroRect { 0, 0, 384, 422 });
    dialog->Insert(new TKroButtonText("Limit", TKroRect { 0, 0, 380, 40 }, 11001, 0));
    Desktop->OpenWindow(dialog);
    // Opened second, so it lies over the dialog. The 25 letters would take 200 pixels in a box 176
    // wide, so the picture also fixes how an overlong value is fitted in.
    Desktop->OpenWindow(new TKroAreYouSureBox(
        "Limit value", "ABCDEFGHIJKLMNOPQRSTUVWXY", Tft.BoxRect(70, 100), CmValueConfirmed));

    ExpectGoldenPicture(PicturePath("toolkit_are_you_sure.bmp"), 392, 432);
}

TEST_F(ToolkitPictureTest, AProgressBox)
{
    uint32_t value = 70;
    uint32_t maximum = 100;
    // Drawn directly, without the desktop. The two numbers are declared before the box and so
    // outlive it.
    TKroProgressBox box("Configuration", "Saving", "Text file", TKroRect { 0, 0, 200, 180 }, 160, 20, value, maximum);
    box.Draw();

    ExpectGoldenPicture(PicturePath("toolkit_progress.bmp"), 208, 184);
}

} // namespace
