/*
 * Fills a menu with rows for the elements of a group that pass the filters, or with three lines of
 * text when there is nothing to list. BuildRows walks the group and leaves the last test and the
 * making of a row to two virtual methods, which the program list overrides. Pressing a row makes
 * it current; lifting the finger on a program row opens a dialog, and closing the list lets the
 * current row's element apply its choices. The rows keep plain pointers to their elements, which
 * must outlive the list.
 */
#include "TKroMenuGroupList.h"

#include "Colours.h"
#include "RegisteredDeskTop.h"
#include "TKroScreen.h"
#include "TKroScroller.h"
#include "TKroStaticText.h"
#include "core/CommandCodes.h"
#include "core/LanguageTexts.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"

#include <iterator>

namespace {

constexpr int32_t RowHeight = 40;
constexpr int32_t RowWidth = 100;
constexpr const char* NotActiveSection = "[MenuNotActiv]";
constexpr const char* ProgramListSection = "[ProgramList]";

// Where the three explanatory lines stand.
const TKroRect LinePlaces[] = {
    { 20, 30, 150, 40 },
    { 20, 70, 150, 80 },
    { 20, 110, 150, 120 },
};

} // namespace

TKroMenuGroupList::TKroMenuGroupList(TKroGroup* elementGroup, uint32_t listMode, uint32_t kindMask,
    const char* title, uint32_t number, TKroRect bounds, const char* emptyListSection, int32_t topOffset)
    : TKroMenu(title, number, bounds)
    , ListMode(listMode)
    , KindMask(kindMask)
    , ElementGroup(elementGroup)
    , EmptyListSection(emptyListSection)
    , TopOffset(topOffset)
{
}

void TKroMenuGroupList::ShowLines(const char* section)
{
    const FTextGroup* texts = LanguageSection(section);
    for (size_t line = 0; line < std::size(LinePlaces); ++line)
        Insert(new TKroStaticText(SectionLine(texts, line), LinePlaces[line], ColBlue));
}

void TKroMenuGroupList::BuildRows()
{
    // Tested before the group is looked at, so that an unavailable option shows its explanation
    // even when elements would match.
    if (ListMode == GroupListNotActive) {
        ShowLines(NotActiveSection);
        return;
    }
    int32_t index = 0;
    if (ElementGroup) {
        for (TKroView* element = ElementGroup->First; element; element = element->Next) {
            // One bit shared with the mask is enough: flags 6 pass a mask of 2.
            if (!(element->KindBits() & KindMask) || !element->IsEnabled())
                continue;
            // The returned object dies at the end of this condition, so a dialog built for the
            // test is gone before the row is created.
            if (!AcceptsElement(element))
                continue;
            Insert(CreateRow(element, index));
            // Counts accepted elements, not children, so that a skipped element leaves no gap
            // between the rows.
            ++index;
        }
    }
    if (!index)
        ShowLines(EmptyListSection);
}

std::unique_ptr<TKroView> TKroMenuGroupList::AcceptsElement(TKroView*) { return nullptr; }

TKroView* TKroMenuGroupList::CreateRow(TKroView* element, int32_t index)
{
    // With a TopOffset of 10 the row of index 2 starts at 40 * 2 + 10 = 90.
    return new TKroGroupListItem(element, RowHeight * index + TopOffset);
}

void TKroMenuGroupList::HandleEvent(TKroEvent& event)
{
    TKroMenu::HandleEvent(event);
    if (event.Command != CmClose)
        return;
    // The cast gives null when there is no current view or when it is not a list row, such as an
    // explanatory line.
    if (auto* row = dynamic_cast<TKroGroupListItem*>(Client->Current); row && row->Element)
        row->Element->ApplyActivation();
}

TKroMenuProgramList::TKroMenuProgramList(TKroGroup* elementGroup, uint32_t listMode, uint32_t kindMask,
    const char* title, uint32_t number, TKroRect bounds, int32_t topOffset)
    : TKroMenuGroupList(elementGroup, listMode, kindMask, title, number, bounds, ProgramListSection, topOffset)
{
    BuildRows();
}

std::unique_ptr<TKroView> TKroMenuProgramList::AcceptsElement(TKroView* element)
{
    return std::unique_ptr<TKroView>(element->CreateProgramDialog());
}

TKroView* TKroMenuProgramList::CreateRow(TKroView* element, int32_t index)
{
    return new TKroProgramListItem(element, RowHeight * index + TopOffset);
}

// A null element or a null name gives an empty text, so Draw can use Text without a test.
TKroGroupListItem::TKroGroupListItem(TKroView* element, int32_t y)
    : TKroTouchView(TKroRect { 0, y, RowWidth, y + RowHeight }, 0, 0)
    , Text(element && element->GetText() ? element->GetText() : "")
    , Element(element)
{
    State |= VsFullWidth;
}

// The row takes the focus and the highlight; no command is posted.
void TKroGroupListItem::Press(TKroEvent&)
{
    if (State & VsNoCommand)
        return;
    if (Owner) {
        // HandleEvent looks up the current row when the list closes, so a press must record it
        // here.
        Owner->Current = this;
        Owner->Deactivate();
    }
    State |= VsHighlighted | VsMarked | VsCurrent;
}

void TKroGroupListItem::Draw()
{
    TKroScreen* screen = Registry.RegScreen;
    if (!screen || !(State & VsExposed))
        return;
    const int32_t y = (BottomRight.y - TopLeft.y) / 2 + TopLeft.y - 3;
    const char* text = Text.c_str();
    // The highlight is tested first and therefore wins over the disabled look.
    if (State & VsHighlighted) {
        screen->FillRect(TopLeft.x, TopLeft.y + 1, BottomRight.x, BottomRight.y, ColYellow);
        screen->DrawText(TopLeft.x + 4, y, text, ColDarkBlue);
    } else if (State & VsEnabled) {
        screen->FillRect(TopLeft.x, TopLeft.y + 1, BottomRight.x, BottomRight.y, ColWhite);
        screen->DrawText(TopLeft.x + 4, y, text, ColBlack);
    } else {
        screen->FillRect(TopLeft.x, TopLeft.y, BottomRight.x, BottomRight.y, ColDarkGrey);
        screen->DrawText(TopLeft.x + 4, y, text, ColBlack);
    }
}

const char* TKroGroupListItem::GetText() { return Text.c_str(); }

void TKroGroupListItem::Unhighlight() { State &= ~VsHighlighted; }

TKroProgramListItem::TKroProgramListItem(TKroView* element, int32_t y)
    : TKroGroupListItem(element, y)
{
}

void TKroProgramListItem::Released()
{
    TKroDeskTop* desktop = RegisteredDeskTop();
    // The desktop is tested before the dialog is created, so that none is built with nowhere to
    // open it. This dialog is a new one, not the one AcceptsElement tested.
    if (Element && desktop)
        desktop->OpenWindow(Element->CreateProgramDialog());
}
