/*
 * Exercises items that pair a control with a state, first in lists built from an element list,
 * then alone, then saved and loaded. Build picks controls whose kind bits match a mask and gives
 * their items a start state; name, enabling and owner come from the control. State is the accepted
 * choice and RequestedState the edited one until CommitRequested takes it over. Bits 0-6 are the
 * choice, while bit 7 is kept but counts as no change. Stored bytes name no control, so list order
 * alone ties them to their items.
 */
#include "process/TKroElementList.h"
#include "process/TKroRelatedObject.h"
#include "process/TKroRelatedObjectList.h"
#include "support/LineStream.h"
#include "support/RecordText.h"
#include "support/RecordingViewFactory.h"
#include "support/TestElements.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A monitor-like control: a phase item (0x800008) listed by the alarm
// outputs (0x10).
constexpr uint32_t WatchFlags = 0x800018;

// An element that owns two controls chained through their link word.
class TwoControls : public TestElement {
public:
    TwoControls()
        : TestElement(10, "CM")
        , Low(11, this)
        , High(12, this)
    {
        Low.SetFlags(WatchFlags);
        High.SetFlags(WatchFlags);
        Low.Link = &High;
        Low.SetName("min");
        High.SetName("max");
    }
    TKroControl* GetOwnedControls(int& count) override
    {
        count = 2;
        return &Low;
    }
    TKroControl Low;
    TKroControl High;
};

// A unit, three components and a measurement, as the start-up lists them.
class RelatedObjectTest : public ::testing::Test {
protected:
    TKroElementList List;
    TestUnitKind* Unit = new TestUnitKind;
    TestSwitchKind* Components[3] = { new TestSwitchKind(2100), new TestSwitchKind(2101), new TestSwitchKind(2102) };
    TwoControls* Measurement = new TwoControls;

    void SetUp() override
    {
        List.Insert(Unit);
        List.Insert(Components[0]);
        List.Insert(Measurement);
        List.Insert(Components[1]);
        List.Insert(Components[2]);
        for (TestSwitchKind* component : Components)
            component->LoadTexts();
    }

    // Flattens a list into the control pointers of its items in link order, so one comparison
    // checks identity and order. The cast holds only for lists made of TKroRelatedObject items.
    static std::vector<TKroControl*> Controls(TKroRelatedObjectList& list)
    {
        std::vector<TKroControl*> controls;
        for (TKroObject* item = list.First; item; item = item->Link)
            controls.push_back(static_cast<TKroRelatedObject*>(item)->GetControl());
        return controls;
    }
};

TEST_F(RelatedObjectTest, AUnitListsItsComponentsInElementOrder)
{
    List.NotifyRelated(&List);
    TKroRelatedObjectList& units = *Unit->RelatedList;
    EXPECT_EQ(Controls(units), (std::vector<TKroControl*> { Components[0]->ReferenceControl,
                                   Components[1]->ReferenceControl, Components[2]->ReferenceControl }));
    EXPECT_EQ(units.ItemCount(), 3);
}

TEST_F(RelatedObjectTest, OwnedControlsAreWalkedThroughTheirLinks)
{
    TKroRelatedObjectList phase;
    // The actuators (0xA00008) and the measurement's controls (0x800018) both carry the two bits
    // of 0x800008. Of these only the measurement's controls have bit 0x10, which is why the alarm
    // list below leaves the actuators out.
    phase.Build(&List, 0x800008, 0);
    EXPECT_EQ(Controls(phase), (std::vector<TKroControl*> { &Components[0]->Actuator, &Measurement->Low,
                                   &Measurement->High, &Components[1]->Actuator, &Components[2]->Actuator }));

    TKroRelatedObjectList alarms;
    alarms.Build(&List, 0x10, 0xFF);
    EXPECT_EQ(Controls(alarms), (std::vector<TKroControl*> { &Measurement->Low, &Measurement->High }));
    EXPECT_EQ(alarms.FirstItem()->State, 0xFF);
    EXPECT_EQ(alarms.FirstItem()->GetState(), 0x7F) << "bit 7 is not part of the choice";
    EXPECT_EQ(alarms.FirstItem()->RequestedState, 0xFFu);

    // The list still holds two items here and nothing matches 0x1000, so a count of 0 shows that
    // Build dropped the old items first.
    alarms.Build(&List, 0x1000, 0);
    EXPECT_EQ(alarms.ItemCount(), 0) << "a new build starts empty";
}

TEST_F(RelatedObjectTest, ItemsAnswerForTheirControl)
{
    TKroRelatedObjectList phase;
    phase.Build(&List, 0x800008, 0);
    TKroRelatedObject* item = phase.FirstItem();
    EXPECT_STREQ(item->Name(), "SW");
    EXPECT_EQ(item->KindBits(), 0xA00008u);
    EXPECT_EQ(item->Target(), &Components[0]->Actuator);
    EXPECT_EQ(item->GetOwnerElement(), Components[0]);
    EXPECT_NE(item->IsEnabled(), 0);
    Components[0]->Actuator.Disable();
    EXPECT_EQ(item->IsEnabled(), 0);
    EXPECT_EQ(item->GetItemFlags(), 0u);
    EXPECT_EQ(item->CreateEditorPage(TKroRect { 0, 0, 10, 10 }), nullptr);

    item->NotifyControl(31);
    EXPECT_EQ(Components[0]->ActuatorEvents, (std::vector<uint32_t> { 31 }));
}

TEST(RelatedObject, CommitTakesTheRequestedStateOnce)
{
    TKroControl control(1, nullptr);
    TKroRelatedObject item(&control);
    item.SetStateBits(0x80);
    EXPECT_EQ(item.CommitRequested(), 0) << "nothing was requested";
    // SetStateBits put 0x80 in both State and RequestedState, so the toggle makes the request
    // 0x81, which differs in a choice bit. The commit copies it whole, and the next one finds
    // nothing to take.
    item.RequestedState ^= 0x1;
    EXPECT_NE(item.CommitRequested(), 0);
    EXPECT_EQ(item.State, 0x81);
    EXPECT_EQ(item.CommitRequested(), 0);
    // 0x81 and 0x01 differ only in bit 7, so the commit returns 0, yet State still takes the
    // request: a return of 0 does not mean that State is unchanged.
    item.RequestedState = 0x01;
    EXPECT_EQ(item.CommitRequested(), 0) << "bit 7 is not a change of the choice";
    EXPECT_EQ(item.State, 0x01);
}

TEST(RelatedObject, HasChangedSeesEachChangeOnceAndTheOwnersModeChange)
{
    class ModeOwner : public TestElement {
    public:
        ModeOwner()
            : TestElement(0, "MO")
        {
        }
        int TakeModeChange() override
        {
            int taken = Pending;
            Pending = 0;
            return taken;
        }
        int Pending = 0;
    };
    ModeOwner owner;
    TKroControl control(1, &owner);
    TKroRelatedObject item(&control);
    EXPECT_EQ(item.HasChanged(), 0);
    item.SetStateBits(0x2);
    EXPECT_NE(item.HasChanged(), 0);
    EXPECT_EQ(item.HasChanged(), 0);
    // The bits are added to those already set: 0x02 becomes 0x82, and 0x82 & 0x7F is still 0x02.
    // Had they replaced the old ones, losing bit 1 would have counted as a change.
    item.SetStateBits(0x80);
    EXPECT_EQ(item.HasChanged(), 0) << "only bits 0-6 count";
    owner.Pending = 1;
    EXPECT_NE(item.HasChanged(), 0);
    EXPECT_EQ(item.HasChanged(), 0);
}

TEST(RelatedObject, ReportsItsChoiceWhileItsControlIsEnabled)
{
    TKroControl control(1, nullptr);
    control.SetName("Raw water pump");
    TKroRelatedObject item(&control);
    item.SetStateBits(0x85);
    LineStream report;
    item.WriteReport(&report);
    control.Disable();
    // The control is disabled by now and adds no line, so the report keeps just the first one,
    // where 0x85 shows as 0x85 & 0x7F = 5.
    item.WriteReport(&report);
    EXPECT_EQ(report.Lines, (std::vector<std::string> { " Raw water pump     : 5" }));
}

TEST(RelatedObject, EditorWidgetIsTheControlsCheckBoxOnBitZero)
{
    RecordingViewFactory factory;
    TKroControl control(1, nullptr);
    control.SetName("Valve");
    TKroRelatedObject item(&control);
    std::unique_ptr<TKroView> widget(item.CreateEditorWidget(5000, TKroRect { 0, 20, 100, 62 }));
    ASSERT_EQ(factory.CheckBoxes.size(), 1u);
    EXPECT_EQ(factory.CheckBoxes[0].Mask, 1u);
    // The box is bound to RequestedState, so an edit changes bit 0 there and State waits for
    // CommitRequested.
    EXPECT_EQ(factory.CheckBoxes[0].Word, &item.RequestedState);
    EXPECT_EQ(factory.CheckBoxes[0].Label, "Valve");
}

// A list of items over free controls, for the "rellist" cases.
class RellistTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so declaring the controls before List keeps them
    // valid until the list that points to them is gone.
    TKroControl Controls[3] = { TKroControl(1, nullptr), TKroControl(2, nullptr), TKroControl(3, nullptr) };
    TKroRelatedObjectList List;

    void Fill(int count, uint8_t bits)
    {
        for (int i = 0; i < count; ++i) {
            auto* item = new TKroRelatedObject(&Controls[i]);
            item->SetStateBits(bits);
            List.Append(item);
        }
    }
    // Walks i links from the first item, so i must be below the number of items filled in. One
    // past the last gives null, and a larger i would follow that null.
    TKroRelatedObject* Item(int i)
    {
        TKroObject* item = List.First;
        while (i-- > 0)
            item = item->Link;
        return static_cast<TKroRelatedObject*>(item);
    }
};

TEST_F(RellistTest, SavesOneStateByteAPositionInHexadecimal)
{
    Fill(2, 0);
    Item(0)->SetStateBits(0x7F);
    EXPECT_EQ(SavedText(List), "<rellist>\n<r>7F</r>\n<r>00</r>\n</rellist>\n");
}

TEST_F(RellistTest, LoadsByPositionAndTheRestKeepTheirBuiltState)
{
    Fill(3, 0x7F);
    LoadFrom(List, "<rellist>\n<r>01</r>\n<r>8A</r>\n</rellist>\n");
    EXPECT_EQ(Item(0)->State, 0x01);
    EXPECT_EQ(Item(0)->RequestedState, 0x01u);
    EXPECT_EQ(Item(1)->State, 0x8A);
    EXPECT_EQ(Item(1)->RequestedState, 0x8Au);
    EXPECT_EQ(Item(2)->State, 0x7F) << "no stored byte for the third item";
    EXPECT_EQ(Item(2)->RequestedState, 0x7Fu);
}

TEST_F(RellistTest, SurplusBytesAreIgnoredAndBadDigitsReadAsTheReaderGives)
{
    Fill(1, 0);
    LoadFrom(List, "<rellist>\n<r>zz</r>\n<r>05</r>\n</rellist>\n");
    EXPECT_EQ(Item(0)->State, 0xFF);
    EXPECT_EQ(Item(0)->RequestedState, 0xFFu);
    EXPECT_EQ(List.ItemCount(), 1);
}

TEST_F(RellistTest, WithoutARellistEveryRequestedStateFollowsItsState)
{
    Fill(2, 0x7F);
    // The pending 0x03 is dropped: with no rellist to read, loading still sets RequestedState back
    // to State, here 0x7F, so the old edit cannot be committed later.
    Item(1)->RequestedState = 0x3;
    LoadFrom(List, "<other>\n</other>\n");
    EXPECT_EQ(Item(0)->State, 0x7F);
    EXPECT_EQ(Item(1)->RequestedState, 0x7Fu);
}

TEST_F(RellistTest, ReportsEveryItemInOrder)
{
    Fill(3, 0);
    Controls[0].SetName("A");
    Controls[1].SetName("B");
    Controls[2].SetName("C");
    Item(1)->SetStateBits(1);
    Controls[2].Disable();
    LineStream report;
    List.WriteReport(&report);
    EXPECT_EQ(report.Lines, (std::vector<std::string> { " A                  : 0", " B                  : 1" }));
}

TEST_F(RelatedObjectTest, TheUnitsRellistTravelsInsideItsElementGroup)
{
    List.NotifyRelated(&List);
    Unit->RelatedList->FirstItem()->SetStateBits(0x7F);
    const std::string saved = SavedText(static_cast<TKroStreamable&>(*Unit));
    EXPECT_EQ(saved,
        "<element>\n<ttl>UN</ttl>\n<eid>0</eid>\n<usr>?</usr>\n<rf>1</rf>\n<cfg>1</cfg>\n<wne>1000</wne>\n"
        "<wnp>2000</wnp>\n<rellist>\n<r>7F</r>\n<r>00</r>\n<r>00</r>\n</rellist>\n</element>\n");

    TestUnitKind copy;
    // The copy gets two items over other controls, while the saved text has three bytes. Loading
    // goes by position, so 7F and 00 land on these two and the last byte is left over.
    copy.RelatedList->Append(new TKroRelatedObject(&Measurement->Low));
    copy.RelatedList->Append(new TKroRelatedObject(&Measurement->High));
    LoadFrom(static_cast<TKroStreamable&>(copy), saved);
    EXPECT_EQ(copy.RelatedList->FirstItem()->State, 0x7F);
    EXPECT_EQ(static_cast<TKroRelatedObject*>(copy.RelatedList->FirstItem()->Link)->State, 0);
}

} // namespace
