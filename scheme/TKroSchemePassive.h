#pragma once

#include "TKroSchemeItem.h"

class TKroBitMap;
class TKroComponent;

// A static picture: its image centred on the point, or without one a black
// frame of "w" x "h" pixels from the point.
class TKroSchemePassive : public TKroSchemeItem {
public:
    TKroSchemePassive(TKroXML_Group* group, TKroBitMap* image);

    void Draw() override;

    TKroBitMap* Image;
    int32_t Height;
    int32_t Width;
};

// The RO module: raw water that enters leaves through neighbour 1 as water
// (the permeate); neighbour 2 (the concentrate) gets the flow as it came.
class TKroROModule : public TKroSchemePassive {
public:
    explicit TKroROModule(TKroXML_Group* group);

    void PropagateFlow(uint32_t caller, uint32_t bits) override;
};

// The UF module: it also watches the two symbols numbered 24 and 45 and the
// elements bound through them, and fills its idle module with air and raw
// water while neither element is on.
class TKroUFModule : public TKroSchemePassive {
public:
    static constexpr uint32_t FirstWatchedNumber = 24;
    static constexpr uint32_t SecondWatchedNumber = 45;

    explicit TKroUFModule(TKroXML_Group* group);

    void BindElement(TKroElement* element) override;
    void PropagateFlow(uint32_t caller, uint32_t bits) override;
    void Link(TKroScheme* scheme) override;
    void UpdateModule() override;

    TKroSchemeItem* Watched[2] = {};
    TKroComponent* WatchedElements[2] = {};
};
