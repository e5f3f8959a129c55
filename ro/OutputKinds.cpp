/*
 * Turns each output kind into a single constructor call. The relay and soft-starter functions
 * differ among themselves only in the number they pass, the two valve functions only in normal or
 * inverted. The list parameter is not read; it gives them one signature, so they fit the same
 * function pointer type.
 */
#include "OutputKinds.h"

#include "process/TKroComponentSoftStarter.h"
#include "process/TKroDosingPump.h"
#include "process/TKroPermeateValve.h"

namespace OutputKinds {

// The relay and soft-starter numbers used here also stand in the off-lists of RoPhaseTables, so a
// changed number concerns both places.
TKroElement* CreateRelay2103(TKroRoElementList&) { return new TKroCompRelayMonitor(2103); }
TKroElement* CreateRelay2100(TKroRoElementList&) { return new TKroCompRelayMonitor(2100); }
TKroElement* CreateRelay2101(TKroRoElementList&) { return new TKroCompRelayMonitor(2101); }
TKroElement* CreatePermeateValve(TKroRoElementList&) { return new TKroPermeateValve(PermeateValveNormal); }

TKroElement* CreatePermeateValveInverted(TKroRoElementList&)
{
    return new TKroPermeateValve(PermeateValveInverted);
}

TKroElement* CreateSoftStarter2113(TKroRoElementList&) { return new TKroComponentSoftStarter(2113); }
TKroElement* CreateSoftStarter2110(TKroRoElementList&) { return new TKroComponentSoftStarter(2110); }
TKroElement* CreateSoftStarter2112(TKroRoElementList&) { return new TKroComponentSoftStarter(2112); }
TKroElement* CreateDosingPump(TKroRoElementList&) { return new TKroDosingPump; }
TKroElement* CreateAdditionalProgram(TKroRoElementList&) { return new TKroAdditionalProgram; }

} // namespace OutputKinds
