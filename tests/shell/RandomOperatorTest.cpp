#include "DeviceDesktopFixture.h"

#include "core/ObjectRegistry.h"
#include "core/TKroFactoryConfig.h"
#include "core/TKroSecretBoxSeal.h"
#include "core/TKroFileProgram.h"
#include "gui/TKroEditBox.h"
#include "gui/TKroMenu.h"
#include "gui/TKroView.h"
#include "ro/TKroProcess.h"
#include "ro/TKroRoProcess.h"

#include <cstdint>
#include <cstdio>
#include <deque>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The settings text with its sealed secrets opened: a secret sealed anew
// gets a new token, though it holds the same value.
std::string Opened(const std::string& settings, TKroSecretBoxSeal& seal)
{
    std::string text;
    std::istringstream lines(settings);
    for (std::string line; std::getline(lines, line);) {
        for (const std::string tag : { "code", "pw" }) {
            const std::string open = "<" + tag + ">";
            const std::string close = "</" + tag + ">";
            if (line.rfind(open, 0) != 0 || line.size() < open.size() + close.size() || line == open + "?" + close)
                continue;
            const std::string token = line.substr(open.size(), line.size() - open.size() - close.size());
            unsigned char plain[64];
            size_t length = 0;
            if (seal.Open(token.c_str(), plain, sizeof plain, &length))
                line = open + "opened " + std::string(reinterpret_cast<const char*>(plain), length) + close;
        }
        text += line + "\n";
    }
    return text;
}

// The settings text as a start makes it: a manual stop's pause of the
// standby interval rinse is not kept over a restart, so the start activates
// that process again.
std::string WithStandbyRinseActive(const std::string& settings)
{
    const std::string process = "<process>\n<id>" + std::to_string(ProcessKindRinseStandby) + "</id>\n";
    const size_t start = settings.find(process);
    if (start == std::string::npos)
        return settings;
    const size_t prop = settings.find("<prop>", settings.find("</sublist>", start));
    if (prop == std::string::npos)
        return settings;
    const size_t value = prop + 6;
    const unsigned flags = (unsigned(std::stoul(settings.substr(value, 4), nullptr, 16)) | ProcessActive) & 0xFFFF;
    char text[9];
    std::snprintf(text, sizeof text, "%04X", flags);
    return settings.substr(0, value) + text + settings.substr(value + 4);
}

// "" when the texts are alike, else their first lines that differ.
std::string FirstDifference(const std::string& got, const std::string& expected)
{
    std::istringstream a(got);
    std::istringstream b(expected);
    std::string left;
    std::string right;
    for (int line = 1;; ++line) {
        const bool moreLeft = bool(std::getline(a, left));
        const bool moreRight = bool(std::getline(b, right));
        if (!moreLeft && !moreRight)
            return "";
        if (!moreLeft || !moreRight || left != right)
            return "line " + std::to_string(line) + ": '" + (moreLeft ? left : "<end>") + "', expected '"
                + (moreRight ? right : "<end>") + "'";
    }
}

const std::string FlashBankPath = "Simulator/SimDrives/FlashKRO/c_program.xml";
const std::string WorkingCopyPath = "Simulator/SimDrives/RAMDrive/a_program.xml";

constexpr int EventsPerRun = 4000;
constexpr int DigitalInputs = 25;
constexpr uint32_t AnalogueRegisters = 30;
constexpr int32_t AnalogueTop = 4096;
constexpr int EventsKept = 40;
// The kinds of SimulatorHost::Touch.
constexpr int HostPress = 1;
constexpr int HostRelease = 0;

// The repository's default installation on the device's own desktop, run
// by an operator who does anything at random: taps on what the screen offers
// (buttons and menu rows most often), taps anywhere, inputs opening and
// closing, analogue values and time passing. The generator is seeded, so a
// run repeats exactly.
class RandomOperatorTest : public DeviceDesktopTest, public ::testing::WithParamInterface<uint32_t> {
protected:
    std::mt19937 Random;
    std::deque<std::string> Recent;

    void SetUp() override
    {
        PanelTest::SetUp();
        Random.seed(GetParam());
        StartOnDefaultInstallation();
    }

    uint32_t Below(uint32_t limit) { return uint32_t(Random() % limit); }

    void Note(std::string event)
    {
        Recent.push_back(std::move(event));
        if (Recent.size() > EventsKept)
            Recent.pop_front();
    }
    std::string History() const
    {
        std::string text;
        for (const std::string& event : Recent)
            text += event + "\n";
        return text;
    }

    // What the screen offers to a finger: every exposed, enabled touch view
    // on the screen, buttons and menu rows three times over.
    void Targets(TKroView* view, std::vector<TKroRect>& targets) const
    {
        if (auto* touch = dynamic_cast<TKroTouchView*>(view); touch && touch->HasState(VsExposed | VsEnabled)) {
            auto* field = dynamic_cast<TKroEditBox*>(touch);
            const TKroRect place = field ? field->Box() : touch->Bounds();
            const TKroRect screen = Registry.RegScreen->ScreenRect();
            const int32_t x = (place.a.x + place.b.x) / 2;
            const int32_t y = (place.a.y + place.b.y) / 2;
            if (x >= screen.a.x && x < screen.b.x && y >= screen.a.y && y < screen.b.y) {
                const bool favoured = dynamic_cast<TKroButton*>(touch) || dynamic_cast<TKroMenuItem*>(touch);
                for (int i = 0; i < (favoured ? 3 : 1); ++i)
                    targets.push_back(place);
            }
        }
        if (auto* group = dynamic_cast<TKroGroup*>(view))
            for (TKroView* child = group->First; child; child = child->Next)
                Targets(child, targets);
    }

    static TKroWindow* TopWindow()
    {
        for (TKroView* view = static_cast<TKroGroup*>(Registry.RegDesktop)->Last; view; view = view->Previous)
            if (auto* window = dynamic_cast<TKroWindow*>(view))
                return window;
        return nullptr;
    }

    void TapAt(int32_t x, int32_t y)
    {
        Note("tap " + std::to_string(x) + " " + std::to_string(y));
        Host.Touch(x, y, HostPress);
        Host.Touch(x, y, HostRelease);
    }

    void OneEvent()
    {
        const uint32_t kind = Below(100);
        if (kind < 55) {
            // Mostly what the top window offers (the desktop's own buttons
            // while no window is open), now and then anything on the screen.
            std::vector<TKroRect> targets;
            TKroWindow* top = TopWindow();
            if (top && Below(5))
                Targets(top, targets);
            else
                Targets(Registry.RegApplication, targets);
            if (targets.empty())
                return;
            const TKroRect place = targets[Below(uint32_t(targets.size()))];
            TapAt((place.a.x + place.b.x) / 2, (place.a.y + place.b.y) / 2);
        } else if (kind < 65) {
            TapAt(int32_t(Below(DisplayWidth)), int32_t(Below(DisplayHeight)));
        } else if (kind < 75) {
            const int input = 1 + int(Below(DigitalInputs));
            const bool open = Below(2);
            Note("input " + std::to_string(input) + (open ? " open" : " closed"));
            Host.SetDigitalInput(input, open);
        } else if (kind < 85) {
            const uint32_t reg = Below(AnalogueRegisters);
            const int32_t value = int32_t(Below(AnalogueTop));
            Note("analog " + std::to_string(reg) + " " + std::to_string(value));
            WriteAnalogInput(reg, value);
        } else if (kind < 99) {
            const int ticks = 1 + int(Below(12));
            Note("tick " + std::to_string(ticks));
            for (int i = 0; i < ticks; ++i)
                Host.Tick();
        } else {
            // Some hours later, now and then over midnight.
            HostTime time = Clock.Now();
            time.Hour = int32_t(Below(24));
            time.Minute = int32_t(Below(60));
            if (time.Day < 28 && Below(2))
                ++time.Day;
            if (Clock.Set(time)) {
                Note("clock " + std::to_string(time.Day) + " " + std::to_string(time.Hour) + ":"
                    + std::to_string(time.Minute));
                Host.Tick();
            }
        }
    }

    // The device runs: not halted, its application and desktop in place.
    bool Running() const
    {
        return !DeviceHalted && Registry.RegApplication && Registry.RegDesktop
            && Registry.RegApplication->First == Registry.RegDesktop;
    }
};

// The operator never stops the device; what it saved last (the flash bank
// of the settings) is what the next start on the same data root comes up
// with.
TEST_P(RandomOperatorTest, TheDeviceKeepsRunningAndComesBackWithItsSavedSettings)
{
    for (int i = 0; i < EventsPerRun; ++i) {
        OneEvent();
        ASSERT_TRUE(Running()) << "after event " << i << ", the last ones:\n" << History();
    }
    // The device still answers: a second of time passes without a fault.
    for (int i = 0; i < 10; ++i)
        Host.Tick();
    ASSERT_TRUE(Running()) << History();

    // Every save writes the working copy and then the flash bank.
    ASSERT_TRUE(Root.Exists(FlashBankPath));
    TKroFactoryConfig factory;
    ASSERT_TRUE(factory.Read());
    TKroSecretBoxSeal seal(factory.Key);
    const std::string saved = WithStandbyRinseActive(Opened(Root.ReadFile(WorkingCopyPath), seal));
    ReleaseDevice();
    StartOnRoot();
    ASSERT_TRUE(Running());
    EXPECT_EQ(StartFlags & (StartSettingsFromBackup | StartSettingsFromDefault | StartNoSettings), 0u);
    ASSERT_EQ(Registry.RegProgramFile->Backup(), 0u);
    EXPECT_EQ(FirstDifference(Opened(Root.ReadFile(WorkingCopyPath), seal), saved), "")
        << "the settings the device came up with";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomOperatorTest, ::testing::Values(1u, 2u, 3u));

} // namespace
