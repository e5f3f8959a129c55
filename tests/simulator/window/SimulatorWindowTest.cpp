/*
 * Drives the simulator window with synthetic mouse events and hand-called ticks, then checks what
 * reached the widgets, the host registers and the shadow frame buffer. Each test goes through the
 * fixture's Open, which builds a window on the data root and shows it; showing it is what starts
 * the device, so files the start depends on are put in place or removed before that call. The last
 * touch, the frame buffer and Registry are globals that outlive a window, so several tests plant a
 * known value first and look for it afterwards.
 */
#include "WindowFixture.h"

#include "core/TKroEvent.h"
#include "gui/Colours.h"
#include "hardware/HKroHardware.h"
#include "shell/StartDevice.h"
#include "simulator/HostDisplay.h"
#include "simulator/window/DeviceCanvas.h"
#include "support/BareDesktop.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Touch {
    int32_t X;
    int32_t Y;
    uint8_t Kind;
};

// Reads the last touch whether or not a pass has already taken it: ClearTouch ends the pending
// state but leaves position and kind readable, which the tests below rely on.
Touch LastTouch()
{
    Touch touch {};
    GetTouch(&touch.X, &touch.Y, &touch.Kind);
    return touch;
}

TEST_F(WindowTest, FirstShowStartsTheDeviceWithItsCaption)
{
    // The default installation's components use inputs 1-4.
    Root.UseDefaultInstallation();
    Open();
    ASSERT_TRUE(Window->Started());
    EXPECT_FALSE(Window->StartRefused());
    EXPECT_EQ(Window->windowTitle().toStdString(),
        std::string("QTX7800 Simulator (version : ") + Registry.RegVersionText + ")");
    EXPECT_EQ(GetModelCode(), Model7800);
    for (QPushButton* button : Controls().ScreenshotButtons) {
        EXPECT_FALSE(Shown(button));
        EXPECT_FALSE(button->isEnabled());
    }
    // Every input box was synchronised once the device had started (its
    // components bound them before): a bound box shows its closed contact
    // and wrote it, the others show none.
    for (int input = 1; input <= SimulatorControls::InputCount; ++input) {
        // Inputs are numbered from 1 and the array from 0, so input 4 is Inputs[3].
        const InputControl& box = Controls().Inputs[input - 1];
        EXPECT_EQ(Shown(box.ClosedImage), input <= 4) << input;
        EXPECT_FALSE(Shown(box.OpenImage)) << input;
        // A closed contact reads as 0, so the bound inputs 1-4 must give 0; the unbound ones read
        // 0 too, although they show no picture.
        EXPECT_EQ(ReadDigitalInput(input), 0) << input;
    }
}

// With a component on every channel that has a control, each front shows
// the panels it has room for.
TEST_F(WindowTest, LayoutByModel)
{
    struct Case {
        int32_t Model;
        int Width;
        int Height;
        bool SmallFront;
        bool MiddleFront;
        // How many panels show, counted from index 0: with 2, panels 0 and 1 are visible and the
        // rest hidden.
        int ConductivityPanels;
        bool Outputs;
        bool CurrentInputs;
    };
    const Case cases[] = {
        { Model7200, 850, 640, true, false, 1, false, false },
        { Model7201, 850, 640, true, false, 1, false, false },
        { Model7230, 850, 640, true, false, 1, false, false },
        { Model7250, 850, 680, false, true, 2, true, false },
        { Model7500, 850, 680, false, true, 2, true, false },
        { Model7800, 1030, 760, false, false, 4, true, true },
        { Model7850, 1030, 760, false, false, 4, true, true },
    };
    // The highest channel number of each type; temperatures share the conductivity count.
    const struct {
        uint8_t Type;
        int Count;
    } channels[] = {
        { HwTypeDigitalIn, SimulatorControls::InputCount },
        { HwTypeRelay, SimulatorControls::RelayCount },
        { HwTypeConductivity, SimulatorControls::ConductivityCount },
        { HwTypeTemperature, SimulatorControls::ConductivityCount },
        { HwTypeCurrentIn, SimulatorControls::CurrentInputCount },
        { HwTypeCurrentOut, SimulatorControls::GaugeCount },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Model);
        // Cleared before each start, so that the 1000 read at the end comes from this model's
        // window and not from the one before.
        WriteAnalogInput(4, 0);
        Open(c.Model);
        // Binds every channel on every model, so a hidden panel can only be due to the model: the
        // 7200 has all conductivity channels bound and still shows just the first panel.
        for (const auto& kind : channels)
            for (int number = 1; number <= kind.Count; ++number)
                Window->BindHostWidget(kind.Type, number, true, "Component", "C");
        EXPECT_EQ(Window->width(), c.Width);
        EXPECT_EQ(Window->height(), c.Height);
        EXPECT_EQ(Shown(Controls().SmallFront), c.SmallFront);
        EXPECT_EQ(Shown(Controls().MiddleFront), c.MiddleFront);
        for (int i = 0; i < SimulatorControls::ConductivityCount; ++i)
            EXPECT_EQ(Shown(Controls().ConductivityPanels[i]), i < c.ConductivityPanels) << i;
        EXPECT_TRUE(Shown(Controls().ConductivityHeading));
        EXPECT_EQ(Shown(Controls().OutputPanel), c.Outputs);
        EXPECT_EQ(Shown(Controls().OutputHeading), c.Outputs);
        EXPECT_EQ(Shown(Controls().CurrentInputPanel), c.CurrentInputs);
        EXPECT_EQ(Shown(Controls().CurrentInputHeading), c.CurrentInputs);
        EXPECT_TRUE(Shown(Controls().InputPanel));
        EXPECT_TRUE(Shown(Controls().RelayPanel));
        // The small models' battery input is held at 1000.
        if (c.SmallFront) {
            EXPECT_EQ(ReadAnalogInput(4), 1000);
        }
        // Destroys this window before the next Open. The assignment there builds the new window
        // first and deletes the old one after, so without the reset two would exist at once.
        Window.reset();
    }
}

TEST_F(WindowTest, PressAndReleaseOnTheDisplayAreTouchesEachWithItsPass)
{
    Open();
    DeviceCanvas& canvas = Window->Canvas();
    EXPECT_TRUE(RunsAPass([&] { QTest::mousePress(&canvas, Qt::LeftButton, {}, QPoint(120, 45)); }));
    Touch touch = LastTouch();
    EXPECT_EQ(touch.X, 120);
    EXPECT_EQ(touch.Y, 45);
    EXPECT_EQ(touch.Kind, TouchKindPress);
    // The pass took the touch into the event.
    EXPECT_EQ(Registry.RegEvent->TouchX, 120u);
    EXPECT_EQ(Registry.RegEvent->TouchY, 45u);

    // Released at another point than the press, so that coordinates left over from the press
    // cannot pass for those of the release.
    EXPECT_TRUE(RunsAPass([&] { QTest::mouseRelease(&canvas, Qt::LeftButton, {}, QPoint(130, 47)); }));
    touch = LastTouch();
    EXPECT_EQ(touch.X, 130);
    EXPECT_EQ(touch.Y, 47);
    EXPECT_EQ(touch.Kind, TouchKindRelease);
}

TEST_F(WindowTest, TouchesUseWindowCoordinates)
{
    Open();
    // Window (10, 10) is the display's first pixel.
    QTest::mousePress(Window.get(), Qt::LeftButton, {}, QPoint(10, 10));
    // The display's offset of 10 is subtracted on both axes: 10 - 10 = 0.
    EXPECT_EQ(LastTouch().X, 0);
    EXPECT_EQ(LastTouch().Y, 0);
    QTest::mouseRelease(Window.get(), Qt::LeftButton, {}, QPoint(10, 10));

    // A press beside the display is dropped; its release arrives as a release
    // outside the display.
    PostTouch(3, 4, 1);
    // Leaves (3, 4) as a marker that is no longer pending; if the press below were taken as a
    // touch, it would overwrite it.
    ClearTouch();
    // The display is 800 pixels wide and starts at 10, so it covers window columns 10 to 809, and
    // 815 lies to its right.
    QTest::mousePress(Window.get(), Qt::LeftButton, {}, QPoint(815, 10));
    EXPECT_EQ(LastTouch().X, 3);
    EXPECT_EQ(LastTouch().Kind, TouchKindPress);
    QTest::mouseRelease(Window.get(), Qt::LeftButton, {}, QPoint(815, 10));
    EXPECT_EQ(LastTouch().X, int32_t(TouchOutside));
    EXPECT_EQ(LastTouch().Y, int32_t(TouchOutside));
    EXPECT_EQ(LastTouch().Kind, TouchKindRelease);
}

TEST_F(WindowTest, PressesOnTheControlsAreNoTouches)
{
    Open();
    Window->BindHostWidget(HwTypeRelay, 1, true, "Feed pump", "P1");
    QLabel* relay = Controls().Relays[0].Label;
    ASSERT_TRUE(Shown(relay));
    // Qt hands a mouse event that a widget ignores on to its parent, so a press on a label can
    // reach the window, which must not turn it into a touch.
    EXPECT_FALSE(RunsAPass([&] {
        QTest::mousePress(relay, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseRelease(relay, Qt::LeftButton, {}, QPoint(2, 2));
    }));
    // Still the marker (1, 1) that RunsAPass posted before the clicks.
    EXPECT_EQ(LastTouch().X, 1);
}

TEST_F(WindowTest, TickRunsAPassOnTheHostClock)
{
    Clock.Set({ 2026, 2, 3, 4, 5, 0 });
    Open();
    EXPECT_TRUE(RunsAPass([&] { Window->Tick(); }));
    // Together with the tick above this makes ten, after which the second, put to 0 by Open,
    // stands at 1.
    for (int i = 0; i < 9; ++i)
        Window->Tick();
    RtcTime time {};
    ReadRtc(&time);
    EXPECT_EQ(time.Hour, 4);
    EXPECT_EQ(time.Minute, 5);
    EXPECT_EQ(time.Second, 1);
    EXPECT_EQ(Registry.TickPending, 0);
}

// Every pixel of the canvas is the palette colour of its frame-buffer index,
// bright and dimmed.
TEST_F(WindowTest, TheCanvasShowsExactlyTheFrameBuffer)
{
    Open();
    // Runs of seven equal pixels, shifted by one index per row, with values 0 to 22. Pixel 800,
    // the first of row 1, gets (114 + 1) % 23 = 0. Neighbouring runs and rows differ, so a shifted
    // or swapped picture shows up as wrong pixels.
    for (uint32_t i = 0; i < DisplayWidth * DisplayHeight; ++i)
        ShadowFrameBuffer[i] = uint8_t((i / 7 + i / DisplayWidth) % 23);
    // A failed ASSERT in here leaves only the lambda; the test itself goes on.
    auto compare = [&] {
        const QImage shown = Window->Canvas().grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.width(), int(DisplayWidth));
        ASSERT_EQ(shown.height(), int(DisplayHeight));
        // Mismatches are counted and checked once, since an expectation per pixel could report
        // 384000 failures.
        int wrong = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                wrong += (shown.pixel(x, y) & 0xFFFFFFu) != TftColour(ShadowFrameBuffer[y * DisplayWidth + x]);
        EXPECT_EQ(wrong, 0);
    };
    compare();
    WriteBacklightLevel(10);
    Window->Tick();
    EXPECT_EQ(BacklightColourMask, 0x05050505u);
    // The expected colours are computed anew through TftColour, so this holds only if the canvas
    // and TftColour dim alike.
    compare();
    // Back to full brightness, with a tick to apply it, because the colour mask is global and
    // would outlast this test.
    WriteBacklightLevel(100);
    Window->Tick();
}

// The repaint redraws every view; a concealed desktop has the panel cleared
// first.
TEST_F(WindowTest, RepaintRedrawsTheViewsWhenTheWindowIsShownAnew)
{
    Open();
    auto* view = new FilledView({ 100, 100, 109, 109 }, 4);
    TKroGroup* desktop = InstallDesktop({ view });
    // Marks the whole panel, so that a pixel still at 7 later has not been drawn since.
    std::memset(ShadowFrameBuffer, 7, sizeof ShadowFrameBuffer);

    Window->Canvas().grab();
    EXPECT_EQ(ShadowFrameBuffer[0], 7) << "nothing is redrawn without a need";

    // Cleared so that finding the flag set after the repaint proves the repaint set it.
    view->ClearState(VsRedraw);
    Window->hide();
    Window->show();
    Window->Canvas().grab();
    EXPECT_TRUE(view->HasState(VsRedraw));
    EXPECT_EQ(ShadowFrameBuffer[100 * DisplayWidth + 100], 4);
    // Pixel 0 lies outside the view, and an exposed desktop does not have the panel cleared, so
    // the mark survives.
    EXPECT_EQ(ShadowFrameBuffer[0], 7);

    desktop->State &= ~VsExposed;
    Window->hide();
    Window->show();
    Window->Canvas().grab();
    // The bounds are inclusive, so (109, 109) is the view's last pixel. It holds 4 although the
    // panel was cleared, which shows that clearing comes before drawing.
    EXPECT_EQ(ShadowFrameBuffer[109 * DisplayWidth + 109], 4);
    EXPECT_EQ(ShadowFrameBuffer[0], 0);
    EXPECT_EQ(ShadowFrameBuffer[DisplayWidth * DisplayHeight - 1], 0);
}

// The fatal message box of a halted device is on the panel and in no view:
// showing the window anew keeps it, and ticks change nothing.
TEST_F(WindowTest, AHaltedDeviceKeepsItsMessageOnTheDisplay)
{
    // The device halts when this file is absent, so it has to go before Open.
    std::remove(Root.HostPath("FlashDrive/c_qtx7x2x.dft").c_str());
    Open();
    ASSERT_TRUE(DeviceHalted);
    // Points at column 302, row 102 of the global buffer, so it stays valid while the window is
    // hidden and shown, and each check reads the current pixel.
    const uint8_t* titleBar = &ShadowFrameBuffer[102 * DisplayWidth + 302];
    EXPECT_EQ(*titleBar, ColBlue);
    Window->hide();
    Window->show();
    Window->Canvas().grab();
    Window->Tick();
    EXPECT_EQ(*titleBar, ColBlue);
    Window->close();
    EXPECT_FALSE(Window->isVisible());
}

// Only model 7800 has default settings: on a new root every other model
// halts at once, the 7850 with its message box on the display, the models
// without a display with nothing drawn. After a 7800 has run on the root
// (and stored its settings in the flash bank) they start from those
// settings: the 7850 shows the desktop, the 7500 runs the installation's
// relays on a black display.
TEST_F(WindowTest, OnlyThe7800StartsOnANewRootOtherModelsStartFromTheSettingsItStored)
{
    Root.UseDefaultInstallation();
    auto displayAt = [&](int x, int y) { return Window->Canvas().grab().toImage().pixel(x, y) & 0xFFFFFFu; };
    auto blackDisplay = [&] {
        const QImage shown = Window->Canvas().grab().toImage();
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if ((shown.pixel(x, y) & 0xFFFFFFu) != TftColour(ColBlack))
                    return false;
        return true;
    };
    auto relaysOn = [] {
        int on = 0;
        for (int relay = 1; relay <= 5; ++relay)
            on += ReadRelay(relay);
        return on;
    };
    auto startTheOthers = [&](bool settingsStored) {
        for (int32_t model : { Model7850, Model7500 }) {
            SCOPED_TRACE(model);
            // A halted model without a display draws nothing, so whatever an earlier window left
            // in the buffer would spoil the black check.
            std::memset(ShadowFrameBuffer, ColBlack, sizeof ShadowFrameBuffer);
            Open(model);
            EXPECT_EQ(DeviceHalted, !settingsStored);
            for (int tick = 0; tick < 5; ++tick)
                Window->Tick();
            if (model == Model7500) {
                EXPECT_TRUE(blackDisplay());
                // The display is black whether or not this model runs, so the relays are what
                // tells a running device from a halted one.
                EXPECT_EQ(relaysOn() > 0, settingsStored) << "the RO unit switches its valves";
            } else if (settingsStored) {
                EXPECT_EQ(displayAt(50, 460), TftColour(ColGrey)) << "the Menu button";
                EXPECT_EQ(displayAt(150, 460), TftColour(ColBlue)) << "the button bar";
            } else {
                EXPECT_EQ(displayAt(450, 110), TftColour(ColBlue)) << "the message box's title bar";
                EXPECT_EQ(displayAt(450, 200), TftColour(ColGrey)) << "the message box";
            }
            Window.reset();
        }
    };

    // Has to come before the 7800 runs, as that run leaves its settings in the root for good.
    startTheOthers(false);
    Open(Model7800);
    EXPECT_FALSE(DeviceHalted);
    Window.reset();
    EXPECT_TRUE(Root.Exists("Simulator/SimDrives/FlashKRO/c_program.xml"));
    startTheOthers(true);
}

// Takes width and height from the BMP header: 14 bytes of file header and a 4-byte size field put
// the width at offset 18 and the height at 22. A file that is absent or shorter than 26 bytes
// gives (-1, -1), which matches no expected size.
std::pair<int32_t, int32_t> BmpSize(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    char header[26] = {};
    if (!file.read(header, sizeof header))
        return { -1, -1 };
    int32_t width = 0;
    int32_t height = 0;
    std::memcpy(&width, header + 18, 4);
    std::memcpy(&height, header + 22, 4);
    return { width, height };
}

TEST_F(WindowTest, ScreenshotsOfTheDisplayTheTopWindowAndTheOneBelow)
{
    Open();
    auto shot = [&](int n) { return Root.HostPath("Simulator/im_bitmaps/dis" + std::to_string(n) + ".bmp"); };

    // Without a desktop there is no window to take.
    RemoveDeviceDesktop();
    Window->SaveTopWindow();
    Window->SaveWindowBelowTop();
    EXPECT_FALSE(Root.Exists("Simulator/im_bitmaps/dis0.bmp"));

    // The two refused shots used up no number, so this first saved file is dis0.
    Window->SaveWholeDisplay();
    EXPECT_EQ(BmpSize(shot(0)), std::make_pair(800, 480));

    // Views are given from the bottom up, so the second is the top window. Inclusive bounds make
    // it 397 - 205 + 1 = 193 wide and the one below 792 - 408 + 1 = 385; both are 452 - 30 + 1 =
    // 423 high.
    InstallDesktop({ new FilledView({ 408, 30, 792, 452 }, 3), new FilledView({ 205, 30, 397, 452 }, 3) });
    Window->SaveTopWindow();
    EXPECT_EQ(BmpSize(shot(1)), std::make_pair(193, 423));
    Window->SaveWindowBelowTop();
    EXPECT_EQ(BmpSize(shot(2)), std::make_pair(385, 423));
}

// A root that cannot be laid out, or an unusable factory configuration, is
// shown in a message box; the device does not start, ticks and touches do
// nothing, and closing the box closes the window.
TEST_F(WindowTest, AStartThatCannotBeMadeIsReportedAndTheDeviceNotStarted)
{
    struct Case {
        std::string Root;
        std::vector<std::string> Message;
    };
    // An ordinary file takes this path, so no directory can be created there.
    const std::string blocked = Root.HostPath("blocked");
    Root.WriteFile("blocked", "a file where the root should be");
    const std::string config = "Simulator/SimDrives/FlashKRO/c_factory.cfg";
    const Case cases[] = {
        { blocked, { "cannot create " + blocked } },
        { Root.Path(), { Root.HostPath(config) + " cannot be used", "Remove the file to get new values" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Root);
        if (c.Root == Root.Path())
            Root.WriteFile(config, "garbled\n");
        Open(Model7800, c.Root);
        EXPECT_FALSE(Window->Started());
        EXPECT_TRUE(Window->StartRefused());
        auto* box = Window->findChild<QMessageBox*>();
        ASSERT_NE(box, nullptr);
        // The box does not block: Open has already returned while it is still on show.
        EXPECT_TRUE(box->isVisible());
        for (const std::string& part : c.Message)
            EXPECT_TRUE(box->text().contains(QString::fromStdString(part))) << box->text().toStdString();
        EXPECT_EQ(Registry.RegEvent, nullptr);
        for (QPushButton* button : Controls().ScreenshotButtons)
            EXPECT_FALSE(Shown(button));

        // The marker touch must stay pending. The press at (20, 20) falls within the display area,
        // so on a started device it would be a touch with its own pass.
        EXPECT_FALSE(RunsAPass([&] {
            Window->Tick();
            QTest::mousePress(Window.get(), Qt::LeftButton, {}, QPoint(20, 20));
        }));
        box->accept();
        EXPECT_FALSE(Window->isVisible());
        Window.reset();
    }
}

} // namespace
