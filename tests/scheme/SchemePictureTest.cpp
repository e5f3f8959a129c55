#include "PlantFixture.h"

#include "core/TKroEvent.h"
#include "gui/TKroFileBmp.h"
#include "logging/TKroAlarm.h"
#include "process/TKroMeasurement.h"
#include "process/TKroSwitch.h"
#include "process/TKroSystemManager.h"
#include "ro/TKroRO_Unit.h"
#include "ro/TKroProcess.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The scheme as the desktop shows it, over the installation's strips and
// the RO unit's state line, for the plant in three states. Set
// RO_UPDATE_GOLDEN=1 to write the pictures anew after a deliberate change
// (and look at them before committing them).
class SchemePictureTest : public PlantTest {
protected:
    void SetUp() override
    {
        PlantTest::SetUp();
        // Temperature on TM1, pressure on IN-mA1, conductivity on CM1, flow
        // on IN-mA2.
        WriteAnalogInput(11, 160);
        WriteAnalogInput(14, 2400);
        WriteAnalogInput(10, 300);
        WriteAnalogInput(15, 2400);
        // The product tank between its level switches (the inputs start
        // closed: the low level switch is open).
        Host.SetDigitalInput(2, true);
        Ticks(20);
    }

    // The desktop's content shown (the alarm messages of the start hide
    // it) and drawn on white as a pass draws it: the installation, the
    // whole scheme after the flow followed the elements, then the RO unit's
    // state line as the unit's process draws it in the elements' part of the
    // pass. The windows are left out.
    static void DrawScheme()
    {
        Registry.RegScreen->FillRect(0, 0, 799, 479, ColWhite);
        static_cast<TKroView*>(Registry.RegDesktop)->RevealAll();
        Registry.RegElementList->SetState(VsRedraw);
        RegisteredScheme()->SetState(VsRedraw);
        Registry.RegSystemManager->Draw();
        RegisteredScheme()->Update();
        RegisteredScheme()->Draw();
        auto* unit = dynamic_cast<TKroRO_Unit*>(Registry.RegRoUnit);
        ASSERT_NE(unit, nullptr);
        unit->GetCurrent()->Draw();
    }
    static std::string Golden(const char* name) { return std::string(RO_TEST_DATA) + "/scheme/" + name; }
};

TEST_F(SchemePictureTest, Standby)
{
    DrawScheme();
    ExpectGoldenPicture(Golden("standby.bmp"), 800, 480);
}

// The empty tank starts production; after its three start-up phases the
// inlet valve and the pump run and the permeate goes to the tank.
TEST_F(SchemePictureTest, Production)
{
    Host.SetDigitalInput(2, false);
    WriteAnalogInput(14, 3600);
    Ticks(330);
    DrawScheme();
    ExpectGoldenPicture(Golden("production.bmp"), 800, 480);
}

// The low-pressure switch has tripped in production with the permeate
// conductivity high: the plant is in its alarm state with every output off.
// The alarm relay, which the low pressure switches once its restarts are used
// up, lights the lamp.
TEST_F(SchemePictureTest, Alarm)
{
    auto* lowPressure = dynamic_cast<TKroSwitch*>(Element("LP"));
    ASSERT_NE(lowPressure, nullptr);
    Host.SetDigitalInput(2, false);
    Ticks(210);
    Host.SetDigitalInput(1, true);
    WriteAnalogInput(10, 600);
    WriteAnalogInput(14, 800);
    WriteAnalogInput(15, 800);
    Ticks(120);
    ASSERT_STREQ(lowPressure->GetMonitor()->GetStatusText(), "3");
    TKroComponent* alarm = Element("AL");
    ASSERT_NE(alarm, nullptr);
    alarm->ElementFlags |= AlarmOutputOn;
    alarm->OutputOn();
    DrawScheme();
    ExpectGoldenPicture(Golden("alarm.bmp"), 800, 480);
}

} // namespace
