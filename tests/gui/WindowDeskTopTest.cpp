/*
 * Builds real panels, windows, dialogs and a desktop, and checks their geometry, drawing order,
 * focus and ownership. Drawing is checked either through single pixels or through the list of
 * calls that a recording screen collects while it is in scope. The desktop tests open probe
 * windows that write their drawings, unhighlighting and deletion into one shared journal, so a
 * single comparison covers both what happened and in which order. The journal is cleared between
 * steps, so that each comparison covers one opening or closing only. Commands and touches go in
 * through the fixture, and afterwards the tests look at the stack and at the event that is left.
 */
#include "RecordingScreen.h"
#include "ToolkitFixture.h"

#include "core/CommandCodes.h"
#include "gui/Colours.h"
#include "gui/TKroButton.h"
#include "gui/TKroConfirmBox.h"
#include "gui/TKroDialog.h"
#include "gui/TKroPanel.h"
#include "gui/TKroScroller.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

// A window (or dialog, or box) that writes down its drawings, with whether
// it repainted its background, its unhighlighting and its deletion.
template <typename Base>
class Probe : public Base {
public:
    // The journal is taken by reference and has to outlive the probe. Everything after the name
    // goes on to the base constructor unchanged, so one template serves windows, dialogs and
    // boxes.
    template <typename... Arguments>
    Probe(Journal& journal, std::string name, Arguments&&... arguments)
        : Base(std::forward<Arguments>(arguments)...)
        , Log(journal)
        , Name(std::move(name))
    {
    }
    // Runs before the base destructor, so the entry stands ahead of anything the base class does
    // while it is torn down.
    ~Probe() override { Log.push_back("delete " + Name); }
    void Draw() override
    {
        // The flag must be read before the base draws, because drawing sets it again; read
        // afterwards, every entry would say "background".
        Log.push_back("draw " + Name + ((this->State & VsRepaintBackground) ? " background" : ""));
        Base::Draw();
    }
    // Does not call the base version, so a probe only records that it was asked and draws nothing
    // for it.
    void Unhighlight() override { Log.push_back("unhighlight " + Name); }

private:
    // Not owned. Even the destructor writes to it, so it must still exist when the probe is
    // deleted.
    Journal& Log;
    std::string Name;
};

using ProbeWindow = Probe<TKroWindow>;
using ProbeDialog = Probe<TKroDialog>;

class PanelFrameTest : public ToolkitTest {
};

TEST_F(PanelFrameTest, EachFrameStyleColoursTheEdges)
{
    // The bottom-left and top-right corners have columns of their own because a light and a dark
    // edge meet there. For both the sunk and the raised frame the bottom and right edges win: a
    // sunk frame has black left and top edges but white corners. Style 4 gives the same picture as
    // FrameNone.
    struct Case {
        uint32_t Style;
        uint8_t Left, Top, Bottom, Right, BottomLeft, TopRight;
    } cases[] = {
        { FrameNone, ColPaleBlue, ColPaleBlue, ColPaleBlue, ColPaleBlue, ColPaleBlue, ColPaleBlue },
        { FrameOutline, ColWhite, ColWhite, ColWhite, ColWhite, ColWhite, ColWhite },
        { FrameSunk, ColBlack, ColBlack, ColWhite, ColWhite, ColWhite, ColWhite },
        { FrameRaised, ColWhite, ColWhite, ColBlack, ColBlack, ColBlack, ColBlack },
        { 4, ColPaleBlue, ColPaleBlue, ColPaleBlue, ColPaleBlue, ColPaleBlue, ColPaleBlue },
    };
    for (const Case& c : cases) {
        TKroPanel panel(TKroRect { 100, 100, 200, 150 }, ColPaleBlue);
        panel.SetFrameStyle(c.Style);
        Tft.Init();
        panel.Draw();
        EXPECT_EQ(Pixel(150, 125), ColPaleBlue) << "style " << c.Style;
        EXPECT_EQ(Pixel(100, 125), c.Left) << "style " << c.Style;
        EXPECT_EQ(Pixel(150, 100), c.Top) << "style " << c.Style;
        EXPECT_EQ(Pixel(150, 150), c.Bottom) << "style " << c.Style;
        EXPECT_EQ(Pixel(200, 125), c.Right) << "style " << c.Style;
        EXPECT_EQ(Pixel(100, 150), c.BottomLeft) << "style " << c.Style;
        EXPECT_EQ(Pixel(200, 100), c.TopRight) << "style " << c.Style;
        // Rectangles include their right and bottom coordinates: column 200 still belongs to the
        // panel, and 201 is the first one outside it.
        EXPECT_EQ(Pixel(201, 125), ColBlack) << "style " << c.Style;
    }
}

TEST_F(PanelFrameTest, BackgroundThenChildrenThenFrame)
{
    TKroPanel panel(TKroRect { 100, 100, 200, 150 }, ColPaleBlue);
    panel.SetFrameStyle(FrameOutline);
    // Child coordinates are relative to the owner, so 0,0-100,10 is filled at 100,100-200,110.
    panel.Insert(new TKroPanel(TKroRect { 0, 0, 100, 10 }, ColRed));
    ScreenInRegistry recording;
    panel.Draw();
    // The child touches the panel's top, left and right edges. If the frame were not drawn last,
    // the red fill would cover part of it.
    EXPECT_EQ(recording.Screen.Calls,
        (Journal { "fill 100,100-200,150 13", "fill 100,100-200,110 4", "frame 100,100-200,150 15" }));
}

class WindowTest : public ToolkitTest {
};

TEST_F(WindowTest, AWindowHoldsItsClientCloseButtonAndHiddenKeyView)
{
    // The client keeps 1 pixel from the sides, starts 20 below the top and ends 41 above the
    // bottom: 30 + 20 = 50 and 452 - 41 = 411. The close button is 100 wide and centred, (408 +
    // 792) / 2 = 600, hence 550 to 650.
    TKroWindow window("Title", 5000, TKroRect { 408, 30, 792, 452 });
    // The order of the children is asserted, not merely expected, because the checks below go
    // through these pointers.
    ASSERT_EQ(window.First, window.Client);
    ASSERT_EQ(window.Client->Next, window.CloseButton);
    ASSERT_EQ(window.CloseButton->Next, window.KeyView);
    EXPECT_EQ(window.Last, window.KeyView);
    EXPECT_EQ(window.Client->Bounds(), (TKroRect { 409, 50, 791, 411 }));
    EXPECT_EQ(window.CloseButton->Bounds(), (TKroRect { 550, 415, 650, 449 }));
    EXPECT_STREQ(window.CloseButton->Text(), "Close");
    EXPECT_EQ(window.CloseButton->Command, uint32_t(CmClose));
    EXPECT_EQ(window.CloseButton->KeyWord, 1u);
    EXPECT_EQ(window.KeyView->Command, uint32_t(CmLeavePage));
    EXPECT_EQ(window.KeyView->KeyWord, 1u);
    EXPECT_EQ(window.KeyView->State & (VsEnabled | VsSelectable | VsExposed), 0u);
    EXPECT_EQ(window.Current, window.CloseButton) << "the only selectable child";
    EXPECT_EQ(window.StripColour, ColBlue);
    EXPECT_EQ(window.Client->Colour, uint32_t(ColGrey));

    // With one selectable child, moving on has to come back to the close button. The key view
    // stands behind it in the list and has to be skipped.
    window.SelectNext();
    EXPECT_EQ(window.Current, window.CloseButton) << "the hidden key view never becomes current";
    TKroEvent event;
    event.What = EvTouch;
    event.TouchState = TouchDown;
    // The point lies far outside the window. The press and the release use the same event, so a
    // command set by either would still show at the end.
    event.TouchX = event.TouchY = 5000;
    window.HandleEvent(event);
    event.TouchState = TouchUp;
    window.HandleEvent(event);
    EXPECT_EQ(event.Command, 0u) << "nor reacts to a touch";
}

TEST_F(WindowTest, TheNumberShowsRightAlignedInItsBoxOnlyWhenNotZero)
{
    // The number is padded on the left to four characters, so 7 becomes three spaces and "7". For
    // 0 the text is empty, and neither box nor text may be found.
    for (auto [number, text] : { std::pair { 2000u, "'2000'" }, std::pair { 7u, "'   7'" }, std::pair { 0u, "" } }) {
        TKroWindow window("Menu", number, TKroRect { 205, 30, 397, 452 });
        ScreenInRegistry recording;
        window.Draw();
        const Journal& calls = recording.Screen.Calls;
        // The box is 35 pixels wide and ends at the window's right edge: 397 - 35 = 362.
        const bool box = std::find(calls.begin(), calls.end(), "fill 362,33-397,50 1") != calls.end();
        const std::string drawn = "text 362,33 " + std::string(text) + " 15";
        const bool shown = std::find(calls.begin(), calls.end(), drawn) != calls.end();
        EXPECT_EQ(box, number != 0) << number;
        EXPECT_EQ(shown, number != 0) << number;
        // The first four calls are the same for every number, so the number box, when there is
        // one, comes after the title and lies over the strip.
        EXPECT_EQ(calls.at(0), "fill 205,30-397,50 1") << "title strip";
        EXPECT_EQ(calls.at(1), "fill 205,412-397,452 1") << "bottom strip";
        EXPECT_EQ(calls.at(2), "frame 205,30-397,452 1");
        EXPECT_EQ(calls.at(3), "text 209,33 'Menu' 15");
    }
}

TEST_F(WindowTest, WithoutBackgroundRepaintTheStripsAndClientAreaStay)
{
    TKroWindow window("Menu", 0, TKroRect { 205, 30, 397, 452 });
    window.Draw();
    EXPECT_TRUE(window.HasState(VsRepaintBackground)) << "set again after every drawing";
    // Has to be cleared by hand after the first drawing, since that drawing has just set it again.
    window.ClearState(VsRepaintBackground);
    // Recording starts only here, so the fills of the first drawing are not among the calls.
    ScreenInRegistry recording;
    window.Draw();
    Journal fills;
    for (const std::string& call : recording.Screen.Calls)
        if (call.rfind("fill", 0) == 0)
            fills.push_back(call);
    EXPECT_EQ(fills, (Journal { "fill 251,415-351,449 7" })) << "only the close button paints its area";
    EXPECT_EQ(recording.Screen.Calls.at(0), "frame 205,30-397,452 1");
    EXPECT_TRUE(window.Client->HasState(VsRepaintBackground)) << "the client sets it again after drawing";
}

TEST_F(WindowTest, RowsGoIntoTheClientAndAreActiveOnlyWhenTheClientHasTheFocus)
{
    TKroWindow window("Menu", 0, TKroRect { 205, 30, 397, 452 });
    auto* row = new TKroButton(TKroRect { 0, 0, 100, 40 }, 11001, 0);
    // Inserting into the window hands the row to the client, whose corner is at 206,50; a row at
    // 0,0-100,40 therefore ends up at 206,50-306,90. The row is not active, because a plain window
    // has its close button as current child.
    window.Insert(row);
    EXPECT_EQ(row->Owner, window.Client);
    EXPECT_EQ(row->Bounds(), (TKroRect { 206, 50, 306, 90 }));
    EXPECT_FALSE(row->HasState(VsActive));

    // A dialog differs from a plain window in its starting focus: the client is current, not the
    // close button.
    TKroDialog dialog("Dialog", 2000, TKroRect { 408, 30, 792, 452 });
    EXPECT_EQ(dialog.Current, dialog.Client);
    EXPECT_TRUE(dialog.Client->HasState(VsCurrent));
    EXPECT_FALSE(dialog.CloseButton->HasState(VsCurrent));
    auto* first = new TKroButton(TKroRect { 0, 0, 100, 40 }, 11001, 0);
    auto* second = new TKroButton(TKroRect { 0, 40, 100, 80 }, 11002, 0);
    // Each InsertFirst goes in front of the rows already there, so inserting in reverse gives
    // first, then second.
    dialog.InsertFirst(second);
    dialog.InsertFirst(first);
    EXPECT_TRUE(first->HasState(VsActive));
    EXPECT_EQ(dialog.Client->First, first);
}

TEST_F(WindowTest, LeavePageMovesTheFocusToTheNextRow)
{
    // Allocated with new because a window given to OpenWindow is deleted by the desktop when it
    // closes.
    auto* dialog = new TKroDialog("Dialog", 2000, TKroRect { 408, 30, 792, 452 });
    auto* first = new TKroButton(TKroRect { 0, 0, 100, 40 }, 11001, 0);
    auto* second = new TKroButton(TKroRect { 0, 40, 100, 80 }, 11002, 0);
    dialog->Insert(first);
    dialog->Insert(second);
    Desktop->OpenWindow(dialog);
    ASSERT_EQ(dialog->Client->Current, first);
    // The command is used up inside the dialog: it moves the client's focus by one row, is gone
    // from the event afterwards, and leaves the dialog open.
    PassCommand(CmLeavePage);
    EXPECT_EQ(dialog->Client->Current, second);
    EXPECT_TRUE(second->HasState(VsCurrent));
    EXPECT_EQ(Event.Command, 0u);
    EXPECT_EQ(Stack().size(), 1u);
}

TEST_F(WindowTest, TheClientCanBeNarrowedToWholeRows)
{
    TKroWindow window("Dialog", 0, TKroRect { 408, 30, 792, 452 });
    // Width 0 keeps the full width and only trims the height. From 50 to 411 there are 361 pixels,
    // which hold nine rows of 40, so the bottom becomes 50 + 360 = 410.
    window.SetClientWidth(0);
    EXPECT_EQ(window.Client->Bounds(), (TKroRect { 409, 50, 791, 410 })) << "nine rows of 40 pixels";
    window.SetClientWidth(150);
    // The width counts both edge columns: 409 + 150 - 1 = 558.
    EXPECT_EQ(window.Client->Bounds(), (TKroRect { 409, 50, 558, 410 }));
}

TEST_F(WindowTest, ResettingTheClientFocusMovesItOnAndLeavesNothingSelectable)
{
    TKroDialog dialog("Dialog", 2000, TKroRect { 408, 30, 792, 452 });
    auto* first = new TKroButton(TKroRect { 0, 0, 100, 40 }, 11001, 0);
    auto* second = new TKroButton(TKroRect { 0, 40, 100, 80 }, 11002, 0);
    dialog.Insert(first);
    dialog.Insert(second);
    // Being current and being selectable are separate states: second ends up current and active
    // although it can no longer be selected.
    dialog.ResetClientFocus();
    EXPECT_EQ(dialog.Client->Current, second);
    EXPECT_TRUE(second->HasState(VsActive));
    EXPECT_FALSE(dialog.Client->HasState(VsSelectable));
    EXPECT_FALSE(first->HasState(VsSelectable));
    EXPECT_FALSE(second->HasState(VsSelectable));
}

TEST_F(WindowTest, LoadTextsGivesTheCloseButtonItsTextAnew)
{
    TKroWindow window("Menu", 0, TKroRect { 205, 30, 397, 452 });
    // The constructor has already set "Close", so without another text in between the check would
    // pass even if LoadTexts did nothing.
    window.CloseButton->SetText("Other");
    window.LoadTexts();
    EXPECT_STREQ(window.CloseButton->Text(), "Close");
}

class DeskTopTest : public ToolkitTest {
protected:
    Journal Log;

    // The name is only used in the journal; the title is "Menu" for all of them. The caller still
    // has to hand the menu over: OpenWindow takes ownership, InsertWindow and Insert do not.
    ProbeWindow* Menu(const std::string& name, int32_t x)
    {
        auto* menu = new ProbeWindow(Log, name, "Menu", 0, Tft.MenuRectAt(x));
        menu->State |= VsWindow;
        return menu;
    }
    // Left edges from the bottom of the stack to the top, read from the views themselves, so a
    // shift of the lower menus shows up.
    std::vector<int32_t> Lefts() const
    {
        std::vector<int32_t> lefts;
        for (TKroView* view : Stack())
            lefts.push_back(view->TopLeft.x);
        return lefts;
    }
};

TEST_F(DeskTopTest, AThirdMenuPushesTheOthersLeftAndClosingItBringsThemBack)
{
    Desktop->OpenWindow(Menu("main", 5));
    Desktop->OpenWindow(Menu("second", 205));
    EXPECT_EQ(Log, (Journal { "draw main background", "draw second background" })) << "only the new menu is drawn";
    EXPECT_EQ(Lefts(), (std::vector<int32_t> { 5, 205 }));

    Log.clear();
    // Both older menus move left by 200, from 205 to 5 and from 5 to -195, while the new one keeps
    // the place it was created with.
    Desktop->OpenWindow(Menu("third", 405));
    EXPECT_EQ(Lefts(), (std::vector<int32_t> { -195, 5, 405 }));
    EXPECT_EQ(Desktop->WindowCount, 3u);
    EXPECT_EQ(Log, (Journal { "draw second background", "draw third background" }))
        << "the whole desktop is drawn, but not the menu pushed off the edge";

    Log.clear();
    Desktop->OpenWindow(new ProbeDialog(Log, "dialog", "Dialog", 2000, Tft.DialogRect()));
    EXPECT_EQ(Lefts(), (std::vector<int32_t> { -195, 5, 405, 408 })) << "dialogs move nothing";
    EXPECT_EQ(Desktop->WindowCount, 3u);
    Desktop->CloseTopWindow();
    EXPECT_EQ(Lefts(), (std::vector<int32_t> { -195, 5, 405 })) << "and closing one moves nothing";

    Log.clear();
    // Both remaining menus move back by 200, so both are drawn with their background. The closed
    // menu is deleted before any of this drawing starts.
    Desktop->CloseTopWindow();
    EXPECT_EQ(Lefts(), (std::vector<int32_t> { 5, 205 }));
    EXPECT_EQ(Desktop->WindowCount, 2u);
    EXPECT_EQ(Log,
        (Journal { "delete third", "unhighlight second", "draw main background", "draw second background" }));

    Log.clear();
    // With only two menus open nothing had been shifted, so main stays at 5 and is the only one
    // drawn.
    Desktop->CloseTopWindow();
    EXPECT_EQ(Lefts(), (std::vector<int32_t> { 5 }));
    EXPECT_EQ(Log, (Journal { "delete second", "unhighlight main", "draw main" }))
        << "a closed window leaves the one below without a background repaint";
}

TEST_F(DeskTopTest, AClosedOverlayBoxLetsTheWindowBelowRepaintItsBackground)
{
    auto* dialog = new ProbeDialog(Log, "dialog", "Dialog", 2000, Tft.DialogRect());
    Desktop->OpenWindow(dialog);
    // The box lies over the dialog, not beside it. Unlike after a closed menu, the dialog
    // therefore has to paint its background to remove what the box left.
    Desktop->OpenWindow(
        new Probe<TKroAreYouSureBox>(Log, "box", "Line one", "Line two", Tft.BoxRect(478, 130), CmValueConfirmed));
    Log.clear();
    Desktop->CloseTopWindow();
    EXPECT_EQ(Log, (Journal { "delete box", "unhighlight dialog", "draw dialog background" }));
}

TEST_F(DeskTopTest, InsertedWindowsStayTheirCreatorsAndOpenedOnesAreDeleted)
{
    // Lives on the test's stack, so it may only be inserted, never opened: the desktop would
    // delete it on closing. Its own destructor runs after the checks, which is why no "delete
    // kept" is in the journal yet.
    ProbeWindow kept(Log, "kept", "Menu", 0, Tft.MenuRectAt(5));
    Desktop->InsertWindow(&kept);
    Desktop->OpenWindow(new ProbeWindow(Log, "owned", "Menu", 0, Tft.MenuRectAt(205)));
    // The stack closes from the top: first the opened window, then the inserted one, which
    // LastClosed still points to.
    Desktop->CloseTopWindow();
    Desktop->CloseTopWindow();
    EXPECT_EQ(std::count(Log.begin(), Log.end(), "delete owned"), 1);
    EXPECT_EQ(std::count(Log.begin(), Log.end(), "delete kept"), 0);
    EXPECT_EQ(Desktop->LastClosed, &kept);
    EXPECT_EQ(kept.Owner, nullptr);
    EXPECT_EQ(kept.TopLeft.x, 5) << "back at its own place";
}

TEST_F(DeskTopTest, ClosingOnAnEmptyStackChangesNothingAndTheCountStaysAtZero)
{
    Desktop->CloseTopWindow();
    EXPECT_EQ(Desktop->LastClosed, nullptr);
    EXPECT_EQ(Desktop->WindowCount, 0u);
    // A menu that reached the stack without InsertWindow was never counted.
    Desktop->Insert(Menu("uncounted", 5));
    Desktop->CloseTopWindow();
    EXPECT_EQ(Desktop->WindowCount, 0u);
    // The menu came in through Insert, so the desktop did not delete it on closing, and the test
    // has to.
    delete Desktop->LastClosed;
    // Null is accepted by both ways in and puts nothing on the stack.
    Desktop->InsertWindow(nullptr);
    Desktop->OpenWindow(nullptr);
    EXPECT_TRUE(Stack().empty());
}

TEST_F(DeskTopTest, TheCloseButtonOfADialogErasesItAndTheDesktopDeletesIt)
{
    Desktop->OpenWindow(new ProbeDialog(Log, "dialog", "Dialog", 2000, Tft.DialogRect()));
    // Proves that the title strip really was on the screen, so the all-black count at the end
    // shows an erased dialog and not one that was never drawn.
    EXPECT_EQ(Pixel(600, 40), ColBlue);
    Tap(600, 435);
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(std::count(Log.begin(), Log.end(), "delete dialog"), 1);
    // A handled command moves on: Command is back at 0 and LastCommand remembers it.
    EXPECT_EQ(Event.LastCommand, uint32_t(CmClose));
    EXPECT_EQ(Event.Command, 0u);
    EXPECT_EQ(Count(ColBlack), 800 * 480) << "the dialog erased its area";
}

TEST_F(DeskTopTest, ACloseRequestClosesTheTopWindowOnce)
{
    Desktop->OpenWindow(Menu("main", 5));
    Desktop->OpenWindow(Menu("second", 205));
    CollectTickInputs(Event);
    // The event is put together by hand instead of through PassCommand. The request is set after
    // the inputs are collected, just before the desktop sees it.
    Event.What |= EvTick;
    Event.CloseRequest = 1;
    Desktop->HandleEvent(Event);
    EXPECT_EQ(Stack().size(), 1u);
    EXPECT_EQ(Event.CloseRequest, 0u);
    // A close request is not a command, so it leaves no trace in LastCommand.
    EXPECT_EQ(Event.LastCommand, 0u);
}

// A window that asks to be closed and posts CmClose as well.
class DoubleCloser : public TKroWindow {
public:
    using TKroWindow::TKroWindow;
    // Sets both on every event and never calls the base version, so the desktop finds the request
    // and the command in the same pass.
    void HandleEvent(TKroEvent& event) override
    {
        event.CloseRequest = 1;
        event.Command = CmClose;
    }
};

TEST_F(DeskTopTest, ACloseRequestTogetherWithCmCloseClosesTwoWindowsAndEndsThePass)
{
    Desktop->OpenWindow(Menu("main", 5));
    Desktop->OpenWindow(Menu("second", 205));
    Desktop->OpenWindow(new DoubleCloser("Box", 0, Tft.BoxRect(478, 130)));
    // Passes no command of its own; what the desktop acts on comes from the top window. The box
    // and then "second" close, and 3 - 2 leaves "main".
    PassCommand(0);
    EXPECT_EQ(Stack().size(), 1u);
    EXPECT_EQ(std::count(Log.begin(), Log.end(), "delete second"), 1);
    EXPECT_EQ(Event.LastCommand, uint32_t(CmClose));
}

TEST_F(DeskTopTest, ADialogKeepsEveryTouchFromTheWindowsBelow)
{
    auto* menu = Menu("main", 5);
    auto* row = new TKroButton(TKroRect { 0, 0, 150, 40 }, 11001, 0);
    menu->Insert(row);
    Desktop->OpenWindow(menu);
    Desktop->OpenWindow(new TKroDialog("Dialog", 2000, Tft.DialogRect()));
    // The point is on the menu's row, which covers 6,50 to 156,90, and well left of the dialog,
    // which starts at 408. The dialog still uses up the touch.
    Tap(80, 70);
    EXPECT_EQ(Event.Command, 0u);
    EXPECT_FALSE(Event.What & EvTouch);
    EXPECT_EQ(Stack().size(), 2u);

    Desktop->CloseTopWindow();
    // The same tap again as a counter-check: it shows that the point does hit the row, so the
    // silence before was the dialog's doing.
    Tap(80, 70);
    EXPECT_EQ(Event.Command, 11001u) << "once the dialog is gone, the menu's row takes the touch";
}

} // namespace
