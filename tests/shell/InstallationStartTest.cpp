#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "process/TKroMonitorValue.h"
#include "process/TKroSystemManager.h"
#include "ro/TKroRoInstallation.h"
#include "shell/RunDeviceTick.h"
#include "shell/StartDevice.h"
#include "support/Device7800Test.h"
#include "support/ScopedElementKind.h"
#include "support/StandInUnit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Settings(const std::string& installation)
{
    return "<?xml version=\"1.0\"?>\n<data>\n<element_list>\n"
           "<element>\n<ttl>ROU</ttl>\n<eid>16</eid>\n<rf>1</rf>\n</element>\n"
        + installation + "</element_list>\n</data>\n";
}

std::string InstallationGroup(const char* maint)
{
    return std::string("<element>\n<ttl>RO</ttl>\n<eid>15</eid>\n<rf>2</rf>\n<maint>") + maint
        + "</maint>\n<counter>\n<lim>1</lim>\n</counter>\n</element>\n";
}

class InstallationStartTest : public Device7800Test {
protected:
    ScopedElementKind Units { StandInUnitRow };

    void Start(const std::string& settings)
    {
        Root.WriteFile("FlashDrive/c_qtx7x2x.dft", settings);
        StartDevice();
        ASSERT_FALSE(DeviceHalted);
    }
    // Relies on Settings putting the unit before the installation; another class in first place
    // gives null.
    static StandInUnit* Unit() { return dynamic_cast<StandInUnit*>(Registry.RegElementList->TKroGroup::First); }
    static TKroInstallation* Installation() { return Registry.RegSystemManager->GetInstallation(); }
    static void TickPass()
    {
        Registry.TickPending = 1;
        RunDeviceTick();
    }

    // Starts with the installation's "maint" and checks that the start applied it:
    // the unit's maintenance state offered or withheld, the monitor on or off,
    // and the counter watched or held at 0 from the first pass.
    void StartsWithMonitoring(const char* maint, bool on)
    {
        Start(Settings(InstallationGroup(maint)));
        auto* installation = dynamic_cast<TKroRoInstallation*>(Installation());
        ASSERT_NE(installation, nullptr);
        StandInUnit* unit = Unit();
        ASSERT_EQ(installation->GetCurrentUnit(), unit) << "the unit is known before the setting is applied";
        // Comparing the whole vector also proves that the start made exactly one offer, not
        // several.
        EXPECT_EQ(unit->MaintenanceOffers, std::vector<int> { on ? 1 : 0 });
        EXPECT_EQ(bool(installation->GetMonitor()->IsEnabled()), on);
        EXPECT_STREQ(installation->GetMonitor()->Name(), "Maintenance");

        // 7200 is enough to raise the monitor against the stored limit of 1. With monitoring off,
        // the same pass sets the counter back to 0.
        unit->MaintenanceCounter = 2 * 3600;
        TickPass();
        EXPECT_EQ(bool(installation->GetMonitor()->IsActive()), on);
        EXPECT_EQ(unit->MaintenanceCounter, on ? 2u * 3600 : 0u);
    }
};

TEST_F(InstallationStartTest, TheStartSwitchesStoredMonitoringOn) { StartsWithMonitoring("1", true); }

TEST_F(InstallationStartTest, TheStartSwitchesStoredMonitoringOff) { StartsWithMonitoring("0", false); }

TEST_F(InstallationStartTest, SettingsWithoutAnInstallationStartAsWell)
{
    Start(Settings(""));
    EXPECT_EQ(Installation(), nullptr);
    EXPECT_TRUE(Unit()->MaintenanceOffers.empty());
    TickPass();
    // Both start as null, so the check holds whether GetCounters writes null or leaves them alone.
    uint32_t* production = nullptr;
    uint32_t* maintenance = nullptr;
    Registry.RegSystemManager->GetCounters(&production, &maintenance);
    EXPECT_EQ(production, nullptr);
    EXPECT_EQ(maintenance, nullptr);
}

} // namespace
