/*
 * Checks that the window's controls and the simulated hardware registers follow each other. A
 * component binds a channel through BindHostWidget, which shows, names and enables the control of
 * that channel; the user's clicks and slider moves write input registers, and a tick brings relay
 * and output registers back to the images and gauges. Some tests bind by hand, others let an
 * installation do it at the start-up. The helpers gather what is really on screen into values that
 * can be compared whole, so a control too many fails a test as surely as one missing.
 */
#include "WindowFixture.h"

#include "core/TKroEvent.h"
#include "hardware/HKroGroup.h"
#include "hardware/HKroHardware.h"
#include "process/TKroBattery.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QSlider>
#include <QTest>

#include <QImage>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Walks the group's channels from the first one and compares their own numbers, so the order in
// the group does not matter. A null group or an unknown number gives null, which the caller has to
// check.
HKroHardware* Channel(HKroGroup* group, int number)
{
    for (HKroHardware* channel = group ? group->FirstChannel() : nullptr; channel; channel = HKroGroup::Next(channel))
        if (channel->GetNumber() == number)
            return channel;
    return nullptr;
}

// What the window shows of each kind of control: the numbers (from 1) of the
// channels whose control is on screen, each with its caption.
struct ShownControls {
    std::map<int, std::string> Inputs;
    std::map<int, std::string> Relays;
    // Three kinds of slider share this map, so the key carries the kind as well: "CM1" for
    // conductivity, "TM1" for temperature and "AI1" for a current input.
    std::map<std::string, std::string> Sliders;
    std::map<int, std::string> Gauges;

    // Compares the four maps with their captions, so one extra control or one wrong caption makes
    // two values unequal.
    bool operator==(const ShownControls&) const = default;
};

// Lets a failed comparison print readable text. One bound input gives "inputs: 1=Low pressure;
// relays:; sliders:; gauges:; ".
std::ostream& operator<<(std::ostream& out, const ShownControls& shown)
{
    // Generic because the maps differ in their key type: numbers for three of them, text for the
    // sliders.
    auto list = [&](const char* kind, const auto& controls) {
        out << kind << ':';
        for (const auto& [channel, caption] : controls)
            out << ' ' << channel << '=' << caption;
        out << "; ";
    };
    list("inputs", shown.Inputs);
    list("relays", shown.Relays);
    list("sliders", shown.Sliders);
    list("gauges", shown.Gauges);
    return out;
}

// A panel of the window as the user meets it: its heading and the controls
// that may show in it.
struct PanelOnScreen {
    std::string Name;
    // These pointers belong to the window, so a list of panels must not be used after the window
    // is closed.
    const QFrame* Panel;
    const QLabel* Heading;
    std::vector<const QWidget*> Controls;
};

class WindowControlsTest : public WindowTest {
protected:
    // A control shown without its caption, or a caption shown without its
    // control, is a fault of its own: it fails the test.
    ShownControls ShownNow();
    std::vector<PanelOnScreen> Panels();
    // The names of the panels shown, each followed by "(empty)" when none of
    // its controls shows in it; a heading shown over no shown panel is named
    // with "(heading)".
    std::string PanelsShown();
    // Whether the window's picture is one plain colour where the panel is.
    bool PlainWhereThePanelIs(const QFrame* panel);
};

// Builds the list anew from the window's controls. Its order is the order of the names in the text
// of PanelsShown, so a change here changes the strings that the tests expect.
std::vector<PanelOnScreen> WindowControlsTest::Panels()
{
    SimulatorControls& controls = Controls();
    std::vector<PanelOnScreen> panels;
    panels.push_back({ "inputs", controls.InputPanel, controls.InputHeading, {} });
    for (const InputControl& input : controls.Inputs)
        panels.back().Controls.push_back(input.Box);
    // The conductivity panels share one heading, and each holds the conductivity and the
    // temperature slider of the same number.
    for (int i = 0; i < SimulatorControls::ConductivityCount; ++i)
        panels.push_back({ "conductivity " + std::to_string(i + 1), controls.ConductivityPanels[i],
            controls.ConductivityHeading, { controls.Conductivity[i].Slider, controls.Temperature[i].Slider } });
    panels.push_back({ "relays", controls.RelayPanel, controls.RelayHeading, {} });
    for (const RelayControl& relay : controls.Relays)
        panels.back().Controls.push_back(relay.Label);
    panels.push_back({ "outputs", controls.OutputPanel, controls.OutputHeading, {} });
    for (const GaugeControl& gauge : controls.Gauges)
        panels.back().Controls.push_back(gauge.Gauge);
    panels.push_back({ "current inputs", controls.CurrentInputPanel, controls.CurrentInputHeading, {} });
    for (const SliderControl& input : controls.CurrentInputs)
        panels.back().Controls.push_back(input.Slider);
    return panels;
}

std::string WindowControlsTest::PanelsShown()
{
    std::string shown;
    std::map<const QLabel*, bool> headingOverAPanel;
    for (const PanelOnScreen& panel : Panels()) {
        // Stands before the check that skips hidden panels, so that a heading whose panels are all
        // hidden still gets its entry, with false. With |= one shown panel is enough: conductivity
        // panel 1 keeps the shared heading justified although panel 2 is hidden.
        headingOverAPanel[panel.Heading] |= Shown(panel.Panel);
        if (!Shown(panel.Panel))
            continue;
        shown += panel.Name;
        if (std::none_of(panel.Controls.begin(), panel.Controls.end(), [&](const QWidget* c) { return Shown(c); }))
            shown += " (empty)";
        shown += "; ";
    }
    // The map is sorted by pointer, so several stray headings would come in no fixed order; the
    // expected texts contain none.
    for (const auto& [heading, overAPanel] : headingOverAPanel)
        if (Shown(heading) && !overAPanel)
            shown += heading->text().toStdString() + " (heading); ";
    return shown;
}

bool WindowControlsTest::PlainWhereThePanelIs(const QFrame* panel)
{
    // The picture is taken from the window and not from the panel, so a hidden panel yields what
    // the user sees in its place. The geometry is relative to the panel's parent, so this fits
    // only while the panel lies directly in the window.
    const QImage picture = Window->grab(panel->geometry()).toImage();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != picture.pixel(0, 0))
                return false;
    return true;
}

// Reads the captions of the shown controls into the result and checks on the way that the parts of
// a control agree. Those checks do not stop the run, so the result is complete even when one
// fails.
ShownControls WindowControlsTest::ShownNow()
{
    SimulatorControls& controls = Controls();
    ShownControls shown;
    for (int i = 0; i < SimulatorControls::InputCount; ++i) {
        const InputControl& input = controls.Inputs[i];
        if (Shown(input.Box))
            shown.Inputs[i + 1] = input.Box->text().toStdString();
        else
            EXPECT_FALSE(Shown(input.OpenImage) || Shown(input.ClosedImage)) << "contact of input " << i + 1;
    }
    for (int i = 0; i < SimulatorControls::RelayCount; ++i) {
        const RelayControl& relay = controls.Relays[i];
        // Either image will do, because the relay may be on or off; what counts is that label and
        // image come and go together.
        const bool image = Shown(relay.OnImage) || Shown(relay.OffImage);
        EXPECT_EQ(Shown(relay.Label), image) << "relay " << i + 1;
        if (Shown(relay.Label))
            shown.Relays[i + 1] = relay.Label->text().toStdString();
    }
    auto slider = [&](const std::string& name, const SliderControl& control) {
        if (Shown(control.Slider))
            shown.Sliders[name] = control.Name->text().toStdString();
        // A hidden slider may leave its name label on screen as long as the label is empty, since
        // nothing of it can be seen then.
        EXPECT_TRUE(Shown(control.Slider) || !Shown(control.Name) || control.Name->text().isEmpty()) << name;
    };
    for (int i = 0; i < SimulatorControls::ConductivityCount; ++i) {
        slider("CM" + std::to_string(i + 1), controls.Conductivity[i]);
        slider("TM" + std::to_string(i + 1), controls.Temperature[i]);
    }
    for (int i = 0; i < SimulatorControls::CurrentInputCount; ++i)
        slider("AI" + std::to_string(i + 1), controls.CurrentInputs[i]);
    for (int i = 0; i < SimulatorControls::GaugeCount; ++i) {
        const GaugeControl& gauge = controls.Gauges[i];
        // The bar and its value text must show together; the name label may stay behind when it is
        // empty, as with the sliders.
        EXPECT_EQ(Shown(gauge.Gauge), Shown(gauge.Value)) << "gauge " << i + 1;
        if (Shown(gauge.Gauge))
            shown.Gauges[i + 1] = gauge.Name->text().toStdString();
        else
            EXPECT_TRUE(!Shown(gauge.Name) || gauge.Name->text().isEmpty()) << "gauge " << i + 1;
    }
    return shown;
}

// Without components the window shows no input, relay, slider or gauge, on
// every front; the input boxes wait closed and disabled.
TEST_F(WindowControlsTest, NoControlShowsWhileNoComponentUsesItsChannel)
{
    for (int32_t model : { Model7200, Model7250, Model7800 }) {
        SCOPED_TRACE(model);
        Open(model);
        // An empty value stands for no control of any kind; the empty text below adds that no
        // panel and no heading is left standing.
        EXPECT_EQ(ShownNow(), ShownControls {});
        EXPECT_EQ(PanelsShown(), "");
        EXPECT_FALSE(Shown(Controls().Battery));
        for (const InputControl& input : Controls().Inputs) {
            EXPECT_FALSE(input.Box->isEnabled());
            EXPECT_TRUE(input.Box->isChecked());
        }
        // The device and its registry are global, so this window has to go before the next model
        // is opened.
        Window.reset();
    }
}

// The default installation: exactly its four inputs, five relays and four
// sliders show, each captioned with its component.
TEST_F(WindowControlsTest, TheWindowShowsExactlyTheControlsTheInstallationUses)
{
    // Has to come before Open, because the components are read and bound during the start-up.
    Root.UseDefaultInstallation();
    Open();
    // In the order of the members: inputs with display names, relays and sliders with short names,
    // and no gauges.
    const ShownControls expected {
        { { 1, "Low pressure" }, { 2, "Low level" }, { 3, "High level" }, { 4, "Ext. regen." } },
        { { 1, "IV" }, { 2, "PU" }, { 3, "PV" }, { 4, "FV" }, { 5, "AL" } },
        { { "CM1", "CM" }, { "TM1", "TM" }, { "AI1", "PR" }, { "AI2", "FL" } },
        {},
    };
    EXPECT_EQ(ShownNow(), expected);
    for (int input = 1; input <= 4; ++input)
        EXPECT_TRUE(Controls().Inputs[input - 1].Box->isEnabled()) << input;
}

// On the default installation the window shows the panels of the controls
// it uses and no empty one; the operator moves the permeate conductivity to
// CM2 in the Inventory (Menu, Installation, "to standby ?" confirmed,
// Inventory, its tab, its "Hardware" field, the CM2 row, the question
// confirmed): the second conductivity panel shows with its slider, and goes
// again when the conductivity is released ("------").
TEST_F(WindowControlsTest, APanelShowsWhileOneOfItsControlsDoes)
{
    Root.UseDefaultInstallation();
    Open();
    // The window stays open through the whole test, so these references stay valid while the
    // bindings change.
    const QFrame* second = Controls().ConductivityPanels[1];
    const SliderControl& cm2 = Controls().Conductivity[1];
    // No name carries "(empty)", so each of these panels has at least one control on screen.
    const std::string installation = "inputs; conductivity 1; relays; current inputs; ";
    EXPECT_EQ(PanelsShown(), installation);
    EXPECT_TRUE(PlainWhereThePanelIs(second));
    EXPECT_TRUE(PlainWhereThePanelIs(Controls().OutputPanel));

    // The installation starts with alarm messages over the desktop; the tap on their Close button
    // frees the menu for the taps that follow.
    Window->Tick();
    Tap(257, 390);
    // In turn: Menu, Installation, the confirmation, Inventory and the tab of the permeate
    // conductivity.
    for (auto [x, y] : { std::pair { 70, 459 }, { 100, 190 }, { 345, 222 }, { 300, 70 }, { 480, 391 } })
        Tap(x, y);
    // Three taps: the "Hardware" field opens the list, the row at height y is chosen, and the
    // question is confirmed. The field stays on screen afterwards, so the helper can be used again
    // without going through the menu.
    auto chooseHardwareRow = [&](int y) {
        Tap(748, 157);
        Tap(540, y);
        Tap(640, 282);
    };
    // The row at 211 is CM2. The first conductivity panel must stay, because the temperature still
    // uses its slider there.
    chooseHardwareRow(211);
    EXPECT_EQ(PanelsShown(), "inputs; conductivity 1; conductivity 2; relays; current inputs; ");
    EXPECT_TRUE(Shown(cm2.Slider));
    EXPECT_EQ(cm2.Name->text().toStdString(), "CM");
    EXPECT_FALSE(PlainWhereThePanelIs(second));
    EXPECT_TRUE(Shown(Controls().Temperature[0].Slider)) << "TM stays on the first panel";

    // The row at 131 is "------", which releases the channel, so the same panels as at the start
    // must be left.
    chooseHardwareRow(131);
    EXPECT_EQ(PanelsShown(), installation);
    EXPECT_FALSE(Shown(cm2.Slider));
    EXPECT_TRUE(PlainWhereThePanelIs(second));
}

// A bound input's box carries the component's display name; unticking it
// opens the contact, writes the input and runs a pass in which the device
// sees the change.
TEST_F(WindowTest, ABoundInputBoxDrivesItsInput)
{
    Open();
    // Channels are numbered from 1 and the arrays from 0, so input 3 is Inputs[2].
    const InputControl& input = Controls().Inputs[2];
    // The arguments are the channel's type and number, whether it is bound or released, the
    // display name and the short name. An input's box takes the display name, the other controls
    // the short one.
    EXPECT_TRUE(RunsAPass([&] { Window->BindHostWidget(HwTypeDigitalIn, 3, true, "Level switch 1", "LS1"); }));
    EXPECT_TRUE(Shown(input.Box));
    EXPECT_TRUE(input.Box->isEnabled());
    EXPECT_EQ(input.Box->text().toStdString(), "Level switch 1");
    EXPECT_TRUE(Shown(input.ClosedImage));
    EXPECT_FALSE(Shown(input.OpenImage));
    // A closed contact reads 0 and an open one 1, the reverse of the box, which is ticked while
    // the contact is closed.
    EXPECT_EQ(ReadDigitalInput(3), 0);

    EXPECT_TRUE(RunsAPass([&] { QTest::mouseClick(input.Box, Qt::LeftButton); }));
    EXPECT_FALSE(input.Box->isChecked());
    EXPECT_EQ(ReadDigitalInput(3), 1);
    EXPECT_TRUE(Shown(input.OpenImage));
    EXPECT_FALSE(Shown(input.ClosedImage));
    // The pass has run by now, but its event still holds the flags, so the test can see what the
    // pass was told.
    EXPECT_TRUE(Registry.RegEvent->What & EvInputChanged);

    QTest::mouseClick(input.Box, Qt::LeftButton);
    EXPECT_EQ(ReadDigitalInput(3), 0);
    EXPECT_TRUE(Shown(input.ClosedImage));

    // A release hides both contact images, whichever of them was showing, and disables the box
    // again.
    Window->BindHostWidget(HwTypeDigitalIn, 3, false, "", "");
    EXPECT_FALSE(Shown(input.Box));
    EXPECT_FALSE(input.Box->isEnabled());
    EXPECT_FALSE(Shown(input.OpenImage));
    EXPECT_FALSE(Shown(input.ClosedImage));
    // Another input's box that no component uses stays as it was.
    EXPECT_FALSE(Controls().Inputs[3].Box->isEnabled());
}

// A binding during a pass writes at once and runs its pass after the
// current one, never inside it.
TEST_F(WindowTest, ABindingDuringAPassQueuesItsPass)
{
    // Takes part in the device's passes as a view and makes a binding from inside the first one.
    // Depth is above 0 while a call is running, so a second call that finds it so is nested in the
    // first.
    class BindingView : public TKroView {
    public:
        BindingView(SimulatorWindow& window)
            : TKroView({ 0, 0, 0, 0 })
            , Window(window)
        {
        }
        void HandleEvent(TKroEvent&) override
        {
            Nested = Nested || Depth > 0;
            ++Depth;
            ++Passes;
            // The touch gives the queued pass an event for the views.
            if (Passes == 1) {
                // Only in the first pass: a binding in each pass would queue another one without
                // end.
                Window.BindHostWidget(HwTypeDigitalIn, 5, true, "Pressure switch", "PS");
                PostTouch(2, 2, 1);
            }
            --Depth;
        }
        SimulatorWindow& Window;
        int Depth = 0;
        int Passes = 0;
        bool Nested = false;
    };
    Open();
    auto* view = new BindingView(*Window);
    Registry.RegApplication->Insert(view);
    Window->Tick();
    // One tick gave two passes: its own and the one queued by the binding.
    EXPECT_EQ(view->Passes, 2);
    EXPECT_FALSE(view->Nested);
    // The touch was posted during the first pass and is used up by the queued one.
    EXPECT_FALSE(IsTouchPending());
    EXPECT_TRUE(Controls().Inputs[4].Box->isEnabled());
    EXPECT_TRUE(Shown(Controls().Inputs[4].ClosedImage));
}

// One slider, by kind and number from 1, and the analog input register that it must write on the
// given model.
struct SliderCase {
    int32_t Model;
    const char* Slider;
    int Number;
    uint32_t Register;
};

QSlider* SliderOf(SimulatorControls& controls, const SliderCase& c)
{
    // Copied into a string so that the comparisons below look at the characters and not at the
    // pointers. A kind that is neither of the two named counts as a current input, and the number
    // must lie within the array of its kind.
    const std::string kind = c.Slider;
    if (kind == "conductivity")
        return controls.Conductivity[c.Number - 1].Slider;
    if (kind == "temperature")
        return controls.Temperature[c.Number - 1].Slider;
    return controls.CurrentInputs[c.Number - 1].Slider;
}

// Sliders write their input register and run no pass; the next tick reads
// it.
TEST_F(WindowTest, SlidersWriteTheirRegistersWithoutAPass)
{
    // On the 7200 the pairs start at register 0, so conductivity 2 is register 2. On the 7800
    // pairs 1 and 2 start at 10, and 3 and 4 at 20; current inputs 1 to 6 are at 13 + number and 7
    // to 12 at 17 + number. The cases are grouped by model, so a window is opened once for each.
    const SliderCase cases[] = {
        { Model7200, "conductivity", 1, 0 },
        { Model7200, "temperature", 1, 1 },
        { Model7200, "conductivity", 2, 2 },
        { Model7200, "temperature", 2, 3 },
        { Model7800, "conductivity", 1, 10 },
        { Model7800, "temperature", 1, 11 },
        { Model7800, "conductivity", 2, 12 },
        { Model7800, "temperature", 2, 13 },
        { Model7800, "conductivity", 3, 20 },
        { Model7800, "temperature", 3, 21 },
        { Model7800, "conductivity", 4, 22 },
        { Model7800, "temperature", 4, 23 },
        { Model7800, "current", 1, 14 },
        { Model7800, "current", 6, 19 },
        { Model7800, "current", 7, 24 },
        { Model7800, "current", 12, 29 },
    };
    int32_t model = 0;
    int position = 100;
    for (const SliderCase& c : cases) {
        SCOPED_TRACE(std::string(c.Slider) + " " + std::to_string(c.Number) + " of " + std::to_string(c.Model));
        if (c.Model != model) {
            Window.reset();
            Open(c.Model);
            model = c.Model;
        }
        QSlider* slider = SliderOf(Controls(), c);
        // No component binds the channel here, so the slider is enabled by hand.
        slider->setEnabled(true);
        // A new value for each case, from 137 to 692, so a value left by an earlier case cannot
        // pass for the one expected.
        position += 37;
        EXPECT_FALSE(RunsAPass([&] { slider->setValue(position); }));
        EXPECT_EQ(ReadAnalogInput(c.Register), position);
    }

    QSlider* battery = Controls().Battery;
    EXPECT_EQ(battery->maximum(), 1024);
    EXPECT_EQ(battery->value(), 1000);
    // The register is cleared so that the 1000 read below must come from moving the slider; the
    // 200 set there is not what the register gets.
    WriteAnalogInput(4, 0);
    battery->setValue(200);
    EXPECT_EQ(ReadAnalogInput(4), 1000);
}

TEST_F(WindowTest, SliderBindingsShowTheComponentsShortName)
{
    Open();
    struct Case {
        uint8_t Type;
        int Number;
        SliderControl* Control;
    };
    // The table points into the open window's controls, so it is built after Open and used only
    // while that window exists.
    const Case cases[] = {
        { HwTypeConductivity, 2, &Controls().Conductivity[1] },
        { HwTypeTemperature, 4, &Controls().Temperature[3] },
        { HwTypeCurrentIn, 9, &Controls().CurrentInputs[8] },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Type));
        EXPECT_FALSE(Shown(c.Control->Slider));
        EXPECT_FALSE(Shown(c.Control->Name));
        EXPECT_FALSE(c.Control->Slider->isEnabled());
        Window->BindHostWidget(c.Type, c.Number, true, "Permeate conductivity", "CP");
        EXPECT_TRUE(Shown(c.Control->Slider));
        EXPECT_TRUE(c.Control->Slider->isEnabled());
        EXPECT_EQ(c.Control->Name->text().toStdString(), "CP");
        // The release passes the same names as the binding, yet the caption must become empty: the
        // flag decides, not the text.
        Window->BindHostWidget(c.Type, c.Number, false, "Permeate conductivity", "CP");
        EXPECT_FALSE(Shown(c.Control->Slider));
        EXPECT_FALSE(c.Control->Slider->isEnabled());
        EXPECT_EQ(c.Control->Name->text().toStdString(), "");
    }
}

// The battery slider shows while a battery component binds its channel,
// on the large front only.
TEST_F(WindowTest, TheBatterySliderShowsWhileABatteryBindsItsChannel)
{
    for (int32_t model : { Model7250, Model7800 }) {
        SCOPED_TRACE(model);
        Open(model);
        Window->BindHostWidget(TKroBattery::ChannelType, 1, true, "Battery", "BAT");
        // On the 7250 the binding is accepted but shows nothing, so the same calls serve both
        // models.
        EXPECT_EQ(Shown(Controls().Battery), model == Model7800);
        Window->BindHostWidget(TKroBattery::ChannelType, 1, false, "Battery", "BAT");
        EXPECT_FALSE(Shown(Controls().Battery));
        Window.reset();
    }
}

// The relay images follow the relay registers that the pass writes from
// the relay channels.
TEST_F(WindowTest, RelayImagesFollowTheRelayRegisters)
{
    Open();
    HKroHardware* channel = Channel(Registry.RegHwGroup2, 5);
    ASSERT_NE(channel, nullptr);
    const RelayControl& relay = Controls().Relays[4];
    EXPECT_FALSE(Shown(relay.Label));
    Window->BindHostWidget(HwTypeRelay, 5, true, "Feed pump", "P1");
    // A second relay that is never switched: it must keep its off image while relay 5 changes.
    Window->BindHostWidget(HwTypeRelay, 4, true, "Flush valve", "FV");
    EXPECT_TRUE(Shown(relay.Label));
    EXPECT_TRUE(Shown(relay.OffImage));
    EXPECT_FALSE(Shown(relay.OnImage));

    // This changes the channel only; the register and the image follow in the pass of the tick.
    channel->On();
    Window->Tick();
    EXPECT_EQ(ReadRelay(5), 1);
    EXPECT_TRUE(Shown(relay.OnImage));
    EXPECT_FALSE(Shown(relay.OffImage));
    EXPECT_TRUE(Shown(Controls().Relays[3].OffImage));

    channel->Off();
    Window->Tick();
    EXPECT_FALSE(Shown(relay.OnImage));
    EXPECT_TRUE(Shown(relay.OffImage));
}

TEST_F(WindowTest, ARelayBindingLabelsItsRelay)
{
    Open();
    const RelayControl& relay = Controls().Relays[4];
    Window->BindHostWidget(HwTypeRelay, 5, true, "Feed pump", "P1");
    EXPECT_EQ(relay.Label->text().toStdString(), "P1");
    EXPECT_TRUE(relay.Label->isEnabled());
    EXPECT_TRUE(Shown(relay.OffImage));

    // Released: the label stays with an empty caption until the next refresh
    // hides it as disabled.
    Window->BindHostWidget(HwTypeRelay, 5, false, "Feed pump", "P1");
    EXPECT_TRUE(Shown(relay.Label));
    EXPECT_EQ(relay.Label->text().toStdString(), "");
    // The image goes at once with the release, while the label waits for the tick below.
    EXPECT_FALSE(Shown(relay.OffImage));
    Window->Tick();
    EXPECT_FALSE(Shown(relay.Label));
    EXPECT_FALSE(Shown(relay.OnImage));
    EXPECT_FALSE(Shown(relay.OffImage));
}

TEST_F(WindowTest, TheSmallModelsClearTheirRelayCaptionsOnEveryBinding)
{
    Open(Model7200);
    // The binding has nothing to do with relays, and still the captions of relays 1 to 3 and 6 to
    // 8 are emptied; 4 and 5 keep theirs.
    Window->BindHostWidget(HwTypeConductivity, 1, true, "Conductivity", "CM");
    for (int relay = 1; relay <= 8; ++relay) {
        const bool cleared = relay != 4 && relay != 5;
        EXPECT_EQ(Controls().Relays[relay - 1].Label->text().isEmpty(), cleared) << relay;
    }
}

TEST_F(WindowTest, GaugesShowTheOutputsInMilliampere)
{
    Open();
    const GaugeControl& gauge = Controls().Gauges[0];
    EXPECT_FALSE(Shown(gauge.Gauge));
    EXPECT_FALSE(Shown(gauge.Value));
    Window->BindHostWidget(HwTypeCurrentOut, 1, true, "Recorder", "REC");
    EXPECT_TRUE(Shown(gauge.Gauge));
    EXPECT_TRUE(Shown(gauge.Value));
    EXPECT_EQ(gauge.Name->text().toStdString(), "REC");

    // The full scale of 3700 counts stands for 20 mA, so 1850 counts are 10 mA. The bar keeps the
    // raw counts and only the text is converted.
    WriteAnalogOutput(1, 1850);
    WriteAnalogOutput(6, 5000);
    Window->Tick();
    EXPECT_EQ(gauge.Gauge->value(), 1850);
    EXPECT_EQ(gauge.Value->text().toStdString(), "10,0 mA");
    // Beyond its maximum the gauge stands full.
    EXPECT_EQ(Controls().Gauges[5].Gauge->value(), 3700);

    Window->BindHostWidget(HwTypeCurrentOut, 1, false, "Recorder", "REC");
    EXPECT_FALSE(Shown(gauge.Gauge));
    EXPECT_FALSE(Shown(gauge.Value));
    EXPECT_EQ(gauge.Name->text().toStdString(), "");
}

TEST(GaugeText, OneDecimalAfterAComma)
{
    struct Case {
        int32_t Counts;
        const char* Text;
    };
    // Counts times 20 / 3700 with one decimal: 1000 gives 5.405 and so "5,4". Values below 10 get
    // a leading space, which keeps the text at the same length.
    const Case cases[] = {
        { 0, " 0,0 mA" },
        { 185, " 1,0 mA" },
        { 1000, " 5,4 mA" },
        { 1850, "10,0 mA" },
        { 3700, "20,0 mA" },
    };
    for (const Case& c : cases) {
        char text[24];
        FormatGaugeText(text, sizeof text, c.Counts);
        EXPECT_STREQ(text, c.Text) << c.Counts;
    }
}

TEST_F(WindowTest, ChannelsWithoutAControlAreIgnored)
{
    Open();
    // Input 9, relay 15 and output 7 have no control in the window, and the back-light has none of
    // its kind. These calls must neither fail nor reach the control of another channel.
    Window->BindHostWidget(HwTypeDigitalIn, 9, true, "Input 9", "I9");
    Window->BindHostWidget(HwTypeRelay, 15, true, "Relay 15", "R15");
    Window->BindHostWidget(HwTypeCurrentOut, 7, true, "Output 7", "O7");
    Window->BindHostWidget(HwTypeBacklight, 1, true, "Back-light", "BL");
    for (const InputControl& input : Controls().Inputs)
        EXPECT_FALSE(input.Box->isEnabled());
    for (const GaugeControl& gauge : Controls().Gauges)
        EXPECT_FALSE(Shown(gauge.Gauge));
}

} // namespace
