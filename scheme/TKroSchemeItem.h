#pragma once

#include "gui/TKroView.h"

#include <cstdint>

class TKroElement;
class TKroScheme;
class TKroXML_Group;

// Item flags.
enum : uint32_t {
    // The open evaluation starts here and enables or disables the neighbours.
    ItemDecidesVisibility = 0x1,
    // A symbol that is not open merely because its element is bound.
    ItemNotOpenWhenBound = 0x2,
    ItemAlwaysOpen = 0x4,
    ItemConducts = 0x8,
    ItemSourceWater = 0x10,
    ItemSourceAir = 0x20,
    ItemSourceChemicals = 0x40,
    ItemSourceRawWater = 0x80,
    ItemSourceMask = 0xF0,
    ItemCarriesWater = 0x100,
    ItemCarriesAir = 0x200,
    ItemCarriesChemicals = 0x400,
    ItemCarriesRawWater = 0x800,
    ItemSmallNode = 0x1000,
    // Enable and disable walks stop here; closed to the open evaluation
    // unless it also has 0x1 and 0x8.
    ItemNode = 0x2000,
    // An actuator that forces the flow it passes while its element is on.
    ItemForcesWhenOn = 0x4000,
    // An actuator that passes flow while its element is off.
    ItemPassesWhenOff = 0x8000,
    ItemForcedFlow = 0x10000,
    // Stops flow that is not forced.
    ItemBlocking = 0x20000,
};

// The flow bits an item carries.
constexpr uint32_t ItemFlowMask = 0x10F00;
constexpr uint32_t ItemInitialFlags = ItemConducts;

// Palette index of the flow the flags carry (grey without any).
uint8_t FlowColour(uint32_t flags);

// The walks over the item links. Each marks the items it reached, so that
// links closing a loop end it.
enum SchemeWalk : int {
    WalkReset,
    WalkFlow,
    WalkOpen,
    WalkEnable,
    WalkCount,
};

class TKroSchemeItem;

// One step of a walk, held while an operation runs on an item. The outermost
// step of a kind starts a new walk; the steps the operation causes along the
// links belong to it.
class SchemeWalkStep {
public:
    explicit SchemeWalkStep(SchemeWalk kind);
    ~SchemeWalkStep();
    SchemeWalkStep(const SchemeWalkStep&) = delete;
    SchemeWalkStep& operator=(const SchemeWalkStep&) = delete;

    // Whether the walk reaches the item for the first time (it is marked).
    bool Reach(TKroSchemeItem& item);
    // For the flow: whether the item is reached for the first time, or with
    // bits it has not had yet in this walk.
    bool ReachWith(TKroSchemeItem& item, uint32_t bits);

private:
    SchemeWalk Kind;
};

// A part of the process picture: a point of the scheme file ("x", "y") with
// its number ("nr"), orientation ("or"), item flags (8 and the bits of "c")
// and up to four neighbours ("o1".."o4"), which linking resolves to items.
// The plain item is a junction: it joins its neighbours and draws nothing.
class TKroSchemeItem : public TKroView {
public:
    static constexpr int NeighbourCount = 4;

    explicit TKroSchemeItem(TKroXML_Group* group);

    // The item number "nr".
    uint32_t Number() override;
    // Marks a change of the flags since the last draw for redrawing.
    void Draw() override;
    // Unless the item is a node: enabled, and so are its neighbours.
    void Enable() override;
    void Disable() override;
    // The conduct pass: whether the item conducts; the plain item keeps what
    // it has.
    void ValueChanged() override;

    virtual void BindElement(TKroElement* element);
    virtual void ResetFlow(uint32_t caller);
    virtual void PropagateFlow(uint32_t caller, uint32_t bits);
    virtual void Link(TKroScheme* scheme);
    virtual uint32_t TestFlags(uint32_t mask);
    virtual void ApplySuppressor();
    virtual int EvaluateOpen(uint32_t caller);
    virtual void UpdateModule();
    virtual int HasChanged();

    TKroSchemeItem* Neighbour(int index) const { return Neighbours[index]; }
    bool HasNeighbours() const;

    int32_t X;
    int32_t Y;
    uint32_t ItemNumber;
    int Orientation;
    uint32_t Flags;
    uint32_t DrawnFlags = 0;
    uint32_t NeighbourNumbers[NeighbourCount];
    TKroSchemeItem* Neighbours[NeighbourCount] = {};

    // Marks of the walks (SchemeWalkStep).
    uint32_t WalkMarks[WalkCount] = {};
    uint32_t FlowSeen = 0;

protected:
    // A decimal key of the item's group, or the value given when missing.
    static int32_t ReadKey(TKroXML_Group* group, const char* tag, int32_t missing);

    // The walk bodies, run once the step has reached the item.
    void SpreadReset(uint32_t caller);
    void SpreadFlow(uint32_t caller, uint32_t bits);
    int OpenThrough(uint32_t caller);
    // Hands the flow to a neighbour unless it is none or the caller.
    void FlowTo(TKroSchemeItem* neighbour, uint32_t caller, uint32_t bits);

    // Enabled, exposed and due to be redrawn.
    bool IsMarked() const;
    // Clears the redraw bit of the display mode after drawing.
    void Drawn();
};
