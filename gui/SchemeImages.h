#pragma once

class TKroBitMap;

// The image slots the scheme symbols draw from, filled by the image file
// reader in this order. Empty until the image file is read.
enum SchemeImage : int {
    ImgValveOpenHor,
    ImgValveOpenHorRW,
    ImgValveOpenHorAir,
    ImgValveOpenHorChem,
    ImgValveCloseHor,
    ImgValveDelay,
    ImgValveError,
    Img3WayValveStraight,
    Img3WayValveDown,
    Img3WayValveStraightDelay,
    Img3WayValveStraightError,
    ImgSensor,
    ImgSwitchOff,
    ImgSwitchOn,
    ImgSwitchDel,
    ImgSwitchNoCheck,
    ImgPumpOffHor,
    ImgPumpOnHor,
    ImgPumpOnHorRW,
    ImgPumpOnHorAir,
    ImgPumpOnHorChem,
    ImgPumpError,
    ImgAlarmOff,
    ImgAlarmOn,
    ImgSewer,
    ImgModule,
    ImgLabelRight,
    SchemeImageCount
};

extern TKroBitMap* SchemeImages[SchemeImageCount];
// The section header of each slot in the image file.
extern const char* const SchemeImageSections[SchemeImageCount];

// Deletes the images read from the file (the built-in default image stays)
// and empties the slots.
void ReleaseSchemeImages();
