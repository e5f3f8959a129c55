#pragma once

#include <string>

// Writes the simulated device's factory configuration (its seal key, master
// access code and default access code, all random) into the flash folder of
// the data root when the file does not exist yet; an existing file, even a
// damaged one, is left as it is, since it holds the only key to the sealed
// settings. The file is readable by the simulator's user only. Answers false
// with a message when the file cannot be written.
bool EnsureFactoryConfig(const std::string& root, std::string& message);
