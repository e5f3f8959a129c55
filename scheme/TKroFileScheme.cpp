/*
 * Reads the scheme file and turns each usable "element" group into a scheme item. LoadScheme opens
 * and parses the file, BuildItems walks the groups in file order, and CreateItem picks the class
 * and images by the numeric type. The place of insertion matters as well as the class, because the
 * scheme draws its items first to last.
 */
#include "TKroFileScheme.h"

#include "TKroPipe.h"
#include "TKroScheme.h"
#include "TKroSchemeActuator.h"
#include "TKroSchemeMeasurement.h"
#include "TKroSchemePassive.h"
#include "TKroSchemeSwitch.h"
#include "TKroSchemeTank.h"
#include "core/TKroXML_Group.h"
#include "core/TextUtilities.h"
#include "gui/SchemeImages.h"
#include "hardware/DeviceFile.h"

#include <climits>

namespace {

// Stands for "no image": the component constructor turns a negative index into a null bitmap.
constexpr int None = -1;

// The images of each symbol kind: on, off, error, delay; raw-water, air and
// chemicals flow.
constexpr int ValveImages[SymbolImageCount] = { ImgValveOpenHor, ImgValveCloseHor, ImgValveError, ImgValveDelay,
    ImgValveOpenHorRW, ImgValveOpenHorAir, ImgValveOpenHorChem };
constexpr int PumpImages[SymbolImageCount]
    = { ImgPumpOnHor, ImgPumpOffHor, ImgPumpError, None, ImgPumpOnHorRW, ImgPumpOnHorAir, ImgPumpOnHorChem };
constexpr int SensorImages[SymbolImageCount] = { ImgSensor, None, None, None, None, None, None };
constexpr int SwitchImages[SymbolImageCount]
    = { ImgSwitchOn, ImgSwitchOff, ImgSwitchNoCheck, ImgSwitchDel, None, None, None };
constexpr int LampImages[SymbolImageCount] = { ImgAlarmOn, ImgAlarmOff, None, None, None, None, None };
constexpr int ContactImages[SymbolImageCount] = { ImgSwitchOff, ImgSwitchNoCheck, None, None, None, None, None };
// The three flow slots repeat the straight image, so a valve that is on looks the same whatever
// flow colour StateImage finds.
constexpr int Valve3WayImages[SymbolImageCount] = { Img3WayValveStraight, Img3WayValveDown, Img3WayValveStraightError,
    Img3WayValveStraightDelay, Img3WayValveStraight, Img3WayValveStraight, Img3WayValveStraight };
// Without an "on" image the component constructor leaves Left and Top at the item's point and sets
// no bounds from an image.
constexpr int NoImages[SymbolImageCount] = { None, None, None, None, None, None, None };

} // namespace

TKroFileScheme::TKroFileScheme(TKroScheme* scheme)
    : TKroXML_File(SchemePath)
    , Scheme(scheme)
{
}

uint32_t TKroFileScheme::LoadScheme()
{
    // Asked before opening, so that a missing file and one that does not open give different
    // answers.
    if (!DeviceFileExists(Path()))
        return FileMissing;
    if (Open("r") != 0)
        return FileUnreadable;
    Parse();
    Close();
    // The items are built from the parsed tree, after the file is closed.
    BuildItems(Root());
    return 0;
}

void TKroFileScheme::BuildItems(TKroXML_Group* root)
{
    TKroXML_List* groups = root ? root->FindList("element") : nullptr;
    if (!groups)
        return;
    for (int i = 0; i < groups->Count(); ++i)
        CreateItem(groups->Group(i));
    // The list from FindList is released here, once the last group has been read.
    delete groups;
}

void TKroFileScheme::CreateItem(TKroXML_Group* group)
{
    const char* text = group->ValueOf("type");
    int type = 0;
    // A group whose type is absent or not a decimal number is skipped; the rest of the file still
    // loads.
    if (!text || !ParseDecimalInRange(text, INT_MIN, INT_MAX, &type))
        return;
    switch (type) {
    case 1:
    case 6:
        // Each insertion goes in front of the earlier ones: pipes A and B in the file stand as B,
        // A in the scheme, ahead of the appended symbols and so drawn beneath them.
        Scheme->InsertFirst(new TKroPipe(group, 0));
        break;
    case 2:
    case 3:
        // Nodes are appended like symbols, so they are drawn over the bars and over whatever the
        // file names before them.
        Scheme->Insert(new TKroPipe(group, ItemNode));
        break;
    case 5:
        Scheme->Insert(new TKroPipe(group, ItemSmallNode));
        break;
    case 7:
        Scheme->InsertFirst(new TKroSchemeItem(group));
        break;
    case 10:
        Scheme->Insert(new TKroROModule(group));
        break;
    case 11:
        Scheme->Insert(new TKroSchemePassive(group, SchemeImages[ImgSewer]));
        break;
    case 12:
        Scheme->Insert(new TKroUFModule(group));
        break;
    case 13:
        Scheme->Insert(new TKroSchemePassive(group, nullptr));
        break;
    case 20:
        Scheme->Insert(new TKroSchemeActuator(group, ValveImages, ActuatorShows::RelayOutput));
        break;
    case 21:
        Scheme->Insert(new TKroSchemeActuator(group, PumpImages, ActuatorShows::RelayOutput));
        break;
    case 22:
    case 28:
        Scheme->Insert(new TKroSchemeTank(group, NoImages));
        break;
    case 23:
        Scheme->Insert(new TKroSchemeMeasurement(group, SensorImages));
        break;
    case 24:
        Scheme->Insert(new TKroSchemeSwitch(group, SwitchImages));
        break;
    case 25:
        // Signal lets the symbol bind to the alarm relay as well as to ordinary relays; valves and
        // pumps above take relays only.
        Scheme->Insert(new TKroSchemeActuator(group, LampImages, ActuatorShows::Signal));
        break;
    case 26:
        Scheme->Insert(new TKroSchemeActuator(group, ContactImages, ActuatorShows::Signal));
        break;
    case 27:
        Scheme->Insert(new TKroSchemeValve3Way(group, Valve3WayImages));
        break;
    default:
        // An unknown type creates nothing and is not reported.
        break;
    }
}
