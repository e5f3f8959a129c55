#include "WindowFixture.h"

#include "gui/Colours.h"
#include "gui/TKroConfirmBox.h"
#include "logging/TKroDialogAlarmLCDMessage.h"
#include "shell/AppDeskTop.h"
#include "simulator/HostDisplay.h"
#include "simulator/window/DeviceCanvas.h"
#include "support/StateLine.h"

#include <QImage>
#include <QTest>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

namespace {

// The default installation in the window: its start is logged as a power
// failure with default settings, so the alarm messages open over the
// desktop in the passes of the window's start-up.
class DesktopWindowTest : public WindowTest {
protected:
    void OpenOnDefaultInstallation(const TestDataRoot& root)
    {
        root.UseDefaultInstallation();
        // A new process: its clock from the start, its panel black.
        Clock = ScriptClock();
        std::memset(ShadowFrameBuffer, ColBlack, sizeof ShadowFrameBuffer);
        Open(Model7800, root.Path());
    }
    QImage Shown() { return Window->Canvas().grab().toImage().convertToFormat(QImage::Format_RGB32); }
    static uint32_t Colour(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }
    static bool AlarmMessagesOnTop()
    {
        const auto* desktop = dynamic_cast<const AppDeskTop*>(Registry.RegDesktop);
        return desktop && desktop->GetAlarmDialog() && desktop->Last == desktop->GetAlarmDialog();
    }
    // Their Close button, then a tick.
    void CloseAlarmMessages()
    {
        Tap(257, 390);
        Window->Tick();
    }
    // The pixels of the shown display's state line rows that differ from the
    // RO unit's state line with this name and time text, drawn here into the
    // panel with the device's font.
    static int StateLineDifferences(const QImage& shown, const char* name, const char* time)
    {
        DrawStateLine(*Registry.RegScreen, name, time);
        int count = 0;
        for (int y = StateLineTop; y <= StateLineBottom; ++y)
            for (int x = 0; x < int(DisplayWidth); ++x)
                count += Colour(shown, x, y) != TftColour(ShadowFrameBuffer[y * DisplayWidth + x]);
        return count;
    }
};

struct Spot {
    int X;
    int Y;
    uint8_t Colour;
    const char* What;
};

// Pixels of the desktop outside the rectangle of the alarm messages,
// (192, 30)-(608, 411).
const Spot DesktopSpots[] = {
    { 400, 5, ColBlue, "the frame above the scheme" },
    { 100, 300, ColWhite, "the scheme left of the messages" },
    { 700, 300, ColWhite, "the scheme right of the messages" },
    { 50, 460, ColGrey, "the Menu button" },
    { 180, 460, ColGrey, "the Alarm button" },
    { 150, 460, ColBlue, "the button bar between the buttons" },
    { 400, 460, ColBlue, "the button bar beside the Alarm button" },
};

std::string WrongSpots(const QImage& shown)
{
    std::string wrong;
    for (const Spot& spot : DesktopSpots)
        if ((shown.pixel(spot.X, spot.Y) & 0xFFFFFFu) != TftColour(spot.Colour))
            wrong += std::string(spot.What) + "; ";
    return wrong;
}

// The first paint of the window shows what the device's passes drew: the
// alarm messages of the start over the drawn desktop, as later ticks keep it.
TEST_F(DesktopWindowTest, TheDesktopShowsBehindTheAlarmMessagesOfTheStart)
{
    OpenOnDefaultInstallation(Root);
    ASSERT_TRUE(AlarmMessagesOnTop());
    EXPECT_EQ(WrongSpots(Shown()), "") << "at the first paint";
    for (int tick = 0; tick < 3; ++tick)
        Window->Tick();
    ASSERT_TRUE(AlarmMessagesOnTop());
    const QImage shown = Shown();
    EXPECT_EQ(WrongSpots(shown), "") << "after three ticks";
    EXPECT_EQ(Colour(shown, 400, 35), TftColour(ColRed)) << "the messages' title bar";
}

// Closing the alarm messages shows the whole desktop with the RO unit's
// state line, also when the window was minimised and restored, or hidden
// and shown anew, while they were open (which redraws the views on a
// cleared panel): the display is then the same as without.
TEST_F(DesktopWindowTest, ClosingTheAlarmMessagesShowsTheWholeDesktopWithItsStateLine)
{
    struct Case {
        const char* What;
        std::function<void(SimulatorWindow&)> WhileOpen;
        bool Repaints;
    };
    const Case cases[] = {
        { "left as it was", [](SimulatorWindow&) {}, false },
        { "minimised and restored",
            [](SimulatorWindow& window) {
                window.showMinimized();
                window.showNormal();
            },
            true },
        { "hidden and shown anew",
            [](SimulatorWindow& window) {
                window.hide();
                window.show();
            },
            true },
    };
    QImage first;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TestDataRoot root;
        OpenOnDefaultInstallation(root);
        Window->Tick();
        ASSERT_TRUE(AlarmMessagesOnTop());
        c.WhileOpen(*Window);
        EXPECT_EQ(WrongSpots(Shown()).empty(), !c.Repaints) << "the repaint clears the panel behind the messages";
        Window->Tick();
        CloseAlarmMessages();
        ASSERT_FALSE(AlarmMessagesOnTop());

        const QImage shown = Shown();
        EXPECT_EQ(WrongSpots(shown), "");
        EXPECT_EQ(Colour(shown, 300, 300), TftColour(ColWhite)) << "the scheme where the messages were";
        if (first.isNull())
            first = shown;
        else
            EXPECT_TRUE(shown == first) << "the display differs from the one of a window left as it was";
        EXPECT_EQ(StateLineDifferences(shown, "Production 1", "  10s"), 0);
        Window.reset();
    }
}

// The card of a new root is a log card: Menu, Service, Harddisk, "OEM to SD
// Card" refuses it as the wrong card type and copies nothing. On a card
// without the log folders it asks "Write" and copies the flash drive into
// the card's OEM folder.
TEST_F(DesktopWindowTest, OemToSdCardRefusesTheLogCardAndTakesAnEmptyOne)
{
    const std::string card = "Simulator/SimDrives/SD_Card/QTX7800";
    const std::string copy = card + "/SOFTWARE/OEM/v1010300/data/";
    auto askForTheCopy = [&] {
        Window->Tick();
        CloseAlarmMessages();
        for (auto [x, y] : { std::pair { 70, 459 }, { 100, 351 }, { 300, 231 }, { 500, 71 } })
            Tap(x, y);
        const auto* desktop = dynamic_cast<const AppDeskTop*>(Registry.RegDesktop);
        return desktop ? dynamic_cast<TKroConfirmBox*>(desktop->Last) : nullptr;
    };

    OpenOnDefaultInstallation(Root);
    ASSERT_TRUE(Root.Exists(card + "/log"));
    TKroConfirmBox* box = askForTheCopy();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(dynamic_cast<TKroAreYouSureBox*>(box), nullptr);
    EXPECT_EQ(box->SecondLine, "found");
    Tap(730, 222);
    EXPECT_FALSE(Root.Exists(card + "/SOFTWARE"));
    Window.reset();

    std::filesystem::remove_all(Root.HostPath(card));
    OpenOnDefaultInstallation(Root);
    box = askForTheCopy();
    ASSERT_NE(dynamic_cast<TKroAreYouSureBox*>(box), nullptr);
    EXPECT_EQ(box->SecondLine, "OEM to SD Card");
    Tap(730, 222);
    EXPECT_EQ(Root.ReadFile(copy + "c_qtx7x2x.dft"), Root.ReadFile("FlashDrive/c_qtx7x2x.dft"));
    EXPECT_EQ(Root.ReadFile(copy + "c_english.lan"), Root.ReadFile("FlashDrive/c_english.lan"));
}

} // namespace
