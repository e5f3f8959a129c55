/*
 * Turns element groups of the configuration into objects. CreateElement reads the number in a
 * group's "eid", finds its row in a table indexed by that number, and uses the row to build the
 * element, adjust it, enter it in the registry and hand it to the list or the system manager. The
 * table is filled from the built-in rows on first use and shared by all lists, so a row changed
 * through SetKind affects later creations everywhere. An unknown or unreadable number is passed
 * over without an error.
 */
#include "TKroRoElementList.h"

#include "AlarmDisplayKinds.h"
#include "MeasurementKinds.h"
#include "MediaKinds.h"
#include "OutputKinds.h"
#include "SwitchKinds.h"
#include "TKroRO_Unit.h"
#include "TKroRoInstallation.h"
#include "TankKinds.h"
#include "core/ObjectRegistry.h"
#include "core/TKroXML_Group.h"
#include "gui/TKroScreen.h"
#include "hardware/HardwareAccess.h"
#include "process/TKroBattery.h"
#include "process/TKroDetector.h"
#include "process/TKroElement.h"
#include "process/TKroMonitor.h"
#include "process/TKroSystemManager.h"

#include <array>
#include <span>

namespace {

// The display's screen rectangle; the full display while there is no screen.
TKroRect ScreenBounds()
{
    if (Registry.RegScreen)
        return Registry.RegScreen->ScreenRect();
    return TKroRect { 0, 0, int32_t(DisplayWidth), int32_t(DisplayHeight) };
}

// The kinds of this device, one row per element class.
constexpr std::array BuiltInKinds {
    // Detectors and the battery
    TKroElementKind { 1, [](TKroRoElementList&) -> TKroElement* { return new TKroPowerDetector; }, nullptr, nullptr,
        false },
    TKroElementKind { 2,
        [](TKroRoElementList&) -> TKroElement* { return new TKroBattery(HasFeature(FeatureBattery) != 0); },
        &ObjectRegistry::RegBattery,
        [](TKroElement& element, TKroRoElementList&) {
            // Without Feature1 the battery element still exists and only its monitor is switched
            // off. FeatureBattery is a separate choice, already made in the constructor argument
            // above.
            if (!HasFeature(Feature1))
                static_cast<TKroBattery&>(element).GetMonitor()->SwitchOff();
        },
        false },
    TKroElementKind { 3, [](TKroRoElementList&) -> TKroElement* { return new TKroFileMonitor; },
        &ObjectRegistry::RegFileMonitor, nullptr, false },
    TKroElementKind { 4, [](TKroRoElementList&) -> TKroElement* { return new TKroClockDetector; }, nullptr, nullptr,
        false },
    // The installation
    TKroElementKind { 15, CreateRoInstallation, nullptr, nullptr, true },
    // Relay outputs, soft starters, timed outputs and dosing
    TKroElementKind { 30, OutputKinds::CreateRelay2103, nullptr, nullptr, false },
    TKroElementKind { 31, OutputKinds::CreateRelay2100, nullptr, nullptr, false },
    TKroElementKind { 32, OutputKinds::CreateRelay2101, nullptr, nullptr, false },
    TKroElementKind { 33, OutputKinds::CreatePermeateValve, nullptr, nullptr, false },
    TKroElementKind { 34, OutputKinds::CreatePermeateValveInverted, nullptr, nullptr, false },
    TKroElementKind { 35, OutputKinds::CreatePermeateValveInverted, nullptr, nullptr, false },
    TKroElementKind { 40, OutputKinds::CreateSoftStarter2113, nullptr, nullptr, false },
    TKroElementKind { 41, OutputKinds::CreateSoftStarter2110, nullptr, nullptr, false },
    TKroElementKind { 42, OutputKinds::CreateDosingPump, nullptr, nullptr, false },
    TKroElementKind { 43, OutputKinds::CreateSoftStarter2112, nullptr, nullptr, false },
    TKroElementKind { 50, OutputKinds::CreateAdditionalProgram, nullptr, nullptr, false },
    // Switches
    TKroElementKind { 59, SwitchKinds::CreateStatus, nullptr, SwitchKinds::FixStatus, false },
    TKroElementKind { 60, SwitchKinds::Create1000, nullptr, SwitchKinds::FixLatching4s, false },
    TKroElementKind { 61, SwitchKinds::CreateLowPressure, nullptr, nullptr, false },
    TKroElementKind { 62, SwitchKinds::Create1003, nullptr, SwitchKinds::FixLatching1s, false },
    TKroElementKind { 63, SwitchKinds::Create1005, nullptr, SwitchKinds::FixLatching4s, false },
    TKroElementKind { 64, SwitchKinds::CreateConcentrate, nullptr, nullptr, false },
    TKroElementKind { 65, SwitchKinds::CreateAlarmReset, nullptr, nullptr, false },
    TKroElementKind { 69, SwitchKinds::Create1008, nullptr, SwitchKinds::FixRegeneration, false },
    TKroElementKind { 77, SwitchKinds::Create1009, nullptr, SwitchKinds::FixLatching1s, false },
    TKroElementKind { 78, SwitchKinds::Create1010, nullptr, SwitchKinds::FixLatching1s, false },
    TKroElementKind { 79, SwitchKinds::Create1011, nullptr, SwitchKinds::FixLatching1s, false },
    // Measurements, current output and recorder
    TKroElementKind { 20, MeasurementKinds::CreateConductivity, nullptr, nullptr, false },
    TKroElementKind { 21, MeasurementKinds::CreateConductivity, nullptr, nullptr, false },
    TKroElementKind { 22, MeasurementKinds::CreateConductivity, nullptr, nullptr, false },
    TKroElementKind { 23, MeasurementKinds::CreateCmRelative, nullptr, nullptr, false },
    TKroElementKind { 25, MeasurementKinds::CreateTemperature, nullptr, nullptr, false },
    TKroElementKind { 80, MeasurementKinds::CreateRecorder, nullptr, MeasurementKinds::FixRecorder, false },
    TKroElementKind { 83, MeasurementKinds::CreateCurrentOutput, nullptr, nullptr, false },
    TKroElementKind { 90, MeasurementKinds::CreateFlow, nullptr, MeasurementKinds::FixTransmitter, false },
    TKroElementKind { 91, MeasurementKinds::CreateFlow, nullptr, MeasurementKinds::FixTransmitter, false },
    TKroElementKind { 92, MeasurementKinds::CreateFlow, nullptr, MeasurementKinds::FixTransmitter, false },
    TKroElementKind { 93, MeasurementKinds::CreateFlow, nullptr, MeasurementKinds::FixTransmitter, false },
    TKroElementKind { 94, MeasurementKinds::CreatePressure, nullptr, MeasurementKinds::FixTransmitter, false },
    TKroElementKind { 95, MeasurementKinds::CreatePressure, nullptr, MeasurementKinds::FixTransmitter, false },
    TKroElementKind { 96, MeasurementKinds::CreatePressure, nullptr, MeasurementKinds::FixTransmitter, false },
    TKroElementKind { 97, MeasurementKinds::CreatePressure, nullptr, MeasurementKinds::FixTransmitter, false },
    TKroElementKind { 98, MeasurementKinds::CreatePressure, nullptr, MeasurementKinds::FixTransmitter, false },
    TKroElementKind { 99, MeasurementKinds::CreatePressure, nullptr, MeasurementKinds::FixTransmitter, false },
    TKroElementKind { 111, MeasurementKinds::CreateCurrentMeasurement, nullptr,
        MeasurementKinds::FixCurrentMeasurement, false },
    // Tanks
    TKroElementKind { 68, TankKinds::CreateStorage, nullptr, nullptr, false },
    TKroElementKind { 81, TankKinds::CreateDosing, nullptr, nullptr, false },
    TKroElementKind { 84, TankKinds::CreateStorage, nullptr, nullptr, false },
    // Alarm outputs and the display element
    TKroElementKind { 5, AlarmDisplayKinds::CreateAlarmRelay, nullptr, nullptr, false },
    TKroElementKind { 7, AlarmDisplayKinds::CreateAlarmLcd, &ObjectRegistry::RegAlarmLcd, nullptr, false },
    TKroElementKind {
        13, AlarmDisplayKinds::CreateDisplay, &ObjectRegistry::RegLcdDisplay, AlarmDisplayKinds::FixDisplay, false },
    // Media
    TKroElementKind { 70, MediaKinds::CreateEmail, &ObjectRegistry::RegEmail, MediaKinds::FixNetwork, false },
    TKroElementKind {
        71, MediaKinds::CreateSerialRs485, &ObjectRegistry::RegSerialPortRs485, MediaKinds::FixRs485, false },
    TKroElementKind { 72, MediaKinds::CreateMemoryCard, &ObjectRegistry::RegMmc, nullptr, false },
    TKroElementKind { 73, MediaKinds::CreateEthernet, &ObjectRegistry::RegEthernet, MediaKinds::FixNetwork, false },
    TKroElementKind { 74, MediaKinds::CreateHardDisk, &ObjectRegistry::RegHardDisk, nullptr, false },
    TKroElementKind {
        75, MediaKinds::CreateSerialRs232, &ObjectRegistry::RegSerialPortRs232, MediaKinds::FixRs232, false },
    // RO unit
    TKroElementKind { 16,
        [](TKroRoElementList& list) -> TKroElement* { return new TKroRO_Unit(ScreenBounds(), list.CellStore); },
        &ObjectRegistry::RegRoUnit, nullptr, false },
};

std::array<const TKroElementKind*, ElementKindCount>& KindTable()
{
    // Built on the first call rather than at program start, so that a caller running during static
    // initialisation also finds it filled.
    static std::array<const TKroElementKind*, ElementKindCount> table = [] {
        std::array<const TKroElementKind*, ElementKindCount> rows {};
        // The rows stand by theme, not by number, so each is placed at its own Eid; of two rows
        // with one Eid the later would win. The index is not checked here: the highest Eid is 111,
        // the last of 112 entries, so a row numbered 112 needs a larger ElementKindCount first.
        for (const TKroElementKind& kind : std::span(BuiltInKinds))
            rows[kind.Eid] = &kind;
        return rows;
    }();
    return table;
}

// The decimal number at the start of text; any value above the table counts
// as beyond it, so that no long number wraps onto a known kind.
uint32_t ReadKind(const char* text)
{
    while (*text == ' ')
        ++text;
    // Text that does not start with a digit, such as an empty value or "-1", gets the same answer
    // as a number that is too large, and FindKind turns both into none.
    if (*text < '0' || *text > '9')
        return ElementKindCount;
    uint32_t value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + uint32_t(*text - '0');
        // Tested after each digit, so value is at most 111 before the next multiplication and
        // cannot overflow: "1000" gives 1, 10, 100 and then 1000, which ends in the answer 112.
        // Reading stops at the first other character, so "16 x" gives 16, as does "016".
        if (value >= ElementKindCount)
            return ElementKindCount;
    }
    return value;
}

} // namespace

// The first, second and fourth groups are accepted but not kept. The others are stored as plain
// pointers that the kinds' functions reach through the list, so they have to stay valid for as
// long as elements are created.
TKroRoElementList::TKroRoElementList(HKroGroup*, HKroGroup*, HKroGroup* conductivity, HKroGroup*,
    HKroGroup* battery, HKroGroup* group7, HKroGroup* backlight, HKroGroup* currentOutputs,
    HKroGroup* currentInputs, TKroNovRAM* cellStore)
    : ConductivityGroup(conductivity)
    , BatteryGroup(battery)
    , Group7(group7)
    , BacklightGroup(backlight)
    , CurrentOutputGroup(currentOutputs)
    , CurrentInputGroup(currentInputs)
    , CellStore(cellStore)
{
}

const TKroElementKind* TKroRoElementList::FindKind(uint32_t eid)
{
    // This has to come before the indexing, which checks no range itself; 112 is the first number
    // refused and also what ReadKind answers for bad text.
    if (eid >= uint32_t(ElementKindCount))
        return nullptr;
    // A row without a Create function counts as no kind, so CreateElement can call Create on the
    // answer without testing it.
    const TKroElementKind* kind = KindTable()[eid];
    return kind && kind->Create ? kind : nullptr;
}

// Only the pointer is stored, so the row must outlive its time in the table. An answer of none
// means either that the number is beyond the table or that it had no row before. A temporary swap
// is SetKind(16, &row), and later SetKind(16, previous) with the first answer.
const TKroElementKind* TKroRoElementList::SetKind(uint32_t eid, const TKroElementKind* kind)
{
    if (eid >= uint32_t(ElementKindCount))
        return nullptr;
    const TKroElementKind* previous = KindTable()[eid];
    KindTable()[eid] = kind;
    return previous;
}

void TKroRoElementList::CreateElement(TKroXML_Group* group)
{
    const char* text = group ? group->ValueOf("eid") : nullptr;
    const TKroElementKind* kind = text ? FindKind(ReadKind(text)) : nullptr;
    if (!kind)
        return;
    TKroElement* element = kind->Create(*this);
    if (!element)
        return;
    // The fixed settings come before the element is registered or listed here, so that code
    // finding it through the slot or the list does not meet it without them.
    if (kind->Fix)
        kind->Fix(*element, *this);
    // A later element of the same kind overwrites the slot: the registry then names the newest
    // one, while the earlier one stays in the list.
    if (kind->Slot)
        Registry.*(kind->Slot) = static_cast<TKroGroup*>(element);
    // The row's flag and the cast have to agree. An element that is no TKroInstallation, or one
    // created while there is no system manager, goes into the list like the others, so it is not
    // lost.
    auto* installation = kind->Installation ? dynamic_cast<TKroInstallation*>(element) : nullptr;
    if (installation && Registry.RegSystemManager)
        Registry.RegSystemManager->SetInstallation(installation);
    else
        Insert(element);
}
