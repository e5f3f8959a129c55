#pragma once

#include "core/ReportLines.h"
#include "core/TKroStreamableLeaves.h"
#include "process/TKroActuator.h"
#include "process/TKroElement.h"
#include "process/TKroElementList.h"
#include "process/TKroReference.h"
#include "process/TKroRelatedObjectList.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// Element kinds made for the tests only: the process model has no kind of
// its own, so these show what the element base, the list and the factory do
// with kinds built on them.

// Reference flags of a component: a unit's item (0x4), a phase item
// (0x8, 0x800000), logged (0x80).
constexpr uint32_t TestComponentFlags = 0x80008C;

// A kind with a type code and a log of what reached it.
class TestElement : public TKroElement {
public:
    TestElement(uint32_t reference, const char* type, std::vector<std::string>* log = nullptr)
        : TKroElement(reference, TKroRect { 0, 0, 30, 80 })
        , Log(log)
    {
        std::snprintf(TypeCode, sizeof TypeCode, "%s", type);
    }

    void RunMonitors(TKroEvent& event) override
    {
        Note("monitors");
        TKroElement::RunMonitors(event);
    }
    void HandleEvent(TKroEvent&) override { Note("event"); }
    using TKroElement::Reset;
    void Reset(TKroEvent&) override { Note("reset"); }
    void NotifyRelated(TKroGroup* list) override
    {
        Note("related");
        TKroElement::NotifyRelated(list);
    }
    void ResolveLinks(TKroGroup*) override { Note("links"); }
    void Initialise() override
    {
        Note("initialise");
        TKroElement::Initialise();
    }
    void ApplySettings() override { Note("apply"); }
    void ControlOn(uint32_t value) override
    {
        ElementFlags |= ElementOn;
        OnValues.push_back(value);
    }
    void ControlOff() override
    {
        ElementFlags &= ~uint32_t(ElementOn);
        ++OffCount;
    }
    void OnActuatorEvent(uint32_t value) override { ActuatorEvents.push_back(value); }
    const char* GetUserSuffix() override { return UserSuffix; }

    void Note(const char* what)
    {
        if (Log)
            Log->push_back(std::string(what) + " " + TypeCode);
    }

    std::vector<std::string>* Log;
    std::vector<uint32_t> OnValues;
    std::vector<uint32_t> ActuatorEvents;
    int OffCount = 0;
};

// A component-like kind: reference flags of a component, an actuator it
// owns, and the keys "als" and "na" behind the element's keys.
class TestSwitchKind : public TestElement {
public:
    explicit TestSwitchKind(uint32_t reference = 2100, std::vector<std::string>* log = nullptr)
        : TestElement(reference, "SW", log)
        , Actuator(reference, this)
    {
        ReferenceControl->SetFlags(TestComponentFlags);
        Append(new TKroStreamableStr("als", Alias, sizeof Alias));
        Append(new TKroStreamableStr("na", ShortName, ShortNameSize));
    }

    TKroControl* GetOwnedControls(int& count) override
    {
        count = 1;
        return &Actuator;
    }
    void UpdateDisplayName() override
    {
        TKroElement::UpdateDisplayName();
        Actuator.SetName(DisplayName.c_str());
    }
    void WriteReport(HKroStream* stream) override
    {
        TKroElement::WriteReport(stream);
        WriteReportLine(stream, "Alias", Alias);
    }

    TKroActuator Actuator;
    char Alias[5] = {};
};

// A unit-like kind: relation mask 4 over a reference list of the components,
// a state text as its value.
class TestUnitKind : public TestElement {
public:
    explicit TestUnitKind(const char* state = "Standby", std::vector<std::string>* log = nullptr)
        : TestElement(3000, "UN", log)
        , State(state)
    {
        RelationMask = 4;
        SetRelatedList(new TKroReferenceList);
    }

    void CopyValueText(char* buffer, size_t size) override { std::snprintf(buffer, size, "%s", State.c_str()); }
    void WriteReport(HKroStream* stream) override
    {
        TKroElement::WriteReport(stream);
        RelatedList->WriteReport(stream);
    }

    std::string State;
};

// A kind that links to a TestSwitchKind (eid given) by the number kept in
// "lnk".
class TestLinkKind : public TestElement {
public:
    explicit TestLinkKind(uint8_t targetKind, std::vector<std::string>* log = nullptr)
        : TestElement(0, "LK", log)
        , TargetKind(targetKind)
    {
        Append(new TKroStreamableChar("lnk", &LinkNumber));
    }

    void ResolveLinks(TKroGroup* list) override
    {
        Note("links");
        Linked = TKroElementList::FindElement(LinkNumber, TargetKind, list);
    }
    void WriteReport(HKroStream* stream) override
    {
        TKroElement::WriteReport(stream);
        WriteReportLine(stream, "Link", Linked ? Linked->GetText() : "---");
    }

    uint8_t TargetKind;
    uint8_t LinkNumber = 0;
    TKroElement* Linked = nullptr;
};
