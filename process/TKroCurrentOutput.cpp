/*
 * Drives one analogue output through the hardware interface, which receives each value together
 * with its range, and reports the output's settings where the model has such outputs.
 */
#include "TKroCurrentOutput.h"

#include "TKroHardwareInterface.h"
#include "TKroHwCurrentOutputItem.h"
#include "TKroReference.h"
#include "core/LanguageTexts.h"
#include "hardware/HKroStream.h"
#include "hardware/HardwareAccess.h"

TKroCurrentOutput::TKroCurrentOutput(uint32_t referenceCode)
    : TKroComponent(referenceCode)
    , OutputItem(new TKroHwCurrentOutputItem)
{
    ReferenceControl->ClearFlags(0xFFFFFFFF);
    HardwareInterface->AddItem(OutputItem);
}

void TKroCurrentOutput::SetOutput(int32_t value, int32_t minimum, int32_t maximum)
{
    HardwareInterface->WriteValue(value, minimum, maximum);
}

// A current output that a soft starter reports under its own header is
// introduced by "Current".
void TKroCurrentOutput::WriteReport(HKroStream* stream)
{
    if (!HasFeature(FeatureCurrentOutputs))
        return;
    if (ReportHeaderOff) {
        stream->WriteLine("");
        stream->WriteLine(SectionLine(LanguageSection("[DialogRecItem]"), 5));
    }
    TKroComponent::WriteReport(stream);
    // The base report has already been written here, so an unbound output still gets that part but
    // no hardware details.
    if (!GetBoundChannel())
        return;
    // A bound channel does not guarantee a selected item, hence the check.
    if (TKroHwInterfaceItem* item = HardwareInterface->GetSelectedItem())
        item->Report(stream);
    stream->WriteLine("");
}
