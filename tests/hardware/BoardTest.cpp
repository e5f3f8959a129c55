/*
 * Builds the hardware tree for different models and sets of boards, and checks which boards,
 * channel groups and channels come out of it. Each test goes through Build, which prepares the
 * simulated registers, creates the groups and then the boards that fill them. The tree hangs on
 * the global registry, so it is released after each test and also between two builds in one test.
 * Further tests write simulated inputs, update groups or switch them to test mode, and then read
 * back values and registers.
 */
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "core/TKroOptionEntry.h"
#include "gui/BuiltInImages.h"
#include "hardware/HKroADC.h"
#include "hardware/HKroBoards.h"
#include "hardware/HKroGroup.h"
#include "hardware/HardwareAccess.h"
#include "hardware/HardwareTree.h"
#include "support/LineStream.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Presence = std::vector<std::pair<int, int>>;

// The boards the simulator presets for model 7800.
const Presence SimulatorBoards = {
    { 0, 1 }, { 0, 2 }, { 1, 1 }, { 2, 1 }, { 3, 1 }, { 3, 2 }, { 4, 1 }, { 1, 2 }, { 2, 2 }, { 3, 3 }, { 3, 4 }, { 4, 2 },
};

class BoardTest : public ::testing::Test {
protected:
    // The tree is global and would otherwise still be there when the next test builds its own.
    void TearDown() override { ReleaseHardwareTree(); }

    // Each pair is a board kind and its position; { 0, 3 }, for example, gives "cb-4rel-3relf
    // (3)". Build releases nothing itself, so a test that builds twice has to call
    // ReleaseHardwareTree in between.
    void Build(int32_t model, const Presence& boards)
    {
        SetModelCode(model);
        // Comes before the boards are marked present, so that a build starts from reset registers
        // and then gets exactly the boards listed.
        ResetHardwareRegisters();
        for (const auto& [kind, position] : boards)
            SetBoardPresent(kind, position);
        // The groups have to exist before the boards, because the boards' channels are found in
        // them afterwards.
        CreateGroupOfGroupsAndBoardList();
        CreateChannelGroups();
        CollectChannelGroups();
        CreateCircuitBoards(model);
    }

    static std::vector<std::string> Names(HKroGroup* group)
    {
        std::vector<std::string> names;
        for (HKroHardware* channel = group->FirstChannel(); channel; channel = HKroGroup::Next(channel))
            names.push_back(channel->GetName());
        return names;
    }

    // The cast holds only for groups whose channels are all HKroADC; the tests use it for groups
    // 5, 6 and 9.
    static std::vector<uint32_t> Registers(HKroGroup* group)
    {
        std::vector<uint32_t> registers;
        for (HKroHardware* channel = group->FirstChannel(); channel; channel = HKroGroup::Next(channel))
            registers.push_back(static_cast<HKroADC*>(channel)->GetRegister());
        return registers;
    }

    static std::vector<std::string> BoardNames()
    {
        std::vector<std::string> names;
        for (TKroObject* board = Registry.RegBoardList->First; board; board = board->Link)
            names.push_back(static_cast<HKroCircuitBoard*>(board)->GetName());
        return names;
    }

    // Both ends are included: "IN", 1, 8 gives IN1 to IN8.
    static std::vector<std::string> Numbered(const char* prefix, int from, int to)
    {
        std::vector<std::string> names;
        for (int i = from; i <= to; ++i)
            names.push_back(prefix + std::to_string(i));
        return names;
    }
};

TEST_F(BoardTest, GroupOfGroupsHoldsTheGroupsInItsOrder)
{
    Build(7800, {});
    std::vector<int> ids;
    for (HKroHardware* group = Registry.RegHwGroups->FirstChannel(); group; group = HKroGroup::Next(group))
        ids.push_back(group->GetGroupId());
    // The order is not that of the ids. FindGroup therefore has to compare ids: group 11 stands in
    // tenth place, and an id that no group has gives null.
    EXPECT_EQ(ids, (std::vector<int> { 4, 1, 2, 3, 5, 6, 9, 8, 7, 11, 10 }));
    EXPECT_EQ(Registry.RegHwGroups->GetGroupId(), 0);
    EXPECT_EQ(Registry.RegHwGroups->FindGroup(11), Registry.RegHwGroup11);
    EXPECT_EQ(Registry.RegHwGroups->FindGroup(2), Registry.RegHwGroup2);
    EXPECT_EQ(Registry.RegHwGroups->FindGroup(12), nullptr);
    EXPECT_STREQ(Registry.RegHwGroup1->GetName(), "");
    EXPECT_EQ(Registry.RegHwGroup1->GetType(), HwTypeGroup);
}

TEST_F(BoardTest, Model7800WithTheSimulatorBoards)
{
    Build(7800, SimulatorBoards);
    // Two relay boards with seven relays each.
    EXPECT_EQ(Names(Registry.RegHwGroup2), Numbered("OUT", 1, 14));
    EXPECT_EQ(Names(Registry.RegHwGroup5), Numbered("CM", 1, 4));
    EXPECT_EQ(Names(Registry.RegHwGroup6), Numbered("TM", 1, 4));
    EXPECT_EQ(Names(Registry.RegHwGroup9), Numbered("IN-mA", 1, 12));
    // The registers go in tens by measurement board: 10 to 19 belong to the first, 20 to 29 to the
    // second. Within each ten the first four alternate between groups 5 and 6, and the last six
    // are the current inputs, three for each of the two "ca-fl-pr-3an" boards.
    EXPECT_EQ(Registers(Registry.RegHwGroup9),
        (std::vector<uint32_t> { 14, 15, 16, 17, 18, 19, 24, 25, 26, 27, 28, 29 }));
    EXPECT_EQ(Registers(Registry.RegHwGroup5), (std::vector<uint32_t> { 10, 12, 20, 22 }));
    EXPECT_EQ(Registers(Registry.RegHwGroup6), (std::vector<uint32_t> { 11, 13, 21, 23 }));
    EXPECT_EQ(Names(Registry.RegHwGroup8), Numbered("OUT-mA", 1, 6));
    EXPECT_EQ(Names(Registry.RegHwGroup1), Numbered("IN", 1, 8));
    EXPECT_EQ(Names(Registry.RegHwGroup11), (std::vector<std::string> { "BL1" }));
    // No board in this set has channels for these four groups, yet the groups themselves exist and
    // can be asked.
    for (HKroGroup* empty : { Registry.RegHwGroup3, Registry.RegHwGroup4, Registry.RegHwGroup7, Registry.RegHwGroup10 })
        EXPECT_EQ(empty->ChannelCount(), 0);

    // Add-ons stand before the main board that built them.
    EXPECT_EQ(BoardNames(), (std::vector<std::string> {
        "cb-tft-7", "cb-power2", "cb-cpu-y/2", "cb-4rel-3relf  (1)", "cb-4rel-3relf  (2)",
        "ca-1cm-1tm     (1)", "ca-fl-pr-3an   (1)", "ca-fl-pr-3an   (2)", "ca-3rec        (1)", "cb-1cm-1tm     (1)",
        "ca-1cm-1tm     (2)", "ca-fl-pr-3an   (3)", "ca-fl-pr-3an   (4)", "ca-3rec        (2)", "cb-1cm-1tm     (2)",
    }));
}

TEST_F(BoardTest, Model7800WithoutOptionalBoards)
{
    Build(7800, {});
    EXPECT_EQ(Names(Registry.RegHwGroup1), Numbered("IN", 1, 8));
    EXPECT_EQ(Names(Registry.RegHwGroup11), (std::vector<std::string> { "BL1" }));
    for (HKroGroup* empty : { Registry.RegHwGroup2, Registry.RegHwGroup5, Registry.RegHwGroup6,
             Registry.RegHwGroup8, Registry.RegHwGroup9 })
        EXPECT_EQ(empty->ChannelCount(), 0);
    EXPECT_EQ(BoardNames(), (std::vector<std::string> { "cb-tft-7", "cb-power2", "cb-cpu-y/2" }));

    // Inputs show the built-in contact images.
    HKroHardware* in1 = Registry.RegHwGroup1->FirstChannel();
    // After the reset input 1 reads 0, which shows as closed; writing 1 shows as open. The icon
    // follows the input without an Update in between.
    EXPECT_EQ(in1->GetStateIcon(), &ImgContactClosed);
    WriteDigitalInput(1, 1);
    EXPECT_EQ(in1->GetStateIcon(), &ImgContactOpen);
}

TEST_F(BoardTest, AddOnsWithoutTheirMainBoardAreNotBuilt)
{
    // Kinds 2, 3 and 4 at position 1 are add-ons of measurement board 1, which is missing here, so
    // they are left out although marked present.
    Build(7800, { { 2, 1 }, { 3, 1 }, { 4, 1 }, { 0, 3 } });
    EXPECT_EQ(BoardNames(), (std::vector<std::string> { "cb-tft-7", "cb-power2", "cb-cpu-y/2", "cb-4rel-3relf  (3)" }));
    // Numbers follow the position and not the count of boards built: position 3 starts at 2 * 7 +
    // 1 = 15, even with no boards at positions 1 and 2.
    EXPECT_EQ(Names(Registry.RegHwGroup2), Numbered("OUT", 15, 21));
    EXPECT_EQ(Registry.RegHwGroup9->ChannelCount(), 0);
}

TEST_F(BoardTest, InputBoardSharesTheAddOnsOfMeasurementBoardTwo)
{
    // Measurement board 2 and input board 2 use the same add-ons. They appear once, ahead of the
    // measurement board that built them, and the input board adds none of its own.
    Build(7800, { { 1, 2 }, { 6, 2 }, { 2, 2 }, { 3, 4 } });
    EXPECT_EQ(BoardNames(), (std::vector<std::string> {
        "cb-tft-7", "cb-power2", "cb-cpu-y/2", "ca-1cm-1tm     (2)", "ca-fl-pr-3an   (4)", "cb-1cm-1tm     (2)",
        "cb-8in     (2)" }));
    std::vector<std::string> inputs = Numbered("IN", 1, 8);
    // Input board 2 starts at 2 * 8 + 1 = 17. The numbers 9 to 16 stay unused, so the list jumps
    // from IN8 to IN17.
    std::vector<std::string> board = Numbered("IN", 17, 24);
    inputs.insert(inputs.end(), board.begin(), board.end());
    EXPECT_EQ(Names(Registry.RegHwGroup1), inputs);
    EXPECT_EQ(Names(Registry.RegHwGroup5), (std::vector<std::string> { "CM3", "CM4" }));
    // The fourth board of its kind has three inputs, starting at 3 * 3 + 1 = 10.
    EXPECT_EQ(Names(Registry.RegHwGroup9), Numbered("IN-mA", 10, 12));

    // Alone, the input board builds the add-ons itself.
    ReleaseHardwareTree();
    Build(7800, { { 6, 2 }, { 2, 2 } });
    EXPECT_EQ(BoardNames(), (std::vector<std::string> {
        "cb-tft-7", "cb-power2", "cb-cpu-y/2", "ca-1cm-1tm     (2)", "cb-8in     (2)" }));
}

TEST_F(BoardTest, SmallAndMiddleModels)
{
    // Rows worth noting: on 7230 the board { 5, 1 } replaces "ca-if/1" by "ca-if/2" and brings
    // INA, OUTA and OUTB. On 7250 the second relay board is marked present but not built, so the
    // relays end at OUT7. The unknown model 1234 builds no boards, and its lists are empty rather
    // than missing.
    struct Case {
        int32_t Model;
        Presence Boards;
        std::vector<std::string> BoardNames;
        std::vector<std::string> Inputs;
        std::vector<std::string> Relays;
    } cases[] = {
        { 7200, {}, { "cb-7200/2", "ca-eth-mmc" }, Numbered("IN", 1, 5), Numbered("OUT", 1, 5) },
        { 7201, {}, { "cb-7200/2", "ca-eth-mmc" }, Numbered("IN", 1, 5), Numbered("OUT", 1, 5) },
        { 7230, {}, { "cb-7200/1", "ca-if/1" }, Numbered("IN", 1, 4), Numbered("OUT", 1, 3) },
        { 7230, { { 5, 1 } }, { "cb-7200/1", "ca-if/2" }, { "IN1", "IN2", "IN3", "IN4", "INA" },
            { "OUT1", "OUT2", "OUT3", "OUTA", "OUTB" } },
        { 7250, { { 0, 1 }, { 1, 1 }, { 0, 2 } }, { "cb-front", "cb-power2", "cb-cpu-y/1", "cb-4rel-3relf  (1)",
            "cb-1cm-1tm     (1)" }, Numbered("IN", 1, 8), Numbered("OUT", 1, 7) },
        { 7500, {}, { "cb-front", "cb-power2", "cb-cpu-y/2" }, Numbered("IN", 1, 8), {} },
        { 7850, {}, { "cb-tft-7", "cb-power2", "cb-cpu-y/1" }, Numbered("IN", 1, 8), {} },
        { 1234, {}, {}, {}, {} },
    };
    for (const Case& c : cases) {
        Build(c.Model, c.Boards);
        EXPECT_EQ(BoardNames(), c.BoardNames) << c.Model;
        EXPECT_EQ(Names(Registry.RegHwGroup1), c.Inputs) << c.Model;
        EXPECT_EQ(Names(Registry.RegHwGroup2), c.Relays) << c.Model;
        // Without this the next model would be built on top of the tree of the one before.
        ReleaseHardwareTree();
    }
}

TEST_F(BoardTest, SmallMainBoardDoublesItsTemperature)
{
    Build(7200, {});
    // Register 0 is passed on as read, 300, while register 1 is doubled: 120 becomes 240.
    WriteAnalogInput(0, 300);
    WriteAnalogInput(1, 120);
    // One event goes through both updates. Each adds its own flag and keeps the other's, so both
    // are set at the end.
    TKroEvent event;
    Registry.RegHwGroup5->Update(event);
    Registry.RegHwGroup6->Update(event);
    EXPECT_EQ(Registry.RegHwGroup5->FirstChannel()->GetValue(), 300);
    EXPECT_EQ(Registry.RegHwGroup6->FirstChannel()->GetValue(), 240);
    EXPECT_EQ(event.What, uint32_t(EvConductivityChanged | EvTemperatureChanged));
}

TEST_F(BoardTest, MeasurementBoardsKeepTheirTemperatureAsRead)
{
    Build(7800, SimulatorBoards);
    // Every register gets a different value, 100 plus its own number, so a mixed-up channel would
    // show. Register 11 has to come out as 111, not doubled as on the small board.
    for (uint32_t reg : { 11u, 13u, 21u, 23u })
        WriteAnalogInput(reg, int32_t(100 + reg));
    TKroEvent event;
    Registry.RegHwGroup6->Update(event);
    std::vector<int32_t> values;
    for (HKroHardware* channel = Registry.RegHwGroup6->FirstChannel(); channel; channel = HKroGroup::Next(channel))
        values.push_back(channel->GetValue());
    EXPECT_EQ(values, (std::vector<int32_t> { 111, 113, 121, 123 }));
}

TEST_F(BoardTest, InterfaceAddOnNamesItsChannelsBySuffix)
{
    // The letter only changes the name and the number text. The number itself counts on: INA
    // follows IN4 and is 5, and OUTA follows OUT3 and is 4.
    Build(7230, { { 5, 1 } });
    struct Expected {
        HKroHardware* Channel;
        const char* Name;
        const char* NumberText;
        uint8_t Number;
    } cases[] = {
        { HKroGroup::Next(HKroGroup::Next(HKroGroup::Next(HKroGroup::Next(Registry.RegHwGroup1->FirstChannel())))),
            "INA", "A", 5 },
        { HKroGroup::Next(HKroGroup::Next(HKroGroup::Next(Registry.RegHwGroup2->FirstChannel()))), "OUTA", "A", 4 },
        { static_cast<HKroHardware*>(Registry.RegHwGroup2->Last), "OUTB", "B", 5 },
    };
    for (const Expected& e : cases) {
        ASSERT_NE(e.Channel, nullptr) << e.Name;
        EXPECT_STREQ(e.Channel->GetName(), e.Name);
        EXPECT_STREQ(e.Channel->GetNumberText(), e.NumberText) << e.Name;
        EXPECT_EQ(e.Channel->GetNumber(), e.Number) << e.Name;
    }
    // OUTA switches relay register 4.
    HKroHardware* outA = cases[1].Channel;
    // Sets the channel's state; the relay register follows when the group is updated.
    outA->On();
    TKroEvent event;
    Registry.RegHwGroup2->Update(event);
    EXPECT_EQ(ReadRelay(4), 1);
}

TEST_F(BoardTest, ChannelTableListsTheGroupWithItsUsers)
{
    Build(7800, { { 0, 1 } });
    HKroHardware* out3 = HKroGroup::Next(HKroGroup::Next(Registry.RegHwGroup2->FirstChannel()));
    // Having a user is what marks the channel as taken in the table. Only the second text, "Inlet
    // valve", appears there, behind the channel's name.
    out3->SetUser("V3", "Inlet valve");
    // Two more than the seven channels: entry 0 stands for no channel and entry 8 marks the end.
    // The table has to be at least this large for the group it is built from.
    TKroOptionEntry table[7 + 2];
    BuildChannelTable(table, *Registry.RegHwGroup2);
    EXPECT_STREQ(table[0].Text, "------");
    EXPECT_STREQ(table[0].Text2, "------");
    EXPECT_EQ(table[0].Key, 0u);
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(table[i].Key, uint32_t(i));
        EXPECT_EQ(table[i].Flags, i == 3 ? OptionTaken : 0) << i;
        EXPECT_EQ(std::string(table[i].Text), "OUT" + std::to_string(i));
    }
    EXPECT_STREQ(table[3].Text2, "OUT3: Inlet valve");
    EXPECT_STREQ(table[4].Text2, "OUT4: ") << "a free channel is named";
    EXPECT_EQ(table[8].Key, OptionTableEnd);
    EXPECT_STREQ(table[8].Text, "");

    // The result is the index of the entry whose key matches. A key that is missing gives 0 and
    // not the end mark.
    EXPECT_EQ(FindChannelEntry(table, 5), 5);
    EXPECT_EQ(FindChannelEntry(table, 0), 0);
    EXPECT_EQ(FindChannelEntry(table, 9), 0) << "a number not in the table gives the no-channel entry";
}

TEST_F(BoardTest, TestModeThroughTheGroupOfGroups)
{
    Build(7800, SimulatorBoards);
    HKroHardware* out1 = Registry.RegHwGroup2->FirstChannel();
    // A relay and an analog output are switched on first, so that entering test mode has something
    // to switch off.
    out1->On();
    TKroEvent event;
    Registry.RegHwGroup2->Update(event);
    EXPECT_EQ(ReadRelay(1), 1);
    Registry.RegHwGroup8->FirstChannel()->SetValue(400);
    EXPECT_EQ(ReadAnalogOutput(1), 708);

    // One call on the group of groups reaches every channel of every group, as the nested loops
    // check.
    Registry.RegHwGroups->EnterTest();
    for (HKroHardware* group = Registry.RegHwGroups->FirstChannel(); group; group = HKroGroup::Next(group))
        for (HKroHardware* channel = static_cast<HKroGroup*>(group)->FirstChannel(); channel;
             channel = HKroGroup::Next(channel))
            EXPECT_TRUE(channel->InTest()) << channel->GetName();
    EXPECT_EQ(out1->GetState(), 0);
    // The analog output drops to 0 at once. The relay needs the Update below before its register
    // follows the state.
    EXPECT_EQ(ReadAnalogOutput(1), 0);
    Registry.RegHwGroup2->Update(event);
    EXPECT_EQ(ReadRelay(1), 0);

    // Reaches channels of different kinds: relays switch on, the back-light goes to 100, and a
    // conductivity range goes to 1.
    Registry.RegHwGroups->TestOn();
    EXPECT_EQ(out1->GetState(), 1);
    EXPECT_EQ(ReadBacklightLevel(), 100);
    EXPECT_EQ(ReadConductivityRange(4), 1);

    Registry.RegHwGroups->LeaveTest();
    EXPECT_FALSE(out1->InTest());
    // Leaving does not bring back the state from before the test: out1 was on before EnterTest and
    // is off now.
    EXPECT_EQ(out1->GetState(), 0);
    EXPECT_EQ(ReadConductivityRange(4), 0);
}

TEST_F(BoardTest, GroupsForwardSettingsAndIgnoreAMissingChannel)
{
    Build(7800, {});
    // Null is ignored, so the count stays at the eight inputs built before.
    Registry.RegHwGroup1->Add(nullptr);
    EXPECT_EQ(Registry.RegHwGroup1->ChannelCount(), 8);

    WriteBacklightColour(3);
    WriteBacklightLevel(80);
    // Must start as an empty string, because the settings are appended to what is already there.
    // The size given is that of the whole buffer.
    char text[96] = "";
    Registry.RegHwGroups->AppendSettings(text, sizeof text);
    EXPECT_STREQ(text, "<col>3</col>\r\n<bright>80</bright>\r\n") << "only the back-light has settings";
}

TEST_F(BoardTest, GroupInfoAndTestReport)
{
    Build(7800, { { 1, 1 } });
    // The info line shows only the short tag "QIS1"; "Permeate" appears nowhere in the output.
    Registry.RegHwGroup5->FirstChannel()->SetUser("QIS1", "Permeate");
    LineStream stream;
    Registry.RegHwGroup5->WriteInfo(stream);
    // A conductivity channel reports twice, once for x1 and once for x10, while the back-light
    // needs one line.
    Registry.RegHwGroup5->WriteTestReport(stream);
    // Group 3 has no channels on this board set, so its two calls add no channel lines.
    Registry.RegHwGroup3->WriteInfo(stream);
    Registry.RegHwGroup3->WriteTestReport(stream);
    Registry.RegHwGroup11->WriteTestReport(stream);
    EXPECT_EQ(stream.Lines, (std::vector<std::string> {
        "",
        " CM1                : QIS1",
        "CM1 (x1),Ok",
        "CM1 (x10),Ok",
        "",
        "",
        "BL1,Ok",
        "",
    }));
}

} // namespace
