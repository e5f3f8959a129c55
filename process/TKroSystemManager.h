#pragma once

#include "gui/TKroGroup.h"

#include <cstdint>

class TKroElementList;
class TKroInstallation;

// Stands above the process side: the owner of the element list and the
// keeper of the current installation, through which the desktop and the
// service pages reach it. It is not part of the view tree. Everything that
// forwards to the installation does nothing while there is none.
class TKroSystemManager : public TKroGroup {
public:
    explicit TKroSystemManager(TKroElementList* elementList);

    void Draw() override;
    void RevealAll() override;
    TKroView* CreateManualMenu() override;
    void SettingsChanged() override;

    virtual void HideAll();
    virtual uint32_t ReadOnlyNumber();
    // Inserts the installation into the element list, which numbers it, and
    // keeps it as the current installation.
    virtual void SetInstallation(TKroInstallation* installation);
    // The installation's counters (information pages).
    virtual void GetCounters(uint32_t** production, uint32_t** maintenance);
    // The installation's counter reset: 0 production, 1 maintenance.
    virtual void ResetCounter(int which);

    TKroElementList* GetElementList() const { return ElementList; }
    TKroInstallation* GetInstallation() const { return Installation; }

private:
    TKroElementList* ElementList;
    TKroInstallation* Installation = nullptr;
};
