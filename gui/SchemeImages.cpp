/*
 * Keeps the scheme images and their section names in two arrays with the same index, and empties
 * the image slots again.
 */
#include "SchemeImages.h"

#include "BuiltInImages.h"

TKroBitMap* SchemeImages[SchemeImageCount] = {};

// The order must follow the SchemeImage enum, as the index alone ties a name to its slot.
const char* const SchemeImageSections[SchemeImageCount] = {
    "[ValveOpenHor]",
    "[ValveOpenHorRW]",
    "[ValveOpenHorAir]",
    "[ValveOpenHorChem]",
    "[ValveCloseHor]",
    "[ValveDelay]",
    "[ValveError]",
    "[3WayValveStraight]",
    "[3WayValveDown]",
    "[3WayValveStraightDelay]",
    "[3WayValveStraightError]",
    "[Sensor]",
    "[SwitchOff]",
    "[SwitchOn]",
    "[SwitchDel]",
    "[SwitchNoCheck]",
    "[PumpOffHor]",
    "[PumpOnHor]",
    "[PumpOnHorRW]",
    "[PumpOnHorAir]",
    "[PumpOnHorChem]",
    "[PumpError]",
    "[AlarmOff]",
    "[AlarmOn]",
    "[Sewer]",
    "[Module]",
    "[LabelRight]",
};

void ReleaseSchemeImages()
{
    for (TKroBitMap*& image : SchemeImages) {
        // ImgDefault was not made with new, so it must not be deleted.
        if (image != &ImgDefault)
            delete image;
        image = nullptr;
    }
}
