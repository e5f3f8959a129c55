#include "TKroDeskTop.h"

#include "core/CommandCodes.h"
#include "core/TKroEvent.h"

namespace {

constexpr int32_t MenuShift = 200;
// Up to this many menus stand side by side.
constexpr uint32_t MenusInPlace = 2;

} // namespace

TKroDeskTop::TKroDeskTop(TKroRect bounds)
    : TKroGroup(bounds)
{
}

// The view below is noted before each window is served, since the window
// served may be closed and deleted on the way. A window that leaves both a
// close request and CmClose closes the view below it too; the pass ends
// there, as that view is gone.
void TKroDeskTop::HandleEvent(TKroEvent& event)
{
    TKroView* child = Last;
    while (child) {
        TKroView* below = child->Previous;
        child->HandleEvent(event);
        int closed = 0;
        if (event.CloseRequest) {
            event.CloseRequest = 0;
            CloseTopWindow();
            ++closed;
        }
        if (event.Command == CmClose) {
            CloseTopWindow();
            event.LastCommand = CmClose;
            event.Command = 0;
            ++closed;
        }
        if (closed > 1 && !Contains(below))
            return;
        child = below;
    }
}

void TKroDeskTop::Draw()
{
    for (TKroView* child = First; child; child = child->Next)
        if (child->TopLeft.x >= 0)
            child->Draw();
}

void TKroDeskTop::RevealAll() {}

void TKroDeskTop::InsertWindow(TKroView* view)
{
    if (!view)
        return;
    bool moved = false;
    if (view->State & VsWindow) {
        if (WindowCount >= MenusInPlace) {
            MoveWindows(TKroPoint { -MenuShift, 0 });
            moved = true;
        }
        ++WindowCount;
    }
    TKroGroup::Insert(view);
    if (moved)
        Draw();
    else
        view->Draw();
}

void TKroDeskTop::OpenWindow(TKroView* view)
{
    InsertWindow(view);
    if (view)
        view->State |= VsDesktopOwned;
}

// A closed overlay box leaves the window below to repaint its background; a
// closed window does not.
void TKroDeskTop::CloseTopWindow()
{
    TKroView* closed = RemoveLast();
    LastClosed = closed;
    bool moved = false;
    bool overlay = false;
    if (closed) {
        if (closed->State & VsWindow) {
            if (WindowCount > MenusInPlace) {
                MoveWindows(TKroPoint { MenuShift, 0 });
                moved = true;
            }
            if (WindowCount)
                --WindowCount;
        }
        overlay = closed->State & VsOverlay;
        if (closed->State & VsDesktopOwned)
            delete closed;
    }
    if (Last)
        Last->Unhighlight();
    if (moved) {
        Draw();
    } else if (Last) {
        if (!overlay)
            Last->ClearState(VsRepaintBackground);
        Last->Draw();
    }
}

void TKroDeskTop::Idle() {}

void TKroDeskTop::MoveWindows(TKroPoint offset)
{
    for (TKroView* child = First; child; child = child->Next)
        if (child->State & VsWindow)
            child->MoveBy(offset);
}
