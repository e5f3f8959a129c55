/*
 * Drives the two dialogs that each edit one service text, by simulated touches on a running
 * desktop. SetUp opens the dialog of the current case and keeps its input field; a test then opens
 * the keyboard, types, and confirms or cancels. A confirmed entry passes a second question before
 * it reaches the record in the registry and raises SettingsModified, and a backup then carries it
 * to the working copy and the report. The same three tests run for both entries of Cases.
 */
#include "shell/DeviceDesktopFixture.h"

#include "core/CommandCodes.h"
#include "core/TKroFileProgram.h"
#include "gui/SettingsModified.h"
#include "gui/TKroConfirmBox.h"
#include "gui/TKroDialogInputString.h"
#include "gui/TKroInputString.h"
#include "service/DAlias.h"
#include "service/DServiceNumber.h"
#include "service/TKroDialogAlias.h"
#include "service/TKroDialogServiceNumber.h"

#include <functional>
#include <string>

namespace {

const std::string WorkingCopyPath = "Simulator/SimDrives/RAMDrive/a_program.xml";
const std::string ReportPath = "Simulator/SimDrives/RAMDrive/a_program.txt";

struct TextDialogCase {
    const char* Name;
    // Open and Record are functions so that they read the registry when a test calls them, after
    // SetUp has started the device; the table itself is built before main runs.
    std::function<TKroDialog*()> Open;
    std::function<const char*()> Record;
    uint32_t DialogNumber;
    uint32_t FieldNumber;
    // Field and Box are relative to the top left corner of the dialog's client area; the test adds
    // that corner before it compares.
    TKroRect Field;
    TKroRect Box;
    std::string Keys;
    size_t MaxLength;
    std::string Typed;
    std::string SavedLine;
    std::string ReportLine;
};

// googletest finds this by the argument's type and prints the case's name in its messages instead
// of the raw bytes.
void PrintTo(const TextDialogCase& c, std::ostream* out) { *out << c.Name; }

const TextDialogCase Cases[] = {
    { "Names", [] { return new TKroDialogAlias(Registry.RegAlias, "Names", Registry.RegScreen->DialogRect()); },
        [] { return Registry.RegAlias->Company; }, 9030, 9031, { 20, 30, 340, 45 }, { 20, 30, 340, 45 },
        "abcdefghijklmnopqrstuvwxyz0123456789_-.", 39, "aqua-works_2.b", "<cmp>aqua-works_2.b</cmp>",
        " Company            : aqua-works_2.b" },
    { "ServiceNumber",
        [] {
            return new TKroDialogServiceNumber(
                Registry.RegServiceNumber, "Service number", Registry.RegScreen->DialogRect());
        },
        [] { return Registry.RegServiceNumber->Number; }, 9001, 9002, { 100, 30, 260, 45 }, { 100, 30, 260, 45 },
        "1234567890 )(+", 19, "+49 (30) 1234", "<sn>+49 (30) 1234</sn>", " Service number     : +49 (30) 1234" },
};

// A device without elements, the dialog of the case open.
class ServiceTextDialogTest : public DeviceDesktopTest, public ::testing::WithParamInterface<TextDialogCase> {
protected:
    TKroDialog* Dialog = nullptr;
    TKroInputString* Field = nullptr;

    void SetUp() override
    {
        PanelTest::SetUp();
        StartWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data>\n<element_list>\n</element_list>\n</data>\n");
        // This global outlives a single test, so it is cleared for the tests to tell whether their
        // own entry raised it.
        SettingsModified = 0;
        Dialog = GetParam().Open();
        Desktop->OpenWindow(Dialog);
        Field = dynamic_cast<TKroInputString*>(Dialog->Client->First);
        ASSERT_NE(Field, nullptr);
    }
    void OpenKeyboard()
    {
        TouchCentre(Field->Box());
        ASSERT_NE(dynamic_cast<TKroDialogInputString*>(Desktop->Last), nullptr);
    }
    // The characters of the keyboard's keys, in their order.
    static std::string KeyCharacters(TKroGroup* group)
    {
        std::string keys;
        for (TKroView* view = group->First; view; view = view->Next) {
            // A key's command is CmKeyBase plus its character code, so the key for 'a' has
            // CmKeyBase + 97. Only codes 9 to 127 are collected.
            if (auto* key = dynamic_cast<TKroTouchView*>(view);
                key && key->Command > CmKeyBase + 8 && key->Command < CmKeyBase + 128)
                keys += char(key->Command - CmKeyBase);
            // Keys may sit in nested groups; descending at this point keeps their characters in
            // place among the group's neighbours.
            if (auto* inner = dynamic_cast<TKroGroup*>(view))
                keys += KeyCharacters(inner);
        }
        return keys;
    }
};

TEST_P(ServiceTextDialogTest, TheFieldAndItsKeyboard)
{
    const TextDialogCase& c = GetParam();
    EXPECT_EQ(Dialog->WindowNumber, c.DialogNumber);
    EXPECT_EQ(Field->WidgetNumber, c.FieldNumber);
    EXPECT_EQ(Field->ShowLabel, 0);
    const TKroPoint client = Dialog->Client->TopLeft;
    EXPECT_EQ(Field->Bounds(),
        (TKroRect { client.x + c.Field.a.x, client.y + c.Field.a.y, client.x + c.Field.b.x, client.y + c.Field.b.y }));
    EXPECT_EQ(Field->Box(),
        (TKroRect { client.x + c.Box.a.x, client.y + c.Box.a.y, client.x + c.Box.b.x, client.y + c.Box.b.y }));
    OpenKeyboard();
    EXPECT_EQ(KeyCharacters(static_cast<TKroGroup*>(Desktop->Last)), c.Keys);
}

TEST_P(ServiceTextDialogTest, AConfirmedEntryIsKeptSavedAndReported)
{
    const TextDialogCase& c = GetParam();
    OpenKeyboard();
    TouchKeys(c.Typed);
    TouchKey(CmOk);
    ASSERT_NE(dynamic_cast<TKroAreYouSureBox*>(Desktop->Last), nullptr);
    TouchKey(CmOk);
    EXPECT_EQ(Desktop->Last, Dialog);
    EXPECT_EQ(c.Record(), c.Typed);
    EXPECT_EQ(SettingsModified, 1) << "the main menu saves on closing";

    // No main menu closes in this test, so it calls the backup itself before it reads the files.
    ASSERT_EQ(Registry.RegProgramFile->Backup(), 0u);
    EXPECT_NE(Root.ReadFile(WorkingCopyPath).find(c.SavedLine + "\n"), std::string::npos);
    EXPECT_NE(Root.ReadFile(ReportPath).find(c.ReportLine + "\n"), std::string::npos);
}

TEST_P(ServiceTextDialogTest, CancelKeepsTheRecordAndTheEntryStopsAtItsLength)
{
    const TextDialogCase& c = GetParam();
    // A copy of the text, because Record returns a pointer into the live record and comparing that
    // with itself would hide a change.
    const std::string before = c.Record();
    OpenKeyboard();
    TouchKeys(c.Typed);
    TouchKey(CmCancel);
    EXPECT_EQ(Desktop->Last, Dialog);
    EXPECT_EQ(c.Record(), before);
    EXPECT_EQ(SettingsModified, 0);

    OpenKeyboard();
    // Five characters over the limit: 44 times 'a' must leave 39 in the name, and 24 times '1'
    // must leave 19 in the number. The dialog's limit for the name is tighter than the 43
    // characters the record accepts on loading.
    const std::string tooLong(c.MaxLength + 5, c.Keys[0]);
    TouchKeys(tooLong);
    // The first touch confirms the keyboard, the second answers the question that follows.
    TouchKey(CmOk);
    TouchKey(CmOk);
    EXPECT_EQ(c.Record(), tooLong.substr(0, c.MaxLength));
}

// The last argument names each instance after its case, as in TheFieldAndItsKeyboard/Names.
// googletest wants these names unique and made of letters, digits and underscores, so a new case's
// Name can't contain a space.
INSTANTIATE_TEST_SUITE_P(Service, ServiceTextDialogTest, ::testing::ValuesIn(Cases),
    [](const ::testing::TestParamInfo<TextDialogCase>& info) { return std::string(info.param.Name); });

} // namespace
