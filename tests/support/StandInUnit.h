#pragma once

#include "process/TKroUnit.h"
#include "ro/TKroRoElementList.h"

#include <cstdio>
#include <vector>

// A unit of the tests that keeps the two counters an RO unit keeps and notes
// what the installation asks of it: the counter resets, the offer of its
// maintenance state, its manual menu, texts and drawing.
class StandInUnit : public TKroUnit {
public:
    StandInUnit()
        : TKroUnit(3000, TKroRect { 0, 0, 799, 479 })
    {
        std::snprintf(TypeCode, sizeof TypeCode, "ROU");
    }

    void GetMaintenanceCounter(uint32_t** production, uint32_t** maintenance) override
    {
        *production = &Production;
        *maintenance = &MaintenanceCounter;
    }
    void ResetMaintenanceCounter(int which) override
    {
        Resets.push_back(which);
        if (which == 0)
            Production = 0;
        if (which == 1)
            MaintenanceCounter = 0;
    }
    void EnableMaintenance(int enable) override { MaintenanceOffers.push_back(enable); }
    TKroView* CreateManualMenu() override { return &Menu; }
    void CopyValueText(char* buffer, size_t size) override { std::snprintf(buffer, size, "Production"); }
    void GetStateTexts(char* text, size_t textSize, char* timeText, size_t timeSize) override
    {
        std::snprintf(text, textSize, "Production : Phase 1");
        std::snprintf(timeText, timeSize, "  10s");
    }
    void Draw() override { DrawnStates.push_back(State); }

    // Seconds.
    uint32_t Production = 0;
    uint32_t MaintenanceCounter = 0;
    std::vector<int> Resets;
    std::vector<int> MaintenanceOffers;
    std::vector<uint32_t> DrawnStates;
    TKroView Menu { TKroRect { 0, 0, 1, 1 } };
};

// Element kind 16 of the tests: the stand-in in place of the RO unit.
inline const TKroElementKind StandInUnitRow { 16,
    [](TKroRoElementList&) -> TKroElement* { return new StandInUnit; }, nullptr, nullptr, false };
