/*
 * Withdraws a touch or alarm signal by clearing its data word together with its request bit; other
 * requests stay pending.
 */
#include "TKroEvent.h"

void TKroEvent::ClearInput()
{
    TouchState = 0;
    What &= ~EvTouch;
}

void TKroEvent::ClearAlarmSignal()
{
    SignalWord = 0;
    What &= ~EvAlarmSignal;
}
