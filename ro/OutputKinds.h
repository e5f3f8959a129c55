#pragma once

class TKroElement;
class TKroRoElementList;

// Constructors of the relay-output kinds of the element factory: eid 30-32
// relay outputs with a status switch, 33-35 permeate valves, 40, 41, 43 soft
// starters, 42 the dosing pump and 50 the additional program.
namespace OutputKinds {

TKroElement* CreateRelay2103(TKroRoElementList& list);
TKroElement* CreateRelay2100(TKroRoElementList& list);
TKroElement* CreateRelay2101(TKroRoElementList& list);
TKroElement* CreatePermeateValve(TKroRoElementList& list);
TKroElement* CreatePermeateValveInverted(TKroRoElementList& list);
TKroElement* CreateSoftStarter2113(TKroRoElementList& list);
TKroElement* CreateSoftStarter2110(TKroRoElementList& list);
TKroElement* CreateSoftStarter2112(TKroRoElementList& list);
TKroElement* CreateDosingPump(TKroRoElementList& list);
TKroElement* CreateAdditionalProgram(TKroRoElementList& list);

} // namespace OutputKinds
