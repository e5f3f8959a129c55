/*
 * Runs the assembly test: a desktop with one menu, whose rows either show and drive the hardware
 * channels or sum up date, time and serial number. A state byte in the NOVRAM chooses between the
 * two at construction, and the menu's commands write it for the next start. "Reset" asks for the
 * summary, the summary marks itself as shown, and a confirmed "Test ready" marks the test as
 * passed. Events pass through the desktop first; then it polls the SD card, unless the colour test
 * has the screen.
 */
#include "AppTestDeskTop.h"

#include "TKroAssemblyDialogs.h"
#include "TKroHardwareTestItems.h"
#include "core/CommandCodes.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "core/TKroTarget.h"
#include "gui/Colours.h"
#include "gui/TKroButton.h"
#include "gui/TKroConfirmBox.h"
#include "gui/TKroScreen.h"
#include "hardware/DeviceFile.h"
#include "hardware/HKroBacklight.h"
#include "hardware/HKroGroup.h"
#include "hardware/HardwareAccess.h"
#include "hardware/NovRamMap.h"

#include <cstdio>

namespace {

constexpr int32_t RowHeight = 40;
constexpr int32_t RowWidth = 165;
constexpr int32_t MenuColumn = 200;
constexpr const char* BaseVersion = "1.01.03";
// Ten 100 ms ticks hold each colour for about one second.
constexpr int HoldTicksPerColour = 10;
// The colours of the colour test in their order; the last one is not held.
constexpr uint8_t TestColours[] = { ColRed, ColPaleGreen, ColBlue, ColBlack };
// The size in bytes equals the number of colours only because the elements are single bytes.
constexpr int ColourCount = int(sizeof TestColours);

// CardUnchecked matches neither early return in PollSdCard, so a poll in that state tests the card
// or reports it missing.
enum : int {
    CardUnchecked = 0,
    CardChecked = 1,
    CardAbsent = 2,
};

// The bottom edge stops one short of the next row: row 2 runs from 80 to 119 and row 3 starts at
// 120. SerialRect runs on to 120 instead.
TKroRect ChannelRect(int32_t row) { return TKroRect { 1, RowHeight * row, RowWidth, RowHeight * row + RowHeight - 1 }; }

TKroRect SerialRect(int32_t row) { return TKroRect { 1, RowHeight * row, RowWidth, RowHeight * row + RowHeight }; }

// Tests only that the file can be opened; its content is not read.
bool FileOpensForReading(const char* path)
{
    FILE* file = DeviceFileOpen(path, "r");
    if (!file)
        return false;
    std::fclose(file);
    return true;
}

void FillScreen(uint8_t colour)
{
    if (TKroScreen* screen = Registry.RegScreen) {
        const TKroRect all = screen->ScreenRect();
        screen->FillRect(all.a.x, all.a.y, all.b.x, all.b.y, colour);
    }
}

// Picks the row view by the channel's type. A type without a view gives null, and the caller then
// adds no row.
TKroView* NewChannelRow(HKroHardware* channel, int32_t row)
{
    switch (channel->GetType()) {
    case HwTypeRelay:
    case HwTypeLed:
        return new TKroHardwareTestOutputItem(channel, ChannelRect(row));
    case HwTypeCurrentOut:
        return new TKroHardwareTestOutput0_20mAItem(channel, ChannelRect(row));
    case HwTypeDigitalIn: {
        auto* item = new TKroHardwareTestInputItem(channel, ChannelRect(row));
        item->FullFill = 1;
        return item;
    }
    case HwTypeConductivity:
        return new TKroHardwareTestConductivityItem(channel, ChannelRect(row));
    case HwTypeCurrentIn:
    case HwTypeTemperature:
    case HwTypePower: {
        auto* item = new TKroHardwareTestMeasureItem(channel, ChannelRect(row));
        item->FullFill = 1;
        return item;
    }
    // Building this row has an effect on the device: the back-light is set to level 100 at once,
    // before any touch.
    case HwTypeBacklight:
        if (auto* backlight = dynamic_cast<HKroBacklight*>(channel))
            backlight->WriteLevel(100);
        return new TKroHardwareTestBacklightItem(channel, ChannelRect(row));
    default:
        return nullptr;
    }
}

} // namespace

TKroHardwareTestAssembly::TKroHardwareTestAssembly(const char* title, TKroRect bounds)
    : TKroMenu(title, 0, bounds)
{
    // The desktop uses its Menu pointer on every event, so the menu must stay open; its close
    // button is disabled and hidden.
    CloseButton->Disable();
    CloseButton->Conceal();
    AddEntry("Information", CmdAssemblyInformation);
    AddEntry("Serial", CmdAssemblySerial);
}

// Rows is read as the place of the new entry before AddRow raises it. The entry is returned so
// that a caller can change its text later, as the SD card row needs.
TKroMenuItem* TKroHardwareTestAssembly::AddEntry(const char* text, uint32_t command)
{
    auto* entry = new TKroMenuItem(text, Rows, command);
    AddRow(entry);
    return entry;
}

// Inserting and counting belong together: a row inserted without the count would share its place
// with the next one.
void TKroHardwareTestAssembly::AddRow(TKroView* row)
{
    Insert(row);
    ++Rows;
}

void TKroHardwareTestAssembly::AddChannelRows(HKroGroup* group)
{
    if (!group)
        return;
    for (HKroHardware* channel = group->FirstChannel(); channel; channel = HKroGroup::Next(channel)) {
        // Without Feature1 a power channel ends the walk through the whole group, not just its own
        // row.
        if (channel->GetType() == HwTypePower && !HasFeature(Feature1))
            return;
        // The count rises only for a channel that has a view, so skipped channels leave no gap.
        if (TKroView* row = NewChannelRow(channel, Rows))
            AddRow(row);
    }
}

void TKroHardwareTestAssembly::HandleEvent(TKroEvent& event)
{
    // A step other than 0 means a colour fills the screen. The event then goes to the colour test
    // alone, and the menu beneath does not see it.
    if (ColourStep) {
        HoldColours(event);
        return;
    }
    TKroMenu::HandleEvent(event);
    TKroDeskTop* desktop = dynamic_cast<TKroDeskTop*>(Owner);
    TKroScreen* screen = Registry.RegScreen;
    // The dialogs need the desktop as owner and the screen for their bounds; without either the
    // command is left as it is.
    if (!desktop || !screen)
        return;
    switch (event.Command) {
    case CmdAssemblyInformation:
        desktop->OpenWindow(new TKroAssemblySoftwareVersion("Software",
            Registry.RegTarget ? Registry.RegTarget->Name() : "", BaseVersion, Registry.RegVersionText,
            screen->DialogRect()));
        break;
    // Changes nothing on the screen: the summary appears when the desktop is next built and finds
    // this value.
    case CmdAssemblyPassed:
        WriteNovRamByte(NovRamAssemblyState, NovAssemblySummaryNext);
        break;
    case CmdAssemblyTestReady:
        desktop->OpenWindow(
            new TKroAreYouSureBox("Test Ready", "Are you sure ?", screen->BoxRect(300, 200), CmdAssemblyNormal));
        break;
    case CmdAssemblyNormal:
        // The state byte takes effect at the next start: this desktop and
        // the channels' test mode stay.
        CloseConfirmBox(CmdAssemblyNormal);
        WriteNovRamByte(NovRamAssemblyState, NovAssemblyPassed);
        break;
    case CmdAssemblySerial:
        desktop->OpenWindow(new TKroAssemblySerial(screen->DialogRect()));
        break;
    case CmdAssemblyTftColours:
        StartColours();
        break;
    default:
        return;
    }
    event.Command = 0;
}

void TKroHardwareTestAssembly::Draw()
{
    // A redraw during the colour test must show the colour again and not the menu. The step counts
    // from 1, so step 1 is the colour at index 0.
    if (ColourStep)
        FillScreen(TestColours[ColourStep - 1]);
    else
        TKroMenu::Draw();
}

void TKroHardwareTestAssembly::StartColours()
{
    ColourStep = 1;
    HoldTicks = 0;
    FillScreen(TestColours[0]);
}

// Every touch is taken while a colour is held; each tenth tick shows the
// next colour, and after the last the menu comes back.
void TKroHardwareTestAssembly::HoldColours(TKroEvent& event)
{
    event.ClearInput();
    // HoldTicks rises only on a tick, because the test before it skips the count for other events.
    if (!(event.TickBits & Tick100Ms) || ++HoldTicks < HoldTicksPerColour)
        return;
    HoldTicks = 0;
    // The step is the index of the next colour, as it counts from 1. Steps 1 and 2 show indexes 1
    // and 2 and go on; step 3 shows index 3, becomes 4 and ends the test. The last colour is
    // therefore replaced by the menu in the same call.
    FillScreen(TestColours[ColourStep]);
    if (++ColourStep < ColourCount)
        return;
    ColourStep = 0;
    Draw();
}

// The menu is created before the body because both lists fill it; it is opened last, with its rows
// complete.
AppTestDeskTop::AppTestDeskTop(TKroRect bounds)
    : TKroDeskTop(bounds)
    , Menu(new TKroHardwareTestAssembly("AssemblyTest", TKroRect { MenuColumn, 30, MenuColumn + 192, 452 }))
{
    uint8_t state = 0;
    ReadNovRamByte(NovRamAssemblyState, &state);
    if (state == NovAssemblySummaryNext)
        AddSummary();
    else
        AddTestList();
    if (Registry.RegHwGroups)
        Registry.RegHwGroups->EnterTest();
    OpenWindow(Menu);
}

// The texts are built in members, so the pointers given to the entries do not refer to the local
// buffer.
void AppTestDeskTop::AddSummary()
{
    RtcTime now {};
    ReadRtc(&now);
    char text[40];
    std::snprintf(text, sizeof text, "Date  : %02d-%02d-%04d", int(now.Day), int(now.Month), int(now.Year));
    DateText = text;
    std::snprintf(text, sizeof text, "Time  : %02d:%02d", int(now.Hour), int(now.Minute));
    TimeText = text;
    SerialText = "Serial: ";
    if (Registry.RegTarget)
        SerialText += Registry.RegTarget->SerialNumber();
    Menu->AddEntry(DateText.c_str(), 0);
    Menu->AddEntry(TimeText.c_str(), 0);
    Menu->AddEntry(SerialText.c_str(), 0);
    // Written as soon as the summary is built, so the next start shows the test list again even if
    // "Test ready" was not touched.
    WriteNovRamByte(NovRamAssemblyState, NovAssemblySummaryShown);
    Menu->AddEntry("Test ready", CmdAssemblyTestReady);
}

// Adds a row only when the device has the feature and the element is also a view; a null element
// fails the cast and is skipped.
void AppTestDeskTop::AddSerialOutput(uint8_t feature, TKroObject* element)
{
    if (!HasFeature(feature))
        return;
    if (auto* output = dynamic_cast<TKroView*>(element))
        Menu->AddRow(new TKroHardwareTestSerialPortItem(output, SerialRect(Menu->Rows)));
}

void AppTestDeskTop::AddTestList()
{
    AddSerialOutput(FeatureRs485, Registry.RegSerialPortRs485);
    if (HasFeature(FeatureNetwork))
        Menu->AddEntry("Ethernet test", 0);
    AddSerialOutput(FeatureRs232, Registry.RegSerialPortRs232);
    // Both files must open for "Harddisk ok"; one missing file is enough for "Harddisk fail".
    const bool disk
        = FileOpensForReading("..\\FlashDrive\\c_index.htm") && FileOpensForReading("..\\FlashDrive\\c_sw.ini");
    Menu->AddEntry(disk ? "Harddisk ok" : "Harddisk fail", 0);
    // The entry must be stored before the poll, which returns at once without it. The poll then
    // replaces the starting text with the real result.
    SdCardEntry = Menu->AddEntry(SdCardText, 0);
    PollSdCard();
    // The order of the groups is the order of the rows. A group missing from the registry is
    // passed over by AddChannelRows.
    for (HKroGroup* group : { Registry.RegHwGroup4, Registry.RegHwGroup1, Registry.RegHwGroup2, Registry.RegHwGroup3 })
        Menu->AddChannelRows(group);
    Menu->AddEntry("TFT Colours", CmdAssemblyTftColours);
    for (HKroGroup* group : { Registry.RegHwGroup5, Registry.RegHwGroup6, Registry.RegHwGroup9, Registry.RegHwGroup8,
             Registry.RegHwGroup7, Registry.RegHwGroup11 })
        Menu->AddChannelRows(group);
    if (Registry.RegBattery && HasFeature(Feature1))
        Menu->AddChannelRows(Registry.RegHwGroup10);
    Menu->AddEntry("Reset", CmdAssemblyPassed);
}

void AppTestDeskTop::HandleEvent(TKroEvent& event)
{
    TKroDeskTop::HandleEvent(event);
    // The poll may redraw the card's row, which would paint over a colour being held.
    if (!Menu->ShowingColours())
        PollSdCard();
}

// Acts only when the card comes or goes, so a card that stays in is not written on every event.
// Taking it out sets CardAbsent, and putting it back runs the test again.
void AppTestDeskTop::PollSdCard()
{
    if (!SdCardEntry)
        return;
    if (IsCardPresent()) {
        if (CardState == CardChecked)
            return;
        CardState = CardChecked;
        // Opening for writing creates the file or empties an old one. No data is written: the
        // result tells whether the file could be opened for writing and then for reading.
        if (FILE* file = DeviceFileOpen("SimDrives\\SD_Card\\test.txt", "w")) {
            std::fclose(file);
            if (FILE* read = DeviceFileOpen("SimDrives\\SD_Card\\test.txt", "r")) {
                std::fclose(read);
                SdCardText = "SD Card Ok";
            } else {
                SdCardText = "SD reading error";
            }
        } else {
            SdCardText = "SD writing error";
        }
    } else {
        if (CardState == CardAbsent)
            return;
        CardState = CardAbsent;
        SdCardText = "SD not inserted";
    }
    SdCardEntry->Text = SdCardText;
    // At construction the menu is drawn whole once it is on the desktop.
    if (Menu->Owner == this)
        SdCardEntry->Draw();
}
