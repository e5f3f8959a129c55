#pragma once

#include <cstdint>

// The reference codes the phases of the RO states drive on (on-lists) and
// hold off (off-lists); each table ends with PhaseListEnd.
namespace RoPhaseTables {

// The storage tank and the status switch.
extern const uint32_t ProductionOn[];
// The status switch.
extern const uint32_t MaintenanceOn[];
// The permeate valve and the status switch.
extern const uint32_t StandbyOn[];
// Every relay output, the storage tank, every switch and every limit monitor.
extern const uint32_t AllOff[];
// Every relay output.
extern const uint32_t AlarmOff[];
// The status switch, the permeate valve and the external regeneration input.
extern const uint32_t RegenerationOn[];
// AllOff without the external regeneration input.
extern const uint32_t RegenerationOff[];
// Nothing.
extern const uint32_t Empty[];

} // namespace RoPhaseTables
