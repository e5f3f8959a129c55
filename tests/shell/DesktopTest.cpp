#include "DeviceDesktopFixture.h"

#include "core/CommandCodes.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "gui/Colours.h"
#include "gui/SettingsModified.h"
#include "gui/TKroCheckBox.h"
#include "gui/TKroConfirmBox.h"
#include "gui/TKroMenu.h"
#include "gui/TKroMessageBox.h"
#include "logging/TKroAlarmLCD.h"
#include "logging/TKroDialogAlarmLCDMessage.h"
#include "logging/TKroLCDMessageList.h"
#include "ro/TKroMenuManual.h"
#include "ro/TKroRO_Unit.h"
#include "ro/TKroRoProcess.h"
#include "service/AppDialogSecurityController.h"
#include "service/DSecurityCodes.h"
#include "service/TKroDialogInputCode.h"
#include "service/TKroDialogSecurityInternet.h"
#include "shell/AppDeskTop.h"
#include "shell/AppMainMenu.h"
#include "shell/AppMenus.h"
#include "shell/DLanguage.h"
#include "shell/MenuCommands.h"
#include "shell/TKroDialogLanguage.h"
#include "support/SecretScan.h"

#include <cstdio>
#include <iterator>

#include <string>
#include <vector>

namespace {

const std::string FactoryPath = "Simulator/SimDrives/FlashKRO/c_factory.cfg";
const std::string WorkingCopyPath = "Simulator/SimDrives/RAMDrive/a_program.xml";
const std::string ReportPath = "Simulator/SimDrives/RAMDrive/a_program.txt";
const std::string FlashBankPath = "Simulator/SimDrives/FlashKRO/c_program.xml";
const char* const KeyHex = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";
const char* const MasterCode = "7319264";
const char* const DefaultCode = "5821";

std::string Golden(const char* name) { return std::string(RO_TEST_DATA) + "/shell/" + name; }

// The repository's default installation on the device's own desktop, with
// the alarm messages of the start (settings from the default file) closed.
// The factory configuration is known.
class DesktopTest : public DeviceDesktopTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        Root.WriteFile(FactoryPath,
            "key=" + std::string(KeyHex) + "\nmaster=" + MasterCode + "\ncode=" + DefaultCode + "\n");
        Start();
    }
    void Start()
    {
        StartOnDefaultInstallation();
        // Temperature, pressure, conductivity and flow in their ranges; the
        // product tank between its level switches.
        WriteAnalogInput(11, 160);
        WriteAnalogInput(14, 2400);
        WriteAnalogInput(10, 300);
        WriteAnalogInput(15, 2400);
        WriteDigitalInput(2, 1);
        Tick();
        // The alarms of the start (settings from the default file) come
        // over the first passes; the messages are closed until none is left
        // to come.
        for (int round = 0; round < 5; ++round) {
            for (int i = 0; i < 10; ++i)
                Tick();
            if (Desktop->Last != Desk()->GetAlarmDialog())
                break;
            TouchClose(Desk()->GetAlarmDialog());
        }
        ASSERT_TRUE(Windows().empty());
        ASSERT_EQ(Event().AlarmWord & AlarmCame, 0u);
    }

    AppDeskTop* Desk() const { return static_cast<AppDeskTop*>(Desktop); }
    TKroEvent& Event() const { return *Registry.RegEvent; }
    TKroRO_Unit* Unit() const { return dynamic_cast<TKroRO_Unit*>(Registry.RegRoUnit); }
    int32_t Kind() const { return Unit()->GetCurrent()->GetKind(); }

    // The numbers of the windows on the desktop's stack, bottom to top.
    std::vector<uint32_t> Windows() const
    {
        std::vector<uint32_t> numbers;
        for (TKroView* view = Desktop->First; view; view = view->Next)
            if (auto* window = dynamic_cast<TKroWindow*>(view))
                numbers.push_back(window->WindowNumber);
        return numbers;
    }
    static std::vector<std::string> Entries(TKroMenu* menu)
    {
        std::vector<std::string> texts;
        for (TKroView* view = menu->Client->First; view; view = view->Next)
            if (auto* item = dynamic_cast<TKroMenuItem*>(view))
                texts.push_back(item->Text);
        return texts;
    }
    static TKroMenuItem* EntryOf(TKroMenu* menu, const std::string& text)
    {
        for (TKroView* view = menu->Client->First; view; view = view->Next)
            if (auto* item = dynamic_cast<TKroMenuItem*>(view); item && text == item->Text)
                return item;
        return nullptr;
    }
    // Touches the entry of the top window, a menu.
    void TouchEntry(const std::string& text)
    {
        auto* menu = dynamic_cast<TKroMenu*>(Desktop->Last);
        ASSERT_NE(menu, nullptr);
        TKroMenuItem* item = EntryOf(menu, text);
        ASSERT_NE(item, nullptr) << text;
        TouchCentre(item->Bounds());
    }
    void OpenMainMenu() { TouchCentre(Desk()->GetMenuButton()->Bounds()); }
    void TouchTopClose() { TouchClose(static_cast<TKroWindow*>(Desktop->Last)); }
    // The full picture of the desktop, as after the content was revealed.
    void Redraw()
    {
        Registry.RegScreen->Init();
        Desktop->SetState(VsRedraw);
        Tick();
    }
    // The tank empty and the feed pressure there: the unit starts producing.
    void CallForWater()
    {
        WriteDigitalInput(2, 0);
        WriteAnalogInput(14, 3600);
    }
};

TEST_F(DesktopTest, TheDesktopInStandby)
{
    ASSERT_EQ(Kind(), ProcessKindStandby);
    EXPECT_EQ(Desk()->GetMenuButton()->Bounds(), (TKroRect { 20, 441, 120, 477 }));
    EXPECT_STREQ(Desk()->GetMenuButton()->Text(), "Menu");
    EXPECT_EQ(Desk()->GetAlarmButton()->Bounds(), (TKroRect { 160, 441, 260, 477 }));
    EXPECT_STREQ(Desk()->GetAlarmButton()->Text(), "Alarm");
    Redraw();
    ExpectGoldenPicture(Golden("desktop_standby.bmp"), 800, 480);
}

TEST_F(DesktopTest, TheDesktopInProduction)
{
    CallForWater();
    for (int i = 0; i < 330; ++i)
        Tick();
    ASSERT_EQ(Kind(), ProcessKindProduction);
    Redraw();
    ExpectGoldenPicture(Golden("desktop_production.bmp"), 800, 480);
}

// An alarm that comes while the content shows opens the alarm messages at
// once; behind the main menu it waits until the menu is left.
TEST_F(DesktopTest, AnAlarmOpensTheMessagesUnlessTheMainMenuIsOpen)
{
    auto postAlarm = [&] {
        Event().What |= EvAlarmMessage;
        Event().AlarmWord |= AlarmCame;
    };
    OpenMainMenu();
    ASSERT_EQ(Windows(), std::vector<uint32_t> { 1 });
    postAlarm();
    Tick();
    Tick();
    EXPECT_EQ(Windows(), std::vector<uint32_t> { 1 }) << "the alarm waits";
    EXPECT_NE(Event().AlarmWord & AlarmCame, 0u);

    TouchTopClose();
    EXPECT_EQ(Windows(), std::vector<uint32_t> { 2 }) << "opened in the pass the menu closed";
    EXPECT_EQ(Event().AlarmWord & AlarmCame, 0u);
    EXPECT_NE(Event().NotifyBits & NotifyAlarmDialogOpened, 0u);
    EXPECT_TRUE(Desk()->IsConcealed());
    ExpectGoldenPicture(Golden("desktop_alarm.bmp"), 800, 480);

    TouchTopClose();
    EXPECT_TRUE(Windows().empty());
    EXPECT_FALSE(Desk()->IsConcealed());
    TouchCentre(Desk()->GetAlarmButton()->Bounds());
    EXPECT_EQ(Windows(), std::vector<uint32_t> { 2 }) << "the Alarm button opens them without an alarm";
}

// The open alarm messages follow the list: an alarm that comes shows as a
// new red row, and when it goes a minute later the row turns grey with both
// times, on the screen, in the pass after the display list changed. Having
// been shown, the alarm does not open the messages again once they are
// closed. The alarm is the low-pressure switch (IN1 open), watched while
// the pump runs; the alarm state keeps watching it until the pressure is
// back.
TEST_F(DesktopTest, AnAlarmThatComesWhileTheMessagesAreOpenShowsInThemAndDoesNotReopenThem)
{
    TKroLCDMessageList* messages = dynamic_cast<TKroAlarmLCD*>(Registry.RegAlarmLcd)->GetMessages();
    TKroDialogAlarmLCDMessage* dialog = Desk()->GetAlarmDialog();
    auto rows = [&] {
        std::vector<TKroView*> views;
        for (TKroView* row = dialog->Client->First; row; row = row->Next)
            views.push_back(row);
        return views;
    };
    auto newest = [&] {
        TKroLCDMessageItem* last = messages->FirstMessage();
        while (last && TKroLCDMessageList::Next(last))
            last = TKroLCDMessageList::Next(last);
        return last;
    };
    CallForWater();
    for (int i = 0; i < 150; ++i)
        Tick();
    ASSERT_EQ(Kind(), ProcessKindProduction);
    TouchCentre(Desk()->GetAlarmButton()->Bounds());
    ASSERT_EQ(Windows(), std::vector<uint32_t> { 2 });
    const uint32_t before = messages->Count;
    ASSERT_EQ(rows().size(), before);

    WriteDigitalInput(1, 1);
    for (int i = 0; i < 150 && messages->Count == before; ++i)
        Tick();
    ASSERT_EQ(messages->Count, before + 1) << "the alarm came";
    ASSERT_STREQ(newest()->DateWent, "***");
    Tick();
    ASSERT_EQ(rows().size(), before + 1);
    const TKroPoint came = rows().back()->TopLeft;
    EXPECT_EQ(Pixel(came.x + 2, came.y + 2), ColRed) << "a new red row";
    EXPECT_EQ(Pixel(came.x + 2, came.y + 20), ColRed);
    ExpectGoldenPicture(Golden("alarm_list_came.bmp"), 800, 480);

    // A minute on the host's clock.
    for (int i = 0; i < 600; ++i)
        Host.Tick();
    WriteDigitalInput(1, 0);
    for (int i = 0; i < 50 && !newest()->HasGone(); ++i)
        Tick();
    ASSERT_TRUE(newest()->HasGone()) << "the alarm went";
    ASSERT_STRNE(newest()->TimeWent, newest()->TimeCame);
    Tick();
    ASSERT_EQ(rows().size(), before + 1);
    const TKroPoint went = rows().back()->TopLeft;
    EXPECT_EQ(Pixel(went.x + 2, went.y + 2), ColGrey) << "the row turned grey";
    // The picture shows both times in white.
    ExpectGoldenPicture(Golden("alarm_list_went.bmp"), 800, 480);

    TouchTopClose();
    Tick();
    Tick();
    EXPECT_TRUE(Windows().empty()) << "shown already: not opened again";
    EXPECT_FALSE(Desk()->IsConcealed());
}

TEST_F(DesktopTest, TheMenuButtonOpensTheMainMenuAndItsCloseButtonLeavesIt)
{
    OpenMainMenu();
    EXPECT_EQ(Windows(), std::vector<uint32_t> { 1 });
    EXPECT_TRUE(Desk()->IsConcealed());
    EXPECT_NE(Event().NotifyBits & NotifyMainMenuOpened, 0u);
    EXPECT_EQ(Entries(Desk()->GetMainMenu()),
        (std::vector<std::string> { "Manual control", "Information", "User settings", "Installation", "Clock",
            "Language", "Media", "Service", "Security" }));
    ExpectGoldenPicture(Golden("main_menu.bmp"), 800, 480);

    TouchTopClose();
    EXPECT_TRUE(Windows().empty());
    EXPECT_FALSE(Desk()->IsConcealed());
    EXPECT_NE(Event().NotifyBits & NotifyMainMenuClosed, 0u);
}

// Manual control: the standby menu's "Start installation" starts production
// in the same pass and leaves both menus.
TEST_F(DesktopTest, ManualControlStartsTheInstallation)
{
    OpenMainMenu();
    TouchEntry("Manual control");
    ASSERT_EQ(Windows(), (std::vector<uint32_t> { 1, TKroMenuManual::WindowNumber }));
    ExpectGoldenPicture(Golden("manual_menu.bmp"), 800, 480);
    TouchEntry("Start installation");
    EXPECT_EQ(Kind(), ProcessKindProduction);
    EXPECT_TRUE(Windows().empty());
    EXPECT_FALSE(Desk()->IsConcealed());
}

// The installation menu opens only after "to standby ?" was answered; while
// it is open the unit stays in standby, and its closing releases the unit.
TEST_F(DesktopTest, TheInstallationMenuHoldsTheUnitInStandby)
{
    OpenMainMenu();
    TouchEntry("Installation");
    auto* box = dynamic_cast<TKroAreYouSureBox*>(Desktop->Last);
    ASSERT_NE(box, nullptr);
    TouchKey(CmCancel);
    EXPECT_EQ(Windows(), std::vector<uint32_t> { 1 }) << "cancelled: no installation menu";

    TouchEntry("Installation");
    TouchKey(CmOk);
    EXPECT_EQ(Windows(), (std::vector<uint32_t> { 1, 1000 }));
    EXPECT_EQ(Entries(static_cast<TKroMenu*>(Desktop->Last)), (std::vector<std::string> { "Inventory", "Programming" }));
    EXPECT_EQ(Event().UnitCommandSource, uint32_t(CmdConfirmToStandby));
    CallForWater();
    for (int i = 0; i < 20; ++i)
        Tick();
    EXPECT_EQ(Kind(), ProcessKindStandby) << "held in standby";

    TouchTopClose();
    EXPECT_EQ(Windows(), std::vector<uint32_t> { 1 });
    EXPECT_EQ(Event().UnitCommandSource, 0u);
    Tick();
    EXPECT_EQ(Kind(), ProcessKindProduction) << "released";
}

TEST_F(DesktopTest, TheProgrammingMenuOpensTheComponentList)
{
    OpenMainMenu();
    TouchEntry("Installation");
    TouchKey(CmOk);
    TouchEntry("Programming");
    EXPECT_EQ(Windows(), (std::vector<uint32_t> { 1, 1000, 2000 }));
    EXPECT_EQ(Entries(static_cast<TKroMenu*>(Desktop->Last)), (std::vector<std::string> { "Components", "Units" }));
    TouchEntry("Components");
    EXPECT_EQ(Windows(), (std::vector<uint32_t> { 1, 1000, 2000, 2001 }));
}

// A locked entry shows its key and opens nothing; the security menu's
// closing renews the main menu's mark.
TEST_F(DesktopTest, TheAccessCodesLockTheServiceAndInstallationEntries)
{
    DSecurityCodes* codes = Registry.RegSecurityCodes;
    OpenMainMenu();
    TouchEntry("Security");
    ASSERT_EQ(Windows(), (std::vector<uint32_t> { 1, 9500 }));
    codes->Flags |= CodxActive;
    codes->MenuLocks = MenuLockService | MenuLockInventory | MenuLockProgramming;
    TouchTopClose();
    EXPECT_EQ(Windows(), std::vector<uint32_t> { 1 });
    EXPECT_TRUE(Desk()->GetMainMenu()->ServiceEntry()->IsLocked());

    TouchEntry("Service");
    EXPECT_EQ(Windows(), std::vector<uint32_t> { 1 }) << "the locked service menu does not open";

    TouchEntry("Installation");
    TouchKey(CmOk);
    auto* installation = static_cast<TKroMenu*>(Desktop->Last);
    EXPECT_TRUE(EntryOf(installation, "Inventory")->IsLocked());
    EXPECT_TRUE(EntryOf(installation, "Programming")->IsLocked());
    TouchEntry("Programming");
    EXPECT_EQ(Windows(), (std::vector<uint32_t> { 1, 1000 }));

    codes->MenuLocks = 0;
    TouchTopClose();
    TouchEntry("Service");
    EXPECT_EQ(Windows(), (std::vector<uint32_t> { 1, 9000 }));
    EXPECT_EQ(Entries(static_cast<TKroMenu*>(Desktop->Last)),
        (std::vector<std::string> { "Service number", "Maintenance", "Names", "Resets", "Harddisk", "Hardware Test" }));
}

// With the security on the controller dialog waits behind the code keypad:
// a wrong code and a ten-digit alias of the code open nothing, the code does.
TEST_F(DesktopTest, TheCodeKeypadGuardsTheControllerDialog)
{
    Registry.RegSecurityCodes->Flags |= CodxActive;
    OpenMainMenu();
    TouchEntry("Security");
    const std::string alias = std::to_string((1ull << 32) + std::stoull(DefaultCode));
    ASSERT_EQ(alias.size(), 10u);
    for (const std::string& wrong : { std::string("1234"), alias }) {
        SCOPED_TRACE(wrong);
        TouchEntry("Controller");
        ASSERT_EQ(Windows(), (std::vector<uint32_t> { 1, 9500, TKroDialogInputCode::DialogNumber }));
        TouchKeys(wrong);
        TouchKey(CmOk);
        EXPECT_EQ(Windows(), (std::vector<uint32_t> { 1, 9500 }));
    }
    TouchEntry("Controller");
    TouchKeys(DefaultCode);
    TouchKey(CmOk);
    EXPECT_NE(dynamic_cast<AppDialogSecurityController*>(Desktop->Last), nullptr);
}

// Leaving the main menu writes the working copy, the flash bank and the
// report once after a change, and nothing without one.
TEST_F(DesktopTest, LeavingTheMainMenuSavesOnlyAChange)
{
    auto written = [&] {
        return std::vector<bool> { Root.Exists(WorkingCopyPath), Root.Exists(FlashBankPath), Root.Exists(ReportPath) };
    };
    auto removeAll = [&] {
        for (const std::string& path : { WorkingCopyPath, FlashBankPath, ReportPath })
            std::remove(Root.HostPath(path).c_str());
    };
    removeAll();
    OpenMainMenu();
    TouchTopClose();
    EXPECT_EQ(written(), (std::vector<bool> { false, false, false }));

    OpenMainMenu();
    SettingsModified = 1;
    TouchTopClose();
    EXPECT_EQ(written(), (std::vector<bool> { true, true, true }));
    EXPECT_EQ(SettingsModified, 0);

    removeAll();
    OpenMainMenu();
    TouchTopClose();
    EXPECT_EQ(written(), (std::vector<bool> { false, false, false })) << "saved once";
}

// A language list entry naming a file outside the flash drive is taken as
// chosen, but the file is not opened: the built-in texts stay.
TEST_F(DesktopTest, ALanguageFileOutsideTheFlashDriveIsRefused)
{
    ReleaseDevice();
    Root.WriteFile("FlashDrive/c_lan_options.xml",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<languages>\n<lan>\n<id>uk</id>\n<text>English</text>\n"
        "<value>0</value>\n<file>c_english.lan</file>\n</lan>\n<lan>\n<id>xx</id>\n<text>Other</text>\n"
        "<value>1</value>\n<file>..\\Simulator\\x.lan</file>\n</lan>\n</languages>\n");
    Root.WriteFile("Simulator/x.lan", "[Desktop]\nMenu X\n");
    Start();
    OpenMainMenu();
    TouchEntry("Language");
    TKroDialogLanguage* list = Desk()->GetLanguageDialog();
    ASSERT_EQ(Desktop->Last, list);
    ASSERT_EQ(list->RowCount(), 2);
    TouchCentre(list->Client->First->Next->Bounds());
    TouchKey(CmOk);
    EXPECT_EQ(Windows(), std::vector<uint32_t> { 1 });
    EXPECT_STREQ(Registry.RegLanguage->File, "..\\Simulator\\x.lan");
    EXPECT_STREQ(Desk()->GetMenuButton()->Text(), "Menu");
    EXPECT_EQ(Entries(Desk()->GetMainMenu())[0], "Manual control");
}

// With the security on, the keypad shows no code, and a code and a password
// set through the menus reach the settings file, its flash bank and its
// report only sealed, when the main menu is left.
TEST_F(DesktopTest, SecretsSetThroughTheMenusAreWrittenOnlySealed)
{
    const std::string newCode = "4093";
    const std::string newPassword = "fbdec";
    Registry.RegSecurityCodes->Flags |= CodxActive;
    OpenMainMenu();
    TouchEntry("Security");
    // The keypad shows a wrong code and the master code alike.
    using Picture = std::vector<uint8_t>;
    auto typed = [&](const std::string& code) {
        TouchEntry("Controller");
        TouchKeys(code);
        Picture picture(std::begin(ShadowFrameBuffer), std::end(ShadowFrameBuffer));
        TouchKey(CmOk);
        return picture;
    };
    const Picture wrong = typed("1234567");
    ASSERT_EQ(Windows(), (std::vector<uint32_t> { 1, 9500 }));
    EXPECT_TRUE(typed(MasterCode) == wrong) << "the frame buffer shows the code";
    auto* controller = dynamic_cast<AppDialogSecurityController*>(Desktop->Last);
    ASSERT_NE(controller, nullptr);
    TouchBox(static_cast<TKroDialogSecurityCodes*>(controller->OpenPage)->CodeField);
    Enter(newCode);
    TouchClose(controller);
    TouchEntry("Internet");
    TouchKeys(newCode);
    TouchKey(CmOk);
    auto* internet = dynamic_cast<TKroDialogSecurityInternet*>(Desktop->Last);
    ASSERT_NE(internet, nullptr);
    TouchBox(static_cast<TKroEditBox*>(internet->Client->First));
    Enter(newPassword);
    TouchClose(internet);
    TouchTopClose();
    ASSERT_EQ(Windows(), std::vector<uint32_t> { 1 });
    std::remove(Root.HostPath(ReportPath).c_str());
    TouchTopClose();
    EXPECT_EQ(Registry.RegSecurityCodes->AccessCode, std::stoi(newCode));
    EXPECT_TRUE(Root.Exists(ReportPath)) << "saved on leaving the main menu";

    int scanned = 0;
    EXPECT_EQ(FilesHoldingSecrets(Root.Path(), Root.HostPath(FactoryPath),
                  { MasterCode, DefaultCode, newCode, newPassword, KeyHex }, scanned),
        std::vector<std::string> {});
    EXPECT_GT(scanned, 3);
}

// The box that says the circuit boards changed hides the content until its
// close button closes it.
TEST_F(DesktopTest, TheHardwareChangedBoxClosesWithItsButton)
{
    Desk()->ShowHardwareChanged();
    Tick();
    ASSERT_EQ(Desktop->Last, Desk()->GetHardwareChangedBox());
    EXPECT_TRUE(Desk()->IsConcealed());
    TouchTopClose();
    EXPECT_TRUE(Windows().empty());
    EXPECT_FALSE(Desk()->IsConcealed());
}

// "User settings" comes with either of its features and stands before
// "Installation"; "Internet" only with the network.
TEST_F(DesktopTest, TheMenusFollowTheModelsFeatures)
{
    struct Case {
        int32_t Model;
        size_t MainEntries;
        size_t InstallationRow;
        size_t SecurityEntries;
    };
    const Case cases[] = {
        { Model7200, 8, 2, 2 },
        { 7230, 8, 2, 1 },
        { 7250, 9, 3, 1 },
        { Model7800, 9, 3, 2 },
        { Model7850, 9, 3, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Model);
        SetModelCode(c.Model);
        AppMainMenu main(Registry.RegScreen->MenuRectAt(5));
        const std::vector<std::string> entries = Entries(&main);
        ASSERT_EQ(entries.size(), c.MainEntries);
        EXPECT_EQ(entries[c.InstallationRow], "Installation");
        AppMenuSecurity security(Registry.RegScreen->MenuRect());
        EXPECT_EQ(Entries(&security).size(), c.SecurityEntries);
    }
    SetModelCode(Model7800);
}

// A wrong code closes the code keypad without a trace: the security menu is
// on top and the keypad's place shows what it showed before the keypad came.
TEST_F(DesktopTest, AWrongCodeLeavesTheSecurityMenuAndNoKeypadPixels)
{
    Registry.RegSecurityCodes->Flags |= CodxActive;
    OpenMainMenu();
    TouchEntry("Security");
    using Picture = std::vector<uint8_t>;
    const Picture before(std::begin(ShadowFrameBuffer), std::end(ShadowFrameBuffer));
    TouchEntry("Controller");
    auto* keypad = dynamic_cast<TKroDialogInputCode*>(Desktop->Last);
    ASSERT_NE(keypad, nullptr);
    const TKroRect place = keypad->Bounds();
    TouchKeys("1234");
    TouchKey(CmOk);
    EXPECT_EQ(Windows(), (std::vector<uint32_t> { 1, 9500 }));
    int left = 0;
    for (int32_t y = place.a.y; y <= place.b.y + 1; ++y)
        for (int32_t x = place.a.x; x <= place.b.x + 1; ++x)
            left += Pixel(x, y) != before[size_t(y * DisplayWidth + x)];
    EXPECT_EQ(left, 0) << "pixels of the keypad left on the screen";
}

// The marks of locked entries come back when the temporary deactivation
// ends with the main menu: opened again, the menu shows Service locked as
// before and Service opens nothing.
TEST_F(DesktopTest, TheLockMarksComeBackWhenTheTemporaryDeactivationEnds)
{
    DSecurityCodes* codes = Registry.RegSecurityCodes;
    OpenMainMenu();
    TouchEntry("Security");
    codes->Flags |= CodxActive;
    codes->MenuLocks = MenuLockService | MenuLockInventory | MenuLockProgramming;
    TouchTopClose();
    TKroMenuItem* service = Desk()->GetMainMenu()->ServiceEntry();
    ASSERT_TRUE(service->IsLocked());
    auto entryPicture = [service] {
        std::vector<std::string> rows;
        for (int32_t y = service->TopLeft.y; y <= service->BottomRight.y; ++y)
            rows.push_back(Row(service->TopLeft.x, y, service->BottomRight.x - service->TopLeft.x + 1));
        return rows;
    };
    const std::vector<std::string> locked = entryPicture();

    TouchEntry("Security");
    TouchEntry("Controller");
    TouchKeys(DefaultCode);
    TouchKey(CmOk);
    auto* controller = dynamic_cast<AppDialogSecurityController*>(Desktop->Last);
    ASSERT_NE(controller, nullptr);
    TouchCentre(static_cast<TKroDialogSecurityCodes*>(controller->OpenPage)->DeactivateBox->Bounds());
    ASSERT_TRUE(codes->Flags & CodxDeactivatedTemp);
    TouchClose(controller);
    TouchTopClose();
    EXPECT_FALSE(service->IsLocked()) << "lifted for now";
    EXPECT_FALSE(entryPicture() == locked);
    TouchEntry("Service");
    EXPECT_EQ(Windows(), (std::vector<uint32_t> { 1, 9000 }));
    TouchTopClose();

    TouchTopClose();
    EXPECT_FALSE(codes->Flags & CodxDeactivatedTemp);
    OpenMainMenu();
    EXPECT_TRUE(service->IsLocked());
    EXPECT_TRUE(entryPicture() == locked) << "the mark is on the screen again";
    TouchEntry("Service");
    EXPECT_EQ(Windows(), std::vector<uint32_t> { 1 });
    TouchEntry("Installation");
    TouchKey(CmOk);
    auto* installation = static_cast<TKroMenu*>(Desktop->Last);
    EXPECT_TRUE(EntryOf(installation, "Inventory")->IsLocked());
    EXPECT_TRUE(EntryOf(installation, "Programming")->IsLocked());
}

} // namespace
