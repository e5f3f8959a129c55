#pragma once

#include "FieldHands.h"
#include "shell/DeviceDesktopFixture.h"

#include "core/TKroFileProgram.h"
#include "gui/SettingsModified.h"
#include "process/TKroElement.h"
#include "gui/TKroTabDialog.h"
#include "process/TKroElementList.h"
#include "simulator/SimulatorHost.h"

#include <string>

// A device of model 7800 on an installation of every element these dialogs
// serve, with a desktop; dialogs are opened as the programming list opens
// them and edited by touches.
//
// The simulated device's boards are fitted. Elements: 1 conductivity (kind 21) on cell 1 linked to 2; 2 temperature
// on the sensor; 3 temperature without a channel (disabled); 4
// conductivity (kind 22) on a 0/4-20 mA transmitter; 5 relative
// conductivity over 1 and 4; 6 flow; 7 pressure in bar; 8 0/4-20 mA value;
// 9 switch of type 1; 10 the same with "cfg" bit 0x10; 11 switch of type 2;
// 12 the low-pressure retry switch; 13 a status switch (type 0).
inline const std::string DialogInstallation = R"(<?xml version="1.0" encoding="UTF-8"?>
<data>
<element_list>
<element>
<ttl>CMP</ttl>
<eid>21</eid>
<rf>1</rf>
<na>CM</na>
<hwif>
<hwn>1</hwn>
<hwt>5</hwt>
</hwif>
<tmlink>2</tmlink>
</element>
<element>
<ttl>TM</ttl>
<eid>25</eid>
<rf>2</rf>
<na>TM</na>
<hwif>
<hwn>1</hwn>
<hwt>6</hwt>
</hwif>
<prog>3</prog>
</element>
<element>
<ttl>TM</ttl>
<eid>25</eid>
<rf>3</rf>
<na>TM2</na>
<hwif>
<hwn>0</hwn>
<hwt>6</hwt>
</hwif>
</element>
<element>
<ttl>CMF</ttl>
<eid>22</eid>
<rf>4</rf>
<na>CMF</na>
<hwif>
<hwn>3</hwn>
<hwt>4</hwt>
</hwif>
<tmlink>2</tmlink>
</element>
<element>
<ttl>CMR</ttl>
<eid>23</eid>
<rf>5</rf>
<na>CMR</na>
<cm1link>1</cm1link>
<cm2link>4</cm2link>
</element>
<element>
<ttl>FL</ttl>
<eid>90</eid>
<rf>6</rf>
<na>FL</na>
<hwif>
<hwn>1</hwn>
<hwt>4</hwt>
</hwif>
</element>
<element>
<ttl>PR</ttl>
<eid>94</eid>
<rf>7</rf>
<na>PR</na>
<hwif>
<hwn>2</hwn>
<hwt>4</hwt>
</hwif>
<uni>1</uni>
</element>
<element>
<ttl>PH</ttl>
<eid>111</eid>
<rf>8</rf>
<na>MA</na>
<hwif>
<hwn>0</hwn>
<hwt>4</hwt>
</hwif>
</element>
<element>
<ttl>RS</ttl>
<eid>62</eid>
<rf>9</rf>
<na>S1</na>
<hwif>
<hwn>1</hwn>
<hwt>3</hwt>
</hwif>
</element>
<element>
<ttl>RS</ttl>
<eid>62</eid>
<rf>10</rf>
<na>S1O</na>
<cfg>17</cfg>
<hwif>
<hwn>2</hwn>
<hwt>3</hwt>
</hwif>
</element>
<element>
<ttl>PS</ttl>
<eid>60</eid>
<rf>11</rf>
<na>S2</na>
<hwif>
<hwn>3</hwn>
<hwt>3</hwt>
</hwif>
</element>
<element>
<ttl>LP</ttl>
<eid>61</eid>
<rf>12</rf>
<na>LP</na>
<hwif>
<hwn>4</hwn>
<hwt>3</hwt>
</hwif>
</element>
<element>
<ttl>ST</ttl>
<eid>59</eid>
<rf>13</rf>
<na>ST</na>
<hwif>
<hwn>5</hwn>
<hwt>3</hwt>
</hwif>
</element>
</element_list>
</data>
)";

class ProgramDialogTest : public DeviceDesktopTest {
protected:
    FieldHands Hands { [this](int32_t x, int32_t y) { Touch(x, y); },
        [this](uint32_t command) { TouchKey(command); }, [this] { return Desktop->Last; } };

    void SetUp() override
    {
        StartWith(DialogInstallation);
        SettingsModified = 0;
    }
    void TearDown() override
    {
        SettingsModified = 0;
        DeviceDesktopTest::TearDown();
    }

    // The element of the number in the device's element list.
    static TKroElement* Element(int number)
    {
        for (TKroView* view = Registry.RegElementList->First; view; view = view->Next)
            if (auto* element = dynamic_cast<TKroElement*>(view); element && element->GetNumber() == number)
                return element;
        return nullptr;
    }
    template <class Kind>
    static Kind* ElementAs(int number)
    {
        return dynamic_cast<Kind*>(Element(number));
    }
    // Opens the element's program dialog as a row of the programming list
    // does, and answers it.
    template <class Dialog>
    Dialog* Open(int number)
    {
        TKroElement* element = Element(number);
        if (!element)
            return nullptr;
        TKroView* view = element->CreateProgramDialog();
        if (!view)
            return nullptr;
        Desktop->OpenWindow(view);
        view->Draw();
        return dynamic_cast<Dialog*>(view);
    }
    void Close(TKroWindow* dialog) { TouchClose(dialog); }
    // Touches tab k (0 the first) of the open tab dialog.
    void OpenTab(TKroTabDialog* dialog, size_t k)
    {
        size_t i = 0;
        for (TKroView* view = dialog->Client->First; view; view = view->Next)
            if (dynamic_cast<TKroTabItem*>(view) && i++ == k) {
                Hands.TapCentre(view);
                return;
            }
        ADD_FAILURE() << "no tab " << k;
    }
    // The element list the device would save now: its part of the working
    // copy rewritten from the records (sealed secrets differ at every save).
    std::string SavedElements()
    {
        Registry.RegProgramFile->SaveXml();
        const std::string settings = Root.ReadFile("Simulator/SimDrives/RAMDrive/a_program.xml");
        const size_t begin = settings.find("<element_list>");
        return begin == std::string::npos ? "" : settings.substr(begin);
    }
};
