#pragma once

class TKroElement;
class TKroRoElementList;

// Constructors of the tank kinds of the element factory: eid 68 the
// product-water tank and 84 the raw-water tank (both storage tanks), 81 the
// dosing tank. The kinds fix no settings.
namespace TankKinds {

TKroElement* CreateStorage(TKroRoElementList& list);
TKroElement* CreateDosing(TKroRoElementList& list);

} // namespace TankKinds
