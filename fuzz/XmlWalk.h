#pragma once

class TKroXML_Group;

// Asks a parse what the device's records ask of it: for the names met in the
// range, their value, group and list, and the same again inside the groups
// of each list, a few levels deep. A fixed number of queries keeps one walk
// cheap on a parse of thousands of lines.
void WalkXml(TKroXML_Group* group);
