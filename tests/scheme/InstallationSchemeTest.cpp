#include "PlantFixture.h"

#include "process/TKroTank.h"
#include "scheme/TKroPipe.h"
#include "scheme/TKroSchemeComponent.h"
#include "shell/StartDevice.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

using InstallationSchemeTest = PlantTest;

TEST_F(InstallationSchemeTest, TheSchemeFileLoadsWithoutFault)
{
    EXPECT_EQ(StartFlags & StartSchemeFailed, 0u);
    std::set<uint32_t> numbers;
    int items = 0;
    for (TKroSchemeItem* item = RegisteredScheme()->FirstItem(); item; item = TKroScheme::NextItem(item)) {
        ++items;
        EXPECT_NE(item->ItemNumber, 0u);
        EXPECT_TRUE(numbers.insert(item->ItemNumber).second) << "number " << item->ItemNumber << " twice";
    }
    EXPECT_EQ(items, 26);
}

TEST_F(InstallationSchemeTest, EveryLinkResolves)
{
    for (TKroSchemeItem* item = RegisteredScheme()->FirstItem(); item; item = TKroScheme::NextItem(item)) {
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
    std::map<Step, int> state; // 1 on the path, 2 done
    bool loop = false;
    auto walk = [&](auto& self, Step step) -> void {
        state[step] = 1;
        for (int i = 0; i < TKroSchemeItem::NeighbourCount && !loop; ++i) {
            TKroSchemeItem* next = step.first->Neighbour(i);
            if (!next || (step.second && next->ItemNumber == step.second->ItemNumber))
                continue;
            const Step following { next, step.first };
            if (state[following] == 1)
                loop = true;
            else if (state[following] == 0)
                self(self, following);
        }
        state[step] = 2;
    };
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
        for (TKroView* view = Registry.RegElementList->First; view; view = view->Next)
            matches += symbol->Matches(static_cast<TKroElement*>(view)) != nullptr;
        EXPECT_EQ(matches, 1) << symbol->Alias;
        ASSERT_NE(symbol->Element, nullptr) << symbol->Alias;
        if (auto* tank = dynamic_cast<TKroTank*>(symbol->Element))
            EXPECT_NE(tank->HasLevelInput(), 0) << symbol->Alias << " has its level inputs";
        else
            EXPECT_NE(symbol->Element->IsLoggable(), 0) << symbol->Alias << " is bound to its channel";
    }
    EXPECT_EQ(aliases, (std::set<std::string> { "IV", "TM", "LP", "PU", "PR", "CM", "FL", "PV", "FV", "TA", "AL" }));
}

} // namespace
