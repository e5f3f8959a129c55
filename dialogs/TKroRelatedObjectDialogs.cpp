/*
 * Shows the objects of a related-object list as dialog rows, as a scrolling page or as tabs, and
 * commits the choices made there. The constructors walk the list, pass over disabled objects and
 * those the mask rejects, and insert the editor that the object itself creates. Choices wait in
 * the objects until CommitRequested is called, on CmClose in the two dialogs and in Apply on the
 * page. MakeRelatedObjectDialog picks the tab dialog for alarms and the recorder.
 */
#include "TKroRelatedObjectDialogs.h"

#include "DialogMakers.h"
#include "TKroRowsViews.h"
#include "core/CommandCodes.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "gui/BuiltInImages.h"
#include "gui/Colours.h"
#include "gui/TKroScreen.h"
#include "logging/TKroAlarm.h"
#include "logging/TKroAlarmLog.h"
#include "process/TKroControl.h"
#include "process/TKroElement.h"
#include "process/TKroRecorder.h"
#include "process/TKroRelatedObject.h"
#include "process/TKroRelatedObjectList.h"

namespace {

constexpr int32_t RowSpacing = 40;
// The number a related-object tab dialog is made with, before it takes the
// element's "wnp".
constexpr uint32_t TabDialogNumber = 9999;
constexpr uint32_t AlarmItemMask = 0x100000;

TKroRelatedObject* NextObject(TKroRelatedObject* object) { return static_cast<TKroRelatedObject*>(object->Link); }

int CommitAll(TKroRelatedObjectList& list)
{
    // The loop does not stop at the first change, since the remaining objects still have to
    // commit; an empty list answers 0.
    int changed = 0;
    for (TKroRelatedObject* object = list.FirstItem(); object; object = NextObject(object)) {
        if (object->CommitRequested())
            changed = 1;
    }
    return changed;
}

} // namespace

TKroDialogRelatedObject::TKroDialogRelatedObject(TKroRelatedObjectList& list, const char* title, uint32_t number,
    uint32_t mask, TKroRect bounds, int32_t firstRowY)
    : TKroDialog(title, number, bounds)
    , List(list)
    , FirstRowY(firstRowY)
{
    // Counts the rows really made, so an object without an editor leaves no gap: from a first y of
    // 20 the rows start at 20, 60 and 100. One shared bit satisfies the mask here, while the
    // scroller below wants all of them: kind bits 2 pass mask 6 here but not there.
    int32_t k = 0;
    for (TKroRelatedObject* object = List.FirstItem(); object; object = NextObject(object)) {
        if (!object->IsEnabled() || !(object->KindBits() & mask))
            continue;
        const int32_t y = FirstRowY + RowSpacing * k;
        if (TKroView* row = object->CreateEditorWidget(number, { 0, y, 100, y + RowSpacing + 2 })) {
            Insert(row);
            ++k;
        }
    }
}

void TKroDialogRelatedObject::HandleEvent(TKroEvent& event)
{
    TKroDialog::HandleEvent(event);
    if (event.Command == CmClose)
        CommitAll(List);
}

TKroScrollerRelatedObject::TKroScrollerRelatedObject(TKroRelatedObjectList& list, uint32_t numberBase,
    uint32_t mask, const char* title, TKroRect bounds, int32_t firstRowY)
    : TKroScroller(title, bounds, ColGrey)
    , List(list)
    , Mask(mask)
    , FirstRowY(firstRowY)
    , NumberBase(numberBase)
{
    // During construction this runs the BuildRows of this class, even where a derived class
    // overrides it.
    BuildRows();
}

void TKroScrollerRelatedObject::BuildRows()
{
    // Old rows are removed first, so that building again does not double them.
    Clear();
    uint32_t number = NumberBase + 4;
    int32_t k = 0;
    for (TKroRelatedObject* object = List.FirstItem(); object; object = NextObject(object)) {
        // Has to stand before the filter: objects that get no row are told their number as well,
        // and below it the numbering would depend on the mask.
        object->NotifyControl(number);
        if (!object->IsEnabled() || (object->KindBits() & Mask) != Mask)
            continue;
        const int32_t y = FirstRowY + RowSpacing * k;
        if (TKroView* row = object->CreateEditorWidget(number, { 20, y, 85, y + RowSpacing })) {
            Insert(row);
            ++k;
        }
    }
}

int TKroScrollerRelatedObject::Apply() { return CommitAll(List); }

TKroTabItemRelatedObject::TKroTabItemRelatedObject(TKroRelatedObject& object, int32_t row, TKroView* page)
    : TKroTabItem(object.Name(), object.GetItemFlags(), row, page)
    , Object(object)
{
}

const char* TKroTabItemRelatedObject::GetText() { return Object.GetControl()->Name(); }

int TKroTabItemRelatedObject::Apply() { return Object.CommitRequested(); }

TKroBitMap* TKroTabItemRelatedObject::GetCheckGlyph()
{
    if (!(Object.RequestedState & RelatedChoiceBits))
        return nullptr;
    return (State & VsHighlighted) ? &ImgTickOnYellow : &ImgTickOnWhite;
}

void TKroTabItemRelatedObject::Draw()
{
    TKroScreen* screen = Registry.RegScreen;
    if (!screen || !(State & VsExposed) || !(State & VsEnabled))
        return;
    // Text and tick are placed from the tab's middle: a tab from y 40 to 60 has its text at 47 and
    // its tick at 48.
    const int32_t y = (TopLeft.y + BottomRight.y) / 2 - 3;
    const bool highlighted = State & VsHighlighted;
    screen->FillRect(TopLeft.x, TopLeft.y + 1, BottomRight.x, BottomRight.y, highlighted ? ColYellow : ColWhite);
    screen->DrawText(TopLeft.x + 20, y, GetText(), highlighted ? ColDarkBlue : ColBlack);
    if (TKroBitMap* glyph = GetCheckGlyph())
        screen->DrawBitmap(TopLeft.x + 4, y + 1, glyph, OrientAsRead);
}

TKroTabDialogRelatedObject::TKroTabDialogRelatedObject(TKroElement& element, uint32_t mask, const char* title,
    TKroRect bounds)
    : TKroTabDialog(title, TabDialogNumber, bounds)
{
    // Replaces the provisional number given to the base, and comes before the early return so that
    // a dialog without a list is numbered too.
    WindowNumber = ProgramNumberBase(element);
    if (!element.RelatedList)
        return;
    int32_t k = 0;
    for (TKroRelatedObject* object = element.RelatedList->FirstItem(); object; object = NextObject(object)) {
        if (!object->IsEnabled() || !(object->KindBits() & mask))
            continue;
        if (TKroView* page = object->CreateEditorPage(PageRect))
            Insert(new TKroTabItemRelatedObject(*object, k++, page));
    }
}

void TKroTabDialogRelatedObject::HandleEvent(TKroEvent& event)
{
    TKroTabDialog::HandleEvent(event);
    if (event.Command != CmClose)
        return;
    // Each tab commits its own object here, whether or not its page was ever opened.
    for (TKroView* tab = Client->First; tab; tab = tab->Next)
        tab->Apply();
}

TKroView* MakeRelatedObjectDialog(TKroElement* element)
{
    // The alarm log has its own settings dialog.
    if (dynamic_cast<TKroAlarmLog*>(element))
        return nullptr;
    if (dynamic_cast<TKroAlarm*>(element))
        return new TKroTabDialogRelatedObject(*element, AlarmItemMask, element->GetText(), WideProgramDialogRect());
    if (dynamic_cast<TKroRecorder*>(element))
        return new TKroTabDialogRelatedObject(
            *element, RecorderRelationMask, element->GetText(), WideProgramDialogRect());
    return nullptr;
}
