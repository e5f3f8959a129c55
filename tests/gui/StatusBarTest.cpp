/*
 * Checks a bar that shows one of its items at a time and moves to the next as ticks are counted.
 * Tests insert items that log to a journal, feed tick events, and compare Current and TickCounter
 * with what the recording screen received. A change of item by ticks alone paints nothing;
 * painting comes from a tick with the second bit, from Draw or from removing the shown item.
 */
#include "RecordingScreen.h"
#include "core/TKroEvent.h"
#include "gui/TKroStatusBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An item that writes down its drawing and any event that reaches it.
class Item : public TKroView {
public:
    Item(std::vector<std::string>& journal, std::string tag, TKroRect bounds = {})
        : TKroView(bounds)
        , Log(journal)
        , Tag(std::move(tag))
    {
    }
    void Draw() override { Log.push_back("draw " + Tag); }
    // The tests expect no such entry, as the bar does not hand its ticks on to the items.
    void HandleEvent(TKroEvent&) override { Log.push_back("event " + Tag); }

private:
    std::vector<std::string>& Log;
    std::string Tag;
};

class StatusBarTest : public ::testing::Test {
protected:
    // Members are destroyed from the bottom up, so the bar deletes its items while the journal and
    // the recording screen still exist.
    ScreenInRegistry Display;
    std::vector<std::string> Log;
    TKroStatusBar Bar { TKroRect { 0, 450, 799, 479 } };

    Item* Add(const std::string& tag, TKroRect bounds = {})
    {
        auto* item = new Item(Log, tag, bounds);
        Bar.Insert(item);
        return item;
    }
    void Tick(uint8_t bits = Tick100Ms)
    {
        TKroEvent event;
        event.What = EvTick;
        event.TickBits = bits;
        Bar.HandleEvent(event);
    }
    std::vector<std::string>& Calls() { return Display.Screen.Calls; }
};

TEST_F(StatusBarTest, ItemsAreShownTwentyOneTicksEachInInsertionOrder)
{
    Item* a = Add("a");
    Item* b = Add("b");
    Item* c = Add("c");
    ASSERT_EQ(Bar.Current, a);
    const std::vector<TKroView*> order { a, b, c, a };
    for (size_t shown = 0; shown + 1 < order.size(); ++shown) {
        // The counter reaches 20 with the item still shown; the 21st tick moves on and sets it to
        // 0.
        for (int tick = 1; tick <= 20; ++tick) {
            Tick();
            ASSERT_EQ(Bar.Current, order[shown]) << "item " << shown << " tick " << tick;
        }
        Tick();
        EXPECT_EQ(Bar.Current, order[shown + 1]) << "after item " << shown;
        EXPECT_EQ(Bar.TickCounter, 0);
    }
    EXPECT_TRUE(Log.empty()) << "items get no events and no drawing without a second tick";
}

TEST_F(StatusBarTest, WithOneItemNothingChanges)
{
    Item* a = Add("a");
    // Fifty ticks pass two points of change, at 21 and 42, and each leads back to the same item.
    for (int tick = 0; tick < 50; ++tick)
        Tick();
    EXPECT_EQ(Bar.Current, a);
}

TEST_F(StatusBarTest, OnlyTicksCountAndOnlySecondsDraw)
{
    Add("a");
    TKroEvent event;
    // The second bit is set, but without EvTick in What the bar must not act on it.
    event.What = EvCommand | EvTouch;
    event.TickBits = TickSecond;
    Bar.HandleEvent(event);
    EXPECT_EQ(Bar.TickCounter, 0);
    EXPECT_TRUE(Calls().empty());

    Tick(Tick100Ms);
    EXPECT_EQ(Bar.TickCounter, 1);
    EXPECT_TRUE(Calls().empty());

    Tick(Tick100Ms | TickSecond);
    EXPECT_EQ(Bar.TickCounter, 2);
    EXPECT_EQ(Calls(), (std::vector<std::string> { "fill 0,450-799,479 1", "fill 0,455-799,476 0" }));
    EXPECT_EQ(Log, (std::vector<std::string> { "draw a" }));
}

TEST_F(StatusBarTest, DrawPaintsTheStripThenExposesAndDrawsTheShownItem)
{
    Item* a = Add("a");
    // Item a is hidden beforehand to show that Draw exposes it; b waits its turn and is not drawn.
    a->Conceal();
    Add("b");
    Bar.Draw();
    EXPECT_EQ(Calls(), (std::vector<std::string> { "fill 0,450-799,479 1", "fill 0,455-799,476 0" }));
    EXPECT_EQ(Log, (std::vector<std::string> { "draw a" }));
    EXPECT_TRUE(a->State & VsExposed);
}

TEST_F(StatusBarTest, AnEmptyBarIsAPlainStripAndAConcealedBarDrawsNothing)
{
    Bar.Draw();
    EXPECT_EQ(Calls(), (std::vector<std::string> { "fill 0,450-799,479 1" }));
    Calls().clear();
    Add("a");
    Bar.Conceal();
    Bar.Draw();
    Tick(TickSecond);
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(Log.empty());
}

TEST_F(StatusBarTest, InsertPlacesItemsInTheBarOnceAndMatchesTheirExposure)
{
    Item* a = Add("a", TKroRect { 10, 5, 100, 20 });
    EXPECT_EQ(a->Bounds(), (TKroRect { 10, 455, 100, 470 }));
    EXPECT_EQ(a->Owner, &Bar);
    EXPECT_EQ(Bar.Current, a);

    // Inserting converts the bounds to screen coordinates by adding 450 to y, so a repeat would
    // push the item from 455 down to 905.
    Bar.Insert(a);
    EXPECT_EQ(Bar.Last, a) << "an item already in the bar is not inserted again";
    EXPECT_EQ(a->Bounds(), (TKroRect { 10, 455, 100, 470 }));

    Item* b = Add("b", TKroRect { 1, 1, 2, 2 });
    EXPECT_EQ(b->Bounds(), (TKroRect { 1, 451, 2, 452 }));
    EXPECT_TRUE(b->State & VsExposed);
    EXPECT_EQ(Bar.Current, a);

    // A new item takes over the bar's exposure, so one put into a concealed bar is hidden too.
    Bar.Conceal();
    Item* c = new Item(Log, "c");
    Bar.Insert(c);
    EXPECT_FALSE(c->State & VsExposed);
    EXPECT_EQ(a->Next, b);
    EXPECT_EQ(b->Next, c);
    EXPECT_EQ(c->Previous, b);
    Bar.Insert(nullptr);
    EXPECT_EQ(Bar.Last, c);
}

TEST_F(StatusBarTest, RemovingTheShownItemShowsTheFirstAndRedraws)
{
    Item* a = Add("a");
    Item* b = Add("b");
    Item* c = Add("c");
    for (int tick = 0; tick < 21; ++tick)
        Tick();
    ASSERT_EQ(Bar.Current, b);

    // The bar falls back to the first item, not to the next one, and repaints at once without a
    // tick. A removed item belongs to the caller, who deletes it.
    EXPECT_EQ(Bar.RemoveChild(b), 1);
    EXPECT_EQ(Bar.Current, a);
    EXPECT_EQ(Calls(), (std::vector<std::string> { "fill 0,450-799,479 1", "fill 0,455-799,476 0" }));
    EXPECT_EQ(Log, (std::vector<std::string> { "draw a" }));
    delete b;

    Calls().clear();
    EXPECT_EQ(Bar.RemoveChild(c), 1);
    EXPECT_EQ(Bar.Current, a) << "removing another item keeps the shown one";
    EXPECT_TRUE(Calls().empty());
    delete c;

    // This one can live on the stack because it is never inserted; the bar would delete an item of
    // its own.
    Item stranger(Log, "stranger");
    EXPECT_EQ(Bar.RemoveChild(&stranger), 0);
    EXPECT_EQ(Bar.Current, a);

    EXPECT_EQ(Bar.RemoveChild(a), 1);
    EXPECT_EQ(Bar.Current, nullptr);
    EXPECT_EQ(Calls(), (std::vector<std::string> { "fill 0,450-799,479 1" }));
    delete a;
}

TEST(StatusBarOwnership, ClearingKeepsTheItemsAndDestroyingDeletesThem)
{
    int deleted = 0;
    class Counted : public TKroView {
    public:
        explicit Counted(int& counter)
            : TKroView(TKroRect {})
            , Counter(counter)
        {
        }
        ~Counted() override { ++Counter; }
        int& Counter;
    };
    {
        TKroStatusBar bar(TKroRect {});
        bar.Insert(new Counted(deleted));
        bar.Insert(new Counted(deleted));
        // Clear on the bar leaves its items linked; the deletions come from the destructor at the
        // closing brace.
        bar.Clear();
        EXPECT_EQ(deleted, 0);
        EXPECT_NE(bar.First, nullptr);
    }
    EXPECT_EQ(deleted, 2);

    deleted = 0;
    {
        TKroGroup page(TKroRect {});
        auto* bar = new TKroStatusBar(TKroRect {});
        bar->Insert(new Counted(deleted));
        page.Insert(bar);
        page.Clear();
        EXPECT_EQ(deleted, 1) << "a bar freed by its group takes its items with it";
    }
}

} // namespace
