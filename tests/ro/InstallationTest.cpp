#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "core/TKroFileProgram.h"
#include "core/TKroTarget.h"
#include "hardware/HardwareAccess.h"
#include "hardware/NovRamMap.h"
#include "process/TKroMonitorValue.h"
#include "process/TKroRelatedObject.h"
#include "process/TKroRelatedObjectList.h"
#include "process/TKroSystemManager.h"
#include "ro/TKroRoElementList.h"
#include "ro/TKroRoInstallation.h"
#include "support/LineStream.h"
#include "support/RecordText.h"
#include "support/ScopedElementKind.h"
#include "support/StandInUnit.h"
#include "support/TestDataRoot.h"
#include "support/TestLanguage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Each section starts with its name in brackets and its texts go by position, so an added or moved
// line shifts those after it. The names ROU and RO match the ttl values in the settings below, and
// the expected names and report lines repeat these texts.
const char* const Texts = "[ID]\nQTX\n1000\n[]\n"
                          "[General]\nActivate\nOn\nOff\n[]\n"
                          "[DialogMonitor]\nMonitor\nLimit\nDelay\nSwitch off\nAuto.switch on\nDelay\n[]\n"
                          "[DialogMaintenance]\nMaintenance\nMonitoring\nMessage\nInterval\n[]\n"
                          "[ROU]\nRO unit\n[]\n"
                          "[RO]\nInstallation\nMaintenance\n[]\n";

// Counters run in seconds and limits in hours, so a limit of 2 stands for 7200 counted seconds.
const uint32_t Hour = 3600;

// The unit comes first in the file and therefore first in the list, where Unit() looks for it. The
// extra text goes inside the installation's group, after its number.
std::string Settings(const std::string& installation, bool withUnit = true)
{
    std::string text = "<?xml version=\"1.0\"?>\n<data>\n<element_list>\n";
    if (withUnit)
        text += "<element>\n<ttl>ROU</ttl>\n<eid>16</eid>\n<rf>2</rf>\n</element>\n";
    text += "<element>\n<ttl>RO</ttl>\n<eid>15</eid>\n<rf>4</rf>\n" + installation + "</element>\n";
    return text + "</element_list>\n</data>\n";
}

// The device's element list with the system manager over it, started by
// the settings file from a default file; the RO unit is the stand-in.
class InstallationTest : public ::testing::Test {
protected:
    // The order of the members matters: Language writes into Root, the unit's row is in the table
    // before anything loads, and Manager is built over a list that already exists. They are
    // destroyed in reverse order after TearDown.
    TestDataRoot Root;
    TestLanguage Language { Root, Texts };
    ScopedElementKind Units { StandInUnitRow };
    TKroRoElementList* List = new TKroRoElementList(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr, nullptr);
    TKroSystemManager Manager { List };
    TKroFileProgram* File = nullptr;
    TKroEvent Event;

    void SetUp() override
    {
        SetModelCode(Model7800);
        ResetHardwareRegisters();
        WriteNovRamBlock(NovRamSerialNumber, reinterpret_cast<const uint8_t*>("750342"), 6);
        WriteNovRamByte(NovBankMarker1, 0x55);
        WriteNovRamByte(NovBankMarker2, 0x55);
        Registry.RegTarget = new TKroTarget("QTX7800", "qtx7x2x");
        std::strcpy(Registry.RegVersionText, "1.01.03V01");
        // Must be set before the load, because the installation reaches the list by way of the
        // manager.
        Registry.RegSystemManager = &Manager;
        File = new TKroFileProgram(List);
        File->Register(List);
    }
    void TearDown() override
    {
        delete File; // with the list registered in it
        // The target and the manager are taken out of the registry after the file is gone, so its
        // destruction still finds them there.
        delete Registry.RegTarget;
        Registry.RegTarget = nullptr;
        Registry.RegSystemManager = nullptr;
    }

    void Start(const std::string& settings)
    {
        // The load reads this file, so it is written first. The last check makes sure the element
        // really is a TKroRoInstallation, because Monitor() uses it without a null check.
        Root.WriteFile("FlashDrive/c_qtx7x2x.dft", settings);
        ASSERT_EQ(File->LoadSettings(), 32u);
        File->Initialise();
        ASSERT_EQ(File->Status, 0u);
        ASSERT_NE(Installation(), nullptr);
    }
    TKroRoInstallation* Installation() { return dynamic_cast<TKroRoInstallation*>(Manager.GetInstallation()); }
    // Null when the settings have no unit: the first element is then the installation, and the
    // cast fails.
    StandInUnit* Unit() { return dynamic_cast<StandInUnit*>(List->TKroGroup::First); }
    TKroMonitorCounter* Monitor() { return Installation()->GetMonitor(); }
    // One pass of the element list's monitors with the 100 ms tick.
    TKroEvent& Pass()
    {
        // The event is reused, so What is set afresh in each pass. A change flag in the returned
        // event therefore comes from this pass and not from an earlier one.
        Event.What = EvTick;
        Event.TickBits = Tick100Ms;
        List->RunMonitors(Event);
        return Event;
    }
};

TEST_F(InstallationTest, KindFifteenReachesTheListThroughTheSystemManager)
{
    Start(Settings(""));
    TKroRoInstallation* installation = Installation();
    // The list's last element and the manager's installation are the same object, so neither holds
    // a copy.
    EXPECT_EQ(List->TKroGroup::Last, installation) << "listed behind the unit, in file order";
    EXPECT_EQ(installation->GetNumber(), 4);
    EXPECT_EQ(installation->GetElementId(), 15);
    EXPECT_STREQ(installation->GetText(), "Installation");
    EXPECT_EQ(installation->GetCurrentUnit(), Unit()) << "the first unit of its unit list";
    EXPECT_EQ(installation->RelatedList->ItemCount(), 1);
    EXPECT_EQ(installation->RelatedList->FirstItem()->GetState(), 0x7F);
    EXPECT_EQ(installation->KindBits(), 0u) << "no inventory, program list or unit lists it";

    TKroMonitorCounter* monitor = Monitor();
    int count = 0;
    EXPECT_EQ(installation->GetOwnedControls(count), monitor);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(monitor->Number(), 55u);
    EXPECT_STREQ(monitor->Name(), "Maintenance");
    // Comparing with the full mask demands both bits; a plain test for non-zero would pass with
    // just one of them.
    EXPECT_EQ(monitor->KindBits() & 0x20010u, 0x20010u) << "the alarm outputs and the alarm log offer it";
    EXPECT_EQ(monitor->Limit, 1000u);
    EXPECT_FALSE(monitor->HasFlag80()) << "no auto reset";
}

// The file gives maint and three counter keys, and the saved group also holds the keys it left
// out, with the values the element has without them. The text is compared whole, so the order of
// the keys counts as well.
TEST_F(InstallationTest, TheSettingsGroupHoldsTheUnitListMaintAndTheCounter)
{
    Start(Settings("<maint>0</maint>\n<counter>\n<prg>0006</prg>\n<dly>3</dly>\n<lim>250</lim>\n</counter>\n"));
    EXPECT_EQ(Installation()->Maintenance, 0);
    EXPECT_EQ(Monitor()->ProgramFlags, 6u);
    EXPECT_EQ(Monitor()->OnDelay, 3u);
    EXPECT_EQ(Monitor()->Limit, 250u);
    EXPECT_EQ(SavedText(*Installation()),
        "<element>\n<ttl>RO</ttl>\n<eid>15</eid>\n<usr>?</usr>\n<rf>4</rf>\n<cfg>1</cfg>\n<wne>1000</wne>\n"
        "<wnp>2000</wnp>\n<rellist>\n<r>7F</r>\n</rellist>\n<maint>0</maint>\n<counter>\n<prg>0006</prg>\n"
        "<dly>3</dly>\n<lim>250</lim>\n</counter>\n</element>\n");
}

// The limit itself is still allowed: with 2 hours, 7200 s raises nothing and 7201 s does. A
// comparison that rounds to whole hours first would miss that one second.
TEST_F(InstallationTest, TheMonitorRaisesTheMaintenanceMessageBeyondTheLimitInHours)
{
    Start(Settings("<counter>\n<lim>2</lim>\n</counter>\n"));
    StandInUnit* unit = Unit();
    struct Case {
        uint32_t Seconds;
        bool Active;
    } cases[] = { { 0, false }, { 2 * Hour, false }, { 2 * Hour + 1, true }, { 100 * Hour, true } };
    for (const Case& c : cases) {
        unit->MaintenanceCounter = c.Seconds;
        Pass();
        Pass();
        EXPECT_EQ(Installation()->HoursValue, c.Seconds) << "the monitor watches the unit's counter";
        EXPECT_EQ(bool(Monitor()->IsActive()), c.Active) << c.Seconds;
    }
    EXPECT_STREQ(Monitor()->GetMessageText(), "Maintenance");
    EXPECT_TRUE(unit->Resets.empty()) << "monitoring on leaves the counter to the unit";
}

TEST_F(InstallationTest, TheDefaultLimitIsAThousandHours)
{
    Start(Settings(""));
    // 1000 hours are 3600000 s, exactly at the limit and therefore quiet; one second more raises
    // the message.
    Unit()->MaintenanceCounter = 1000 * Hour;
    Pass();
    EXPECT_FALSE(Monitor()->IsActive());
    Unit()->MaintenanceCounter = 1000 * Hour + 1;
    TKroEvent& event = Pass();
    EXPECT_TRUE(Monitor()->IsActive()) << "without a delay in the first pass beyond it";
    // The pass also reports the change in the event, which tells the rest of the pass that a
    // monitor has switched.
    EXPECT_TRUE(event.What & EvMonitorChanged);
}

TEST_F(InstallationTest, ResettingTheMaintenanceCounterEndsTheMessage)
{
    Start(Settings("<counter>\n<lim>1</lim>\n</counter>\n"));
    StandInUnit* unit = Unit();
    // Five hours against a limit of one raise the message, while production gets another value, so
    // that a reset of the wrong counter would show.
    unit->MaintenanceCounter = 5 * Hour;
    unit->Production = 70 * Hour;
    Pass();
    ASSERT_TRUE(Monitor()->IsActive());

    // Index 1 is the maintenance counter and index 0 the production counter. The reset reaches the
    // unit at once, but the message ends with the next pass, when the installation takes over the
    // zero.
    Manager.ResetCounter(1);
    EXPECT_EQ(unit->Resets, std::vector<int> { 1 });
    EXPECT_EQ(unit->MaintenanceCounter, 0u);
    EXPECT_EQ(unit->Production, 70 * Hour) << "only the counter named";
    Pass();
    EXPECT_EQ(Installation()->HoursValue, 0u);
    EXPECT_FALSE(Monitor()->IsActive());

    Manager.ResetCounter(0);
    EXPECT_EQ(unit->Resets, (std::vector<int> { 1, 0 }));
    EXPECT_EQ(unit->Production, 0u);
}

// The two pointers lead to different places: production straight into the unit, maintenance to the
// installation's own value, which is as recent as the last pass. That is why a pass comes first; 3
// hours and 59 s then read as 10859.
TEST_F(InstallationTest, TheCountersReachTheInformationPagesThroughTheSystemManager)
{
    Start(Settings(""));
    StandInUnit* unit = Unit();
    unit->Production = 12 * Hour;
    unit->MaintenanceCounter = 3 * Hour + 59;
    Pass();
    uint32_t* production = nullptr;
    uint32_t* maintenance = nullptr;
    Manager.GetCounters(&production, &maintenance);
    EXPECT_EQ(production, &unit->Production) << "the unit's production counter";
    EXPECT_EQ(maintenance, &Installation()->HoursValue) << "the value the monitor watches";
    EXPECT_EQ(*maintenance, 3 * Hour + 59);
}

TEST_F(InstallationTest, MonitoringOffHoldsTheCounterAtZeroAndWithdrawsTheMaintenanceState)
{
    Start(Settings("<maint>0</maint>\n<counter>\n<lim>1</lim>\n</counter>\n"));
    StandInUnit* unit = Unit();
    // Passes the loaded setting on to the unit: the 0 in its list withdraws the maintenance state,
    // and a 1 would offer it.
    Installation()->ApplyMaintenanceSetting();
    EXPECT_EQ(unit->MaintenanceOffers, std::vector<int> { 0 });
    EXPECT_FALSE(Monitor()->IsEnabled());
    EXPECT_FALSE(Monitor()->IsArmed());

    for (int pass = 0; pass < 3; ++pass) {
        // Refilled before each pass to show that the counter is cleared every time and not just
        // once on switching off. Three passes leave three resets of counter 1.
        unit->MaintenanceCounter = 9 * Hour;
        Pass();
        EXPECT_EQ(unit->MaintenanceCounter, 0u) << "cleared in every pass";
        EXPECT_EQ(Installation()->HoursValue, 0u);
        EXPECT_FALSE(Monitor()->IsActive());
    }
    EXPECT_EQ(unit->Resets, (std::vector<int> { 1, 1, 1 }));

    // Switching on changes the setting and tells the unit at once, but the monitor is armed and
    // raises its message in the pass that follows.
    Installation()->MaintenanceOn();
    EXPECT_EQ(Installation()->Maintenance, MaintenanceMonitoring);
    EXPECT_EQ(unit->MaintenanceOffers, (std::vector<int> { 0, 1 }));
    unit->MaintenanceCounter = 9 * Hour;
    Pass();
    EXPECT_TRUE(Monitor()->IsArmed());
    EXPECT_TRUE(Monitor()->IsActive());
    // Still three: with monitoring on, a pass reads the counter and doesn't reset it.
    EXPECT_EQ(unit->Resets.size(), 3u);

    Installation()->MaintenanceOff();
    EXPECT_EQ(Installation()->Maintenance, 0);
    EXPECT_EQ(unit->MaintenanceOffers, (std::vector<int> { 0, 1, 0 }));
    // Checked before the pass, so this is the effect of the call itself. The active message is
    // checked after the pass.
    EXPECT_FALSE(Monitor()->IsEnabled()) << "off at once";
    Pass();
    EXPECT_FALSE(Monitor()->IsActive());
}

// Each call that would turn to the unit has to cope with its absence: menus and the production
// pointer are null, a reset does nothing, and the monitor goes on with zero, armed but quiet.
TEST_F(InstallationTest, WithoutAUnitTheMonitorRunsOnZero)
{
    Start(Settings("<counter>\n<lim>1</lim>\n</counter>\n", false));
    TKroRoInstallation* installation = Installation();
    EXPECT_EQ(installation->GetCurrentUnit(), nullptr);
    EXPECT_EQ(installation->CreateManualMenu(), nullptr);
    EXPECT_EQ(Manager.CreateManualMenu(), nullptr);
    installation->ApplyMaintenanceSetting();
    Pass();
    EXPECT_TRUE(Monitor()->IsArmed());
    EXPECT_FALSE(Monitor()->IsActive());

    uint32_t* production = nullptr;
    uint32_t* maintenance = nullptr;
    Manager.GetCounters(&production, &maintenance);
    EXPECT_EQ(production, nullptr);
    EXPECT_EQ(maintenance, &installation->HoursValue);
    Manager.ResetCounter(1);

    // Filled beforehand, so the test can tell an untouched buffer from one that was set to an
    // empty text.
    char text[16] = "kept";
    char time[8] = "kept";
    EXPECT_EQ(installation->CopyUnitValueText(text, sizeof text), text);
    EXPECT_EQ(installation->GetUnitStateTexts(text, sizeof text, time, sizeof time), text);
    EXPECT_STREQ(text, "kept");
    EXPECT_STREQ(time, "kept");
}

TEST_F(InstallationTest, MenusTextsAndDrawingAreTheCurrentUnits)
{
    Start(Settings(""));
    StandInUnit* unit = Unit();
    EXPECT_EQ(Manager.CreateManualMenu(), &unit->Menu);

    // Twelve bytes hold eleven characters and the terminator: "Production" fits with its ten
    // letters, while the longer state text is cut after the space that follows it.
    char text[12];
    char time[8];
    EXPECT_EQ(Installation()->CopyUnitValueText(text, sizeof text), text);
    EXPECT_STREQ(text, "Production");
    Installation()->GetUnitStateTexts(text, sizeof text, time, sizeof time);
    EXPECT_STREQ(text, "Production ") << "cut to the buffer";
    EXPECT_STREQ(time, "  10s");

    Manager.HideAll();
    Manager.Draw();
    EXPECT_TRUE(unit->DrawnStates.empty()) << "a hidden installation draws nothing";
    Manager.RevealAll();
    // Revealing may have left redraw marks on the unit. With them cleared, the VsRedraw recorded
    // below must have been set by the drawing call itself, before the unit drew.
    unit->ClearState(VsRedraw | VsRedrawQueued);
    Manager.Draw();
    ASSERT_EQ(unit->DrawnStates.size(), 1u);
    EXPECT_TRUE(unit->DrawnStates[0] & VsRedraw) << "marked for redrawing before it draws";
}

TEST_F(InstallationTest, ReportLinesFollowTheMonitoring)
{
    Start(Settings("<counter>\n<lim>250</lim>\n</counter>\n"));
    const std::vector<std::string> header { "", std::string(53, '='), "Installation - ", std::string(53, '='), "" };
    // With monitoring on, five lines follow the common header: the setting, a blank line and the
    // counter's part with the limit in hours. With it off, one line is left.
    std::vector<std::string> on = header;
    on.insert(on.end(),
        { " Maintenance        : On", "", "counter", " Monitor            : On", " Switch off         : 250 h" });
    std::vector<std::string> off = header;
    off.push_back(" Maintenance        : Off");

    LineStream report;
    // Both reports come from the same installation, and MaintenanceOff between them needs no pass
    // to change the output.
    Installation()->WriteReport(&report);
    EXPECT_EQ(report.Lines, on);
    Installation()->MaintenanceOff();
    LineStream withoutMonitoring;
    Installation()->WriteReport(&withoutMonitoring);
    EXPECT_EQ(withoutMonitoring.Lines, off) << "no monitor lines while monitoring is off";
}

} // namespace
