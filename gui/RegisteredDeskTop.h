#pragma once

#include "TKroDeskTop.h"
#include "core/ObjectRegistry.h"

// The desktop the registry holds; none before the start-up set it.
inline TKroDeskTop* RegisteredDeskTop() { return static_cast<TKroDeskTop*>(Registry.RegDesktop); }
