#include "ProgramDialogFixture.h"

#include "dialogs/TKroMeasurementDialogs.h"
#include "dialogs/TKroSwitchDialogs.h"
#include "gui/TKroInputValue.h"

#include <string>

namespace {

std::string PicturePath(const std::string& name) { return std::string(RO_TEST_DATA) + "/dialogs/" + name; }

using DialogPictureTest = ProgramDialogTest;

// Each tab of a conductivity on a cell: the cell's properties in uS (factor
// grey), the linked temperature (manual rows grey), the minimum monitor
// (off: limit, delay and switch off grey) and the maximum monitor.
TEST_F(DialogPictureTest, TheConductivityDialogsTabs)
{
    auto* dialog = Open<TKroDialogProgramConductivity>(1);
    ASSERT_NE(dialog, nullptr);
    const char* names[] = { "conductivity_properties.bmp", "conductivity_temperature.bmp",
        "conductivity_monitor_min.bmp", "conductivity_monitor_max.bmp" };
    for (size_t k = 0; k < 4; ++k) {
        if (k > 0)
            OpenTab(dialog, k);
        SCOPED_TRACE(names[k]);
        ExpectGoldenPicture(PicturePath(names[k]), 800, 480);
    }
}

// The relative conductivity's properties: its two conductivities, each
// label with its digit in front of the value box.
TEST_F(DialogPictureTest, TheRelativeConductivityProperties)
{
    ASSERT_NE(Open<TKroDialogProgramCmRelative>(5), nullptr);
    ExpectGoldenPicture(PicturePath("relative_conductivity.bmp"), 800, 480);
}

// A retry switch set to one attempt: the interval is grey.
TEST_F(DialogPictureTest, TheRetrySwitchDialog)
{
    auto* dialog = Open<TKroDialogProgramSwitchRetry>(12);
    ASSERT_NE(dialog, nullptr);
    Hands.EnterValue(dialog->Rows.RowAs<TKroInputValue>(2), "1");
    ExpectGoldenPicture(PicturePath("switch_retry.bmp"), 800, 480);
}

} // namespace
