/*
 * Runs a small plant on the simulated desktop and works its manual menu and its maintenance dialog
 * by touch. The fixture starts the device on the settings text, then looks up the unit, its
 * current process and the installation through the registry. Touches and ticks drive the device,
 * and the tests read the result from the unit's process kind, the desktop's window list and the
 * maintenance flags. The menu belongs to the process that was current when it was opened, so a
 * change of process ends it.
 */
#include "DeviceDesktopFixture.h"

#include "core/CommandCodes.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "gui/TKroCheckBox.h"
#include "gui/TKroInputValue.h"
#include "gui/TKroMenu.h"
#include "process/TKroInstallation.h"
#include "process/TKroMonitorValue.h"
#include "process/TKroSystemManager.h"
#include "ro/TKroDialogEditMaintenance.h"
#include "ro/TKroMenuManual.h"
#include "ro/TKroProcess.h"
#include "ro/TKroRO_Unit.h"
#include "ro/TKroRoMaintenance.h"

#include <string>
#include <vector>

namespace {

// A plant on model 7800: the product-water tank (element 1) with its high
// level switch on IN1 and its low level switch on IN2, the RO unit (element
// 2) linked to it and the installation (element 3) over the unit.
const std::string Settings = R"(<?xml version="1.0" encoding="UTF-8"?>
<data>
<element_list>
<element>
<ttl>TA</ttl>
<eid>68</eid>
<rf>1</rf>
<na>TA</na>
<hwif>
<hwn>0</hwn>
<hwt>3</hwt>
</hwif>
<sublist>
<sub>
<ttl>HL</ttl>
<na>HL</na>
<hwif>
<hwn>1</hwn>
<hwt>3</hwt>
</hwif>
</sub>
<sub>
<ttl>LL</ttl>
<na>LL</na>
<hwif>
<hwn>2</hwn>
<hwt>3</hwt>
</hwif>
</sub>
</sublist>
</element>
<element>
<ttl>RO</ttl>
<eid>16</eid>
<rf>2</rf>
<sup>0</sup>
<tklink>1</tklink>
</element>
<element>
<ttl>RO</ttl>
<eid>15</eid>
<rf>3</rf>
</element>
</element_list>
</data>
)";

// The plant above with a desktop.
class ManualControlTest : public DeviceDesktopTest {
protected:
    // Calls PanelTest's set-up by name and then starts on the settings above, so the plant under
    // test is the one these tests describe.
    void SetUp() override
    {
        PanelTest::SetUp();
        StartWith(Settings);
    }

    // Rows count from 0 along the sibling chain of the menu's client. The row must exist, since
    // the walk does not look for the end of the chain.
    void TouchRow(TKroMenu* menu, int row)
    {
        TKroView* item = menu->Client->First;
        for (int i = 0; i < row; ++i)
            item = item->Next;
        TouchCentre(item->Bounds());
    }
    TKroRO_Unit* Unit() const { return dynamic_cast<TKroRO_Unit*>(Registry.RegRoUnit); }
    // Asks the unit for its current process on each call, so a value read after a tick or touch
    // shows a change of state.
    int32_t Kind() const { return Unit()->GetCurrent()->GetKind(); }
    TKroInstallation* Installation() const { return Registry.RegSystemManager->GetInstallation(); }
    // "Manual control": the manual menu of the current process, opened.
    TKroMenuManual* OpenManualMenu()
    {
        // The cast gives null when the process supplies no menu of this type; nothing is opened
        // then, and the callers assert on the result.
        auto* menu = dynamic_cast<TKroMenuManual*>(Registry.RegSystemManager->CreateManualMenu());
        if (menu)
            Desktop->OpenWindow(menu);
        return menu;
    }
};

TEST_F(ManualControlTest, TheStandbyMenuPicture)
{
    ASSERT_NE(Unit(), nullptr);
    ASSERT_EQ(Kind(), ProcessKindStandby);
    Installation()->MaintenanceOn();
    // Blanked before the menu opens, so the compared picture holds only what is drawn from here
    // on.
    std::memset(ShadowFrameBuffer, 0, sizeof ShadowFrameBuffer);
    TKroMenuManual* menu = OpenManualMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Desktop->Last, menu);
    ExpectGoldenPicture(std::string(RO_TEST_DATA) + "/ro/manual_standby.bmp", 800, 480);
}

// Touching "Start installation" posts the unit's start: production runs in
// the same pass; the menu is left with CmdManualDone for the main menu.
TEST_F(ManualControlTest, TouchingAnEntryStartsTheUnitInTheSamePass)
{
    TKroMenuManual* menu = OpenManualMenu();
    ASSERT_NE(menu, nullptr);
    TouchRow(menu, 0);
    EXPECT_EQ(Kind(), ProcessKindProduction);
    EXPECT_EQ(Registry.RegEvent->Command, uint32_t(CmdManualDone));
}

TEST_F(ManualControlTest, AnOpenMenuClosesWhenTheUnitChangesState)
{
    TKroMenuManual* menu = OpenManualMenu();
    ASSERT_NE(menu, nullptr);
    // One tick without a change of state must leave the menu open; this ties the later closing to
    // the state and not to time passing.
    Tick();
    EXPECT_EQ(Desktop->Last, menu);
    WriteDigitalInput(2, 1);
    WriteDigitalInput(1, 1);
    // Gives the unit up to five ticks to react to the level switches and stops at the first one
    // that takes it out of standby.
    for (int i = 0; i < 5 && Kind() == ProcessKindStandby; ++i)
        Tick();
    ASSERT_NE(Kind(), ProcessKindStandby);
    // The menu gets one more tick to notice that its process is no longer the current one.
    Tick();
    EXPECT_EQ(Desktop->First, nullptr) << "the standby menu closed itself";
}

// The maintenance dialog as the service menu opens it: monitoring on, the
// message and the limit; closing it switches the maintenance state.
TEST_F(ManualControlTest, TheMaintenanceDialogSwitchesTheMaintenanceOnClose)
{
    TKroInstallation* installation = Installation();
    ASSERT_NE(installation, nullptr);
    auto* dialog = dynamic_cast<TKroDialogEditMaintenance*>(installation->CreateProgramDialog());
    ASSERT_NE(dialog, nullptr);
    Desktop->OpenWindow(dialog);
    EXPECT_EQ(dialog->WindowNumber, 9010u);
    EXPECT_STREQ(dialog->Title, "Maintenance");
    EXPECT_EQ(dialog->Bounds(), (TKroRect { 408, 30, 792, 452 }));
    EXPECT_STREQ(dialog->MonitoringBox->Label, "Monitoring");
    EXPECT_STREQ(dialog->MessageBox->Label, "Message");
    EXPECT_STREQ(dialog->LimitField->Label, "Interval");
    EXPECT_EQ(dialog->LimitField->WidgetNumber, 9013u);
    EXPECT_EQ(dialog->LimitField->Minimum, 1u);
    EXPECT_EQ(dialog->LimitField->Maximum, 65000u);
    EXPECT_STREQ(dialog->LimitField->Unit, "h");
    EXPECT_EQ(*dialog->LimitField->Value, 1000);

    // Captures the dialog variable by reference, so after the second dialog is assigned below the
    // same lambda reads that one. The pair is message box first, limit field second.
    auto enabled = [&] {
        return std::vector<bool> { bool(dialog->MessageBox->State & VsEnabled),
            bool(dialog->LimitField->State & VsEnabled) };
    };
    EXPECT_EQ(enabled(), (std::vector<bool> { true, true }));
    auto touchBox = [&](TKroView* box) {
        Touch(box->TopLeft.x + 5, box->TopLeft.y + 5);
    };
    touchBox(dialog->MessageBox);
    // The message box acts on the monitor's program flag at once, and without the message the
    // limit can no longer be edited.
    EXPECT_EQ(installation->GetMonitor()->ProgramFlags & ProgramEnabled, 0u);
    EXPECT_EQ(enabled(), (std::vector<bool> { true, false }));
    touchBox(dialog->MonitoringBox);
    // Monitoring is the outer switch: with it off the message box is disabled too, while the
    // unit's own maintenance stays on until the dialog closes.
    EXPECT_EQ(installation->Maintenance & MaintenanceMonitoring, 0);
    EXPECT_EQ(enabled(), (std::vector<bool> { false, false }));
    EXPECT_TRUE(Unit()->GetMaintenance()->IsEnabled()) << "applied only on close";

    TouchClose(dialog);
    EXPECT_EQ(Desktop->First, nullptr);
    EXPECT_FALSE(Unit()->GetMaintenance()->IsEnabled());
    EXPECT_FALSE(installation->GetMonitor()->IsEnabled());

    dialog = static_cast<TKroDialogEditMaintenance*>(installation->CreateProgramDialog());
    Desktop->OpenWindow(dialog);
    // A new dialog takes its state from what the first one left behind: both switches off, so both
    // dependent fields start disabled.
    EXPECT_EQ(enabled(), (std::vector<bool> { false, false }));
    // Monitoring has to come first, because the message box is disabled as long as monitoring is
    // off.
    touchBox(dialog->MonitoringBox);
    touchBox(dialog->MessageBox);
    EXPECT_EQ(enabled(), (std::vector<bool> { true, true }));
    TouchClose(dialog);
    EXPECT_TRUE(Unit()->GetMaintenance()->IsEnabled());
    EXPECT_TRUE(installation->Maintenance & MaintenanceMonitoring);
}

} // namespace
