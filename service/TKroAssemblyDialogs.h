#pragma once

#include "gui/TKroDialog.h"

// The assembly test's "Software" page: model name, full and base version.
class TKroAssemblySoftwareVersion : public TKroDialog {
public:
    // The texts are referenced; they must outlive the dialog.
    TKroAssemblySoftwareVersion(
        const char* title, const char* modelName, const char* baseVersion, const char* fullVersion, TKroRect bounds);
};

// The assembly test's serial number entry. The six digits in NovRAM change
// only when "Serial" and "Confirm" agree on close; otherwise the stored
// serial is written back as it was read.
class TKroAssemblySerial : public TKroDialog {
public:
    explicit TKroAssemblySerial(TKroRect bounds);

    // The dialog first; a close writes the serial.
    void HandleEvent(TKroEvent& event) override;

    int32_t Entered = 0;
    int32_t Confirmation = 0;
    // The serial as written, six digits and the end.
    char Text[8] = {};
};
