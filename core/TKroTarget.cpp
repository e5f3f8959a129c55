/*
 * Returns the device's names from borrowed strings and reads the serial number from NovRAM again
 * on each request.
 */
#include "TKroTarget.h"

#include "hardware/HardwareAccess.h"
#include "hardware/NovRamMap.h"

TKroTarget::TKroTarget(const char* modelName, const char* filePrefix)
    : ModelName(modelName)
    , Prefix(filePrefix)
{
    // Called from a constructor, this runs TKroTarget's own Init, not an override.
    Init();
}

const char* TKroTarget::Name() { return ModelName; }

const char* TKroTarget::FilePrefix() { return Prefix; }

void TKroTarget::Init() {}

const char* TKroTarget::SerialNumber()
{
    ReadNovRamString(NovRamSerialNumber, Serial, NovRamSerialLength);
    return Serial;
}
