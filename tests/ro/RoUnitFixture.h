#pragma once

#include "ProcessFixture.h"
#include "core/CommandCodes.h"
#include "hardware/HardwareAccess.h"
#include "hardware/NovRamMap.h"
#include "hardware/TKroNovRAM.h"
#include "process/TKroTank.h"
#include "ro/TKroRO_Unit.h"
#include "ro/TKroRoMaintenance.h"
#include "ro/TKroRoPhases.h"
#include "ro/TKroRoProcess.h"
#include "ro/TKroRoProduction.h"
#include "ro/TKroRoRinse.h"
#include "ro/TKroRoStandby.h"
#include "support/RecordText.h"

#include <string>

// A product-water tank whose level the test sets.
class TestLevelTank : public TKroStorageTank {
public:
    TestLevelTank() { ElementId = 68; }
    int IsHighLevel() override { return High; }
    int IsLowLevel() override { return Low; }
    int HasLevelInput() override { return Input; }

    int High = 0;
    int Low = 0;
    int Input = 1;
};

// A component that counts the resets of its retry count.
class TestRetryKind : public TestSwitchKind {
public:
    using TestSwitchKind::TestSwitchKind;
    void ResetRetryCount() override { ++Resets; }
    int Resets = 0;
};

// An RO unit with element number 2 (command base 60) over a battery RAM of
// its own, a storage tank, the permeate valve (2102), a pump relay (2100),
// the status switch (1013, process alarm) and the external regeneration
// input (1008). The unit builds its list with every element chosen. Start
// runs the start-up stages the unit takes part in; Pass one device pass.
class RoUnitFixture : public ::testing::Test {
protected:
    static constexpr uint32_t Base = 60;

    RoUnitFixture()
    {
        ResetHardwareRegisters();
        SetResume(NovMarkerClear, NovMarkerClear);
    }
    ~RoUnitFixture() override
    {
        Registry.RegEvent = nullptr;
        Registry.RegRoUnit = nullptr;
    }

    static void SetResume(uint8_t run, uint8_t resume)
    {
        WriteNovRamByte(NovRunMarker, run);
        WriteNovRamByte(NovResumeMarker, resume);
    }
    static uint8_t Nov(uint32_t address)
    {
        uint8_t value = 0;
        ReadNovRamByte(address, &value);
        return value;
    }
    static uint32_t Nov32(uint32_t address)
    {
        return uint32_t(Nov(address)) | uint32_t(Nov(address + 1)) << 8 | uint32_t(Nov(address + 2)) << 16
            | uint32_t(Nov(address + 3)) << 24;
    }

    // Forgets the unit, its elements and the cell store's map, as a restart
    // does; the battery RAM and the NovRAM keep what they hold.
    void Restart()
    {
        List.Clear();
        Store.ClearMap();
        Unit = nullptr;
    }
    // A fresh unit over the same battery RAM and NovRAM, as after a restart.
    void Create()
    {
        Registry.RegEvent = &Event;
        Unit = new TKroRO_Unit(TKroRect { 0, 0, 799, 479 }, &Store);
        Tank = new TestLevelTank;
        Valve = NamedSwitch(2102, "V");
        Pump = new TestRetryKind(2100);
        Status = new TestWatchKind(1013, SignalProcessAlarm, "S");
        Regeneration = new TestWatchKind(1008, SignalExternalRegeneration, "R");
        uint8_t number = 1;
        for (TKroElement* element :
            std::initializer_list<TKroElement*> { Tank, Unit, Valve, Pump, Status, Regeneration }) {
            List.Insert(element);
            element->SetNumber(number++);
        }
        Unit->StorageTankLink = Tank->GetNumber();
    }
    // The unit's settings, when given, load after the related objects were
    // built, as the second load of the settings file does.
    void Start(const std::string& unitSettings = "")
    {
        if (!Unit)
            Create();
        List.NotifyRelated(&List);
        if (!unitSettings.empty())
            LoadFrom(*Unit, unitSettings);
        List.ResolveLinks(&List);
        List.Initialise();
        List.ApplyAllSettings();
    }
    TKroEvent& Pass(uint8_t ticks = Tick100Ms, uint32_t command = 0)
    {
        Event.What = ticks ? uint32_t(EvTick) : 0u;
        Event.TickBits = ticks;
        Event.UnitCommand = command;
        List.RunMonitors(Event);
        Unit->HandleEvent(Event);
        return Event;
    }
    void Passes(int count, uint8_t ticks = Tick100Ms)
    {
        for (int i = 0; i < count; ++i)
            Pass(ticks);
    }
    TKroEvent& Command(uint32_t offset) { return Pass(Tick100Ms, Base + offset); }
    int32_t Kind() { return Unit->GetCurrent()->GetKind(); }

    uint8_t Ram[2048] = {};
    TKroNovRAM Store { Ram, sizeof Ram };
    TKroEvent Event;
    TKroElementList List;
    TKroRO_Unit* Unit = nullptr;
    TestLevelTank* Tank = nullptr;
    TestSwitchKind* Valve = nullptr;
    TestRetryKind* Pump = nullptr;
    TestWatchKind* Status = nullptr;
    TestWatchKind* Regeneration = nullptr;
};
