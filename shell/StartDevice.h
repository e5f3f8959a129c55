#pragma once

#include <cstdint>

// Bits of StartFlags, the start-up's result word.
enum : uint32_t {
    StartFontFailed = 1,
    StartLanguageFailed = 2,
    StartImageFailed = 4,
    StartSchemeFailed = 8,
    StartSettingsFromBackup = 16,
    StartSettingsFromDefault = 32,
    StartNoSettings = 64,
};

extern uint32_t StartFlags;

// Set when the start-up found no usable settings: the fatal message box is on
// the screen and every later pass returns at once.
extern bool DeviceHalted;

// Replaces the host's identity and creates the display for the large models.
void CreateTargetAndScreen();

// Builds every main object in its fixed order, loads the files and puts the
// desktop on the screen.
void StartDevice();

