#include "TKroGroup.h"

#include "core/TKroEvent.h"

TKroGroup::TKroGroup(TKroRect bounds)
    : TKroView(bounds)
{
    State &= ~VsSelectable;
}

TKroGroup::~TKroGroup() { FreeChildren(); }

// Children are served from the top of the stacking order down. A child that
// used a touch clears it from the event, so views behind it no longer see the
// touch but still see every other request. The view below is read after each
// child was served, so the walk follows the list as the child left it: a view
// it removed is skipped, a view it put at the bottom is served. A child that
// left the group while served has no links any more and ends the walk; its
// removal is noted in the walk's record instead of reading the links of a view
// that may already be deleted.
void TKroGroup::HandleEvent(TKroEvent& event)
{
    if (!event.What)
        return;
    ServeChildren(event, false, [](const TKroView*) { return true; });
}

void TKroGroup::ForgetServed(TKroView* view)
{
    for (FanOut* walk = Serving; walk; walk = walk->Outer)
        if (!view || walk->Child == view)
            walk->Child = nullptr;
}

void TKroGroup::LoadTexts()
{
    for (TKroView* child = First; child; child = child->Next)
        child->LoadTexts();
}

void TKroGroup::Clear() { FreeChildren(); }

// Nested groups empty themselves before they are deleted.
void TKroGroup::FreeChildren()
{
    TKroView* child = First;
    while (child) {
        TKroView* next = child->Next;
        child->Clear();
        delete child;
        child = next;
    }
    First = nullptr;
    Last = nullptr;
    Current = nullptr;
    ForgetServed(nullptr);
}

int TKroGroup::RemoveChild(TKroView* view)
{
    if (!Contains(view))
        return 0;
    Remove(view);
    return 1;
}

// No exposure test here: each child decides whether it paints.
void TKroGroup::Draw()
{
    for (TKroView* child = First; child; child = child->Next)
        child->Draw();
}

void TKroGroup::MoveBy(TKroPoint offset)
{
    TopLeft += offset;
    BottomRight += offset;
    for (TKroView* child = First; child; child = child->Next)
        child->MoveBy(offset);
}

void TKroGroup::ShiftBy(TKroPoint offset)
{
    for (TKroView* child = First; child; child = child->Next)
        child->ShiftBy(offset);
}

void TKroGroup::SelectNext()
{
    if (!Current)
        return;
    TKroView* candidate = Current;
    for (;;) {
        candidate = candidate->Next ? candidate->Next : First;
        if (candidate == Current)
            return;
        if (candidate->HasState(VsEnabled | VsSelectable))
            break;
    }
    Current->State &= ~VsCurrent;
    candidate->State |= VsCurrent;
    Current = candidate;
}

// Going back accepts any enabled child, selectable or not.
void TKroGroup::SelectPrevious()
{
    if (!Current)
        return;
    TKroView* candidate = Current;
    for (;;) {
        candidate = candidate->Previous ? candidate->Previous : Last;
        if (candidate == Current)
            return;
        if (candidate->HasState(VsEnabled))
            break;
    }
    Current->State &= ~VsCurrent;
    candidate->State |= VsCurrent;
    Current = candidate;
}

void TKroGroup::Enable()
{
    for (TKroView* child = First; child; child = child->Next)
        child->Enable();
}

void TKroGroup::Disable()
{
    for (TKroView* child = First; child; child = child->Next)
        child->Disable();
}

void TKroGroup::Expose()
{
    State |= VsExposed;
    for (TKroView* child = First; child; child = child->Next)
        child->Expose();
}

void TKroGroup::Conceal()
{
    State &= ~VsExposed;
    for (TKroView* child = First; child; child = child->Next)
        child->Conceal();
}

void TKroGroup::SetState(uint32_t bits)
{
    State |= bits;
    for (TKroView* child = First; child; child = child->Next)
        child->SetState(bits);
}

void TKroGroup::ClearState(uint32_t bits)
{
    State &= ~bits;
    for (TKroView* child = First; child; child = child->Next)
        child->ClearState(bits);
}

void TKroGroup::Activate()
{
    for (TKroView* child = First; child; child = child->Next)
        child->Activate();
}

// The current child keeps its focus marks.
void TKroGroup::Deactivate()
{
    for (TKroView* child = First; child; child = child->Next)
        if (child != Current)
            child->Deactivate();
}

void TKroGroup::Unhighlight()
{
    for (TKroView* child = First; child; child = child->Next)
        child->Unhighlight();
}

void TKroGroup::SettingsChanged()
{
    for (TKroView* child = First; child; child = child->Next)
        child->SettingsChanged();
}

void TKroGroup::AppendChild(TKroView* view)
{
    view->Previous = Last;
    view->Next = nullptr;
    if (Last)
        Last->Next = view;
    else
        First = view;
    Last = view;
    view->Owner = this;
    view->MoveBy(TopLeft);
}

void TKroGroup::Insert(TKroView* view)
{
    if (!view)
        return;
    AppendChild(view);
    if (!Current && (view->State & VsSelectable)) {
        Current = view;
        view->SetState(VsCurrent);
    }
}

// The old current child loses its mark even when the new view cannot take
// the focus; the reference itself only moves to a selectable view.
void TKroGroup::InsertFirst(TKroView* view)
{
    if (!view)
        return;
    view->Previous = nullptr;
    view->Next = First;
    if (First)
        First->Previous = view;
    else
        Last = view;
    First = view;
    view->Owner = this;
    if (Current)
        Current->ClearState(VsCurrent);
    if (view->State & VsSelectable) {
        Current = view;
        view->SetState(VsCurrent);
    }
    view->MoveBy(TopLeft);
}

int TKroGroup::Contains(TKroView* view)
{
    for (TKroView* child = First; child; child = child->Next)
        if (child == view)
            return 1;
    return 0;
}

// A removed current child is no longer anyone's focus: the group forgets it
// and the view loses its mark, so no reference to a view that may be deleted
// next stays behind.
void TKroGroup::Remove(TKroView* view)
{
    if (view->Previous)
        view->Previous->Next = view->Next;
    else
        First = view->Next;
    if (view->Next)
        view->Next->Previous = view->Previous;
    else
        Last = view->Previous;
    if (view == Current) {
        Current = nullptr;
        view->State &= ~VsCurrent;
    }
    view->Previous = nullptr;
    view->Next = nullptr;
    view->MoveBy(TKroPoint {} - TopLeft);
    view->Owner = nullptr;
    ForgetServed(view);
}

TKroView* TKroGroup::RemoveLast()
{
    TKroView* view = Last;
    if (view)
        Remove(view);
    return view;
}
