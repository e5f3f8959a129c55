/*
 * Follows touches from the host's touch register through a pass to buttons and check boxes, and
 * looks at the command, the view's state and what was drawn. A button goes down on the press and
 * sends its command on the release, while a check box switches its bits on the press and ignores
 * the release. A view that takes a touch clears EvTouch in the event, which is how the tests tell
 * a taken touch from one left for the views below. Pictures are read from the panel, or from a
 * recording screen when the calls themselves matter.
 */
#include "RecordingScreen.h"
#include "ToolkitFixture.h"

#include "core/CommandCodes.h"
#include "gui/BuiltInImages.h"
#include "gui/Colours.h"
#include "gui/TKroButton.h"
#include "gui/TKroCheckBox.h"

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr uint32_t TestCommand = 60777;

// A button that counts its drawings and completed releases.
class CountingButton : public TKroButton {
public:
    CountingButton(TKroRect bounds, uint32_t command)
        : TKroButton(bounds, command, 0)
    {
    }
    void Draw() override
    {
        // Counts the call itself, so a drawing that paints nothing would count too.
        ++Draws;
        TKroButton::Draw();
    }
    // Does not call the base class: the release is only counted.
    void Released() override { ++Releases; }

    int Draws = 0;
    int Releases = 0;
};

// A group that writes down what its check box tells it.
class ListeningGroup : public TKroGroup {
public:
    ListeningGroup()
        : TKroGroup(TKroRect { 0, 0, 799, 479 })
    {
    }
    void ValueChanged() override { Calls.push_back("changed"); }
    void Draw() override
    {
        // Written down before the base class paints, so the record keeps the order of the calls,
        // and the panel still gets its picture.
        Calls.push_back("draw");
        TKroGroup::Draw();
    }
    // Only written down, not passed on, so no further redraw follows from it.
    void RequestRedraw() override { Calls.push_back("redraw"); }

    std::vector<std::string> Calls;
};

class TouchViewTest : public ToolkitTest {
protected:
    // A button over (100,100)-(200,140) on the desktop.
    CountingButton* AddButton(uint32_t command = TestCommand)
    {
        auto* button = new CountingButton(TKroRect { 100, 100, 200, 140 }, command);
        Desktop->Insert(button);
        return button;
    }
};

TEST_F(TouchViewTest, ATouchCountsInsideTheBoundsWidenedByFourAndFivePixels)
{
    AddButton();
    // The limits themselves are outside: x must lie between 96 and 204, y between 95 and 145, both
    // exclusive. So 97 counts and 96 does not, and a point near a corner must meet both
    // conditions.
    struct Case {
        int32_t X, Y;
        bool Inside;
    } cases[] = {
        { 97, 120, true }, { 203, 120, true }, { 96, 120, false }, { 204, 120, false },
        { 150, 96, true }, { 150, 144, true }, { 150, 95, false }, { 150, 145, false },
        { 97, 96, true }, { 203, 144, true }, { 96, 96, false }, { 203, 145, false },
    };
    for (const Case& c : cases) {
        Press(c.X, c.Y);
        EXPECT_EQ(bool(Event.What & EvTouch), !c.Inside) << c.X << "," << c.Y << ": a taken touch is cleared";
        // Released at the same point, so a button that went down is up again for the next case.
        Release(c.X, c.Y);
        EXPECT_EQ(Event.Command, c.Inside ? TestCommand : 0u) << c.X << "," << c.Y;
        EXPECT_EQ(bool(Event.What & EvTouch), !c.Inside) << c.X << "," << c.Y;
    }
}

TEST_F(TouchViewTest, DownAndUpInsideGiveOneCommandAndTwoDrawings)
{
    CountingButton* button = AddButton();
    // From here until the end of the test the drawing goes to the recorder and not to the panel.
    ScreenInRegistry recording;
    Press(150, 120);
    EXPECT_TRUE(button->HasState(VsPressed));
    EXPECT_EQ(Event.Command, 0u);
    Release(150, 120);
    EXPECT_FALSE(button->HasState(VsPressed));
    EXPECT_EQ(Event.Command, TestCommand);
    EXPECT_TRUE(Event.What & EvCommand);
    EXPECT_EQ(Desktop->Current, button) << "the owner learns which view was pressed";
    EXPECT_EQ(button->Draws, 2);
    EXPECT_EQ(button->Releases, 1);
    // The pressed button is filled one row further down, to 141. The released one ends at its own
    // bottom edge, 140.
    const std::vector<std::string> fills { "fill 100,100-200,141 7", "fill 100,100-200,140 7" };
    std::vector<std::string> seen;
    // Only calls that begin with "fill" are kept, since the frame's lines are not of interest
    // here.
    for (const std::string& call : recording.Screen.Calls)
        if (call.rfind("fill", 0) == 0)
            seen.push_back(call);
    EXPECT_EQ(seen, fills) << "pressed, then released";

    Pass();
    EXPECT_EQ(Event.Command, 0u) << "the next pass carries no command";
}

TEST_F(TouchViewTest, AReleaseWithoutAPressSendsNothingButIsTaken)
{
    CountingButton* button = AddButton();
    Release(150, 120);
    EXPECT_EQ(Event.Command, 0u);
    // The touch is still taken, so a view lying under the button does not get a stray release.
    EXPECT_FALSE(Event.What & EvTouch);
    EXPECT_EQ(button->Draws, 0);
    EXPECT_EQ(button->Releases, 0);
}

TEST_F(TouchViewTest, AButtonDisabledWhilePressedIsRedrawnAndReleasedWithoutACommand)
{
    CountingButton* button = AddButton();
    Press(150, 120);
    button->Disable();
    Release(150, 120);
    EXPECT_EQ(Event.Command, 0u);
    // The release lifts the button even though it was disabled in between, as it would otherwise
    // stay sunk. Only the command is held back.
    EXPECT_FALSE(button->HasState(VsPressed));
    EXPECT_EQ(button->Draws, 2);
    EXPECT_EQ(button->Releases, 1);
}

TEST_F(TouchViewTest, DisabledAndSilentViewsStillSwallowTheTouch)
{
    CountingButton* below = AddButton(CmOk);
    // Same bounds as the first button. The one inserted later lies on top and is offered the touch
    // first.
    CountingButton* above = AddButton();
    for (auto [disabled, silent] : { std::pair { true, false }, std::pair { false, true } }) {
        // The whole state is set anew, so the disabling of the first round does not carry over
        // into the silent round.
        above->State = VsInitial | (silent ? uint32_t(VsNoCommand) : 0u);
        if (disabled)
            above->Disable();
        Tap(150, 120);
        EXPECT_EQ(Event.Command, 0u) << (disabled ? "disabled" : "silent");
        EXPECT_EQ(below->Draws, 0) << "the view below never sees the touch";
    }
    EXPECT_EQ(above->Releases, 1) << "only the silent view was pressed";
}

TEST_F(TouchViewTest, AReleaseOutsideLeavesTheViewPressedUntilAReleaseInside)
{
    CountingButton* button = AddButton();
    Press(150, 120);
    // This release is far from the button and never reaches it, so the button cannot know that the
    // finger is gone.
    Release(300, 300);
    EXPECT_TRUE(button->HasState(VsPressed));
    EXPECT_EQ(Event.Command, 0u);
    Press(160, 120);
    EXPECT_EQ(button->Draws, 1) << "a new press while pressed changes nothing";
    Release(160, 120);
    EXPECT_EQ(Event.Command, TestCommand);
    EXPECT_FALSE(button->HasState(VsPressed));
}

TEST_F(TouchViewTest, ButtonsDrawRaisedSunkAndGreyedFrames)
{
    TKroButton button(TKroRect { 100, 100, 200, 140 }, TestCommand, 0);
    struct Case {
        const char* Name;
        // The state is set by hand, without touches, so each look can be drawn by itself. Pressing
        // swaps the light and dark edges and lets the grey fill run into row 141. Disabling greys
        // the fill and takes away the light edge.
        uint32_t State;
        uint8_t Fill, TopLeft, BottomRight, BelowBottom;
    } cases[] = {
        { "enabled", VsInitial, ColGrey, ColWhite, ColBlack, ColBlack },
        { "pressed", VsInitial | VsPressed, ColGrey, ColBlack, ColWhite, ColGrey },
        { "disabled", VsInitial & ~VsEnabled, ColDarkGrey, ColDarkGrey, ColBlack, ColBlack },
    };
    for (const Case& c : cases) {
        // Wipes the panel, as the pressed button's extra row would otherwise still be there in the
        // disabled case.
        Tft.Init();
        button.State = c.State;
        button.Draw();
        EXPECT_EQ(Pixel(150, 120), c.Fill) << c.Name;
        EXPECT_EQ(Pixel(100, 120), c.TopLeft) << c.Name << ": left edge";
        EXPECT_EQ(Pixel(150, 100), c.TopLeft) << c.Name << ": top edge";
        EXPECT_EQ(Pixel(150, 140), c.BottomRight) << c.Name << ": bottom edge";
        EXPECT_EQ(Pixel(200, 120), c.BottomRight) << c.Name << ": right edge";
        // Edges are drawn left, top, bottom, right: the corners that a light
        // and a dark edge share take the later edge.
        EXPECT_EQ(Pixel(100, 140), c.BottomRight) << c.Name << ": bottom-left corner";
        EXPECT_EQ(Pixel(200, 100), c.BottomRight) << c.Name << ": top-right corner";
        EXPECT_EQ(Pixel(150, 141), c.BelowBottom) << c.Name << ": the row below";
    }

    Tft.Init();
    button.State = VsInitial & ~VsExposed;
    button.Draw();
    EXPECT_EQ(Count(ColBlack), 800 * 480) << "a concealed button draws nothing";
}

TEST_F(TouchViewTest, TextAndImageSitInTheMiddleAndMoveWhenPressed)
{
    TKroButtonText text("Close", TKroRect { 100, 100, 200, 140 }, CmClose, 1);
    {
        // The block ends the recording, so that the image below is drawn on the panel again and
        // can be read with Row.
        ScreenInRegistry recording;
        for (uint32_t state : { VsInitial, VsInitial | VsPressed, VsInitial & ~VsEnabled }) {
            text.State = state;
            text.Draw();
        }
        std::vector<std::string> texts;
        for (const std::string& call : recording.Screen.Calls)
            if (call.rfind("text", 0) == 0)
                texts.push_back(call);
        // Pressed text moves 2 pixels right and 1 down. Disabled text keeps its place and changes
        // only its colour, from 0 to 12.
        EXPECT_EQ(texts,
            (std::vector<std::string> {
                "text 129,116 'Close' 0", "text 131,117 'Close' 0", "text 129,116 'Close' 12" }));
    }

    TKroButtonBitMap image(&ImgCrossOnGrey, TKroRect { 100, 100, 200, 140 }, CmCancel, 1);
    image.Draw();
    // The image is 7 rows high, so rows 116 and 122 are its first and last.
    EXPECT_EQ(Row(141, 116, 16), "4447777744477777");
    EXPECT_EQ(Row(141, 122, 16), "4447777744477777");
    image.State |= VsPressed;
    image.Draw();
    // The image moves 1 pixel right and 1 down, one column less than the text does.
    EXPECT_EQ(Row(142, 117, 16), "4447777744477777");
    image.State = VsInitial & ~VsEnabled;
    image.Draw();
    EXPECT_EQ(Row(141, 116, 16), "4447777744477777") << "the image stays as it is on the greyed button";
    EXPECT_EQ(Pixel(120, 120), ColDarkGrey);
}

class CheckBoxTest : public ToolkitTest {
protected:
    // A check box over (100,100)-(300,120) in a group on the desktop.
    TKroCheckBox* AddCheckBox(int32_t& value, uint32_t mask)
    {
        Group = new ListeningGroup;
        // The box changes the caller's variable directly. That variable is usually a local of the
        // test, so no touch may be sent once the test body has ended.
        auto* box = new TKroCheckBox("Automatic", value, mask, TKroRect { 100, 100, 300, 120 });
        Group->Insert(box);
        Desktop->Insert(Group);
        return box;
    }
    ListeningGroup* Group = nullptr;
};

TEST_F(CheckBoxTest, TogglesOnTheTouchDownAndTwoTapsRestoreTheValue)
{
    int32_t value = 0;
    TKroCheckBox* box = AddCheckBox(value, 0x4);
    Press(150, 110);
    EXPECT_EQ(value, 0x4);
    EXPECT_FALSE(Event.What & EvTouch) << "the touch is taken";
    EXPECT_FALSE(box->HasState(VsPressed)) << "no pressed state";
    EXPECT_EQ(box->IsModified(), 1);
    EXPECT_EQ(SettingsModified, 1);
    Release(150, 110);
    EXPECT_EQ(value, 0x4) << "the release does nothing";
    EXPECT_TRUE(Event.What & EvTouch) << "and is not taken";
    EXPECT_EQ(Event.Command, 0u);
    Tap(150, 110);
    EXPECT_EQ(value, 0);
    // IsModified compares with the value at the start, so switching twice counts as unchanged.
    EXPECT_EQ(box->IsModified(), 0);
}

TEST_F(CheckBoxTest, TheOwnerHearsOfTheChangeRedrawsAndAsksForARedraw)
{
    int32_t value = 0;
    AddCheckBox(value, 0x1);
    Press(150, 110);
    // The order matters: the owner hears of the new value before anything is painted, and can
    // still adapt what it shows.
    EXPECT_EQ(Group->Calls, (std::vector<std::string> { "changed", "draw", "redraw" }));
}

TEST_F(CheckBoxTest, AMaskedBitShowsAndTogglesAlone)
{
    int32_t value = 0x22;
    TKroCheckBox* box = AddCheckBox(value, 0x20);
    box->Draw();
    // The box image sits at (x1 + 1, (y2 - y1 - 8) / 2 + y1) = (101, 106).
    EXPECT_EQ(Row(101, 115, 16), "CF00FFFFF00FFFF3") << "the tick of the checked box";
    Tap(150, 110);
    // Only bit 0x20 goes: 0x22 becomes 0x02, and the neighbouring setting in the same word is
    // kept.
    EXPECT_EQ(value, 0x02);
    EXPECT_EQ(SettingsModified, 1);
    EXPECT_EQ(Row(101, 115, 16), "CFFFFFFFFFFFFFF3") << "unchecked";
}

TEST_F(CheckBoxTest, SeveralMaskBitsSwitchTogether)
{
    struct Case {
        int32_t Before, After;
    } cases[] = { { 0x00, 0x7F }, { 0x01, 0x00 }, { 0x7F, 0x00 }, { 0x40, 0x00 }, { 0x80, 0xFF }, { 0x81, 0x80 } };
    for (const Case& c : cases) {
        int32_t value = c.Before;
        TKroCheckBox box("", value, 0x7F, TKroRect { 0, 0, 10, 10 });
        TKroEvent event;
        // Called directly on a box without an owner, so Press has to cope with there being nobody
        // to tell.
        box.Press(event);
        EXPECT_EQ(value, c.After) << std::hex << c.Before;
    }

    int32_t word = 1;
    TKroCheckBox top("", word, 0x80000000u, TKroRect { 0, 0, 10, 10 });
    TKroEvent event;
    top.Press(event);
    EXPECT_EQ(uint32_t(word), 0x80000001u) << "the top bit of the signed setting";
    // The word is negative now, so a test for "greater than zero" would take the bit as clear. It
    // has to be seen as set for the second press to remove it.
    top.Press(event);
    EXPECT_EQ(word, 1);
}

TEST_F(CheckBoxTest, ATouchCountsSevenPixelsAboveAndBelowAndFourBeside)
{
    int32_t value = 0;
    AddCheckBox(value, 0x1);
    struct Case {
        int32_t X, Y;
        bool Inside;
    } cases[] = {
        { 150, 126, true }, { 150, 127, false }, { 150, 94, true }, { 150, 93, false },
        { 97, 110, true }, { 96, 110, false }, { 303, 110, true }, { 304, 110, false },
    };
    for (const Case& c : cases) {
        // Set back by hand, so a press that counts switches to 1 in each case, whatever the one
        // before did.
        value = 0;
        Press(c.X, c.Y);
        EXPECT_EQ(value, c.Inside ? 1 : 0) << c.X << "," << c.Y;
    }
}

TEST_F(CheckBoxTest, ADisabledBoxLeavesTheTouchForTheViewsBelow)
{
    auto* button = new CountingButton(TKroRect { 100, 100, 300, 120 }, TestCommand);
    Desktop->Insert(button);
    int32_t value = 0;
    TKroCheckBox* box = AddCheckBox(value, 0x1);
    box->Disable();
    Tap(150, 110);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(SettingsModified, 0);
    // Unlike a disabled button, which swallows the touch, the disabled box passes both press and
    // release on to the button beneath.
    EXPECT_EQ(Event.Command, TestCommand);
}

TEST_F(CheckBoxTest, DrawsLabelAndImageByStateAndValue)
{
    int32_t value = 0;
    TKroCheckBox box("Auto", value, 0x1, TKroRect { 100, 100, 300, 120 });
    struct Case {
        bool Enabled;
        uint32_t Value;
        const char* TickRow; // row 9 of the image
        const char* Text;
    } cases[] = {
        { true, 0, "CFFFFFFFFFFFFFF3", "text 120,108 'Auto' 9" },
        { true, 1, "CF00FFFFF00FFFF3", "text 120,108 'Auto' 9" },
        { false, 0, "C77777777777777" "3", "text 120,108 'Auto' 12" },
        { false, 1, "C7CC77777CC77773", "text 120,108 'Auto' 12" },
    };
    for (const Case& c : cases) {
        value = c.Value;
        // Disabling changes the text colour from 9 to 12 and greys the image, but the background
        // stays grey, where a button's turns dark.
        box.State = c.Enabled ? VsInitial : VsInitial & ~VsEnabled;
        Tft.Init();
        box.Draw();
        EXPECT_EQ(Row(101, 115, 16), c.TickRow);
        EXPECT_EQ(Pixel(299, 101), ColGrey);
        // The second drawing goes to the recorder, as the panel shows only the resulting pixels
        // and not the calls. The recorder goes out of scope with each round, so the next case
        // starts on the panel with an empty list.
        ScreenInRegistry recording;
        box.Draw();
        EXPECT_EQ(recording.Screen.Calls.at(0), "fill 100,100-300,120 7");
        EXPECT_EQ(recording.Screen.Calls.at(1), c.Text);
    }
}

} // namespace
