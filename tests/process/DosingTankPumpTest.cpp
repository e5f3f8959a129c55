#include "OutputFixture.h"
#include "process/TKroDosingPump.h"
#include "process/TKroTank.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr uint8_t Open = 1;
constexpr uint8_t Closed = 0;

// A dosing pump on OUT4 that stops while its dosing tank is empty, and the
// dosing tank it links, numbered 6, with its low-level switch on IN3 (closed:
// empty).
class DosingTankPumpTest : public OutputFixture {
protected:
    DosingTankPumpTest()
    {
        Tank = Add(new TKroDosingTank, 81,
            "<ttl>DT</ttl>\n<rf>6</rf>\n<hwif>\n<hwt>3</hwt>\n</hwif>\n<sublist>\n<sub>\n<ttl>HL</ttl>\n</sub>\n"
            "<sub>\n<ttl>LLD</ttl>\n<hwif>\n<hwn>3</hwn>\n<hwt>3</hwt>\n</hwif>\n</sub>\n</sublist>\n");
        Pump = Add(new TKroDosingPump, 42,
            "<ttl>DO</ttl>\n<na>DO1</na>\n" + OnRelay(4) + "<state>2</state>\n<tklink>6</tklink>\n");
    }

    TKroDosingTank* Tank;
    TKroDosingPump* Pump;
};

TEST_F(DosingTankPumpTest, ThePumpLinksTheTankAndStopsWhileItIsEmpty)
{
    Start();
    EXPECT_EQ(Pump->GetDosingTank(), Tank);
    EXPECT_EQ(Tank->HasLevelInput2(), 1) << "a bound pump links it";
    Pump->SetHardwareNumber(0);
    EXPECT_EQ(Tank->HasLevelInput2(), 0);
    Pump->SetHardwareNumber(4);

    InputPass(3, Closed);
    Phase.Enter(*Pump->GetActuator(), 1);
    Passes(60);
    EXPECT_EQ(Tank->IsLowLevel(), 2);
    EXPECT_EQ(Tank->ElementFlags & TankEmpty, TankEmpty) << "what the element base shows of it";
    EXPECT_EQ(Relay(4), 0);
    EXPECT_NE(Pump->ElementFlags & OutputTankEmpty, 0u);

    // The single low-level switch holds "empty" for its 4 s; the pump sees
    // the refilled tank in the tick after the tank took it.
    InputPass(3, Open);
    EXPECT_EQ(TicksToChange(4, 100), 42);
    EXPECT_EQ(Relay(4), 1);
    EXPECT_EQ(Pump->ElementFlags & OutputTankEmpty, 0u);

    InputPass(3, Closed);
    EXPECT_EQ(TicksToChange(4, 10), 2) << "empty again: the tank in the first tick, the pump in the next";
}

} // namespace
