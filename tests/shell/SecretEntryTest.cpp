/*
 * Touches its way through the protected dialogs and checks that a code or password entered there
 * reaches the saved settings only as a sealed token. SetUp writes a factory file with known codes,
 * starts the device with the security on and opens a menu; OpenWithCode then lays a dialog behind
 * the keypad and enters a code. The tests change a secret, close the dialog, call Backup and only
 * then read the working copy. Its tokens are opened with a second seal made from the same key, so
 * the device's own seal is not its own witness.
 */
#include "DeviceDesktopFixture.h"

#include "core/CommandCodes.h"
#include "core/TKroFactoryConfig.h"
#include "core/TKroFileProgram.h"
#include "core/TKroSecretBoxSeal.h"
#include "gui/TKroConfirmBox.h"
#include "gui/TKroInputString.h"
#include "gui/TKroInputValue.h"
#include "gui/TKroWindow.h"
#include "service/AppDialogSecurityController.h"
#include "service/DSecurityCodes.h"
#include "service/TKroDialogInputCode.h"
#include "service/TKroDialogSecurityInternet.h"
#include "support/HoldingMenu.h"
#include "support/SecretScan.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::string FactoryPath = "Simulator/SimDrives/FlashKRO/c_factory.cfg";
const std::string WorkingCopyPath = "Simulator/SimDrives/RAMDrive/a_program.xml";
const std::string ReportPath = "Simulator/SimDrives/RAMDrive/a_program.txt";
const char* const MasterCode = "7319264";
const char* const DefaultCode = "5821";
const char* const NewCode = "4093";
const char* const NewPassword = "fbdec";

// The security switched on, the access code left at its factory default.
const std::string Settings = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data>\n<sec_codes>\n<codx>9</codx>\n"
                             "</sec_codes>\n<element_list>\n</element_list>\n</data>\n";

// Takes the first element of that name. A missing element gives a marker, so it cannot pass for an
// empty one; without a closing tag the rest of the text is returned.
std::string ValueOf(const std::string& text, const std::string& tag)
{
    const size_t start = text.find("<" + tag + ">");
    if (start == std::string::npos)
        return "<missing>";
    // The 2 stands for the angle brackets: "<pw>" found at 10 has its value at 10 + 2 + 2 = 14.
    const size_t value = start + tag.size() + 2;
    return text.substr(value, text.find("</" + tag + ">", value) - value);
}

// A device whose factory configuration the test knows, running with the
// security on; a menu below holds the protected dialogs.
class SecretEntryTest : public DeviceDesktopTest {
protected:
    TKroFactoryConfig Factory;
    std::string KeyHex;
    // Null until the end of SetUp. It is the last window on the desktop again after a dialog
    // closes or a code is refused, which the tests use as their check.
    HoldingMenu* Menu = nullptr;

    void SetUp() override
    {
        // Names PanelTest directly, because the device may start only after the factory file below
        // has been replaced.
        PanelTest::SetUp();
        ASSERT_TRUE(Factory.Read());
        // Two digits for each key byte and one terminator. Each snprintf call also writes a zero,
        // which the next byte's digits overwrite.
        char hex[2 * TKroSecretBoxSeal::KeySize + 1] = {};
        for (size_t i = 0; i < TKroSecretBoxSeal::KeySize; ++i)
            std::snprintf(hex + 2 * i, 3, "%02x", Factory.Key[i]);
        KeyHex = hex;
        // The key read above goes back unchanged and only the two codes become known values. This
        // has to happen before StartWith, since the start takes its seal key from this file.
        Root.WriteFile(FactoryPath, "key=" + KeyHex + "\nmaster=" + MasterCode + "\ncode=" + DefaultCode + "\n");
        StartWith(Settings);
        // The 9 in the settings must arrive as these two flags; without the active security no
        // keypad would stand before the dialogs.
        ASSERT_EQ(Registry.RegSecurityCodes->Flags, CodxActive | CodxInternetWrite);
        Menu = new HoldingMenu;
        Desktop->OpenWindow(Menu);
    }

    // The protected dialog, behind the keypad that the code opens.
    void OpenWithCode(TKroView* dialog, const std::string& code)
    {
        // Holding the dialog does not show it yet: the keypad must come up first, and the dialog
        // becomes the last window only after a correct code.
        Menu->Hold(dialog);
        ASSERT_NE(dynamic_cast<TKroDialogInputCode*>(Desktop->Last), nullptr);
        TouchKeys(code);
        TouchKey(CmOk);
        ASSERT_EQ(Desktop->Last, dialog);
    }
};

TEST_F(SecretEntryTest, CodesAndPasswordsEnteredOnTheDisplayAreStoredOnlySealed)
{
    auto* controller = new AppDialogSecurityController("Controller", Registry.RegScreen->WideDialogRect());
    OpenWithCode(controller, MasterCode);
    // The cast is unchecked and relies on the codes page being the one open when the dialog
    // appears.
    auto* codesPage = static_cast<TKroDialogSecurityCodes*>(controller->OpenPage);
    TouchBox(codesPage->CodeField);
    Enter(NewCode);
    // In memory the code is a plain number; the sealed form is looked for in the saved file
    // further down.
    EXPECT_EQ(Registry.RegSecurityCodes->AccessCode, std::stoi(NewCode));
    TouchClose(controller);
    ASSERT_EQ(Desktop->Last, Menu);

    auto* internet = new TKroDialogSecurityInternet(
        Registry.RegSecurityCodes, "Internet", Registry.RegScreen->DialogRect());
    // Opening with the code stored a moment ago shows that it is in force before anything has been
    // saved.
    OpenWithCode(internet, NewCode);
    TouchBox(static_cast<TKroEditBox*>(internet->Client->First));
    Enter(NewPassword);
    TouchClose(internet);
    EXPECT_STREQ(Registry.RegInternetPassword, NewPassword);

    ASSERT_EQ(Registry.RegProgramFile->Backup(), 0u);
    TKroSecretBoxSeal seal(Factory.Key);
    // A token that does not open gives a marker instead of an empty string. The text is built from
    // the returned length, as the opened bytes need not end in a zero.
    auto open = [&](const std::string& token) {
        unsigned char plain[64];
        size_t length = 0;
        if (!seal.Open(token.c_str(), plain, sizeof plain, &length))
            return std::string("<closed>");
        return std::string(reinterpret_cast<const char*>(plain), length);
    };
    const std::string saved = Root.ReadFile(WorkingCopyPath);
    EXPECT_EQ(open(ValueOf(saved, "code")), NewCode) << saved;
    EXPECT_EQ(open(ValueOf(saved, "pw")), NewPassword) << saved;
    EXPECT_TRUE(Root.Exists(ReportPath));

    int scanned = 0;
    // The factory file holds the codes and the key in plain text, so its path is handed over
    // separately from the root. The key is searched for in its hex form.
    EXPECT_EQ(FilesHoldingSecrets(Root.Path(), Root.HostPath(FactoryPath),
                  { MasterCode, DefaultCode, NewCode, NewPassword, KeyHex }, scanned),
        std::vector<std::string> {});
    // An empty result would also come from a scan that found no files, so at least four must have
    // been read.
    EXPECT_GT(scanned, 3);
}

// Each masked field closed with OK four ways. An entry nobody typed into
// and the stored value typed again ask nothing and change nothing; a new
// value asks and is stored, sealed; 0 and the empty password are set only by
// typing them.
TEST_F(SecretEntryTest, OnlyATypedChangeReplacesAMaskedSecret)
{
    DSecurityCodes* codes = Registry.RegSecurityCodes;
    // Open leads to the touched field, Secret reads the value in memory and Tag names its element
    // in the saved file.
    struct Field {
        const char* Name;
        const char* Tag;
        std::function<TKroWindow*()> Open;
        std::function<std::string()> Secret;
        std::string Old;
        std::string New;
        std::string Nothing;
        // The keys that lead to Nothing. For the password this is a letter and a backspace,
        // because sending no key at all is already the untouched case.
        std::string TypedNothing;
    };
    const Field fields[] = {
        { "code field", "code",
            [&]() -> TKroWindow* {
                auto* controller = new AppDialogSecurityController("Controller", Registry.RegScreen->WideDialogRect());
                OpenWithCode(controller, MasterCode);
                TouchBox(static_cast<TKroDialogSecurityCodes*>(controller->OpenPage)->CodeField);
                return controller;
            },
            [&] { return std::to_string(codes->AccessCode); }, DefaultCode, NewCode, "0", "0" },
        { "password field", "pw",
            [&]() -> TKroWindow* {
                auto* internet
                    = new TKroDialogSecurityInternet(codes, "Internet", Registry.RegScreen->DialogRect());
                OpenWithCode(internet, MasterCode);
                TouchBox(static_cast<TKroEditBox*>(internet->Client->First));
                return internet;
            },
            [&] { return std::string(codes->InternetPassword); }, "oldpw", NewPassword, "", "a\b" },
    };
    // Keys and Stored take the field as argument, so the same four rows serve both fields and make
    // eight runs.
    struct Way {
        const char* Name;
        std::function<std::string(const Field&)> Keys;
        std::function<std::string(const Field&)> Stored;
        bool Asks;
    };
    const Way ways[] = {
        { "untouched", [](const Field&) { return std::string(); }, [](const Field& f) { return f.Old; }, false },
        { "same value typed", [](const Field& f) { return f.Old; }, [](const Field& f) { return f.Old; }, false },
        { "new value typed", [](const Field& f) { return f.New; }, [](const Field& f) { return f.New; }, true },
        { "0 or nothing typed", [](const Field& f) { return f.TypedNothing; },
            [](const Field& f) { return f.Nothing; }, true },
    };
    TKroSecretBoxSeal seal(Factory.Key);
    // The empty password is written as "?", every other secret as a token.
    auto stored = [&](const char* tag) {
        const std::string token = ValueOf(Root.ReadFile(WorkingCopyPath), tag);
        // Has to be tested before Open, which would otherwise report the mark of the empty
        // password as an unsealed value.
        if (token == "?")
            return std::string();
        unsigned char plain[64];
        size_t length = 0;
        if (!seal.Open(token.c_str(), plain, sizeof plain, &length))
            return std::string("<not sealed: ") + token + ">";
        return std::string(reinterpret_cast<const char*>(plain), length);
    };
    for (const Field& field : fields)
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(field.Name) + ", " + way.Name);
            // The run before may have left a new value or none, so both secrets are put back on
            // the one device that all runs share.
            codes->AccessCode = std::stoi(DefaultCode);
            std::strcpy(codes->InternetPassword, "oldpw");
            TKroWindow* dialog = field.Open();
            TouchKeys(way.Keys(field));
            TouchKey(CmOk);
            // Noted before the next touch, since confirming removes the box.
            const bool asked = dynamic_cast<TKroAreYouSureBox*>(Desktop->Last) != nullptr;
            EXPECT_EQ(asked, way.Asks);
            // Without a box a second OK would go to the dialog itself.
            if (asked)
                TouchKey(CmOk);
            ASSERT_EQ(Desktop->Last, dialog);
            // Checked in memory here and in the file after Backup, so a value that is changed but
            // not saved, or the reverse, is noticed.
            EXPECT_EQ(field.Secret(), way.Stored(field));
            TouchClose(dialog);
            ASSERT_EQ(Registry.RegProgramFile->Backup(), 0u);
            EXPECT_EQ(stored(field.Tag), way.Stored(field));
        }
}

// The old code no longer opens anything once a new one was confirmed; the
// master code still does.
TEST_F(SecretEntryTest, TheNewCodeReplacesTheFactoryDefault)
{
    auto* controller = new AppDialogSecurityController("Controller", Registry.RegScreen->WideDialogRect());
    // Also shows that the factory default opens the dialog as long as no other code has been set.
    OpenWithCode(controller, DefaultCode);
    TouchBox(static_cast<TKroDialogSecurityCodes*>(controller->OpenPage)->CodeField);
    Enter(NewCode);
    TouchClose(controller);

    Menu->Hold(new AppDialogSecurityController("Controller", Registry.RegScreen->WideDialogRect()));
    TouchKeys(DefaultCode);
    TouchKey(CmOk);
    // A refused code takes the keypad away without showing the held dialog, which leaves the menu
    // on top.
    EXPECT_EQ(Desktop->Last, Menu) << "the old code is refused";
    Menu->Hold(new AppDialogSecurityController("Controller", Registry.RegScreen->WideDialogRect()));
    TouchKeys(MasterCode);
    TouchKey(CmOk);
    EXPECT_NE(dynamic_cast<AppDialogSecurityController*>(Desktop->Last), nullptr);
}

} // namespace
