/*
 * Checks menus and the lists built from a group of elements, by tapping the menu column and
 * looking at commands, window stack, highlights and pixels. A plain menu entry posts a command,
 * which the menu's own handler may use up to open a dialog. A row of a program list posts none and
 * asks its element for a dialog when the finger is lifted. In both cases closing the dialog takes
 * the highlight off the row again. Fake elements with fixed answers decide which rows a list gets,
 * and a shared count of dialogs made and deleted shows who frees them.
 */
#include "EditingFixture.h"
#include "RecordingScreen.h"

#include "core/CommandCodes.h"
#include "gui/Colours.h"
#include "gui/TKroButton.h"
#include "gui/TKroMenu.h"
#include "gui/TKroMenuGroupList.h"
#include "gui/TKroScroller.h"
#include "gui/TKroStaticText.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

constexpr uint32_t CmdFirst = 11001;
constexpr uint32_t CmdSecond = 11002;
constexpr uint32_t CmdThird = 11003;

// The rows of a menu, first to last.
std::vector<TKroView*> Rows(const TKroWindow* menu)
{
    // The rows are children of the menu's client, not of the menu, and are linked by Next in the
    // order of insertion. A menu without rows gives an empty vector.
    std::vector<TKroView*> rows;
    for (TKroView* row = menu->Client->First; row; row = row->Next)
        rows.push_back(row);
    return rows;
}

// A menu whose first entry opens a dialog, as the application's menus do.
class OpeningMenu : public TKroMenu {
public:
    OpeningMenu(TKroDeskTop& desktop, TKroRect bounds)
        : TKroMenu("Menu", 300, bounds)
        , Desk(desktop)
    {
        // The second argument is the row number, from which the entry takes its height: row 2
        // starts at 2 * 40 = 80 below the top of the client.
        Insert(new TKroMenuItem("Settings", 0, CmdFirst));
        Insert(new TKroMenuItem("Service", 1, CmdSecond));
        Insert(new TKroMenuItem("Inventory", 2, CmdThird));
    }
    void HandleEvent(TKroEvent& event) override
    {
        // The base class has to run first, as it turns the touch into the command tested below.
        // Setting the command to 0 marks it as used, so nobody after this menu acts on it; the
        // other two commands stay in the event for the tests to read.
        TKroMenu::HandleEvent(event);
        if (event.Command == CmdFirst) {
            Opened = new TKroDialog("Target", 5000, TKroRect { 408, 30, 792, 452 });
            Desk.OpenWindow(Opened);
            event.Command = 0;
        }
    }
    // Null until the first entry has been pressed. Nothing resets it when the dialog closes, so it
    // may be read only while the dialog is on the stack.
    TKroDialog* Opened = nullptr;

private:
    TKroDeskTop& Desk;
};

// Menus stand in the menu column (205,30)-(397,452); entry r spans
// (207,50+40r)-(395,90+40r).
class MenuTest : public ToolkitTest {
protected:
    // Row r starts at 50 + 40r and is 40 high, so 70 + 40r is its middle: 70, 110 and 150 for the
    // three entries.
    void TapRow(int row) { Tap(300, 70 + 40 * row); }
};

TEST_F(MenuTest, AMenuIsACountedWindowWithAFullWidthClient)
{
    TKroMenu menu("Menu", 300, Tft.MenuRect());
    EXPECT_TRUE(menu.HasState(VsWindow));
    EXPECT_EQ(menu.Current, menu.Client);
    EXPECT_TRUE(menu.Client->HasState(VsCurrent));
    EXPECT_EQ(menu.Client->Bounds(), (TKroRect { 206, 50, 396, 410 }));
    auto* item = new TKroMenuItem("Settings", 2, CmdFirst);
    // Before insertion the entry knows only its row, and its width of 10 is provisional. Inserting
    // it moves it by the client's top, 80 + 50 = 130, and VsFullWidth stretches it to x 207 to
    // 395.
    EXPECT_EQ(item->Bounds(), (TKroRect { 0, 80, 10, 120 }));
    EXPECT_TRUE(item->HasState(VsFullWidth));
    EXPECT_EQ(item->KeyWord, 0u);
    menu.Insert(item);
    EXPECT_EQ(item->Bounds(), (TKroRect { 207, 130, 395, 170 }));
    EXPECT_TRUE(item->HasState(VsActive));
}

TEST_F(MenuTest, PressingAnEntryPostsItsCommandAndMovesTheHighlight)
{
    auto* menu = new OpeningMenu(*Desktop, Tft.MenuRect());
    Desktop->OpenWindow(menu);
    const std::vector<TKroView*> rows = Rows(menu);
    ASSERT_EQ(rows.size(), 3u);
    TapRow(2);
    // The menu opens a dialog only for its first command, so this one is still in the event after
    // the tap.
    EXPECT_EQ(Event.Command, CmdThird);
    EXPECT_TRUE(rows[2]->HasState(VsHighlighted | VsCurrent));
    TapRow(1);
    EXPECT_EQ(Event.Command, CmdSecond);
    EXPECT_TRUE(rows[1]->HasState(VsHighlighted));
    EXPECT_FALSE(rows[2]->HasState(VsHighlighted)) << "the highlight moved";
    EXPECT_FALSE(rows[2]->HasState(VsActive));
    EXPECT_EQ(menu->Client->Current, rows[1]);
    // Row 1 spans y 90 to 130, and x 300 lies right of its text, so this pixel shows the
    // background of the entry.
    EXPECT_EQ(Pixel(300, 111), ColYellow) << "the pressed entry is drawn highlighted";
}

TEST_F(MenuTest, AMenuEntryOpensItsTargetAndClosingTheTargetUnhighlightsTheEntry)
{
    auto* menu = new OpeningMenu(*Desktop, Tft.MenuRect());
    Desktop->OpenWindow(menu);
    TapRow(0);
    ASSERT_NE(menu->Opened, nullptr);
    // The dialog opens above the menu, which stays on the stack and is therefore there to be
    // redrawn when the dialog closes.
    EXPECT_EQ(Stack(), (std::vector<TKroView*> { menu, menu->Opened }));
    EXPECT_TRUE(Rows(menu)[0]->HasState(VsHighlighted));
    EXPECT_EQ(Desktop->WindowCount, 1u) << "only the menu is counted";

    Tap(600, 432); // the target's close button
    EXPECT_EQ(Stack(), (std::vector<TKroView*> { menu }));
    EXPECT_FALSE(Rows(menu)[0]->HasState(VsHighlighted));
    EXPECT_EQ(Pixel(300, 71), ColWhite) << "drawn again without its highlight";

    Tap(301, 432); // the menu's close button
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(Desktop->WindowCount, 0u);
    EXPECT_EQ(Event.LastCommand, uint32_t(CmClose));
}

TEST_F(MenuTest, AMenuTakesEveryTouchThatReachesIt)
{
    auto* below = new TKroDialog("Below", 0, TKroRect { 408, 30, 792, 452 });
    // The button lies under the tap at (600,200) and would post 777 if the touch got through. The
    // menu ends at x 397, so it takes even touches outside its own bounds.
    auto* button = new TKroButton(TKroRect { 0, 0, 380, 300 }, 777, 0);
    below->Insert(button);
    Desktop->OpenWindow(below);
    Desktop->OpenWindow(new OpeningMenu(*Desktop, Tft.MenuRect()));
    Tap(600, 200);
    EXPECT_EQ(Event.Command, 0u);
    EXPECT_FALSE(button->HasState(VsPressed));
}

TEST_F(MenuTest, ALockedEntryShowsTheKeyIsNeverHighlightedAndStillPosts)
{
    auto* menu = new OpeningMenu(*Desktop, Tft.MenuRect());
    auto* locked = static_cast<TKroMenuItem*>(Rows(menu)[1]);
    // Marked before the menu is opened, so the drawing on opening already shows the key.
    locked->MarkLocked();
    EXPECT_EQ(locked->EntryFlags, MenuItemLocked);
    Desktop->OpenWindow(menu);
    // "Service": the key stands 20 pixels plus eight characters right of the
    // entry and 4 pixels above the text line.
    const int32_t keyX = 207 + 20 + 8 * 8;
    const int32_t keyY = (130 - 90) / 2 + 90 - 4 - 4;
    EXPECT_EQ(Row(keyX, keyY, 8), "44444444");
    EXPECT_EQ(Row(keyX, keyY + 2, 8), "44CCCC44");
    EXPECT_EQ(Row(keyX, keyY + 8, 8), "CC444CCC");
    EXPECT_EQ(Row(keyX, keyY + 12, 8), "C4444CCC");
    EXPECT_EQ(Pixel(210, 100), ColDarkGrey);

    TapRow(1);
    EXPECT_EQ(Event.Command, CmdSecond);
    // The tap sets the highlight state as on other entries; it is the drawing that ignores it for
    // a locked entry, so state and look differ here.
    EXPECT_TRUE(locked->HasState(VsHighlighted));
    EXPECT_EQ(Pixel(210, 100), ColDarkGrey) << "never shown highlighted";
    {
        ScreenInRegistry recording;
        locked->Draw();
        EXPECT_EQ(recording.Screen.Calls, (Journal { "fill 207,91-395,130 12", "text 211,106 'Service' 0" }));
    }
    locked->Disable();
    locked->EntryFlags = 0;
    ScreenInRegistry recording;
    locked->Draw();
    EXPECT_EQ(recording.Screen.Calls, (Journal { "fill 207,91-395,130 12", "text 211,106 'Service' 0" }))
        << "a disabled entry shows no key";
}

// An element as the lists see it: kind flags, on or off, a name and maybe a
// settings dialog.
struct Census {
    // Shared by all dialogs of a test: Made counts constructions and Deleted destructions, so
    // equal numbers mean that no dialog is left alive.
    int Made = 0;
    int Deleted = 0;
};

class CountedDialog : public TKroDialog {
public:
    CountedDialog(Census& census, const char* title)
        : TKroDialog(title, 2000, TKroRect { 408, 30, 792, 452 })
        , Count(census)
    {
        ++Count.Made;
    }
    // The destructor writes to the census through a reference, so the census must outlive each
    // dialog made with it.
    ~CountedDialog() override { ++Count.Deleted; }

private:
    Census& Count;
};

// An element whose answers are fixed at construction, so a test can let it fail exactly one of the
// conditions a list checks: kind, enabled or having a dialog.
class FakeElement : public TKroGroup {
public:
    FakeElement(Census& census, const char* name, uint32_t kinds, bool enabled, bool hasDialog)
        : TKroGroup(TKroRect { 0, 0, 127, 63 })
        , ElementName(name)
        , Count(census)
        , Kinds(kinds)
        , On(enabled)
        , HasDialog(hasDialog)
    {
    }
    uint32_t KindBits() override { return Kinds; }
    int IsEnabled() override { return On; }
    const char* GetText() override { return ElementName.c_str(); }
    TKroView* CreateProgramDialog() override
    {
        // Each call makes a new dialog that the caller has to delete or hand to the desktop. Null
        // says that the element has nothing to program, and no row is made for it.
        return HasDialog ? new CountedDialog(Count, ElementName.c_str()) : nullptr;
    }
    void ApplyActivation() override { ++Activations; }

    int Activations = 0;
    // Open to the tests so they can rename the element. GetText returns a pointer into this
    // string, which a renaming can make invalid.
    std::string ElementName;

private:
    Census& Count;
    uint32_t Kinds;
    bool On;
    bool HasDialog;
};

// A list whose test is its own: rows for the elements of kind 0x40 only.
class MediaList : public TKroMenuGroupList {
public:
    MediaList(TKroGroup* group, TKroRect bounds)
        : TKroMenuGroupList(group, 0, 0xFF, "Media", 8000, bounds, "[ProgramList]", 0)
    {
        // The rows are built here and not in the base constructor, because AcceptsElement is
        // virtual and a call from the base constructor would not yet reach the override below.
        BuildRows();
    }
    std::unique_ptr<TKroView> AcceptsElement(TKroView* element) override
    {
        // Any non-null view means yes, and null means no. The view made here is an empty token
        // that its unique_ptr deletes; it is not the row.
        return element->KindBits() & 0x40 ? std::make_unique<TKroView>(TKroRect {}) : nullptr;
    }
};

class GroupListTest : public ToolkitTest {
protected:
    Census Dialogs;
    TKroGroup Elements { TKroRect { 0, 0, 799, 479 } };

    // Elements are inserted in the order of the calls, which is also the order of their rows. The
    // returned pointer is for checks only, since the element is handed to the group.
    FakeElement* Add(const char* name, uint32_t kinds, bool enabled = true, bool hasDialog = true)
    {
        auto* element = new FakeElement(Dialogs, name, kinds, enabled, hasDialog);
        Elements.Insert(element);
        return element;
    }
    std::vector<std::string> RowTexts(const TKroWindow* list)
    {
        std::vector<std::string> texts;
        for (TKroView* row : Rows(list)) {
            // The prefix keeps explaining lines apart from real entries, so a test cannot mistake
            // one for the other.
            if (auto* line = dynamic_cast<TKroStaticText*>(row))
                texts.push_back(std::string("line ") + line->Text);
            else
                texts.push_back(row->GetText());
        }
        return texts;
    }
    void TapRow(int row) { Tap(300, 70 + 40 * row); }
};

TEST_F(GroupListTest, AProgramListOffersTheEnabledElementsOfItsKindThatHaveADialog)
{
    Add("Conductivity", 0x2);
    Add("Pressure", 0x4);
    Add("Switched off", 0x2, false);
    Add("No dialog", 0x2, true, false);
    Add("Flow", 0x3);
    TKroMenuProgramList list(&Elements, 0, 0x2, "Components", 2001, Tft.MenuRect(), 40);
    // 0x3 contains the bit 0x2, so Flow qualifies beside Conductivity, while 0x4 shares no bit
    // with it. The top offset of 40 moves the first row from y 50 to 90.
    EXPECT_EQ(RowTexts(&list), (std::vector<std::string> { "Conductivity", "Flow" }));
    EXPECT_EQ(Dialogs.Made, 2) << "each element of the kind that is on made its dialog once";
    EXPECT_EQ(Dialogs.Deleted, 2) << "and the list deleted it at once";
    const std::vector<TKroView*> rows = Rows(&list);
    EXPECT_NE(dynamic_cast<TKroProgramListItem*>(rows[0]), nullptr);
    EXPECT_EQ(rows[0]->Bounds(), (TKroRect { 207, 90, 395, 130 })) << "below the top offset";
    EXPECT_EQ(rows[1]->Bounds(), (TKroRect { 207, 130, 395, 170 }));
    EXPECT_TRUE(rows[0]->HasState(VsFullWidth));
    EXPECT_EQ(list.WindowNumber, 2001u);
    EXPECT_TRUE(list.HasState(VsWindow));
}

TEST_F(GroupListTest, WithoutAQualifyingElementThreeLinesExplain)
{
    // Each of these three fails another condition: the kind, being on, and having a dialog.
    Add("Pressure", 0x4);
    Add("Switched off", 0x2, false);
    Add("No dialog", 0x2, true, false);
    TKroMenuProgramList empty(&Elements, 0, 0x2, "Components", 2001, Tft.MenuRect(), 0);
    EXPECT_EQ(RowTexts(&empty), (std::vector<std::string> { "line No programmable", "line items for this",
                                    "line type of component" }));
    const std::vector<TKroView*> rows = Rows(&empty);
    EXPECT_EQ(rows[0]->Bounds(), (TKroRect { 226, 80, 356, 90 }));
    EXPECT_EQ(rows[1]->Bounds(), (TKroRect { 226, 120, 356, 130 }));
    EXPECT_EQ(rows[2]->Bounds(), (TKroRect { 226, 160, 356, 170 }));
    EXPECT_EQ(static_cast<TKroStaticText*>(rows[0])->Style, uint32_t(ColBlue));

    // An element that qualifies is added first, so the flag alone is the reason that the next list
    // shows lines instead of a row.
    Add("Conductivity", 0x2);
    TKroMenuProgramList notActive(&Elements, GroupListNotActive, 0x2, "Email", 8020, Tft.MenuRect(), 0);
    EXPECT_EQ(RowTexts(&notActive),
        (std::vector<std::string> { "line This option is not", "line activated or not", "line present" }))
        << "no row, though an element qualifies";

    TKroMenuProgramList noGroup(nullptr, 0, 0x2, "Components", 2001, Tft.MenuRect(), 0);
    EXPECT_EQ(RowTexts(&noGroup).size(), 3u);
}

TEST_F(GroupListTest, TheRowsAreBuiltByTheClassThatDecidesWhatItAccepts)
{
    Add("Card", 0x40);
    Add("Conductivity", 0x2);
    // The mask 0xFF covers both elements, so the list is empty because nobody called BuildRows,
    // not because the elements were refused.
    TKroMenuGroupList base(&Elements, 0, 0xFF, "List", 0, Tft.MenuRect(), "[ProgramList]", 0);
    EXPECT_TRUE(Rows(&base).empty()) << "the base builds nothing by itself";
    MediaList media(&Elements, Tft.MenuRect());
    EXPECT_EQ(RowTexts(&media), (std::vector<std::string> { "Card" }));
    EXPECT_NE(dynamic_cast<TKroGroupListItem*>(Rows(&media)[0]), nullptr);
    EXPECT_EQ(dynamic_cast<TKroProgramListItem*>(Rows(&media)[0]), nullptr);
}

TEST_F(GroupListTest, LiftingTheFingerOnAProgramRowOpensTheElementsDialog)
{
    Add("Conductivity", 0x2);
    Add("Flow", 0x2);
    auto* list = new TKroMenuProgramList(&Elements, 0, 0x2, "Components", 2001, Tft.MenuRect(), 0);
    Desktop->OpenWindow(list);
    // Building the list has already made and deleted a dialog for each element to test it, so the
    // count is taken here and only the increase is checked later.
    const int made = Dialogs.Made;
    // y 110 is the middle of row 1, which spans 90 to 130 and belongs to Flow.
    Press(300, 110);
    EXPECT_EQ(Stack().size(), 1u) << "nothing opens while the finger is down";
    Release(300, 110);
    EXPECT_EQ(Event.Command, 0u) << "a group list row posts no command";
    ASSERT_EQ(Stack().size(), 2u);
    auto* dialog = dynamic_cast<TKroDialog*>(Stack().back());
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->Title, "Flow");
    EXPECT_TRUE(dialog->HasState(VsDesktopOwned));
    EXPECT_EQ(Dialogs.Made, made + 1);
    const std::vector<TKroView*> rows = Rows(list);
    EXPECT_TRUE(rows[1]->HasState(VsHighlighted | VsCurrent));
    EXPECT_EQ(list->Client->Current, rows[1]);

    Tap(600, 432);
    EXPECT_EQ(Dialogs.Deleted, Dialogs.Made) << "the desktop deleted the dialog it closed";
    EXPECT_FALSE(rows[1]->HasState(VsHighlighted));
}

TEST_F(GroupListTest, ClosingAListAppliesTheActivationOfItsCurrentRowsElement)
{
    FakeElement* card = Add("Card", 0x40);
    FakeElement* email = Add("Email", 0x40);
    auto* list = new TKroMenuProgramList(&Elements, 0, 0x40, "Media", 8000, Tft.MenuRect(), 0);
    Desktop->OpenWindow(list);
    // This opens the dialog of Email, which the next tap closes. The row loses its highlight but
    // stays the current one, so closing the list at (301,432) applies the activation of Email and
    // leaves Card alone.
    TapRow(1);
    Tap(600, 432);
    ASSERT_EQ(Stack().size(), 1u);
    Tap(301, 432);
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(email->Activations, 1);
    EXPECT_EQ(card->Activations, 0);
}

TEST_F(GroupListTest, GroupListRowsShowTheirState)
{
    FakeElement* element = Add("Flow", 0x2);
    // This row takes its y position directly, 40 here, and not a row number.
    TKroGroupListItem row(element, 40);
    EXPECT_EQ(row.Bounds(), (TKroRect { 0, 40, 100, 80 }));
    EXPECT_STREQ(row.GetText(), "Flow");
    element->ElementName = "Renamed";
    EXPECT_STREQ(row.GetText(), "Flow") << "the row keeps its own copy";
    // The cases run on one row, each starting from the state the one before left. An enabled row
    // is filled from y 41, one pixel below its top, and a disabled one from y 40.
    struct Case {
        uint32_t Clear, Set;
        Journal Calls;
    } cases[] = {
        { 0, 0, { "fill 0,41-100,80 15", "text 4,57 'Flow' 0" } },
        { 0, VsHighlighted, { "fill 0,41-100,80 14", "text 4,57 'Flow' 9" } },
        { VsHighlighted | VsEnabled, 0, { "fill 0,40-100,80 12", "text 4,57 'Flow' 0" } },
    };
    for (const Case& c : cases) {
        row.State &= ~c.Clear;
        row.State |= c.Set;
        ScreenInRegistry recording;
        row.Draw();
        EXPECT_EQ(recording.Screen.Calls, c.Calls);
    }
}

} // namespace
