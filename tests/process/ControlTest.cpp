#include "process/TKroActivator.h"
#include "process/TKroActuator.h"
#include "process/TKroControl.h"
#include "process/TKroElement.h"
#include "process/TKroReference.h"

#include <gtest/gtest.h>

namespace {

// An element that counts how its controls switch it.
class SwitchedElement : public TKroElement {
public:
    SwitchedElement()
        : TKroElement(2100, TKroRect { 0, 0, 30, 80 })
    {
    }
    void ControlOn(uint32_t value) override
    {
        ElementFlags |= ElementOn;
        LastValue = value;
        ++OnCalls;
    }
    void ControlOff() override
    {
        ElementFlags &= ~uint32_t(ElementOn);
        ++OffCalls;
    }
    uint32_t LastValue = 0;
    int OnCalls = 0;
    int OffCalls = 0;
};

TEST(Control, TwoRequestersKeepTheOwnerOnUntilBothReleased)
{
    SwitchedElement owner;
    TKroActuator actuator(2100, &owner);
    TKroActivator first;
    TKroActivator second;

    actuator.AddDemand(&first, 1, 40);
    EXPECT_TRUE(owner.ElementFlags & ElementOn);
    EXPECT_EQ(owner.LastValue, 40u);
    actuator.AddDemand(&second, 0, 60);

    actuator.RemoveDemand(&first);
    EXPECT_TRUE(owner.ElementFlags & ElementOn) << "the second requester still holds it";
    EXPECT_EQ(owner.OffCalls, 0);
    EXPECT_TRUE(actuator.ControlState & ControlDemanded);

    actuator.RemoveDemand(&second);
    EXPECT_FALSE(owner.ElementFlags & ElementOn);
    EXPECT_EQ(owner.OffCalls, 1);
    EXPECT_FALSE(actuator.ControlState & ControlDemanded);
}

} // namespace
