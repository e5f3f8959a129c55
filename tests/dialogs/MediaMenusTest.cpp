/*
 * Works the menus and dialogs of the SD card, email, network and flash drive media through
 * simulated touches, and checks what that does to the medium's state, the files on the card and
 * the grey state of rows. Each test starts a device with the media it needs, takes the medium from
 * Registry, opens its menu or dialog and goes on with Desktop->Last, the topmost window, which has
 * to be fetched again after a tap that opens or closes one. StartMedia comes first because it sets
 * Desktop. The last test repeats the card's activation on the device's own desktop, starting from
 * the Menu button.
 */
#include "MediaDialogFixture.h"

#include "dialogs/TKroLogDialogs.h"
#include "dialogs/TKroMediaMenus.h"
#include "gui/TKroConfirmBox.h"
#include "gui/TKroDialogInputString.h"
#include "gui/TKroInputString.h"
#include "gui/TKroInputValue.h"
#include "gui/TKroMenuGroupList.h"
#include "hardware/DClock.h"
#include "logging/TKroAlarmLog.h"
#include "logging/TKroComponentLog.h"
#include "logging/TKroEmail.h"
#include "logging/TKroEthernet.h"
#include "logging/TKroHardDisk.h"
#include "logging/TKroLog.h"
#include "logging/TKroMMC.h"
#include "logging/TKroProcessLog.h"
#include "process/TKroElementList.h"
#include "shell/AppDeskTop.h"
#include "shell/MenuCommands.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string PicturePath(const std::string& name) { return std::string(RO_TEST_DATA) + "/dialogs/" + name; }

class MediaMenusTest : public MediaDialogTest {
protected:
    // The rows of a group list, in order.
    static std::vector<TKroGroupListItem*> ListRows(TKroMenuGroupList* list)
    {
        // The cast leaves out children of the client that are not rows, so an index counts rows
        // only. The order is that of the sibling chain, which can differ from the order on the
        // screen.
        std::vector<TKroGroupListItem*> rows;
        for (TKroView* view = list->Client->First; view; view = view->Next)
            if (auto* row = dynamic_cast<TKroGroupListItem*>(view))
                rows.push_back(row);
        return rows;
    }
    // The media list of the desktop's "Media" entry.
    TKroMenuProgramList* OpenMediaList()
    {
        // Opens the list directly, since the bare desktop stands in for the way through the Menu
        // button that the last test takes.
        return Open<TKroMenuProgramList>(
            new TKroMenuProgramList(Registry.RegElementList, 0, MediaFlag, "Media", 8000, Registry.RegScreen->MenuRect(), 0));
    }
    TKroGroupListItem* RowOf(TKroMenuGroupList* list, TKroView* element)
    {
        // Rows are matched by the address of their element, not by text. The answer is null when
        // the element is not listed, so callers check it before they tap.
        for (TKroGroupListItem* row : ListRows(list))
            if (row->Element == element)
                return row;
        return nullptr;
    }
};

// Media, SD card: the log rows can be opened only on an activated card;
// activating the card starts the day files of its logs, and switching a log
// off in its dialog closes its day file with the footer.
TEST_F(MediaMenusTest, TheCardMenuOpensItsLogsOnlyOnAnActivatedCard)
{
    // The three Sub entries give the card its three logs; with the Properties row that makes the
    // four rows expected below.
    StartMedia(PowerDetector() + PressureSwitch() + Medium("SD", 72, 3, 0, "", Sub(1, 1) + Sub(1) + Sub(1)));
    auto* card = dynamic_cast<TKroMMC*>(Registry.RegMmc);
    ASSERT_NE(card, nullptr);
    TKroMenuProgramList* media = OpenMediaList();
    ASSERT_NE(RowOf(media, card), nullptr);
    Hands.TapCentre(RowOf(media, card));
    auto* menu = dynamic_cast<TKroMenuMMCProgram*>(Desktop->Last);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->WindowNumber, 8200u);
    std::vector<TKroGroupListItem*> rows = ListRows(menu);
    ASSERT_EQ(rows.size(), 4u);
    auto* properties = dynamic_cast<TKroMMCPropertyItem*>(rows.back());
    ASSERT_NE(properties, nullptr) << "inserted last, standing first";
    EXPECT_EQ(properties->TopLeft.y, menu->Client->TopLeft.y);
    EXPECT_EQ(properties->Text, "Properties");
    // With Properties taken off, rows holds just the three log rows, so the loops below speak of
    // logs only and rows[1] is a log.
    rows.pop_back();
    for (TKroGroupListItem* row : rows)
        EXPECT_FALSE(row->HasState(VsEnabled)) << row->Text;
    Hands.TapCentre(rows[1]);
    EXPECT_EQ(Desktop->Last, menu) << "a grey log row opens nothing";
    const std::string processFile = std::string(CardFolder) + "/QTX7800/log/750342/process/PL260105.TXT";
    // Checked before the activation, so that finding the file later proves that the activation
    // created it.
    EXPECT_FALSE(std::filesystem::exists(Root.HostPath(processFile)));

    Hands.TapCentre(properties);
    auto* settings = dynamic_cast<TKroDialogProgramMMC*>(Desktop->Last);
    ASSERT_NE(settings, nullptr);
    EXPECT_STREQ(settings->Title, "SD Card");
    EXPECT_EQ(settings->WindowNumber, uint32_t(card->ProgramDialogBase + 1));
    // Row 1 switches the activation, but only within the dialog: the menu beneath keeps its log
    // rows grey until Close applies the choice.
    Hands.TapCentre(settings->Rows.Row(1));
    EXPECT_FALSE(rows[0]->HasState(VsEnabled)) << "applied on close";
    Close(settings);
    EXPECT_TRUE(card->IsActivated());
    // These row pointers were taken before the settings opened. The menu stays open underneath and
    // has to enable its rows in place; if it rebuilt them, the pointers would be stale.
    for (TKroGroupListItem* row : rows)
        EXPECT_TRUE(row->HasState(VsEnabled)) << row->Text;
    EXPECT_TRUE(std::filesystem::exists(Root.HostPath(processFile))) << "the process log's day file started";

    // An alarm goes into the alarm log's XML day file; switched off in its
    // dialog, the day file gets its footer.
    Alarm(true);
    // This text is the baseline for the comparison after the log is switched off. The open <data>
    // without its end tag shows that the day file is still being written.
    const std::string alarms = CardLog("alarm/AL260105.XML");
    ASSERT_NE(alarms.find("<data>"), std::string::npos);
    ASSERT_EQ(alarms.find("</data>"), std::string::npos);
    TKroGroupListItem* alarmRow = RowOf(menu, card->GetAlarmLog());
    ASSERT_NE(alarmRow, nullptr);
    Hands.TapCentre(alarmRow);
    auto* dialog = dynamic_cast<TKroDialogAlarmLogProperties*>(Desktop->Last);
    ASSERT_NE(dialog, nullptr);
    Hands.TapCentre(dialog->Rows.Row(1));
    Close(dialog);
    EXPECT_FALSE(IsLogging(card->GetAlarmLog()->Prop));
    const std::string closed = CardLog("alarm/AL260105.XML");
    // The earlier text must be an exact prefix and the footer the whole remainder, so switching
    // off may only append: a rewritten entry, a further entry or a second footer would fail here.
    EXPECT_EQ(closed.substr(0, alarms.size()), alarms);
    EXPECT_EQ(closed.substr(alarms.size()), "</data>\n");
}

TEST_F(MediaMenusTest, TheEmailSettingsTakeOnlyAddressCharactersAndGreyWhileNotActivated)
{
    StartMedia(PowerDetector() + PressureSwitch() + Medium("EMA", 70, 3, 0, "", Sub(1)));
    auto* email = dynamic_cast<TKroEmail*>(Registry.RegEmail);
    ASSERT_NE(email, nullptr);
    auto* menu = Open<TKroMenuEmail>(email->CreateProgramDialog());
    ASSERT_NE(menu, nullptr);

    // The alarm log of a medium not activated: the notice instead.
    TouchKey(CmEmailAlarmLog);
    auto* notice = dynamic_cast<TKroMenuProgramList*>(Desktop->Last);
    ASSERT_NE(notice, nullptr);
    // The notice has the same class as an ordinary list, so the cast alone does not identify it;
    // the list mode does.
    EXPECT_EQ(notice->ListMode, GroupListNotActive);
    EXPECT_EQ(notice->WindowNumber, uint32_t(email->ProgramDialogBase + 20));
    EXPECT_FALSE(notice->HasState(VsWindow));
    Close(notice);

    TouchKey(CmEmailProperties);
    auto* dialog = dynamic_cast<TKroDialogConfigEmail*>(Desktop->Last);
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->Title, "Email");
    // Rows are counted from 1: row 1 switches the activation, rows 2 to 6 are the settings that
    // depend on it, and the address is the last of them.
    auto* address = dialog->Rows.RowAs<TKroInputString>(6);
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(address->MaxLength, 55u);
    for (size_t k = 2; k <= 6; ++k)
        EXPECT_FALSE(dialog->Rows.Row(k)->HasState(VsEnabled)) << k;
    // Unlike the card's log rows, these follow the tap at once, while the dialog is still open.
    Hands.TapCentre(dialog->Rows.Row(1));
    for (size_t k = 2; k <= 6; ++k)
        EXPECT_TRUE(dialog->Rows.Row(k)->HasState(VsEnabled)) << k;

    Hands.TapBox(address);
    auto* keyboard = dynamic_cast<TKroDialogInputString*>(Desktop->Last);
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(keyboard->TopLeft.x, 420);
    EXPECT_EQ(keyboard->TopLeft.y, 30);
    // A key's command is CmKeyBase plus the character code, so 'A' is CmKeyBase + 65. The cast to
    // uint8_t keeps a signed char from giving a negative offset.
    for (char key : { 'A', ' ', ';', '|', '$' }) {
        EXPECT_EQ(KeyOf(keyboard, CmKeyBase + uint8_t(key)), nullptr) << "no key for '" << key << "'";
    }
    // TouchKey looks the key up in the topmost window on each turn. A failed ASSERT inside it
    // leaves only TouchKey, not this test, so the loop would carry on with the next character.
    for (char key : std::string("ops@example.com"))
        TouchKey(CmKeyBase + uint8_t(key));
    TouchKey(CmOk);
    // The box is answered only when it is on top; otherwise a second CmOk would be looked up in
    // the settings dialog instead.
    if (dynamic_cast<TKroAreYouSureBox*>(Desktop->Last))
        TouchKey(CmOk);
    // Read before the dialog closes: confirming the text stores it in the medium straight away.
    EXPECT_STREQ(email->Address, "ops@example.com");
    EXPECT_TRUE(TKroEmail::IsValidAddress(email->Address));
    Close(dialog);
    EXPECT_TRUE(email->IsActivated());
}

TEST_F(MediaMenusTest, TheNetworkDialogGreysTheAddressesWhileAutomatic)
{
    StartMedia(Medium("ETH", 73, 1, 0, "<state>0</state>\n"));
    auto* ethernet = dynamic_cast<TKroEthernet*>(Registry.RegEthernet);
    ASSERT_NE(ethernet, nullptr);
    auto* dialog = Open<TKroDialogConfigEthernet>(ethernet->CreateProgramDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->WindowNumber, 8100u);
    // Three groups of four address fields and then the port. Entry k belongs to row k + 2, so 8110
    // is row 2 and 8125 is row 14.
    const std::vector<uint32_t> numbers { 8110, 8111, 8112, 8113, 8115, 8116, 8117, 8118, 8120, 8121, 8122, 8123,
        8125 };
    for (size_t k = 0; k < numbers.size(); ++k) {
        auto* field = dialog->Rows.RowAs<TKroInputValue>(k + 2);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->WidgetNumber, numbers[k]);
        EXPECT_TRUE(field->HasState(VsEnabled));
    }
    Hands.TapCentre(dialog->Rows.Row(1));
    // Row 1 turns the automatic mode on. The loop ends at 13 because the port in row 14 does not
    // depend on it.
    for (size_t k = 2; k <= 13; ++k)
        EXPECT_FALSE(dialog->Rows.Row(k)->HasState(VsEnabled)) << k;
    EXPECT_TRUE(dialog->Rows.Row(14)->HasState(VsEnabled)) << "the port stays";
    Hands.EnterValue(dialog->Rows.RowAs<TKroInputValue>(14), "8080");
    Close(dialog);
    EXPECT_EQ(GetNetworkRecord()->Port, 8080);
}

TEST_F(MediaMenusTest, ABackupCopiesTheFlashDriveOntoTheCardAndAWrongCardIsRefused)
{
    StartMedia(Medium("HD", 74, 1, 0));
    auto* disk = dynamic_cast<TKroHardDisk*>(Registry.RegHardDisk);
    ASSERT_NE(disk, nullptr);
    // The folder name carries the date of the device's clock, not that of the host.
    const std::string backup = std::string(CardFolder) + "/QTX7800/software/backup/v1010300/"
        + Registry.RegClock->FileDateText() + "/data/";

    auto* menu = Open<TKroMenuProgramHardDisk>(disk->CreateProgramDialog());
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->HasState(VsWindow));
    // The command only raises the question; the copy runs when OK sends the box's own command,
    // CmHardDiskCopy.
    TouchKey(CmHardDiskProgram);
    auto* ask = dynamic_cast<TKroAreYouSureBox*>(Desktop->Last);
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->OkCommand, uint32_t(CmHardDiskCopy));
    TouchKey(CmOk);
    // On the bare desktop a null Last means that no window is left, so menu must not be used from
    // here on.
    EXPECT_EQ(Desktop->Last, nullptr) << "the menu closes after the copy";
    EXPECT_EQ(Root.ReadFile(backup + "c_english.lan"), Root.ReadFile("FlashDrive/c_english.lan"));

    // The configuration copy refuses a card holding a backup (any case).
    auto* config = Open<TKroMenuConfigHardDisk>(disk->CreateEditorPage(TKroRect {}));
    // This part builds on the backup made above: that folder on the card is what makes the
    // configuration copy refuse.
    ASSERT_NE(config, nullptr);
    TouchKey(CmHardDiskConfig);
    auto* refused = dynamic_cast<TKroConfirmBox*>(Desktop->Last);
    ASSERT_NE(refused, nullptr);
    // The null cast tells a plain notice from the question box that the backup raised.
    EXPECT_EQ(dynamic_cast<TKroAreYouSureBox*>(refused), nullptr);
    EXPECT_EQ(refused->OkCommand, uint32_t(CmHardDiskBoxAnswered));
    EXPECT_EQ(refused->SecondLine, "found");
    TouchKey(CmOk);
    EXPECT_EQ(Desktop->Last, config);
    EXPECT_FALSE(std::filesystem::exists(Root.HostPath(std::string(CardFolder) + "/QTX7800/SOFTWARE/OEM")));
    Close(config);

    // Without a card there is nothing to copy onto.
    PullCard();
    // The menu opens without a card as well; the card is looked for only when the command is
    // given.
    auto* again = Open<TKroMenuProgramHardDisk>(disk->CreateProgramDialog());
    ASSERT_NE(again, nullptr);
    TouchKey(CmHardDiskProgram);
    auto* noCard = dynamic_cast<TKroConfirmBox*>(Desktop->Last);
    ASSERT_NE(noCard, nullptr);
    EXPECT_EQ(noCard->SecondLine, "present");
    TouchKey(CmOk);
    // After a refusal the menu stays open, whereas a finished copy closes it.
    EXPECT_EQ(Desktop->Last, again);
    // The refused copy must not create the card's folder on its own.
    EXPECT_FALSE(std::filesystem::exists(Root.HostPath(CardFolder)));
}

// The operator's way on the device's own desktop: Menu, Media, the card,
// Properties; the card menu as it looks with the card not activated.
TEST_F(MediaMenusTest, MediaSdCardOnTheDevicesDesktopActivatesTheCard)
{
    // The last argument asks for the device's own desktop, which has the Menu button that the bare
    // one lacks.
    StartMedia(PowerDetector() + Medium("SD", 72, 3, 0, "", Sub(1, 1) + Sub(1) + Sub(1)), false);
    auto* app = dynamic_cast<AppDeskTop*>(Desktop);
    ASSERT_NE(app, nullptr);
    auto* card = dynamic_cast<TKroMMC*>(Registry.RegMmc);
    ASSERT_NE(card, nullptr);
    Hands.TapCentre(app->GetMenuButton());
    TouchKey(CmdMedia);
    auto* media = dynamic_cast<TKroMenuProgramList*>(Desktop->Last);
    ASSERT_NE(media, nullptr);
    ASSERT_NE(RowOf(media, card), nullptr);
    Hands.TapCentre(RowOf(media, card));
    auto* menu = dynamic_cast<TKroMenuMMCProgram*>(Desktop->Last);
    ASSERT_NE(menu, nullptr);
    // Taken before Properties is touched, as the picture shows the log rows still grey.
    ExpectGoldenPicture(PicturePath("card_menu_not_activated.bmp"), 800, 480);

    // Properties is the last row in the chain although it stands first on the screen.
    Hands.TapCentre(ListRows(menu).back());
    auto* settings = dynamic_cast<TKroDialogProgramMMC*>(Desktop->Last);
    ASSERT_NE(settings, nullptr);
    Hands.TapCentre(settings->Rows.Row(1));
    Close(settings);
    EXPECT_TRUE(card->IsActivated());
    EXPECT_TRUE(IsLogging(card->GetProcessLog()->Prop));
    EXPECT_TRUE(std::filesystem::exists(
        Root.HostPath(std::string(CardFolder) + "/QTX7800/log/750342/process/PL260105.TXT")));
    // The front of the chain is a log row, grey until the card was activated.
    EXPECT_TRUE(ListRows(menu).front()->HasState(VsEnabled));
}

} // namespace
