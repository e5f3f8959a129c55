/*
 * Counts the seconds of a phase and compares them with the interval limit read from the linked
 * process. Second ticks raise Count, RefreshView clears it while the linked process is not
 * running, and IsIntervalDue compares the two. The count-down view and the phase point at each
 * other, so whichever is destroyed first must clear the other's pointer.
 */
#include "TKroSubProcessStartIntervall.h"

#include "TKroProcess.h"
#include "core/TKroEvent.h"
#include "gui/Colours.h"
#include "gui/TKroGroup.h"
#include "gui/TKroIntTimeView.h"

namespace {

// Shown when the linked process has no interval: the count-down shows 0.
constexpr uint32_t NoInterval = 0;

} // namespace

// The count-down text. The phase owns it, but the status bar deletes what it
// shows when it is destroyed first; the view then tells the phase.
class TKroSubProcessStartIntervall::CountDownView : public TKroIntTimeView {
public:
    CountDownView(TKroSubProcessStartIntervall* phase, const uint32_t& limit)
        : TKroIntTimeView(TKroRect { 10, 15, 100, 25 }, phase->Count, limit, ColYellow)
        , Phase(phase)
    {
    }
    ~CountDownView() override
    {
        // Null when the phase itself deletes the view; otherwise the phase must forget the view,
        // or it would later use and delete a dead pointer.
        if (Phase)
            Phase->CountDown = nullptr;
    }

    TKroSubProcessStartIntervall* Phase;
};

// The view is built from Count and Limit, so both must stay declared before CountDown in the
// class.
TKroSubProcessStartIntervall::TKroSubProcessStartIntervall(int32_t number, int32_t nameIndex, TKroGroup* statusBar,
    TKroProcess* linked, TKroObject* requester, const uint32_t* onList, const uint32_t* offList)
    : TKroSubProcess(number, nameIndex, requester, onList, offList)
    , Linked(linked)
    , Limit(linked ? linked->GetIntervalLimit() : nullptr)
    , StatusBar(statusBar)
    , CountDown(new CountDownView(this, Limit ? *Limit : NoInterval))
{
    Kind = PhaseKindStartInterval;
}

TKroSubProcessStartIntervall::~TKroSubProcessStartIntervall()
{
    if (!CountDown)
        return;
    // With the back link cut, the view's destructor leaves the dying phase alone.
    CountDown->Phase = nullptr;
    // The view must leave the group that holds it before it is deleted.
    if (CountDown->Owner)
        CountDown->Owner->Remove(CountDown);
    delete CountDown;
}

TKroIntTimeView* TKroSubProcessStartIntervall::GetCountDownView() const { return CountDown; }

bool TKroSubProcessStartIntervall::LinkedRuns() { return Linked && Linked->IsEnabledAndActive(); }

void TKroSubProcessStartIntervall::ShowCountDown()
{
    if (StatusBar && CountDown && !StatusBar->Contains(CountDown))
        StatusBar->Insert(CountDown);
}

void TKroSubProcessStartIntervall::HideCountDown()
{
    if (StatusBar && CountDown)
        StatusBar->RemoveChild(CountDown);
}

void TKroSubProcessStartIntervall::HandleEvent(TKroEvent& event)
{
    TKroSubProcess::HandleEvent(event);
    if ((event.What & EvTick) && (event.TickBits & TickSecond))
        ++Count;
}

void TKroSubProcessStartIntervall::Enter()
{
    TKroSubProcess::Enter();
    Count = 0;
    if (LinkedRuns())
        ShowCountDown();
}

void TKroSubProcessStartIntervall::Exit()
{
    TKroSubProcess::Exit();
    HideCountDown();
    Count = 0;
}

// With a limit of 30 the phase is due from Count 30 on and stays due until Count is cleared; a
// limit of 0 is due at once.
int TKroSubProcessStartIntervall::IsIntervalDue() { return LinkedRuns() && Limit && Count >= *Limit; }

void TKroSubProcessStartIntervall::RefreshView()
{
    if (!LinkedRuns()) {
        // Seconds counted so far are dropped, so a linked process that comes back has to wait its
        // full interval again.
        Count = 0;
        HideCountDown();
        return;
    }
    ShowCountDown();
}
