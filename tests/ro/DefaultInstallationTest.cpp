#include "core/ObjectRegistry.h"
#include "hardware/HardwareAccess.h"
#include "hardware/NovRamMap.h"
#include "process/TKroComponent.h"
#include "process/TKroElementList.h"
#include "process/TKroRelatedObject.h"
#include "process/TKroRelatedObjectList.h"
#include "process/TKroReference.h"
#include "ro/TKroProcess.h"
#include "ro/TKroRO_Unit.h"
#include "ro/TKroRoPhases.h"
#include "ro/TKroRoProduction.h"
#include "ro/TKroSubProcess.h"
#include "ro/TKroSubProcessItem.h"
#include "shell/ReleaseDevice.h"
#include "shell/StartDevice.h"
#include "simulator/HostClock.h"
#include "simulator/SimulatorHost.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The repository's default installation of model 7800, started by the host on
// a fresh data root.
class DefaultInstallationTest : public ::testing::Test {
protected:
    TestDataRoot Root;
    ScriptClock Clock;
    SimulatorHost Host { Clock };

    void SetUp() override
    {
        Root.UseDefaultInstallation();
        Host.PresetHardware(Model7800);
        ASSERT_TRUE(Host.StartDevice());
    }
    void TearDown() override { ReleaseDevice(); }

    // A control by its element's alias (or short name), a measurement's
    // limit monitors with ".min" and ".max".
    static std::string ControlName(TKroControl* control)
    {
        auto* owner = dynamic_cast<TKroComponent*>(control->GetOwner());
        if (!owner)
            return "?";
        std::string name = owner->Alias[0] ? owner->Alias : owner->ShortName;
        const uint32_t offset = control->Number() - owner->ReferenceControl->Number();
        if (offset == 1)
            name += ".min";
        else if (offset == 2)
            name += ".max";
        return name;
    }
    // The controls a phase demands, in element order.
    static std::string Demanded(TKroSubProcess* phase)
    {
        std::string names;
        for (TKroSubProcessItem* item = phase->GetItems()->FirstItem(); item; item = NextItem(item))
            if (item->OnValue() != 0)
                names += (names.empty() ? "" : " ") + ControlName(item->GetControl());
        return names;
    }
};

TEST_F(DefaultInstallationTest, EveryElementIsCreatedFromTheDefaultFile)
{
    EXPECT_EQ(StartFlags, uint32_t(StartSettingsFromDefault));
    std::string aliases;
    int elements = 0;
    for (TKroView* view = Registry.RegElementList->First; view; view = view->Next) {
        ++elements;
        if (auto* component = dynamic_cast<TKroComponent*>(view); component && component->Alias[0])
            aliases += std::string(aliases.empty() ? "" : " ") + component->Alias;
    }
    EXPECT_EQ(elements, 25);
    EXPECT_EQ(aliases, "IV PU PV FV AL LP TA CM TM PR FL");
    ASSERT_NE(Registry.RegRoUnit, nullptr);
}

// Every phase drives the outputs and arms the monitors of its programme: the
// positional state bytes reach the elements they were written for.
TEST_F(DefaultInstallationTest, EveryPhaseDrivesItsProgramme)
{
    struct Phase {
        uint32_t Duration; // 100 ms ticks
        const char* Demanded;
    };
    const std::vector<Phase> rinse = {
        { 100, "IV PV FV RE" },
        { 100, "IV PU PV FV LP RE" },
        { 3000, "IV PV FV RE" },
    };
    const struct {
        int32_t Kind;
        bool Enabled;
        std::vector<Phase> Phases;
    } processes[] = {
        { 2, true,
            {
                { 100, "IV FV RE" },
                { 100, "IV PU FV LP RE" },
                { 100, "IV PU PV LP RE" },
                { PhaseUntimed, "IV PU PV LP RE CM.max" },
                { 100, "IV PU FV LP RE" },
            } },
        { 3, true, rinse },
        { 4, true, rinse },
        { 5, true, rinse },
        { 6, false,
            {
                { PhaseUntimed, "" },
                { 600, "IV PV FV" },
                { 100, "IV PU PV FV LP" },
                { 100, "IV PV FV" },
            } },
        { 1, true, { { PhaseUntimed, "PV" } } },
        { 7, false, { { PhaseUntimed, "PV" } } },
        { 8, false, { { PhaseUntimed, "" } } },
        { 9, false, { { PhaseUntimed, "PV RE" } } },
    };
    auto* unit = static_cast<TKroGroup*>(Registry.RegRoUnit);
    size_t index = 0;
    for (TKroView* view = unit->First; view; view = view->Next) {
        auto* process = dynamic_cast<TKroProcess*>(view);
        if (!process)
            continue;
        ASSERT_LT(index, std::size(processes));
        const auto& expected = processes[index++];
        EXPECT_EQ(process->GetKind(), expected.Kind);
        EXPECT_EQ((*process->GetPropBits() & 1) != 0, expected.Enabled) << "process " << expected.Kind;
        size_t number = 0;
        for (TKroSubProcess* phase = process->FirstPhase(); phase; phase = NextPhase(phase), ++number) {
            ASSERT_LT(number, expected.Phases.size()) << "process " << expected.Kind;
            EXPECT_EQ(phase->GetDuration(), expected.Phases[number].Duration)
                << "process " << expected.Kind << " phase " << number + 1;
            EXPECT_EQ(Demanded(phase), expected.Phases[number].Demanded)
                << "process " << expected.Kind << " phase " << number + 1;
        }
        EXPECT_EQ(number, expected.Phases.size()) << "process " << expected.Kind;
    }
    EXPECT_EQ(index, std::size(processes));
}

// The alarm relay reports the process alarms that reset themselves, with its
// own auto reset; the display's message list shows every alarm with auto
// reset, so that an alarm that went shows as gone.
TEST_F(DefaultInstallationTest, TheAlarmOutputsReportTheirAlarms)
{
    std::string relay;
    std::string list;
    int items = 0;
    for (TKroView* view = Registry.RegElementList->First; view; view = view->Next) {
        auto* element = static_cast<TKroElement*>(view);
        if (!element->RelatedList || (element->ElementId != 5 && element->ElementId != 7))
            continue;
        for (TKroRelatedObject* item = element->RelatedList->FirstItem(); item;
             item = static_cast<TKroRelatedObject*>(item->Link)) {
            if (element->ElementId == 7) {
                ++items;
                EXPECT_EQ(item->State, 0xFF) << ControlName(item->GetControl());
            } else if (item->State) {
                char state[8];
                std::snprintf(state, sizeof state, "=%02X", item->State);
                relay += (relay.empty() ? "" : " ") + ControlName(item->GetControl()) + state;
            }
        }
    }
    EXPECT_EQ(relay, "LP=81 CM.max=81");
    EXPECT_EQ(items, 17);
}

// The production and maintenance counters of the default installation get
// their battery-RAM cells at the first start, which stores the settings that
// name them to flash (the default file names none). A restart loads those
// settings, finds the same cells and counts on; it stores nothing.
TEST_F(DefaultInstallationTest, CounterCellsTakenAtTheFirstStartAreFoundAgain)
{
    auto* unit = dynamic_cast<TKroRO_Unit*>(Registry.RegRoUnit);
    ASSERT_NE(unit, nullptr);
    const int32_t productionCell = unit->GetProduction()->GetProductionPhase()->ServiceCell;
    const int32_t maintenanceCell = unit->MaintenanceCell;
    ASSERT_NE(productionCell, NoCounterCell);
    ASSERT_NE(maintenanceCell, NoCounterCell);
    const std::string flash = Root.HostPath("Simulator/SimDrives/FlashKRO/c_program.xml");
    const std::string stored = Root.ReadFile("Simulator/SimDrives/FlashKRO/c_program.xml");
    EXPECT_NE(stored.find("<service>" + std::to_string(productionCell) + "</service>"), std::string::npos);
    EXPECT_NE(stored.find("<rwlink>0</rwlink>\n<maint>" + std::to_string(maintenanceCell) + "</maint>"),
        std::string::npos);
    const auto storedAt = std::filesystem::last_write_time(flash);

    // The inputs start closed: the empty tank starts production, whose
    // counting phase begins after 30 s. 25 s of it.
    for (int pass = 0; pass < 300 + 250; ++pass)
        Host.Tick();
    uint32_t* production = nullptr;
    uint32_t* maintenance = nullptr;
    unit->GetMaintenanceCounter(&production, &maintenance);
    ASSERT_EQ(*production, 25u);
    EXPECT_EQ(*maintenance, 25u);

    // A power cycle keeps the battery RAM; the simulator marks its flash
    // file as the newest bank.
    ReleaseDevice();
    WriteNovRamByte(NovBankMarker1, MarkerNewest);
    ASSERT_TRUE(Host.StartDevice());
    EXPECT_EQ(StartFlags, 0u) << "the settings come from flash";
    unit = dynamic_cast<TKroRO_Unit*>(Registry.RegRoUnit);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->GetProduction()->GetProductionPhase()->ServiceCell, productionCell);
    EXPECT_EQ(unit->MaintenanceCell, maintenanceCell);
    EXPECT_TRUE(std::filesystem::last_write_time(flash) == storedAt) << "stored again";
    unit->GetMaintenanceCounter(&production, &maintenance);
    EXPECT_EQ(*production, 25u);
    EXPECT_EQ(*maintenance, 25u);
    // Production starts again from its first phase; 15 s more.
    for (int pass = 0; pass < 300 + 150; ++pass)
        Host.Tick();
    EXPECT_EQ(*production, 40u);
    EXPECT_EQ(*maintenance, 40u);
}

} // namespace
