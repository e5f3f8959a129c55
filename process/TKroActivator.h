#pragma once

#include "core/TKroObject.h"

#include <cstdint>

// One current demand of a control: who demanded it and the data word that
// came with the demand. Target answers the requester, so that removing the
// requester from the demand list removes its item.
class TKroActivatorItem : public TKroObject {
public:
    TKroActivatorItem(TKroObject* requester, uint32_t data);

    TKroObject* Target() override;
    uint32_t GetData() const { return Data; }

private:
    TKroObject* Requester;
    uint32_t Data;
};

// The requester a unit hands to its processes: every demand and release of
// their phases is made in its name.
class TKroActivator : public TKroObject {
public:
    TKroActivator() = default;
};
