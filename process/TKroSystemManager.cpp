/*
 * Holds the element list and the current installation and passes calls on to them. The constructor
 * makes itself the owner of the list; SetInstallation later supplies the installation. Both
 * pointers may be null, and each forwarding method tests the one it uses.
 */
#include "TKroSystemManager.h"

#include "TKroElementList.h"
#include "TKroInstallation.h"
#include "core/ObjectRegistry.h"

namespace {

TKroRect DefaultRect()
{
    const auto& bounds = Registry.DefaultBounds;
    return { bounds.X1, bounds.Y1, bounds.X2, bounds.Y2 };
}

} // namespace

TKroSystemManager::TKroSystemManager(TKroElementList* elementList)
    : TKroGroup(DefaultRect())
    , ElementList(elementList)
{
    if (ElementList)
        ElementList->Owner = this;
}

void TKroSystemManager::Draw()
{
    if (Installation)
        Installation->Draw();
}

void TKroSystemManager::RevealAll()
{
    if (ElementList)
        ElementList->Expose();
    // The qualified call runs the plain view's Expose and bypasses any override in the
    // installation.
    if (Installation)
        Installation->TKroView::Expose();
}

TKroView* TKroSystemManager::CreateManualMenu()
{
    return Installation ? Installation->CreateManualMenu() : nullptr;
}

void TKroSystemManager::SettingsChanged()
{
    if (ElementList)
        ElementList->SettingsChanged();
    if (Installation)
        Installation->SettingsChanged();
}

void TKroSystemManager::HideAll()
{
    if (ElementList)
        ElementList->Conceal();
    if (Installation)
        Installation->Conceal();
}

uint32_t TKroSystemManager::ReadOnlyNumber() { return 0; }

void TKroSystemManager::SetInstallation(TKroInstallation* installation)
{
    // A null argument is ignored, so the current installation cannot be removed this way.
    if (!installation)
        return;
    if (ElementList)
        ElementList->Insert(installation);
    Installation = installation;
}

void TKroSystemManager::GetCounters(uint32_t** production, uint32_t** maintenance)
{
    // Without an installation the caller's pointers are left untouched, so they need a value
    // beforehand.
    if (Installation)
        Installation->GetCounters(production, maintenance);
}

void TKroSystemManager::ResetCounter(int which)
{
    if (Installation)
        Installation->ResetCounter(which);
}
