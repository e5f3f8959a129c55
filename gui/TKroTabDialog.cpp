/*
 * Runs a window whose focus alternates between a column of tabs and the page of the chosen tab. A
 * touched tab posts CmTabSelected and becomes the column's current row; the dialog then reads that
 * row, takes its page as OpenPage and makes it current. Pages are not among the window's children,
 * so the dialog passes them events and draws them itself. What a page tells its owner travels
 * through a link object to its tab and on to the column.
 */
#include "TKroTabDialog.h"

#include "Colours.h"
#include "TKroScreen.h"
#include "TKroScroller.h"
#include "core/CommandCodes.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"

namespace {

constexpr int32_t TabHeight = 40;
constexpr int32_t TabWidth = 100;
constexpr int32_t TitleStripHeight = 20;

// Stands in as the owner of a tab's page (owners are groups, the tab button
// is not): it hands what the page tells its owner to the tab button.
class TKroTabPageLink : public TKroGroup {
public:
    // Holds a bare reference: the tab owns the link and so outlives it.
    explicit TKroTabPageLink(TKroTabItem& tab)
        : TKroGroup(TKroRect {})
        , Tab(tab)
    {
    }

    void ValueChanged() override { Tab.ValueChanged(); }
    void LeavePage() override { Tab.LeavePage(); }
    void RequestRedraw() override { Tab.RequestRedraw(); }
    // The tab column greys every tab but this page's.
    TKroView* IsolateChild(TKroView*) override { return Tab.IsolateChild(&Tab); }
    TKroView* ReleaseIsolation() override { return Tab.ReleaseIsolation(); }

private:
    TKroTabItem& Tab;
};

} // namespace

// Row 2 spans y 80 to 120 in the column's coordinates.
TKroTabItem::TKroTabItem(const char* text, uint32_t value, int32_t row, TKroView* page)
    : TKroTouchView(TKroRect { 0, TabHeight * row, TabWidth, TabHeight * row + TabHeight }, CmTabSelected, 0)
    , Text(text)
    , Value(value)
    , Page(page)
    , PageLink(std::make_unique<TKroTabPageLink>(*this))
{
    State |= VsFullWidth;
    if (Page)
        Page->Owner = PageLink.get();
}

// The page goes first: PageLink, a member, is destroyed after this body, so the page's Owner stays
// valid while the page is deleted.
TKroTabItem::~TKroTabItem() { delete Page; }

void TKroTabItem::Press(TKroEvent& event)
{
    if (State & VsNoCommand)
        return;
    if (!(State & VsHighlighted))
        TKroTouchView::Press(event);
    // The dialog replaces OpenPage only later, on CmTabSelected, so at this point OpenPage is
    // still the page being left.
    if (Owner) {
        Owner->LeavePage();
        Owner->ValueChanged();
    }
    State |= VsHighlighted | VsMarked | VsCurrent;
}

void TKroTabItem::Draw()
{
    TKroScreen* screen = Registry.RegScreen;
    if (!screen || !(State & VsExposed))
        return;
    const int32_t y = (BottomRight.y - TopLeft.y) / 2 + TopLeft.y - 4;
    uint8_t fill = ColDarkGrey;
    uint8_t ink = ColBlack;
    // A disabled tab stays grey even when it is highlighted.
    if (State & VsEnabled) {
        const bool highlighted = State & VsHighlighted;
        fill = highlighted ? ColYellow : ColWhite;
        ink = highlighted ? ColBlue : ColBlack;
    }
    screen->FillRect(TopLeft.x, TopLeft.y, BottomRight.x, BottomRight.y, fill);
    screen->DrawText(TopLeft.x + 4, y, Text ? Text : "", ink);
}

void TKroTabItem::ValueChanged()
{
    if (Owner)
        Owner->ValueChanged();
}

TKroView* TKroTabItem::GetPage() { return Page; }

void TKroTabItem::Enter()
{
    if (Page)
        Page->Enter();
}

void TKroTabItem::RequestRedraw()
{
    // Draws the column directly instead of passing the request further up.
    if (Owner)
        Owner->Draw();
}

TKroTabDialog::TKroTabDialog(const char* title, uint32_t number, TKroRect bounds)
    : TKroWindow(title, number, bounds)
{
    // A dialog 480 pixels high gives (480 - 61) / 40 = 10 rows, so its pages are 400 pixels high.
    const int32_t rows = (BottomRight.y - TopLeft.y - 61) / TabHeight;
    SetClientWidth(TabColumnWidth);
    PageRect = TKroRect { TopLeft.x + TabColumnWidth + 1, TopLeft.y + TitleStripHeight, BottomRight.x - 1,
        TopLeft.y + TitleStripHeight + rows * TabHeight };
    // The focus starts on the tab column, whatever the base constructor made current.
    if (Current)
        Current->State &= ~VsCurrent;
    Current = Client;
    Client->State |= VsCurrent;
    Client->Activate();
}

void TKroTabDialog::Insert(TKroView* view)
{
    if (!view)
        return;
    // Tested before the insertion, while the column is still empty for the first tab. Its mark
    // makes the column adopt it as current row below.
    if (!Client->First) {
        OpenPage = view->GetPage();
        if (OpenPage)
            OpenPage->State |= VsCurrent;
        view->State |= VsMarked;
    }
    TKroWindow::Insert(view);
    if (view->State & VsMarked)
        Client->AdoptMarkedRow();
}

void TKroTabDialog::HandleEvent(TKroEvent& event)
{
    // The children come first, so that a command posted by a touched tab or by the page is already
    // in the event when the switch looks at it.
    TKroGroup::HandleEvent(event);
    if (OpenPage)
        OpenPage->HandleEvent(event);

    switch (event.Command) {
    case CmTabSelected:
        Client->State &= ~VsCurrent;
        Client->Deactivate();
        // The tab's Press made itself the column's current row.
        if (Client->Current)
            OpenPage = Client->Current->GetPage();
        if (OpenPage) {
            Current = OpenPage;
            OpenPage->State |= VsCurrent;
            OpenPage->Activate();
        }
        State &= ~VsRepaintBackground;
        Draw();
        // Clearing the command keeps the enclosing views from acting on it again.
        event.Command = 0;
        break;
    // The command stays in the event, so the caller still sees the close after the focus has gone
    // back to the column.
    case CmClose:
        if (Current)
            Current->State &= ~VsCurrent;
        Current = Client;
        Client->State |= VsCurrent;
        Client->Activate();
        if (OpenPage)
            OpenPage->LeavePage();
        if (TKroScreen* screen = Registry.RegScreen)
            screen->FillRect(TopLeft.x, TopLeft.y, BottomRight.x + 1, BottomRight.y + 1, ColBlack);
        break;
    case CmLeavePage:
        // Leaving works in two steps: from a page the focus returns to the tabs and the command
        // ends here; from the tabs it becomes CmClose for the caller.
        if (OpenPage && Current == OpenPage) {
            OpenPage->LeavePage();
            OpenPage->State &= ~VsCurrent;
            OpenPage->Deactivate();
            Current = Client;
            Client->Activate();
            Client->State |= VsCurrent;
            event.Command = 0;
        } else {
            event.Command = CmClose;
        }
        Draw();
        break;
    default:
        break;
    }
    event.ClearInput();
}

// The number in the title strip follows the focus: the pressed tab's value
// while its page is current, the dialog's own number otherwise.
void TKroTabDialog::Draw()
{
    // The number is swapped just for the base class's drawing and put back at the end, so other
    // code keeps seeing the dialog's own number.
    const uint32_t own = WindowNumber;
    if (OpenPage && (OpenPage->State & VsCurrent))
        if (auto* tab = dynamic_cast<TKroTabItem*>(Client->Current))
            WindowNumber = tab->Value;
    TKroWindow::Draw();
    // Drawn after the window, which would otherwise paint over the page.
    if (OpenPage)
        OpenPage->Draw();
    WindowNumber = own;
}

void TKroTabDialog::LeavePage()
{
    if (OpenPage)
        OpenPage->LeavePage();
}
