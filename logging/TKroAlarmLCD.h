#pragma once

#include "TKroAlarm.h"
#include "TKroLCDMessageList.h"

class DClock;

// The list of alarm messages on the display (element kind 7): an alarm
// output without a channel whose items make a message when their alarm
// comes and stamp it when it goes. Every item starts enabled with auto reset.
// It talks to the desktop and the alarm message dialog only through
// EvAlarmMessage and the alarm word.
class TKroAlarmLCD : public TKroAlarm {
public:
    explicit TKroAlarmLCD(DClock* clock);

    using TKroAlarm::Reset;

    // In a pass where a monitor changed: every item whose monitor changed is
    // evaluated; a latch makes a message (AlarmCame), none stamps it gone
    // (AlarmWent).
    void HandleEvent(TKroEvent& event) override;
    // Empties the message list.
    void Clear() override;
    // Items whose monitor is not active lose their latch, so that the
    // messages of alarms that have gone can be removed also where auto reset
    // is off. The list has no output, so AlarmResetDone is never posted.
    void Reset(TKroEvent& event) override;
    // The display list has no part in the settings report.
    void WriteReport(HKroStream* stream) override;

    // At start-up: a message of the first item, stamped with the clock's
    // stored time (when the device went off). Nothing is posted.
    virtual void AddStartupMessage();

    TKroLCDMessageList* GetMessages() { return &Messages; }
    DClock* GetClock() const { return Clock; }

private:
    DClock* Clock;
    TKroLCDMessageList Messages;
};
