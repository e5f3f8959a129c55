/*
 * Drives the simulated device from a text script: Run splits each line into words, Execute carries
 * out the command and Print answers the queries. Start-up is lazy, since a command that needs a
 * running device goes through EnsureStarted, which presets the hardware, replays the NovRAM and
 * analogue writes collected so far and then starts the device. An empty message means that a
 * command was accepted, so a refused start travels by another way: the host keeps it as
 * StartProblem, and Run looks at that after each command. PassCount tallies the ticks, touches and
 * input changes the script caused.
 */
#include "HeadlessHost.h"

#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "gui/TKroDeskTop.h"
#include "gui/TKroFileBmp.h"
#include "gui/TKroWindow.h"
#include "hardware/HardwareAccess.h"
#include "process/TKroControl.h"
#include "process/TKroElement.h"
#include "process/TKroElementList.h"
#include "shell/ReleaseDevice.h"
#include "shell/StartDevice.h"

#include <charconv>
#include <cstdio>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>

namespace {

// The whole text must be the number: "12x" stops at the x and is refused, and so are an empty
// text, a leading plus sign and a "0x" prefix. After a refusal value may already hold the part
// that was read, so callers must not use it.
template <typename T>
bool ParseNumber(const std::string& text, T& value, int base = 10)
{
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, value, base);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

// Reads a word of the exact form of pattern, where each 'D' is a digit and
// every other character stands for itself; each run of digits is one number.
bool ParseFixedForm(const std::string& word, const char* pattern, int32_t* numbers)
{
    // Equal lengths let the loop index word and pattern with the same i.
    if (word.size() != std::char_traits<char>::length(pattern))
        return false;
    int count = 0;
    for (size_t i = 0; i < word.size(); ++i) {
        if (pattern[i] != 'D') {
            if (word[i] != pattern[i])
                return false;
            continue;
        }
        if (word[i] < '0' || word[i] > '9')
            return false;
        // A digit whose pattern neighbour on the left is no 'D' opens a new number, so "07:45:09"
        // under "DD:DD:DD" gives 7, 45 and 9. The caller's array needs room for one number per run
        // of digits.
        if (i == 0 || pattern[i - 1] != 'D')
            numbers[count++] = 0;
        numbers[count - 1] = numbers[count - 1] * 10 + (word[i] - '0');
    }
    return true;
}

// The first element of the device's list that carries the number.
TKroElement* ElementNumbered(uint32_t number)
{
    if (!Registry.RegElementList)
        return nullptr;
    // The cast is unchecked and relies on this list holding nothing but elements.
    for (TKroView* child = Registry.RegElementList->TKroGroup::First; child; child = child->Next) {
        auto* element = static_cast<TKroElement*>(child);
        if (element->GetNumber() == number)
            return element;
    }
    return nullptr;
}

// The element's owned control at the 1-based position; none beyond them.
TKroControl* OwnedControl(TKroElement* element, uint32_t position)
{
    if (!element)
        return nullptr;
    int count = 0;
    TKroControl* control = element->GetOwnedControls(count);
    // Position 0 would pass this test and yield the first control, so callers must pass 1 or more.
    if (position > uint32_t(count))
        return nullptr;
    // Position 3 follows Link twice; a chain that ends early gives null.
    for (uint32_t i = 1; control && i < position; ++i)
        control = static_cast<TKroControl*>(control->Link);
    return control;
}

std::string Hex2(uint8_t value)
{
    char text[3];
    std::snprintf(text, sizeof text, "%02X", value);
    return text;
}

} // namespace

// Host keeps a reference to Clock, so Clock must stay declared before Host in the class: it is
// then built first and destroyed last.
HeadlessHost::HeadlessHost(int32_t modelCode)
    : Host(Clock)
    , ModelCode(modelCode)
{
}

// The device is released while Host and Clock still exist, because members are destroyed after
// this body.
HeadlessHost::~HeadlessHost() { ReleaseDevice(); }

bool HeadlessHost::EnsureStarted()
{
    if (Host.Started())
        return true;
    // The order matters: PresetHardware fills NovRAM and resets the registers, so the script's own
    // values must come after it, yet before StartDevice for the start-up to find them. When an
    // address was given twice, the later value wins.
    Host.PresetHardware(ModelCode);
    for (const auto& [address, value] : NovRamWrites)
        WriteNovRamByte(address, value);
    for (const auto& [reg, value] : AnalogWrites)
        WriteAnalogInput(reg, value);
    return Host.StartDevice();
}

// The first bad line ends the run, but what earlier lines printed stays in output. A halt is
// looked at after the last line, so a device that halts midway still gets the remaining commands.
int HeadlessHost::Run(std::istream& script, std::ostream& output, std::ostream& errors)
{
    std::string line;
    // Blank and comment lines count too, so a message names the line as an editor shows it.
    for (int number = 1; std::getline(script, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::istringstream stream(line);
        std::vector<std::string> words;
        // Words end at white space and there is no quoting, so a screenshot path cannot contain a
        // blank.
        for (std::string word; stream >> word;)
            words.push_back(word);
        if (words.empty() || words[0][0] == '#')
            continue;
        std::string message = Execute(words, output);
        // This comes before the message test because commands answer an empty message when the
        // start was refused.
        if (!Host.StartProblem().empty()) {
            errors << "ro-headless: " << Host.StartProblem() << '\n';
            return 2;
        }
        if (!message.empty()) {
            errors << "line " << number << ": " << message << '\n';
            return 2;
        }
    }
    if (Host.Halted()) {
        output << "halted\n";
        return 3;
    }
    return 0;
}

// Each command checks its arguments before it calls EnsureStarted, so a malformed line never
// starts the device.
std::string HeadlessHost::Execute(const std::vector<std::string>& words, std::ostream& output)
{
    const std::string& command = words[0];
    const size_t arguments = words.size() - 1;

    if (command == "clock") {
        int32_t date[3] = {};
        // The pattern settles the form alone; whether the numbers make an acceptable date and time
        // is left to Clock.Set, whose refusal gives the same message.
        int32_t daytime[3] = {};
        if (arguments != 2 || !ParseFixedForm(words[1], "DDDD-DD-DD", date)
            || !ParseFixedForm(words[2], "DD:DD:DD", daytime)
            || !Clock.Set({ date[0], date[1], date[2], daytime[0], daytime[1], daytime[2] }))
            return "clock wants YYYY-MM-DD HH:MM:SS";
        return {};
    }
    if (command == "novram") {
        // The writes are queued for EnsureStarted, which replays them just once, before the start;
        // later ones would have no effect.
        if (Host.Started())
            return "novram is only allowed before start";
        uint32_t address = 0;
        if (arguments < 2 || !ParseNumber(words[1], address, 16))
            return "novram wants ADDR BYTE... in hexadecimal";
        // The address moves on with each byte: "novram 10 1 2" queues 1 for address 10 and 2 for
        // address 11, both hexadecimal.
        for (size_t i = 2; i < words.size(); ++i, ++address) {
            uint32_t value = 0;
            if (!ParseNumber(words[i], value, 16) || value > 0xFF || address >= NovRamSize)
                return "novram wants ADDR BYTE... in hexadecimal within 0-FF";
            NovRamWrites.emplace_back(address, uint8_t(value));
        }
        return {};
    }
    if (command == "start") {
        if (arguments != 0)
            return "start takes no argument";
        EnsureStarted();
        return {};
    }
    if (command == "tick") {
        // Without an argument one tick runs; "tick 0" starts the device and runs none.
        uint32_t count = 1;
        if (arguments > 1 || (arguments == 1 && !ParseNumber(words[1], count)))
            return "tick wants an optional count";
        if (!EnsureStarted())
            return {};
        for (uint32_t i = 0; i < count; ++i)
            Host.Tick();
        PassCount += count;
        return {};
    }
    if (command == "press" || command == "release" || command == "tap") {
        int32_t x = 0;
        int32_t y = 0;
        if (arguments != 2 || !ParseNumber(words[1], x) || !ParseNumber(words[2], y))
            return command + " wants X Y";
        if (!EnsureStarted())
            return {};
        // "tap" passes both this test and the next, so it presses, then releases, and counts two
        // passes.
        if (command != "release") {
            Host.Touch(x, y, 1);
            ++PassCount;
        }
        if (command != "press") {
            Host.Touch(x, y, 0);
            ++PassCount;
        }
        return {};
    }
    if (command == "input") {
        int input = 0;
        if (arguments != 2 || !ParseNumber(words[1], input) || input < 1 || input > DigitalInputCount
            || (words[2] != "open" && words[2] != "closed"))
            return "input wants N (1-25) and open or closed";
        if (!EnsureStarted())
            return {};
        Host.SetDigitalInput(input, words[2] == "open");
        ++PassCount;
        return {};
    }
    if (command == "analog") {
        uint32_t reg = 0;
        int32_t value = 0;
        if (arguments != 2 || !ParseNumber(words[1], reg) || reg >= AnalogInputCount || !ParseNumber(words[2], value))
            return "analog wants REG (0-29) and VALUE";
        // This command does not start the device and runs no pass. Before the start the value is
        // also queued, to be written again after the reset.
        WriteAnalogInput(reg, value);
        if (!Host.Started())
            AnalogWrites.emplace_back(reg, value);
        return {};
    }
    if (command == "screenshot") {
        if (arguments != 1)
            return "screenshot wants FILE";
        if (!EnsureStarted())
            return {};
        FILE* file = std::fopen(words[1].c_str(), "wb");
        if (!file)
            return "screenshot cannot write " + words[1];
        TKroFileBmp bitmap("");
        bitmap.SetRect(0, 0, DisplayWidth, DisplayHeight);
        if (bitmap.WriteAndClose(file) != 0)
            return "screenshot cannot write " + words[1];
        return {};
    }
    if (command == "print")
        return Print(words, output);
    return "unknown command '" + command + "'";
}

// The first two words are "print" and the subject, hence the 2 taken off the argument count.
std::string HeadlessHost::Print(const std::vector<std::string>& words, std::ostream& output)
{
    if (words.size() < 2)
        return "print wants what to print";
    const std::string& what = words[1];
    const size_t arguments = words.size() - 2;
    if (what == "novram") {
        uint32_t address = 0;
        uint32_t count = 1;
        // The address is tested before the subtraction, which therefore cannot wrap. COUNT is
        // hexadecimal as well: within 256 bytes "F0 10" reads up to FF, while "F0 11" is refused.
        if (arguments < 1 || arguments > 2 || !ParseNumber(words[2], address, 16)
            || (arguments == 2 && !ParseNumber(words[3], count, 16)) || address >= NovRamSize || count == 0
            || count > NovRamSize - address)
            return "print novram wants ADDR [COUNT] in hexadecimal within the 256 bytes";
        if (!EnsureStarted())
            return {};
        output << "novram";
        for (uint32_t i = 0; i < count; ++i) {
            uint8_t value = 0;
            ReadNovRamByte(address + i, &value);
            output << ' ' << Hex2(value);
        }
        output << '\n';
        return {};
    }
    if (what == "value") {
        uint32_t number = 0;
        if (arguments != 1 || !ParseNumber(words[2], number) || number >= uint32_t(TKroElementList::NumberCount))
            return "print value wants an element number N from 0 to 149";
        // The result is not needed: after a refused start the answer line is still written, and
        // Run then reports the problem.
        EnsureStarted();
        output << "value " << number;
        if (TKroElement* element = ElementNumbered(number)) {
            char text[StatusTextSize];
            element->CopyValueText(text, sizeof text);
            output << ' ' << text;
        } else {
            output << " -";
        }
        output << '\n';
        return {};
    }
    if (what == "monitor") {
        uint32_t number = 0;
        uint32_t position = 1;
        if (arguments < 1 || arguments > 2 || !ParseNumber(words[2], number)
            || number >= uint32_t(TKroElementList::NumberCount)
            || (arguments == 2 && (!ParseNumber(words[3], position) || position == 0)))
            return "print monitor wants an element number N from 0 to 149 and a position K from 1";
        EnsureStarted();
        output << "monitor " << number << ' ' << position;
        if (TKroControl* control = OwnedControl(ElementNumbered(number), position)) {
            // The text may be null, which must not be streamed as a string, so an empty one takes
            // its place.
            const char* text = control->GetMessageText();
            output << ' ' << (control->IsArmed() ? 1 : 0) << ' ' << (control->IsActive() ? 1 : 0) << ' '
                   << (text ? text : "");
        } else {
            output << " -";
        }
        output << '\n';
        return {};
    }
    // The subjects below take no argument, so one test serves them all; an unknown subject with
    // extra words gets this message too.
    if (arguments != 0)
        return "print " + what + " takes no argument";
    if (what == "status") {
        EnsureStarted();
        char text[StatusTextSize] = "";
        if (Registry.RegElementList)
            Registry.RegElementList->BuildStatusText(text, sizeof text);
        output << "status";
        if (text[0])
            output << ' ' << text;
        output << '\n';
        return {};
    }
    if (what == "notify") {
        EnsureStarted();
        const TKroEvent* event = Registry.RegEvent;
        output << "notify " << (event ? event->NotifyBits : 0) << ' ' << (event ? event->NotifyValue : 0) << '\n';
        return {};
    }
    if (what == "passes") {
        // The tally is the script's own, so this query needs no started device and answers 0
        // before the first pass.
        output << "passes " << PassCount << '\n';
        return {};
    }
    // Unknown names are turned away before the start and before anything is printed, which leaves
    // "clock" as the sole case for the last branch below.
    if (what != "relays" && what != "outputs" && what != "startflags" && what != "backlight" && what != "clock"
        && what != "windows")
        return "unknown print '" + what + "'";
    if (!EnsureStarted())
        return {};
    output << what;
    if (what == "relays") {
        for (int relay = 1; relay <= RelayCount; ++relay)
            output << ' ' << ReadRelay(relay);
    } else if (what == "outputs") {
        // Output registers count from 0, unlike the relays above, which count from 1.
        for (uint32_t reg = 0; reg < AnalogOutputCount; ++reg)
            output << ' ' << ReadAnalogOutput(reg);
    } else if (what == "startflags") {
        output << ' ' << StartFlags;
    } else if (what == "windows") {
        // The desktop's stack holds its own views too (buttons, time); only
        // windows carry a number.
        if (auto* desktop = dynamic_cast<TKroDeskTop*>(Registry.RegDesktop))
            for (TKroView* view = desktop->First; view; view = view->Next)
                if (auto* window = dynamic_cast<TKroWindow*>(view))
                    output << ' ' << window->WindowNumber;
    } else if (what == "backlight") {
        output << ' ' << ReadBacklightLevel() << ' ' << ReadBacklightColour();
    } else {
        RtcTime time {};
        ReadRtc(&time);
        output << ' ' << time.Year << ' ' << time.Month << ' ' << time.Day << ' ' << time.Hour << ' ' << time.Minute
               << ' ' << time.Second;
    }
    output << '\n';
    return {};
}
