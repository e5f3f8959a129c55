#pragma once

#include "gui/TKroDeskTop.h"
#include "gui/TKroMenu.h"

#include <string>

class HKroGroup;

// Commands of the assembly-test menu.
enum : uint32_t {
    CmdAssemblyInformation = 60900,
    CmdAssemblyPassed = 60901,
    CmdAssemblyTestReady = 60904,
    CmdAssemblyNormal = 60905,
    CmdAssemblySerial = 60908,
    CmdAssemblyTftColours = 60909,
};

// The assembly-test menu: it cannot be closed. Entries and channel rows
// take the next 40-pixel row each. The colour test fills the screen with
// red, pale green and blue, each held for ten ticks (a second) while the
// menu takes every touch and does nothing else, then black, and draws the
// menu again.
class TKroHardwareTestAssembly : public TKroMenu {
public:
    TKroHardwareTestAssembly(const char* title, TKroRect bounds);

    // The menu first, then its commands; during the colour test only the
    // holds.
    void HandleEvent(TKroEvent& event) override;
    // During the colour test the colour held (a host repaint keeps it).
    void Draw() override;

    // An entry in the next row; the text must outlive the menu.
    virtual TKroMenuItem* AddEntry(const char* text, uint32_t command);
    // A row for every channel of the group that the assembly test drives;
    // without Feature1 a power channel ends the group.
    virtual void AddChannelRows(HKroGroup* group);
    // A view laid out in the next row.
    virtual void AddRow(TKroView* row);
    // Whether the colour test holds the screen now.
    bool ShowingColours() const { return ColourStep != 0; }

    // Rows used so far.
    int32_t Rows = 0;

private:
    void StartColours();
    void HoldColours(TKroEvent& event);

    int ColourStep = 0;
    int HoldTicks = 0;
};

// The desktop of a device that has not passed its assembly test: the
// assembly menu with every check of the device, or, after "Reset", the
// summary with "Test ready". Every channel stays in test mode while it is
// shown. A confirmed "Test ready" only writes the state byte: the normal
// desktop comes with the next start.
class AppTestDeskTop : public TKroDeskTop {
public:
    explicit AppTestDeskTop(TKroRect bounds);

    // The windows first, then the memory-card check.
    void HandleEvent(TKroEvent& event) override;

    // Tests the memory card once per insertion and shows the result on the
    // "SD Card" entry (none in the summary).
    virtual void PollSdCard();

    TKroHardwareTestAssembly* Menu;
    TKroMenuItem* SdCardEntry = nullptr;

private:
    void AddSummary();
    void AddTestList();
    void AddSerialOutput(uint8_t feature, TKroObject* element);

    // Texts of entries built at run time; they live as long as the menu.
    std::string DateText;
    std::string TimeText;
    std::string SerialText;
    const char* SdCardText = "";
    int CardState = 0;
};
