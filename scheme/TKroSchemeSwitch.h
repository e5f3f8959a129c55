#pragma once

#include "TKroSchemeComponent.h"

// The symbol of a switch: its image by the state of the switch's monitor
// (not checked, off, delay, on), its short name and a line to the pipe.
class TKroSchemeSwitch : public TKroSchemeComponent {
public:
    TKroSchemeSwitch(TKroXML_Group* group, const int* images);

    void Draw() override;
    TKroComponent* Accept(TKroElement* element) override;
};

// The short line from a sensor or switch symbol towards its pipe, by the
// symbol's orientation.
void DrawConnectingLine(int32_t x, int32_t y, int orientation);
