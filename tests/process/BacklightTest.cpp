/*
 * Tests the dimming of the panel on three levels: the back-light alone, the back-light inside the
 * display element, and a started device with a view on its desktop. Second ticks count up to the
 * dimming time, a pass writes the level to the hardware, and a touch restarts the count. A touch
 * on a dimmed panel is swallowed together with its release by clearing EvTouch in the event. The
 * channel group must be in the registry before a back-light is made, and settings are loaded
 * before Initialise.
 */
#include "MonitorFixture.h"
#include "core/TKroEvent.h"
#include "gui/TKroDeskTop.h"
#include "gui/TKroScreen.h"
#include "hardware/HKroBacklight.h"
#include "hardware/HKroGroup.h"
#include "hardware/HardwareAccess.h"
#include "process/TKroBacklight.h"
#include "process/TKroHardwareInterface.h"
#include "process/TKroLcdDisplay.h"
#include "process/TKroReference.h"
#include "shell/ReleaseDevice.h"
#include "shell/TKroApplication.h"
#include "simulator/SimulatorHost.h"
#include "support/LineStream.h"
#include "support/RecordText.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The "hwif" group binds the back-light to channel 1 of type 12. The caller's keys follow it, and
// a key left out keeps the value the object already has.
std::string Sub(const std::string& keys)
{
    return "<sub>\n<ttl>LD</ttl>\n<hwif>\n<hwn>1</hwn>\n<hwt>12</hwt>\n</hwif>\n" + keys + "</sub>\n";
}

// The back-light channel BL1 in the back-light group of the registry, where
// the back-light's binding item finds it when the back-light is made.
class BacklightGroup {
public:
    BacklightGroup()
    {
        // The level lives in the hardware registers, so they are reset before the test to keep out
        // what an earlier one wrote.
        ResetHardwareRegisters();
        Group.Add(Channel);
        Registry.RegHwGroup11 = &Group;
    }
    // The group goes away with this object, so the registry must not keep its address for the next
    // test.
    ~BacklightGroup() { Registry.RegHwGroup11 = nullptr; }

    HKroGroup Group { HwGroupBacklight };
    HKroBacklight* Channel = new HKroBacklight(1);
};

// The group is a base class because bases are built before members: the channel is registered by
// the time Light is made, and is taken out after Light is gone.
class BacklightTest : public ::testing::Test, protected BacklightGroup {
protected:

    void Start(const std::string& keys = "")
    {
        LoadFrom(Light, Sub(keys));
        Light.Initialise();
    }
    // A pass of the element stage, with the tick bits given.
    void Pass(uint8_t ticks = 0)
    {
        TKroEvent event;
        event.What = EvTick;
        event.TickBits = ticks;
        Light.HandleEvent(event);
    }
    // Each pass carries both tick bits and so counts as a full second; Seconds(600) is 600 passes,
    // not 6000.
    void Seconds(int count)
    {
        for (int i = 0; i < count; ++i)
            Pass(Tick100Ms | TickSecond);
    }
    // A touch as the pass hands it over; answers whether it goes on to the
    // views.
    bool Touch(uint32_t state)
    {
        // The back-light answers through the event itself: a swallowed touch has lost its EvTouch
        // bit, which turns the result into false.
        TKroEvent event;
        event.What = EvTouch;
        event.TouchState = state;
        Light.Touch(event);
        return event.What & EvTouch;
    }
    int32_t Level() { return ReadBacklightLevel(); }

    // Declared before Light, so the texts exist while the back-light is made and until it is
    // destroyed.
    BuiltInTexts Texts;
    TKroRoBacklight Light;
};

TEST_F(BacklightTest, TheBacklightIsAComponentOnTheBacklightChannel)
{
    EXPECT_EQ(Light.ReferenceControl->Number(), 4000u);
    EXPECT_EQ(Light.KindBits(), 0u);
    EXPECT_STREQ(Light.Tag(), "sub");
    const std::string saved = SavedText(Light);
    EXPECT_EQ(saved.rfind("<sub>\n<ttl>", 0), 0u) << saved;
    // A back-light that has loaded nothing saves the defaults: dimming on, 10 minutes, alarm
    // colour 1, menu colour 7.
    EXPECT_NE(saved.find("</hwif>\n<bgf>1</bgf>\n<time>10</time>\n<al>1</al>\n<menu>7</menu>\n</sub>\n"),
        std::string::npos)
        << saved;
    Start("<time>5</time>\n<al>3</al>\n<menu>0</menu>\n");
    EXPECT_EQ(Light.HardwareInterface->GetSelectedType(), HwTypeBacklight);
    EXPECT_EQ(Light.GetBoundChannel(), Channel);
    EXPECT_STREQ(Light.GetStatusText(), "BL1");
    EXPECT_TRUE(Light.IsEnabled());
    EXPECT_EQ(Light.DimmingTime, 5);
    EXPECT_EQ(Light.AlarmColour, 3);
    EXPECT_EQ(Light.MenuColour, 0);
}

// The default time of 10 minutes is 600 seconds. The first touch comes at second 599 and sets the
// count back, so 599 more seconds stay bright and the next one dims.
TEST_F(BacklightTest, ThePanelDimsAtTheExactSecondAndATouchThenOnlyWakesIt)
{
    Start();
    Seconds(599);
    // A pass without the second bit does not count, so the panel is still at second 599 here.
    Pass(Tick100Ms);
    EXPECT_EQ(Level(), 100);
    EXPECT_TRUE(Touch(TouchDown)) << "at second 599 the touch reaches the views";
    EXPECT_TRUE(Touch(TouchUp));
    Seconds(599);
    EXPECT_EQ(Level(), 100) << "the touch started the time again";
    Seconds(1);
    EXPECT_EQ(Level(), 10) << "second 600";
    Seconds(20);
    EXPECT_EQ(Light.Seconds, 600u) << "the count stops at the dimming time";

    EXPECT_FALSE(Touch(TouchDown)) << "the touch only wakes the panel";
    EXPECT_FALSE(Touch(TouchUp)) << "nor does its release reach a view";
    // A touch changes the count but not the hardware; the level is written by the next pass of the
    // element stage.
    EXPECT_EQ(Level(), 10);
    Pass();
    EXPECT_EQ(Level(), 100) << "the next pass restores the level";
    EXPECT_TRUE(Touch(TouchDown));
    EXPECT_TRUE(Touch(TouchUp));
}

TEST_F(BacklightTest, ASwallowedPressTakesItsReleaseAlong)
{
    Start("<time>0</time>\n");
    struct Step {
        uint32_t State;
        bool Reaches;
    } steps[] = {
        { TouchDown, false }, // dimmed: wakes the panel
        { TouchUp, false },   // the release of that press
    };
    // With time 0 this first pass already dims the panel. No further pass follows in this test, so
    // the panel stays dimmed for the next press as well.
    Pass();
    for (const Step& step : steps)
        EXPECT_EQ(Touch(step.State), step.Reaches);

    // With dimming switched off between the press and the release, the
    // release still goes with its press.
    EXPECT_FALSE(Touch(TouchDown));
    // The release is judged by what happened to its press, not by the present setting. Otherwise a
    // view would get a release without a press.
    Light.DimmingFlags = 0;
    EXPECT_FALSE(Touch(TouchUp));
    EXPECT_TRUE(Touch(TouchDown));
    EXPECT_TRUE(Touch(TouchUp));
}

TEST_F(BacklightTest, TimeZeroKeepsThePanelDimmedAndDimmingOffKeepsItBright)
{
    // With "bgf" 2 the panel stays bright, so a value other than 0 is not enough: the dimming bit
    // itself must be set. A negative time acts like 0.
    struct Case {
        const char* Keys;
        int32_t Level;
        bool Reaches;
    } cases[] = {
        { "<time>0</time>\n", 10, false },
        { "<bgf>0</bgf>\n", 100, true },
        { "<bgf>0</bgf>\n<time>0</time>\n", 100, true },
        { "<bgf>2</bgf>\n<time>0</time>\n", 100, true },
        { "<time>-3</time>\n", 10, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Keys);
        // Light is shared by the cases and a missing key keeps the old value, so the defaults are
        // put back first. Otherwise the "bgf" 0 of one case would reach the last one, which names
        // just the time.
        Light.DimmingFlags = BacklightDimming;
        Light.DimmingTime = 10;
        Light.Seconds = 0;
        Start(c.Keys);
        // 700 seconds go past the default limit of 600, so a bright panel here is due to dimming
        // being off and not to time left over.
        Seconds(700);
        EXPECT_EQ(Level(), c.Level);
        // With time 0 a touch sets the count to 0, which already is the limit, so the next pass
        // leaves the panel dimmed and each later press is swallowed again.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Touch(TouchDown), c.Reaches);
            EXPECT_EQ(Touch(TouchUp), c.Reaches);
            Pass();
            EXPECT_EQ(Level(), c.Level);
        }
    }
}

TEST_F(BacklightTest, TheTestModeLocksTheLevelButTheTestsNoticeWritesFullLevel)
{
    Start("<time>1</time>\n");
    Seconds(60);
    ASSERT_EQ(Level(), 10);
    // From here the test owns the level: the 50 written by hand survives a touch and a pass, which
    // would otherwise bring it to 100.
    Channel->EnterTest();
    WriteBacklightLevel(50);
    Touch(TouchDown);
    Pass();
    EXPECT_EQ(Level(), 50) << "the process does not drive a channel under test";

    TKroEvent notice;
    notice.NotifyBits = NotifyBacklightTest;
    Light.HandleEvent(notice);
    EXPECT_EQ(Level(), 50) << "the bit counts only with EvNotify";
    EXPECT_EQ(notice.NotifyBits, uint32_t(NotifyBacklightTest));

    Seconds(60);
    notice.What = EvNotify;
    // Two bits are set to show that the back-light clears its own and leaves the other for later
    // receivers.
    notice.NotifyBits = NotifyBacklightTest | NotifyMainMenuClosed;
    Light.HandleEvent(notice);
    // The notice writes full level although the channel is still under test, unlike an ordinary
    // pass.
    EXPECT_EQ(Level(), 100);
    EXPECT_EQ(Light.Seconds, 0u);
    EXPECT_EQ(notice.NotifyBits, uint32_t(NotifyMainMenuClosed)) << "the back-light took its bit";
    Channel->LeaveTest();
    // The count was set to 0 by the notice, so the first pass after the test finds the panel
    // bright and keeps it so.
    Pass();
    EXPECT_EQ(Level(), 100);
}

TEST_F(BacklightTest, AnUnboundBacklightLeavesTheLevelAlone)
{
    // There is no "hwif" group, so no channel is bound. Time 0 would bring a bound panel to 10;
    // here the 70 stays.
    LoadFrom(Light, "<sub>\n<time>0</time>\n</sub>\n");
    Light.Initialise();
    EXPECT_EQ(Light.GetBoundChannel(), nullptr);
    WriteBacklightLevel(70);
    Pass();
    EXPECT_EQ(Level(), 70);
}

TEST_F(BacklightTest, TheReportSaysWhetherAndAfterHowLongThePanelDims)
{
    Start("<time>15</time>\n");
    LineStream on;
    Light.WriteReport(&on);
    // The switch and the time have the same label. With dimming off the time line is left out.
    EXPECT_EQ(on.Lines, (std::vector<std::string> { " Interval           : On", " Interval           : 15 m" }));
    Light.DimmingFlags = 0;
    LineStream off;
    Light.WriteReport(&off);
    EXPECT_EQ(off.Lines, (std::vector<std::string> { " Interval           : Off" }));
}

// Inherits the registered channel. The inherited Light is not started here, so the display's own
// back-light is the one that drives the level.
class DisplayElementTest : public BacklightTest {
};

TEST_F(DisplayElementTest, TheDisplayElementCarriesItsBacklightInItsGroup)
{
    TKroRoLcdDisplay display;
    EXPECT_EQ(display.ReferenceControl->Number(), 9u);
    EXPECT_EQ(display.KindBits(), uint32_t(DisplayReferenceFlags));
    EXPECT_EQ(display.RelationMask, 0x400000u);
    EXPECT_EQ(display.RelationBits, 0x7F);
    EXPECT_NE(display.RelatedList, nullptr);
    EXPECT_EQ(display.Bounds(), (TKroRect { 0, 0, 16, 16 }));
    TKroRoBacklight* light = display.GetBacklight();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(display.First, light) << "the back-light is a child view";

    LoadFrom(display, "<element>\n<ttl>LCM</ttl>\n<rf>3</rf>\n" + Sub("<time>2</time>\n") + "</element>\n");
    EXPECT_EQ(light->DimmingTime, 2);
    TKroObject unit;
    // The back-light takes its unit from the registry during Initialise, so the slot is filled
    // just for that call and emptied before the local object ends.
    Registry.RegRoUnit = &unit;
    display.Initialise();
    Registry.RegRoUnit = nullptr;
    EXPECT_EQ(light->GetUnit(), &unit);
    EXPECT_EQ(light->GetBoundChannel(), Channel);
    EXPECT_EQ(display.GetText(), std::string("LCD Display"));

    const std::string saved = SavedText(display);
    // The back-light's group comes last, after the element's own keys and its relation list.
    EXPECT_NE(saved.find("<wnp>2000</wnp>\n<rellist>\n</rellist>\n<sub>\n<ttl>LD</ttl>\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<time>2</time>\n<al>1</al>\n<menu>7</menu>\n</sub>\n</element>\n"), std::string::npos)
        << saved;

    LineStream report;
    display.WriteReport(&report);
    // The element's heading, framed by two rules of 53 signs, comes first and the back-light's own
    // lines follow it.
    const std::vector<std::string> expected { "", std::string(53, '='), "LCD Display - ", std::string(53, '='), "",
        " Interval           : On", " Interval           : 2 m" };
    EXPECT_EQ(report.Lines, expected);

    // The element's event and touches reach the back-light.
    for (int i = 0; i < 120; ++i) {
        TKroEvent event;
        event.What = EvTick;
        event.TickBits = Tick100Ms | TickSecond;
        display.HandleEvent(event);
    }
    // 120 passes of one second are the 2 minutes loaded above, so the panel dims on the last of
    // them.
    EXPECT_EQ(Level(), 10);
    TKroEvent touch;
    touch.What = EvTouch;
    touch.TouchState = TouchDown;
    // The display hands the touch to its back-light, which swallows it because the panel is
    // dimmed.
    display.TakeTouch(touch);
    EXPECT_EQ(touch.What & EvTouch, 0u);
    TKroLcdDisplay plain;
    touch.What = EvTouch;
    plain.TakeTouch(touch);
    EXPECT_EQ(touch.What, uint32_t(EvTouch)) << "a display without back-light takes no touch";

    // The element list clears every element before deleting it: the
    // back-light stays with the element's settings.
    display.Clear();
    // The child is out of the view chain, but the display still holds it by its own pointer, so
    // saving after Clear writes the "sub" group as before.
    EXPECT_EQ(display.First, nullptr);
    EXPECT_EQ(display.GetBacklight(), light);
    EXPECT_NE(SavedText(display).find("<sub>\n"), std::string::npos);
}

// A view on the desktop that writes down every touch reaching it.
class TouchProbe : public TKroView {
public:
    explicit TouchProbe(std::vector<uint32_t>& seen)
        : TKroView(TKroRect { 0, 0, 799, 479 })
        , Seen(seen)
    {
    }
    void HandleEvent(TKroEvent& event) override
    {
        // Records the touch without clearing it, so the probe does not change how the event
        // travels on.
        if (event.What & EvTouch)
            Seen.push_back(event.TouchState);
    }
    // A reference to the test's own list, which the test reads directly while the view hangs in
    // the desktop.
    std::vector<uint32_t>& Seen;
};

// The display element of a started device sees every touch before the views.
class BacklightDeviceTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so the device is released while host, clock and root
    // still exist.
    void TearDown() override { ReleaseDevice(); }

    TestDataRoot Root;
    ScriptClock Clock;
    SimulatorHost Host { Clock };
};

TEST_F(BacklightDeviceTest, ATouchThatWakesTheDimmedPanelReachesNoView)
{
    Root.WriteFile("FlashDrive/c_qtx7x2x.dft",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data>\n<element_list>\n<element>\n<ttl>LCM</ttl>\n<eid>13</eid>\n"
        "<rf>1</rf>\n"
            + Sub("<time>1</time>\n") + "</element>\n</element_list>\n</data>\n");
    Host.PresetHardware(Model7800);
    ASSERT_TRUE(Host.StartDevice());
    auto* display = dynamic_cast<TKroRoLcdDisplay*>(Registry.RegLcdDisplay);
    ASSERT_NE(display, nullptr);
    std::vector<uint32_t> seen;
    // The desktop is added after the start, because the application and the screen size come from
    // the started device.
    auto* desktop = new TKroDeskTop(Registry.RegScreen->ScreenRect());
    Registry.RegApplication->Insert(desktop);
    desktop->Insert(new TouchProbe(seen));

    // A host tick is 100 ms, so ten make a second and 600 make the one minute set above. After 599
    // the panel must still be bright.
    for (int i = 0; i < 599; ++i)
        Host.Tick();
    EXPECT_EQ(ReadBacklightLevel(), 100);
    Host.Tick();
    EXPECT_EQ(ReadBacklightLevel(), 10) << "one minute of ticks";

    Host.Touch(400, 240, 1);
    Host.Touch(400, 240, 0);
    EXPECT_TRUE(seen.empty()) << "neither the press nor its release reached the desktop";
    EXPECT_EQ(ReadBacklightLevel(), 10) << "touch passes without a tick run no element";
    Host.Tick();
    EXPECT_EQ(ReadBacklightLevel(), 100);

    Host.Touch(400, 240, 1);
    Host.Touch(400, 240, 0);
    // Exactly one press and one release: the swallowed pair was dropped, not kept back and
    // delivered later.
    EXPECT_EQ(seen, (std::vector<uint32_t> { TouchDown, TouchUp }));
}

} // namespace
