/*
 * Carries one call to a whole list of channels: each forwarded operation walks the members in list
 * order and repeats itself on them, so a group of groups passes the call down the tree. EnterTest
 * and LeaveTest do not call the base versions, so the group's own test flag stays clear and the
 * channels carry theirs. The two free functions turn a group into an option table and find a
 * channel's row in it.
 */
#include "HKroGroup.h"

#include "HKroStream.h"
#include "core/TKroOptionEntry.h"

HKroGroup::HKroGroup(uint8_t id)
    : HKroHardware(HwTypeGroup, 0, nullptr, nullptr)
    , Id(id)
{
}

void HKroGroup::Update(TKroEvent& event)
{
    for (HKroHardware* channel = FirstChannel(); channel; channel = Next(channel))
        channel->Update(event);
}

void HKroGroup::EnterTest()
{
    for (HKroHardware* channel = FirstChannel(); channel; channel = Next(channel))
        channel->EnterTest();
}

void HKroGroup::LeaveTest()
{
    for (HKroHardware* channel = FirstChannel(); channel; channel = Next(channel))
        channel->LeaveTest();
}

void HKroGroup::TestOn()
{
    for (HKroHardware* channel = FirstChannel(); channel; channel = Next(channel))
        channel->TestOn();
}

void HKroGroup::TestOff()
{
    for (HKroHardware* channel = FirstChannel(); channel; channel = Next(channel))
        channel->TestOff();
}

uint8_t HKroGroup::GetGroupId() { return Id; }

void HKroGroup::WriteInfo(HKroStream& stream)
{
    stream.WriteLine("");
    for (HKroHardware* channel = FirstChannel(); channel; channel = Next(channel))
        channel->WriteInfo(stream);
}

void HKroGroup::WriteTestReport(HKroStream& stream)
{
    for (HKroHardware* channel = FirstChannel(); channel; channel = Next(channel))
        channel->WriteTestReport(stream);
    // An empty group leaves no blank line in the test report, whereas WriteInfo writes its blank
    // line first and in any case.
    if (First)
        stream.WriteLine("");
}

void HKroGroup::AppendSettings(char* text, size_t size)
{
    for (HKroHardware* channel = FirstChannel(); channel; channel = Next(channel))
        channel->AppendSettings(text, size);
}

void HKroGroup::Add(HKroHardware* channel) { Append(channel); }

HKroGroup* HKroGroup::FindGroup(uint8_t id)
{
    for (HKroHardware* member = FirstChannel(); member; member = Next(member)) {
        // Only direct members are searched. Plain channels answer id 0 from the base class, so a
        // search for 0 can stop at one; the cast then yields null.
        if (member->GetGroupId() == id)
            return dynamic_cast<HKroGroup*>(member);
    }
    return nullptr;
}

int HKroGroup::ChannelCount() const
{
    int count = 0;
    for (TKroObject* child = First; child; child = child->Link)
        ++count;
    return count;
}

void BuildChannelTable(TKroOptionEntry* table, HKroGroup& group)
{
    int i = 0;
    table[i++] = TKroOptionEntry { 0, 0, "------", "------" };
    for (HKroHardware* channel = group.FirstChannel(); channel; channel = HKroGroup::Next(channel)) {
        table[i++] = TKroOptionEntry { uint8_t(channel->IsUsed() ? OptionTaken : 0), channel->GetNumber(),
            channel->GetName(), channel->GetUserText() };
    }
    // Three channels fill entries 1 to 3, so the end entry lands at index 4 and the table needs
    // five places.
    table[i] = TKroOptionEntry { 0, OptionTableEnd, "", "" };
}

int FindChannelEntry(const TKroOptionEntry* table, uint32_t number)
{
    for (int i = 0; i <= 50; ++i) {
        if (table[i].Key == number)
            return i;
        if (table[i].Key == OptionTableEnd)
            break;
    }
    // Index 0 is the "------" row, so an unknown number selects "no channel".
    return 0;
}
