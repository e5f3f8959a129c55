#pragma once

#include "ProgramDialogFixture.h"

#include <string>

// The outputs, tanks and alarm outputs the second group of dialogs serves:
// 1 conductivity on cell 1; 2 permeate valve without a link; 3 permeate
// valve linked to 1; 4 dosing pump "1" linked to 7; 5 dosing pump without a
// suffix linked to 7; 6 dosing pump "0"; 7 dosing tank "1" on its low-level
// switch (IN3); 8 dosing tank "0" on a 0/4-20 mA transmitter; 9 dosing tank
// "1" without inputs (disabled); 10 product-water tank on two switches
// (IN1, IN2); 11 raw-water tank on a transmitter; 12 the additional
// program; 13 the display element with its back-light; 14 the alarm relay
// on OUT1 over the monitors of 15 and 16 (pressure switches on IN4 and IN5,
// normally closed, 1 s) and of the tanks; 17 a pressure switch without a
// channel (disabled); 18 a second alarm relay on OUT2; 19 the recorder on
// the first 0/4-20 mA output.
inline const std::string OutputInstallation = R"(<?xml version="1.0" encoding="UTF-8"?>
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
</element>
<element>
<ttl>PV</ttl>
<eid>33</eid>
<rf>2</rf>
<na>PV</na>
<hwif>
<hwn>3</hwn>
<hwt>1</hwt>
</hwif>
</element>
<element>
<ttl>PV</ttl>
<eid>33</eid>
<usr>2</usr>
<rf>3</rf>
<na>PV2</na>
<hwif>
<hwn>4</hwn>
<hwt>1</hwt>
</hwif>
<cmlink>1</cmlink>
</element>
<element>
<ttl>DO</ttl>
<eid>42</eid>
<usr>1</usr>
<rf>4</rf>
<na>DO1</na>
<hwif>
<hwn>5</hwn>
<hwt>1</hwt>
</hwif>
<tklink>7</tklink>
</element>
<element>
<ttl>DO</ttl>
<eid>42</eid>
<rf>5</rf>
<na>DO</na>
<hwif>
<hwn>6</hwn>
<hwt>1</hwt>
</hwif>
<tklink>7</tklink>
</element>
<element>
<ttl>DO</ttl>
<eid>42</eid>
<usr>0</usr>
<rf>6</rf>
<na>DO0</na>
<hwif>
<hwn>7</hwn>
<hwt>1</hwt>
</hwif>
</element>
<element>
<ttl>DT</ttl>
<eid>81</eid>
<usr>1</usr>
<rf>7</rf>
<na>DT1</na>
<hwif>
<hwn>0</hwn>
<hwt>3</hwt>
</hwif>
<sublist>
<sub>
<ttl>HL</ttl>
<na>HL1</na>
</sub>
<sub>
<ttl>LLD</ttl>
<na>LLD1</na>
<hwif>
<hwn>3</hwn>
<hwt>3</hwt>
</hwif>
</sub>
</sublist>
</element>
<element>
<ttl>DT</ttl>
<eid>81</eid>
<usr>0</usr>
<rf>8</rf>
<na>DT0</na>
<hwif>
<hwn>2</hwn>
<hwt>4</hwt>
</hwif>
</element>
<element>
<ttl>DT</ttl>
<eid>81</eid>
<usr>1</usr>
<rf>9</rf>
<na>DTX</na>
<hwif>
<hwn>0</hwn>
<hwt>3</hwt>
</hwif>
</element>
<element>
<ttl>TA</ttl>
<eid>68</eid>
<rf>10</rf>
<na>TA</na>
<hwif>
<hwn>0</hwn>
<hwt>3</hwt>
</hwif>
<sublist>
<sub>
<ttl>HL</ttl>
<na>HL</na>
<hwif>
<hwn>1</hwn>
<hwt>3</hwt>
</hwif>
</sub>
<sub>
<ttl>LL</ttl>
<na>LL</na>
<hwif>
<hwn>2</hwn>
<hwt>3</hwt>
</hwif>
</sub>
</sublist>
</element>
<element>
<ttl>RWT</ttl>
<eid>84</eid>
<rf>11</rf>
<na>RWT</na>
<hwif>
<hwn>1</hwn>
<hwt>4</hwt>
</hwif>
</element>
<element>
<ttl>AP</ttl>
<eid>50</eid>
<rf>12</rf>
<na>AP</na>
<hwif>
<hwn>8</hwn>
<hwt>1</hwt>
</hwif>
</element>
<element>
<ttl>LCM</ttl>
<eid>13</eid>
<rf>13</rf>
<sub>
<ttl>LD</ttl>
<hwif>
<hwn>1</hwn>
<hwt>12</hwt>
</hwif>
<bgf>1</bgf>
<time>7</time>
</sub>
</element>
<element>
<ttl>AL</ttl>
<eid>5</eid>
<rf>14</rf>
<na>AL</na>
<hwif>
<hwn>1</hwn>
<hwt>1</hwt>
</hwif>
</element>
<element>
<ttl>PS</ttl>
<eid>62</eid>
<rf>15</rf>
<cfg>7</cfg>
<na>PS1</na>
<hwif>
<hwn>4</hwn>
<hwt>3</hwt>
</hwif>
<mon>
<prg>0006</prg>
<dly>1</dly>
</mon>
</element>
<element>
<ttl>PS</ttl>
<eid>62</eid>
<usr>2</usr>
<rf>16</rf>
<cfg>7</cfg>
<na>PS2</na>
<hwif>
<hwn>5</hwn>
<hwt>3</hwt>
</hwif>
<mon>
<prg>0006</prg>
<dly>1</dly>
</mon>
</element>
<element>
<ttl>PS</ttl>
<eid>62</eid>
<usr>3</usr>
<rf>17</rf>
<na>PS3</na>
<hwif>
<hwn>0</hwn>
<hwt>3</hwt>
</hwif>
</element>
<element>
<ttl>AL</ttl>
<eid>5</eid>
<usr>2</usr>
<rf>18</rf>
<na>AL2</na>
<hwif>
<hwn>2</hwn>
<hwt>1</hwt>
</hwif>
</element>
<element>
<ttl>REC</ttl>
<eid>80</eid>
<rf>19</rf>
<na>REC</na>
<hwif>
<hwn>1</hwn>
<hwt>2</hwt>
</hwif>
</element>
</element_list>
</data>
)";

// The program dialogs of that installation, opened on a bare desktop.
class OutputDialogTest : public ProgramDialogTest {
protected:
    void SetUp() override
    {
        StartWith(OutputInstallation);
        SettingsModified = 0;
    }
    // The element's group of the settings the device would save now.
    std::string SavedGroup(int number)
    {
        const std::string elements = SavedElements();
        const std::string key = "<rf>" + std::to_string(number) + "</rf>";
        const size_t at = elements.find(key);
        if (at == std::string::npos)
            return "";
        const size_t begin = elements.rfind("<element>", at);
        return elements.substr(begin, elements.find("</element>\n<element>", at) - begin);
    }
};
