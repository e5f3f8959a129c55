/*
 * Gives every channel its name, its user and its test mode, with do-nothing or zero answers for
 * what a derived channel does not override. The constructor builds the name once; SetUser and
 * ReleaseUser then derive the user text from it. EnterTest and LeaveTest bracket the test flag
 * with the virtual TestOff, so a derived channel only has to say what off means.
 */
#include "HKroHardware.h"

#include "core/ReportLines.h"

#include "HKroChannelUser.h"
#include "HKroStream.h"

#include <cstdio>
#include <cstring>

namespace {

void CopyCut(char* buffer, size_t size, const char* text)
{
    std::snprintf(buffer, size, "%s", text ? text : "");
}

} // namespace

HKroHardware::HKroHardware(uint8_t type, uint8_t number, const char* prefix, const char* suffix)
    : Type(type)
    , ChannelNumber(number)
{
    // Groups have no name.
    if (type != HwTypeGroup) {
        if (suffix && *suffix)
            CopyCut(NumberText, sizeof NumberText, suffix);
        else {
            // Three digits and the NUL hold any uint8_t, but NumberText keeps two characters: 12
            // stays "12", 123 becomes "12".
            char digits[4];
            std::snprintf(digits, sizeof digits, "%u", unsigned(number));
            CopyCut(NumberText, sizeof NumberText, digits);
        }
        CopyCut(ChannelName, sizeof ChannelName, prefix);
        // The bound is the room left after the prefix, less the NUL, so a long prefix shortens the
        // number instead of overrunning the name.
        std::strncat(ChannelName, NumberText, sizeof ChannelName - 1 - std::strlen(ChannelName));
    }
    // Must come after the name is built, because the user text starts with it.
    ReleaseUser();
}

void HKroHardware::Update(TKroEvent&) {}

void HKroHardware::SetUser(const char* shortText, const char* detail)
{
    Flags |= HwFlagUsed;
    // Only the pointer is kept, so the short text must outlive its use here; the detail is copied
    // and cut to fit.
    UserShort = shortText ? shortText : "";
    std::snprintf(UserText, sizeof UserText, "%s: %s", ChannelName, detail ? detail : "");
}

void HKroHardware::SetUserObject(HKroChannelUser* component)
{
    Flags |= HwFlagUsed;
    LinkedUser = component;
}

const char* HKroHardware::LinkedObjectText()
{
    if (!LinkedUser)
        return "";
    const char* text = LinkedUser->GetStateText();
    return text ? text : "";
}

const char* HKroHardware::GetName() { return ChannelName; }
const char* HKroHardware::GetNumberText() { return NumberText; }
const char* HKroHardware::GetUserText() { return UserText; }
int HKroHardware::IsUsed() { return (Flags & HwFlagUsed) != 0; }

// A free channel keeps its name in the user text ("IN5: "), so that every
// channel list names it.
void HKroHardware::ReleaseUser()
{
    // SetUser marks the channel as used, so the flag can be cleared only afterwards.
    SetUser("", "");
    Flags &= uint8_t(~HwFlagUsed);
    LinkedUser = nullptr;
}

int HKroHardware::GetState() { return 0; }
int32_t HKroHardware::GetValue() { return 0; }
void HKroHardware::SetValue(int32_t) {}
void HKroHardware::SetValueDirect(int32_t) {}
void HKroHardware::On() {}
void HKroHardware::Off() {}
int HKroHardware::InTest() { return (Flags & HwFlagTest) != 0; }

void HKroHardware::EnterTest()
{
    // The flag goes first: the derived TestOff methods act only in test mode.
    Flags |= HwFlagTest;
    TestOff();
}

void HKroHardware::LeaveTest()
{
    // Switches off while the flag still lets TestOff act; in the other order the output would keep
    // its test state.
    TestOff();
    Flags &= uint8_t(~HwFlagTest);
}

void HKroHardware::TestOn() {}
void HKroHardware::TestOff() {}
TKroBitMap* HKroHardware::GetStateIcon() { return nullptr; }
uint8_t HKroHardware::GetGroupId() { return 0; }

void HKroHardware::WriteInfo(HKroStream& stream)
{
    WriteReportLine(&stream, ChannelName, UserShort);
}

void HKroHardware::WriteTestReport(HKroStream& stream)
{
    char line[32];
    std::snprintf(line, sizeof line, "%s,Ok", ChannelName);
    stream.WriteLine(line);
}

void HKroHardware::AppendSettings(char*, size_t) {}
