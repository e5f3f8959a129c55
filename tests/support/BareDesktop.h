#pragma once

#include "core/ObjectRegistry.h"
#include "gui/TKroDeskTop.h"
#include "gui/TKroScreen.h"
#include "shell/TKroApplication.h"

// Takes the device's own desktop out of the view tree and deletes it, so
// that a test shows its views alone.
inline void RemoveDeviceDesktop()
{
    auto* desktop = static_cast<TKroView*>(Registry.RegDesktop);
    if (!desktop || !Registry.RegApplication)
        return;
    Registry.RegApplication->Remove(desktop);
    delete desktop;
    Registry.RegDesktop = nullptr;
}

// A bare desktop of the test's own in place of the device's, registered.
inline TKroDeskTop* UseBareDesktop()
{
    RemoveDeviceDesktop();
    auto* desktop = new TKroDeskTop(Registry.RegScreen->ScreenRect());
    Registry.RegApplication->Insert(desktop);
    Registry.RegDesktop = desktop;
    return desktop;
}
