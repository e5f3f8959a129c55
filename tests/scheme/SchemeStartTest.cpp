/*
 * Runs the device's start-up on a prepared drive root and checks what becomes of the scheme file:
 * the usual one, one whose links form a loop, and none. A test changes the files in Root first,
 * then calls Start, which adds the settings and runs the start-up. Results are read from
 * StartFlags, DeviceHalted and the registered scheme, and TickPass then drives single passes to
 * show that the device keeps running.
 */
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "process/TKroDetector.h"
#include "process/TKroMonitor.h"
#include "scheme/RegisteredScheme.h"
#include "shell/RunDeviceTick.h"
#include "shell/StartDevice.h"
#include "support/Device7800Test.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Default settings with the file monitor only.
const char* const FileMonitorSettings = "<?xml version=\"1.0\"?>\n<data>\n<element_list>\n"
                                        "<element>\n<ttl>FIL</ttl>\n<eid>3</eid>\n<rf>1</rf>\n</element>\n"
                                        "</element_list>\n</data>\n";

class SchemeStartTest : public Device7800Test {
protected:
    // ASSERT_FALSE returns from this helper alone: after a halted start the calling test goes on,
    // with the failure already recorded.
    void Start()
    {
        Root.WriteFile("FlashDrive/c_qtx7x2x.dft", FileMonitorSettings);
        StartDevice();
        ASSERT_FALSE(DeviceHalted);
    }
    // Raises the pending tick by hand, so one call gives the device one tick to work on without
    // waiting for a timer.
    static void TickPass()
    {
        Registry.TickPending = 1;
        RunDeviceTick();
    }
};

TEST_F(SchemeStartTest, TheDevicesSchemeFileIsReadLinkedAndBound)
{
    Start();
    EXPECT_EQ(StartFlags & StartSchemeFailed, 0u);
    TKroScheme* scheme = RegisteredScheme();
    ASSERT_NE(scheme, nullptr);
    ASSERT_NE(scheme->First, nullptr);
    int linked = 0;
    for (TKroSchemeItem* item = scheme->FirstItem(); item; item = TKroScheme::NextItem(item))
        linked += item->HasNeighbours();
    EXPECT_GT(linked, 0);
}

TEST_F(SchemeStartTest, AFileWhoseLinksCloseALoopStillStarts)
{
    // Pipes 1 -> 2 -> 3 -> 1, linked both ways, the first a source of water,
    // and a junction on the loop that decides its neighbours' visibility.
    Root.WriteFile("FlashDrive/c_scheme.xml",
        "<data>\n"
        "<element>\n<type>1</type>\n<nr>1</nr>\n<o1>2</o1>\n<o2>3</o2>\n<c>272</c>\n</element>\n"
        "<element>\n<type>1</type>\n<nr>2</nr>\n<o1>3</o1>\n<o2>1</o2>\n</element>\n"
        "<element>\n<type>1</type>\n<nr>3</nr>\n<o1>1</o1>\n<o2>2</o2>\n<o3>4</o3>\n</element>\n"
        "<element>\n<type>7</type>\n<nr>4</nr>\n<o1>3</o1>\n<c>1</c>\n</element>\n"
        "</data>\n");
    Start();
    EXPECT_EQ(StartFlags & StartSchemeFailed, 0u);
    for (TKroSchemeItem* item = RegisteredScheme()->FirstItem(); item; item = TKroScheme::NextItem(item)) {
        // Item 4, the junction, is left out. The masked comparison is exact, so a pipe that
        // carried a second medium would fail as well.
        if (item->ItemNumber <= 3) {
            EXPECT_EQ(item->Flags & ItemFlowMask, uint32_t(ItemCarriesWater)) << item->ItemNumber;
        }
    }
    TickPass();
    EXPECT_FALSE(DeviceHalted);
}

TEST_F(SchemeStartTest, AMissingSchemeFileLeavesTheSchemeEmptyAndTheDeviceGoesOn)
{
    // Must come before Start, which is when the file is looked for.
    std::filesystem::remove(Root.HostPath("FlashDrive/c_scheme.xml"));
    Start();
    // Compares the whole flag word, so a further start-up error would fail here too.
    EXPECT_EQ(StartFlags, uint32_t(StartSettingsFromDefault | StartSchemeFailed));
    ASSERT_NE(RegisteredScheme(), nullptr);
    EXPECT_EQ(RegisteredScheme()->First, nullptr);

    auto* fileMonitor = dynamic_cast<TKroFileMonitor*>(Registry.RegFileMonitor);
    ASSERT_NE(fileMonitor, nullptr);
    TickPass();
    EXPECT_TRUE(fileMonitor->GetMonitor()->IsActive());
    EXPECT_STREQ(fileMonitor->GetMonitor()->GetMessageText(), "Multiple files");
    TickPass();
    EXPECT_FALSE(DeviceHalted);
}

} // namespace
