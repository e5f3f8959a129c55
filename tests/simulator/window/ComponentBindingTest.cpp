#include "WindowFixture.h"

#include "process/TKroElement.h"
#include "process/TKroElementList.h"

#include <QCheckBox>
#include <QTest>

#include <string>

namespace {

// A pressure switch on IN3 and a low-pressure switch on an input that model
// 7800 does not have.
const std::string Settings = R"(<?xml version="1.0" encoding="UTF-8"?>
<data>
<element_list>
<element>
<ttl>PS</ttl>
<eid>62</eid>
<usr>1</usr>
<rf>1</rf>
<na>PS1</na>
<hwif>
<hwn>3</hwn>
<hwt>3</hwt>
</hwif>
</element>
<element>
<ttl>LP</ttl>
<eid>61</eid>
<rf>2</rf>
<na>LP</na>
<hwif>
<hwn>30</hwn>
<hwt>3</hwt>
</hwif>
</element>
</element_list>
</data>
)";

}

// The components bind during the start-up: the input box of a bound channel
// shows the component's display name and works the switch; channels that no
// component binds keep their boxes disabled.
TEST_F(WindowTest, AComponentBoundToAnInputNamesItsBox)
{
    Root.WriteFile("FlashDrive/c_qtx7x2x.dft", Settings);
    Open();
    ASSERT_TRUE(Window->Started());

    TKroElement* pressureSwitch = TKroElementList::FindElement(1, 62, Registry.RegElementList);
    ASSERT_NE(pressureSwitch, nullptr);
    QCheckBox* box = Controls().Inputs[2].Box;
    EXPECT_TRUE(Shown(box));
    EXPECT_TRUE(box->isEnabled());
    EXPECT_EQ(box->text().toStdString(), pressureSwitch->GetText());
    for (int input : { 1, 2, 4, 5, 6, 7, 8 })
        EXPECT_FALSE(Controls().Inputs[input - 1].Box->isEnabled()) << "input " << input;

    // Opening the contact makes the switch's monitor active after its
    // one-second delay.
    char text[20] = {};
    pressureSwitch->CopyValueText(text, sizeof text);
    EXPECT_STREQ(text, "1");
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(ReadDigitalInput(3), 1);
    for (int tick = 0; tick < 10; ++tick)
        Window->Tick();
    pressureSwitch->CopyValueText(text, sizeof text);
    EXPECT_STREQ(text, "3");
}

// Releasing the device releases the channels while the window's controls
// still exist; nothing is left registered for a later device.
TEST_F(WindowTest, ClosingTheWindowReleasesTheBindings)
{
    Root.WriteFile("FlashDrive/c_qtx7x2x.dft", Settings);
    Open();
    ASSERT_TRUE(Window->Started());
    Window.reset();
    EXPECT_EQ(Registry.RegElementList, nullptr);
}
