#pragma once

class TKroElement;
class TKroRoElementList;

// Constructors and fixed settings of the media of the element factory: eid
// 70 e-mail, 71 the RS485 log output, 72 the memory card, 73 the network
// settings, 74 the alarm history on the RAM drive, 75 the RS232 log output.
namespace MediaKinds {

TKroElement* CreateEmail(TKroRoElementList& list);
// On the RS485 or RS232 port of the registry.
TKroElement* CreateSerialRs485(TKroRoElementList& list);
TKroElement* CreateSerialRs232(TKroRoElementList& list);
TKroElement* CreateMemoryCard(TKroRoElementList& list);
TKroElement* CreateEthernet(TKroRoElementList& list);
TKroElement* CreateHardDisk(TKroRoElementList& list);

// A medium whose feature the model lacks still runs, but no menu or list
// offers it.
void FixNetwork(TKroElement& element, TKroRoElementList& list);
void FixRs485(TKroElement& element, TKroRoElementList& list);
void FixRs232(TKroElement& element, TKroRoElementList& list);

} // namespace MediaKinds
