#pragma once

#include "core/TKroOGroup.h"

#include <cstddef>
#include <cstdint>

class HKroChannelUser;
class HKroStream;
class TKroBitMap;

// Type codes of the channels.
enum : uint8_t {
    HwTypeGroup = 0,
    HwTypeRelay = 1,
    HwTypeCurrentOut = 2,
    HwTypeDigitalIn = 3,
    HwTypeCurrentIn = 4,
    HwTypeConductivity = 5,
    HwTypeTemperature = 6,
    HwTypeBacklight = 12,
};

// Bits of HKroHardware::Flags.
enum : uint8_t {
    HwFlagTest = 0x01,
    HwFlagRelayOn = 0x02,
    HwFlagChanged = 0x40, // changed since construction; cleared by the test pages
    HwFlagUsed = 0x80,
};

constexpr int HwNameSize = 10;     // 9 characters
constexpr int HwNumberTextSize = 3; // 2 characters
constexpr int HwUserTextSize = 25;  // 24 characters

// One physical input or output of the device, or a group of them. A channel
// reads or writes its register through the hardware access interface when
// its group updates it and reports changes as request bits of the event.
//
// The class derives from the owning list so that a channel group is a channel
// and a list at once with a single object root: plain channels simply keep
// their list empty.
class HKroHardware : public TKroOGroup {
public:
    // suffix: the name's ending instead of the number (OUTA); may be null.
    HKroHardware(uint8_t type, uint8_t number, const char* prefix, const char* suffix);

    virtual void Update(TKroEvent& event);
    virtual void SetUser(const char* shortText, const char* detail);
    virtual void SetUserObject(HKroChannelUser* component);
    virtual const char* LinkedObjectText();
    virtual const char* GetName();
    virtual const char* GetNumberText();
    virtual const char* GetUserText();
    virtual int IsUsed();
    virtual void ReleaseUser();
    virtual int GetState();
    virtual int32_t GetValue();
    virtual void SetValue(int32_t value);
    virtual void SetValueDirect(int32_t value);
    virtual void On();
    virtual void Off();
    virtual int InTest();
    virtual void EnterTest();
    virtual void LeaveTest();
    virtual void TestOn();
    virtual void TestOff();
    virtual TKroBitMap* GetStateIcon();
    virtual uint8_t GetGroupId();
    virtual void WriteInfo(HKroStream& stream);
    virtual void WriteTestReport(HKroStream& stream);
    // Appends the channel's settings lines to text, which holds size bytes.
    virtual void AppendSettings(char* text, size_t size);

    // The component's short text, "" when free.
    const char* GetUserShortText() const { return UserShort; }
    HKroChannelUser* GetUserObject() const { return LinkedUser; }
    uint8_t GetType() const { return Type; }
    uint8_t GetNumber() const { return ChannelNumber; }

    uint8_t Flags = 0;

protected:
    uint8_t Type;
    uint8_t ChannelNumber;

private:
    char ChannelName[HwNameSize] = {};
    char NumberText[HwNumberTextSize] = {};
    const char* UserShort = "";
    char UserText[HwUserTextSize] = {};
    HKroChannelUser* LinkedUser = nullptr;
};
