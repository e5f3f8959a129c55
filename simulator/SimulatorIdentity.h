#pragma once

// The identity the simulator gives its device: the model name and the serial
// number it presets in NovRAM. The memory card's log folders are named after
// them.
constexpr const char* SimulatorModelName = "QTX7800";
constexpr const char* SimulatorSerialNumber = "750342";
