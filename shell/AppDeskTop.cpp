#include "AppDeskTop.h"

#include "AppMainMenu.h"
#include "AppMenus.h"
#include "MenuCommands.h"
#include "MenuTargets.h"
#include "TKroApplication.h"
#include "TKroDialogLanguage.h"
#include "DLanguage.h"
#include "core/CommandCodes.h"
#include "core/LanguageTexts.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "core/TKroFileLanguage.h"
#include "gui/Colours.h"
#include "gui/TKroButton.h"
#include "gui/TKroConfirmBox.h"
#include "gui/TKroMenuGroupList.h"
#include "gui/TKroMessageBox.h"
#include "gui/TKroScreen.h"
#include "gui/TKroTimeView.h"
#include "hardware/DClock.h"
#include "hardware/HardwareAccess.h"
#include "hardware/NovRamMap.h"
#include "logging/TKroAlarmLCD.h"
#include "logging/TKroDialogAlarmLCDMessage.h"
#include "process/TKroElementList.h"
#include "process/TKroSystemManager.h"
#include "scheme/RegisteredScheme.h"
#include "service/DSecurityCodes.h"

namespace {

enum : size_t {
    LineMenu = 0,
    LineInstallation = 2,
    LineToStandby = 3,
    LineAlarm = 4,
    LineMedia = 5,
    LineUserSettings = 6,
    LineMessage = 7,
    LineHardwareChanged = 8,
    LineCheckInventory = 9,
};

enum : uint32_t {
    UserSettingsListNumber = 300,
    MediaListNumber = 8000,
};

// Kind masks of the element lists the main menu opens.
constexpr uint32_t UserSettingKinds = 0x1000;
constexpr uint32_t MediaKinds = 0x40;

constexpr int32_t MainMenuX = 5;
constexpr int32_t MenuColumnX = 205;
constexpr int32_t BoxX = 300;
constexpr int32_t BoxY = 150;
constexpr int32_t InstallationBoxX = 220;
constexpr int32_t InstallationBoxY = 130;

// Box state: the hardware-changed box is shown; bit 1 asks for one more full
// redraw.
constexpr uint8_t BoxShown = 3;
constexpr uint8_t BoxRedraw = 2;

const TKroRect AlarmDialogRect { 192, 30, 608, 411 };
const TKroRect TimeViewRect { 700, 455, 780, 479 };

TKroView* ElementList() { return Registry.RegElementList; }

TKroRect MenuColumn() { return Registry.RegScreen->MenuRectAt(MenuColumnX); }

} // namespace

AppDeskTop::AppDeskTop(TKroRect bounds)
    : TKroDeskTop(bounds)
    , Texts(LanguageSection("[Desktop]"))
{
    TKroScreen* screen = Registry.RegScreen;
    // A box that nothing could close would block every touch: its close
    // button stays usable.
    HardwareChangedBox = new TKroMessageBox(SectionLine(Texts, LineMessage), SectionLine(Texts, LineHardwareChanged),
        SectionLine(Texts, LineCheckInventory), screen->BoxRect(BoxX, BoxY));
    HardwareChangedBox->CloseButton->Enable();
    HardwareChangedBox->CloseButton->Expose();

    const int32_t x1 = 0;
    const int32_t y2 = bounds.b.y - bounds.a.y;
    MenuButton = new TKroButtonText(
        SectionLine(Texts, LineMenu), TKroRect { x1 + 20, y2 - 38, x1 + 120, y2 - 2 }, CmdOpenMainMenu, 0);
    AlarmButton = new TKroButtonText(
        SectionLine(Texts, LineAlarm), TKroRect { x1 + 160, y2 - 38, x1 + 260, y2 - 2 }, CmdAlarm, 0);
    TimeView = new TKroTimeView(TKroRect { TimeViewRect.a.x - bounds.a.x, TimeViewRect.a.y - bounds.a.y,
                                    TimeViewRect.b.x - bounds.a.x, TimeViewRect.b.y - bounds.a.y },
        *Registry.RegClock, ColWhite, ColBlue);
    MainMenu = new AppMainMenu(screen->MenuRectAt(MainMenuX));
    LanguageDialog = new TKroDialogLanguage(screen->DialogRect(), Registry.RegLanguage, BuiltInLanguageList, "");
    if (auto* alarms = dynamic_cast<TKroAlarmLCD*>(Registry.RegAlarmLcd))
        AlarmDialog = new TKroDialogAlarmLCDMessage(alarms->GetMessages(), Registry.RegElementList, AlarmDialogRect);
    else
        AlarmDialog = nullptr;
    Insert(MenuButton);
    Insert(AlarmButton);
    Insert(TimeView);
    if (CheckBoardSetChanged(NovRamBoardSet))
        ShowHardwareChanged();
    LoadTexts();
    MainMenu->MarkLocks();
    // The first pass draws the whole desktop.
    State |= VsRedraw;
}

// The kept windows may be on the stack: they leave it before the group
// deletes its children.
AppDeskTop::~AppDeskTop()
{
    TakeOffKeptWindows();
    delete MainMenu;
    delete LanguageDialog;
    delete AlarmDialog;
    delete HardwareChangedBox;
    delete PendingInstallation;
}

void AppDeskTop::Clear()
{
    TakeOffKeptWindows();
    TKroDeskTop::Clear();
}

void AppDeskTop::TakeOffKeptWindows()
{
    for (TKroView* kept : { static_cast<TKroView*>(MainMenu), static_cast<TKroView*>(LanguageDialog),
             static_cast<TKroView*>(AlarmDialog), static_cast<TKroView*>(HardwareChangedBox) })
        if (kept && Contains(kept))
            Remove(kept);
}

void AppDeskTop::ShowHardwareChanged()
{
    Idle();
    InsertWindow(HardwareChangedBox);
    BoxState = BoxShown;
}

TKroView* AppDeskTop::Scheme() const { return RegisteredScheme(); }

void AppDeskTop::HandleEvent(TKroEvent& event)
{
    TKroDeskTop::HandleEvent(event);
    if (LastClosed && LastClosed == HardwareChangedBox) {
        RevealAll();
        LastClosed = nullptr;
        BoxState = 0;
    }
    HandleCommand(event);
    if (BoxState & BoxRedraw) {
        BoxState &= ~BoxRedraw;
        Draw();
    }
    ShowAlarms(event);
    Redraw();
}

void AppDeskTop::HandleCommand(TKroEvent& event)
{
    switch (event.Command) {
    case CmdLanguage:
        ShowLanguageList();
        event.Command = 0;
        break;
    case CmdClock:
        OpenWindow(NewClockDialog(Registry.RegScreen->WideDialogRect()));
        event.Command = 0;
        break;
    case CmdInformation:
        OpenWindow(NewInformationDialog(Registry.RegScreen->WideDialogRect()));
        event.Command = 0;
        break;
    case CmdUserSettings:
        OpenWindow(new TKroMenuProgramList(Registry.RegElementList, 0, UserSettingKinds,
            SectionLine(Texts, LineUserSettings), UserSettingsListNumber, MenuColumn(), 0));
        event.Command = 0;
        break;
    case CmdInstallation:
        AskForInstallation();
        break;
    case CmdService:
        OpenService();
        break;
    case CmdManualControl:
        OpenManualMenu();
        event.Command = 0;
        break;
    case CmdMedia:
        OpenWindow(new TKroMenuProgramList(Registry.RegElementList, 0, MediaKinds, SectionLine(Texts, LineMedia),
            MediaListNumber, MenuColumn(), 0));
        break;
    case CmdSecurity:
        OpenWindow(new AppMenuSecurity(MenuColumn()));
        break;
    case CmdOpenMainMenu:
        OpenMainMenu(event);
        event.Command = 0;
        break;
    case CmdLanguageChanged:
        ChangeLanguage();
        event.Command = 0;
        break;
    case CmdSecurityMenuClosed:
        AfterSecurityMenu();
        event.Command = 0;
        break;
    case CmdConfirmToStandby:
        OpenInstallation(event);
        event.Command = 0;
        break;
    default:
        break;
    }
}

// An alarm that comes while the content is hidden (main menu open) waits in
// the alarm word and opens the messages at the first pass the content shows
// again; the Alarm button shows the messages at any time.
void AppDeskTop::ShowAlarms(TKroEvent& event)
{
    const bool alarmButton = event.Command == CmdAlarm;
    bool rowsBuilt = false;
    if ((event.What & EvAlarmMessage) || alarmButton) {
        event.What &= ~uint32_t(EvAlarmMessage);
        if (AlarmDialog)
            AlarmDialog->BuildRows();
        rowsBuilt = true;
    }
    if (!AlarmDialog)
        return;
    // An alarm that comes or goes while the messages are open shows in their
    // rows at once; having been shown, it must not open them again once they
    // are closed.
    if (Contains(AlarmDialog)) {
        if (rowsBuilt && Last == AlarmDialog)
            AlarmDialog->Draw();
        event.AlarmWord &= ~uint32_t(AlarmCame);
        return;
    }
    if (Concealed || !((event.AlarmWord & AlarmCame) || alarmButton))
        return;
    if (!rowsBuilt)
        AlarmDialog->BuildRows();
    event.AlarmWord &= ~uint32_t(AlarmCame);
    Draw();
    InsertWindow(AlarmDialog);
    event.What |= EvNotify;
    event.NotifyBits |= NotifyAlarmDialogOpened;
    Idle();
    Draw();
}

// The panel keeps what was drawn: only the scheme changes from pass to pass,
// unless the desktop was marked for a full redraw.
void AppDeskTop::Redraw()
{
    TKroScreen* screen = Registry.RegScreen;
    if (!screen->DirectDrawing || (State & VsRedraw)) {
        Draw();
        State &= ~VsRedraw;
        return;
    }
    UpdateScheme();
}

// A symbol whose element changed draws even while hidden: the hidden scheme
// is not drawn, so that nothing draws through the window in front.
void AppDeskTop::UpdateScheme()
{
    TKroScheme* scheme = RegisteredScheme();
    if (!scheme)
        return;
    scheme->Update();
    if (!Concealed)
        scheme->Draw();
}

void AppDeskTop::OpenMainMenu(TKroEvent& event)
{
    InsertWindow(MainMenu);
    Idle();
    event.What |= EvNotify;
    event.NotifyBits |= NotifyMainMenuOpened;
    Registry.RegScreen->Init();
    Draw();
}

// The installation menu opens only once the operator agreed to put the
// installation to standby.
void AppDeskTop::AskForInstallation()
{
    delete PendingInstallation;
    PendingInstallation = new AppMenuInstallation(MenuColumn());
    OpenWindow(new TKroAreYouSureBox(SectionLine(Texts, LineInstallation), SectionLine(Texts, LineToStandby),
        Registry.RegScreen->BoxRect(InstallationBoxX, TopLeft.y + InstallationBoxY), CmdConfirmToStandby));
}

// Every RO unit is held in standby while the installation menu is open; the
// menu releases them when it closes.
void AppDeskTop::OpenInstallation(TKroEvent& event)
{
    if (!PendingInstallation)
        return;
    CloseTopWindow();
    OpenWindow(PendingInstallation);
    PendingInstallation = nullptr;
    if (TKroMenuItem* entry = MainMenu->InstallationEntry()) {
        entry->SetState(VsHighlighted);
        entry->Draw();
    }
    event.UnitCommand = RoCmdAnyUnit;
    event.UnitCommandSource = CmdConfirmToStandby;
}

// A locked service menu opens nothing and leaves the command.
void AppDeskTop::OpenService()
{
    DSecurityCodes* codes = Registry.RegSecurityCodes;
    if (codes && codes->MenuProtected(MenuLockService))
        return;
    OpenWindow(new AppMenuService(MenuColumn()));
}

void AppDeskTop::OpenManualMenu()
{
    if (Registry.RegSystemManager)
        OpenWindow(Registry.RegSystemManager->CreateManualMenu());
}

void AppDeskTop::ShowLanguageList()
{
    TKroGroup::Insert(LanguageDialog);
    LanguageDialog->Draw();
}

// A new choice loads its language file (the built-in table stands in for a
// file that does not load) and every text of the device is looked up again.
void AppDeskTop::ChangeLanguage()
{
    if (LanguageDialog->IsModified()) {
        LanguageDialog->Apply();
        TKroFileLanguage* file = Registry.RegLanguageFile;
        file->SetName(Registry.RegLanguage->File);
        file->Load();
        Registry.RegSecurityCodes->LoadTexts();
        Registry.RegApplication->LoadTexts();
        if (Registry.RegElementList)
            Registry.RegElementList->LoadTexts();
    }
    CloseTopWindow();
    Draw();
}

void AppDeskTop::AfterSecurityMenu()
{
    MainMenu->MarkLocks();
    CloseTopWindow();
    Draw();
}

void AppDeskTop::Draw()
{
    if (Registry.RegSystemManager)
        Registry.RegSystemManager->Draw();
    TKroDeskTop::Draw();
    UpdateScheme();
}

void AppDeskTop::LoadTexts()
{
    TKroDeskTop::LoadTexts();
    Texts = LanguageSection("[Desktop]");
    MenuButton->SetText(SectionLine(Texts, LineMenu));
    AlarmButton->SetText(SectionLine(Texts, LineAlarm));
    for (TKroView* kept : { static_cast<TKroView*>(MainMenu), static_cast<TKroView*>(LanguageDialog),
             static_cast<TKroView*>(AlarmDialog) })
        if (kept && !Contains(kept))
            kept->LoadTexts();
}

void AppDeskTop::Idle()
{
    Concealed = true;
    if (TKroView* scheme = Scheme())
        scheme->Conceal();
    MenuButton->Conceal();
    AlarmButton->Conceal();
    if (ElementList())
        ElementList()->Conceal();
    TimeView->Conceal();
    if (Registry.RegSystemManager)
        Registry.RegSystemManager->HideAll();
    TKroView::Conceal();
}

void AppDeskTop::RevealAll()
{
    Concealed = false;
    TimeView->Expose();
    if (Registry.RegSystemManager)
        Registry.RegSystemManager->RevealAll();
    if (TKroView* scheme = Scheme())
        scheme->Expose();
    AlarmButton->Expose();
    MenuButton->Expose();
    if (ElementList())
        ElementList()->Expose();
    TKroView::Expose();
    if (TKroView* scheme = Scheme())
        scheme->SetState(VsRedraw);
    if (ElementList())
        ElementList()->SetState(VsRedraw);
    State |= VsRedraw;
}

void AppDeskTop::SettingsChanged()
{
    TKroDeskTop::SettingsChanged();
    if (Registry.RegSystemManager)
        Registry.RegSystemManager->SettingsChanged();
}

void AppDeskTop::SetState(uint32_t bits)
{
    TKroDeskTop::SetState(bits);
    if (TKroView* scheme = Scheme())
        scheme->SetState(bits);
    if (ElementList())
        ElementList()->SetState(bits);
    if (Registry.RegSystemManager)
        Registry.RegSystemManager->SetState(bits);
}
