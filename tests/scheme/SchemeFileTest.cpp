/*
 * Checks how the groups of a scheme file become the items of a scheme. The tests of reading go
 * through Load, which has LoadScheme read FlashDrive/c_scheme.xml below the test root and return
 * its result code; the others hand their groups to Build, which creates and links the items
 * without a file. Item then finds an item by its number, and Numbers shows the order of the list.
 * A loop over cases puts a new scheme in place before each Build, so that the first item is the
 * one of its case.
 */
#include "SchemeFixture.h"

#include "scheme/TKroPipe.h"
#include "scheme/TKroSchemeActuator.h"
#include "scheme/TKroSchemeMeasurement.h"
#include "scheme/TKroSchemePassive.h"
#include "scheme/TKroSchemeSwitch.h"
#include "scheme/TKroSchemeTank.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <typeinfo>
#include <vector>

namespace {

class SchemeFileTest : public SchemeTest {
protected:
    void WriteScheme(const std::string& groups)
    {
        Root.WriteFile("FlashDrive/c_scheme.xml", "<?xml version=\"1.0\"?>\n<data>\n" + groups + "</data>\n");
    }
    uint32_t Load()
    {
        // The reader fills the scheme through a plain pointer; the fixture stays its owner. The
        // tests expect 0 after a successful read and otherwise one of the reader's codes.
        TKroFileScheme reader(Scheme.get());
        return reader.LoadScheme();
    }
    std::vector<uint32_t> Numbers() const
    {
        std::vector<uint32_t> numbers;
        // Walks from the front of the list to its end, so the result shows the order of the items
        // as well as which were made.
        for (TKroSchemeItem* item = Scheme->FirstItem(); item; item = TKroScheme::NextItem(item))
            numbers.push_back(item->ItemNumber);
        return numbers;
    }
};

TEST_F(SchemeFileTest, AMissingFileLeavesTheSchemeEmpty)
{
    // Does nothing when the file is not there, so the case holds whatever the test root contains.
    std::filesystem::remove(Root.HostPath("FlashDrive/c_scheme.xml"));
    EXPECT_EQ(Load(), TKroFileScheme::FileMissing);
    EXPECT_EQ(Scheme->First, nullptr);
}

TEST_F(SchemeFileTest, AFileThatDoesNotOpenAnswersOne)
{
    std::filesystem::remove(Root.HostPath("FlashDrive/c_scheme.xml"));
    // A directory in place of the file: the path exists, so the answer must differ from the one
    // for a missing file, yet there is nothing to read as a file.
    std::filesystem::create_directories(Root.HostPath("FlashDrive/c_scheme.xml"));
    EXPECT_EQ(Load(), TKroFileScheme::FileUnreadable);
    EXPECT_EQ(Scheme->First, nullptr);
}

TEST_F(SchemeFileTest, EveryTypeMakesItsItem)
{
    struct Case {
        int Type;
        // A reference, because type_info objects cannot be copied; they live until the program
        // ends.
        const std::type_info& Class;
        uint32_t NodeFlags;
    };
    const Case cases[] = {
        { 1, typeid(TKroPipe), 0 },
        { 6, typeid(TKroPipe), 0 },
        { 2, typeid(TKroPipe), ItemNode },
        { 3, typeid(TKroPipe), ItemNode },
        { 5, typeid(TKroPipe), ItemSmallNode },
        { 7, typeid(TKroSchemeItem), 0 },
        { 10, typeid(TKroROModule), 0 },
        { 11, typeid(TKroSchemePassive), 0 },
        { 12, typeid(TKroUFModule), 0 },
        { 13, typeid(TKroSchemePassive), 0 },
        { 20, typeid(TKroSchemeActuator), 0 },
        { 21, typeid(TKroSchemeActuator), 0 },
        { 22, typeid(TKroSchemeTank), 0 },
        { 23, typeid(TKroSchemeMeasurement), 0 },
        { 24, typeid(TKroSchemeSwitch), 0 },
        { 25, typeid(TKroSchemeActuator), 0 },
        { 26, typeid(TKroSchemeActuator), 0 },
        { 27, typeid(TKroSchemeValve3Way), 0 },
        { 28, typeid(TKroSchemeTank), 0 },
    };
    for (const Case& c : cases) {
        Scheme = std::make_unique<TKroScheme>();
        Build(SchemeItem(c.Type, 1));
        TKroSchemeItem* item = Scheme->FirstItem();
        ASSERT_NE(item, nullptr) << c.Type;
        // Compares the exact class of the object, where a dynamic_cast would also accept a derived
        // one.
        EXPECT_EQ(typeid(*item), c.Class) << c.Type;
        // Compares the whole flag word: without a key "c", a pipe of type 1 has ItemConducts and
        // nothing else, a node of type 2 has ItemNode besides.
        EXPECT_EQ(item->Flags, ItemConducts | c.NodeFlags) << c.Type;
    }
}

TEST_F(SchemeFileTest, SymbolsTakeTheImagesOfTheirKind)
{
    struct Case {
        int Type;
        int On, Off, Error, Delay, RawWater;
    };
    // Negative, so that it cannot be mistaken for an index into SchemeImages.
    constexpr int None = -1;
    // Two rows are easy to misread: type 26 shows the switch's "off" picture when on and its "no
    // check" picture when off, and type 27 uses the same picture for raw water as for on.
    const Case cases[] = {
        { 20, ImgValveOpenHor, ImgValveCloseHor, ImgValveError, ImgValveDelay, ImgValveOpenHorRW },
        { 21, ImgPumpOnHor, ImgPumpOffHor, ImgPumpError, None, ImgPumpOnHorRW },
        { 22, None, None, None, None, None },
        { 23, ImgSensor, None, None, None, None },
        { 24, ImgSwitchOn, ImgSwitchOff, ImgSwitchNoCheck, ImgSwitchDel, None },
        { 25, ImgAlarmOn, ImgAlarmOff, None, None, None },
        { 26, ImgSwitchOff, ImgSwitchNoCheck, None, None, None },
        { 27, Img3WayValveStraight, Img3WayValveDown, Img3WayValveStraightError, Img3WayValveStraightDelay,
            Img3WayValveStraight },
    };
    auto image = [](int slot) { return slot == None ? nullptr : SchemeImages[slot]; };
    for (const Case& c : cases) {
        Scheme = std::make_unique<TKroScheme>();
        Build(SchemeItem(c.Type, 1));
        // The cast is unchecked, so the table may list only types whose class derives from
        // TKroSchemeComponent.
        auto* symbol = static_cast<TKroSchemeComponent*>(Scheme->FirstItem());
        EXPECT_EQ(symbol->Images[SymbolOn], image(c.On)) << c.Type;
        EXPECT_EQ(symbol->Images[SymbolOff], image(c.Off)) << c.Type;
        EXPECT_EQ(symbol->Images[SymbolError], image(c.Error)) << c.Type;
        EXPECT_EQ(symbol->Images[SymbolDelay], image(c.Delay)) << c.Type;
        EXPECT_EQ(symbol->Images[SymbolRawWater], image(c.RawWater)) << c.Type;
    }
    // These items join the scheme of the last case, whose item has number 1; the numbers from 2 on
    // keep Item unambiguous.
    Build(SchemeItem(10, 2) + SchemeItem(11, 3) + SchemeItem(13, 4));
    EXPECT_EQ(static_cast<TKroSchemePassive*>(Item(2))->Image, SchemeImages[ImgModule]);
    EXPECT_EQ(static_cast<TKroSchemePassive*>(Item(3))->Image, SchemeImages[ImgSewer]);
    EXPECT_EQ(static_cast<TKroSchemePassive*>(Item(4))->Image, nullptr);
}

TEST_F(SchemeFileTest, UnknownTypesAreSkippedAndLaterGroupsStillRead)
{
    // Between the known types 1, 20 and 2 stand a group without type, unassigned numbers, zero, a
    // negative number and a type that is not a number. Skipping them is no error: the result stays
    // 0.
    WriteScheme(SchemeItem(1, 1) + "<element>\n<nr>2</nr>\n</element>\n" + SchemeItem(4, 3) + SchemeItem(8, 4)
        + SchemeItem(9, 5) + SchemeItem(14, 6) + SchemeItem(29, 7) + SchemeItem(0, 8) + SchemeItem(-3, 9)
        + SchemeItem(20, 10) + "<element>\n<type>x</type>\n<nr>11</nr>\n</element>\n" + SchemeItem(2, 12));
    EXPECT_EQ(Load(), 0u);
    EXPECT_EQ(Numbers(), (std::vector<uint32_t> { 1, 10, 12 }));
}

TEST_F(SchemeFileTest, PipesAndJunctionsLieBehindTheSymbols)
{
    WriteScheme(SchemeItem(20, 1) + SchemeItem(1, 2) + SchemeItem(7, 3) + SchemeItem(2, 4) + SchemeItem(6, 5)
        + SchemeItem(21, 6) + SchemeItem(5, 7));
    EXPECT_EQ(Load(), 0u);
    // Types 1, 6 and 7 go to the front, the others to the end. The list grows as 1; 2 1; 3 2 1; 3
    // 2 1 4; 5 3 2 1 4; then 6 and 7 follow at the end.
    EXPECT_EQ(Numbers(), (std::vector<uint32_t> { 5, 3, 2, 1, 4, 6, 7 }));
}

TEST_F(SchemeFileTest, AnItemWithoutNumberIsNeverANeighbour)
{
    // The first group has no "nr" and gets number 0. Item 2 names 0 as its first neighbour, which
    // must mean none and not that item.
    Build("<element>\n<type>1</type>\n<o1>2</o1>\n</element>\n" + SchemeItem(1, 2, { 0, 3 }) + SchemeItem(1, 3));
    TKroSchemeItem* unnumbered = Item(0);
    ASSERT_NE(unnumbered, nullptr);
    EXPECT_EQ(unnumbered->Neighbour(0), Item(2));
    EXPECT_EQ(Item(2)->Neighbour(0), nullptr);
    // An empty place does not move the later ones up: item 3 stays at index 1.
    EXPECT_EQ(Item(2)->Neighbour(1), Item(3));
}

TEST_F(SchemeFileTest, TheLastItemOfANumberIsTheNeighbour)
{
    Build(SchemeItem(1, 1, { 2 }) + SchemeItem(1, 2, {}, Key("x", 10)) + SchemeItem(1, 2, {}, Key("x", 20)));
    ASSERT_NE(Item(1)->Neighbour(0), nullptr);
    // The list runs x = 20, x = 10, item 1. Linking takes the last match, x = 10, whereas the
    // fixture's Item would return the first, x = 20.
    EXPECT_EQ(Item(1)->Neighbour(0)->X, 10) << "pipes go in front, so the later one is first in the list";
}

TEST_F(SchemeFileTest, ItemsReadTheirKeys)
{
    // Pipe 7 names neighbours 1 to 4, which this scheme does not have, so below only the numbers
    // it read are compared, not linked items.
    Build(SchemeItem(1, 7, { 1, 2, 3, 4 },
              Key("x", 100) + Key("y", 50) + Key("or", 2) + Key("c", 0x30) + Key("l", 25) + Key("s", 8) + Key("v", 9))
        + SchemeItem(13, 8, {}, Key("x", 10) + Key("y", 20) + Key("h", 30) + Key("w", 40)) + SchemeItem(13, 9)
        + SchemeItem(20, 10, {}, Key("als", "ABCDEFGHI") + Key("or", 7))
        + SchemeItem(22, 11, {}, Key("x", 100) + Key("y", 50) + Key("w", 40) + Key("h", 60)) + SchemeItem(28, 12));
    auto* pipe = static_cast<TKroPipe*>(Item(7));
    EXPECT_EQ(pipe->X, 100);
    EXPECT_EQ(pipe->Y, 50);
    EXPECT_EQ(pipe->Orientation, 2);
    // The 0x30 of key "c" is added to the ItemConducts a pipe starts with; it does not replace it.
    // No flow is computed here, so valve item 9 has not touched that flag.
    EXPECT_EQ(pipe->Flags, 0x38u);
    EXPECT_EQ(pipe->Length, 25);
    EXPECT_EQ(pipe->SuppressorNumber, 8u);
    EXPECT_EQ(pipe->ValveNumber, 9u);
    EXPECT_EQ(pipe->Suppressor, Item(8));
    EXPECT_EQ(pipe->Valve, Item(9));
    for (int i = 0; i < TKroSchemeItem::NeighbourCount; ++i)
        EXPECT_EQ(pipe->NeighbourNumbers[i], uint32_t(i + 1));
    EXPECT_EQ(pipe->Number(), 7u);

    auto* picture = static_cast<TKroSchemePassive*>(Item(8));
    EXPECT_EQ(picture->Height, 30);
    EXPECT_EQ(picture->Width, 40);
    auto* plain = static_cast<TKroSchemePassive*>(Item(9));
    // Without "h" and "w" the size is 10 x 10; the tank of type 28 below does the same.
    EXPECT_EQ(plain->Height, 10);
    EXPECT_EQ(plain->Width, 10);

    auto* valve = static_cast<TKroSchemeActuator*>(Item(10));
    EXPECT_STREQ(valve->Alias, "ABCDEFG") << "an alias has at most 7 characters";
    EXPECT_EQ(valve->Orientation, 0) << "an orientation outside 0-3 is 0";

    auto* tank = static_cast<TKroSchemeTank*>(Item(11));
    EXPECT_EQ(tank->Width, 40);
    EXPECT_EQ(tank->Height, 60);
    // 100 less half the width of 40 is 80; the top stays at y = 50.
    EXPECT_EQ(tank->Left, 80) << "centred below its point";
    EXPECT_EQ(tank->Top, 50);
    EXPECT_EQ(static_cast<TKroSchemeTank*>(Item(12))->Width, 10);
    EXPECT_EQ(static_cast<TKroSchemeTank*>(Item(12))->Height, 10);
}

TEST_F(SchemeFileTest, APipeRunsFromItsPointInTheDirectionOfItsOrientation)
{
    // For a length of 20 from (100, 50), orientations 0 to 3 run right, left, up and down, and
    // reach 3 to either side of the line.
    const TKroRect expected[] = {
        { 100, 47, 120, 53 },
        { 80, 47, 100, 53 },
        { 97, 30, 103, 50 },
        { 97, 50, 103, 70 },
    };
    for (int orientation = 0; orientation < 4; ++orientation) {
        Scheme = std::make_unique<TKroScheme>();
        Build(SchemeItem(1, 1, {}, Key("x", 100) + Key("y", 50) + Key("l", 20) + Key("or", orientation)));
        EXPECT_EQ(Item(1)->Bounds(), expected[orientation]) << orientation;
        EXPECT_TRUE(Item(1)->State & VsRedraw);
    }
    // The length of 20 has no effect on a node: its rectangle begins and ends at (100, 50).
    Build(SchemeItem(2, 2, {}, Key("x", 100) + Key("y", 50) + Key("l", 20)));
    EXPECT_EQ(Item(2)->Bounds(), (TKroRect { 100, 50, 100, 50 })) << "a node keeps its point";
}

} // namespace
