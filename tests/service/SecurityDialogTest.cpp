/*
 * Drives the security dialogs through the toolkit as a user would, by taps, keys and commands, and
 * then looks at the window stack, the record and the pixels. A menu window holds a dialog and asks
 * for it to be opened: with the security off it opens at once, with it on a keypad comes first and
 * an accepted code hands the dialog to the desktop. The record under test is reached through the
 * registry, so it has to be set there before a window needs it and has to outlive the desktop.
 * Further tests cover the controller dialog with its three tabs and the Internet dialog, and check
 * that neither codes nor passwords can be read from what is drawn.
 */
#include "gui/EditingFixture.h"
#include "gui/RecordingScreen.h"

#include "core/CommandCodes.h"
#include "core/TKroEvent.h"
#include "gui/Colours.h"
#include "gui/RegisteredDeskTop.h"
#include "gui/TKroCheckBox.h"
#include "gui/TKroConfirmBox.h"
#include "gui/TKroDialogInputString.h"
#include "gui/TKroDialogInputValue.h"
#include "gui/TKroEditBox.h"
#include "gui/TKroInputString.h"
#include "gui/TKroInputValue.h"
#include "gui/TKroTabDialog.h"
#include "service/AppDialogSecurityController.h"
#include "service/DSecurityCodes.h"
#include "service/TKroDialogInputCode.h"
#include "service/TKroDialogSecurityInternet.h"
#include "support/HoldingMenu.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int32_t AccessCode = 2468;
constexpr uint32_t MasterCode = 7654321;

// A dialog that notes its deletion.
class ProtectedDialog : public TKroDialog {
public:
    // Keeps a reference to the caller's flag, which must outlive the dialog. Building a new dialog
    // sets the flag back to false, so one flag serves a whole loop of cases.
    ProtectedDialog(bool& deleted)
        : TKroDialog("Protected", 4242, TKroRect { 408, 30, 792, 452 })
        , Deleted(deleted)
    {
        Deleted = false;
    }
    ~ProtectedDialog() override { Deleted = true; }

    bool& Deleted;
};

// The toolkit with the security record of the registry and a menu that
// holds protected dialogs.
class SecurityDialogTest : public EditingTest {
protected:
    DSecurityCodes Codes { MasterCode, AccessCode };
    HoldingMenu* Menu = nullptr;
    bool ProtectedDeleted = false;

    void SetUp() override
    {
        // The base class goes first, as the steps below use its registry and desktop. The menu is
        // opened last and stays under the dialogs of each test.
        EditingTest::SetUp();
        Codes.LoadTexts();
        Registry.RegSecurityCodes = &Codes;
        Menu = new HoldingMenu;
        Desktop->OpenWindow(Menu);
    }
    void TearDown() override
    {
        // The desktop goes while the registry still points at the record and the fixture's members
        // are alive, so windows that close with it can still reach them.
        Desktop.reset();
        Registry.RegSecurityCodes = nullptr;
        EditingTest::TearDown();
    }

    // What lies on top afterwards depends on the record: the keypad while the security is active,
    // the dialog itself while it is off.
    void HoldProtected() { Menu->Hold(new ProtectedDialog(ProtectedDeleted)); }
    // This and the two helpers below look at the top window alone and give null or false when it
    // is of another kind, hence the ASSERT before a test uses the pointer.
    TKroDialogInputCode* Keypad() const { return dynamic_cast<TKroDialogInputCode*>(Top()); }
    TKroAreYouSureBox* Box() const { return dynamic_cast<TKroAreYouSureBox*>(Top()); }
    bool ProtectedOpen() const { return dynamic_cast<ProtectedDialog*>(Top()) != nullptr; }
    void TapBox(const TKroEditBox* field)
    {
        // Aims at the middle of the field's edit box, found by averaging its two corners.
        const TKroRect box = field->Box();
        Tap((box.a.x + box.b.x) / 2, (box.a.y + box.b.y) / 2);
    }
};

TEST_F(SecurityDialogTest, WhileTheSecurityIsOffTheDialogOpensAtOnce)
{
    auto* dialog = new ProtectedDialog(ProtectedDeleted);
    // Calls the record directly instead of going through Hold, to see its return value and that
    // ownership passes to the desktop.
    EXPECT_TRUE(Codes.OpenProtected(Menu, dialog));
    EXPECT_EQ(Top(), dialog);
    EXPECT_TRUE(dialog->State & VsDesktopOwned);
    EXPECT_EQ(Codes.MenuProtected(0xF), 0);
    EXPECT_EQ(Codes.ProcessProtected(0xF), 0);
}

TEST_F(SecurityDialogTest, WhileActiveTheKeypadAsksFirst)
{
    Codes.Flags |= CodxActive;
    HoldProtected();
    ASSERT_NE(Keypad(), nullptr);
    EXPECT_EQ(Keypad()->Bounds(), (TKroRect { 430, 80, 767, 373 }));
    EXPECT_EQ(Keypad()->WindowNumber, 9501u);
    EXPECT_STREQ(Keypad()->Title, "Pass word");
    EXPECT_EQ(Keypad()->DigitCount, 0u);
    EXPECT_EQ(Keypad()->EntryLength, 0u) << "the keypad never starts with the code";
    // Compares the whole buffer, since a string built with a length doesn't stop at the first zero
    // byte. Digits left behind a terminator would be found.
    EXPECT_EQ(std::string(Keypad()->Entry, sizeof Keypad()->Entry), std::string(sizeof Keypad()->Entry, '\0'));
    EXPECT_NE(Menu->Held, nullptr) << "the menu keeps the dialog";
    EXPECT_FALSE(ProtectedDeleted);
}

// Whatever is typed, OK either opens the held dialog (and the keypad goes)
// or closes the keypad alone; the menu deletes a dialog it never opened.
TEST_F(SecurityDialogTest, TheKeypadComparesTheWholeEntryWithBothCodes)
{
    // Entries count as numbers, so leading zeros don't matter, and a backspace on an empty entry
    // does nothing. Ten digits can exceed 32 bits, which is why an entry that merely shares its
    // low 32 bits with the code is listed.
    const struct {
        const char* Keys;
        bool Accepted;
    } cases[] = {
        { "2468", true },
        { "2467", false },
        { "02468", true },
        { "0002468", true },
        { "7654321", true },
        { "24689", false },
        { "24688\b", true },
        { "\b\b2468", true },
        { "", false },
        // 2^32 + 2468: the same 32 bits as the code.
        { "4294969764", false },
        // An eleventh digit is ignored: 2468000000 is entered.
        { "24680000000", false },
        { "0000002468", true },
        // Ten digits make the code; the eleventh is ignored.
        { "00000024681", true },
    };
    Codes.Flags |= CodxActive;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Keys);
        HoldProtected();
        ASSERT_NE(Keypad(), nullptr);
        TapKeys(c.Keys);
        TapKey(CmOk);
        EXPECT_EQ(ProtectedOpen(), c.Accepted);
        EXPECT_EQ(Codes.AccessCode, AccessCode) << "the keypad never changes the code";
        if (c.Accepted) {
            // The three are the page, the menu and the opened dialog.
            EXPECT_EQ(Stack().size(), 3u) << "the keypad went";
            EXPECT_EQ(Menu->Held, nullptr) << "the desktop owns the dialog now";
            Desktop->CloseTopWindow();
            EXPECT_TRUE(ProtectedDeleted);
        } else {
            EXPECT_EQ(Stack(), (std::vector<TKroView*> { Page, Menu }));
            EXPECT_EQ(Event.LastCommand, uint32_t(CmClose));
            EXPECT_FALSE(ProtectedDeleted) << "held until the menu lets it go";
            // A refused dialog still belongs to the menu; letting go of it here deletes it and
            // leaves nothing held for the next case.
            Menu->Hold(nullptr);
            EXPECT_TRUE(ProtectedDeleted);
        }
    }
}

TEST_F(SecurityDialogTest, EnterActsAsOkAndAnEmptyEntryIsCodeZero)
{
    Codes.Flags |= CodxActive;
    HoldProtected();
    PassCommand(CmEnter);
    EXPECT_FALSE(ProtectedOpen());
    EXPECT_EQ(Stack(), (std::vector<TKroView*> { Page, Menu }));

    // The same empty entry now opens the dialog, because it counts as 0 and 0 is the access code.
    Codes.AccessCode = 0;
    HoldProtected();
    PassCommand(CmEnter);
    EXPECT_TRUE(ProtectedOpen());
}

TEST_F(SecurityDialogTest, TheMasterCodeOpensWhateverTheAccessCodeAndNoneMeansNone)
{
    Codes.Flags |= CodxActive;
    for (int32_t code : { 0, 1, 9999 }) {
        Codes.AccessCode = code;
        HoldProtected();
        TapKeys("7654321");
        TapKey(CmOk);
        EXPECT_TRUE(ProtectedOpen()) << code;
        Desktop->CloseTopWindow();
    }

    // An empty entry is 0 and would equal this master code if 0 were treated as a real one. The
    // record is local, so the registry must point back at Codes before the test ends.
    DSecurityCodes noMaster(0, AccessCode);
    noMaster.Flags = CodxActive;
    Registry.RegSecurityCodes = &noMaster;
    HoldProtected();
    TapKey(CmOk);
    EXPECT_FALSE(ProtectedOpen()) << "a master code of 0 is no master code";
    Registry.RegSecurityCodes = &Codes;
}

TEST_F(SecurityDialogTest, OkAndCancelClearTheWholeEntry)
{
    Codes.Flags |= CodxActive;
    for (uint32_t command : { uint32_t(CmOk), uint32_t(CmCancel) }) {
        HoldProtected();
        TKroDialogInputCode* keypad = Keypad();
        TapKeys("13579");
        EXPECT_EQ(keypad->DigitCount, 5u);
        // The event goes straight to the keypad, not through the desktop, so the keypad is still
        // alive afterwards and its buffer can be read. It answers with CmClose, which nobody acts
        // on here, so the test closes the window itself.
        TKroEvent event;
        event.What = EvCommand;
        event.Command = command;
        keypad->HandleEvent(event);
        EXPECT_EQ(event.Command, uint32_t(CmClose));
        EXPECT_EQ(keypad->DigitCount, 0u);
        EXPECT_EQ(std::string(keypad->Digits, sizeof keypad->Digits), std::string(sizeof keypad->Digits, '\0'));
        Desktop->CloseTopWindow();
    }
}

TEST_F(SecurityDialogTest, CancelBlanksTheKeypadAndOpensNothing)
{
    Codes.Flags |= CodxActive;
    HoldProtected();
    // Draws the keypad first, so that there is something to blank.
    Keypad()->Draw();
    // The right code is typed on purpose: Cancel must not open the dialog even then.
    TapKeys("2468");
    TapKey(CmCancel);
    EXPECT_FALSE(ProtectedOpen());
    EXPECT_EQ(Stack(), (std::vector<TKroView*> { Page, Menu }));
    // Two opposite corners of the keypad, the point one pixel beyond the second corner, and a
    // point inside.
    for (auto [x, y] : { std::pair { 430, 80 }, { 767, 373 }, { 768, 374 }, { 600, 200 } })
        EXPECT_EQ(Pixel(x, y), ColBlack) << x << "," << y;
}

TEST_F(SecurityDialogTest, KeysOtherThanDigitsBackspaceOkEnterAndCancelAreIgnored)
{
    Codes.Flags |= CodxActive;
    HoldProtected();
    TapKeys("24");
    for (uint32_t command : { CmKeyBase + ',', CmKeyBase + 'a', uint32_t(CmPageUp), uint32_t(CmValueConfirmed) })
        PassCommand(command);
    // The ignored keys must neither add a digit nor clear the entry: the two digits typed before
    // them still count, and 68 completes the code.
    EXPECT_EQ(Keypad()->DigitCount, 2u);
    TapKeys("68");
    TapKey(CmOk);
    EXPECT_TRUE(ProtectedOpen());
}

// The keypad shows one asterisk per digit: whatever the codes and the keys
// typed, the screen looks the same.
TEST_F(SecurityDialogTest, NoCodeReachesTheScreen)
{
    using Picture = std::vector<uint8_t>;
    // Takes four pictures: the empty keypad, five digits, four after a backspace, and the screen
    // after OK. Clearing the frame buffer first gives both runs the same start.
    auto run = [&](int32_t code, const std::string& keys) {
        std::memset(ShadowFrameBuffer, 0, sizeof ShadowFrameBuffer);
        Codes.AccessCode = code;
        Codes.Flags = CodxActive;
        HoldProtected();
        std::vector<Picture> pictures;
        auto take = [&] { pictures.emplace_back(std::begin(ShadowFrameBuffer), std::end(ShadowFrameBuffer)); };
        take();
        TapKeys(keys);
        take();
        TapKey(CmKeyBase + 8);
        take();
        TapKey(CmOk);
        take();
        return pictures;
    };
    // Neither entry matches its code after the backspace, 2468 against 4711 and 1357 against 9035,
    // so both runs end in a refusal and their last pictures can be compared too. Both type the
    // same number of digits, as the asterisks do show the length.
    EXPECT_EQ(run(4711, "24685"), run(9035, "13579"));

    ScreenInRegistry recording;
    HoldProtected();
    Top()->Draw();
    TapKeys("2468");
    Top()->Draw();
    int masked = 0;
    for (const std::string& call : recording.Screen.Calls) {
        if (call.rfind("text", 0) != 0)
            continue;
        // Cuts out what stands between the first and the last quote of the recorded call, so a
        // quote within the text itself does no harm.
        const std::string text = call.substr(call.find('\'') + 1, call.rfind('\'') - call.find('\'') - 1);
        if (text.size() == 1)
            continue; // the keys' own labels
        EXPECT_EQ(text.find_first_of("2468"), std::string::npos) << call;
        masked += text == "****";
    }
    // Proves that masked text was recorded at all; otherwise the loop could pass by seeing
    // nothing.
    EXPECT_GT(masked, 0);
}

// The controller dialog in the wide dialog rectangle; its page area begins
// at (573,50).
class SecurityControllerTest : public SecurityDialogTest {
protected:
    AppDialogSecurityController* Controller = nullptr;

    // While the security is active this leaves the keypad on top, and the controller appears after
    // a right code. The pointer is valid in the meantime because the menu holds the dialog.
    void OpenController()
    {
        Controller = new AppDialogSecurityController("Controller", Tft.WideDialogRect());
        Menu->Hold(Controller);
    }
    // Relies on the pass word tab being the first child; the static casts don't check it.
    TKroDialogSecurityCodes* CodesPage() const
    {
        return static_cast<TKroDialogSecurityCodes*>(
            static_cast<TKroTabItem*>(Controller->Client->First)->GetPage());
    }
    TKroCheckBox* ActivateBox() const { return static_cast<TKroCheckBox*>(CodesPage()->First); }
    static bool Enabled(const TKroView* view) { return view->State & VsEnabled; }
    // The check box at the row's place on the open page.
    void TapPageRow(int32_t y) { Tap(Controller->PageRect.a.x + 25, Controller->PageRect.a.y + y + 7); }
};

TEST_F(SecurityControllerTest, ThreeTabsAndThePassWordPageLaidOut)
{
    OpenController();
    ASSERT_EQ(Top(), Controller);
    EXPECT_EQ(Controller->WindowNumber, 9100u);
    std::vector<std::pair<std::string, uint32_t>> tabs;
    for (TKroView* view = Controller->Client->First; view; view = view->Next) {
        auto* tab = static_cast<TKroTabItem*>(view);
        tabs.emplace_back(tab->Text, tab->Value);
    }
    EXPECT_EQ(tabs, (std::vector<std::pair<std::string, uint32_t>> {
                        { "Pass word", 9503 }, { "Menu", 9510 }, { "Process", 9520 } }));
    EXPECT_EQ(Controller->OpenPage, CodesPage());

    const TKroPoint page = Controller->PageRect.a;
    std::vector<std::string> rows;
    for (TKroView* row = CodesPage()->First; row; row = row->Next) {
        const TKroRect b = row->Bounds();
        rows.push_back(std::to_string(b.a.x - page.x) + "," + std::to_string(b.a.y - page.y));
    }
    // The rows are linked in another order than they appear: the deactivation box at 120 comes
    // before the code field at 70. Code that walks the list must not take it as top to bottom.
    EXPECT_EQ(rows, (std::vector<std::string> { "20,20", "20,120", "20,70" }));
    EXPECT_STREQ(ActivateBox()->Label, "Activate");
    EXPECT_STREQ(CodesPage()->DeactivateBox->Label, "Deactivate temp.");
    EXPECT_STREQ(CodesPage()->CodeField->Label, "Pass word");
    EXPECT_EQ(CodesPage()->CodeField->WidgetNumber, 9504u);
    EXPECT_EQ(CodesPage()->CodeField->Maximum, 9999u);
}

TEST_F(SecurityControllerTest, ActivateEnablesTheCodeTheDeactivationAndTheLockTabs)
{
    OpenController();
    auto state = [&] {
        return std::vector<bool> { Enabled(CodesPage()->CodeField), Enabled(CodesPage()->DeactivateBox),
            Enabled(Controller->MenuTab), Enabled(Controller->ProcessTab) };
    };
    EXPECT_EQ(state(), (std::vector<bool> { false, false, false, false }));
    TapPageRow(20);
    // The write flag was set by default and has to survive the toggle.
    EXPECT_EQ(Codes.Flags, CodxActive | CodxInternetWrite);
    EXPECT_EQ(state(), (std::vector<bool> { true, true, true, true }));
    EXPECT_EQ(SettingsModified, 1);

    TapPageRow(120);
    EXPECT_TRUE(Codes.Flags & CodxDeactivatedTemp);
    EXPECT_EQ(Codes.MenuProtected(MenuLockService), 0);
    // Switching the security off disables the controls but leaves the deactivation bit set, so it
    // takes the explicit call below to remove it.
    TapPageRow(20);
    EXPECT_EQ(state(), (std::vector<bool> { false, false, false, false }));
    EXPECT_TRUE(Codes.Flags & CodxDeactivatedTemp) << "kept until the main menu closes";
    Codes.EndTemporaryDeactivation();
    EXPECT_EQ(Codes.Flags, CodxInternetWrite);
}

TEST_F(SecurityControllerTest, OpensWithTheLockTabsEnabledWhileActive)
{
    Codes.Flags = CodxActive;
    OpenController();
    ASSERT_NE(Keypad(), nullptr) << "the controller itself is protected";
    TapKeys("2468");
    TapKey(CmOk);
    ASSERT_EQ(Top(), Controller);
    EXPECT_TRUE(Enabled(Controller->MenuTab));
    EXPECT_TRUE(Enabled(Controller->ProcessTab));
    EXPECT_TRUE(Enabled(CodesPage()->CodeField));
}

TEST_F(SecurityControllerTest, TheLockPagesToggleTheirBits)
{
    Codes.Flags = CodxActive | CodxDeactivatedTemp;
    OpenController();
    TapKeys("2468");
    TapKey(CmOk);
    ASSERT_EQ(Top(), Controller);
    TapCentre(Controller->MenuTab);
    auto* menuPage = Controller->MenuTab->GetPage();
    EXPECT_EQ(Controller->OpenPage, menuPage);
    std::vector<std::string> labels;
    for (TKroView* row = static_cast<TKroGroup*>(menuPage)->First; row; row = row->Next)
        labels.push_back(static_cast<TKroCheckBox*>(row)->Label);
    EXPECT_EQ(labels, (std::vector<std::string> { "Programming", "Inventory", "Service" }));
    // The rows at 20, 70 and 120 are Programming, Inventory and Service. The first two taps set
    // Programming and Service; the next two add Inventory and take Programming away again.
    TapPageRow(20);
    TapPageRow(120);
    EXPECT_EQ(Codes.MenuLocks, MenuLockProgramming | MenuLockService);
    TapPageRow(70);
    TapPageRow(20);
    EXPECT_EQ(Codes.MenuLocks, MenuLockInventory | MenuLockService);

    TapCentre(Controller->ProcessTab);
    EXPECT_EQ(Controller->OpenPage, Controller->ProcessTab->GetPage());
    TapPageRow(20);
    EXPECT_EQ(Codes.ProcessLocks, ProcessLockMaintenance);
    EXPECT_EQ(Codes.ProcessProtected(ProcessLockMaintenance), 1) << "the temporary deactivation keeps process locks";
    // The service lock was set above, so this 0 comes from the temporary deactivation, which
    // leaves the process lock in force.
    EXPECT_EQ(Codes.MenuProtected(MenuLockService), 0);
}

TEST_F(SecurityControllerTest, DisabledLockTabsOpenNothing)
{
    OpenController();
    TapCentre(Controller->MenuTab);
    TapCentre(Controller->ProcessTab);
    EXPECT_EQ(Controller->OpenPage, CodesPage());
}

// The code field shows asterisks, its keypad starts empty and shows its
// entry and the question the same way; the confirmed entry is the new code.
TEST_F(SecurityControllerTest, TheCodeFieldChangesTheCodeWithoutShowingIt)
{
    Codes.Flags = CodxActive;
    Codes.AccessCode = 4715;
    OpenController();
    TapKeys("4715");
    TapKey(CmOk);
    ASSERT_EQ(Top(), Controller);
    EXPECT_EQ(CodesPage()->CodeField->ShownValue(), "****");
    // Recording starts after the entry keypad has gone, so it covers the controller, the field's
    // own keypad and the question.
    ScreenInRegistry recording;
    Controller->Draw();
    TapBox(CodesPage()->CodeField);
    auto* keypad = dynamic_cast<TKroDialogInputValue*>(Top());
    ASSERT_NE(keypad, nullptr);
    EXPECT_TRUE(keypad->Masked);
    EXPECT_EQ(keypad->EntryLength, 0u);
    EXPECT_EQ(keypad->WindowNumber, 9504u);
    TapKeys("6815");
    // OK on the keypad leads to the question; the code is checked after that has been confirmed as
    // well.
    TapKey(CmOk);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->SecondLine, "****");
    Box()->Draw();
    TapKey(CmOk);
    EXPECT_EQ(Codes.AccessCode, 6815);
    EXPECT_EQ(Top(), Controller);
    EXPECT_EQ(SettingsModified, 1);
    Controller->Draw();
    for (const std::string& call : recording.Screen.Calls) {
        if (call.rfind("text", 0) != 0)
            continue;
        const std::string text = call.substr(call.find('\'') + 1, call.rfind('\'') - call.find('\'') - 1);
        if (text.size() == 1)
            continue;
        EXPECT_EQ(text.find("4715"), std::string::npos) << call;
        EXPECT_EQ(text.find("6815"), std::string::npos) << call;
    }
}

// Whatever the code and the password, the dialogs and the keypads their
// fields open look the same.
TEST_F(SecurityControllerTest, NoSecretReachesTheScreenFromTheDialogs)
{
    using Picture = std::vector<uint8_t>;
    // The security is off at the start, so the controller opens without a keypad. Tapping row 20
    // then activates it, because the code field is disabled until that is done.
    auto run = [&](int32_t code, const char* password, const std::string& keys) {
        std::memset(ShadowFrameBuffer, 0, sizeof ShadowFrameBuffer);
        Codes.Flags = 0;
        Codes.AccessCode = code;
        std::strcpy(Codes.InternetPassword, password);
        std::vector<Picture> pictures;
        auto take = [&] { pictures.emplace_back(std::begin(ShadowFrameBuffer), std::end(ShadowFrameBuffer)); };
        OpenController();
        TapPageRow(20);
        Controller->Draw();
        take();
        TapBox(CodesPage()->CodeField);
        TapKeys(keys);
        take();
        Desktop->CloseTopWindow();
        Desktop->CloseTopWindow();
        // The tap above switched the security on; without this the keypad would come before the
        // Internet dialog.
        Codes.Flags = 0;
        auto* internet = new TKroDialogSecurityInternet(&Codes, "Internet", Tft.DialogRect());
        Menu->Hold(internet);
        internet->Draw();
        take();
        TapBox(static_cast<TKroEditBox*>(internet->Client->First));
        take();
        Desktop->CloseTopWindow();
        Desktop->CloseTopWindow();
        return pictures;
    };
    // Codes, passwords and typed entries have equal lengths in both runs, 4, 9 and 4 characters.
    // Masked text still shows its length, so unequal ones would differ on screen for no fault.
    EXPECT_EQ(run(4711, "riverpump", "2468"), run(9035, "pumpriver", "1357"));
}

class SecurityInternetTest : public SecurityDialogTest {
protected:
    TKroDialogSecurityInternet* Dialog = nullptr;

    // The record's default flags leave the security off, so the dialog opens without the keypad.
    void OpenDialog()
    {
        Dialog = new TKroDialogSecurityInternet(&Codes, "Internet", Tft.DialogRect());
        Menu->Hold(Dialog);
    }
    // Both helpers depend on the order of the children: the password field first, the write box
    // right after it.
    TKroInputString* Field() const { return static_cast<TKroInputString*>(Dialog->Client->First); }
    TKroCheckBox* WriteBox() const { return static_cast<TKroCheckBox*>(Dialog->Client->First->Next); }
};

TEST_F(SecurityInternetTest, TheFieldAndTheWriteEnableBox)
{
    OpenDialog();
    ASSERT_EQ(Top(), Dialog);
    EXPECT_EQ(Dialog->WindowNumber, 9550u);
    EXPECT_STREQ(Field()->Label, "Pass word");
    EXPECT_EQ(Field()->WidgetNumber, 9551u);
    EXPECT_EQ(Field()->MaxLength, 15u);
    EXPECT_STREQ(Field()->Allowed, "abcdefghijklmnopqrstuvwxyz0123456789") << "the alphabet once, in order";
    EXPECT_TRUE(Field()->Masked);
    EXPECT_STREQ(WriteBox()->Label, "Write Enable");
    EXPECT_EQ(WriteBox()->Next, nullptr) << "no box for Read Enable";

    // Write Enable is on by default, so the first tap clears the flag and the second sets it
    // again.
    TapCentre(WriteBox());
    EXPECT_EQ(Codes.Flags, 0);
    TapCentre(WriteBox());
    EXPECT_EQ(Codes.Flags, CodxInternetWrite);
}

// The keyboard starts empty; closing the dialog hands the password to the
// network layer's copy.
TEST_F(SecurityInternetTest, ClosingCopiesThePasswordForTheNetworkLayer)
{
    std::strcpy(Codes.InternetPassword, "oldpass");
    // A third value, unlike the old and the new password, shows exactly when the registry's copy
    // is written.
    std::strcpy(Registry.RegInternetPassword, "stale");
    OpenDialog();
    // One asterisk for each of the seven characters of "oldpass".
    EXPECT_EQ(Field()->ShownText(), "*******");
    TapBox(Field());
    auto* keyboard = dynamic_cast<TKroDialogInputString*>(Top());
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(keyboard->EditCopy, "");
    TapKeys("bead");
    TapKey(CmOk);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->SecondLine, "****");
    // This confirmation changes the record; the registry's copy follows when the close button is
    // tapped below.
    TapKey(CmOk);
    EXPECT_STREQ(Codes.InternetPassword, "bead");
    EXPECT_STREQ(Registry.RegInternetPassword, "stale") << "copied only when the dialog closes";
    ASSERT_EQ(Top(), Dialog);
    TapCentre(Dialog->CloseButton);
    EXPECT_STREQ(Registry.RegInternetPassword, "bead");
    EXPECT_EQ(Stack(), (std::vector<TKroView*> { Page, Menu }));
}

} // namespace
