#pragma once

#include "TKroScheme.h"
#include "core/ObjectRegistry.h"

// The scheme of the registry; none before the start-up made it.
inline TKroScheme* RegisteredScheme() { return static_cast<TKroScheme*>(Registry.RegScheme); }
