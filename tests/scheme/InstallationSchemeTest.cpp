/*
 * Checks the installation scheme that the plant fixture has loaded: its item numbers, its links,
 * the binding of symbols to elements and its layout on the screen. The layout test recomputes, for
 * each kind of item, the rectangle it may draw in and compares that with the free area of the
 * desktop. The Add functions therefore repeat the drawing geometry as fixed offsets and must
 * change together with it. They read the registered screen, font height and bound elements, so
 * they work only on a started plant.
 */
#include "PlantFixture.h"

#include "gui/TKroBitMap.h"
#include "process/TKroInstallation.h"
#include "process/TKroMeasurement.h"
#include "process/TKroSystemManager.h"
#include "process/TKroTank.h"
#include "ro/TKroRO_Unit.h"
#include "ro/TKroProcess.h"
#include "scheme/TKroPipe.h"
#include "scheme/TKroSchemeActuator.h"
#include "scheme/TKroSchemeComponent.h"
#include "scheme/TKroSchemeMeasurement.h"
#include "scheme/TKroSchemePassive.h"
#include "scheme/TKroSchemeSwitch.h"
#include "scheme/TKroSchemeTank.h"
#include "shell/StartDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

// The rectangle that holds everything an item may draw, by the geometry of
// its kind; for a symbol whatever its element's state (the value box of an
// actuator included, though a plain relay shows none).
class DrawnExtent {
public:
    // Corners may come in either order and both belong to the rectangle, so the sides are
    // inclusive pixel positions.
    void Add(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
    {
        X1 = std::min({ X1, x1, x2 });
        Y1 = std::min({ Y1, y1, y2 });
        X2 = std::max({ X2, x1, x2 });
        Y2 = std::max({ Y2, y1, y2 });
    }
    void AddText(int32_t x, int32_t y, size_t characters)
    {
        // The last pixel is one less than start plus size: four characters 8 wide from x 100 end
        // at 131.
        Add(x, y, x + int32_t(characters) * CharWidth() - 1, y + int32_t(Registry.RegFontHeight) - 1);
    }
    void AddImage(int32_t x, int32_t y, int32_t width, int32_t height)
    {
        // A symbol without images reports a size of 0 by 0 and must not stretch the rectangle to
        // its position.
        if (width > 0 && height > 0)
            Add(x, y, x + width - 1, y + height - 1);
    }
    // The line that joins a sensor or switch to its pipe.
    void AddConnectingLine(int32_t x, int32_t y, int orientation)
    {
        // The line lies left of the point for 0, right for 1, below for 2 and above for the rest,
        // y growing downwards. The symbol's box or name is placed on the opposite side.
        switch (orientation) {
        case 0:
            Add(x - 12, y, x - 6, y);
            break;
        case 1:
            Add(x + 6, y, x + 12, y);
            break;
        case 2:
            Add(x, y + 6, x, y + 12);
            break;
        default:
            Add(x, y - 13, x, y - 6);
            break;
        }
    }
    static int32_t CharWidth() { return Registry.RegScreen->CharWidth(); }

    // The inverted start values let the first Add set all four sides. An extent to which nothing
    // was added keeps them and meets all four bounds of the layout test.
    int32_t X1 = INT32_MAX;
    int32_t Y1 = INT32_MAX;
    int32_t X2 = INT32_MIN;
    int32_t Y2 = INT32_MIN;
};

// The widest and the highest of a symbol's images in its orientation.
std::pair<int32_t, int32_t> ImageSize(const TKroSchemeComponent& symbol)
{
    int32_t width = 0;
    int32_t height = 0;
    for (TKroBitMap* image : symbol.Images)
        if (image) {
            // A word holds four pixels, so 6 words make 24. Width and height are maximised
            // separately, and the result can be larger than any single image.
            width = std::max(width, int32_t(image->WidthWords(symbol.Orientation)) * 4);
            height = std::max(height, int32_t(image->Height(symbol.Orientation)));
        }
    return { width, height };
}

void AddActuator(DrawnExtent& extent, const TKroSchemeActuator& symbol)
{
    const auto [width, height] = ImageSize(symbol);
    // The box is placed by the width of the "on" image, whichever state is shown, while the image
    // area uses the largest size of all the images.
    const int32_t onWidth = symbol.ImageWidth(SymbolOn);
    int32_t boxX = symbol.Left + onWidth;
    int32_t boxY = symbol.Y + 8;
    int32_t imageX = symbol.Left;
    int32_t imageY = symbol.Y;
    // Orientations 0 and 1 put the boxes above the image, centred on it: with X 100 and an "on"
    // width of 32, boxX is 94 and the box runs to 138, around the centre 116. The others put them
    // at the image's right edge.
    if (symbol.Orientation < 2) {
        boxX = symbol.X + onWidth / 2 - 22;
        boxY = symbol.Top - 18;
        imageX = symbol.X;
        imageY = symbol.Top;
    }
    // The name box above the value box, both 44 wide.
    extent.Add(boxX, boxY - 15, boxX + 44, boxY + 15);
    const size_t name = std::strlen(symbol.Element->ShortName);
    const int32_t nameX = symbol.Orientation < 2 ? boxX + 22 - int32_t(name) * DrawnExtent::CharWidth() / 2 : boxX;
    // The name over the value, or alone in the value box's place.
    extent.AddText(nameX, boxY - 15, name);
    // Both places are added because the name moves with the element's state.
    extent.AddText(nameX, boxY, name);
    extent.AddText(boxX, boxY + 1, 4);
    extent.AddText(boxX + 36, boxY + 1, 1);
    extent.AddImage(imageX, imageY, width, height);
}

void AddMeasurement(DrawnExtent& extent, const TKroSchemeMeasurement& symbol)
{
    const auto [width, height] = ImageSize(symbol);
    // The cast is unchecked, so a measurement symbol must be bound to a TKroMeasurement. Eight
    // pixels are reserved per character: a ValueWidth of 5 gives 40, and a box 76 wide.
    const int32_t valueWidth = 8 * static_cast<TKroMeasurement*>(symbol.Element)->ValueWidth;
    const int32_t boxWidth = valueWidth + 36;
    int32_t boxX = symbol.X - valueWidth / 2 - 16;
    int32_t boxY = symbol.Orientation == 2 ? symbol.Top - 33 : symbol.Top + 14;
    if (symbol.Orientation == 0 || symbol.Orientation == 1) {
        // For orientation 1 the box's right edge comes to Left - 1, just beside the symbol, since
        // the 36 added to the width is one less than the 37 subtracted here.
        boxX = symbol.Orientation == 0 ? symbol.Left + 16 : symbol.Left - valueWidth - 37;
        boxY = symbol.Top - 9;
    }
    extent.Add(boxX, boxY, boxX + boxWidth, boxY + 30);
    extent.AddText(boxX + 2, boxY + 16, size_t(valueWidth / 8));
    extent.AddText(boxX + valueWidth + 4, boxY + 16, 4);
    const size_t name = std::strlen(symbol.Element->ShortName);
    extent.AddText(boxX + boxWidth / 2 - int32_t(name) * DrawnExtent::CharWidth() / 2, boxY, name);
    extent.AddImage(symbol.Left, symbol.Top, width, height);
    extent.AddConnectingLine(symbol.X, symbol.Y, symbol.Orientation);
}

void AddSwitch(DrawnExtent& extent, const TKroSchemeSwitch& symbol)
{
    const auto [width, height] = ImageSize(symbol);
    const size_t name = std::strlen(symbol.Element->ShortName);
    // Centres the name on Left + 8: four characters 8 wide start at Left - 8 and end at Left + 23.
    int32_t nameX = symbol.Left - (int32_t(name) * DrawnExtent::CharWidth() / 2 - 8);
    int32_t nameY = symbol.Orientation == 2 ? symbol.Top - 16 : symbol.Top + 12;
    if (symbol.Orientation == 0 || symbol.Orientation == 1) {
        nameX = symbol.Orientation == 0 ? symbol.Left + 8 : symbol.Left - 32;
        nameY = symbol.Top;
    }
    extent.AddText(nameX, nameY, name);
    extent.AddImage(symbol.Left, symbol.Top, width, height);
    extent.AddConnectingLine(symbol.X, symbol.Y, symbol.Orientation);
}

void AddTank(DrawnExtent& extent, const TKroSchemeTank& tank)
{
    // The bottom edge reaches 3 pixels below the tank's own height.
    extent.Add(tank.Left, tank.Y, tank.Left + tank.Width, tank.Y + tank.Height + 3);
    // "100" and the unit sign.
    extent.AddText(tank.Left + tank.Width / 2 - 16, tank.Y + tank.Height / 2 - 8, 4);
}

void AddPassive(DrawnExtent& extent, const TKroSchemePassive& item)
{
    // Without an image the item's position is its top left corner; with one it is the centre, so
    // an image 24 wide at X 100 covers 88 to 111.
    if (!item.Image) {
        extent.Add(item.X, item.Y, item.X + item.Width - 1, item.Y + item.Height - 1);
        return;
    }
    const int32_t width = int32_t(item.Image->WidthWords(item.Orientation)) * 4;
    const int32_t height = int32_t(item.Image->Height(item.Orientation));
    extent.AddImage(item.X - width / 2, item.Y - height / 2, width, height);
}

// What an item of the scheme may draw; false for a kind the test does not
// know.
bool ExtentOf(TKroSchemeItem* item, DrawnExtent& extent)
{
    // The first cast that fits decides. Actuators, measurements and switches read the name of
    // their element, so Element must be bound before the call.
    if (auto* tank = dynamic_cast<TKroSchemeTank*>(item))
        AddTank(extent, *tank);
    else if (auto* actuator = dynamic_cast<TKroSchemeActuator*>(item))
        AddActuator(extent, *actuator);
    else if (auto* measurement = dynamic_cast<TKroSchemeMeasurement*>(item))
        AddMeasurement(extent, *measurement);
    else if (auto* symbol = dynamic_cast<TKroSchemeSwitch*>(item))
        AddSwitch(extent, *symbol);
    else if (auto* passive = dynamic_cast<TKroSchemePassive*>(item))
        AddPassive(extent, *passive);
    else if (dynamic_cast<TKroPipe*>(item))
        extent.Add(item->TopLeft.x, item->TopLeft.y, item->BottomRight.x, item->BottomRight.y);
    else
        return false;
    // A new kind of item needs its own branch above, or the layout test stops at it.
    return true;
}

using InstallationSchemeTest = PlantTest;

TEST_F(InstallationSchemeTest, TheSchemeFileLoadsWithoutFault)
{
    EXPECT_EQ(StartFlags & StartSchemeFailed, 0u);
    std::set<uint32_t> numbers;
    int items = 0;
    for (TKroSchemeItem* item = RegisteredScheme()->FirstItem(); item; item = TKroScheme::NextItem(item)) {
        ++items;
        EXPECT_NE(item->ItemNumber, 0u);
        // The insert reports false for a number already in the set, which is how a duplicate
        // shows.
        EXPECT_TRUE(numbers.insert(item->ItemNumber).second) << "number " << item->ItemNumber << " twice";
    }
    // Adding or removing an item in the scheme changes this count and the one at the end of the
    // layout test.
    EXPECT_EQ(items, 26);
}

TEST_F(InstallationSchemeTest, EveryLinkResolves)
{
    for (TKroSchemeItem* item = RegisteredScheme()->FirstItem(); item; item = TKroScheme::NextItem(item)) {
        // The comparison works both ways: a number that is set must have found its item, and a
        // number of 0 must give no neighbour.
        for (int i = 0; i < TKroSchemeItem::NeighbourCount; ++i)
            EXPECT_EQ(item->NeighbourNumbers[i] != 0, item->Neighbour(i) != nullptr)
                << "item " << item->ItemNumber << " neighbour " << i + 1;
        if (auto* pipe = dynamic_cast<TKroPipe*>(item)) {
            EXPECT_EQ(pipe->SuppressorNumber != 0, pipe->Suppressor != nullptr) << item->ItemNumber;
            EXPECT_EQ(pipe->ValveNumber != 0, pipe->Valve != nullptr) << item->ItemNumber;
        }
    }
}

// A walk follows every neighbour but the one it came from. It runs for ever
// when some item, reached from some neighbour, leads back to itself reached
// from the same neighbour: a loop in the graph of (item, came from) steps.
TEST_F(InstallationSchemeTest, NoWalkCanRunInALoop)
{
    using Step = std::pair<TKroSchemeItem*, TKroSchemeItem*>;
    // A step not seen yet reads as 0, because the map's index operator inserts a zero.
    std::map<Step, int> state; // 1 on the path, 2 done
    bool loop = false;
    // A lambda cannot name itself, so it receives itself as the first argument in order to
    // recurse.
    auto walk = [&](auto& self, Step step) -> void {
        state[step] = 1;
        for (int i = 0; i < TKroSchemeItem::NeighbourCount && !loop; ++i) {
            TKroSchemeItem* next = step.first->Neighbour(i);
            // The item it came from is recognised by its number, which relies on numbers being
            // unique. The starting step has no such item and follows every neighbour.
            if (!next || (step.second && next->ItemNumber == step.second->ItemNumber))
                continue;
            const Step following { next, step.first };
            // In a triangle A, B, C the walk goes (A, none), (B, A), (C, B), (A, C) and meets (B,
            // A) again while it is still on the path.
            if (state[following] == 1)
                loop = true;
            else if (state[following] == 0)
                self(self, following);
        }
        // A finished step may be reached again by another branch without being a loop; marking it
        // done also keeps it from being walked twice.
        state[step] = 2;
    };
    // Each item is tried as a start, since the steps reached depend on where a walk begins. The
    // states are kept between starts.
    for (TKroSchemeItem* item = RegisteredScheme()->FirstItem(); item && !loop; item = TKroScheme::NextItem(item))
        walk(walk, Step { item, nullptr });
    EXPECT_FALSE(loop);
}

TEST_F(InstallationSchemeTest, EveryAliasBindsExactlyOneElementOfTheRightClass)
{
    std::set<std::string> aliases;
    for (TKroSchemeItem* item = RegisteredScheme()->FirstItem(); item; item = TKroScheme::NextItem(item)) {
        auto* symbol = dynamic_cast<TKroSchemeComponent*>(item);
        if (!symbol)
            continue;
        ASSERT_NE(symbol->Alias[0], '\0') << "item " << item->ItemNumber;
        EXPECT_TRUE(aliases.insert(symbol->Alias).second) << symbol->Alias << " shown twice";
        int matches = 0;
        // Counts over the whole element list instead of stopping at the first hit, so that an
        // ambiguous alias fails as well as an unknown one.
        for (TKroView* view = Registry.RegElementList->First; view; view = view->Next)
            matches += symbol->Matches(static_cast<TKroElement*>(view)) != nullptr;
        EXPECT_EQ(matches, 1) << symbol->Alias;
        ASSERT_NE(symbol->Element, nullptr) << symbol->Alias;
        // A tank is judged by its level inputs, any other element by being loggable.
        if (auto* tank = dynamic_cast<TKroTank*>(symbol->Element))
            EXPECT_NE(tank->HasLevelInput(), 0) << symbol->Alias << " has its level inputs";
        else
            EXPECT_NE(symbol->Element->IsLoggable(), 0) << symbol->Alias << " is bound to its channel";
    }
    // The set comparison ignores order and catches both a missing symbol and an additional one.
    EXPECT_EQ(aliases, (std::set<std::string> { "IV", "TM", "LP", "PU", "PR", "CM", "FL", "PV", "FV", "TA", "AL" }));
}

// Nothing of the scheme may lie under the RO unit's state line at the top of
// the desktop or under the blue strip of its Menu and Alarm buttons: each
// would overdraw the other.
TEST_F(InstallationSchemeTest, EveryItemLiesBetweenTheStateLineAndTheButtonBar)
{
    auto* unit = dynamic_cast<TKroRO_Unit*>(Registry.RegRoUnit);
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(unit->GetCurrent(), nullptr);
    const int32_t stateLineBottom = unit->GetCurrent()->TopLeft.y + 16;
    TKroInstallation* installation = Registry.RegSystemManager->GetInstallation();
    ASSERT_NE(installation, nullptr);
    const int32_t buttonBarTop = installation->BottomRight.y - 40;
    // If these two limits crossed, no item could pass, so the test stops here.
    ASSERT_LT(stateLineBottom, buttonBarTop);

    int checked = 0;
    for (TKroSchemeItem* item = RegisteredScheme()->FirstItem(); item; item = TKroScheme::NextItem(item)) {
        SCOPED_TRACE("item " + std::to_string(item->ItemNumber));
        if (auto* symbol = dynamic_cast<TKroSchemeComponent*>(item)) {
            // Checked first because the extent functions dereference the element.
            ASSERT_NE(symbol->Element, nullptr) << symbol->Alias;
        }
        DrawnExtent extent;
        ASSERT_TRUE(ExtentOf(item, extent)) << "a kind the layout does not know";
        ++checked;
        EXPECT_GT(extent.Y1, stateLineBottom) << "under the state line";
        EXPECT_LT(extent.Y2, buttonBarTop) << "under the button bar";
        EXPECT_GE(extent.X1, 0);
        // X2 is the last pixel drawn, so on a screen 640 wide 639 is still allowed.
        EXPECT_LT(extent.X2, Registry.RegScreen->Width);
    }
    EXPECT_EQ(checked, 26);
}

} // namespace
