/*
 * Checks the manager that owns the element list and stands between callers and the one
 * installation element in it. Drawing, the manual menu and the counters are passed on to the
 * installation, while changed settings go to the whole list as well. The test doubles write what
 * reaches them into a shared journal, so a test can compare both the calls and their order.
 * Without an installation the manager has to stay quiet and answer null.
 */
#include "core/ObjectRegistry.h"
#include "process/TKroElementList.h"
#include "process/TKroInstallation.h"
#include "process/TKroSystemManager.h"
#include "support/TestElements.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// An element that notes its draws and what reaches it from the manager.
class Drawn : public TestElement {
public:
    Drawn(const char* type, std::vector<std::string>& log)
        : TestElement(0, type)
        , Journal(log)
    {
    }
    void Draw() override
    {
        // Only an exposed element notes its draw, which lets the hiding test tell a hidden element
        // from one that was never asked.
        if (State & VsExposed)
            Journal.push_back(std::string("draw ") + TypeCode);
    }
    TKroView* CreateManualMenu() override
    {
        Journal.push_back("menu");
        return &Menu;
    }
    void SettingsChanged() override { Journal.push_back(std::string("settings ") + TypeCode); }

    // A reference to the test's own log, which therefore has to outlive the element.
    std::vector<std::string>& Journal;
    TKroView Menu { TKroRect { 0, 0, 1, 1 } };
};

// An installation that notes the same, and what of its counters is asked.
class DrawnInstallation : public TKroInstallation {
public:
    explicit DrawnInstallation(std::vector<std::string>& log)
        : TKroInstallation(TKroRect { 0, 0, 799, 479 })
        , Journal(log)
    {
        std::snprintf(TypeCode, sizeof TypeCode, "IN");
    }
    void Draw() override
    {
        if (State & VsExposed)
            Journal.push_back("draw IN");
    }
    TKroView* CreateManualMenu() override
    {
        Journal.push_back("menu");
        return &Menu;
    }
    void SettingsChanged() override { Journal.push_back("settings IN"); }
    // Hands out the addresses of the fields and not their values, so the test can check that the
    // manager passes on these very counters.
    void GetCounters(uint32_t** production, uint32_t** maintenance) override
    {
        *production = &Production;
        *maintenance = &HoursValue;
    }
    void ResetCounter(int which) override { Journal.push_back("reset " + std::to_string(which)); }

    std::vector<std::string>& Journal;
    TKroView Menu { TKroRect { 0, 0, 1, 1 } };
    uint32_t Production = 0;
};

class SystemManagerTest : public ::testing::Test {
protected:
    // Declared first and so destroyed last: the elements in the list refer to it. The list comes
    // before the manager because the manager is given its address.
    std::vector<std::string> Log;
    TKroElementList List;
    TKroSystemManager Manager { &List };
};

TEST_F(SystemManagerTest, OwnsTheElementListOutsideTheViewTree)
{
    EXPECT_EQ(List.Owner, &Manager);
    EXPECT_EQ(Manager.GetElementList(), &List);
    // The list has the manager as its owner but does not appear among its children, so walking the
    // manager's children does not reach the elements.
    EXPECT_EQ(Manager.TKroGroup::First, nullptr) << "the list is not one of its children";
    EXPECT_EQ(Manager.Bounds(), (TKroRect { 0, 0, 0, 0 }));
    EXPECT_EQ(Manager.ReadOnlyNumber(), 0u);
}

TEST_F(SystemManagerTest, WithoutAnInstallationNothingHappens)
{
    List.Insert(new Drawn("EL", Log));
    EXPECT_EQ(Manager.GetInstallation(), nullptr);
    Manager.Draw();
    EXPECT_EQ(Manager.CreateManualMenu(), nullptr);
    uint32_t* production = nullptr;
    uint32_t* maintenance = nullptr;
    // Both pointers start as null and have to be null afterwards, which a caller can use to see
    // that there are no counters.
    Manager.GetCounters(&production, &maintenance);
    EXPECT_EQ(production, nullptr);
    EXPECT_EQ(maintenance, nullptr);
    Manager.ResetCounter(1);
    Manager.SettingsChanged();
    // The log has no "draw EL" either: drawing the manager does not draw the elements of the list.
    EXPECT_EQ(Log, (std::vector<std::string> { "settings EL" })) << "the elements still hear of changed settings";
}

TEST_F(SystemManagerTest, TheInstallationIsInsertedNumberedAndKept)
{
    List.Insert(new Drawn("EL", Log));
    auto* installation = new DrawnInstallation(Log);
    Manager.SetInstallation(installation);
    EXPECT_EQ(Manager.GetInstallation(), installation);
    EXPECT_EQ(List.TKroGroup::Last, installation);
    // Numbers follow the place in the list, so the installation gets 2 behind the one element that
    // is already there.
    EXPECT_EQ(installation->GetNumber(), 2);

    Manager.Draw();
    EXPECT_EQ(Manager.CreateManualMenu(), &installation->Menu);
    // Drops the entries for the draw and the menu, so that only the notices are compared.
    Log.clear();
    Manager.SettingsChanged();
    EXPECT_EQ(Log, (std::vector<std::string> { "settings EL", "settings IN", "settings IN" }))
        << "the list passes the notice on, and the installation hears it once more";
}

TEST_F(SystemManagerTest, TheCountersAreTheInstallations)
{
    auto* installation = new DrawnInstallation(Log);
    Manager.SetInstallation(installation);
    uint32_t* production = nullptr;
    uint32_t* maintenance = nullptr;
    Manager.GetCounters(&production, &maintenance);
    EXPECT_EQ(production, &installation->Production);
    EXPECT_EQ(maintenance, &installation->HoursValue);
    Manager.ResetCounter(0);
    Manager.ResetCounter(1);
    EXPECT_EQ(Log, (std::vector<std::string> { "reset 0", "reset 1" }));
}

TEST_F(SystemManagerTest, HideAllAndRevealAll)
{
    auto* element = new Drawn("EL", Log);
    List.Insert(element);
    auto* installation = new DrawnInstallation(Log);
    Manager.SetInstallation(installation);

    Manager.HideAll();
    List.Draw();
    Manager.Draw();
    EXPECT_TRUE(Log.empty()) << "neither the elements nor the installation draw";
    EXPECT_FALSE(List.State & VsExposed);

    Manager.RevealAll();
    List.Draw();
    Manager.Draw();
    // The installation draws twice because it is reached by two ways, once as the last element of
    // the list and once directly through the manager.
    EXPECT_EQ(Log, (std::vector<std::string> { "draw EL", "draw IN", "draw IN" }));
    EXPECT_TRUE(List.State & VsExposed);
}

TEST(SystemManager, SettingsWithoutAnInstallationElement)
{
    TKroElementList list;
    TKroSystemManager manager(&list);
    // Null is accepted and inserts nothing, so the list stays empty.
    manager.SetInstallation(nullptr);
    EXPECT_EQ(manager.GetInstallation(), nullptr);
    EXPECT_EQ(list.TKroGroup::First, nullptr);
}

} // namespace
