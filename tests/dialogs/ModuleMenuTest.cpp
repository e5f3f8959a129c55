/*
 * Checks the menu that lists a module's sub-elements: which of them get a row, how row commands
 * are numbered and what a row opens. SetUp fills a module with three sub-elements and disables the
 * first, so the menu starts with Second and Third. Each sub-element's dialog has its own window
 * number, which tells the tests whose dialog a row opened.
 */
#include "RowsFixture.h"

#include "core/CommandCodes.h"
#include "dialogs/DialogMakers.h"
#include "dialogs/TKroMenuProgramModule.h"
#include "gui/TKroDialog.h"
#include "process/TKroModule.h"
#include "process/TKroReference.h"
#include "support/TestElements.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// A sub-element with a status text whose program dialog is numbered after it.
class SubElement : public TestElement {
public:
    SubElement(const char* status, uint32_t dialogNumber)
        : TestElement(0, "SUB")
        , Status(status)
        , DialogNumber(dialogNumber)
    {
    }
    const char* GetStatusText() override { return Status; }
    // Makes a new dialog on each call and keeps no pointer to it, so the caller has to take it
    // over.
    TKroView* CreateProgramDialog() override { return new TKroDialog(Status, DialogNumber, TKroRect { 408, 30, 792, 452 }); }

    const char* Status;
    uint32_t DialogNumber;
};

class TestModule : public TKroModule {
public:
    TestModule()
        : TKroModule(0, TKroRect { 0, 0, 30, 80 })
    {
    }
};

// A module of three sub-elements, the first one disabled.
class ModuleMenuTest : public RowsTest {
protected:
    std::unique_ptr<TestModule> Module = std::make_unique<TestModule>();
    // Plain pointers for reaching the sub-elements; the fixture itself deletes none of them.
    std::vector<SubElement*> Subs;

    void SetUp() override
    {
        RowsTest::SetUp();
        for (auto [status, number] : { std::pair { "First", 2001u }, { "Second", 2002u }, { "Third", 2003u } }) {
            Subs.push_back(new SubElement(status, number));
            Module->Insert(Subs.back());
        }
        // The menu reads this state when it is built, so a test that wants other rows has to
        // change it before.
        Subs[0]->ReferenceControl->Disable();
    }
    void TearDown() override
    {
        // Released by hand, because as a member the module would otherwise outlive the base
        // class's TearDown.
        Module.reset();
        RowsTest::TearDown();
    }
    std::vector<TKroMenuItem*> Rows(TKroMenu* menu) const
    {
        std::vector<TKroMenuItem*> rows;
        for (TKroView* view = menu->Client->First; view; view = view->Next)
            if (auto* row = dynamic_cast<TKroMenuItem*>(view))
                rows.push_back(row);
        return rows;
    }
};

TEST_F(ModuleMenuTest, OneRowPerEnabledSubElementFromTheFirstRow)
{
    // With firstRow 1 the rows begin 40 pixels lower, but their commands do not shift. Commands
    // count rows, not sub-elements: Second is the module's second entry and still gets
    // ModuleRowCommand + 0. CommandEnd is one past the last row.
    for (int32_t firstRow : { 0, 1 }) {
        TKroMenuProgramModule menu(*Module, "Module", Tft.MenuRectAt(205), firstRow);
        EXPECT_EQ(menu.WindowNumber, 5000u);
        std::vector<TKroMenuItem*> rows = Rows(&menu);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_STREQ(rows[0]->Text, "Second");
        EXPECT_STREQ(rows[1]->Text, "Third");
        EXPECT_EQ(rows[0]->Command, ModuleRowCommand);
        EXPECT_EQ(rows[1]->Command, ModuleRowCommand + 1);
        EXPECT_EQ(rows[0]->TopLeft.y - menu.Client->TopLeft.y, 40 * firstRow) << firstRow;
        EXPECT_EQ(menu.CommandEnd, ModuleRowCommand + 2);
    }
}

// The rows keep the elements they were built for: enabling the first
// sub-element later does not shift what they open.
TEST_F(ModuleMenuTest, ARowOpensTheProgramDialogOfItsOwnSubElement)
{
    auto* menu = new TKroMenuProgramModule(*Module, "Module", Tft.MenuRectAt(205), 0);
    Desktop->OpenWindow(menu);
    Subs[0]->ReferenceControl->Enable();
    // First is enabled by now, so a menu that counted the enabled sub-elements again would open
    // 2001 from row 0.
    TapCentre(Rows(menu)[0]);
    auto* dialog = dynamic_cast<TKroDialog*>(Top());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->WindowNumber, 2002u);
    Desktop->CloseTopWindow();

    // Two rows own the offsets 0 and 1, so 2 is the first one beyond them, even though three
    // sub-elements are enabled at this point.
    PassCommand(ModuleRowCommand + 2);
    EXPECT_EQ(Top(), menu) << "beyond the rows nothing opens";
}

TEST_F(ModuleMenuTest, TheFactoryMakesAModulesMenuTitledWithItsName)
{
    std::unique_ptr<TKroView> made(MakeModuleMenu(Module.get()));
    auto* menu = dynamic_cast<TKroMenuProgramModule*>(made.get());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Bounds(), Tft.MenuRectAt(205));
    EXPECT_STREQ(menu->Title, Module->GetText());
    // An element that is not a module gets no menu.
    EXPECT_EQ(MakeModuleMenu(Subs[1]), nullptr);
}

} // namespace
