/*
 * Draws static texts and a remaining-time view onto a recording screen and compares the exact
 * calls. The style of a plain text carries the colour in its low four bits and the underline in
 * bit 0x10; the centred text passes its number on whole. The time view follows its counter by
 * reference and redraws when the counter has changed.
 */
#include "RecordingScreen.h"
#include "core/TKroEvent.h"
#include "gui/TKroGroup.h"
#include "gui/TKroIntTimeView.h"
#include "gui/TKroStaticText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

TEST(StaticText, DrawsAtItsCornerInTheStyleColour)
{
    ScreenInRegistry display;
    TKroStaticText text("Alarm", TKroRect { 10, 20, 200, 40 }, 0x24);
    EXPECT_FALSE(text.State & VsSelectable);
    text.Draw();
    EXPECT_EQ(display.Screen.Calls, (Calls { "text 10,20 'Alarm' 4" })) << "bits above the colour and underline are ignored";
}

// Four characters of 8 pixels run from 10 to 42, and 20 + 15 gives the line's y of 35.
TEST(StaticText, UnderlineRunsEightPixelsPerCharacterFifteenBelowTheTop)
{
    ScreenInRegistry display;
    TKroStaticText text("Menu", TKroRect { 10, 20, 200, 40 }, 0x1F);
    text.Draw();
    EXPECT_EQ(display.Screen.Calls, (Calls { "text 10,20 'Menu' 15", "line 10,35-42,35 15" }));
}

TEST(StaticText, ConcealedOrWithoutTextItDrawsNothingOrAnEmptyLabel)
{
    ScreenInRegistry display;
    TKroStaticText text("Menu", TKroRect { 10, 20, 200, 40 }, 0x1F);
    text.Conceal();
    text.Draw();
    EXPECT_TRUE(display.Screen.Calls.empty());

    // A null text counts as an empty one, so the underline is still drawn, with no length.
    TKroStaticText none(nullptr, TKroRect { 1, 2, 3, 4 }, 0x12);
    none.Draw();
    EXPECT_EQ(display.Screen.Calls, (Calls { "text 1,2 '' 2", "line 1,17-1,17 2" }));
}

TEST(StaticText, TheTextIsReferencedNotCopied)
{
    ScreenInRegistry display;
    // The view keeps the pointer, so the buffer must outlive it.
    char buffer[8] = "one";
    TKroStaticText text(buffer, TKroRect {}, 1);
    buffer[0] = 'O';
    text.Draw();
    EXPECT_EQ(display.Screen.Calls, (Calls { "text 0,0 'One' 1" }));
}

TEST(StaticText, InsideAGroupItIsDrawnWhereTheGroupPutsIt)
{
    ScreenInRegistry display;
    TKroGroup page(TKroRect { 400, 30, 792, 452 });
    page.Insert(new TKroStaticText("Level", TKroRect { 8, 4, 100, 20 }, 15));
    page.Draw();
    EXPECT_EQ(display.Screen.Calls, (Calls { "text 408,34 'Level' 15" }));
}

TEST(StaticTextCentreY, SitsFourPixelsAboveTheMiddle)
{
    ScreenInRegistry display;
    struct Case {
        TKroRect bounds;
        const char* expected;
    };
    // An odd height rounds down: 31 / 2 is 15, so both 130 and 131 give 100 + 15 - 4 = 111.
    const Case cases[] = {
        { TKroRect { 5, 100, 200, 130 }, "text 5,111 'Flow' 31" },
        { TKroRect { 5, 100, 200, 131 }, "text 5,111 'Flow' 31" },
        { TKroRect { 0, 0, 10, 0 }, "text 0,-4 'Flow' 31" },
    };
    for (const Case& c : cases) {
        display.Screen.Calls.clear();
        TKroStaticTextCentreY text("Flow", c.bounds, 31);
        EXPECT_FALSE(text.State & VsSelectable);
        text.Draw();
        EXPECT_EQ(display.Screen.Calls, (Calls { c.expected }));
    }
    display.Screen.Calls.clear();
    TKroStaticTextCentreY hidden("Flow", TKroRect {}, 1);
    hidden.Conceal();
    hidden.Draw();
    EXPECT_TRUE(display.Screen.Calls.empty());
}

TEST(RemainingTime, TextsOverTheLimitAndTheCounter)
{
    struct Case {
        uint32_t limit;
        uint32_t counter;
        const char* text;
    };
    // The time shown is one second less than the difference: 100 - 40 - 1 = 59. Up to 60 it reads
    // as minutes and seconds. Above that it reads as hours and minutes, one past the full minutes,
    // so 399 gives 7 and 36000 gives 601, or 10:01. A counter at or past the limit gives 0 instead
    // of wrapping.
    const Case cases[] = {
        { 100, 40, "0:59m" },
        { 400, 0, "0:07h" },
        { 61, 0, "1:00m" },
        { 62, 0, "0:02h" },
        { 100, 99, "0:00m" },
        { 100, 100, "0:00m" },
        { 100, 250, "0:00m" },
        { 0, 0, "0:00m" },
        { 36001, 0, "10:01h" },
        { 0xFFFFFFFF, 0, "1193046:29h" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ScreenInRegistry display;
        // The counter comes before the limit here, the reverse of the table.
        TKroIntTimeView view(TKroRect { 30, 40, 100, 60 }, c.counter, c.limit, 9);
        view.Draw();
        EXPECT_EQ(display.Screen.Calls, (Calls { std::string("text 30,40 '") + c.text + "' 9" }));
    }
}

TEST(RemainingTime, RedrawsOnlyWhenTheCounterMoves)
{
    ScreenInRegistry display;
    uint32_t counter = 10;
    uint32_t limit = 30;
    TKroIntTimeView view(TKroRect { 30, 40, 100, 60 }, counter, limit, 2);
    TKroEvent event;
    view.HandleEvent(event);
    EXPECT_EQ(display.Screen.Calls, (Calls { "text 30,40 '0:19m' 2" })) << "the first pass draws";
    view.HandleEvent(event);
    EXPECT_EQ(display.Screen.Calls.size(), 1u);

    counter = 11;
    view.HandleEvent(event);
    EXPECT_EQ(display.Screen.Calls.back(), "text 30,40 '0:18m' 2");
    EXPECT_EQ(display.Screen.Calls.size(), 2u);

    // A pass while concealed notes the new count without painting, so exposing the view brings no
    // redraw until the counter moves again.
    view.Conceal();
    counter = 12;
    view.HandleEvent(event);
    EXPECT_EQ(display.Screen.Calls.size(), 2u) << "a concealed view does not paint";
    view.Expose();
    view.HandleEvent(event);
    EXPECT_EQ(display.Screen.Calls.size(), 2u) << "but the count is taken as shown";
}

} // namespace
