/*
 * Does nothing, so the loops that call it go on unchanged.
 */
#include "ServiceHook.h"

void ServiceHook() {}
