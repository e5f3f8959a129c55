/*
 * Builds the hardware test dialog and runs its test mode. The constructor adds a tab for each
 * channel group that has channels, and for features the device has, with one row per matching
 * channel. Entering and leaving test mode go through SetTestMode, and TestEntered remembers
 * whether a leave is still owed. The relay page switches a relay on after two confirmations, which
 * reach it as a chain of commands through its event handler.
 */
#include "AppDialogHardwareTest.h"

#include "TKroHardwareTestItems.h"
#include "core/CommandCodes.h"
#include "core/LanguageTexts.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "gui/Colours.h"
#include "gui/RegisteredDeskTop.h"
#include "gui/TKroConfirmBox.h"
#include "gui/TKroScreen.h"
#include "hardware/HKroGroup.h"
#include "hardware/HardwareAccess.h"

namespace {

// Row positions and default row heights both use this value, so rows follow one another without
// gaps.
constexpr int32_t RowHeight = 40;
constexpr uint32_t MediaTabNumber = 9150;

// Lines of "[Hardware Test]".
enum : size_t {
    // These are positions in the language section, so they have to follow the order of its lines;
    // the gaps are lines this dialog does not use.
    LineInputs = 0,
    LineRelay = 1,
    LineLed = 2,
    LineConductivity = 4,
    LineTemperature = 5,
    LineCurrentOutputs = 6,
    LinePower = 7,
    LineBacklight = 9,
    LineMedia = 10,
    LineCurrentInputs = 11,
};

// Lines of "[Relay Test]".
enum : size_t {
    LineRelayTitle = 0,
    LineDisconnected = 1,
    LineActivate = 2,
};

TKroRect RowRect(int32_t n, int32_t width, int32_t height = RowHeight)
{
    // Row 2 with width 190 and the default height covers 1, 80 to 190, 120.
    return TKroRect { 1, RowHeight * n, width, RowHeight * n + height };
}

uint32_t TabNumber(uint8_t type)
{
    switch (type) {
    case HwTypeRelay:
        return 9102;
    case HwTypeCurrentOut:
        return 9113;
    case HwTypeDigitalIn:
        return 9101;
    case HwTypeCurrentIn:
        return 9112;
    case HwTypeConductivity:
        return 9110;
    case HwTypeTemperature:
        return 9111;
    case HwTypeLed:
        return 9103;
    case HwTypePower:
        return 9140;
    case HwTypeBacklight:
        return 9130;
    default:
        // A type without a tab number of its own gets 0; a new channel tab needs an entry here as
        // well as in the constructor.
        return 0;
    }
}

// The relay page needs its own class to handle the confirmation commands, and the backlight page
// to send a notification when it is left. Types without a special page get a plain scroller.
TKroScroller* NewPage(const char* text, TKroRect bounds, uint8_t type)
{
    switch (type) {
    case HwTypeRelay:
        return new TKroHardwareTestRelayOutputs(text, bounds);
    case HwTypeDigitalIn:
        return new TKroScrollerText(text, bounds, ColGrey);
    case HwTypeConductivity:
        return new TKroHardwareTestConductivity(text, bounds);
    case HwTypeBacklight:
        return new TKroHardwareTestScrollerBacklight(text, bounds);
    default:
        return new TKroScroller(text, bounds, ColGrey);
    }
}

TKroView* NewItem(HKroHardware* channel, uint8_t type, int32_t n)
{
    switch (type) {
    case HwTypeDigitalIn:
        return new TKroHardwareTestInputItem(channel, RowRect(n, 178));
    case HwTypeRelay:
        return new TKroHardwareTestRelayItem(channel, RowRect(n, 190));
    case HwTypeLed:
        return new TKroHardwareTestOutputItem(channel, RowRect(n, 178));
    case HwTypeConductivity:
        // One pixel lower than the row spacing, which leaves a line of background between the
        // items.
        return new TKroHardwareTestConductivityItem(channel, RowRect(n, 124, RowHeight - 1));
    case HwTypeCurrentOut:
        return new TKroHardwareTestOutput0_20mAItem(channel, RowRect(n, 190));
    case HwTypeBacklight:
        return new TKroHardwareTestBacklightItem(channel, RowRect(n, 190));
    default:
        // Of the types the constructor adds, temperature, current input and power end up here.
        return new TKroHardwareTestMeasureItem(channel, RowRect(n, 190));
    }
}

// The holds of test mode on every channel and of the standby on every unit.
void SetTestMode(TKroEvent* event, bool on)
{
    // The channels are switched even when there is no event; just the unit command is skipped
    // then.
    if (HKroGroup* all = Registry.RegHwGroups) {
        if (on)
            all->EnterTest();
        else
            all->LeaveTest();
    }
    if (event) {
        event->UnitCommand = RoCmdAnyUnit;
        // Leaving sends the same command to the units with source 0, which takes the place of the
        // standby source set on entering.
        event->UnitCommandSource = on ? uint32_t(CmdConfirmToStandby) : 0;
    }
}

} // namespace

AppDialogHardwareTest::AppDialogHardwareTest(const char* title, TKroRect bounds)
    : TKroTabDialog(title, DialogNumber, bounds)
    , Texts(LanguageSection("[Hardware Test]"))
{
    // The order of these calls is the order of the tabs. A group that is missing or has no
    // channels adds no tab, and the next one moves up.
    AddChannelTab(SectionLine(Texts, LineInputs), Registry.RegHwGroup1, HwTypeDigitalIn);
    AddChannelTab(SectionLine(Texts, LineRelay), Registry.RegHwGroup2, HwTypeRelay);
    AddChannelTab(SectionLine(Texts, LineLed), Registry.RegHwGroup3, HwTypeLed);
    AddChannelTab(SectionLine(Texts, LineConductivity), Registry.RegHwGroup5, HwTypeConductivity);
    AddChannelTab(SectionLine(Texts, LineTemperature), Registry.RegHwGroup6, HwTypeTemperature);
    AddChannelTab(SectionLine(Texts, LineCurrentOutputs), Registry.RegHwGroup8, HwTypeCurrentOut);
    AddChannelTab(SectionLine(Texts, LineCurrentInputs), Registry.RegHwGroup9, HwTypeCurrentIn);
    if (HasFeature(Feature5))
        AddChannelTab(SectionLine(Texts, LineBacklight), Registry.RegHwGroup11, HwTypeBacklight);
    // The power tab needs both a registered battery and the feature.
    if (Registry.RegBattery && HasFeature(FeatureBattery))
        AddChannelTab(SectionLine(Texts, LinePower), Registry.RegHwGroup10, HwTypePower);
    if (HasFeature(FeatureRs485) || HasFeature(FeatureRs232))
        AddMediaTab(SectionLine(Texts, LineMedia));
}

AppDialogHardwareTest::~AppDialogHardwareTest()
{
    // Covers a dialog destroyed without a close command. After a normal close TestEntered is
    // already false, so the holds are not released twice.
    if (TestEntered)
        SetTestMode(Registry.RegEvent, false);
}

void AppDialogHardwareTest::HandleEvent(TKroEvent& event)
{
    TKroTabDialog::HandleEvent(event);
    // Tested after the base class has run, so a close command that the base puts into the event
    // counts too.
    if (event.Command == CmClose && TestEntered)
        LeaveTestMode(event);
}

void AppDialogHardwareTest::AddChannelTab(const char* text, HKroGroup* group, uint8_t type)
{
    // With a channel present the tab is added even if none matches the type; its page is then
    // empty.
    if (!group || !group->FirstChannel())
        return;
    TKroScroller* page = NewPage(text, PageRect, type);
    int32_t n = 0;
    for (HKroHardware* channel = group->FirstChannel(); channel; channel = HKroGroup::Next(channel))
        if (channel->GetType() == type)
            page->Insert(NewItem(channel, type, n++));
    // The row number n rises for matching channels alone, so skipped channels leave no empty rows.
    AddTab(text, TabNumber(type), page);
}

void AppDialogHardwareTest::AddMediaTab(const char* text)
{
    TKroScroller* page = new TKroScroller(text, PageRect, ColGrey);
    int32_t n = 0;
    const struct {
        uint8_t Feature;
        TKroObject* Element;
    } outputs[] = { { FeatureRs485, Registry.RegSerialPortRs485 }, { FeatureRs232, Registry.RegSerialPortRs232 } };
    for (const auto& output : outputs)
        if (auto* element = dynamic_cast<TKroView*>(output.Element); element && HasFeature(output.Feature))
            page->Insert(new TKroHardwareTestSerialPortItem(element, RowRect(n++, 190)));
    AddTab(text, MediaTabNumber, page);
}

void AppDialogHardwareTest::AddTab(const char* text, uint32_t number, TKroView* page)
{
    // Rows advances once per added tab, which keeps the list without holes.
    Insert(new TKroTabItem(text, number, Rows++, page));
}

void AppDialogHardwareTest::EnterTestMode(TKroEvent& event)
{
    SetTestMode(&event, true);
    // Set after the switch and cleared again in LeaveTestMode; the close handler and the
    // destructor both act on it.
    TestEntered = true;
}

void AppDialogHardwareTest::LeaveTestMode(TKroEvent& event)
{
    SetTestMode(&event, false);
    TestEntered = false;
}

TKroHardwareTestRelayOutputs::TKroHardwareTestRelayOutputs(const char* title, TKroRect bounds)
    : TKroScroller(title, bounds, ColGrey)
    , Texts(LanguageSection("[Relay Test]"))
{
}

// The chain is ask, first box, confirm, second box, on. Each command handled here is set to 0 so
// that it is not acted on again further along.
void TKroHardwareTestRelayOutputs::HandleEvent(TKroEvent& event)
{
    TKroScroller::HandleEvent(event);
    TKroDeskTop* desktop = RegisteredDeskTop();
    // Without a desktop or screen the event is left as it is, commands included.
    if (!desktop || !Registry.RegScreen)
        return;
    // The relay noted by the last ask. The later steps use it rather than the current selection,
    // which may have moved while a box was open.
    auto* relay = dynamic_cast<TKroHardwareTestRelayItem*>(SwitchingOn);
    const TKroRect box = Registry.RegScreen->BoxRect(TopLeft.x + 10, TopLeft.y + 20);
    switch (event.Command) {
    case CmdRelayTestAsk:
        SwitchingOn = Current;
        // Read again because the lookup above still refers to the previous choice. If the current
        // item is not a relay item, no box opens and the chain ends.
        relay = dynamic_cast<TKroHardwareTestRelayItem*>(SwitchingOn);
        event.Command = 0;
        if (relay)
            desktop->OpenWindow(new TKroConfirmBox(SectionLine(Texts, LineRelayTitle), relay->Channel->GetName(),
                SectionLine(Texts, LineDisconnected), box, CmdRelayTestConfirm));
        break;
    case CmdRelayTestConfirm:
        // The first box is closed before the second one opens at the same place.
        CloseConfirmBox(CmdRelayTestConfirm);
        event.Command = 0;
        if (relay)
            desktop->OpenWindow(new TKroAreYouSureBox(
                SectionLine(Texts, LineActivate), relay->Channel->GetName(), box, CmdRelayTestOn));
        break;
    case CmdRelayTestOn:
        CloseConfirmBox(CmdRelayTestOn);
        event.Command = 0;
        // The relay is energised here and at no other step of the chain.
        if (relay)
            relay->Channel->TestOn();
        Draw();
        break;
    // Takes the command out of the event and switches nothing; the noted relay stays until the
    // next ask replaces it.
    case CmCancel:
        event.Command = 0;
        break;
    default:
        break;
    }
}

TKroHardwareTestConductivity::TKroHardwareTestConductivity(const char* title, TKroRect bounds)
    : TKroScroller(title, bounds, ColGrey)
{
}

TKroHardwareTestScrollerBacklight::TKroHardwareTestScrollerBacklight(const char* title, TKroRect bounds)
    : TKroScroller(title, bounds, ColGrey)
{
}

void TKroHardwareTestScrollerBacklight::LeavePage()
{
    TKroScroller::LeavePage();
    if (TKroEvent* event = Registry.RegEvent) {
        // Both values are or-ed in, so notifications already waiting in the shared event are kept.
        event->What |= EvNotify;
        event->NotifyBits |= NotifyBacklightTest;
    }
}
