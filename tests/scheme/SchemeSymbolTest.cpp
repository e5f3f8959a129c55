/*
 * Draws scheme symbols into the frame buffer and checks single pixels and pixel counts against the
 * state of the elements behind them. A test adds elements, builds a scheme from text, binds the
 * symbols to the elements by alias, changes element or monitor fields directly and draws again.
 * Binding has to follow both the adding and the building, and a change that affects flow needs
 * RecomputeFlow before the redraw. The expected coordinates follow from each item's x, y and
 * orientation and the size of its image.
 */
#include "SchemeFixture.h"

#include "core/TKroEvent.h"
#include "gui/TKroBitMap.h"
#include "logging/TKroAlarm.h"
#include "process/TKroFlow.h"
#include "process/TKroSwitch.h"
#include "scheme/TKroSchemeActuator.h"
#include "scheme/TKroSchemeSwitch.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Values for an item's "c" key: the bit that makes it a source of the medium joined with the bit
// that it carries that medium.
constexpr long WaterSource = ItemSourceWater | ItemCarriesWater;
constexpr long RawWaterSource = ItemSourceRawWater | ItemCarriesRawWater;

class SchemeSymbolTest : public SchemeTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the fill already needs Tft. The white ground lets a
        // test read ColWhite as "nothing was drawn here".
        SchemeTest::SetUp();
        Tft->FillRect(0, 0, 799, 479, ColWhite);
    }
    // Pixels of the colour inside the rectangle.
    static int CountIn(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour)
    {
        // Both corners belong to the rectangle: (380, 70) to (420, 120) covers 41 x 51 pixels, not
        // 40 x 50.
        int count = 0;
        for (int32_t y = y1; y <= y2; ++y)
            for (int32_t x = x1; x <= x2; ++x)
                count += Pixel(x, y) == colour;
        return count;
    }
    // The element asks to be redrawn, and the scheme is drawn.
    void Redraw(TKroElement* element)
    {
        // The mark goes on the process element, not on its symbol. The symbol draws because its
        // element asks, which is the usual way a change of state reaches the screen in these
        // tests.
        element->SetState(VsRedraw);
        Scheme->Draw();
    }
    // The alias doubles as the name, so the text a symbol shows is the one it was bound by. The
    // input number goes into the hardware block.
    TKroSwitch* AddSwitch(const char* alias, int input)
    {
        return Add(new TKroSwitch(1003, SignalProcessAlarm, SwitchTypeOnOff),
            Key("als", alias) + Key("na", alias) + "<hwif>\n" + Key("hwn", input) + Key("hwt", 3) + "</hwif>\n");
    }
};

// A valve at (100, 100) in orientation 0: its image (24 x 12) from (100, 94),
// its box at (90, 76); the pixel (105, 99) lies inside the valve's fill.
TEST_F(SchemeSymbolTest, AValveWithoutDisplayTextShowsOnlyItsNameBox)
{
    // The element's display text is left as it was created, which is the case under test: one box
    // with the name and no second box above it.
    AddRelay("V", 1);
    Build(SchemeItem(20, 1, {}, Key("als", "V") + Key("x", 100) + Key("y", 100)));
    Bind();
    Scheme->Draw();

    EXPECT_EQ(Pixel(91, 90), ColPaleBlue);
    EXPECT_EQ(Pixel(122, 77), ColPaleBlue);
    EXPECT_GT(CountIn(108, 76, 115, 91, ColBlack), 0) << "the name V centred over the image";
    EXPECT_EQ(CountIn(90, 60, 134, 75, ColGrey), 0) << "no value box";
    EXPECT_EQ(Pixel(105, 99), ColGrey) << "closed";
    EXPECT_EQ(Pixel(100, 94), ColBlack) << "the image's corner";
}

TEST_F(SchemeSymbolTest, AValueBoxIsPaleBlueForAValueBeginningWithZeroElsePaleGreen)
{
    TKroCompRelay* valve = AddRelay("V", 1);
    Build(SchemeItem(20, 1, {}, Key("als", "V") + Key("x", 100) + Key("y", 100)));
    Bind();
    // The two texts take both branches: "0" expects pale blue, "12" pale green. The text is
    // written straight into the relay's buffer, so the redraw has to be asked for by hand.
    for (const char* value : { "0", "12" }) {
        std::strcpy(valve->RelayDisplayText, value);
        Redraw(valve);
        EXPECT_EQ(Pixel(91, 90), value[0] == '0' ? ColPaleBlue : ColPaleGreen) << value;
        EXPECT_EQ(Pixel(91, 62), ColPaleBlue) << "the name moves up into its own box";
        EXPECT_EQ(Pixel(90, 70), ColGrey) << "the frame";
        EXPECT_EQ(Pixel(123, 85), ColGrey) << "the unit column";
        EXPECT_EQ(Pixel(110, 76), ColGrey) << "the line between name and value";
        EXPECT_GT(CountIn(126, 77, 133, 89, ColBlack), 0) << "the unit sign";
    }
}

TEST_F(SchemeSymbolTest, AnActuatorShowsErrorThenDelayThenOnByItsFlowThenOff)
{
    TKroCompRelay* valve = AddRelay("V", 1);
    // A chain of pipe 1, valve 2 and pipe 3, with pipe 1 as the source of raw water. The valve
    // needs this neighbour because the colour of its open image depends on the medium that reaches
    // it.
    Build(SchemeItem(1, 1, { 2 }, Key("c", RawWaterSource))
        + SchemeItem(20, 2, { 3, 1 }, Key("als", "V") + Key("x", 100) + Key("y", 100)) + SchemeItem(1, 3, { 2 }));
    Bind();
    struct Case {
        uint32_t Flags;
        uint8_t Colour;
    };
    // The rows fix the order of precedence. 0x8000 gives orange with or without the output bit,
    // 0x800 gives red, and 0x8800, which holds both bits, gives red: error comes before delay, and
    // delay before on.
    const Case cases[] = {
        { 0, ColGrey },
        { ElementOutputOn, ColDarkGreen },
        { ElementOutputOn | 0x8000, ColOrange },
        { 0x8000, ColOrange },
        { ElementOutputOn | 0x8800, ColRed },
        { 0x800, ColRed },
    };
    for (const Case& c : cases) {
        // Assigning the whole word drops the bits of the case before, so the rows do not depend on
        // their order. The flow is computed before the redraw because the open valve picks its
        // image by it: dark green here, with raw water arriving.
        valve->ElementFlags = c.Flags;
        Scheme->RecomputeFlow();
        Redraw(valve);
        EXPECT_EQ(Pixel(105, 99), c.Colour) << std::hex << c.Flags;
    }
    // Without raw water the open valve shows its plain on image (water).
    Item(1)->Flags = ItemConducts | WaterSource;
    valve->ElementFlags = ElementOutputOn;
    // Pipe 1 has just become a source of plain water, and its flags were replaced as a whole,
    // which is why ItemConducts is given again there. Until the flow is recomputed the valve would
    // still see raw water.
    Scheme->RecomputeFlow();
    Redraw(valve);
    EXPECT_EQ(Pixel(105, 99), ColGreen);
}

// A pump at (200, 100): its image (20 x 20) from (200, 90); the pixel
// (203, 100) lies inside the wheel.
TEST_F(SchemeSymbolTest, APumpWithoutDelayImageShowsNothingWhileItReportsADelay)
{
    TKroCompRelay* pump = AddRelay("PU", 1);
    Build(SchemeItem(21, 1, {}, Key("als", "PU") + Key("x", 200) + Key("y", 100)));
    Bind();
    // This bit alone reports a delay. The wheel stays white because no image is drawn at all, not
    // even the off image.
    pump->ElementFlags = 0x8000;
    Scheme->Draw();
    EXPECT_EQ(Pixel(203, 100), ColWhite);
    pump->ElementFlags = 0x8800 | ElementOutputOn;
    Redraw(pump);
    EXPECT_EQ(Pixel(203, 100), ColRed) << "the error image whatever its output";
}

TEST_F(SchemeSymbolTest, AnActuatorDrawsWhenItsElementAsksOrWhenMarkedWhileConducting)
{
    // Separates the two reasons to draw. Wiping the screen to white between the steps makes pixel
    // (105, 99) tell whether the last Draw touched the symbol.
    TKroCompRelay* valve = AddRelay("V", 1);
    Build(SchemeItem(20, 1, {}, Key("als", "V") + Key("x", 100) + Key("y", 100)));
    Bind();
    Scheme->Draw();
    Tft->FillRect(0, 0, 799, 479, ColWhite);
    Scheme->Draw();
    EXPECT_EQ(Pixel(105, 99), ColWhite) << "nothing asked for a redraw";

    // Here the mark is on the symbol itself, not on its element. This path also requires that the
    // item conducts, as the last step shows.
    Item(1)->SetState(VsRedraw);
    Scheme->Draw();
    EXPECT_EQ(Pixel(105, 99), ColGrey) << "marked and conducting";
    // Drawing uses up the mark; otherwise the symbol would be drawn again on later passes.
    EXPECT_FALSE(Item(1)->State & VsRedraw);

    Tft->FillRect(0, 0, 799, 479, ColWhite);
    // Without a hardware number the valve stops conducting once the flow is recomputed. The mark
    // is then not enough, and the screen stays white.
    valve->SetHardwareNumber(0);
    Scheme->RecomputeFlow();
    Item(1)->SetState(VsRedraw);
    Scheme->Draw();
    EXPECT_EQ(Pixel(105, 99), ColWhite) << "marked but not conducting";
}

// A three-way valve at (300, 100): its image (16 x 16) from (300, 92); its
// right port (313, 100) is open only straight on, its lower port (308, 105)
// only when turned down.
TEST_F(SchemeSymbolTest, AThreeWayValveShowsItsWay)
{
    TKroCompRelay* valve = AddRelay("PV", 1);
    Build(SchemeItem(27, 1, {}, Key("als", "PV") + Key("x", 300) + Key("y", 100)));
    Bind();
    Scheme->Draw();
    EXPECT_EQ(Pixel(308, 105), ColGreen);
    EXPECT_EQ(Pixel(313, 100), ColWhite);
    // The output bit alone turns the valve: off opens the lower port, on opens the straight way.
    // Checking both ports each time catches an image that shows both open.
    valve->ElementFlags |= ElementOutputOn;
    Redraw(valve);
    EXPECT_EQ(Pixel(308, 105), ColWhite);
    EXPECT_EQ(Pixel(313, 100), ColGreen);
}

// A signal lamp at (600, 100): its image (16 x 16) from (600, 92); the pixel
// (602, 99) lies inside the lamp.
TEST_F(SchemeSymbolTest, ASignalLampShowsTheAlarmRelay)
{
    auto* alarm = Add(new TKroAlarmRelay,
        Key("als", "AL") + Key("na", "AL") + "<hwif>\n" + Key("hwn", 4) + Key("hwt", 1) + "</hwif>\n");
    Build(SchemeItem(25, 1, {}, Key("als", "AL") + Key("x", 600) + Key("y", 100)));
    Bind();
    Scheme->Draw();
    EXPECT_EQ(Pixel(602, 99), ColLightGrey);
    EXPECT_GT(CountIn(604, 74, 620, 88, ColBlack), 0) << "the name above";
    // The alarm relay gets its own output flag and the call that switches the output; the lamp is
    // then expected to turn from light grey to red.
    alarm->ElementFlags |= AlarmOutputOn;
    alarm->OutputOn();
    Redraw(alarm);
    EXPECT_EQ(Pixel(602, 99), ColRed);
}

// A switch at (400, 100) in orientation 2: its image (16 x 12) from
// (392, 94), its name above it, its line down to the pipe; the pixel
// (395, 97) lies inside its fill.
TEST_F(SchemeSymbolTest, ASwitchShowsItsMonitor)
{
    TKroSwitch* element = AddSwitch("LP", 1);
    Build(SchemeItem(24, 1, {}, Key("als", "LP") + Key("x", 400) + Key("y", 100) + Key("or", 2)));
    Bind();
    TKroMonitor* monitor = element->GetMonitor();
    // Needed for the steps below: a monitor that is not armed shows the no-check image, whatever
    // its counter says.
    ASSERT_TRUE(monitor->IsArmed());

    Scheme->Draw();
    EXPECT_EQ(Pixel(395, 97), ColGrey) << "idle: the off image";
    EXPECT_GT(CountIn(392, 78, 408, 93, ColBlack), 0) << "the name above";
    EXPECT_EQ(Pixel(400, 107), ColBlack) << "the line to the pipe";

    // The states are piled up rather than reset. The test leaves the counter at 3 when it sets
    // MonitorActive, so green also shows that active comes before timing; SwitchOff at the end
    // puts the no-check image above both.
    monitor->OnCounter = 3;
    Redraw(element);
    EXPECT_EQ(Pixel(395, 97), ColOrange) << "timing: the delay image";
    monitor->MonitorState |= MonitorActive;
    Redraw(element);
    EXPECT_EQ(Pixel(395, 97), ColGreen) << "active: the on image";
    monitor->SwitchOff();
    Redraw(element);
    EXPECT_EQ(Pixel(395, 97), ColLightGrey) << "not armed: the no-check image";
}

// A switch whose value text begins with a digit without an image.
class DigitSwitch : public TKroSwitch {
public:
    DigitSwitch()
        : TKroSwitch(1003, SignalProcessAlarm, SwitchTypeOnOff)
    {
    }
    // Replaces the text from which the symbol takes its status digit. A fixed "0" reaches the
    // digit without an image, whatever state the monitor is in.
    void CopyValueText(char* buffer, size_t size) override { std::snprintf(buffer, size, "0"); }
};

TEST_F(SchemeSymbolTest, AnArmedSwitchWithStatusDigitZeroDrawsNothing)
{
    Add(new DigitSwitch, Key("als", "LP") + Key("na", "LP") + "<hwif>\n" + Key("hwn", 1) + Key("hwt", 3) + "</hwif>\n");
    Build(SchemeItem(24, 1, {}, Key("als", "LP") + Key("x", 400) + Key("y", 100) + Key("or", 2)));
    Bind();
    Scheme->Draw();
    // 41 x 51 is the number of pixels in the rectangle, so all of them must still be white: no
    // image, no name and no line to the pipe.
    EXPECT_EQ(CountIn(380, 70, 420, 120, ColWhite), 41 * 51);
}

// A pressure at (300, 200) in orientation 2: its sensor (12 x 12) from
// (294, 194), its box of six characters (84 x 30) from (260, 161) with the
// value field (261, 176)-(311, 191), its line down to the pipe.
TEST_F(SchemeSymbolTest, AMeasurementShowsItsValueByTheStateOfItsMonitors)
{
    auto* pressure = Add(new TKroPressure,
        Key("als", "PR") + Key("na", "PR") + "<hwif>\n" + Key("hwn", 1) + Key("hwt", 4) + "</hwif>\n");
    Build(SchemeItem(23, 1, {}, Key("als", "PR") + Key("x", 300) + Key("y", 200) + Key("or", 2)));
    Bind();
    // The raw value counts tenths, so 123 is shown as "12,3". Because the field is written
    // directly, the flag that the text is due has to be set along with it.
    pressure->Value = 123;
    pressure->StatusFlags |= MeasurementTextDue;
    // The status digit chooses the colours. '1' is the normal state and leads to the pale green
    // field checked below.
    ASSERT_EQ(pressure->GetStatusChar(), '1');
    Scheme->Draw();
    EXPECT_STREQ(pressure->GetDisplayText(), "12,3");
    EXPECT_EQ(Pixel(262, 190), ColPaleGreen);
    EXPECT_GT(CountIn(262, 177, 309, 188, ColBlack), 0) << "the value";
    EXPECT_EQ(Pixel(260, 170), ColGrey) << "the frame";
    EXPECT_EQ(Pixel(300, 176), ColGrey) << "the line under the name";
    EXPECT_EQ(Pixel(311, 185), ColGrey) << "the line before the unit";
    EXPECT_GT(CountIn(313, 177, 343, 188, ColBlack), 0) << "the unit";
    EXPECT_GT(CountIn(261, 162, 343, 175, ColBlack), 0) << "the name";
    EXPECT_EQ(Pixel(300, 209), ColBlack) << "the line to the pipe";
    EXPECT_EQ(Pixel(294, 199), ColBlack) << "the sensor's edge";

    struct Case {
        uint32_t Timing;
        uint32_t Active;
        uint8_t Field;
        uint8_t Text;
    };
    // The first row has the maximum monitor timing, the second has it active with the counter back
    // at 0. Only the active state changes the text colour too, to white on red.
    const Case cases[] = {
        { 3, 0, ColOrange, ColBlack },
        { 0, MonitorActive, ColRed, ColWhite },
    };
    for (const Case& c : cases) {
        pressure->GetMaxMonitor().OnCounter = c.Timing;
        // OR-ing never clears a bit, so the active row must come last. Placed first, it would
        // leave MonitorActive set while the timing row is checked.
        pressure->GetMaxMonitor().MonitorState |= c.Active;
        Redraw(pressure);
        EXPECT_EQ(Pixel(262, 190), c.Field);
        EXPECT_GT(CountIn(262, 177, 309, 188, c.Text), 0);
    }

    // Neither monitor demanded.
    for (TKroMonitor* monitor : { &pressure->GetMinMonitor(), &pressure->GetMaxMonitor() })
        monitor->ControlState &= ~ControlDemanded;
    // The maximum monitor still has MonitorActive set from the last row. Pale blue instead of red
    // therefore shows that missing demand outranks an active monitor.
    Redraw(pressure);
    EXPECT_EQ(Pixel(262, 190), ColPaleBlue);
}

TEST_F(SchemeSymbolTest, ASymbolBindsOnlyAnElementOfTheClassItDrawsWithItsAlias)
{
    // One alias is given to a switch and two relays on purpose, so the alias alone cannot decide
    // the binding; the class the symbol draws must decide as well.
    TKroSwitch* sameAlias = AddSwitch("PU", 1);
    AddRelay("PU", 1);
    TKroCompRelay* later = AddRelay("PU", 2);
    // A relay with an empty alias gives items 3 and 4, which have no alias either, something they
    // could wrongly match.
    AddRelay("", 3);
    auto* alarm = Add(new TKroAlarmRelay,
        Key("als", "AL") + Key("na", "AL") + "<hwif>\n" + Key("hwn", 4) + Key("hwt", 1) + "</hwif>\n");
    TKroCompRelay* horn = AddRelay("HO", 1);
    Build(SchemeItem(21, 1, {}, Key("als", "PU")) + SchemeItem(24, 2, {}, Key("als", "PU")) + SchemeItem(20, 3)
        + SchemeItem(24, 4) + SchemeItem(20, 5, {}, Key("als", "AL")) + SchemeItem(25, 6, {}, Key("als", "AL"))
        + SchemeItem(26, 7, {}, Key("als", "AL")) + SchemeItem(25, 8, {}, Key("als", "HO"))
        + SchemeItem(27, 9, {}, Key("als", "AL")));
    Bind();
    // The unchecked cast relies on the items of this scheme being component symbols, types 20 to
    // 27. A pipe or picture added here would make it invalid.
    auto element = [this](uint32_t number) { return static_cast<TKroSchemeComponent*>(Item(number))->Element; };
    EXPECT_EQ(element(1), later) << "a later match replaces an earlier one";
    EXPECT_EQ(element(2), sameAlias);
    EXPECT_EQ(element(3), nullptr) << "an empty alias binds nothing";
    EXPECT_EQ(element(4), nullptr);
    EXPECT_EQ(element(5), nullptr) << "a valve shows relay outputs only";
    EXPECT_EQ(element(6), alarm) << "a lamp shows the alarm relay";
    EXPECT_EQ(element(7), alarm) << "so does a contact";
    EXPECT_EQ(element(8), horn) << "and a relay output";
    EXPECT_EQ(element(9), nullptr);
}

TEST_F(SchemeSymbolTest, PipesTakeTheColourOfTheirFlow)
{
    // Pipe 1 is the source of raw water and pipe 2 has no medium of its own, so its dark green
    // shows that the flow came over the link. Pipe 5 has neither source nor link and stays grey.
    Build(SchemeItem(1, 1, { 2 }, Key("c", RawWaterSource) + Key("x", 10) + Key("y", 50) + Key("l", 30))
        + SchemeItem(1, 2, { 1 }, Key("x", 40) + Key("y", 50) + Key("l", 30) + Key("or", 3))
        + SchemeItem(1, 3, {}, Key("c", ItemSourceAir | ItemCarriesAir) + Key("x", 10) + Key("y", 150) + Key("l", 30))
        + SchemeItem(1, 4, {},
            Key("c", ItemSourceChemicals | ItemCarriesChemicals) + Key("x", 10) + Key("y", 200) + Key("l", 30))
        + SchemeItem(1, 5, {}, Key("x", 10) + Key("y", 250) + Key("l", 30))
        + SchemeItem(5, 6, {}, Key("c", WaterSource) + Key("x", 100) + Key("y", 300))
        + SchemeItem(1, 7, {}, Key("c", WaterSource) + Key("x", 10) + Key("y", 350) + Key("l", 30)));
    Bind();
    // Pipe 7 is a source of water and would be drawn in colour, so the white pixel at (25, 350)
    // can only come from its being disabled.
    Item(7)->Disable();
    Scheme->Draw();
    EXPECT_EQ(Pixel(25, 47), ColDarkGreen);
    EXPECT_EQ(Pixel(40, 80), ColDarkGreen);
    EXPECT_EQ(Pixel(25, 153), ColPaleCyan);
    EXPECT_EQ(Pixel(25, 203), ColMagenta);
    EXPECT_EQ(Pixel(25, 250), ColGrey);
    // The counted area is 21 x 21 pixels around the node, larger than the square, so a node drawn
    // too large fails as well as one too small.
    EXPECT_EQ(CountIn(90, 290, 110, 310, ColGreen), 49) << "a node: a 7 x 7 square";
    EXPECT_EQ(Pixel(25, 350), ColWhite) << "a disabled pipe draws nothing";

    // A pipe redraws only when its flags changed, a node every time.
    Tft->FillRect(0, 0, 799, 479, ColWhite);
    // Nothing has changed since the first Draw. The white pixel shows that the pipe skipped its
    // drawing, the green one that the node did not.
    Scheme->Draw();
    EXPECT_EQ(Pixel(25, 47), ColWhite);
    EXPECT_EQ(Pixel(100, 300), ColGreen);
}

TEST_F(SchemeSymbolTest, PicturesShowTheirImageOrAFrame)
{
    Build(SchemeItem(11, 1, {}, Key("x", 100) + Key("y", 100))
        + SchemeItem(13, 2, {}, Key("x", 200) + Key("y", 100) + Key("w", 30) + Key("h", 20))
        + SchemeItem(10, 3, {}, Key("x", 400) + Key("y", 100)));
    Bind();
    Scheme->Draw();
    // The image lies to the left of the item's x and is centred on its y, so the pixel is worked
    // out from the image's own size instead of being fixed in the test.
    TKroBitMap* sewer = SchemeImages[ImgSewer];
    EXPECT_EQ(Pixel(100 - sewer->WidthWords(0) * 2, 100 - sewer->Height(0) / 2 + 1), ColBlack)
        << "the sewer's top edge";
    // The frame runs from (200, 100) to x + w - 1 = 229 and y + h - 1 = 119. Column 230 is already
    // outside, and the white centre shows a frame and not a filled box.
    EXPECT_EQ(Pixel(200, 100), ColBlack);
    EXPECT_EQ(Pixel(229, 119), ColBlack);
    EXPECT_EQ(Pixel(230, 119), ColWhite);
    EXPECT_EQ(Pixel(215, 110), ColWhite);
    EXPECT_EQ(Pixel(400 - 24, 100 - 8), ColBlack) << "the module's corner";
}

} // namespace
