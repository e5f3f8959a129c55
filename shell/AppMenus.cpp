/*
 * Builds the menus under the main menu: each constructor inserts entries with a command, and
 * HandleEvent, after the base class has seen the event, opens the matching window on the
 * registered desktop. Dialogs that may need an answer first, to a standby question or a code
 * request, are built at once and kept in Held until OpenHeld swaps them for the window that asked.
 * Closing differs by menu: installation and programming clear the command and close through the
 * desktop, security replaces it with a command of its own, and service passes it on unchanged.
 */
#include "AppMenus.h"

#include "MenuCommands.h"
#include "MenuTargets.h"
#include "core/CommandCodes.h"
#include "core/LanguageTexts.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "gui/Colours.h"
#include "gui/RegisteredDeskTop.h"
#include "gui/TKroConfirmBox.h"
#include "gui/TKroMenuGroupList.h"
#include "gui/TKroScreen.h"
#include "hardware/HardwareAccess.h"
#include "process/TKroElementList.h"
#include "process/TKroInstallation.h"
#include "process/TKroSystemManager.h"
#include "process/TKroUnit.h"
#include "service/AppDialogHardwareTest.h"
#include "service/AppDialogSecurityController.h"
#include "service/DSecurityCodes.h"
#include "service/TKroDialogSecurityInternet.h"

namespace {

enum : uint32_t {
    InstallationMenuNumber = 1000,
    ProgrammingMenuNumber = 2000,
    ComponentListNumber = 2001,
    ServiceMenuNumber = 9000,
    SecurityMenuNumber = 9500,
};

// Kind masks of the element lists the menus open.
constexpr uint32_t InventoryKinds = 0x1;
constexpr uint32_t ComponentKinds = 0x2;

enum : size_t {
    InstallationTitle = 0,
    InstallationInventory = 2,
    InstallationProgramming = 6,
    InstallationComponents = 7,
    InstallationUnits = 8,
    InstallationGathering = 10,
};

enum : size_t {
    ServiceTitle = 0,
    ServiceNumberLine = 1,
    ServiceResets = 2,
    ServiceHardDisk = 3,
    ServiceMaintenance = 4,
    ServiceHardwareTest = 5,
    ServiceInstallation = 6,
    ServiceToStandby = 7,
    ServiceNames = 9,
};

enum : size_t {
    SecurityTitle = 0,
    SecurityController = 1,
};

// The busy box the inventory shows while its list is gathered.
constexpr int32_t BusyX1 = 450, BusyY1 = 190, BusyX2 = 750, BusyY2 = 290, BusyTextX = 480, BusyTextY = 232;

TKroDeskTop* Desk() { return RegisteredDeskTop(); }

// Ignores a null view, so callers can pass on the result of a factory unchecked.
void Open(TKroView* view)
{
    if (view && Desk())
        Desk()->OpenWindow(view);
}

// Without registered security codes nothing counts as locked.
bool Locked(int32_t mask) { return Registry.RegSecurityCodes && Registry.RegSecurityCodes->MenuProtected(mask); }

// These three use RegScreen unchecked, so the screen must be registered before a menu opens a
// window.
TKroRect Column() { return Registry.RegScreen->MenuRect(); }
TKroRect Dialog() { return Registry.RegScreen->DialogRect(); }
TKroRect WideDialog() { return Registry.RegScreen->WideDialogRect(); }

TKroInstallation* CurrentInstallation()
{
    return Registry.RegSystemManager ? Registry.RegSystemManager->GetInstallation() : nullptr;
}

// Every RO unit evaluates its transitions; source CmdConfirmToStandby holds
// them in standby, source 0 releases them.
void PostStandbyHold(TKroEvent& event, uint32_t source)
{
    event.UnitCommand = RoCmdAnyUnit;
    event.UnitCommandSource = source;
}

// Returns the inserted item so that the constructor can still mark it as locked.
TKroMenuItem* Entry(TKroMenu& menu, const FTextGroup* texts, size_t line, int32_t row, uint32_t command)
{
    auto* item = new TKroMenuItem(SectionLine(texts, line), row, command);
    menu.Insert(item);
    return item;
}

} // namespace

AppMenuInstallation::AppMenuInstallation(TKroRect bounds)
    : TKroMenu(SectionLine(LanguageSection("[MenuInstallation]"), InstallationTitle), InstallationMenuNumber, bounds)
    , Texts(LanguageSection("[MenuInstallation]"))
{
    TKroMenuItem* inventory = Entry(*this, Texts, InstallationInventory, 0, CmdInventory);
    TKroMenuItem* programming = Entry(*this, Texts, InstallationProgramming, 1, CmdProgramming);
    if (Locked(MenuLockInventory))
        inventory->MarkLocked();
    if (Locked(MenuLockProgramming))
        programming->MarkLocked();
}

void AppMenuInstallation::HandleEvent(TKroEvent& event)
{
    TKroMenu::HandleEvent(event);
    switch (event.Command) {
    case CmdInventory:
        // Asks for the lock again instead of relying on the mark from the constructor, so a lock
        // that changed while the menu was open counts.
        if (!Locked(MenuLockInventory))
            OpenInventory();
        break;
    case CmdProgramming:
        if (!Locked(MenuLockProgramming))
            Open(new AppMenuProgramming(Column()));
        break;
    case CmClose:
        // The desktop deletes this menu as it closes it.
        event.Command = 0;
        // The release travels in this same event, beside the cleared Command. It is posted before
        // the menu is closed, and no member may be touched after CloseTopWindow because this
        // object is gone by then.
        PostStandbyHold(event, 0);
        if (Desk())
            Desk()->CloseTopWindow();
        break;
    default:
        break;
    }
}

// Gathering the list takes a while: a box says so, drawn straight onto the
// screen, until the list covers it.
void AppMenuInstallation::OpenInventory()
{
    TKroScreen* screen = Registry.RegScreen;
    // The fill comes first, then the frame and the text on top of it: a box 300 wide and 100 high,
    // with the text 30 right of and 42 below its corner.
    screen->FillRect(BusyX1, BusyY1, BusyX2, BusyY2, ColGrey);
    screen->FrameRect(BusyX1, BusyY1, BusyX2, BusyY2, ColBlue);
    screen->DrawText(BusyTextX, BusyTextY, SectionLine(Texts, InstallationGathering), ColBlue);
    TKroView* list = NewEditorList(SectionLine(Texts, InstallationInventory), WideDialog());
    // With no list to cover the busy box, the desktop is drawn again to wipe it off.
    if (list)
        Open(list);
    else if (Desk())
        Desk()->Draw();
}

AppMenuProgramming::AppMenuProgramming(TKroRect bounds)
    : TKroMenu(SectionLine(LanguageSection("[MenuInstallation]"), InstallationProgramming), ProgrammingMenuNumber,
          bounds)
    , Texts(LanguageSection("[MenuInstallation]"))
{
    Entry(*this, Texts, InstallationComponents, 0, CmdComponents);
    Entry(*this, Texts, InstallationUnits, 1, CmdUnits);
}

void AppMenuProgramming::HandleEvent(TKroEvent& event)
{
    TKroMenu::HandleEvent(event);
    switch (event.Command) {
    case CmdComponents:
        Open(new TKroMenuProgramList(Registry.RegElementList, 0, ComponentKinds,
            SectionLine(Texts, InstallationComponents), ComponentListNumber, Column(), 0));
        break;
    case CmdUnits:
        // Opens nothing when there is no system manager, installation or current unit.
        if (TKroInstallation* installation = CurrentInstallation())
            if (TKroView* unit = installation->GetCurrentUnit())
                Open(unit->CreateProgramDialog());
        break;
    case CmClose:
        // Posts no release of the units: AppMenuInstallation, which opened this menu, does that at
        // its own closing.
        event.Command = 0;
        if (Desk())
            Desk()->CloseTopWindow();
        break;
    default:
        break;
    }
}

AppHoldingMenu::~AppHoldingMenu() { delete Held; }

// Takes ownership of the dialog. The former one is deleted first, so the dialog already held must
// not be passed in again; null just empties the slot.
void AppHoldingMenu::Hold(TKroView* dialog)
{
    delete Held;
    Held = dialog;
}

void AppHoldingMenu::OpenHeld()
{
    if (!Desk())
        return;
    // Must come before Open, or the dialog just opened would be the top window and be closed
    // instead of the one that asked.
    Desk()->CloseTopWindow();
    Open(Held);
    // The desktop has the dialog now; a pointer left here would make the destructor or the next
    // Hold delete an open window.
    Held = nullptr;
}

AppMenuService::AppMenuService(TKroRect bounds)
    : AppHoldingMenu(SectionLine(LanguageSection("[ServiceMenu]"), ServiceTitle), ServiceMenuNumber, bounds)
    , Texts(LanguageSection("[ServiceMenu]"))
{
    Entry(*this, Texts, ServiceNumberLine, 0, CmdServiceNumber);
    TKroMenuItem* maintenance = Entry(*this, Texts, ServiceMaintenance, 1, CmdMaintenance);
    Entry(*this, Texts, ServiceNames, 2, CmdNames);
    Entry(*this, Texts, ServiceResets, 3, CmdResets);
    Entry(*this, Texts, ServiceHardDisk, 4, CmdHardDisk);
    Entry(*this, Texts, ServiceHardwareTest, 5, CmdHardwareTest);
    if (Locked(MenuLockMaintenance))
        maintenance->MarkLocked();
}

void AppMenuService::HandleEvent(TKroEvent& event)
{
    AppHoldingMenu::HandleEvent(event);
    switch (event.Command) {
    case CmdServiceNumber:
        Open(NewServiceNumberDialog(SectionLine(Texts, ServiceNumberLine), Dialog()));
        break;
    case CmdMaintenance:
        if (!Locked(MenuLockMaintenance))
            if (TKroInstallation* installation = CurrentInstallation())
                Open(installation->CreateProgramDialog());
        break;
    case CmdNames:
        Open(NewAliasDialog(SectionLine(Texts, ServiceNames), Dialog()));
        break;
    case CmdResets:
        Open(NewResetsDialog(SectionLine(Texts, ServiceResets), Dialog()));
        break;
    case CmdHardDisk:
        // The registered hard disk is opened only if it is also a view; otherwise the cast gives
        // null and the command has no effect.
        if (auto* medium = dynamic_cast<TKroView*>(Registry.RegHardDisk))
            Open(medium->CreateEditorPage(TKroRect {}));
        break;
    case CmdHardwareTest:
        AskForHardwareTest();
        break;
    // The answer from the box AskForHardwareTest opened, which was given this command to send.
    case CmdConfirmToStandby:
        StartHardwareTest(event);
        break;
    default:
        break;
    }
}

void AppMenuService::AskForHardwareTest()
{
    // Built before the question is asked, so that no question appears when there is no dialog. If
    // the answer is no, the dialog stays held until the next Hold or the end of the menu.
    Hold(NewHardwareTestDialog(SectionLine(Texts, ServiceHardwareTest), WideDialog()));
    if (!Held)
        return;
    // Placed relative to this menu: with its right edge at 300 and its top at 100, BoxRect gets
    // 320 and 250.
    Open(new TKroAreYouSureBox(SectionLine(Texts, ServiceInstallation), SectionLine(Texts, ServiceToStandby),
        Registry.RegScreen->BoxRect(BottomRight.x + 20, TopLeft.y + 150), CmdConfirmToStandby));
}

// The hardware test dialog holds the units in standby and the channels in
// test mode, and releases both when it closes.
void AppMenuService::StartHardwareTest(TKroEvent& event)
{
    // Fetched before OpenHeld, which sets Held to null once the dialog is open.
    auto* test = dynamic_cast<AppDialogHardwareTest*>(Held);
    OpenHeld();
    event.Command = 0;
    if (test)
        test->EnterTestMode(event);
}

AppMenuSecurity::AppMenuSecurity(TKroRect bounds)
    : AppHoldingMenu(SectionLine(LanguageSection("[SecurityMenu]"), SecurityTitle), SecurityMenuNumber, bounds)
    , Texts(LanguageSection("[SecurityMenu]"))
{
    Entry(*this, Texts, SecurityController, 0, CmdSecurityController);
    // The text is fixed rather than read from the language section, so it is the same in each
    // language.
    if (HasFeature(FeatureNetwork))
        Insert(new TKroMenuItem("Internet", 1, CmdSecurityInternet));
}

void AppMenuSecurity::HandleEvent(TKroEvent& event)
{
    AppHoldingMenu::HandleEvent(event);
    DSecurityCodes* codes = Registry.RegSecurityCodes;
    switch (event.Command) {
    case CmdSecurityController:
        Hold(new AppDialogSecurityController(SectionLine(Texts, SecurityController), WideDialog()));
        // True means the dialog has been passed on, so Held must let go of it. Otherwise it waits
        // here until CmdCodeAccepted opens it.
        if (codes && codes->OpenProtected(this, Held))
            Held = nullptr;
        break;
    case CmdSecurityInternet:
        Hold(new TKroDialogSecurityInternet(codes, "Internet", Dialog()));
        if (codes && codes->OpenProtected(this, Held))
            Held = nullptr;
        break;
    case CmdCodeAccepted:
        OpenHeld();
        event.Command = 0;
        break;
    default:
        break;
    }
    // The desktop closes this menu and renews the main menu's lock marks.
    if (event.Command == CmClose)
        event.Command = CmdSecurityMenuClosed;
}
