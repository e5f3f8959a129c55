#pragma once

#include "TKroSchemeComponent.h"

// The symbol of a tank: a frame of "w" x "h" pixels below the point, filled
// up to the tank's level in the colour of the flow it is a source of, with the
// level in percent. A tank that is not empty passes the flow it gets (and,
// as a source, its own) on to neighbour 1; it carries none itself.
class TKroSchemeTank : public TKroSchemeComponent {
public:
    TKroSchemeTank(TKroXML_Group* group, const int* images);

    void Draw() override;
    TKroComponent* Accept(TKroElement* element) override;
    void PropagateFlow(uint32_t caller, uint32_t bits) override;
    // The low 16 bits only; no source bits while the tank is empty.
    uint32_t TestFlags(uint32_t mask) override;
    // A change between a level above 0 and none.
    int HasChanged() override;

    // The tank's level in percent, taken within 0-100.
    int Level() const;
    // Level 0 with a level input the tank can trust.
    bool IsEmpty() const;

    int32_t Height;
    int32_t Width;
    // 1 while the level was last seen above 0.
    int ChangeFlag = 0;
};
