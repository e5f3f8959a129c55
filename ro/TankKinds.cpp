/*
 * Creates a new tank on each call; the element list passed in is not used.
 */
#include "TankKinds.h"

#include "process/TKroTank.h"

namespace TankKinds {

TKroElement* CreateStorage(TKroRoElementList&) { return new TKroStorageTank; }
TKroElement* CreateDosing(TKroRoElementList&) { return new TKroDosingTank; }

} // namespace TankKinds
