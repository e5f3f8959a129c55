/*
 * Defines the one shared flag, clear until a widget sets it.
 */
#include "SettingsModified.h"

uint8_t SettingsModified = 0;
