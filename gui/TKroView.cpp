/*
 * Gives every view its default behaviour: keeping its rectangle and state bits, and answering
 * neutrally to whatever it does not support. Derived views override what they need. State changes
 * here only set or clear bits and draw nothing; isolation requests climb the Owner links.
 */
#include "TKroView.h"

#include "TKroGroup.h"

TKroView::TKroView(TKroRect bounds)
    : TopLeft(bounds.First())
    , BottomRight(bounds.Second())
{
}

int TKroView::RemoveChild(TKroView*) { return 0; }
void TKroView::NotifyRelated(TKroGroup*) {}
void TKroView::ResolveLinks(TKroGroup*) {}
void TKroView::Press(TKroEvent&) {}
void TKroView::Draw() {}

// Calls the virtual ShiftBy, so a class that overrides only ShiftBy changes MoveBy as well.
void TKroView::MoveBy(TKroPoint offset) { ShiftBy(offset); }

void TKroView::ShiftBy(TKroPoint offset)
{
    TopLeft += offset;
    BottomRight += offset;
}

void TKroView::SetBounds(TKroRect bounds)
{
    TopLeft = bounds.First();
    BottomRight = bounds.Second();
    // With the owner's corner at (100, 50), the rectangle 10, 10, 60, 30 becomes 110, 60, 160, 80.
    // Without an owner the values stay relative until insertion.
    if (Owner) {
        TopLeft += Owner->TopLeft;
        BottomRight += Owner->TopLeft;
    }
}

void TKroView::SelectNext() {}
void TKroView::SelectPrevious() {}
void TKroView::Enable() { State |= VsEnabled; }
void TKroView::Disable() { State &= ~VsEnabled; }
void TKroView::ValueChanged() {}
// Drawing code tests this bit itself, so a concealed view keeps its place but paints nothing.
void TKroView::Expose() { State |= VsExposed; }
void TKroView::Conceal() { State &= ~VsExposed; }
// A plain view is its own page; a tab answers with the separate page it holds.
TKroView* TKroView::GetPage() { return this; }
TKroView* TKroView::CreateEditorPage(TKroRect) { return nullptr; }
TKroView* TKroView::CreateRelationDialog() { return nullptr; }
TKroView* TKroView::CreateProgramDialog() { return nullptr; }

void TKroView::SetHorizontalSpan(int32_t x1, int32_t x2)
{
    // An unowned view takes the span as given; the vertical position is untouched either way.
    const int32_t origin = Owner ? Owner->TopLeft.x : 0;
    TopLeft.x = x1 + origin;
    BottomRight.x = x2 + origin;
}

void TKroView::SetState(uint32_t bits) { State |= bits; }
void TKroView::ClearState(uint32_t bits) { State &= ~bits; }
// Empty rather than null, so the result can be measured or drawn directly; GetValueText, by
// contrast, answers null.
const char* TKroView::GetText() { return ""; }
const char* TKroView::GetShortText() { return ""; }
const char* TKroView::GetStatusText() { return ""; }
void TKroView::Activate() { State |= VsActive; }
// The highlight goes too, and Activate does not bring it back.
void TKroView::Deactivate() { State &= ~(VsActive | VsHighlighted); }
void TKroView::Initialise() {}
void TKroView::Enter() {}
uint32_t TKroView::GetValue() { return NoViewValue; }
int TKroView::IsModified() { return 0; }
void TKroView::RevealAll() {}
void TKroView::Unhighlight() {}

// The owner is asked to isolate this view, whatever view was passed in.
TKroView* TKroView::IsolateChild(TKroView*)
{
    if (!Owner)
        return this;
    // Passing this at each level tells an owner which of its own children the request came
    // through, however deep it began.
    return Owner->IsolateChild(this);
}

TKroView* TKroView::ReleaseIsolation()
{
    // A view without an owner ends the climb and answers with itself.
    if (!Owner)
        return this;
    return Owner->ReleaseIsolation();
}

void TKroView::ControlOn(uint32_t) {}
void TKroView::ControlOff() {}
TKroView* TKroView::CreateManualMenu() { return nullptr; }
const char* TKroView::GetValueText() { return nullptr; }
int TKroView::UpdateStatus() { return 0; }
int TKroView::TakeModeChange() { return 0; }
void TKroView::SettingsChanged() {}
void TKroView::ApplyActivation() {}
int TKroView::Apply() { return 0; }
void TKroView::LeavePage() {}
void TKroView::RequestRedraw() {}
