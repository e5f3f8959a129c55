/*
 * Combines two level switches and a selectable hardware item into one tank level, and runs
 * monitors on the element flags derived from it. On each tick HandleEvent stores the level flags,
 * from which IsHighLevel, IsLowLevel and the empty flag follow; RunMonitors then lets the monitors
 * look at the flags. The numeric level takes a separate path: RefreshLevel reads it when a redraw
 * is asked for and requests one if it changed. The storage and dosing tanks add their hardware
 * items, and the dosing tank replaces the tank's monitor by its own in most roles.
 */
#include "TKroTank.h"

#include "TKroHardwareInterface.h"
#include "TKroMonitorSwitch.h"
#include "TKroReference.h"
#include "TKroSwitch.h"
#include "core/LanguageTexts.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "core/TKroStreamableLeaves.h"
#include "gui/Colours.h"
#include "gui/TKroScreen.h"
#include "hardware/HKroStream.h"

#include <cstdio>
#include <string>

namespace {

// "cfg" bit 2, set by every tank.
constexpr uint8_t TankConfigured = 0x4;
constexpr uint32_t TankMonitorDelay = 1;
// Element kind of the product-water storage tank.
constexpr uint8_t ProductTankKind = 68;
constexpr uint32_t StorageTankCode = 1100;
constexpr uint32_t StorageSwitchAlarmMask = 32;
constexpr uint32_t DosingTankCode = 1101;

// The "sub" groups of the level switches. The switches are the tank's child
// views, which the view side deletes, so the list lets go of them unread.
class TKroTankSubList : public TKroStreamableList {
public:
    TKroTankSubList()
        : TKroStreamableList("sublist", "sub")
    {
    }
    ~TKroTankSubList() override
    {
        // Emptied before the base destructor runs, which then finds no entries.
        First = nullptr;
        Last = nullptr;
    }
};

bool IsBoundSwitch(const TKroSlaveSwitch* level) { return level->GetBoundChannel() != nullptr; }

} // namespace

TKroTank::TKroTank(uint32_t referenceCode, uint32_t switchAlarmMask)
    : TKroComponent(referenceCode)
    , TankMonitor(new TKroMonitorSwitch(referenceCode, this, &ElementFlags, SignalProcessAlarm))
    , HighSwitch(new TKroSlaveSwitch(HighLevelSwitchCode, switchAlarmMask))
    , LowSwitch(new TKroSlaveSwitch(LowLevelSwitchCode, switchAlarmMask))
    , SubList(new TKroTankSubList)
{
    Configuration |= TankConfigured;
    TankMonitor->ProgramFlags = ProgramEnabled | ProgramLatching;
    TankMonitor->OnDelay = TankMonitorDelay;
    TankMonitor->SetFlags(MonitorPhaseItemFlags);
    // The high switch stays inverted and the low one does not, so input 1 makes the high switch
    // active while input 0 makes the low one active.
    LowSwitch->Configuration &= uint8_t(~ComponentInverted);

    Append(new TKroStreamableInt("delay", &Delay));
    TankMonitor->AttachSettings(this);
    // Each switch is entered twice: as a child view of the tank, and as an entry of the settings
    // list.
    Insert(HighSwitch);
    Insert(LowSwitch);
    SubList->Append(static_cast<TKroStreamable*>(HighSwitch));
    SubList->Append(static_cast<TKroStreamable*>(LowSwitch));
    // Appended last, directly after the tank monitor's settings; AttachSecondMonitor relies on
    // that position.
    Append(SubList);
}

TKroTank::~TKroTank() { delete TankMonitor; }

void TKroTank::AttachSecondMonitor(TKroMonitorSwitch* monitor)
{
    // Takes the sub list out from behind the first monitor's settings and puts it back at the end,
    // so the order becomes delay, first monitor, second monitor, sub list.
    TKroStreamable::Unlink(SubList, TankMonitor->GetSettings());
    monitor->AttachSettings(this);
    Append(SubList);
}

void TKroTank::HandleEvent(TKroEvent& event)
{
    TKroGroup::HandleEvent(event);
    if (!(event.What & EvTick))
        return;
    // Read once per tick and kept; the level queries answer from this copy until the next tick.
    LevelFlags = uint32_t(HardwareInterface->LevelState());
    // Empty requires the empty bit without the full bit; when both are set the tank does not count
    // as empty.
    if ((LevelFlags & (LevelFull | LevelEmpty)) == LevelEmpty)
        ElementFlags |= TankEmpty;
    else
        ElementFlags &= ~TankEmpty;
}

// Without a screen there is nothing to lay a dialog out on.
TKroView* TKroTank::CreateProgramDialog()
{
    if (!Registry.RegScreen)
        return nullptr;
    return HardwareInterface->CreatePropertiesPage(this, GetText(), Registry.RegScreen->DialogRect(), ColGrey);
}

void TKroTank::ControlOn(uint32_t value)
{
    TKroComponent::ControlOn(value);
    HighSwitch->ControlOn(value);
    LowSwitch->ControlOn(value);
}

const char* TKroTank::GetValueText() { return TKroElement::GetValueText(); }

int TKroTank::UpdateStatus()
{
    TKroElement::UpdateStatus();
    return 1;
}

void TKroTank::RunMonitors(TKroEvent& event)
{
    // The switches' monitors run before the tank's own.
    HighSwitch->RunMonitors(event);
    LowSwitch->RunMonitors(event);
    TankMonitor->HandleEvent(event);
}

void TKroTank::UpdateDisplayName()
{
    TKroComponent::UpdateDisplayName();
    TankMonitor->SetName(SectionLine(Section, 0));
}

TKroControl* TKroTank::GetOwnedControls(int& count)
{
    count = 1;
    return TankMonitor;
}

void TKroTank::AttachHardware()
{
    TKroComponent::AttachHardware();
    // Done after the base has attached, so the reference control gets the capabilities of the item
    // selected then.
    if (TKroHwInterfaceItem* item = HardwareInterface->GetSelectedItem())
        item->ApplyCapabilities(ReferenceControl);
}

const char* TKroTank::GetDisplayText() { return TKroElement::GetDisplayText(); }

void TKroTank::CopyValueText(char* buffer, size_t size)
{
    if (size > 0)
        std::snprintf(buffer, size, "%d", HardwareInterface->LevelPercent());
}

void TKroTank::WriteReport(HKroStream* stream)
{
    TKroHwInterfaceItem* item = HardwareInterface->GetSelectedItem();
    // One bound level switch is enough for the short form, which skips the component's part of the
    // report.
    if (IsBoundSwitch(HighSwitch) || IsBoundSwitch(LowSwitch)) {
        TKroElement::WriteReport(stream);
        if (item)
            item->Report(stream);
        return;
    }
    TKroComponent::WriteReport(stream);
    // Without bound switches the item is reported only if the interface itself is bound.
    if (HardwareInterface->IsBound() && item) {
        stream->WriteLine("");
        item->Report(stream);
    }
}

int TKroTank::TakeRedrawRequest()
{
    // Refreshed first, so that a level changed since the last call already counts as a redraw
    // request in this one. This also happens when there is no level input and the answer is 0.
    RefreshLevel();
    return HasLevelInput() ? TakeRedraw() : 0;
}

void TKroTank::RefreshLevel()
{
    LevelValue = HardwareInterface->LevelPercent();
    if (LevelValue != LastLevel) {
        SetState(VsRedraw);
        LastLevel = LevelValue;
    }
}

// Without a screen the display counts as drawing directly.
int TKroTank::TakeRedraw()
{
    // A redraw bit counts only while the tank is exposed; a changed element state is enough by
    // itself.
    const bool requested = HasState(VsExposed) && (State & (VsRedraw | VsRedrawQueued));
    if (!requested && !(ElementFlags & ElementStateChanged))
        return 0;
    const bool direct = !Registry.RegScreen || Registry.RegScreen->DirectDrawing;
    // Only the bit of the drawing mode in use is cleared, the other one stays set.
    ClearState(direct ? VsRedraw : VsRedrawQueued);
    return 1;
}

int TKroTank::IsHighLevel() { return int(LevelFlags & LevelFull); }
// Full takes precedence: with both bits set the level is high and not low. The answer is the bit
// itself, so test it against 0, not 1.
int TKroTank::IsLowLevel() { return (LevelFlags & LevelFull) ? 0 : int(LevelFlags & LevelEmpty); }

int TKroTank::HasLevelInput()
{
    return IsBoundSwitch(HighSwitch) || IsBoundSwitch(LowSwitch) || HardwareInterface->IsBound();
}

int TKroTank::HasLevelInput2() { return HasLevelInput(); }
const char* TKroTank::GetLevelUnit() { return "mA"; }
int TKroTank::GetLevelKind() { return 1; }

TKroStorageTank::TKroStorageTank()
    : TKroTank(StorageTankCode, StorageSwitchAlarmMask)
{
    // The level can come from the two switches or from a current input, depending on the selected
    // item.
    HardwareInterface->AddItem(new TKroHwTankItem(HighSwitch, LowSwitch));
    HardwareInterface->AddItem(new TKroHwCurrentTankItem);
}

void TKroStorageTank::Initialise()
{
    TKroTank::Initialise();
    // This kind of tank keeps its monitor object but starts with it switched off, after the base
    // has been initialised.
    if (ElementId == ProductTankKind)
        TankMonitor->SwitchOff();
}

TKroDosingTank::TKroDosingTank()
    : TKroTank(DosingTankCode, SignalProcessAlarm)
    , DosingMonitor(new TKroMonitorSwitch(DosingTankCode, this, &ElementFlags, SignalProcessAlarm))
{
    HardwareInterface->AddItem(new TKroHwDosingTankItem(HighSwitch, LowSwitch));
    HardwareInterface->AddItem(new TKroHwCurrentDosingTankItem);
    DosingMonitor->SetFlags(MonitorPhaseItemFlags);
    // Both groups are named "mon"; the dosing monitor loads from the second.
    DosingMonitor->SetSettingsOccurrence(1);
    // Moves the sub list behind the new monitor, whose settings thereby become the second "mon"
    // group.
    AttachSecondMonitor(DosingMonitor);
    LowSwitch->GetMonitor()->SetFlags(MonitorFlags | MonitorPhaseItemFlags);
    HighSwitch->ElementFlags |= LevelSwitchUnused;
}

TKroDosingTank::~TKroDosingTank() { delete DosingMonitor; }

void TKroDosingTank::RunMonitors(TKroEvent& event)
{
    // Neither the high switch nor the tank monitor is run here. The empty flag is set before the
    // dosing monitor gets the event, because that monitor watches the element flags.
    LowSwitch->RunMonitors(event);
    if (IsLowLevel())
        ElementFlags |= TankEmpty;
    else
        ElementFlags &= ~TankEmpty;
    DosingMonitor->HandleEvent(event);
}

TKroControl* TKroDosingTank::GetOwnedControls(int& count)
{
    // Lists built from owned controls therefore find the dosing monitor and not the tank monitor.
    count = 1;
    return DosingMonitor;
}

void TKroDosingTank::AttachHardware()
{
    TKroTank::AttachHardware();
    // Decided by the level input alone; a pump link without one leaves the monitor off.
    if (IsLoggable())
        DosingMonitor->SwitchOn();
    else
        DosingMonitor->SwitchOff();
}

int TKroDosingTank::IsLoggable() { return HasLevelInput(); }
const char* TKroDosingTank::GetValueText() { return LowSwitch->GetValueText(); }
int TKroDosingTank::UpdateStatus() { return LowSwitch->UpdateStatus(); }

void TKroDosingTank::UpdateDisplayName()
{
    // The base names the tank monitor by the section line alone; the dosing monitor also gets the
    // user's suffix.
    TKroTank::UpdateDisplayName();
    std::string name = SectionLine(Section, 0);
    name.append(" ").append(UserSuffix);
    DosingMonitor->SetName(name.c_str());
}

int TKroDosingTank::HasLevelInput2() { return PumpLink; }

int TKroDosingTank::TakeRedrawRequest()
{
    // A pump link alone also allows redraws. The base method would answer 0 in that case, so its
    // two steps are repeated here without the input test.
    if (HasLevelInput())
        return TKroTank::TakeRedrawRequest();
    if (!PumpLink)
        return 0;
    RefreshLevel();
    return TakeRedraw();
}

int TKroDosingTank::IsLowLevel() { return TKroTank::IsLowLevel(); }
void TKroDosingTank::SetPumpLink(uint8_t flag) { PumpLink = flag; }
