/*
 * Links the installation to the first unit of its list and passes requests on to that unit.
 * Initialise has to run first because it sets CurrentUnit, which the forwarding methods test;
 * without a unit they do no more than the installation's own part.
 */
#include "TKroRoInstallation.h"

#include "TKroDialogEditMaintenance.h"
#include "core/ObjectRegistry.h"
#include "gui/TKroScreen.h"
#include "process/TKroRelatedObject.h"
#include "process/TKroRelatedObjectList.h"
#include "process/TKroUnit.h"

void TKroRoInstallation::Initialise()
{
    TKroInstallation::Initialise();
    TKroRelatedObject* first = RelatedList->FirstItem();
    // The cast also gives none when the first entry's owner is another kind of element; later
    // entries are not searched.
    CurrentUnit = first ? dynamic_cast<TKroUnit*>(first->GetOwnerElement()) : nullptr;
}

TKroView* TKroRoInstallation::CreateManualMenu() { return CurrentUnit ? CurrentUnit->CreateManualMenu() : nullptr; }

// Dialogs are laid out on the display; without one there is none.
TKroView* TKroRoInstallation::CreateProgramDialog()
{
    TKroScreen* screen = Registry.RegScreen;
    if (!screen)
        return nullptr;
    return new TKroDialogEditMaintenance(screen->DialogRect(), this, Monitor, "h", 1, 65000, 0);
}

// The monitor's value is the installation's own, so it is answered also
// without a unit (it then stays 0).
void TKroRoInstallation::GetCounters(uint32_t** production, uint32_t** maintenance)
{
    // The unit is asked first because the assignment below then replaces its maintenance answer
    // with the address of HoursValue. Without a unit, production is left untouched.
    if (CurrentUnit)
        CurrentUnit->GetMaintenanceCounter(production, maintenance);
    if (maintenance)
        *maintenance = &HoursValue;
}

void TKroRoInstallation::MaintenanceOn()
{
    TKroInstallation::MaintenanceOn();
    if (CurrentUnit)
        CurrentUnit->EnableMaintenance(1);
}

void TKroRoInstallation::MaintenanceOff()
{
    TKroInstallation::MaintenanceOff();
    if (CurrentUnit)
        CurrentUnit->EnableMaintenance(0);
}

char* TKroRoInstallation::CopyUnitValueText(char* buffer, size_t size)
{
    // Without a unit the buffer goes back just as the caller filled it.
    if (CurrentUnit)
        CurrentUnit->CopyValueText(buffer, size);
    return buffer;
}

char* TKroRoInstallation::GetUnitStateTexts(char* text, size_t textSize, char* timeText, size_t timeSize)
{
    if (CurrentUnit)
        CurrentUnit->GetStateTexts(text, textSize, timeText, timeSize);
    return text;
}

TKroElement* CreateRoInstallation(TKroRoElementList&)
{
    // Without a screen the installation gets an empty rectangle at 0, 0.
    TKroRect bounds {};
    if (Registry.RegScreen)
        bounds = Registry.RegScreen->ScreenRect();
    return new TKroRoInstallation(bounds);
}
