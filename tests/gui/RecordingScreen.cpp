/*
 * Puts the recorder in the registry and restores the previous screen afterwards.
 */
#include "RecordingScreen.h"

#include "core/ObjectRegistry.h"

ScreenInRegistry::ScreenInRegistry()
    : Saved(Registry.RegScreen)
{
    Registry.RegScreen = &Screen;
}

ScreenInRegistry::~ScreenInRegistry() { Registry.RegScreen = Saved; }
