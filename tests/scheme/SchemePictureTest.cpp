#include "PlantFixture.h"

#include "core/TKroEvent.h"
#include "gui/TKroFileBmp.h"
#include "logging/TKroAlarm.h"
#include "process/TKroMeasurement.h"
#include "process/TKroSwitch.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The scheme drawn straight onto the white screen over the plant in three
// states. Set RO_UPDATE_GOLDEN=1 to write the pictures anew after a
// deliberate change (and look at them before committing them).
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
        // The product tank between its level switches.
        Host.SetDigitalInput(3, true);
        Ticks(20);
    }

    static void Output(const char* alias, bool on)
    {
        auto* relay = dynamic_cast<TKroCompRelay*>(Element(alias));
        ASSERT_NE(relay, nullptr) << alias;
        if (on)
            relay->OutputOn();
        else
            relay->OutputOff();
    }
    // The whole scheme on white, after the flow followed the elements.
    static void DrawScheme()
    {
        Registry.RegScreen->FillRect(0, 0, 799, 479, ColWhite);
        Registry.RegElementList->SetState(VsRedraw);
        RegisteredScheme()->SetState(VsRedraw);
        RegisteredScheme()->Update();
        RegisteredScheme()->Draw();
    }
    static std::string Golden(const char* name) { return std::string(RO_TEST_DATA) + "/scheme/" + name; }
};

TEST_F(SchemePictureTest, Standby)
{
    DrawScheme();
    ExpectGoldenPicture(Golden("standby.bmp"), 800, 480);
}

TEST_F(SchemePictureTest, Production)
{
    Output("IV", true);
    Output("PU", true);
    WriteAnalogInput(14, 3600);
    Ticks(20);
    DrawScheme();
    ExpectGoldenPicture(Golden("production.bmp"), 800, 480);
}

// The low-pressure switch has tripped and the permeate conductivity is
// above its limit: inlet valve and pump are off, the alarm lamp is on.
TEST_F(SchemePictureTest, Alarm)
{
    auto* lowPressure = dynamic_cast<TKroSwitch*>(Element("LP"));
    auto* conductivity = dynamic_cast<TKroMeasurement*>(Element("CM"));
    ASSERT_NE(lowPressure, nullptr);
    ASSERT_NE(conductivity, nullptr);
    Host.SetDigitalInput(1, true);
    WriteAnalogInput(10, 600);
    WriteAnalogInput(14, 800);
    WriteAnalogInput(15, 800);
    Ticks(120);
    ASSERT_STREQ(lowPressure->GetMonitor()->GetStatusText(), "3");
    ASSERT_EQ(conductivity->GetStatusChar(), '3');
    // The alarm relay as its alarm items switch it on.
    TKroComponent* alarm = Element("AL");
    ASSERT_NE(alarm, nullptr);
    alarm->ElementFlags |= AlarmOutputOn;
    alarm->OutputOn();
    DrawScheme();
    ExpectGoldenPicture(Golden("alarm.bmp"), 800, 480);
}

} // namespace
