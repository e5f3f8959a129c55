/*
 * Derives a tank's level either from one or two level switches or from a current transmitter. The
 * switch item recounts its bound switches and rewrites their monitor delays before it answers a
 * level, sets capabilities or reports, so these calls have side effects on the monitors. The
 * transmitter item instead stores the level in LevelState, and LevelPercent works from that stored
 * level, so LevelState has to run first.
 */
#include "TKroHwTankItems.h"

#include "TKroControl.h"
#include "TKroSwitch.h"
#include "core/LanguageTexts.h"
#include "core/ObjectRegistry.h"
#include "core/ReportLines.h"
#include "core/TKroStreamableLeaves.h"
#include "hardware/HKroADC.h"
#include "hardware/HKroHardware.h"
#include "hardware/HKroStream.h"

#include <cstdio>

namespace {

// The capability flag of the component program list: a tank is listed there
// by what its level item finds bound.
constexpr uint32_t ProgramListFlag = 0x2;

// Converter counts per tenth of a mA.
constexpr int32_t CountsPerTenth = 20;

// The transmitter's level and its limits are tenths of a mA.
constexpr uint8_t TenthsDecimals = 1;

bool IsBoundSwitch(const TKroSlaveSwitch* level) { return level->GetBoundChannel() != nullptr; }
bool IsActiveSwitch(const TKroSlaveSwitch* level) { return level->GetMonitor()->IsActive() != 0; }

} // namespace

const TKroOptionEntry TankLevelUnitTable[2] = {
    { 0, 0, "mA", "mA" },
    { 0, OptionTableEnd, "", "" },
};

TKroHwTankItem::TKroHwTankItem(TKroSlaveSwitch* high, TKroSlaveSwitch* low)
    : TKroHwInterfaceItem("Input", HwTypeDigitalIn, Registry.RegHwGroup1)
    , High(high)
    , Low(low)
{
    Append(new TKroStreamableInt("delay", &Delay));
}

void TKroHwTankItem::Hook()
{
    // Both switches are set up before the count, which reads their channels and writes to their
    // monitors.
    High->Initialise();
    Low->Initialise();
    CountSwitches();
}

void TKroHwTankItem::CountSwitches()
{
    SwitchCount = int(IsHighBound()) + int(IsLowBound());
    ApplyDelays();
}

void TKroHwTankItem::ApplyDelays()
{
    TKroMonitor& high = *High->GetMonitor();
    TKroMonitor& low = *Low->GetMonitor();
    // All four delays are cleared first, so a switch that was alone loses its off-delay once the
    // second one is bound, unless the high switch carries the flag.
    high.OnDelay = 0;
    high.OffDelay = 0;
    low.OnDelay = 0;
    low.OffDelay = 0;
    if (SwitchCount != 1 && !(High->ElementFlags & LevelSwitchDelayed))
        return;
    // With both switches bound and the flag set, the high one gets the delay; a low switch gets it
    // when no high one is bound.
    if (IsHighBound())
        high.OffDelay = uint32_t(Delay);
    else
        low.OffDelay = uint32_t(Delay);
}

int TKroHwTankItem::IsBound() { return IsHighBound() || IsLowBound(); }

int TKroHwTankItem::LevelPercent()
{
    CountSwitches();
    if (SwitchCount == 1) {
        if (IsHighBound())
            return IsHighActive() ? 100 : 0;
        // A lone low switch can only tell empty from not empty, so the tank counts as full while
        // it is inactive.
        return IsLowActive() ? 0 : 100;
    }
    if (SwitchCount == 2) {
        // The high switch wins if both are active, whereas LevelState then answers both bits.
        if (IsHighActive())
            return 100;
        return IsLowActive() ? 0 : 50;
    }
    return 50;
}

int TKroHwTankItem::LevelState()
{
    CountSwitches();
    if (SwitchCount == 1) {
        if (IsHighBound())
            return IsHighActive() ? LevelFull : LevelEmpty;
        return IsLowActive() ? LevelEmpty : LevelFull;
    }
    int bits = 0;
    if (SwitchCount == 2) {
        if (IsHighActive())
            bits |= LevelFull;
        if (IsLowActive())
            bits |= LevelEmpty;
    }
    return bits;
}

void TKroHwTankItem::ApplyCapabilities(TKroControl* control)
{
    CountSwitches();
    if (SwitchCount > 0)
        control->Enable();
    else
        control->Disable();
    // The flag needs exactly one switch, while enabling above needs at least one: with two bound
    // the control is enabled but the flag is cleared.
    if (SwitchCount == 1)
        control->SetFlags(ProgramListFlag);
    else
        control->ClearFlags(ProgramListFlag);
}

void TKroHwTankItem::Report(HKroStream* stream)
{
    CountSwitches();
    if (SwitchCount == 1) {
        // Sixteen characters hold even the longest 32-bit number with its sign, the unit and the
        // terminator.
        char delay[16];
        std::snprintf(delay, sizeof delay, "%d s", int(Delay));
        WriteReportLine(stream, SectionLine(LanguageSection("[DialogTank]"), 1), delay);
        stream->WriteLine("");
    }
    High->WriteReport(stream);
    stream->WriteLine("");
    Low->WriteReport(stream);
}

bool TKroHwTankItem::IsHighBound() const { return IsBoundSwitch(High); }
bool TKroHwTankItem::IsLowBound() const { return IsBoundSwitch(Low); }
bool TKroHwTankItem::IsHighActive() const { return IsActiveSwitch(High); }
bool TKroHwTankItem::IsLowActive() const { return IsActiveSwitch(Low); }

// The base keeps the pointers to the decimals, so they must point to a constant with static
// lifetime. With equal decimals its ConvertValue adds no decimal scaling.
TKroHwCurrentTankItem::TKroHwCurrentTankItem()
    : TKroHwCurrentIItem("0-20mA", TankLevelUnitTable, 1, &TenthsDecimals, &TenthsDecimals)
{
}

int TKroHwCurrentTankItem::LevelState()
{
    auto* input = dynamic_cast<HKroADC*>(BoundChannel);
    if (!input)
        return 0;
    // An average of 2000 counts gives a level of 100. Without a converter channel the function has
    // already left, and Level keeps its last value.
    Level = input->Average() / CountsPerTenth;
    if (Level >= RangeMax)
        return LevelFull;
    if (Level <= RangeMin)
        return LevelEmpty;
    return 0;
}

int TKroHwCurrentTankItem::LevelPercent()
{
    if (Level >= RangeMax)
        return 100;
    // The division is reached only with the level strictly between the limits, so the divisor is
    // positive. A level of 100 between 40 and 200 gives 60 * 100 / 160 = 37.
    if (Level > RangeMin)
        return int((int64_t(Level) - RangeMin) * 100 / (int64_t(RangeMax) - RangeMin));
    return 0;
}

void TKroHwCurrentTankItem::ApplyCapabilities(TKroControl* control)
{
    // Unlike the switch item, this one leaves the enabling of the control alone.
    if (BoundChannel)
        control->SetFlags(ProgramListFlag);
    else
        control->ClearFlags(ProgramListFlag);
}
