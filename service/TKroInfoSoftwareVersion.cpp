/*
 * Copies the names and versions into members and lays them out as labelled rows. The serial number
 * comes from the registered target when the page is built and is empty without one.
 */
#include "TKroInfoSoftwareVersion.h"

#include "core/ObjectRegistry.h"
#include "core/TKroTarget.h"
#include "gui/Colours.h"
#include "gui/TKroStaticText.h"

namespace {

constexpr int32_t LabelX = 5;
constexpr int32_t ValueX = 40;
constexpr int32_t RowRight = 200;
constexpr int32_t TextHeight = 15;

TKroRect TextAt(int32_t x, int32_t y) { return { x, y, RowRight, y + TextHeight }; }

} // namespace

// A null text becomes an empty string, because a std::string must not be built from a null
// pointer.
TKroInfoSoftwareVersion::TKroInfoSoftwareVersion(
    const char* title, TKroRect bounds, const char* modelName, const char* baseVersion, const char* fullVersion)
    : TKroScrollerText(title, bounds, ColGrey)
    , ModelName(modelName ? modelName : "")
    , FullVersion(fullVersion ? fullVersion : "")
    , BaseVersion(baseVersion ? baseVersion : "")
    , SerialNumber(Registry.RegTarget ? Registry.RegTarget->SerialNumber() : "")
{
    // The labels receive c_str() pointers, so the strings must not be changed while the labels
    // exist: a new assignment could move their text.
    Insert(new TKroStaticText(ModelName.c_str(), TextAt(LabelX, 20), ColDarkBlue));
    Insert(new TKroStaticText("sw:", TextAt(LabelX, 60), ColDarkBlue));
    Insert(new TKroStaticText(FullVersion.c_str(), TextAt(ValueX, 60), ColDarkBlue));
    Insert(new TKroStaticText("ap:", TextAt(LabelX, 100), ColDarkBlue));
    Insert(new TKroStaticText(BaseVersion.c_str(), TextAt(ValueX, 100), ColDarkBlue));
    Insert(new TKroStaticText("sn:", TextAt(LabelX, 140), ColDarkBlue));
    Insert(new TKroStaticText(SerialNumber.c_str(), TextAt(ValueX, 140), ColDarkBlue));
}
