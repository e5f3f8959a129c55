#pragma once

#include <string>

// The data root used when none is given: $XDG_STATE_HOME/ro-simulator, else
// ~/.local/state/ro-simulator, else ro-simulator-data in the current folder.
std::string DefaultDataRoot();
