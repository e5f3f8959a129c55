#pragma once

#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "gui/TKroStatusBar.h"
#include "process/TKroActivator.h"
#include "process/TKroComponent.h"
#include "process/TKroElementList.h"
#include "process/TKroMonitorSwitch.h"
#include "ro/TKroProcess.h"
#include "ro/TKroSubProcess.h"
#include "ro/TKroSubProcessItem.h"
#include "ro/TKroSubProcessTime.h"
#include "support/TestElements.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

// A switch-like kind for the phase tests: its monitor watches bit 0 of
// Condition, is a phase item and latches when active.
class TestWatchKind : public TestElement {
public:
    TestWatchKind(uint32_t code, uint32_t alarmMask, const char* suffix)
        : TestElement(code, "WA")
        , Monitor(code, this, &Condition, alarmMask)
    {
        ReferenceControl->SetFlags(TestComponentFlags);
        Monitor.SetFlags(MonitorPhaseItemFlags);
        Monitor.ProgramFlags = ProgramEnabled | ProgramLatching;
        std::snprintf(UserSuffix, sizeof UserSuffix, "%s", suffix);
    }

    void RunMonitors(TKroEvent& event) override { Monitor.HandleEvent(event); }
    TKroControl* GetOwnedControls(int& count) override
    {
        count = 1;
        return &Monitor;
    }
    void UpdateDisplayName() override
    {
        TKroElement::UpdateDisplayName();
        Monitor.SetName(DisplayName.c_str());
    }

    uint32_t Condition = 0;
    TKroMonitorSwitch Monitor;
};

// An actuator kind with a suffix of its own, so that report lines tell the
// elements apart.
inline TestSwitchKind* NamedSwitch(uint32_t code, const char* suffix)
{
    auto* element = new TestSwitchKind(code);
    std::snprintf(element->UserSuffix, sizeof element->UserSuffix, "%s", suffix);
    return element;
}

// A component with an actuator: it notes every run-state update and
// whether it was on at that moment.
class TestRunStateKind : public TKroComponent {
public:
    explicit TestRunStateKind(uint32_t code)
        : TKroComponent(code)
        , Actuator(code, this)
    {
        ReferenceControl->SetFlags(ComponentReferenceFlags);
    }

    void ControlOn(uint32_t) override { ElementFlags |= ElementOn; }
    void ControlOff() override { ElementFlags &= ~uint32_t(ElementOn); }
    TKroControl* GetOwnedControls(int& count) override
    {
        count = 1;
        return &Actuator;
    }
    void UpdateRunState() override { RunStates.push_back((ElementFlags & ElementOn) != 0); }

    TKroActuator Actuator;
    std::vector<bool> RunStates;
};

// The stand-in of a unit: its processes are its view children, it controls
// the components of its reference list (all chosen at first), demands in
// the name of its activator and shows count-downs in its status bar. One
// pass clears the signal word and runs the current process.
class TestProcessUnit : public TestElement {
public:
    TestProcessUnit()
        : TestElement(3000, "UN")
        , Bar(new TKroStatusBar(TKroRect { 592, 440, 700, 480 }))
    {
        RelationMask = 0x4;
        RelationBits = 0x7F;
        SetRelatedList(new TKroReferenceList);
    }
    ~TestProcessUnit() override { delete Bar; }

    // No process is current until one is selected.
    void AddProcess(TKroProcess* process)
    {
        TKroView* current = Current;
        Insert(process);
        Current = current;
    }
    void NotifyRelated(TKroGroup* list) override
    {
        TKroElement::NotifyRelated(list);
        for (TKroView* child = First; child; child = child->Next)
            child->NotifyRelated(list);
    }
    void ApplySettings() override
    {
        for (TKroView* child = First; child; child = child->Next)
            static_cast<TKroProcess*>(child)->ApplyUnitSelection(RelatedList);
    }
    void HandleEvent(TKroEvent& event) override
    {
        event.ClearAlarmSignal();
        if (Current)
            Current->HandleEvent(event);
    }
    // The unit's change of the current process.
    void Select(TKroProcess* process)
    {
        if (auto* old = static_cast<TKroProcess*>(Current))
            old->Stop();
        Current = process;
        process->Enter();
    }
    // The entry of the reference list that stands for the element.
    TKroRelatedObject* EntryOf(TKroElement* element)
    {
        for (TKroObject* item = RelatedList->First; item; item = item->Link)
            if (static_cast<TKroRelatedObject*>(item)->GetOwnerElement() == element)
                return static_cast<TKroRelatedObject*>(item);
        return nullptr;
    }

    TKroActivator Activator;
    TKroStatusBar* Bar;
};

// An element list with a unit stand-in; the tests add their elements and
// processes, then Build runs the start-up stages the phases take part in.
class ProcessFixture : public ::testing::Test {
protected:
    ProcessFixture() { List.Insert(Unit); }
    void SetUp() override { Registry.RegEvent = &Event; }
    void TearDown() override { Registry.RegEvent = nullptr; }

    template <class Kind> Kind* Add(Kind* element)
    {
        List.Insert(element);
        return element;
    }
    TKroProcess* AddProcess(TKroProcess* process)
    {
        Unit->AddProcess(process);
        return process;
    }
    // Related objects, texts, the unit's choice of components.
    void Build()
    {
        List.NotifyRelated(&List);
        for (TKroView* child = List.First; child; child = child->Next)
            child->LoadTexts();
        List.ApplyAllSettings();
    }
    // One pass: the monitors, then the unit; ticks are the tick bits.
    TKroEvent& Pass(uint8_t ticks = Tick100Ms)
    {
        Event.What = ticks ? uint32_t(EvTick) : 0u;
        Event.TickBits = ticks;
        List.RunMonitors(Event);
        Unit->HandleEvent(Event);
        return Event;
    }
    void Passes(int count, uint8_t ticks = Tick100Ms)
    {
        for (int i = 0; i < count; ++i)
            Pass(ticks);
    }

    TKroEvent Event;
    TKroElementList List;
    TestProcessUnit* Unit = new TestProcessUnit;
};

// A process of the given kind over the fixture's section "[Rinse]".
inline TKroProcess* NewProcess(int32_t kind = 3, int32_t dialogIdBase = 5200)
{
    return new TKroProcess("[Rinse]", kind, TKroRect { 0, 20, 800, 40 }, nullptr, dialogIdBase);
}

// The items of a phase in list order.
inline std::vector<TKroSubProcessItem*> ItemsOf(TKroSubProcess* phase)
{
    std::vector<TKroSubProcessItem*> items;
    for (TKroSubProcessItem* item = phase->GetItems()->FirstItem(); item; item = NextItem(item))
        items.push_back(item);
    return items;
}

// The item of a phase that stands for the control; none.
inline TKroSubProcessItem* ItemFor(TKroSubProcess* phase, TKroControl* control)
{
    for (TKroSubProcessItem* item : ItemsOf(phase))
        if (item->GetControl() == control)
            return item;
    return nullptr;
}
