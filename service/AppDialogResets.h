#pragma once

#include "gui/TKroDialog.h"

#include <cstdint>

class FTextGroup;

// Commands of the Resets dialog: its buttons ask, the confirm box's OK
// resets.
enum : uint32_t {
    CmdResetServiceAsk = 11201,
    CmdResetMaintenanceAsk = 11202,
    CmdResetAlarmHistoryAsk = 11203,
    CmdResetService = 11221,
    CmdResetMaintenance = 11222,
    CmdResetAlarmHistory = 11223,
};

// The service's resets: the service counter (the RO unit's production
// time), the maintenance counter and the alarm history on the RAM drive,
// each only after its "Are You Sure ?" box was confirmed.
class AppDialogResets : public TKroDialog {
public:
    static constexpr uint32_t DialogNumber = 9050;

    AppDialogResets(const char* title, TKroRect bounds);

    void HandleEvent(TKroEvent& event) override;

private:
    void Ask(int line, uint32_t okCommand);

    const FTextGroup* Texts;
};
