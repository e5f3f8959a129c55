/*
 * Formats the serial number and four port settings into member buffers once, then adds a label for
 * each. The port must exist.
 */
#include "TKroInfoRS485.h"

#include "gui/Colours.h"
#include "gui/TKroStaticText.h"
#include "hardware/HardwareAccess.h"
#include "hardware/NovRamMap.h"
#include "logging/TKroSerialPort.h"

#include <cstdio>

TKroInfoRS485::TKroInfoRS485(TKroSerialPort* port, TKroRect bounds)
    : TKroScrollerText(port->GetText(), bounds, ColGrey)
{
    // The serial number has to be read before the first line is formatted from it.
    ReadNovRamString(NovRamSerialNumber, SerialNumber, NovRamSerialLength);
    // Each label takes 12 characters, leaving 12 for the value; snprintf cuts off anything longer.
    std::snprintf(Lines[0], LineSize, "Ser.nr.   : %s", SerialNumber);
    std::snprintf(Lines[1], LineSize, "Baudrate  : %d", int(port->GetBaud()));
    std::snprintf(Lines[2], LineSize, "Data bits : %d", int(port->GetBits()));
    std::snprintf(Lines[3], LineSize, "Stop bits : %d", int(port->GetStopBits()));
    std::snprintf(Lines[4], LineSize, "Parity    : %s", port->GetParityText());
    for (int i = 0; i < LineCount; ++i)
        Insert(new TKroStaticText(Lines[i], TKroRect { 5, 20 + 40 * i, 200, 35 + 40 * i }, ColDarkBlue));
}
