#include "RunDeviceTick.h"

#include "StartDevice.h"
#include "TKroApplication.h"
#include "core/ObjectRegistry.h"
#include "core/ServiceHook.h"
#include "core/TKroEvent.h"
#include "core/TKroObject.h"
#include "hardware/HKroGroup.h"
#include "hardware/DClock.h"
#include "hardware/HardwareAccess.h"
#include "process/TKroElementList.h"
#include "process/TKroLcdDisplay.h"

PassCounters DevicePassCounters;

namespace {

void ClearPassPart(TKroEvent& event)
{
    event.ClearInput();
    event.Command = 0;
    event.LastCommand = 0;
    event.UnitCommand = 0;
    event.TickBits = 0;
    event.What &= EvOutputChanged | EvAlarmMessage;
    // A reset request is posted by the elements, after the views have run:
    // it lasts over one pass start so that an open alarm list sees it.
    event.AlarmWord &= AlarmCame | AlarmResetRequest;
}

void UpdateGroup(HKroGroup* group, TKroEvent& event)
{
    if (group)
        group->Update(event);
}

void TakeTick(TKroEvent& event)
{
    if (!Registry.TickPending)
        return;
    Registry.TickPending = 0;
    event.What |= EvTick;
    event.TickBits |= Tick100Ms;
    if (++DevicePassCounters.Second >= 10) {
        DevicePassCounters.Second = 0;
        event.TickBits |= TickSecond;
        if (Registry.RegClock)
            Registry.RegClock->Store();
    }
    if (++DevicePassCounters.Minute >= 600) {
        DevicePassCounters.Minute = 0;
        event.TickBits |= TickMinute;
    }
}

// The display element sees every touch first: while the panel is dimmed the
// touch only wakes it and goes no further.
void HandTouchToDisplay(TKroEvent& event)
{
    if (!(event.What & EvTouch))
        return;
    if (auto* display = dynamic_cast<TKroLcdDisplay*>(Registry.RegLcdDisplay))
        display->TakeTouch(event);
}

} // namespace

void TakePendingTouch(TKroEvent& event)
{
    if (!IsTouchPending())
        return;
    int32_t x = 0;
    int32_t y = 0;
    uint8_t kind = 0;
    GetTouch(&x, &y, &kind);
    ClearTouch();
    event.ClearInput();
    event.What |= EvTouch;
    event.TouchState = kind == TouchKindPress ? TouchDown : TouchUp;
    event.TouchX = uint32_t(x);
    event.TouchY = uint32_t(y);
}

void CollectTickInputs(TKroEvent& event)
{
    ClearPassPart(event);
    UpdateGroup(Registry.RegHwGroup4, event);
    TakePendingTouch(event);
    UpdateGroup(Registry.RegHwGroup1, event);
    HandTouchToDisplay(event);
    TakeTick(event);
}

void RunDeviceTick()
{
    if (DeviceHalted || !Registry.RegEvent)
        return;
    TKroEvent& event = *Registry.RegEvent;
    const bool resetCarried = event.AlarmWord & AlarmResetRequest;

    ServiceHook();
    CollectTickInputs(event);

    if (event.What & ~uint32_t(EvAlarmMessage)) {
        UpdateGroup(Registry.RegHwGroup5, event);
        UpdateGroup(Registry.RegHwGroup6, event);
        UpdateGroup(Registry.RegHwGroup10, event);
        UpdateGroup(Registry.RegHwGroup9, event);
        ServiceHook();
        if (Registry.RegApplication)
            Registry.RegApplication->HandleEvent(event);
        ServiceHook();
        if (Registry.RegElementList)
            Registry.RegElementList->RunMonitors(event);
        ServiceHook();
        if (Registry.RegElementList)
            Registry.RegElementList->HandleEvent(event);
        ServiceHook();
        UpdateGroup(Registry.RegHwGroup8, event);
        event.What &= ~uint32_t(EvOutputChanged);
        UpdateGroup(Registry.RegHwGroup2, event);
        // A request nobody took ends with the first pass after it that ran
        // the views and the elements.
        if (resetCarried)
            event.AlarmWord &= ~uint32_t(AlarmResetRequest);
    }

    event.PassFlags = 0;
}
