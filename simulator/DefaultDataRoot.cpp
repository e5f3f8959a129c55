/*
 * Builds the data root from the environment; a variable that is set but empty counts as unset, so
 * the next choice applies.
 */
#include "DefaultDataRoot.h"

#include <cstdlib>

std::string DefaultDataRoot()
{
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state)
        return std::string(state) + "/ro-simulator";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/state/ro-simulator";
    return "ro-simulator-data";
}
