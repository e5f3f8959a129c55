#pragma once

#include "HKroHardware.h"

struct TKroOptionEntry;

// Ids of the channel groups. 3, 4 and 7 exist but stay empty; 4 is updated
// first in every pass.
enum : uint8_t {
    HwGroupAll = 0,
    HwGroupDigitalIn = 1,
    HwGroupRelays = 2,
    HwGroupConductivity = 5,
    HwGroupTemperature = 6,
    HwGroupCurrentOut = 8,
    HwGroupCurrentIn = 9,
    HwGroupBattery = 10,
    HwGroupBacklight = 11,
};

// A channel group: owns its channels in the order they were added and
// forwards updates and test operations to each of them. The group of all
// groups (id 0) holds the other groups the same way.
class HKroGroup : public HKroHardware {
public:
    explicit HKroGroup(uint8_t id);

    void Update(TKroEvent& event) override;
    void EnterTest() override;
    void LeaveTest() override;
    void TestOn() override;
    void TestOff() override;
    uint8_t GetGroupId() override;
    void WriteInfo(HKroStream& stream) override;
    void WriteTestReport(HKroStream& stream) override;
    void AppendSettings(char* text, size_t size) override;

    // Appends a channel (the group owns it from then on); null is ignored.
    virtual void Add(HKroHardware* channel);
    // The first member group with the given id, or none.
    virtual HKroGroup* FindGroup(uint8_t id);

    static HKroHardware* Next(HKroHardware* channel) { return static_cast<HKroHardware*>(channel->Link); }
    HKroHardware* FirstChannel() const { return static_cast<HKroHardware*>(First); }
    int ChannelCount() const;

private:
    uint8_t Id;
};

// Fills table with entry 0 "------" (no channel), one entry per channel of
// the group (flag OptionTaken when used, key = channel number, name, user
// text) and the end entry. The table holds the group's channels plus two.
void BuildChannelTable(TKroOptionEntry* table, HKroGroup& group);

// Index of the first of the entries 0-50 whose key is number; 0 when none.
int FindChannelEntry(const TKroOptionEntry* table, uint32_t number);
