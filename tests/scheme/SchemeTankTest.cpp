/*
 * Checks the tank symbol in two roles: as a member of the flow, where the level decides whether it
 * is a source and lets flow through, and as a picture of that level. SetLevel writes a transmitter
 * reading and runs passes until the tank has followed it. Scheme->Update then carries the new
 * level into the flow, and Draw shows it. The shared scheme TankBetweenPipes puts the tank between
 * a raw water pipe and an outgoing pipe.
 */
#include "SchemeFixture.h"

#include "core/TKroEvent.h"
#include "process/TKroTank.h"
#include "scheme/TKroSchemeTank.h"

#include <gtest/gtest.h>

namespace {

class SchemeTankTest : public SchemeTest {
protected:
    void SetUp() override
    {
        SchemeTest::SetUp();
        Tft->FillRect(0, 0, 799, 479, ColWhite);
    }
    // The product tank on a level transmitter on IN-mA1 (empty at "rmn",
    // full at "rmx").
    TKroStorageTank* AddTank(const char* alias)
    {
        // Only the second entry of the list carries a range. Its limits are in tenths of a
        // milliampere: 40 stands for 4 mA and 200 for 20 mA, which matches the readings Empty and
        // Full.
        return Add(new TKroStorageTank,
            Key("als", alias) + Key("na", alias) + "<hwif>\n" + Key("hwn", 1) + Key("hwt", 4)
                + "<iflist>\n<fm>\n</fm>\n<fm>\n" + Key("rmn", 40) + Key("rmx", 200) + Key("cur", 1)
                + "</fm>\n</iflist>\n</hwif>\n");
    }
    // The transmitter's register, then passes until the tank's level follows.
    void SetLevel(TKroTank* tank, int32_t reading)
    {
        // One pass is not enough for the level to settle, hence the loop. Within a pass the input
        // is updated before the tank handles the event, so the tank works with the reading of that
        // same pass.
        WriteAnalogInput(14, reading);
        for (int i = 0; i < 15; ++i) {
            TKroEvent event;
            event.What = EvTick;
            event.TickBits = Tick100Ms;
            CurrentIn.Update(event);
            tank->HandleEvent(event);
        }
    }
};

constexpr long WaterSource = ItemSourceWater | ItemCarriesWater;

// Readings of the transmitter: 4 mA (empty), 12 mA (half full), 20 mA.
constexpr int32_t Empty = 800;
// 200 counts make one milliampere, so 12 mA is 2400, and (2400 - 800) / (4000 - 800) is one half.
constexpr int32_t Half = 2400;
constexpr int32_t Full = 4000;

// Pipe 1 feeds raw water into the tank 2, which is a source of water itself
// and feeds pipe 3.
const std::string TankBetweenPipes
    = SchemeItem(1, 1, { 2 }, Key("c", ItemSourceRawWater | ItemCarriesRawWater) + Key("l", 20))
    + SchemeItem(22, 2, { 3, 1 },
        Key("als", "TA") + Key("c", WaterSource) + Key("x", 200) + Key("y", 100) + Key("w", 60) + Key("h", 100))
    + SchemeItem(1, 3, { 2 }, Key("l", 20));

TEST_F(SchemeTankTest, AnEmptyTankIsNoSourceAndPassesNothing)
{
    TKroStorageTank* tank = AddTank("TA");
    // The level is settled before the scheme is bound, so the very first flow already has to take
    // the empty tank into account.
    SetLevel(tank, Empty);
    ASSERT_EQ(tank->GetHardwareInterface()->LevelPercent(), 0);
    Build(TankBetweenPipes);
    Bind();
    // The scheme text declares the tank a source of water, yet the test of its flags hides the
    // source bits while it is empty.
    EXPECT_EQ(Item(2)->TestFlags(ItemSourceMask), 0u);
    EXPECT_EQ(Flow(3), 0u);
    EXPECT_EQ(Flow(2), uint32_t(ItemCarriesWater)) << "its own bit only: a tank takes no flow";
    Scheme->Update();
    EXPECT_EQ(Flow(3), 0u);

    SetLevel(tank, Half);
    Scheme->Update();
    EXPECT_EQ(Item(2)->TestFlags(ItemSourceMask), uint32_t(ItemSourceWater));
    // Both media arrive at pipe 3: the raw water of pipe 1 passes through the tank, and the tank
    // adds its own water. This takes the Update after SetLevel; the level alone does not move the
    // flow.
    EXPECT_EQ(Flow(3), uint32_t(ItemCarriesWater | ItemCarriesRawWater)) << "the next update spreads the flow";
    EXPECT_EQ(Flow(2), uint32_t(ItemCarriesWater));

    SetLevel(tank, Empty);
    Scheme->Update();
    EXPECT_EQ(Flow(3), 0u);
}

TEST_F(SchemeTankTest, ATankWithoutElementPassesTheFlow)
{
    // No tank is added, so the alias "TA" finds nothing and there is no level to stop the flow.
    Build(TankBetweenPipes);
    Bind();
    EXPECT_EQ(Flow(3), uint32_t(ItemCarriesWater | ItemCarriesRawWater));
    EXPECT_FALSE(Item(2)->Flags & ItemConducts) << "a symbol without element does not conduct";
}

TEST_F(SchemeTankTest, ItsFlagTestSeesOnlyTheLow16Bits)
{
    Build(SchemeItem(22, 1, {}, Key("c", ItemForcedFlow | ItemBlocking | WaterSource)));
    // Asking for all 32 bits returns neither ItemForcedFlow nor ItemBlocking, although the item
    // was built with both. ItemConducts appears without being in the "c" value.
    EXPECT_EQ(Item(1)->TestFlags(0xFFFFFFFF), uint32_t(ItemConducts | WaterSource));
}

// The tank at (200, 100), 60 x 100: its frame (170, 100)-(230, 203), the
// inside from y 102 to 202, its text at (184, 142).
TEST_F(SchemeTankTest, TheTankShowsItsLevel)
{
    TKroStorageTank* tank = AddTank("TA");
    Build(TankBetweenPipes);
    Bind();
    struct Case {
        int32_t Reading;
        uint8_t Top, Bottom, Text;
    };
    // Top and bottom are the pixels (172, 103) and (172, 202), near the two ends of the inside.
    // Half full must therefore colour the lower one only, and a full tank changes the text from
    // black to yellow.
    const Case cases[] = {
        { Empty, ColPaleBlue, ColPaleBlue, ColBlack },
        { Half, ColPaleBlue, ColGreen, ColBlack },
        { Full, ColGreen, ColGreen, ColYellow },
    };
    for (const Case& c : cases) {
        SetLevel(tank, c.Reading);
        Scheme->Update();
        tank->SetState(VsRedraw);
        Scheme->Draw();
        EXPECT_EQ(Pixel(170, 150), ColBlack) << c.Reading;
        EXPECT_EQ(Pixel(230, 203), ColBlack) << c.Reading;
        EXPECT_EQ(Pixel(172, 103), c.Top) << c.Reading;
        EXPECT_EQ(Pixel(172, 202), c.Bottom) << c.Reading;
        int text = 0;
        for (int32_t y = 142; y < 154; ++y)
            for (int32_t x = 184; x < 216; ++x)
                text += Pixel(x, y) == c.Text;
        EXPECT_GT(text, 0) << c.Reading;
    }
}

TEST_F(SchemeTankTest, ATankOfNoSizeOrDisabledDrawsNothing)
{
    TKroStorageTank* tank = AddTank("TA");
    SetLevel(tank, Half);
    // The suffix makes the zero a long; a plain literal 0 would also convert to a null pointer.
    // The three items cover width zero, negative height and, once its state bit is cleared below,
    // a disabled tank.
    Build(SchemeItem(22, 1, {}, Key("als", "TA") + Key("x", 200) + Key("y", 100) + Key("w", 0L) + Key("h", 100))
        + SchemeItem(22, 2, {}, Key("als", "TA") + Key("x", 400) + Key("y", 100) + Key("w", 60) + Key("h", -5))
        + SchemeItem(22, 3, {}, Key("als", "TA") + Key("x", 600) + Key("y", 100) + Key("w", 60) + Key("h", 100)));
    Bind();
    Item(3)->State &= ~VsEnabled;
    for (TKroSchemeItem* item = Scheme->FirstItem(); item; item = TKroScheme::NextItem(item)) {
        // Marked again for each item and drawn directly, so an earlier item cannot use up the
        // request and hide a later one that wrongly draws.
        tank->SetState(VsRedraw);
        item->Draw();
    }
    // A half full tank shows a black frame and a pale blue upper part, so the absence of both
    // colours on the whole screen means that none of the three drew.
    EXPECT_EQ(Count(ColBlack), 0);
    EXPECT_EQ(Count(ColPaleBlue), 0);
}

} // namespace
