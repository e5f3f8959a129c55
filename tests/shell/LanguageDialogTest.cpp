/*
 * Drives the language list through touches and commands and checks the record it is bound to.
 * Choosing a row changes only the number in the record; after the list has closed, IsModified
 * tells whether there was a change, and Apply looks up the name and file that belong to the
 * number. The second fixture carries this on to the registry's language file, which loads the
 * texts under the applied name. List files must be written before Open.
 */
#include "gui/EditingFixture.h"

#include "core/CommandCodes.h"
#include "core/LanguageTexts.h"
#include "core/TKroFileLanguage.h"
#include "gui/Colours.h"
#include "gui/TKroConfirmBox.h"
#include "gui/TKroListBox.h"
#include "gui/TKroScroller.h"
#include "shell/DLanguage.h"
#include "shell/TKroDialogLanguage.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::string ListPath = "FlashDrive/c_lan_options.xml";

// The id is the same in each group, so the tests tell groups apart by text, value and file only.
std::string LanGroup(const std::string& text, const std::string& value, const std::string& file)
{
    return "<lan>\n<id>xx</id>\n<text>" + text + "</text>\n<value>" + value + "</value>\n<file>" + file
        + "</file>\n</lan>\n";
}

std::string ListFile(const std::string& groups)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<languages>\n" + groups + "</languages>\n";
}

// The language list in the dialog rectangle over a language record, shown
// as the desktop shows it (inserted, kept by its maker).
class LanguageDialogTest : public ToolkitTest {
protected:
    DLanguage Language;
    std::unique_ptr<TKroDialogLanguage> Dialog;

    void TearDown() override
    {
        // The unique_ptr owns the dialog, not the desktop, so it is unlinked before the base class
        // takes the desktop down.
        TakeOffDesktop();
        ToolkitTest::TearDown();
    }

    // The desktop keeps the list between its showings.
    void TakeOffDesktop()
    {
        // The owner check covers a dialog that was never opened or has already left the desktop.
        if (Dialog && Dialog->Owner == Desktop.get())
            Desktop->Remove(Dialog.get());
    }

    void Open()
    {
        // Must come before the assignment below, which destroys the previous dialog; the desktop
        // would otherwise keep a pointer to it.
        TakeOffDesktop();
        Dialog = std::make_unique<TKroDialogLanguage>(Tft.DialogRect(), &Language, BuiltInLanguageList, "");
        Desktop->InsertWindow(Dialog.get());
    }
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        for (TKroView* row = Dialog->Client->First; row; row = row->Next)
            rows.push_back(row->GetText());
        return rows;
    }
    // Counts along the child chain from 0 and gives null when the index lies past the last row.
    TKroView* Row(int index) const
    {
        TKroView* row = Dialog->Client->First;
        for (int i = 0; i < index && row; ++i)
            row = row->Next;
        return row;
    }
    // Touches the row and confirms the question; the list then closes.
    void Choose(int index)
    {
        const TKroRect b = Row(index)->Bounds();
        Tap((b.a.x + b.b.x) / 2, (b.a.y + b.b.y) / 2);
        // The question appears only when the touched row differs from the current one, so callers
        // must choose another row than the one in Language.Value.
        ASSERT_NE(dynamic_cast<TKroAreYouSureBox*>(Desktop->Last), nullptr);
        auto* box = static_cast<TKroGroup*>(Desktop->Last);
        for (TKroView* view = box->First; view; view = view->Next)
            if (auto* key = dynamic_cast<TKroTouchView*>(view); key && key->Command == CmOk) {
                const TKroRect k = key->Bounds();
                Tap((k.a.x + k.b.x) / 2, (k.a.y + k.b.y) / 2);
                return;
            }
        FAIL() << "no OK in the question";
    }
};

TEST_F(LanguageDialogTest, TheFlashDriveOffersEnglish)
{
    Open();
    EXPECT_EQ(Dialog->WindowNumber, 7020u);
    EXPECT_EQ(Rows(), (std::vector<std::string> { "English" }));
    EXPECT_EQ(Row(0)->GetValue(), 0u);
    EXPECT_TRUE(Row(0)->State & VsHighlighted) << "the bound choice is the current row";
}

TEST_F(LanguageDialogTest, WithoutTheListFileTheBuiltInListStandsIn)
{
    std::remove(Root.HostPath(ListPath).c_str());
    Open();
    EXPECT_EQ(Rows(), (std::vector<std::string> { "English" }));
    const TKroRect row = Row(0)->Bounds();
    EXPECT_EQ(row.a.y - Dialog->Client->TopLeft.y, 0);
    EXPECT_EQ(row.b.y - row.a.y, 40);

    // Choosing the only row asks nothing and changes nothing.
    Tap((row.a.x + row.b.x) / 2, (row.a.y + row.b.y) / 2);
    // The list is still the top window, so no question was opened. Apply nevertheless returns 1
    // below, because its result tells that a group matched, not that something changed.
    EXPECT_EQ(Desktop->Last, Dialog.get());
    EXPECT_EQ(Dialog->IsModified(), 0);
    EXPECT_EQ(Dialog->Apply(), 1);
    EXPECT_STREQ(Language.Text, "English");
    EXPECT_STREQ(Language.File, "c_english.lan");
}

TEST_F(LanguageDialogTest, AListWithoutLanguagesOffersNothing)
{
    Root.WriteFile(ListPath, ListFile(""));
    Open();
    EXPECT_EQ(Rows(), std::vector<std::string> {});
    // With no group to match, Apply returns 0 and leaves the record as it was.
    EXPECT_EQ(Dialog->Apply(), 0);
    EXPECT_STREQ(Language.File, "c_english.lan");
}

// Leaving the list posts CmdLanguageChanged and blanks its area; the
// desktop then asks whether the choice changed and applies it.
TEST_F(LanguageDialogTest, AChosenRowIsAppliedAfterTheListCloses)
{
    Root.WriteFile(ListPath,
        ListFile(LanGroup("English", "0", "c_english.lan") + LanGroup("Deutsch", "1", "c_german.lan")));
    Open();
    ASSERT_EQ(Rows(), (std::vector<std::string> { "English", "Deutsch" }));
    // Puts the list on the screen first, so that black pixels after the choice show that its area
    // was blanked.
    Dialog->Draw();
    Choose(1);
    EXPECT_EQ(Language.Value, 1);
    EXPECT_EQ(SettingsModified, 1);
    EXPECT_EQ(Event.Command, uint32_t(CmdLanguageChanged));
    const TKroRect b = Dialog->Bounds();
    // The points are the top left corner, one pixel beyond the bottom right corner in both
    // directions, and a point inside. The blanked area therefore reaches past the bounds by a
    // pixel.
    for (auto [x, y] : { std::pair { b.a.x, b.a.y }, { b.b.x + 1, b.b.y + 1 }, { b.a.x + 100, b.a.y + 100 } })
        EXPECT_EQ(Pixel(x, y), ColBlack) << x << "," << y;

    EXPECT_EQ(Dialog->IsModified(), 1);
    // Asking clears the mark, so a caller has to act on the first answer.
    EXPECT_EQ(Dialog->IsModified(), 0) << "told once";
    EXPECT_EQ(Dialog->Apply(), 1);
    EXPECT_STREQ(Language.Text, "Deutsch");
    EXPECT_STREQ(Language.File, "c_german.lan");
}

TEST_F(LanguageDialogTest, TheCloseButtonAlsoPostsTheChange)
{
    Open();
    PassCommand(CmClose);
    EXPECT_EQ(Event.Command, uint32_t(CmdLanguageChanged));
    EXPECT_EQ(Dialog->IsModified(), 0);
}

// The record's number is a row position; the group whose "value" reads as
// that number gives the name and file, whatever its place in the file.
TEST_F(LanguageDialogTest, ValuesOutOfOrderApplyTheGroupWithTheMatchingValue)
{
    Root.WriteFile(ListPath,
        ListFile(LanGroup("Francais", "1", "c_french.lan") + LanGroup("Nederlands", "0", "c_dutch.lan")
            + LanGroup("Svenska", "7", "c_swedish.lan")));
    Open();
    ASSERT_EQ(Rows(), (std::vector<std::string> { "Francais", "Nederlands", "Svenska" }));
    // Number 0 takes Nederlands, whose value is 0, although row 0 shows Francais. Number 2 finds
    // no group, since the third one says 7, so Apply returns 0 and the record keeps Francais from
    // the case before. The order of the cases therefore matters.
    const struct {
        int Row;
        int Applied;
        const char* Text;
        const char* File;
    } cases[] = {
        { 0, 1, "Nederlands", "c_dutch.lan" },
        { 1, 1, "Francais", "c_french.lan" },
        { 2, 0, "Francais", "c_french.lan" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Row);
        Language.Value = c.Row;
        EXPECT_EQ(Dialog->Apply(), c.Applied);
        EXPECT_STREQ(Language.Text, c.Text);
        EXPECT_STREQ(Language.File, c.File);
    }
}

TEST_F(LanguageDialogTest, NamesAreCutToTheRecord)
{
    Root.WriteFile(ListPath,
        ListFile(LanGroup("Nederlands en meer", "0", "c_nederlands_met_lange_naam.lan")));
    Open();
    EXPECT_EQ(Dialog->Apply(), 1);
    // The name is cut after 12 characters and the file name after 22, which here also drops its
    // extension.
    EXPECT_STREQ(Language.Text, "Nederlands e");
    EXPECT_STREQ(Language.File, "c_nederlands_met_lange");
}

TEST_F(LanguageDialogTest, ReloadingTextsTakesTheTitleFromTheLanguage)
{
    Open();
    Dialog->Title = "stale";
    Dialog->LoadTexts();
    EXPECT_STREQ(Dialog->Title, "");
}

// A language file as the desktop loads it after a change: the list's name is
// taken as it stands, but only a bare file name is opened.
class LanguageChoiceTest : public LanguageDialogTest {
protected:
    void SetUp() override
    {
        LanguageDialogTest::SetUp();
        Root.WriteFile("FlashDrive/c_german.lan", "[ID]\nQTX\n1000\n[]\n[Manual]\nHandbetrieb\n[]\n");
        // This file lies one level above FlashDrive and has its own [Manual] text, so opening it
        // through either of the last two list entries would show up as "Gehackt".
        Root.WriteFile("c_evil.lan", "[ID]\nQTX\n1000\n[]\n[Manual]\nGehackt\n[]\n");
        Root.WriteFile(ListPath,
            ListFile(LanGroup("English", "0", "c_english.lan") + LanGroup("Deutsch", "1", "c_german.lan")
                + LanGroup("Evil", "2", "..\\c_evil.lan") + LanGroup("Evil", "3", "../c_evil.lan")));
    }

    // What the desktop does on CmdLanguageChanged.
    uint32_t ChangeLanguage(int row)
    {
        Open();
        Choose(row);
        EXPECT_EQ(Event.Command, uint32_t(CmdLanguageChanged));
        if (Dialog->IsModified())
            Dialog->Apply();
        // Comes after Apply, which puts the chosen file name into the record; before it, the
        // previous language would be loaded again. Load returns 0 on success.
        Registry.RegLanguageFile->SetName(Language.File);
        return Registry.RegLanguageFile->Load();
    }
};

TEST_F(LanguageChoiceTest, ASafeFileNameLoadsItsTexts)
{
    EXPECT_EQ(ChangeLanguage(1), 0u);
    EXPECT_STREQ(SectionLine(LanguageSection("[Manual]"), 0), "Handbetrieb");
}

TEST_F(LanguageChoiceTest, AnUnsafeFileNameIsNotOpenedAndTheBuiltInTextsStay)
{
    // The two names differ only in the separator. The record's number goes from 0 to 2 and then to
    // 3, so each round picks a new row and gets its question.
    for (int row : { 2, 3 }) {
        SCOPED_TRACE(row);
        EXPECT_NE(ChangeLanguage(row), 0u);
        // Only the texts fall back to the built-in ones; the record still takes the name and file
        // of the chosen group.
        EXPECT_STREQ(SectionLine(LanguageSection("[Manual]"), 0), "Manual control");
        EXPECT_STREQ(Language.Text, "Evil");
        EXPECT_STREQ(Language.File, row == 2 ? "..\\c_evil.lan" : "../c_evil.lan") << "the stored name is kept";
    }
}

} // namespace
