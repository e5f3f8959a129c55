#pragma once

#include "TKroSchemeComponent.h"

// The elements an actuator symbol shows: relay outputs (valves and pumps),
// or signals (lamps and contacts), which may also be the alarm relay.
enum class ActuatorShows {
    RelayOutput,
    Signal,
};

// A symbol of a switched output: valve, pump, signal lamp or plain contact.
// Its image shows the element's state (error, delay, on by the flow it
// carries, off), with a box of the element's short name and, when the
// element has one, its display text. Flow passes it towards neighbour 1
// while the element is on, or is not bound to hardware.
class TKroSchemeActuator : public TKroSchemeComponent {
public:
    TKroSchemeActuator(TKroXML_Group* group, const int* images, ActuatorShows shows);

    void Draw() override;
    TKroComponent* Accept(TKroElement* element) override;
    void ResetFlow(uint32_t caller) override;
    void PropagateFlow(uint32_t caller, uint32_t bits) override;
    int HasChanged() override;

    static constexpr uint32_t NoFlowDrawn = 0xFFFFFFFF;

    // The bits of the last propagation (none after a reset).
    uint32_t LastFlow = NoFlowDrawn;
    // 2 until the first question, then 1 while open and 0 while closed.
    int ChangeFlag = 2;
    ActuatorShows Shows;

protected:
    // Open: on, or not bound to hardware.
    bool IsElementOpen() const;
    TKroBitMap* StateImage() const;
};

// A three-way valve: the flow goes on to neighbour 1 while the valve's output
// is on, to neighbour 2 while it is off; the valve itself carries none.
class TKroSchemeValve3Way : public TKroSchemeActuator {
public:
    TKroSchemeValve3Way(TKroXML_Group* group, const int* images);

    void PropagateFlow(uint32_t caller, uint32_t bits) override;
    int EvaluateOpen(uint32_t caller) override;
};
