#pragma once

#include "gui/TKroScroller.h"

class TKroSerialPort;

// The "RS485" and "RS232" information pages: the device serial number and
// the port's settings, written when the page is built.
class TKroInfoRS485 : public TKroScrollerText {
public:
    static constexpr int LineCount = 5;
    static constexpr int LineSize = 25;

    TKroInfoRS485(TKroSerialPort* port, TKroRect bounds);

    char Lines[LineCount][LineSize] = {};
    char SerialNumber[8] = {};
};
