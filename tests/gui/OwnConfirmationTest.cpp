#include "EditingFixture.h"

#include "core/CommandCodes.h"
#include "gui/TKroComboBox.h"
#include "gui/TKroConfirmBox.h"
#include "gui/TKroDialogInputString.h"
#include "gui/TKroDialogInputValue.h"
#include "gui/TKroInputString.h"
#include "gui/TKroInputValue.h"
#include "gui/TKroListBox.h"
#include "gui/TKroScroller.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// A numeric field, a text field and a combo box on the settings page; each
// opens its dialog on top of the page.
class OwnConfirmationTest : public EditingTest {
protected:
    int32_t Number = 42;
    char Text[16] = "pump";
    int32_t Choice = 1;
    TKroInputValue* NumberField = nullptr;
    TKroInputString* TextField = nullptr;
    TKroComboBox* Combo = nullptr;

    void SetUp() override
    {
        EditingTest::SetUp();
        NumberField = new TKroInputValue("Pressure", 2003, TKroRect { 20, 20, 300, 35 }, Number, 0, 100, 0, "bar",
            TKroRect { 150, 0, 230, 15 });
        TextField = new TKroInputString("Name", 2004, TKroRect { 20, 60, 360, 75 }, Text, "abcdefghijklmnopqrstuvwxyz",
            TKroRect { 100, 0, 270, 15 }, 10, 1);
        Combo = new TKroComboBox("Interval", 2005, TKroRect { 20, 100, 300, 115 }, Choice, Intervals,
            TKroRect { 150, 0, 230, 15 });
        Page->Insert(NumberField);
        Page->Insert(TextField);
        Page->Insert(Combo);
        Page->Draw();
    }
    void TapBox(const TKroEditBox* field)
    {
        const TKroRect box = field->Box();
        Tap((box.a.x + box.b.x) / 2, (box.a.y + box.b.y) / 2);
    }
};

// Nothing taps a dialog's own confirmation command while the dialog itself
// is on top, but a window that took it for its confirm box would close
// itself and go on reading what it freed (the sanitizer build sees that),
// and its close would then take the page below with it.
TEST_F(OwnConfirmationTest, ADialogOnTopTakesItsOwnConfirmationWithoutClosingTheWindowBelow)
{
    struct Case {
        const char* Name;
        std::function<bool()> Opened;
        TKroEditBox* Field;
        uint32_t Command;
    };
    const Case cases[] = {
        { "keypad", [&] { return dynamic_cast<TKroDialogInputValue*>(Top()) != nullptr; }, NumberField,
            CmValueConfirmed },
        { "keyboard", [&] { return dynamic_cast<TKroDialogInputString*>(Top()) != nullptr; }, TextField,
            CmValueConfirmed },
        { "list box", [&] { return dynamic_cast<TKroListBox*>(Top()) != nullptr; }, Combo, CmListRowConfirmed },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TapBox(c.Field);
        ASSERT_TRUE(c.Opened());
        PassCommand(c.Command);
        EXPECT_EQ(Stack(), std::vector<TKroView*> { Page }) << "the dialog closed itself, the page stays";
        EXPECT_EQ(Number, 42);
        EXPECT_STREQ(Text, "pump");
        EXPECT_EQ(Choice, 1);
    }
    EXPECT_EQ(NumberField->Keypad, nullptr);
    EXPECT_EQ(TextField->Keyboard, nullptr);
}

// The command that comes from the dialog's confirm box still closes the box
// and then the dialog.
TEST_F(OwnConfirmationTest, TheConfirmBoxThatCarriesTheCommandClosesWithItsDialog)
{
    TapBox(NumberField);
    TapKeys("\b\b7");
    TapKey(CmOk);
    ASSERT_NE(dynamic_cast<TKroAreYouSureBox*>(Top()), nullptr);
    TapKey(CmOk);
    EXPECT_EQ(Number, 7);

    TapBox(TextField);
    TapKeys("s");
    TapKey(CmOk);
    TapKey(CmOk);
    EXPECT_STREQ(Text, "pumps");

    TapBox(Combo);
    auto* list = dynamic_cast<TKroListBox*>(Top());
    ASSERT_NE(list, nullptr);
    TapCentre(list->Client->First);
    ASSERT_NE(dynamic_cast<TKroAreYouSureBox*>(Top()), nullptr);
    TapKey(CmOk);
    EXPECT_EQ(Choice, 0);
    EXPECT_EQ(Stack(), std::vector<TKroView*> { Page });
}

} // namespace
