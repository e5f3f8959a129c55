/*
 * Checks how a component finds its hardware channel, keeps the link to it and shows its state.
 * Settings text is loaded first, which only stores a channel type and number; Initialise then
 * selects the matching binding item and binds the channel from that item's group. From there the
 * component and the channel refer to each other, so names and state texts reach the channel, and
 * the recording factory notes each binding and release. The later tests cover demands, relay
 * output and the rules for taking a redraw request.
 */
#include "ComponentFixture.h"
#include "core/TKroInterface.h"
#include "gui/TKroScreen.h"
#include "process/TKroActivator.h"
#include "process/TKroComponent.h"
#include "process/TKroHardwareInterface.h"
#include "process/TKroHwDigitalItems.h"
#include "process/TKroReference.h"
#include "support/LineStream.h"
#include "support/RecordText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A component on a digital input, loaded from its settings group.
std::unique_ptr<TKroComponent> InputComponent(const std::string& keys)
{
    // The component is returned loaded but not initialised, so that a test can look at the unbound
    // state or change the hardware before it calls Initialise.
    auto component = std::make_unique<TKroComponent>(1003);
    // Without an item for digital inputs the component would have no group to search, and
    // Initialise could not bind a channel.
    component->HardwareInterface->AddItem(new TKroHwInputItem);
    LoadFrom(*component, "<element>\n" + keys + "</element>\n");
    return component;
}

// Type 3 selects the digital inputs and number 5 the channel IN5. The title PS supplies the
// display name, while "na" supplies the short text.
const std::string PressureSwitchOn5 = "<ttl>PS</ttl>\n<na>PS1</na>\n<hwif>\n<hwn>5</hwn>\n<hwt>3</hwt>\n</hwif>\n";

class ComponentTest : public ComponentFixture { };

class ComponentWithoutIn5Test : public ComponentFixture {
protected:
    // With only four inputs the stored number 5 names a channel that does not exist.
    ComponentWithoutIn5Test()
        : ComponentFixture(4)
    {
    }
};

TEST_F(ComponentTest, StartsUnboundWithItsKeysBehindTheElements)
{
    auto component = InputComponent("");
    EXPECT_EQ(component->GetConfigured(), 3) << "cfg bit 1 is set";
    EXPECT_EQ(component->KindBits(), 0x80008Fu);
    EXPECT_TRUE(component->HasState(VsRedraw));
    EXPECT_EQ(component->GetBoundChannel(), nullptr);
    EXPECT_STREQ(component->GetStatusText(), "---");
    EXPECT_STREQ(component->GetStateText(), "r");
    EXPECT_EQ(component->GetValueText(), nullptr);
    EXPECT_EQ(component->IsLoggable(), 0);
    // The whole text is compared, so a key that is added, dropped or moved fails here. The hwif
    // group comes last, behind the component's own keys.
    EXPECT_EQ(SavedText(*component),
        "<element>\n<ttl>?</ttl>\n<eid>0</eid>\n<usr>?</usr>\n<rf>0</rf>\n<cfg>3</cfg>\n<wne>1000</wne>\n"
        "<wnp>2000</wnp>\n<als>?</als>\n<na>?</na>\n<hwif>\n<hwn>0</hwn>\n<hwt>0</hwt>\n<iflist>\n<fm>\n</fm>\n"
        "</iflist>\n</hwif>\n</element>\n");
}

TEST_F(ComponentTest, InitialiseBindsTheChannelOfTypeAndNumber)
{
    auto component = InputComponent(PressureSwitchOn5);
    component->Initialise();

    HKroHardware* in5 = Input(5);
    ASSERT_EQ(component->GetBoundChannel(), in5);
    EXPECT_NE(component->IsEnabled(), 0);
    EXPECT_STREQ(component->GetStatusText(), "IN5");
    EXPECT_NE(in5->IsUsed(), 0);
    // The cast converts to the channel user base of the component, which is the pointer the
    // channel keeps and may differ from the address of the component itself.
    EXPECT_EQ(in5->GetUserObject(), static_cast<HKroChannelUser*>(component.get()));
    EXPECT_STREQ(in5->GetUserShortText(), "PS1") << "the channel's short text is the component's \"na\"";
    EXPECT_STREQ(in5->GetUserText(), "IN5: Press. switch") << "its detail the display name";
    EXPECT_NE(component->IsLoggable(), 0);
    EXPECT_EQ(component->HardwareInterface->GetSelectedItem()->GetBoundChannel(), in5);

    LineStream report;
    component->WriteReport(&report);
    ASSERT_EQ(report.Lines.size(), 6u);
    EXPECT_EQ(report.Lines[2], "Press. switch - PS1");
    EXPECT_EQ(report.Lines[5], " Hardware           : IN5");
    EXPECT_NE(SavedText(*component).find("<hwn>5</hwn>\n<hwt>3</hwt>\n"), std::string::npos);

    // Binding tells the host, and so does a later load of the texts.
    std::vector<std::pair<TKroElement*, int>> told { { component.get(), 1 } };
    // Each recorded pair holds the element and 1 for a binding or 0 for a release. The list is
    // compared as a whole, so a repeated notice would fail too.
    EXPECT_EQ(Factory.Bindings, told);
    component->LoadTexts();
    told.emplace_back(component.get(), 1);
    EXPECT_EQ(Factory.Bindings, told);

    // The suffix is passed on to the bound channel at once, without another Initialise.
    component->SetUserSuffix("2");
    EXPECT_STREQ(component->GetUserSuffix(), "2");
    EXPECT_STREQ(in5->GetUserText(), "IN5: Press. switch 2") << "a new name reaches the channel";
}

TEST_F(ComponentWithoutIn5Test, AMissingChannelLeavesTheComponentUnboundAndDisabled)
{
    auto component = InputComponent(PressureSwitchOn5);
    component->Initialise();
    EXPECT_EQ(component->GetBoundChannel(), nullptr);
    EXPECT_EQ(component->IsEnabled(), 0);
    EXPECT_STREQ(component->GetStatusText(), "---");
    // A failed search resets the number but keeps the type, so the saved settings still tell which
    // kind of channel was meant.
    EXPECT_EQ(component->HardwareInterface->ChannelNumber, 0);
    EXPECT_NE(SavedText(*component).find("<hwn>0</hwn>\n<hwt>3</hwt>\n"), std::string::npos)
        << "the missing number is saved as 0";
    EXPECT_TRUE(Factory.Bindings.empty());
    LineStream report;
    component->WriteReport(&report);
    EXPECT_EQ(report.Lines.back(), " Hardware           : ---");
}

TEST_F(ComponentTest, TheStoredTypeSelectsTheChannelKind)
{
    auto component = std::make_unique<TKroComponent>(2100);
    TKroHardwareInterface& hwif = *component->HardwareInterface;
    // The order of adding matters: the relay item gets index 0 and is selected at first, and the
    // input item gets index 1.
    hwif.AddItem(new TKroHwRelayItem);
    hwif.AddItem(new TKroHwInputItem);
    LoadFrom(*component, "<element>\n<hwif>\n<hwn>2</hwn>\n<hwt>3</hwt>\n</hwif>\n</element>\n");
    EXPECT_EQ(hwif.GetSelectedType(), HwTypeRelay) << "the first item until the stored type is selected";
    component->Initialise();
    EXPECT_EQ(hwif.GetSelectedType(), HwTypeDigitalIn);
    EXPECT_EQ(hwif.GetSelectedIndex(), 1);
    EXPECT_EQ(hwif.GetChannelGroup(), &DigitalIn);
    EXPECT_EQ(component->GetBoundChannel(), Input(2));
    EXPECT_EQ(hwif.FindItem(HwTypeRelay)->GetChannelGroup(), &Relays);
    EXPECT_EQ(hwif.FindItem(HwTypeConductivity), nullptr);
    // The table lists the items in the order they were added and ends with a closing entry, so two
    // items give three entries.
    const TKroOptionEntry* table = hwif.GetOptionTable();
    EXPECT_STREQ(table[0].Text, "REL");
    EXPECT_STREQ(table[1].Text, "Input");
    EXPECT_EQ(table[2].Key, OptionTableEnd);

    // Selecting by position does not search for a channel. The relay item was never bound, so the
    // result is null although the input item holds IN2.
    hwif.SelectIndex(0);
    EXPECT_EQ(hwif.ChannelType, HwTypeRelay) << "a selection by position takes the item's type";
    EXPECT_EQ(hwif.GetBoundChannel(), nullptr) << "and its bound channel";
}

TEST_F(ComponentTest, AStoredTypeWithoutItemKeepsTheSelectedKind)
{
    // No item has type 0, so the selection stays on the first item and the number is looked up
    // among the digital inputs.
    auto component = InputComponent("<hwif>\n<hwn>1</hwn>\n<hwt>0</hwt>\n</hwif>\n");
    component->Initialise();
    EXPECT_EQ(component->HardwareInterface->ChannelType, HwTypeDigitalIn);
    EXPECT_EQ(component->GetBoundChannel(), Input(1));
}

TEST_F(ComponentTest, AComponentWithoutChannelKindKeepsItsReferenceControl)
{
    // This component has no binding item at all. Unlike a component whose channel is missing, it
    // stays enabled, and the readings through its interface answer 0 instead of needing a channel.
    TKroComponent component(1003);
    LoadFrom(component, "<element>\n<hwif>\n<hwn>1</hwn>\n</hwif>\n</element>\n");
    component.Initialise();
    EXPECT_EQ(component.GetBoundChannel(), nullptr);
    EXPECT_NE(component.IsEnabled(), 0);
    component.SetHardwareNumber(2);
    EXPECT_NE(component.IsEnabled(), 0);
    EXPECT_EQ(component.HardwareInterface->ReadValue(0), 0u);
    EXPECT_EQ(component.HardwareInterface->LevelPercent(), 0);
    EXPECT_EQ(component.HardwareInterface->LevelState(), 0);
}

TEST_F(ComponentTest, SetHardwareNumberMovesTheBinding)
{
    auto component = InputComponent(PressureSwitchOn5);
    component->Initialise();
    // The binding made by Initialise is dropped from the record, so that the counts below cover
    // only the changes of number.
    Factory.Bindings.clear();

    component->SetHardwareNumber(0);
    EXPECT_EQ(component->GetBoundChannel(), nullptr);
    EXPECT_EQ(component->IsEnabled(), 0);
    EXPECT_EQ(Input(5)->IsUsed(), 0) << "the channel is released";
    EXPECT_STREQ(Input(5)->GetUserText(), "IN5: ");
    EXPECT_NE(component->ElementFlags & ElementSettingsChanged, 0u);
    ASSERT_EQ(Factory.Bindings.size(), 1u);
    EXPECT_EQ(Factory.Bindings[0].second, 0);

    // The release has already set the changed flag; it is cleared to show that the new binding
    // sets it again.
    component->ElementFlags = 0;
    component->SetHardwareNumber(7);
    EXPECT_EQ(component->GetBoundChannel(), Input(7));
    EXPECT_NE(component->IsEnabled(), 0);
    EXPECT_STREQ(Input(7)->GetUserShortText(), "PS1");
    EXPECT_NE(component->ElementFlags & ElementSettingsChanged, 0u);
    EXPECT_EQ(Factory.Bindings.back().second, 1);
}

TEST_F(ComponentTest, TheDestructorReleasesTheChannel)
{
    auto component = InputComponent(PressureSwitchOn5);
    component->Initialise();
    // The address is kept only to compare it with the recorded notice; it must not be dereferenced
    // after the reset.
    TKroElement* element = component.get();
    component.reset();
    EXPECT_EQ(Input(5)->IsUsed(), 0);
    EXPECT_EQ(Input(5)->GetUserObject(), nullptr);
    EXPECT_EQ(Factory.Bindings.back(), std::make_pair(element, 0));
}

TEST_F(ComponentTest, StateTextsFollowTheChannelAndTheInversion)
{
    // Bit 1 of cfg decides which input level counts as which state: for PS with cfg 3 an input of
    // 1 shows "|", and with cfg 1 an input of 0 does. The type code picks the pair of symbols, so
    // XX shows a different one for the same input.
    struct Case {
        const char* Type;
        const char* Configuration;
        uint8_t Input;
        const char* Text;
    } cases[] = {
        { "PS", "3", 1, "|" },
        { "PS", "3", 0, "-" },
        { "PS", "1", 1, "-" },
        { "PS", "1", 0, "|" },
        { "XX", "3", 1, "l" },
    };
    for (const Case& c : cases) {
        WriteDigitalInput(5, c.Input);
        // The component lives for one round only; its destructor releases IN5, so the next case
        // can bind the same channel.
        auto component = InputComponent(std::string("<ttl>") + c.Type + "</ttl>\n<cfg>" + c.Configuration
            + "</cfg>\n<hwif>\n<hwn>5</hwn>\n<hwt>3</hwt>\n</hwif>\n");
        component->Initialise();
        EXPECT_STREQ(component->GetStateText(), c.Text) << c.Type << " cfg " << c.Configuration << " in " << +c.Input;
        EXPECT_STREQ(Input(5)->LinkedObjectText(), c.Text) << "the channel shows the same text";
    }
}

TEST_F(ComponentTest, SetInvertedMarksAChangedSetting)
{
    auto component = InputComponent("");
    // A new component has cfg 3, with the inversion bit set. Setting it again changes nothing and
    // must not mark the settings; clearing it leaves 1.
    component->SetInverted(1);
    EXPECT_EQ(component->ElementFlags, 0u) << "already set";
    component->SetInverted(0);
    EXPECT_EQ(component->GetConfigured(), 1);
    EXPECT_EQ(component->IsInverted(), 0);
    EXPECT_EQ(component->ElementFlags, uint32_t(ElementSettingsChanged));
}

TEST_F(ComponentTest, DemandsSwitchTheComponentOnAndAskForARedraw)
{
    auto component = InputComponent("");
    TKroActivator requester;
    TKroControl control(1003, component.get());
    // A new component already asks for a redraw, so the request is cleared before each step to
    // show which call raises it.
    component->ClearState(VsRedraw);
    control.AddDemand(&requester, 1, 0);
    EXPECT_EQ(component->ElementFlags, uint32_t(ElementOn));
    EXPECT_TRUE(component->HasState(VsRedraw));
    component->ClearState(VsRedraw);
    component->ControlOn(0);
    EXPECT_FALSE(component->HasState(VsRedraw)) << "no change, no redraw";
    control.RemoveDemand(&requester);
    EXPECT_EQ(component->ElementFlags, 0u);
    EXPECT_TRUE(component->HasState(VsRedraw));
}

TEST_F(ComponentTest, MarkFromListLooksAtTheDataWordsOfTheDemands)
{
    auto component = InputComponent("");
    TKroControl control(2102, component.get());
    TKroActivator production, rinse;
    control.AddDemand(&rinse, 0x2, 0);
    // The mark depends on whether a demand shares a bit with the given mask: 0x2 & 0x1 is 0, so
    // the first demand leaves the component unmarked, and adding 0x1 marks it.
    component->MarkFromList(&control, 0x1);
    EXPECT_EQ(component->ElementFlags & ElementMarked, 0u);
    control.AddDemand(&production, 0x1, 0);
    component->MarkFromList(&control, 0x1);
    EXPECT_NE(component->ElementFlags & ElementMarked, 0u);
    control.RemoveDemand(&production);
    component->MarkFromList(&control, 0x1);
    EXPECT_EQ(component->ElementFlags & ElementMarked, 0u) << "the mark is taken anew each time";
}

TEST_F(ComponentTest, OutputsSwitchTheBoundRelay)
{
    TKroComponent component(2100);
    component.HardwareInterface->AddItem(new TKroHwRelayItem);
    LoadFrom(component, "<element>\n<hwif>\n<hwn>3</hwn>\n<hwt>1</hwt>\n</hwif>\n</element>\n");
    component.OutputOn();
    EXPECT_EQ(component.ElementFlags, uint32_t(ElementOutputOn)) << "the flag follows the command unbound too";
    // The flag is taken back before the binding, so that the relay is switched only by the
    // commands that follow.
    component.OutputOff();
    component.Initialise();
    HKroHardware* out3 = component.GetBoundChannel();
    ASSERT_NE(out3, nullptr);
    EXPECT_STREQ(out3->GetName(), "OUT3");
    component.OutputOn();
    EXPECT_EQ(out3->GetState(), 1);
    EXPECT_NE(component.ElementFlags & ElementOutputOn, 0u);
    component.OutputOff();
    EXPECT_EQ(out3->GetState(), 0);
    EXPECT_EQ(component.ElementFlags & ElementOutputOn, 0u);
}

TEST_F(ComponentTest, RedrawRequestsOfABoundComponent)
{
    auto component = InputComponent(PressureSwitchOn5);
    EXPECT_EQ(component->TakeRedrawRequest(), 0) << "unbound";
    component->Initialise();
    component->ElementFlags = 0;

    // An exposed component needs a redraw bit, either the plain or the queued one, and neither
    // half is enough alone. A changed element state is taken even when nothing is exposed.
    struct Case {
        uint32_t State;
        uint32_t Flags;
        int Taken;
    } cases[] = {
        { VsExposed | VsRedraw, 0, 1 },
        { VsExposed | VsRedrawQueued, 0, 1 },
        { VsRedraw, 0, 0 },
        { VsExposed, 0, 0 },
        { 0, ElementStateChanged, 1 },
    };
    for (const Case& c : cases) {
        component->State = c.State;
        component->ElementFlags = c.Flags;
        EXPECT_EQ(component->TakeRedrawRequest(), c.Taken) << std::hex << c.State << " " << c.Flags;
    }

    component->State = VsExposed | VsRedraw | VsRedrawQueued;
    ASSERT_EQ(component->TakeRedrawRequest(), 1);
    EXPECT_EQ(component->State, uint32_t(VsExposed | VsRedrawQueued)) << "without a screen drawing is direct";

    TKroScreen screen(800, 480);
    // With direct drawing off, taking a request clears the queued bit and leaves the plain one,
    // the reverse of the case without a screen.
    screen.DirectDrawing = 0;
    Registry.RegScreen = &screen;
    component->State = VsExposed | VsRedraw | VsRedrawQueued;
    EXPECT_EQ(component->TakeRedrawRequest(), 1);
    EXPECT_EQ(component->State, uint32_t(VsExposed | VsRedraw)) << "a queued redraw is taken";
    // The screen is a local object, so the registry must drop it before the test ends.
    Registry.RegScreen = nullptr;
}

TEST_F(ComponentTest, EditorPagesComeFromTheFactory)
{
    auto component = InputComponent("");
    EXPECT_EQ(component->CreateEditorPage(TKroRect { 0, 0, 10, 10 }), nullptr) << "no factory makes one";
}

} // namespace
