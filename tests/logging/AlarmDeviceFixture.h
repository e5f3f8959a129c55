#pragma once

#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "gui/PanelFixture.h"
#include "hardware/HardwareAccess.h"
#include "logging/TKroAlarmLCD.h"
#include "process/TKroElementList.h"
#include "shell/ReleaseDevice.h"
#include "simulator/SimulatorHost.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The element groups of a settings file: an alarm relay on OUT1 (rf 1) whose
// items are the monitors of the three switches after it ("01" manual reset,
// "81" auto reset, "01"), the alarm message list (rf 2), a pressure switch on
// IN3 (rf 3, "Press. switch"), a second one on IN4 (rf 4, "Press. switch 2"),
// a low-pressure switch with restarts on IN6 (rf 5) and the alarm-reset input
// on IN5 (rf 6). The switches are normally closed: an open input is an
// alarm, after 1 s for the three pressure switches, at once for the reset.
inline std::string AlarmElements(const std::string& relayChannel = "1")
{
    return "<element>\n<ttl>AL</ttl>\n<eid>5</eid>\n<rf>1</rf>\n<na>AL</na>\n<hwif>\n<hwn>" + relayChannel
        + "</hwn>\n<hwt>1</hwt>\n</hwif>\n<rellist>\n<r>01</r>\n<r>81</r>\n<r>01</r>\n</rellist>\n</element>\n"
          "<element>\n<ttl>LCD</ttl>\n<eid>7</eid>\n<rf>2</rf>\n</element>\n"
          "<element>\n<ttl>PS</ttl>\n<eid>62</eid>\n<rf>3</rf>\n<cfg>7</cfg>\n<na>PS1</na>\n<hwif>\n<hwn>3</hwn>\n"
          "<hwt>3</hwt>\n</hwif>\n<mon>\n<prg>0006</prg>\n<dly>1</dly>\n</mon>\n</element>\n"
          "<element>\n<ttl>PS</ttl>\n<eid>62</eid>\n<usr>2</usr>\n<rf>4</rf>\n<cfg>7</cfg>\n<na>PS2</na>\n<hwif>\n"
          "<hwn>4</hwn>\n<hwt>3</hwt>\n</hwif>\n<mon>\n<prg>0006</prg>\n<dly>1</dly>\n</mon>\n</element>\n"
          "<element>\n<ttl>LP</ttl>\n<eid>61</eid>\n<rf>5</rf>\n<cfg>7</cfg>\n<na>LP</na>\n<hwif>\n<hwn>6</hwn>\n"
          "<hwt>3</hwt>\n</hwif>\n<mon>\n<prg>0006</prg>\n<dly>1</dly>\n</mon>\n</element>\n"
          "<element>\n<ttl>RS</ttl>\n<eid>65</eid>\n<rf>6</rf>\n<cfg>7</cfg>\n<na>RS</na>\n<hwif>\n<hwn>5</hwn>\n"
          "<hwt>3</hwt>\n</hwif>\n<mon>\n<prg>0002</prg>\n<dly>0</dly>\n</mon>\n</element>\n";
}

inline std::string SettingsFile(const std::string& elements)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data>\n<element_list>\n" + elements
        + "</element_list>\n</data>\n";
}

// A simulated model 7800 started from a settings file, run by the host's
// ticks, inputs and touches as the window runs it. The panel is the host's
// frame buffer.
class AlarmDeviceTest : public PanelTest {
protected:
    TestDataRoot Root;
    ScriptClock Clock;
    SimulatorHost Host { Clock };

    void TearDown() override
    {
        ReleaseDevice();
        PanelTest::TearDown();
    }

    void Start(const std::string& elements)
    {
        Root.WriteFile("FlashDrive/c_qtx7x2x.dft", SettingsFile(elements));
        Host.PresetHardware(Model7800);
        ASSERT_TRUE(Host.StartDevice());
        ASSERT_NE(Registry.RegElementList, nullptr);
    }

    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            Host.Tick();
    }
    // An open input is an alarm of the normally closed switches.
    void Input(int number, bool open) { Host.SetDigitalInput(number, open); }
    // Opens the input and runs the ticks that make its 1 s switch active.
    void Raise(int number)
    {
        Input(number, true);
        Ticks(10);
    }
    void Press(int32_t x, int32_t y) { Host.Touch(x, y, 1); }
    void Release(int32_t x, int32_t y) { Host.Touch(x, y, 0); }
    void Tap(int32_t x, int32_t y)
    {
        Press(x, y);
        Release(x, y);
    }

    TKroEvent& Event() { return *Registry.RegEvent; }
    TKroElement* Element(uint8_t number)
    {
        for (TKroView* view = Registry.RegElementList->TKroGroup::First; view; view = view->Next) {
            auto* element = static_cast<TKroElement*>(view);
            if (element->GetNumber() == number)
                return element;
        }
        return nullptr;
    }
    TKroAlarmLCD* AlarmList() { return dynamic_cast<TKroAlarmLCD*>(Registry.RegAlarmLcd); }

    // Every message as "text|date came time came|date went time went".
    std::vector<std::string> Messages()
    {
        std::vector<std::string> lines;
        TKroLCDMessageList* list = AlarmList()->GetMessages();
        for (TKroLCDMessageItem* message = list->FirstMessage(); message; message = TKroLCDMessageList::Next(message))
            lines.push_back(std::string(message->Text) + "|" + message->DateCame + " " + message->TimeCame + "|"
                + message->DateWent + " " + message->TimeWent);
        return lines;
    }
};
