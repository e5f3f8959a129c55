/*
 * Holds constant code lists that are walked up to their end mark, without a length. The header has
 * to be included here, because its extern declarations give these const arrays external linkage.
 */
#include "RoPhaseTables.h"

#include "TKroSubProcessItem.h"

namespace RoPhaseTables {

const uint32_t ProductionOn[] = { 1100, 1013, PhaseListEnd };
const uint32_t MaintenanceOn[] = { 1013, PhaseListEnd };
const uint32_t StandbyOn[] = { 2102, 1013, PhaseListEnd };
// 2102 and 1013 are absent, so this list shares no code with StandbyOn.
const uint32_t AllOff[] = { 2100, 2101, 2104, 2103, 1100, 2110, 2112, 2111, 2113, 2200, 1003, 1009, 1010, 1011, 1004,
    1006, 1005, 1000, 1008, 36, 37, 11, 12, 21, 22, 16, 17, 31, 32, 41, 42, PhaseListEnd };
const uint32_t AlarmOff[] = { 2100, 2101, 2102, 2104, 2103, 2110, 2112, 2111, 2113, 2200, PhaseListEnd };
const uint32_t RegenerationOn[] = { 1013, 2102, 1008, PhaseListEnd };
// 1008 has to stay out, since RegenerationOn drives it on.
const uint32_t RegenerationOff[] = { 2100, 2101, 2104, 2103, 1100, 2110, 2112, 2111, 2113, 2200, 1003, 1009, 1010,
    1011, 1004, 1006, 1005, 1000, 36, 37, 11, 12, 21, 22, 16, 17, 31, 32, 41, 42, PhaseListEnd };
// The end mark alone makes a valid list that stops at once.
const uint32_t Empty[] = { PhaseListEnd };

} // namespace RoPhaseTables
