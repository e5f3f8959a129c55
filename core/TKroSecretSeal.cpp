/*
 * Holds the installed seal in one unowned pointer, null until set.
 */
#include "TKroSecretSeal.h"

namespace {

TKroSecretSeal* ActiveSeal = nullptr;

} // namespace

void SetSecretSeal(TKroSecretSeal* seal) { ActiveSeal = seal; }

TKroSecretSeal* SecretSeal() { return ActiveSeal; }
