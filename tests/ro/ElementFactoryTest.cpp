/*
 * Checks how settings text turns into elements: a kind number picks a row in the factory table,
 * the row's function creates the object, and the list takes it in. The first tests load groups
 * straight into a list with test rows put into the table for the length of a scope. The fixture
 * below them runs the whole start through a settings file: the default file is written, loaded and
 * initialised, and the elements then have their numbers, links and saved form. Registry slots and
 * the table are global, so each test has to put back what it changed.
 */
#include "core/ObjectRegistry.h"
#include "core/TKroFileProgram.h"
#include "core/TKroTarget.h"
#include "hardware/HKroGroup.h"
#include "hardware/HardwareAccess.h"
#include "hardware/NovRamMap.h"
#include "process/TKroInstallation.h"
#include "process/TKroRelatedObject.h"
#include "process/TKroSystemManager.h"
#include "ro/TKroRoElementList.h"
#include "support/RecordText.h"
#include "support/ScopedElementKind.h"
#include "support/TestDataRoot.h"
#include "support/TestElements.h"
#include "support/TestLanguage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

namespace {

std::string Fixture(const std::string& name)
{
    // Read in binary so that line ends reach the byte-for-byte comparisons unchanged. A file that
    // can't be opened gives an empty string.
    std::ifstream file(std::string(RO_TEST_DATA) + "/ro/" + name, std::ios::binary);
    return { std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>() };
}

// The test kinds of the element factory: a switch, a unit over the
// switches and a link to a switch.
constexpr uint8_t SwitchEid = 101;
constexpr uint8_t UnitEid = 102;
constexpr uint8_t LinkEid = 103;

// The rows are constants at namespace scope, so they outlive every ScopedElementKind that refers
// to them.
const TKroElementKind SwitchRow { SwitchEid, [](TKroRoElementList&) -> TKroElement* { return new TestSwitchKind; },
    nullptr, nullptr, false };
const TKroElementKind UnitRow { UnitEid, [](TKroRoElementList&) -> TKroElement* { return new TestUnitKind; },
    nullptr, nullptr, false };
// The link is told which kind it links to, here the switch, whose number the row above also uses.
const TKroElementKind LinkRow { LinkEid,
    [](TKroRoElementList&) -> TKroElement* { return new TestLinkKind(SwitchEid); }, nullptr, nullptr, false };

TKroRoElementList* NewList()
{
    return new TKroRoElementList(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr);
}

// Creates the elements of one "element" group each, as the list's load does.
void LoadGroups(TKroRoElementList& list, const std::string& groups)
{
    // Adds the enclosing element_list group, so callers pass just the inner groups.
    LoadFrom(list, "<element_list>\n" + groups + "</element_list>\n");
}

std::string Group(const std::string& eidLine) { return "<element>\n" + eidLine + "<ttl>T</ttl>\n</element>\n"; }

int Count(TKroGroup& list)
{
    int count = 0;
    for (TKroView* child = list.First; child; child = child->Next)
        ++count;
    return count;
}

// Each pair is an inclusive range, so { 8, 12 } covers 8, 9, 10, 11 and 12. The test kinds 101 to
// 104 lie in the range 100 to 110, which is free unless a test fills it.
TEST(ElementFactory, KindsWithoutAClassCreateNothing)
{
    const std::pair<uint32_t, uint32_t> withoutClass[] = { { 0, 0 }, { 6, 6 }, { 8, 12 }, { 14, 14 }, { 17, 19 },
        { 24, 24 }, { 26, 29 }, { 36, 39 }, { 44, 49 }, { 51, 58 }, { 66, 67 }, { 76, 76 }, { 82, 82 },
        { 85, 89 }, { 100, 110 }, { 112, 199 } };
    for (const auto& [first, last] : withoutClass) {
        for (uint32_t eid = first; eid <= last; ++eid)
            EXPECT_EQ(TKroRoElementList::FindKind(eid), nullptr) << eid;
    }
    // ElementKindCount is one past the last valid index, so setting a row there has to be refused
    // with null and must not write behind the table.
    EXPECT_EQ(TKroRoElementList::SetKind(ElementKindCount, &SwitchRow), nullptr);
    EXPECT_EQ(TKroRoElementList::FindKind(ElementKindCount), nullptr) << "no kind beyond the table";
}

// The number is read as decimal with leading zeros allowed, and compared in full width. 357 is 256
// + 101 and 4294967397 is 4294967296 + 101: a value cut to 8 or 32 bits would become 101 and
// wrongly create a switch.
TEST(ElementFactory, TheEidDecidesWhetherAGroupCreatesAnElement)
{
    ScopedElementKind kind(SwitchRow);
    struct Case {
        const char* Line;
        bool Creates;
    } cases[] = {
        { "<eid>101</eid>\n", true },
        { "<eid>0101</eid>\n", true },
        { "<eid>6</eid>\n", false },
        { "<eid>112</eid>\n", false },
        { "<eid>4294967397</eid>\n", false }, // 101 modulo 2^32
        { "<eid>357</eid>\n", false },        // 101 modulo 256
        { "<eid>-101</eid>\n", false },
        { "<eid>abc</eid>\n", false },
        { "<eid>?</eid>\n", false },
        { "", false },
    };
    for (const Case& c : cases) {
        std::unique_ptr<TKroRoElementList> list(NewList());
        // The second group is valid in every case, so the count is 2 when the tested line creates
        // an element and 1 when it doesn't. A count of 0 would mean that a bad group stopped the
        // load.
        LoadGroups(*list, Group(c.Line) + Group("<eid>101</eid>\n"));
        EXPECT_EQ(Count(*list), c.Creates ? 2 : 1) << c.Line << "the following group still loads";
        EXPECT_TRUE(list->IsNumbering());
    }
}

TEST(ElementFactory, CreatedElementsWaitForTheirSettingsWithNumberZero)
{
    ScopedElementKind kind(SwitchRow);
    std::unique_ptr<TKroRoElementList> list(NewList());
    // The group names number 5, yet the number stays 0 after both steps here: the second load is
    // given no settings to read from.
    LoadGroups(*list, "<element>\n<eid>101</eid>\n<rf>5</rf>\n</element>\n");
    auto* element = static_cast<TKroElement*>(list->TKroGroup::First);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetNumber(), 0) << "numbering is off while the list loads";
    EXPECT_EQ(element->GetElementId(), 0) << "the group's keys come in the second load";
    list->LoadElementSettings(nullptr);
    EXPECT_EQ(element->GetNumber(), 0);
}

// A kind that fills a registry slot and fixes a setting before it is listed.
const TKroElementKind SingleRow { 2,
    [](TKroRoElementList&) -> TKroElement* { return new TestElement(50, "BAT"); }, &ObjectRegistry::RegBattery,
    [](TKroElement& element, TKroRoElementList&) {
        // Clearing every flag leaves a trace the test can read later through KindBits.
        element.ReferenceControl->ClearFlags(0xFFFFFFFF);
        // Records whether the element had an owner at this moment: 2 means it was not yet in the
        // list, 1 that it was.
        element.RelationBits = element.Owner ? 1 : 2;
    },
    false };

TEST(ElementFactory, SingleElementsFillTheirSlotAndTheLaterOneStays)
{
    ScopedElementKind kind(SingleRow);
    std::unique_ptr<TKroRoElementList> list(NewList());
    LoadGroups(*list, Group("<eid>2</eid>\n") + Group("<eid>2</eid>\n"));
    ASSERT_EQ(Count(*list), 2) << "both are listed";
    auto* second = static_cast<TKroElement*>(list->TKroGroup::Last);
    // Both elements fill the same slot in turn, so it ends up with the last one created while the
    // first stays in the list.
    EXPECT_EQ(Registry.RegBattery, static_cast<TKroGroup*>(second));
    EXPECT_EQ(second->KindBits(), 0u) << "the fixed settings were applied";
    EXPECT_EQ(second->RelationBits, 2) << "before the element was listed";
    // The list is about to be deleted, and the global slot must not keep pointing into it.
    Registry.RegBattery = nullptr;
}

// The last field is true in this row, unlike in the other test rows; the test below expects such
// an element to be known to the system manager too.
const TKroElementKind InstallationRow { 15,
    [](TKroRoElementList&) -> TKroElement* { return new TKroInstallation(TKroRect { 0, 0, 799, 479 }); }, nullptr,
    nullptr, true };

TEST(ElementFactory, TheInstallationReachesTheListThroughTheSystemManager)
{
    ScopedElementKind kind(InstallationRow);
    ScopedElementKind switches(SwitchRow);
    std::unique_ptr<TKroRoElementList> list(NewList());
    TKroSystemManager manager(list.get());
    // Has to be set before the load, since the installation is handed over while its group is
    // read.
    Registry.RegSystemManager = &manager;
    LoadGroups(*list, Group("<eid>101</eid>\n") + Group("<eid>15</eid>\n"));
    // Cleared before the first ASSERT, which may leave the test early: the manager is a local
    // object and the registry would keep its address.
    Registry.RegSystemManager = nullptr;
    ASSERT_NE(manager.GetInstallation(), nullptr);
    EXPECT_EQ(list->TKroGroup::Last, manager.GetInstallation());
    EXPECT_EQ(Count(*list), 2);
}

TEST(ElementFactory, KeepsTheGroupsItsKindsNeed)
{
    // The values differ from the positions, but the checks compare addresses, so they prove which
    // constructor argument lands in which member: the third is the conductivity group, the fifth
    // the battery group.
    HKroGroup groups[9] = { HKroGroup(2), HKroGroup(1), HKroGroup(5), HKroGroup(6), HKroGroup(10), HKroGroup(7),
        HKroGroup(11), HKroGroup(8), HKroGroup(9) };
    TKroRoElementList list(&groups[0], &groups[1], &groups[2], &groups[3], &groups[4], &groups[5], &groups[6],
        &groups[7], &groups[8], nullptr);
    EXPECT_EQ(list.ConductivityGroup, &groups[2]);
    EXPECT_EQ(list.BatteryGroup, &groups[4]);
    EXPECT_EQ(list.Group7, &groups[5]);
    EXPECT_EQ(list.BacklightGroup, &groups[6]);
    EXPECT_EQ(list.CurrentOutputGroup, &groups[7]);
    EXPECT_EQ(list.CurrentInputGroup, &groups[8]);
    EXPECT_EQ(list.CellStore, nullptr);
}

// The settings file over the device's element list, started from a default
// file that holds the elements.
class ElementSettingsTest : public ::testing::Test {
protected:
    TestDataRoot Root;
    // The rows are in the table before any settings load. As members they are destroyed after
    // TearDown, so they are still there while the file and its list are deleted.
    ScopedElementKind Switches { SwitchRow };
    ScopedElementKind Units { UnitRow };
    ScopedElementKind Links { LinkRow };
    TKroRoElementList* List = NewList();
    TKroFileProgram* File = nullptr;

    void SetUp() override
    {
        SetModelCode(Model7800);
        ResetHardwareRegisters();
        // Six digits are written without the terminating zero of the literal.
        WriteNovRamBlock(NovRamSerialNumber, reinterpret_cast<const uint8_t*>("750342"), 6);
        WriteNovRamByte(NovBankMarker1, 0x55);
        WriteNovRamByte(NovBankMarker2, 0x55);
        Registry.RegTarget = new TKroTarget("QTX7800", "qtx7x2x");
        std::strcpy(Registry.RegVersionText, "1.01.03V01");
        File = new TKroFileProgram(List);
        File->Register(List);
    }
    void TearDown() override
    {
        // Deletes the registered list as well, so List is not deleted on its own. The registry is
        // reset last, as the objects may still use it while they are destroyed.
        delete File;
        delete Registry.RegTarget;
        Registry = ObjectRegistry {};
    }

    void Start(const std::string& settings)
    {
        // The default file has to exist before LoadSettings looks for it. The function returns
        // void because the ASSERT macros need that.
        Root.WriteFile("FlashDrive/c_qtx7x2x.dft", settings);
        ASSERT_EQ(File->LoadSettings(), 32u);
        File->Initialise();
        ASSERT_EQ(File->Status, 0u);
    }
    TKroElement* At(int position)
    {
        TKroView* child = List->TKroGroup::First;
        while (child && position-- > 0)
            child = child->Next;
        return static_cast<TKroElement*>(child);
    }
};

// The numbers 5, 2 and 7 follow neither file order nor each other, so an element that got its
// neighbour's settings would show.
TEST_F(ElementSettingsTest, LoadsNumbersLinksAndSavesTheElements)
{
    TestLanguage language(Root, Fixture("element_list.lan"));
    Start(Fixture("element_list.xml"));

    ASSERT_EQ(Count(*List), 3) << "the groups of eid 6 and of no eid created nothing";
    auto* switchElement = dynamic_cast<TestSwitchKind*>(At(0));
    auto* unit = dynamic_cast<TestUnitKind*>(At(1));
    auto* link = dynamic_cast<TestLinkKind*>(At(2));
    ASSERT_TRUE(switchElement && unit && link);
    EXPECT_EQ(switchElement->GetNumber(), 5);
    EXPECT_EQ(unit->GetNumber(), 2);
    EXPECT_EQ(unit->ProgramDialogBase, 3000) << "the unit has its own group's settings";
    EXPECT_EQ(unit->GetConfigured(), 1) << "not those of the group before it";
    EXPECT_EQ(link->GetNumber(), 7);
    EXPECT_EQ(link->Linked, switchElement);
    EXPECT_STREQ(switchElement->GetText(), "Switch 1");
    EXPECT_EQ(unit->RelatedList->FirstItem()->GetState(), 1);

    // Initialise has already written both files, so they are compared whole with the fixtures: the
    // saved settings and the readable report.
    EXPECT_EQ(Root.ReadFile("Simulator/SimDrives/RAMDrive/a_program.xml"), Fixture("element_list_saved.xml"));
    EXPECT_EQ(Root.ReadFile("Simulator/SimDrives/RAMDrive/a_program.txt"), Fixture("element_list_report.txt"));

    EXPECT_TRUE(List->IsNumbering());
    for (int number : { 0, 2, 5, 7 })
        EXPECT_TRUE(List->IsNumberUsed(number)) << number;
    EXPECT_FALSE(List->IsNumberUsed(9)) << "the group that created nothing holds no number";
    // 0, 2, 5 and 7 are taken, so the search for a free number ends at 1.
    auto* added = new TestSwitchKind;
    List->Insert(added);
    EXPECT_EQ(added->GetNumber(), 1) << "a later element takes the first free number";
}

TEST_F(ElementSettingsTest, StagesRunInTheirOrderOverEveryElement)
{
    std::vector<std::string> log;
    // Static because the row's function is a plain function pointer and its lambda can't capture a
    // local variable. It is set anew in each run, as log is local.
    static std::vector<std::string>* journal;
    journal = &log;
    const TKroElementKind logged { 104,
        [](TKroRoElementList&) -> TKroElement* { return new TestElement(0, "LG", journal); }, nullptr, nullptr,
        false };
    ScopedElementKind kind(logged);
    Start("<?xml version=\"1.0\"?>\n<data>\n<element_list>\n<element>\n<eid>104</eid>\n</element>\n"
          "<element>\n<eid>104</eid>\n</element>\n</element_list>\n</data>\n");
    // Each stage goes over both elements before the next begins. If the stages ran element by
    // element, the log would read related, links, initialise, apply and then repeat.
    EXPECT_EQ(log,
        (std::vector<std::string> { "related LG", "related LG", "links LG", "links LG", "initialise LG",
            "initialise LG", "apply LG", "apply LG" }));
    EXPECT_EQ(At(0)->GetNumber(), 0) << "groups without \"rf\" leave number 0";
    EXPECT_EQ(File->Root(), nullptr);
}

TEST_F(ElementSettingsTest, SettingsWithoutElementsKeepTheListEmpty)
{
    Start("<?xml version=\"1.0\"?>\n<data>\n</data>\n");
    EXPECT_EQ(Count(*List), 0);
    // Without an element_list group numbering is not switched on, yet the saved file still holds
    // an empty group.
    EXPECT_FALSE(List->IsNumbering());
    EXPECT_EQ(Root.ReadFile("Simulator/SimDrives/RAMDrive/a_program.xml"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data>\n<element_list>\n</element_list>\n</data>\n");
}

} // namespace
