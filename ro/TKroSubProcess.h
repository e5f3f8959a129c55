#pragma once

#include "core/TKroOptionEntry.h"
#include "core/TKroStreamableItem.h"

#include <cstddef>
#include <cstdint>
#include <string>

class HKroStream;
class TKroControl;
class TKroGroup;
class TKroRelatedObjectList;
class TKroSubProcessItemList;

// Kinds of phase (TKroSubProcess::Kind).
enum : int32_t {
    PhaseKindPlain = 2,
    PhaseKindTimed = 3,
    PhaseKindProduction = 4,
    PhaseKindMaintenanceStop = 5,
    PhaseKindAlarm = 6,
    PhaseKindStartInterval = 7,
};

// Bits of TKroSubProcess::Flags.
enum : uint32_t {
    PhaseDone = 0x01,
    PhaseNameRedraw = 0x10,
    PhaseTimeRedraw = 0x20,
    PhaseNoTimeShown = 0x40,
};

// Name indexes (key "tx") that take the name from "[SubProcess]" line 0:
// followed by the phase number, or alone. Any other index n names line n of
// "[SubProcessNames]".
enum : int32_t {
    PhaseNameNumbered = 255,
    PhaseNameStep = 254,
};

// "time" of a phase that runs until a condition holds, and the duration it
// answers.
constexpr int32_t PhaseUntimed = 0xFFFF;

// Capability mask of the controls a phase can drive.
constexpr uint32_t PhaseItemMask = 0x800008;

// One phase of a process: it drives the elements of the installation by
// demanding the controls they own (an actuator switches its output on, a
// monitor is armed), in the name of the unit's requester, and collects the
// alarm signals of the monitors it armed. The items are built from the
// element list; the on-list and the off-list are constant tables of
// reference codes the phase drives on or holds off. Settings record "sub"
// with "rellist", "tx", "time", "uni".
class TKroSubProcess : public TKroStreamable {
public:
    // The lists (ended by PhaseListEnd, none for an empty list) and the
    // requester must outlive the phase.
    TKroSubProcess(int32_t number, int32_t nameIndex, TKroObject* requester, const uint32_t* onList,
        const uint32_t* offList);
    ~TKroSubProcess() override;

    // The alarm walk: every control the phase demands posts its alarm until
    // one leaves a signal.
    void HandleEvent(TKroEvent& event) override;
    // Builds the display name.
    void LoadTexts() override;
    void Report(HKroStream* stream) override;
    int IsEnabled() override;

    // After the settings were applied; nothing in the plain phase.
    virtual void Init();
    // Releases every item and demands those with a value.
    virtual void Enter();
    // Nothing in the plain phase: the demands stay until the next phase of
    // the same requester replaces them.
    virtual void Exit();
    // Appends the phase's part of the status line to text and puts the
    // remaining time into timeText; each is cut to size - 1 characters. The
    // plain phase appends nothing and has no time.
    virtual void GetStatusText(char* text, size_t textSize, char* timeText, size_t timeSize);
    virtual int IsDone();
    // One item for every phase item control of the list's elements, then
    // the items the fixed lists name are marked.
    virtual void BuildItems(TKroGroup* elementList);
    virtual const char* GetName();
    // Every item whose control belongs to an element of the unit's list
    // takes that element's choice: excluded while the entry's state is 0.
    virtual void ApplyUnitSelection(TKroRelatedObjectList* unitList);
    virtual void MarkFixedItems();
    virtual uint32_t GetFlags();
    // The control that raised the process alarm in the last pass; none.
    virtual TKroControl* GetAlarmElement();
    // In 100 ms ticks; PhaseUntimed for a phase without a time, 0 skips it.
    virtual uint32_t GetDuration();
    virtual int IsIntervalDue();
    virtual void RefreshView();

    TKroSubProcessItemList* GetItems() const { return Items; }
    int32_t GetNumber() const { return PhaseNumber; }

    int32_t Kind = PhaseKindPlain;
    // Widget id base of the phase page: the process's dialog id base.
    int32_t DialogId = 0;
    uint32_t Flags = 0;
    // Data word passed with every demand.
    uint32_t RequestWord = 0;
    int32_t Time = PhaseUntimed;
    int32_t NameIndex;
    // 0 seconds, any other value minutes.
    int32_t Unit = 0;

protected:
    // Phases named from a section of their own set the name themselves.
    void SetDisplayName(const char* text) { DisplayName = text ? text : ""; }

    // Owned by the settings record.
    TKroSubProcessItemList* Items;
    int32_t PhaseNumber;
    std::string DisplayName;
    const uint32_t* OnList;
    const uint32_t* OffList;
    TKroObject* Requester;
    TKroControl* AlarmElement = nullptr;
};

// The phase that follows the given one in its process; none after the last.
inline TKroSubProcess* NextPhase(const TKroSubProcess* phase)
{
    return static_cast<TKroSubProcess*>(phase->Link);
}

// The units of a phase time: key 0 "s", key 1 "m".
extern const TKroOptionEntry PhaseTimeUnits[3];
// The unit text of "uni": every unit other than 0 counts as minutes.
const char* PhaseUnitText(int32_t unit);
