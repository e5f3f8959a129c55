#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "gui/Colours.h"
#include "gui/TKroScreen.h"
#include "process/TKroElementList.h"
#include "process/TKroUnit.h"
#include "process/TKroUnitInfo.h"
#include "process/TKroUnitProcess.h"
#include "support/TestElements.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A screen that counts the fills of the page's background colour.
class FillCountingScreen : public TKroScreen {
public:
    FillCountingScreen()
        : TKroScreen(800, 480)
    {
    }
    // The comparison adds 1 or 0, so a fill in another colour leaves the count alone and one page
    // drawing shows as exactly one fill.
    void FillRect(int32_t, int32_t, int32_t, int32_t, uint8_t colour) override { Fills += colour == ColWhite; }

    int Fills = 0;
};

// A process that offers an information view, with a note of the argument.
class InfoProcess : public TKroView, public TKroUnitProcess {
public:
    InfoProcess()
        : TKroView(TKroRect { 0, 0, 10, 10 })
    {
    }
    void ApplyUnitSelection(TKroRelatedObjectList*) override { }
    void SetCommandBase(uint32_t) override { }
    void GetStatusText(char*, size_t, char*, size_t) override { }
    TKroView* CreateInformationView(int32_t argument) override
    {
        Arguments.push_back(argument);
        return new TKroView(TKroRect { 0, 0, 100, 20 });
    }

    std::vector<int32_t> Arguments;
};

// An element that counts its status updates.
class CountingElement : public TestElement {
public:
    CountingElement()
        : TestElement(0, "CE")
    {
    }
    int UpdateStatus() override
    {
        ++Updates;
        return 0;
    }

    int Updates = 0;
};

class UnitInfoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Registry.RegScreen = &Screen;
        Registry.RegElementList = &List;
        Registry.RegScheme = &Scheme;
        List.Insert(Counting);
        List.Insert(Unit);
        Unit->AddProcess(Process);
    }
    // Runs before the fixture's members are destroyed, so the registry keeps no pointers to the
    // screen, list or scheme once they are gone.
    void TearDown() override { Registry = ObjectRegistry {}; }

    FillCountingScreen Screen;
    TKroElementList List;
    TKroGroup Scheme { TKroRect {} };
    // SetUp hands this element and the unit to List, and the process to the unit. The fixture
    // therefore deletes none of the three itself.
    CountingElement* Counting = new CountingElement;
    TKroUnit* Unit = new TKroUnit(3000, TKroRect { 0, 0, 799, 479 });
    InfoProcess* Process = new InfoProcess;

    TKroUnitInfo* Page() const { return Unit->GetInfoPage(); }
};

TEST_F(UnitInfoTest, ThePageFillsTheClientRectangleOfTheUnit)
{
    // The unit spans 0,0 to 799,479. The page stays 1 inside the left and right edges, 21 below
    // the top and 41 above the bottom: 479 - 41 = 438.
    EXPECT_EQ(Page()->Bounds(), (TKroRect { 1, 21, 798, 438 }));
    EXPECT_EQ(Page()->GetReferenceList(), Unit->RelatedList);
    EXPECT_EQ(Page()->GetSource(), nullptr);
    EXPECT_EQ(Page()->Owner, nullptr) << "not one of the unit's children, which are its processes";
}

TEST_F(UnitInfoTest, ElementsUpdateOnceASecondAndWhenTheAlarmDialogClosed)
{
    struct Case {
        uint32_t What;
        uint8_t Ticks;
        uint32_t PassFlags;
        int Updates;
    };
    // The second bit counts only in a tick event: the third row carries it without EvTick and
    // updates nothing. The last row needs no tick at all, as the pass flag alone triggers the
    // update.
    const Case cases[] = {
        { EvTick, Tick100Ms, 0, 0 },
        { EvTick, Tick100Ms | TickSecond, 0, 1 },
        { 0, TickSecond, 0, 0 },
        { EvTouch, 0, PassAlarmDialogClosed, 1 },
    };
    for (const Case& c : cases) {
        Counting->Updates = 0;
        TKroEvent event;
        event.What = c.What;
        event.TickBits = c.Ticks;
        event.PassFlags = c.PassFlags;
        Unit->HandleEvent(event);
        EXPECT_EQ(Counting->Updates, c.Updates) << c.What << " " << int(c.Ticks) << " " << c.PassFlags;
    }

    Unit->Conceal();
    Counting->Updates = 0;
    TKroEvent event;
    event.What = EvTick;
    event.TickBits = TickSecond;
    Unit->HandleEvent(event);
    EXPECT_EQ(Counting->Updates, 0) << "a concealed unit passes nothing to its page";
}

TEST_F(UnitInfoTest, RefillingShowsTheSourcesInformationView)
{
    Page()->Refill();
    EXPECT_EQ(Page()->First, nullptr) << "no source";

    // Setting the source alone is not what the test relies on; applying the unit's settings
    // refills the page, which asks the source once, with the argument 40.
    Page()->SetSource(Process);
    Unit->ApplySettings();
    EXPECT_EQ(Process->Arguments, (std::vector<int32_t> { 40 }));
    ASSERT_NE(Page()->First, nullptr);
    // The view was made at 0,0 to 100,20 and is shifted by the page's origin 1,21, giving 101,41.
    EXPECT_EQ(Page()->First->Bounds(), (TKroRect { 1, 21, 101, 41 })) << "a row of the page";
    Page()->Refill();
    EXPECT_EQ(Page()->First, Page()->Last) << "the old view is gone";
}

TEST_F(UnitInfoTest, ThePageHasTheSchemeAndTheElementsRedrawnOverIt)
{
    // Direct drawing marks views with VsRedraw and a queuing screen with VsRedrawQueued. Both bits
    // are cleared first, so that a set bit can come only from this drawing.
    for (uint8_t direct : { 1, 0 }) {
        Screen.DirectDrawing = direct;
        Scheme.ClearState(VsRedraw | VsRedrawQueued);
        List.ClearState(VsRedraw | VsRedrawQueued);
        Screen.Fills = 0;
        Page()->Draw();
        const uint32_t bit = direct ? VsRedraw : VsRedrawQueued;
        EXPECT_EQ(Screen.Fills, 1) << "the page's background";
        EXPECT_TRUE(Scheme.State & bit);
        EXPECT_TRUE(Counting->State & bit) << "every element";
        EXPECT_FALSE(Scheme.State & (VsRedraw | VsRedrawQueued) & ~bit);
    }
}

TEST_F(UnitInfoTest, OnTheDirectDisplayTheUnitDrawsItsPageOnlyWhenDue)
{
    Unit->Draw();
    EXPECT_EQ(Screen.Fills, 1) << "due at first";
    EXPECT_EQ(Unit->RedrawPending, 0);
    Unit->Draw();
    EXPECT_EQ(Screen.Fills, 1);

    Unit->SetState(VsRedrawQueued);
    Unit->Draw();
    EXPECT_EQ(Screen.Fills, 2);
    EXPECT_FALSE(Unit->State & (VsRedraw | VsRedrawQueued));

    Unit->Expose();
    Unit->Draw();
    EXPECT_EQ(Screen.Fills, 3) << "exposing the unit makes the page due";

    Screen.DirectDrawing = 0;
    Unit->Draw();
    Unit->Draw();
    EXPECT_EQ(Screen.Fills, 5) << "a queuing screen gets the page every time";

    Unit->Conceal();
    Unit->Draw();
    EXPECT_EQ(Screen.Fills, 5);
}

} // namespace
