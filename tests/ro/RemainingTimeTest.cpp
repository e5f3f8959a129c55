/*
 * Checks how timed phases turn 100 ms ticks into the time text, and how a process joins its own
 * status text with the phase's name and time. The phases are driven either directly, by Enter and
 * HandleEvent, or through the unit, which selects a process and passes ticks on to its current
 * phase. The second half covers a phase that counts seconds towards the interval of another
 * process. That phase reads the linked process's interval and flags and puts a count-down view
 * into the unit's status bar, so the view's presence and ownership are checked along with the
 * count.
 */
#include "ProcessFixture.h"
#include "ProcessTexts.h"

#include "gui/RecordingScreen.h"
#include "gui/TKroIntTimeView.h"
#include "ro/TKroSubProcessStartIntervall.h"
#include "support/TestDataRoot.h"
#include "support/TestLanguage.h"

#include <string>
#include <vector>

namespace {

// Holds the end mark alone, so a phase built with it for both code lists has no codes.
constexpr uint32_t NoCodes[] = { PhaseListEnd };

std::string TimeText(TKroSubProcess& phase)
{
    // The time starts as "?", so an empty result proves that the phase wrote an empty text and did
    // not just leave the buffer alone.
    char text[64] = "";
    char time[16] = "?";
    phase.GetStatusText(text, sizeof text, time, sizeof time);
    return time;
}

// A tick of 100 ms, with the second or without it.
TKroEvent Tick(uint8_t bits = Tick100Ms)
{
    TKroEvent event;
    event.What = EvTick;
    event.TickBits = bits;
    return event;
}

class RemainingTimeTest : public ProcessFixture {
protected:
    TestDataRoot Root;
    TestLanguage Texts { Root, ProcessTexts };
};

TEST_F(RemainingTimeTest, TheTimeTextCountsDown)
{
    struct Case {
        int32_t Time;
        int32_t Unit;
        int Ticks;
        const char* Text;
    };
    // The time left is rounded up. After 55 of 100 ticks 4.5 s remain and show as 5s; after 599 of
    // 3000 ticks 240.1 s remain and still show as 5m. The change to seconds comes at exactly 600
    // ticks left: 2399 ticks leave 60.1 s, shown as 2m, and 2400 leave 60s.
    const Case cases[] = {
        { 10, 0, 0, "  10s" },
        { 10, 0, 9, "  10s" },
        { 10, 0, 55, "   5s" },
        { 10, 0, 100, "   0s" },
        { 5, 1, 0, "   5m" },
        { 5, 1, 599, "   5m" },
        { 5, 1, 600, "   4m" },
        { 5, 1, 2399, "   2m" },
        { 5, 1, 2400, "  60s" },
        { 5, 1, 2990, "   1s" },
        { 5, 1, 3000, "   0s" },
        { 1, 1, 0, "  60s" },
        { 1, 3, 10, "  59s" },
        { 1234, 0, 0, "1234s" },
    };
    for (const Case& c : cases) {
        TKroSubProcessTime phase(1, PhaseNameNumbered, c.Time, c.Unit, &Unit->Activator, NoCodes, NoCodes);
        phase.Enter();
        TKroEvent tick = Tick();
        for (int i = 0; i < c.Ticks; ++i)
            phase.HandleEvent(tick);
        EXPECT_EQ(TimeText(phase), c.Text) << c.Time << " " << c.Unit << " " << c.Ticks;
        // Holds for the rows that reach 0s too: the phase ends on the tick after the one that used
        // up its time.
        EXPECT_FALSE(phase.IsDone());
    }
}

// Five minutes show 5 m to 2 m, then the last minute in seconds.
TEST_F(RemainingTimeTest, MinutesNeverShowOneMinute)
{
    TKroSubProcessTime phase(1, PhaseNameNumbered, 5, 1, &Unit->Activator, NoCodes, NoCodes);
    phase.Enter();
    std::vector<std::string> shown { TimeText(phase) };
    TKroEvent tick = Tick();
    while (!phase.IsDone()) {
        phase.HandleEvent(tick);
        if (!phase.IsDone() && TimeText(phase) != shown.back())
            shown.push_back(TimeText(phase));
    }
    // Four minute texts, 5m to 2m, and 61 second texts, 60s to 0s.
    ASSERT_EQ(shown.size(), 65u);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 6),
        (std::vector<std::string> { "   5m", "   4m", "   3m", "   2m", "  60s", "  59s" }));
    EXPECT_EQ(shown.back(), "   0s");
}

TEST_F(RemainingTimeTest, ARunningPhaseAsksForItsTimeToBeRedrawn)
{
    TKroSubProcessTime phase(1, PhaseNameNumbered, 1, 0, &Unit->Activator, NoCodes, NoCodes);
    phase.Enter();
    // Drops whatever Enter left in the flags, so the checks below see just what the events set.
    phase.Flags = 0;
    TKroEvent none;
    phase.HandleEvent(none);
    EXPECT_EQ(phase.GetFlags(), 0u);
    TKroEvent tick = Tick();
    phase.HandleEvent(tick);
    EXPECT_EQ(phase.GetFlags(), uint32_t(PhaseTimeRedraw));
    // One second is ten ticks. With the one above these make eleven: the tenth brings the counter
    // to 0, the eleventh sets the done flag and must not take the unsigned counter below 0.
    for (int i = 0; i < 10; ++i)
        phase.HandleEvent(tick);
    EXPECT_EQ(phase.GetFlags(), uint32_t(PhaseTimeRedraw | PhaseDone));
    EXPECT_EQ(phase.Counter, 0u);
}

TEST_F(RemainingTimeTest, TheStatusTextNamesTheProcessAndThePhase)
{
    struct Case {
        int32_t NameIndex;
        const char* Name;
        const char* Text;
    };
    // Indexes count from 0, so 2 is the third name of the section. Index 9 lies beyond its four
    // names and gives an empty name, but the separator stays. A numbered phase adds its number
    // alone to the process text, without the word "Step".
    const Case cases[] = {
        { PhaseNameNumbered, "Step 2", "Rinsing 2" },
        { PhaseNameStep, "Step", "Rinsing" },
        { 2, "High pressure", "Rinsing : High pressure" },
        { 9, "", "Rinsing : " },
    };
    for (const Case& c : cases) {
        TKroProcess* process = AddProcess(NewProcess());
        // A duration of 0 makes the unit skip this phase, so the current one is the second, with
        // number 2 and 3 s.
        process->AddPhase(new TKroSubProcessTime(1, c.NameIndex, 0, 0, &Unit->Activator, NoCodes, NoCodes));
        process->AddPhase(new TKroSubProcessTime(2, c.NameIndex, 3, 0, &Unit->Activator, NoCodes, NoCodes));
        process->LoadTexts();
        EXPECT_STREQ(process->GetText(), "Rinse");
        EXPECT_STREQ(process->GetStatusText(), "Rinsing");
        Unit->Select(process);
        EXPECT_STREQ(process->GetCurrentPhase()->GetName(), c.Name);
        char text[64];
        char time[16];
        process->GetStatusText(text, sizeof text, time, sizeof time);
        EXPECT_STREQ(text, c.Text);
        EXPECT_STREQ(time, "   3s");
        Unit->RemoveChild(process);
        delete process;
    }
}

TEST_F(RemainingTimeTest, PlainPhasesAndHiddenTimesShowNoTime)
{
    TKroProcess* process = AddProcess(NewProcess());
    // The phase has a valid name index, yet its name must not appear in the status text, because
    // the phase is not a timed one.
    process->AddPhase(new TKroSubProcess(1, 2, &Unit->Activator, NoCodes, NoCodes));
    process->LoadTexts();
    char text[64];
    char time[16] = "x";
    process->GetStatusText(text, sizeof text, time, sizeof time);
    EXPECT_STREQ(text, "Rinsing") << "without a current phase";
    EXPECT_STREQ(time, "");
    Unit->Select(process);
    // Filled again, as the call above emptied it; otherwise the next check would pass without a
    // write.
    std::snprintf(time, sizeof time, "x");
    process->GetStatusText(text, sizeof text, time, sizeof time);
    EXPECT_STREQ(text, "Rinsing");
    EXPECT_STREQ(time, "");

    TKroSubProcessTime timed(1, PhaseNameNumbered, 10, 0, &Unit->Activator, NoCodes, NoCodes);
    timed.Enter();
    timed.Flags |= PhaseNoTimeShown;
    EXPECT_EQ(TimeText(timed), "");
    // Entering again drops the flag that hides the time.
    timed.Enter();
    EXPECT_EQ(TimeText(timed), "  10s");
}

TEST_F(RemainingTimeTest, StatusTextsAreCutToTheirBuffers)
{
    TKroProcess* process = AddProcess(NewProcess());
    process->AddPhase(new TKroSubProcessTime(1, 2, 1234, 0, &Unit->Activator, NoCodes, NoCodes));
    process->LoadTexts();
    Unit->Select(process);
    // One byte goes to the terminator: 12 bytes hold the 11 characters of "Rinsing : H", and 4
    // bytes cut "1234s" to "123".
    char text[12];
    char time[4];
    process->GetStatusText(text, sizeof text, time, sizeof time);
    EXPECT_STREQ(text, "Rinsing : H");
    EXPECT_STREQ(time, "123");
    // Exactly the process text and its terminator, so nothing of the phase's name fits.
    char full[8];
    process->GetStatusText(full, sizeof full, time, sizeof time);
    EXPECT_STREQ(full, "Rinsing");
}

// A process with an interval of its own, as the interval rinses have.
class IntervalProcess : public TKroProcess {
public:
    explicit IntervalProcess(uint32_t interval)
        : TKroProcess("[Rinse]", 4, TKroRect { 0, 20, 800, 40 }, nullptr, 5300)
        , Interval(interval)
    {
        Prop = ProcessEnabled | ProcessActive;
    }
    // Hands out the address of the field, so a test that sets Interval changes what the phase
    // reads through this pointer.
    uint32_t* GetIntervalLimit() override { return &Interval; }
    int32_t* GetIntervalUnit() override { return &Unity; }

    uint32_t Interval;
    int32_t Unity = 1;
};

// A standby-like process whose only phase waits for the interval of a
// linked process and shows its count-down in the unit's status bar.
class StartIntervalTest : public ProcessFixture {
protected:
    StartIntervalTest()
    {
        Waiting->AddPhase(Phase);
        Unit->Bar->Expose();
    }
    void Seconds(int count)
    {
        // Each pass stands for a whole second, as it carries the second bit; the count ignores
        // passes with the 100 ms bit alone.
        for (int i = 0; i < count; ++i)
            Pass(Tick100Ms | TickSecond);
    }
    bool Shown() { return Unit->Bar->Contains(Phase->GetCountDownView()); }

    ScreenInRegistry Display;
    IntervalProcess* Linked = static_cast<IntervalProcess*>(AddProcess(new IntervalProcess(100)));
    TKroProcess* Waiting = AddProcess(NewProcess(1, 0));
    // Must stay declared after Linked, whose value it takes when the members are initialised in
    // order.
    TKroSubProcessStartIntervall* Phase = new TKroSubProcessStartIntervall(
        1, PhaseNameNumbered, Unit->Bar, Linked, &Unit->Activator, NoCodes, NoCodes);
};

TEST_F(StartIntervalTest, ItIsDueWhenTheLinkedIntervalIsUp)
{
    Build();
    Unit->Select(Waiting);
    EXPECT_EQ(Phase->Kind, PhaseKindStartInterval);
    EXPECT_EQ(Phase->GetDuration(), uint32_t(PhaseUntimed));
    EXPECT_TRUE(Shown());
    Passes(50);
    EXPECT_EQ(Phase->Count, 0u) << "seconds only";
    // The interval is 100 s: 99 leave it open, the next makes it due, and it stays due beyond
    // that.
    Seconds(99);
    EXPECT_FALSE(Phase->IsIntervalDue());
    Seconds(1);
    EXPECT_TRUE(Phase->IsIntervalDue());
    Seconds(10);
    EXPECT_TRUE(Phase->IsIntervalDue());
    EXPECT_FALSE(Phase->IsDone()) << "its process leaves it";
    EXPECT_EQ(Waiting->GetCurrentPhase(), Phase);
}

TEST_F(StartIntervalTest, ALinkedProcessNotEnabledAndActiveIsNeverDue)
{
    // The three combinations that lack at least one of the two flags. 150 s is well past the
    // interval of 100, so the flags alone keep the phase from being due.
    for (uint32_t prop : { uint32_t(ProcessActive), uint32_t(ProcessEnabled), 0u }) {
        Linked->Prop = prop;
        Build();
        Unit->Select(Waiting);
        Seconds(150);
        EXPECT_FALSE(Phase->IsIntervalDue()) << prop;
        EXPECT_FALSE(Shown()) << prop;
    }
}

TEST_F(StartIntervalTest, WithoutALinkedIntervalItIsNeverDue)
{
    TKroProcess* plain = AddProcess(NewProcess());
    // Both flags are set, so just the lack of an interval can keep the phase from being due. Its
    // view is still drawn, with a zero time.
    plain->Prop = ProcessEnabled | ProcessActive;
    auto* phase = new TKroSubProcessStartIntervall(
        1, PhaseNameNumbered, Unit->Bar, plain, &Unit->Activator, NoCodes, NoCodes);
    TKroProcess* waiting = AddProcess(NewProcess(1, 0));
    waiting->AddPhase(phase);
    Build();
    Unit->Select(waiting);
    Seconds(10);
    EXPECT_FALSE(phase->IsIntervalDue());
    Unit->Bar->Draw();
    EXPECT_EQ(Display.Screen.Calls.back(), "text 602,455 '0:00m' 14");

    auto* unlinked = new TKroSubProcessStartIntervall(
        2, PhaseNameNumbered, Unit->Bar, nullptr, &Unit->Activator, NoCodes, NoCodes);
    waiting->AddPhase(unlinked);
    // Entered by hand, because the unit selected the process when it had the first phase alone.
    unlinked->Enter();
    unlinked->RefreshView();
    EXPECT_FALSE(unlinked->IsIntervalDue());
    EXPECT_FALSE(Unit->Bar->Contains(unlinked->GetCountDownView()));
}

TEST_F(StartIntervalTest, TheStatusBarShowsTheTimeLeft)
{
    Build();
    Unit->Select(Waiting);
    Seconds(40);
    // Forgets earlier drawing, so the comparison covers this one Draw.
    Display.Screen.Calls.clear();
    Unit->Bar->Draw();
    EXPECT_EQ(Display.Screen.Calls, (std::vector<std::string> { "fill 592,440-700,480 1", "fill 592,445-700,477 0",
                                        "text 602,455 '0:59m' 14" }));

    // The longer interval moves the text from the "m" form to the "h" form.
    Linked->Interval = 400;
    Unit->Select(Waiting);
    Display.Screen.Calls.clear();
    Unit->Bar->Draw();
    EXPECT_EQ(Display.Screen.Calls.back(), "text 602,455 '0:07h' 14");
}

TEST_F(StartIntervalTest, TheCountDownFollowsTheLinkedProcess)
{
    Build();
    Unit->Select(Waiting);
    Seconds(30);
    Linked->Deactivate();
    // The refresh is what makes the phase notice the linked process's change; it takes the view
    // out and sets the count back from 30 to 0.
    Waiting->RefreshPhaseView();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Phase->Count, 0u);
    Linked->Activate();
    Waiting->RefreshPhaseView();
    EXPECT_TRUE(Shown());
    Waiting->RefreshPhaseView();
    EXPECT_TRUE(Shown());
    // First and last being the same view shows that the second refresh did not insert it again.
    EXPECT_EQ(Unit->Bar->First, Unit->Bar->Last) << "inserted once";

    Seconds(5);
    Waiting->Stop();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Phase->Count, 0u);
}

// The bar deletes the view it shows when it goes first; a phase that goes
// first takes its view out of the bar.
TEST_F(StartIntervalTest, TheCountDownViewIsDeletedOnce)
{
    Build();
    Unit->Select(Waiting);
    ASSERT_TRUE(Shown());
    // Taken out of the unit before the delete, so the unit keeps no pointer to a deleted process.
    Unit->RemoveChild(Waiting);
    delete Waiting;
    EXPECT_EQ(Unit->Bar->First, nullptr);

    // Waiting and its phase are gone, so the opposite order needs a pair of its own.
    TKroProcess* again = AddProcess(NewProcess(1, 0));
    auto* phase = new TKroSubProcessStartIntervall(
        1, PhaseNameNumbered, Unit->Bar, Linked, &Unit->Activator, NoCodes, NoCodes);
    again->AddPhase(phase);
    Build();
    Unit->Select(again);
    ASSERT_TRUE(Unit->Bar->Contains(phase->GetCountDownView()));
    delete Unit->Bar;
    // Cleared by hand, as the delete leaves the unit's pointer dangling.
    Unit->Bar = nullptr;
    // The phase has to forget the view the bar deleted, or its own end would delete it a second
    // time.
    EXPECT_EQ(phase->GetCountDownView(), nullptr);
}

} // namespace
