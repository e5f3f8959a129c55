#pragma once

#include "TKroSchemeItem.h"

// A pipe of the picture, a bar of length "l" from ("x", "y") in the direction
// of "or" (0 right, 1 left, 2 up, 3 down), in the colour of the flow it
// carries; as a node (flags 0x1000 or 0x2000) a small square on the point.
// It stops conducting while its valve item "v" conducts, and shows no flow
// while its suppressor item "s" carries any.
class TKroPipe : public TKroSchemeItem {
public:
    // nodeFlags: 0, ItemNode or ItemSmallNode.
    TKroPipe(TKroXML_Group* group, uint32_t nodeFlags);

    void Draw() override;
    void ValueChanged() override;
    void Link(TKroScheme* scheme) override;
    void ApplySuppressor() override;

    bool IsNode() const { return Flags & (ItemNode | ItemSmallNode); }

    int32_t Length;
    uint32_t SuppressorNumber;
    uint32_t ValveNumber;
    TKroSchemeItem* Suppressor = nullptr;
    TKroSchemeItem* Valve = nullptr;
};
