/*
 * Checks how dialogs, confirm boxes, message boxes and progress boxes react to touches and what
 * they draw. Touch tests open windows on the desktop, tap or press and release, and then read the
 * window stack and the shared Event. Drawing tests put a recording screen in place of the panel
 * and compare its calls as text, in order. A box only posts its answer into the event;
 * OpenerDialog stands below it and reacts when the same event reaches it.
 */
#include "RecordingScreen.h"
#include "ToolkitFixture.h"

#include "core/CommandCodes.h"
#include "core/TKroFileProgram.h"
#include "gui/Colours.h"
#include "gui/TKroButton.h"
#include "gui/TKroConfirmBox.h"
#include "gui/TKroDialog.h"
#include "gui/TKroMessageBox.h"
#include "gui/TKroProgressBox.h"
#include "gui/TKroScroller.h"
#include "gui/TKroStaticText.h"
#include "support/SettingsFixture.h"

#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

// A dialog that opened a box and closes it when the box's answer reaches it,
// as every opener does; it writes down the commands it sees.
class OpenerDialog : public TKroDialog {
public:
    OpenerDialog(TKroDeskTop& desktop, TKroRect bounds)
        : TKroDialog("Settings", 2000, bounds)
        , Desk(desktop)
    {
    }
    // Notes the command before the base class can change it, so Seen shows what arrived from the
    // windows above.
    void HandleEvent(TKroEvent& event) override
    {
        Seen.push_back(event.Command);
        TKroDialog::HandleEvent(event);
        // The answer is used up here: the box is on top and is closed, and the command is set to 0
        // so that nothing acts on it a second time.
        if (event.Command == CmValueConfirmed) {
            Desk.CloseTopWindow();
            event.Command = 0;
        }
    }
    // One entry for each event, 0 when it carried no command. Tests clear it between press and
    // release to see the release alone.
    std::vector<uint32_t> Seen;

private:
    TKroDeskTop& Desk;
};

// Keeps the text calls in drawing order; rfind with position 0 matches only at the start of the
// string.
std::vector<std::string> Texts(const RecordingScreen& screen)
{
    std::vector<std::string> texts;
    for (const std::string& call : screen.Calls)
        if (call.rfind("text", 0) == 0)
            texts.push_back(call);
    return texts;
}

class DialogBoxTest : public ToolkitTest {
protected:
    // Both are null until OpenBoxOverDialog has run, and the tests read Box only while it is still
    // open.
    OpenerDialog* Opener = nullptr;
    TKroAreYouSureBox* Box = nullptr;

    // A dialog in the dialog column with an "Are You Sure ?" box over it,
    // placed as the editing widgets place it.
    void OpenBoxOverDialog(const char* line2 = "1234")
    {
        // The opener goes in first: the desktop passes events from the top down, and the box has
        // to lie over it.
        Opener = new OpenerDialog(*Desktop, Tft.DialogRect());
        Desktop->OpenWindow(Opener);
        const TKroRect dialog = Tft.DialogRect();
        // The dialog's corner is at 408,30, so the box starts at 478,130, the position the touch
        // coordinates below are based on.
        Box = new TKroAreYouSureBox(
            "New value", line2, Tft.BoxRect(dialog.a.x + 70, dialog.a.y + 100), CmValueConfirmed);
        Desktop->OpenWindow(Box);
    }
};

TEST_F(DialogBoxTest, NoTouchReachesAWindowBelowADialog)
{
    auto* below = new TKroDialog("Below", 0, TKroRect { 5, 30, 797, 452 });
    auto* row = new TKroButton(TKroRect { 0, 0, 790, 360 }, 11001, 0);
    below->Insert(row);
    Desktop->OpenWindow(below);
    Desktop->OpenWindow(new TKroDialog("Top", 0, TKroRect { 300, 150, 500, 330 }));
    // The points lie on the lower window beside the top one, inside the top one, near the lower
    // window's bottom right corner, and outside both.
    for (auto [x, y] : { std::pair { 10, 60 }, std::pair { 400, 200 }, std::pair { 790, 400 }, std::pair { 0, 0 } }) {
        Tap(x, y);
        EXPECT_EQ(Event.Command, 0u) << x << "," << y;
        EXPECT_FALSE(row->HasState(VsPressed));
    }
}

TEST_F(DialogBoxTest, OkPostsTheOpenersCommandAndTheOpenerClosesTheBox)
{
    OpenBoxOverDialog();
    ASSERT_EQ(Box->TopLeft.x, 478);
    ASSERT_EQ(Box->BottomRight.y, 240);
    // The box spans 478 to 654, so its middle is 566: 604 is on OK in the right half, and 528 in
    // later tests is on Cancel in the left half.
    Press(604, 222);
    Opener->Seen.clear();
    Release(604, 222);
    // Exactly one entry means that the box turned the release into the command before the same
    // event went on to the dialog.
    EXPECT_EQ(Opener->Seen, (std::vector<uint32_t> { CmValueConfirmed })) << "in the same pass";
    EXPECT_EQ(Stack(), (std::vector<TKroView*> { Opener }));
    EXPECT_EQ(Event.LastCommand, 0u) << "no CmClose on the way";
}

TEST_F(DialogBoxTest, OkAloneLeavesTheBoxOpen)
{
    // A plain dialog does not answer CmValueConfirmed, so the command stays in the event and the
    // box stays on the stack.
    Desktop->OpenWindow(new TKroDialog("Settings", 2000, Tft.DialogRect()));
    auto* box = new TKroConfirmBox("Question", "One", "Two", Tft.BoxRect(478, 130), CmValueConfirmed);
    Desktop->OpenWindow(box);
    Tap(604, 222);
    EXPECT_EQ(Event.Command, uint32_t(CmValueConfirmed));
    EXPECT_EQ(Stack().size(), 2u) << "the box does not close itself";
    EXPECT_EQ(Pixel(500, 150), ColBlack) << "but erased its area";
    // The box's corner is 654,240; the black area includes the pixel diagonally beyond it,
    // 655,241.
    EXPECT_EQ(Pixel(478 + 176 + 1, 130 + 110 + 1), ColBlack);
}

// Unlike OK, Cancel takes the box off the stack by itself and still passes its command on, so an
// opener must not close a window in answer to CmCancel.
TEST_F(DialogBoxTest, CancelClosesTheBoxAndLeavesItsCommandForTheWindowsBelow)
{
    OpenBoxOverDialog();
    Press(528, 222);
    Opener->Seen.clear();
    // The finger has slid 20 pixels to the left, to 508, and the release still counts for Cancel.
    Release(528 - 20, 222);
    EXPECT_EQ(Opener->Seen, (std::vector<uint32_t> { CmCancel }));
    EXPECT_EQ(Event.Command, uint32_t(CmCancel));
    EXPECT_EQ(Event.CloseRequest, 0u);
    EXPECT_EQ(Stack(), (std::vector<TKroView*> { Opener }));
}

// The close button is not exposed but still enabled, so a touch that misses both visible buttons
// closes the box without an answer. The opener then sees one event whose command is already 0.
TEST_F(DialogBoxTest, TheGapBetweenCancelAndOkReachesTheHiddenCloseButton)
{
    OpenBoxOverDialog();
    const int32_t middle = 478 + 176 / 2;
    Press(middle, 225);
    Opener->Seen.clear();
    Release(middle, 225);
    EXPECT_EQ(Stack(), (std::vector<TKroView*> { Opener }));
    EXPECT_EQ(Event.LastCommand, uint32_t(CmClose));
    EXPECT_EQ(Event.Command, 0u);
    EXPECT_EQ(Opener->Seen, (std::vector<uint32_t> { 0 })) << "no CmCancel was posted";
}

TEST_F(DialogBoxTest, TheBoxCutsItsSecondLineToItsWidth)
{
    struct Case {
        const char* Given;
        const char* Shown;
    } cases[] = {
        { "ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRSTU~" },
        { "ABCDEFGHIJKLMNOPQRSTU", "ABCDEFGHIJKLMNOPQRSTU" },
        { "", "" },
    };
    for (const Case& c : cases) {
        // The box is never put on the desktop; it is drawn directly and goes away with the loop
        // pass.
        TKroConfirmBox box("Title", "First", c.Given, Tft.BoxRect(478, 130), CmOk);
        EXPECT_EQ(box.SecondLine, c.Shown);
        // Installed after the box is built, so the calls are those of Draw.
        ScreenInRegistry recording;
        box.Draw();
        const int32_t shownWidth = 8 * int32_t(std::string(c.Shown).size());
        // Characters are 8 pixels wide and lines are centred on 479 + 88 = 567. The 25 letters are
        // cut to 21 and a tilde, 176 pixels, and start at 479; 21 letters take 168 and start at
        // 483. An empty line still makes a text call, at 567.
        const std::string second = "text " + std::to_string(479 + 88 - shownWidth / 2) + ",175 '" + c.Shown + "' 0";
        EXPECT_EQ(Texts(recording.Screen),
            (Journal { "text 482,133 'Title' 15", "text 547,155 'First' 0", second }));
    }
}

TEST_F(DialogBoxTest, TheAreYouSureBoxIsAnOverlayWithTheLanguagesTitle)
{
    OpenBoxOverDialog();
    EXPECT_STREQ(Box->Title, "Are You Sure ?");
    EXPECT_TRUE(Box->HasState(VsOverlay));
    EXPECT_EQ(Box->WindowNumber, 0u);
    EXPECT_EQ(Box->OkCommand, uint32_t(CmValueConfirmed));
    EXPECT_EQ(Box->Client->Bounds(), (TKroRect { 479, 150, 653, 200 }));
    // Hidden yet enabled is the state that lets a touch in the gap between the buttons close the
    // box.
    EXPECT_FALSE(Box->CloseButton->HasState(VsExposed));
    EXPECT_TRUE(Box->CloseButton->HasState(VsEnabled));
    EXPECT_FALSE(Box->Client->HasState(VsSelectable));
    for (TKroView* row = Box->Client->First; row; row = row->Next)
        EXPECT_FALSE(row->HasState(VsSelectable));
}

TEST_F(DialogBoxTest, AMessageBoxShowsItsLinesAndNoTouchClosesIt)
{
    auto* box = new TKroMessageBox("Message", "Hardware changed", "", Tft.BoxRect(300, 150));
    Desktop->InsertWindow(box);
    int lines = 0;
    for (TKroView* row = box->Client->First; row; row = row->Next)
        ++lines;
    EXPECT_EQ(lines, 1) << "an empty second line is left out";
    // The 16 characters take 128 pixels, 64 on each side of the centre at 389.
    EXPECT_EQ(box->Client->First->Bounds(), (TKroRect { 301 + 88 - 64, 175, 301 + 88 + 64, 185 }));
    EXPECT_FALSE(box->CloseButton->HasState(VsEnabled));
    EXPECT_FALSE(box->CloseButton->HasState(VsExposed));
    // On a confirm box this spot, 88 across and 92 down, is in the button strip between Cancel and
    // OK.
    Tap(300 + 88, 150 + 92);
    EXPECT_EQ(Stack().size(), 1u);
    EXPECT_EQ(Event.LastCommand, 0u);
    Desktop->CloseTopWindow();
    // CloseTopWindow only takes a window added by InsertWindow off the desktop; deleting it is
    // left to the caller.
    delete box;

    TKroMessageBox two("Message", "One", "Two lines", Tft.BoxRect(300, 150));
    ASSERT_NE(two.Client->First, two.Client->Last);
    EXPECT_EQ(two.Client->Last->Bounds(), (TKroRect { 301 + 88 - 36, 195, 301 + 88 + 36, 210 }));
}

class ProgressBarTest : public ToolkitTest {
protected:
    // The bar refers to these two, so a test changes them and the next Update sees the new share.
    uint32_t Value = 0;
    uint32_t Maximum = 0;
    TKroProgressBar Bar { TKroRect { 100, 100, 260, 120 }, Value, Maximum };

    // The right end of the filled part the next Update paints, or -1 when it
    // paints nothing.
    int32_t Update()
    {
        ScreenInRegistry recording;
        Bar.Update();
        // The prefix is 13 characters long, and stoi stops at the comma after the number: "fill
        // 101,101-141,120 5" gives 141.
        for (const std::string& call : recording.Screen.Calls)
            if (call.rfind("fill 101,101-", 0) == 0)
                return std::stoi(call.substr(13));
        return -1;
    }
};

TEST_F(ProgressBarTest, TheShareOfTheMaximumFillsTheBar)
{
    // Besides plain shares, the cases cover a maximum of 0, which counts as 0 per cent, a value
    // above the maximum, which is held at 100, and values whose product with 100 does not fit 32
    // bits.
    struct Case {
        uint32_t Value, Maximum, Percentage;
    } cases[] = {
        { 50, 200, 25 }, { 0, 100, 0 }, { 100, 100, 100 }, { 7, 0, 0 }, { 300, 200, 100 },
        { 3000000000u, 4000000000u, 75 }, { 4294967295u, 4294967295u, 100 },
    };
    for (const Case& c : cases) {
        Value = c.Value;
        Maximum = c.Maximum;
        // Makes the bar forget the share it painted last, so that Update paints in any case.
        Bar.Reset();
        EXPECT_EQ(Bar.Percentage(), c.Percentage) << c.Value << " of " << c.Maximum;
        EXPECT_EQ(Update(), 101 + int32_t(c.Percentage) * 160 / 100) << c.Value << " of " << c.Maximum;
    }
}

TEST_F(ProgressBarTest, AnUnchangedShareIsNotPaintedAgainUntilReset)
{
    Value = 50;
    Maximum = 200;
    EXPECT_EQ(Update(), 141) << "a quarter of 160 pixels";
    {
        // The inner scope ends this recording before the helper below starts its own.
        ScreenInRegistry recording;
        Bar.Update();
        EXPECT_TRUE(recording.Screen.Calls.empty());
    }
    // 51 of 200 is 25.5 per cent, rounded down to the 25 already on the screen.
    Value = 51;
    EXPECT_EQ(Update(), -1) << "still 25 per cent";
    Bar.Reset();
    ScreenInRegistry recording;
    Bar.Update();
    // The fill reaches down to 120, the bottom line of the frame, so the frame has to be painted
    // after it.
    EXPECT_EQ(recording.Screen.Calls,
        (Journal { "fill 101,101-141,120 5", "frame 100,100-260,120 0", "flush" }));
}

TEST_F(ProgressBarTest, TheProgressBoxDrawsItsLinesAndAFreshBar)
{
    uint32_t value = 1;
    uint32_t maximum = 2;
    TKroProgressBox box("Configuration", "Saving", "Backup", Tft.MessageRectAt(300), 400, 50, value, maximum);
    EXPECT_EQ(box.Bar->Bounds(), (TKroRect { 321, 260, 481, 280 })) << "always 160 x 20";
    EXPECT_EQ(box.Bar->Owner, box.Client);
    ScreenInRegistry recording;
    box.Draw();
    const Journal& calls = recording.Screen.Calls;
    EXPECT_EQ(calls.front(), "fill 300,150-500,330 7");
    EXPECT_EQ(Texts(recording.Screen),
        (Journal { "text 304,153 'Configuration' 15", "text 376,185 'Saving' 0", "text 376,205 'Backup' 0" }));
    // The bar's ground, its filled part up to 322 + 50 * 160 / 100 = 402, its frame and its flush,
    // then the flush of the box itself.
    const Journal tail(calls.end() - 5, calls.end());
    EXPECT_EQ(tail, (Journal { "fill 321,260-481,280 12", "fill 322,261-402,280 5", "frame 321,260-481,280 0",
                        "flush", "flush" }));

    recording.Screen.Calls.clear();
    // Draw has already painted 50 per cent, so there is nothing new to show.
    box.Update();
    EXPECT_TRUE(recording.Screen.Calls.empty());
    box.SetText("Text file");
    EXPECT_TRUE(recording.Screen.Calls.empty()) << "the caller redraws";
    EXPECT_STREQ(box.LowerLine, "Text file");
}

class BackupProgressTest : public ToolkitTest {
};

// Runs a real backup of one record and reads the stages back from the recorded calls: the lower
// text line is known by its y of 205, the filled part of the bar by its start at 322,261.
TEST_F(BackupProgressTest, ASaveShowsItsStagesInAProgressBox)
{
    TKroFileProgram file(nullptr);
    file.Register(new TestRecord("rec"));
    ScreenInRegistry recording;
    EXPECT_EQ(file.Backup(), 0u);
    const Journal& calls = recording.Screen.Calls;

    Journal lowerLines;
    std::vector<int32_t> filled;
    for (const std::string& call : calls) {
        if (call.rfind("text ", 0) == 0 && call.find(",205 ") != std::string::npos)
            lowerLines.push_back(call);
        if (call.rfind("fill 322,261-", 0) == 0)
            filled.push_back(std::stoi(call.substr(13)));
    }
    EXPECT_EQ(lowerLines, (Journal { "text 376,205 'Backup' 0", "text 348,205 'Configuration' 0",
                              "text 364,205 'Text file' 0" }));
    // The ends are 322 + share * 160 / 100, so 30 per cent gives 370. The shares 30 and 70 come
    // twice, once as the share rises and once as the box is redrawn with its next line.
    EXPECT_EQ(filled, (std::vector<int32_t> { 322, 370, 370, 434, 434, 482 })) << "0, 30, 70 and 100 per cent";
    const std::vector<std::string> texts = Texts(recording.Screen);
    EXPECT_EQ(texts.at(0), "text 304,153 'Configuration' 15");
    EXPECT_EQ(texts.at(1), "text 376,185 'Saving' 0");
    EXPECT_TRUE(Root.Exists("Simulator/SimDrives/RAMDrive/a_program.txt"));
}

} // namespace
