/*
 * Checks how a control collects demands from requesters and switches its owner on and off. Each
 * demand adds an item to the control's list and is passed to the owner; a release removes one
 * item, and the owner is switched off once the list is empty. A test element records those calls
 * so that they can be counted. The last tests look at the widgets a control requests from a
 * registered factory and at how they are tied to the requested state.
 */
#include "process/TKroActivator.h"
#include "process/TKroActuator.h"
#include "process/TKroControl.h"
#include "process/TKroReference.h"
#include "process/TKroRelatedObject.h"
#include "support/RecordingViewFactory.h"
#include "support/TestElements.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(Control, StartsSwitchedOnEnabledAndDemandedWithItsKindAndOwner)
{
    TestElement owner(40, "PR");
    TKroControl control(41, &owner);
    // 7 is the switched-on, enabled and demanded bits together. The demanded bit is set from the
    // start, although the demand list is still empty.
    EXPECT_EQ(control.ControlState, 7);
    EXPECT_EQ(control.Number(), 41u);
    EXPECT_EQ(control.GetOwner(), &owner);
    EXPECT_EQ(control.KindBits(), 0u);
    EXPECT_NE(control.IsEnabled(), 0);
    EXPECT_EQ(control.DemandList.First, nullptr);
    EXPECT_STREQ(control.Name(), "");
    EXPECT_STREQ(control.GetDescription(), "");
    EXPECT_EQ(control.GetOwnerStateText(1), nullptr);
    EXPECT_EQ(control.IsArmed(), 0);
    EXPECT_EQ(control.HasFlag80(), 0);
    EXPECT_EQ(control.IsChanged(), 0);
    EXPECT_EQ(control.IsActive(), 0);
}

TEST(Control, KeepsItsOwnCopyOfTheName)
{
    TKroControl control(1, nullptr);
    char name[] = "Pump";
    control.SetName(name);
    // The caller's buffer is changed after the call, which would show through if the control had
    // kept only the pointer.
    name[0] = 'D';
    EXPECT_STREQ(control.Name(), "Pump");
    EXPECT_STREQ(control.GetMessageText(), "Pump");
}

TEST(Control, SwitchingAndFlagsChangeTheirOwnBits)
{
    TKroControl control(1, nullptr);
    control.SwitchOff();
    EXPECT_EQ(control.ControlState, ControlDemanded) << "off clears the switched-on and enabled bits";
    EXPECT_EQ(control.IsEnabled(), 0);
    control.SwitchOn();
    EXPECT_EQ(control.ControlState, 7);
    // Disable clears the enabled bit alone, while SwitchOff above clears the switched-on bit with
    // it.
    control.Disable();
    EXPECT_EQ(control.ControlState, ControlSwitchedOn | ControlDemanded);
    control.Enable();
    EXPECT_EQ(control.ControlState, 7);

    // Flags add up and are cleared one by one: 0x800008 and 0x10 make 0x800018, and taking away
    // 0x8 leaves 0x800010.
    control.SetFlags(0x800008);
    control.SetFlags(0x10);
    control.ClearFlags(0x8);
    EXPECT_EQ(control.KindBits(), 0x800010u);
}

TEST(Control, TwoRequestersKeepTheOwnerOnUntilBothReleased)
{
    TestElement owner(2100, "RL");
    TKroActuator actuator(2100, &owner);
    TKroActivator first;
    TKroActivator second;

    actuator.AddDemand(&first, 1, 40);
    EXPECT_TRUE(owner.ElementFlags & ElementOn);
    // The owner is already on, yet it is called again, because the second demand brings its own
    // value, 60 instead of 40.
    actuator.AddDemand(&second, 0, 60);
    EXPECT_EQ(owner.OnValues, (std::vector<uint32_t> { 40, 60 })) << "every demand reaches the owner";

    actuator.RemoveDemand(&first);
    EXPECT_TRUE(owner.ElementFlags & ElementOn) << "the second requester still holds it";
    EXPECT_EQ(owner.OffCount, 0);
    EXPECT_TRUE(actuator.ControlState & ControlDemanded);
    ASSERT_NE(actuator.DemandList.First, nullptr);
    EXPECT_EQ(actuator.DemandList.First->Target(), &second);

    actuator.RemoveDemand(&second);
    EXPECT_FALSE(owner.ElementFlags & ElementOn);
    EXPECT_EQ(owner.OffCount, 1);
    EXPECT_FALSE(actuator.ControlState & ControlDemanded);
    EXPECT_EQ(actuator.DemandList.First, nullptr);
}

TEST(Control, TheSameRequesterTwiceHoldsTwoItems)
{
    TestElement owner(2100, "RL");
    TKroControl control(2100, &owner);
    TKroActivator requester;
    // Demands are not merged by requester, so every AddDemand needs its own RemoveDemand. The
    // first release takes out one of the two items and the owner stays on.
    control.AddDemand(&requester, 0, 1);
    control.AddDemand(&requester, 0, 1);
    control.RemoveDemand(&requester);
    EXPECT_EQ(owner.OffCount, 0);
    EXPECT_TRUE(owner.ElementFlags & ElementOn);
    control.RemoveDemand(&requester);
    EXPECT_EQ(owner.OffCount, 1);
}

TEST(Control, ADemandOnASwitchedOffControlIsIgnored)
{
    TestElement owner(2100, "RL");
    TKroControl control(2100, &owner);
    TKroActivator requester;
    // The control must be off before the demand arrives: the request is then dropped rather than
    // stored, and the owner is not called.
    control.SwitchOff();
    control.AddDemand(&requester, 0, 5);
    EXPECT_EQ(control.DemandList.First, nullptr);
    EXPECT_TRUE(owner.OnValues.empty());
    EXPECT_FALSE(owner.ElementFlags & ElementOn);
}

TEST(Control, ReleasingAnUnknownRequesterLeavesTheOthers)
{
    TestElement owner(2100, "RL");
    TKroControl control(2100, &owner);
    TKroActivator holder;
    TKroActivator stranger;
    control.AddDemand(&holder, 0, 1);
    control.RemoveDemand(&stranger);
    EXPECT_EQ(owner.OffCount, 0);
    ASSERT_NE(control.DemandList.First, nullptr);
    EXPECT_EQ(control.DemandList.First->Target(), &holder);

    // With nothing demanded a release switches the owner off and clears the
    // demanded bit the control was created with.
    TKroControl idle(2101, &owner);
    // A control looks only at its own list. This one is empty, so the owner is switched off even
    // though the other control still holds a demand on it.
    idle.RemoveDemand(&stranger);
    EXPECT_EQ(owner.OffCount, 1);
    EXPECT_FALSE(idle.ControlState & ControlDemanded);
}

TEST(Control, WithoutOwnerDemandsAreStillCounted)
{
    // A null owner is allowed: the list and the demanded bit work as usual, and there is just
    // nobody to switch.
    TKroControl control(1000, nullptr);
    TKroActivator requester;
    control.AddDemand(&requester, 0, 1);
    EXPECT_TRUE(control.ControlState & ControlDemanded);
    control.RemoveDemand(&requester);
    EXPECT_FALSE(control.ControlState & ControlDemanded);
}

TEST(Control, DemandItemsCarryTheirData)
{
    TKroActivator requester;
    TKroActivatorItem item(&requester, 0x1);
    EXPECT_EQ(item.Target(), &requester);
    EXPECT_EQ(item.GetData(), 0x1u);

    TKroControl control(1, nullptr);
    control.AddDemand(&requester, 0x5, 1);
    ASSERT_NE(control.DemandList.First, nullptr);
    // The list hands out its general item type, so the cast is needed to reach the data word. It
    // relies on the list holding activator items.
    EXPECT_EQ(static_cast<TKroActivatorItem*>(control.DemandList.First)->GetData(), 0x5u);
}

TEST(Control, ReferenceAndActuatorCarryTheirCapabilityFlags)
{
    TestElement owner(2100, "RL");
    TKroReference reference(2100, &owner);
    TKroActuator actuator(2100, &owner);
    EXPECT_EQ(reference.KindBits(), 0x3u);
    EXPECT_EQ(actuator.KindBits(), 0xA00008u);
    EXPECT_EQ(actuator.EditorKind, ActuatorCheckBox);
    EXPECT_EQ(owner.ReferenceControl->KindBits(), 0x3u) << "every element owns such a reference";
    EXPECT_EQ(owner.ReferenceControl->Number(), 2100u);
    EXPECT_EQ(owner.ReferenceControl->GetOwner(), &owner);
}

TEST(Control, ActuatorPassesItsNoticeToTheOwner)
{
    TestElement owner(2110, "SS");
    TKroActuator actuator(2110, &owner);
    actuator.NotifyOwnerView(17);
    TKroControl plain(2110, &owner);
    // Only the actuator forwards the notice. The plain control ignores it, so 18 does not appear
    // in the owner's record.
    plain.NotifyOwnerView(18);
    EXPECT_EQ(owner.ActuatorEvents, (std::vector<uint32_t> { 17 }));
}

TEST(ControlEditorWidget, NoneWithoutARegisteredFactory)
{
    TestElement owner(2100, "RL");
    TKroControl control(2100, &owner);
    TKroRelatedObject item(&control);
    EXPECT_EQ(control.CreateEditorWidget(&item, 0, 1, TKroRect { 0, 0, 100, 40 }), nullptr);
}

TEST(ControlEditorWidget, ACheckBoxOnTheRequestedStateWithTheMask)
{
    // Creating the factory is enough to make it available to the control; the test does not
    // install it separately.
    RecordingViewFactory factory;
    TestElement owner(1000, "LS");
    TKroControl control(1000, &owner);
    control.SetName("Level");
    TKroRelatedObject item(&control);
    std::unique_ptr<TKroView> widget(control.CreateEditorWidget(&item, 0, 0x7F, TKroRect { 0, 10, 100, 52 }));
    ASSERT_NE(widget, nullptr);
    ASSERT_EQ(factory.CheckBoxes.size(), 1u);
    EXPECT_EQ(factory.CheckBoxes[0].Label, "Level");
    // The check box works directly on the item's word, so the item has to outlive the widget. Here
    // the widget is declared later and is therefore destroyed first.
    EXPECT_EQ(factory.CheckBoxes[0].Word, &item.RequestedState);
    EXPECT_EQ(factory.CheckBoxes[0].Mask, 0x7Fu);
    EXPECT_EQ(factory.CheckBoxes[0].Rect, (TKroRect { 0, 10, 100, 52 }));
}

TEST(ControlEditorWidget, ActuatorCheckBoxTakesTheMaskAsItsOnValue)
{
    RecordingViewFactory factory;
    TestElement owner(2100, "RL");
    TKroActuator actuator(2100, &owner);
    TKroRelatedObject item(&actuator);
    // A state of 0x40 shares no bit with the mask 1, so the box would appear unchecked if the
    // state were not first turned into the mask. A state of 0 stays 0.
    item.RequestedState = 0x40;
    std::unique_ptr<TKroView> on(actuator.CreateEditorWidget(&item, 0, 1, TKroRect { 0, 0, 100, 42 }));
    EXPECT_EQ(item.RequestedState, 1u) << "a requested state that is not 0 becomes the mask";
    item.RequestedState = 0;
    std::unique_ptr<TKroView> off(actuator.CreateEditorWidget(&item, 0, 1, TKroRect { 0, 0, 100, 42 }));
    EXPECT_EQ(item.RequestedState, 0u);
    EXPECT_EQ(factory.CheckBoxes.size(), 2u);
    EXPECT_TRUE(factory.ValueFields.empty());
}

TEST(ControlEditorWidget, OtherActuatorsGetAPercentageField)
{
    RecordingViewFactory factory;
    TestElement owner(2110, "SS");
    TKroActuator actuator(2110, &owner);
    actuator.SetName("Soft starter");
    // A kind other than the check box selects the numeric field with a range of 0 to 100.
    actuator.EditorKind = 2;
    TKroRelatedObject item(&actuator);
    item.RequestedState = 55;
    std::unique_ptr<TKroView> widget(actuator.CreateEditorWidget(&item, 0, 1, TKroRect { 0, 40, 100, 82 }));
    ASSERT_NE(widget, nullptr);
    ASSERT_EQ(factory.ValueFields.size(), 1u);
    const TKroValueFieldRequest& field = factory.ValueFields[0];
    EXPECT_STREQ(field.Label, "Soft starter");
    EXPECT_EQ(field.Value, &item.RequestedState);
    EXPECT_EQ(field.Minimum, 0);
    EXPECT_EQ(field.Maximum, 100);
    EXPECT_EQ(field.Decimals, 0);
    EXPECT_STREQ(field.Unit, "%");
    // The field is placed inside the requested area by fixed offsets: the first and third numbers
    // grow by 20, the second goes from 40 to 55, and the fourth from 82 to 72.
    EXPECT_EQ(field.Bounds, (TKroRect { 20, 55, 120, 72 }));
    EXPECT_EQ(field.LabelBounds, (TKroRect { -38, 0, -12, 15 }));
    // Unlike the check box, this editor must not replace the state with the mask, or 55 percent
    // would become 1.
    EXPECT_EQ(item.RequestedState, 55u) << "the field keeps the percentage";
    EXPECT_TRUE(factory.CheckBoxes.empty());
}

} // namespace
