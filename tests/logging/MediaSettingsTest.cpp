/*
 * Checks how the logging media are made from settings and where those settings go. One test feeds
 * identification numbers straight to an element list; the others start the device from a settings
 * text and look at the registered media, the network layer's record, the saved working copy and
 * the text report. The registry links the steps: the ports have to be in it before the serial
 * media are made, and the media are found in it afterwards.
 */
#include "MediaDeviceFixture.h"

#include "core/TKroXML_Group.h"
#include "hardware/HKroComPort.h"
#include "logging/TKroAlarmLog.h"
#include "logging/TKroComponentLog.h"
#include "logging/TKroEmail.h"
#include "logging/TKroEthernet.h"
#include "logging/TKroHardDisk.h"
#include "logging/TKroLog.h"
#include "logging/TKroLogFormat.h"
#include "logging/TKroMMC.h"
#include "logging/TKroProcessLog.h"
#include "logging/TKroSerialPort.h"
#include "process/TKroReference.h"
#include "ro/TKroRoElementList.h"

#include <cstring>
#include <string>

namespace {

// The addresses are padded to three digits, as the settings store them. State 1 asks for an
// automatic address, state 0 uses the addresses given here.
std::string NetworkKeys(int state)
{
    return "<ip>192.000.002.010</ip>\n<nm>255.255.000.000</nm>\n<gw>192.000.002.001</gw>\n"
           "<dns1>192.000.002.053</dns1>\n<dns2>198.051.100.053</dns2>\n<prt>8080</prt>\n<state>"
        + std::to_string(state) + "</state>\n";
}

std::string Bytes(const uint8_t* bytes)
{
    return std::to_string(bytes[0]) + "." + std::to_string(bytes[1]) + "." + std::to_string(bytes[2]) + "."
        + std::to_string(bytes[3]);
}

// One group of each medium, numbered 1 to 6, without keys or "sub" groups, so that what these
// media show and save comes from their defaults.
std::string AllMedia()
{
    return Medium("EMA", 70, 1, 0) + Medium("485", 71, 2, 0) + Medium("SD", 72, 3, 0) + Medium("ETH", 73, 4, 0)
        + Medium("HD", 74, 5, 0) + Medium("232", 75, 6, 0);
}

class MediaSettingsTest : public MediaDeviceTest {};

// Works without starting the device: it sets the model code, registers the two ports and lets a
// bare element list make the media.
TEST_F(MediaSettingsTest, TheFactoryMakesEachMediumOnceAndHidesThoseTheModelLacks)
{
    // The flags say which media the model shows. Card and hard disk have no flag because all three
    // models show them.
    struct Case {
        int32_t Model;
        bool Network;
        bool Rs485;
        bool Rs232;
    } cases[] = {
        { Model7800, true, true, true },
        { Model7200, true, true, false },
        { Model7230, false, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Model);
        // Registers, model and ports are set before an element is made: the model decides what is
        // shown, and each serial medium takes its port from the registry.
        ResetHardwareRegisters();
        SetModelCode(c.Model);
        Registry.RegPortRs485 = new HKroComPortRS485;
        Registry.RegPortRs232 = new HKroComPortRS232;
        TKroRoElementList list(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr);
        // The slot is a pointer to a registry member, so one loop can check six different slots
        // after making the element with the matching number.
        struct Row {
            uint8_t Eid;
            TKroObject* ObjectRegistry::* Slot;
            bool Shown;
        } rows[] = {
            { 70, &ObjectRegistry::RegEmail, c.Network },
            { 71, &ObjectRegistry::RegSerialPortRs485, c.Rs485 },
            { 72, &ObjectRegistry::RegMmc, true },
            { 73, &ObjectRegistry::RegEthernet, c.Network },
            { 74, &ObjectRegistry::RegHardDisk, true },
            { 75, &ObjectRegistry::RegSerialPortRs232, c.Rs232 },
        };
        for (const Row& row : rows) {
            TKroXML_Group group;
            const std::string eid = std::to_string(row.Eid);
            // The group holds nothing but "eid", whose name is 3 characters long; the number alone
            // picks the kind of medium.
            group.Append(new TKroXML_Item("eid", 3, eid.c_str(), int(eid.size())));
            list.CreateElement(&group);
            auto* element = dynamic_cast<TKroElement*>(static_cast<TKroGroup*>(Registry.*(row.Slot)));
            ASSERT_NE(element, nullptr) << int(row.Eid);
            // A medium the model lacks is still made, registered and owned by the list; it just
            // has no capability flag.
            EXPECT_EQ(element->ReferenceControl->CapabilityFlags, row.Shown ? MediaFlag : 0u) << int(row.Eid);
            EXPECT_EQ(element->Owner, static_cast<TKroGroup*>(&list)) << "a hidden medium still runs";
        }
        EXPECT_NE(dynamic_cast<TKroEmail*>(static_cast<TKroGroup*>(Registry.RegEmail)), nullptr);
        EXPECT_EQ(dynamic_cast<TKroSerialPort*>(static_cast<TKroGroup*>(Registry.RegSerialPortRs485))->GetPort(),
            static_cast<HKroStream*>(Registry.RegPortRs485));
        EXPECT_EQ(dynamic_cast<TKroSerialPort*>(static_cast<TKroGroup*>(Registry.RegSerialPortRs232))->GetPort(),
            static_cast<HKroStream*>(Registry.RegPortRs232));
        EXPECT_NE(dynamic_cast<TKroMMC*>(static_cast<TKroGroup*>(Registry.RegMmc)), nullptr);
        EXPECT_NE(dynamic_cast<TKroEthernet*>(static_cast<TKroGroup*>(Registry.RegEthernet)), nullptr);
        EXPECT_NE(dynamic_cast<TKroHardDisk*>(static_cast<TKroGroup*>(Registry.RegHardDisk)), nullptr);
        // The order matters: the serial media point to the ports, so the list is emptied before
        // the ports are deleted. The registry is reset last, which drops its pointers to both
        // before the next case.
        list.Clear();
        delete Registry.RegPortRs485;
        delete Registry.RegPortRs232;
        Registry = ObjectRegistry {};
    }
}

TEST_F(MediaSettingsTest, LogsCarryTheKindWordAndLoadFromTheSubList)
{
    // The card appears twice, as number 3 from AllMedia and as number 7 here. The second "sub" is
    // written out because Sub() has no "time" and "limit".
    Start(AllMedia() + Medium("SD", 72, 7, 1, "", Sub(3, 1) + "<sub>\n<prop>11</prop>\n<format>1</format>\n<time>5</time>\n"
            "<limit>4</limit>\n</sub>\n" + Sub(3)));
    auto* card = dynamic_cast<TKroMMC*>(Registry.RegMmc);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetNumber(), 7) << "the last card group made the registered card";
    EXPECT_EQ(card->GetAlarmLog()->ReferenceControl->CapabilityFlags, uint32_t(MediaMemoryCard));
    EXPECT_EQ(card->GetComponentLog()->ReferenceControl->CapabilityFlags, uint32_t(MediaMemoryCard));
    EXPECT_EQ(card->GetProcessLog()->ReferenceControl->CapabilityFlags, uint32_t(MediaMemoryCard));
    EXPECT_EQ(card->RelationMask, uint32_t(MediaMemoryCard));
    // The "sub" groups are matched by position: the first goes to the alarm log, the second to the
    // component log and the third to the process log. Swapping them would give the alarm log 11 as
    // its "prop".
    EXPECT_EQ(card->GetAlarmLog()->Format, 1);
    EXPECT_STREQ(card->GetAlarmLog()->GetLog()->CurrentFormat()->GetName(), "XML");
    EXPECT_EQ(card->GetComponentLog()->Prop, 11);
    EXPECT_EQ(card->GetComponentLog()->Time, 5);
    EXPECT_EQ(card->GetComponentLog()->Limit, 4);
    EXPECT_EQ(card->GetProcessLog()->Prop, 3);

    auto* rs232 = dynamic_cast<TKroSerialPort*>(Registry.RegSerialPortRs232);
    ASSERT_NE(rs232, nullptr);
    EXPECT_EQ(rs232->GetAlarmLog()->ReferenceControl->CapabilityFlags, uint32_t(MediaSerial));
    auto* email = dynamic_cast<TKroEmail*>(Registry.RegEmail);
    ASSERT_NE(email, nullptr);
    EXPECT_EQ(email->GetAlarmLog()->DialogFlags & AlarmLogPlainDialog, 0) << "the e-mail log lists its alarms";
    EXPECT_EQ(Bytes(email->GetServerBytes()), "0.0.0.0") << "no mail server until one is set";

    // The working copy keeps every medium's keys and its logs' groups.
    const std::string saved = Root.ReadFile("Simulator/SimDrives/RAMDrive/a_program.xml");
    for (const char* key : { "<baud>9600</baud>", "<bits>8</bits>", "<parity>0</parity>", "<stop>1</stop>",
             "<smtp>000.000.000.000</smtp>", "<ip>010.010.010.141</ip>", "<state>1</state>", "<prt>80</prt>",
             "<sublist>", "<sub>", "<limit>4</limit>" })
        EXPECT_NE(saved.find(key), std::string::npos) << key;
}

TEST_F(MediaSettingsTest, TheNetworkSettingsReachTheNetworkLayerAtStart)
{
    struct Case {
        int State;
        const char* Address;
    } cases[] = { { 0, "192.0.2.10" }, { 1, "0.0.0.0" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.State);
        Start(Medium("ETH", 73, 1, 0, NetworkKeys(c.State)));
        auto* ethernet = dynamic_cast<TKroEthernet*>(Registry.RegEthernet);
        ASSERT_NE(ethernet, nullptr);
        const NetworkLayerRecord* record = GetNetworkRecord();
        // With an automatic address the network layer keeps its own address,
        // mask and gateway.
        EXPECT_EQ(Bytes(record->Address), c.Address);
        EXPECT_EQ(Bytes(record->Netmask), c.State ? "0.0.0.0" : "255.255.0.0");
        EXPECT_EQ(Bytes(record->Gateway), c.State ? "0.0.0.0" : "192.0.2.1");
        // Name servers and port are handed over in both states; an automatic address holds back
        // just address, mask and gateway.
        EXPECT_EQ(Bytes(record->Dns1), "192.0.2.53");
        EXPECT_EQ(Bytes(record->Dns2), "198.51.100.53");
        EXPECT_STREQ(record->HostName, "QTX7800");
        EXPECT_EQ(record->Port, 8080);

        // The preset text shows that an item number without a meaning, here 7, leaves the caller's
        // buffer as it was.
        char text[40] = "unchanged";
        ethernet->GetLiveText(text, sizeof text, 7);
        EXPECT_STREQ(text, "unchanged");
        ethernet->GetLiveText(text, sizeof text, TKroEthernet::LiveAddress);
        EXPECT_STREQ(text, c.Address);
        ethernet->GetLiveText(text, sizeof text, TKroEthernet::LiveMac);
        EXPECT_STREQ(text, "02.00.00.00.78.00");
        ethernet->GetLiveText(text, sizeof text, TKroEthernet::LiveHostName);
        EXPECT_STREQ(text, "QTX7800");
        ethernet->GetLiveText(text, sizeof text, TKroEthernet::LivePort);
        EXPECT_STREQ(text, "8080");
    }
}

TEST_F(MediaSettingsTest, SettingsReports)
{
    Start(PowerDetector() + PressureSwitch() + Medium("ETH", 73, 2, 0, NetworkKeys(0))
        + Medium("EMA", 70, 3, 1, "<smtp>192.000.002.025</smtp>\n<email>ops@example.com</email>\n", Sub(1))
        + Medium("SD", 72, 4, 0) + Medium("HD", 74, 5, 0));
    // The start has already written the report, so the test needs no ticks before reading it.
    const std::string report = Root.ReadFile("Simulator/SimDrives/RAMDrive/a_program.txt");
    // Each text is searched for anywhere in the report, so their order here is free. The entry
    // with three lines in one string also fixes that these follow each other directly.
    for (const char* line : {
             " IP                 : 192.000.002.010\n",
             " Netmask            : 255.255.000.000\n",
             " DNS2               : 198.051.100.053\n",
             " MAC                : 02.00.00.00.78.00\n",
             " Port               : 8080\n",
             // The start-up's report comes before the network layer has
             // the host name.
             " Hostname           : ",
             " Activate           : On\n SMTP               : 192.000.002.025\n Email              : ops@example.com\n",
             "SD Card - ",
             " Activate           : Off\n",
         })
        EXPECT_NE(report.find(line), std::string::npos) << line;
    // Equal first and last positions mean that the heading does not occur twice.
    EXPECT_EQ(report.find("Hard disk - "), report.rfind("Hard disk - "));
}

} // namespace
