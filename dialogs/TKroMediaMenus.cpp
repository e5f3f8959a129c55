/*
 * Builds the menus and settings dialogs of the memory card, e-mail, Ethernet, hard disk and serial
 * outputs. MakeMediaMenu and MakeMediaEditorPage choose by run-time type. Settings rows edit the
 * medium's own fields in place, and closing makes the medium apply them. Hard disk copies take
 * several events: a menu item leads to AskForCopy, which stores the destination and opens a box,
 * and the box's answer returns as a command that HandleEvent carries out. Handlers call their base
 * class first and then act on the command left in the event.
 */
#include "TKroMediaMenus.h"

#include "DialogMakers.h"
#include "core/CommandCodes.h"
#include "core/LanguageTexts.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "core/TKroTarget.h"
#include "gui/RegisteredDeskTop.h"
#include "gui/TKroConfirmBox.h"
#include "gui/TKroDeskTop.h"
#include "gui/TKroInputString.h"
#include "gui/TKroScreen.h"
#include "hardware/DClock.h"
#include "hardware/HardwareAccess.h"
#include "logging/TKroAlarmLog.h"
#include "logging/TKroEmail.h"
#include "logging/TKroEthernet.h"
#include "logging/TKroHardDisk.h"
#include "logging/TKroLogFormat.h"
#include "logging/TKroMMC.h"

namespace {

constexpr const char* CardSection = "[SD]";
constexpr size_t CardActivateLine = 1;
constexpr const char* CardMenuSection = "[Menu MMC]";
constexpr uint32_t CardMenuNumber = 8200;
constexpr int32_t RowHeight = 40;

constexpr const char* EmailSection = "[EMA]";
constexpr size_t EmailPropertiesLine = 1;
constexpr size_t EmailAlarmLogLine = 2;
constexpr size_t EmailActivateLine = 3;
constexpr uint32_t EmailNotActiveOffset = 20;
// One less than the buffer size, which leaves room for the terminating zero.
constexpr uint8_t EmailAddressLength = TKroEmail::AddressSize - 1;
// The characters the address field accepts; upper-case letters are not among them.
constexpr const char* EmailCharacters = "abcdefghijklmnopqrstuvwxyz0123456789_-.@";

const TKroRect EmailKeyboardRect { 420, 30, 777, 406 };

constexpr uint32_t EthernetNumber = 8100;

constexpr const char* HardDiskSection = "[MenuHardDisk]";
constexpr size_t HardDiskTitleLine = 0;
constexpr size_t OverwriteLine = 1;
constexpr size_t WriteLine = 2;
constexpr size_t ConfigEntryLine = 6;
constexpr size_t ProgramEntryLine = 7;
constexpr size_t NoCardLine = 8;
constexpr size_t WrongCardLine = 10;
constexpr int32_t HardDiskMenuX = 405;
constexpr int32_t BoxOffsetX = 200;
constexpr int32_t BoxOffsetY = 100;
constexpr const char* SoftwareVersionFolder = "v1010300";
constexpr const char* CopyDrive = "F:";
constexpr const char* CopyPattern = "*.*";

constexpr int32_t AddressMaximum = 255;

// Takes over the view: it goes to the desktop or, when there is none, is deleted here. Callers
// must not use the pointer afterwards. A null view is accepted, as deleting null does nothing.
void OpenOnDesk(TKroView* view)
{
    if (TKroDeskTop* desktop = RegisteredDeskTop(); desktop && view)
        desktop->OpenWindow(view);
    else
        delete view;
}

TKroRect MenuPlace()
{
    // The fixed rectangle stands in when no screen is registered.
    return Registry.RegScreen ? Registry.RegScreen->MenuRect() : TKroRect { 205, 30, 397, 452 };
}

// Four fields of an address in one row at y, the first labelled; numbered
// from the offset on.
void AddAddressRow(TKroDialogRows& rows, TKroGroup& group, const char* label, int32_t y, uint32_t offset,
    int32_t* address)
{
    // The address must have at least four elements, and the fields edit them in place. The first
    // field stands apart from the loop because it alone carries the label and needs a wider row.
    rows.Add(group,
        TKroDialogRow::Numeric(0, offset, { 20, y, 145, y + 15 }, { 60, 0, 100, 15 }, address[0], 0, AddressMaximum)
            .Labelled(label));
    // Fields two to four start at x 180, 230 and 280. An offset of 10 numbers the whole row 10 to
    // 13.
    for (int k = 1; k < 4; ++k) {
        const int32_t x = 130 + 50 * k;
        rows.Add(group,
            TKroDialogRow::Numeric(0, offset + uint32_t(k), { x, y, x + 40, y + 15 }, { 0, 0, 40, 15 }, address[k],
                0, AddressMaximum)
                .Labelled(""));
    }
}

} // namespace

TKroDialogProgramMMC::TKroDialogProgramMMC(TKroMMC& card, TKroRect bounds)
    : TKroRowsDialog(CardSection, SectionLine(LanguageSection(CardSection), 0), ProgramNumberBase(card) + 1, bounds)
    , Card(card)
{
    Rows.Add(*this, TKroDialogRow::CheckBox(CardActivateLine, { 20, 20, 85, 35 }, *card.GetPropPtr(), MediaActivated));
    // The activation is applied first, because the menu's Refresh asks the card whether it is
    // activated. Menu may be null; when set, it must live as long as this dialog.
    Rows.OnClose([this] {
        Card.ApplyActivation();
        if (Menu)
            Menu->Refresh();
    });
}

TKroMMCPropertyItem::TKroMMCPropertyItem(TKroMMC& card, TKroMenuMMCProgram& menu)
    : TKroGroupListItem(&card, 0)
    , Card(card)
    , Menu(menu)
{
    Text = SectionLine(LanguageSection(CardMenuSection), 0);
}

void TKroMMCPropertyItem::Released()
{
    auto* dialog = new TKroDialogProgramMMC(Card, ProgramDialogRect());
    // Set before the dialog opens, so that closing it can refresh the list behind it.
    dialog->Menu = &Menu;
    OpenOnDesk(dialog);
}

TKroMenuMMCProgram::TKroMenuMMCProgram(TKroMMC& card, const char* title, TKroRect bounds)
    : TKroMenuProgramList(&card, 0, MediaMemoryCard, title, CardMenuNumber, bounds, RowHeight)
    , Card(card)
{
    Insert(new TKroMMCPropertyItem(card, *this));
    Refresh();
}

// If a close command remains after the base class has run, the card's activation is applied again
// and the rows are brought into line with it.
void TKroMenuMMCProgram::HandleEvent(TKroEvent& event)
{
    TKroMenuProgramList::HandleEvent(event);
    if (event.Command != CmClose)
        return;
    Card.ApplyActivation();
    Refresh();
}

void TKroMenuMMCProgram::Refresh()
{
    const bool activated = Card.IsActivated();
    for (TKroView* row = Client->First; row; row = row->Next) {
        // Rows of any other class keep their state, so only the program entries follow the card's
        // activation.
        if (!dynamic_cast<TKroProgramListItem*>(row))
            continue;
        if (activated)
            row->Enable();
        else
            row->Disable();
    }
    // The constructor also calls Refresh, when the menu is not yet on the screen; drawing is
    // therefore limited to an exposed view.
    if (State & VsExposed)
        Draw();
}

TKroMenuEmail::TKroMenuEmail(TKroEmail& email, TKroRect bounds)
    : TKroMenu(email.GetText(), ProgramNumberBase(email), bounds)
    , Email(email)
{
    const FTextGroup* texts = LanguageSection(EmailSection);
    Insert(new TKroMenuItem(SectionLine(texts, EmailPropertiesLine), 0, CmEmailProperties));
    Insert(new TKroMenuItem(SectionLine(texts, EmailAlarmLogLine), 1, CmEmailAlarmLog));
}

void TKroMenuEmail::HandleEvent(TKroEvent& event)
{
    TKroMenu::HandleEvent(event);
    switch (event.Command) {
    case CmEmailProperties:
        // Clearing the command marks it as handled, so that whoever sees the event next does not
        // act on it again.
        event.Command = 0;
        OpenOnDesk(new TKroDialogConfigEmail(Email, WideProgramDialogRect()));
        break;
    case CmEmailAlarmLog:
        event.Command = 0;
        // The alarm log can be edited only while e-mail is active; otherwise a list opened with
        // GroupListNotActive appears in place of the dialog.
        if (Email.IsActivated()) {
            OpenOnDesk(Email.GetAlarmLog()->CreateProgramDialog());
        } else {
            auto* notice = new TKroMenuProgramList(&Email, GroupListNotActive, 0, Email.GetText(),
                ProgramNumberBase(Email) + EmailNotActiveOffset, ProgramDialogRect(), 0);
            notice->State &= ~VsWindow;
            OpenOnDesk(notice);
        }
        break;
    default:
        break;
    }
}

TKroDialogConfigEmail::TKroDialogConfigEmail(TKroEmail& email, TKroRect bounds)
    : TKroRowsDialog(EmailSection, SectionLine(LanguageSection(EmailSection), 0), ProgramNumberBase(email) + 1,
          bounds)
    , Email(email)
{
    Rows.Add(*this, TKroDialogRow::CheckBox(EmailActivateLine, { 20, 20, 85, 35 }, email.Prop, MediaActivated));
    AddAddressRow(Rows, *this, "SMTP", 70, 1, email.Server);
    Rows.Add(*this,
        TKroDialogRow::TextField(0, 5, { 20, 120, 370, 135 }, { 60, 0, 350, 15 }, email.Address, EmailCharacters,
            EmailAddressLength)
            .Labelled("Email"));
    // Row 6 is the address: the check box is row 1 and the four server fields are rows 2 to 5.
    // RowAs and the rule below both depend on this order.
    Rows.RowAs<TKroInputString>(6)->KeyboardRect = EmailKeyboardRect;
    // The check box itself is left out, since otherwise e-mail could not be switched on again.
    Rows.EnableWhen({ 2, 3, 4, 5, 6 }, BitsSet(email.Prop, MediaActivated));
    Rows.OnClose([this] { Email.ApplyActivation(); });
    Refresh();
}

TKroDialogConfigEthernet::TKroDialogConfigEthernet(TKroEthernet& ethernet, TKroRect bounds)
    : TKroRowsDialog(nullptr, "Ethernet", EthernetNumber, bounds)
    , Ethernet(ethernet)
{
    Rows.Add(*this,
        TKroDialogRow::CheckBox(0, { 20, 20, 68, 35 }, ethernet.State, TKroEthernet::AutomaticAddress)
            .Labelled("Autom.IP (DHCP)"));
    // The three calls fill rows 2 to 5, 6 to 9 and 10 to 13, with field numbers from 10, 15 and
    // 20.
    AddAddressRow(Rows, *this, "IP", 70, 10, ethernet.Address);
    AddAddressRow(Rows, *this, "NM", 120, 15, ethernet.Netmask);
    AddAddressRow(Rows, *this, "GW", 170, 20, ethernet.Gateway);
    Rows.Add(*this,
        TKroDialogRow::Numeric(0, 25, { 20, 220, 145, 235 }, { 60, 0, 100, 15 }, ethernet.Port, 0, 9999)
            .Labelled("Port"));
    const int32_t& state = ethernet.State;
    // Automatic addressing greys the twelve address fields. The port, row 14, is not in the list
    // and can be edited in either mode.
    Rows.EnableWhen({ 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13 },
        [&state] { return !(state & TKroEthernet::AutomaticAddress); });
    Rows.OnClose([this] { Ethernet.ApplyNetwork(); });
    Refresh();
}

TKroMenuHardDisk::TKroMenuHardDisk(uint32_t number, TKroRect bounds)
    : TKroMenu(SectionLine(LanguageSection(HardDiskSection), HardDiskTitleLine), number, bounds)
    , Texts(LanguageSection(HardDiskSection))
{
    State &= ~VsWindow;
}

// The result ends in a backslash, so callers append subfolders directly. The target's name passes
// through CopyPathSafe into a buffer of 32 bytes before it becomes part of the path.
std::string TKroMenuHardDisk::ModelFolder()
{
    char model[32];
    CopyPathSafe(model, sizeof model, Registry.RegTarget ? Registry.RegTarget->Name() : "");
    return std::string(TKroMMC::CardFolder) + "\\" + model + "\\";
}

// Places a box relative to the menu's top left corner. For a menu at 405, 30 without a registered
// screen, the box covers 605, 130 to 905, 280.
TKroRect TKroMenuHardDisk::BoxPlace() const
{
    const int32_t x = TopLeft.x + BoxOffsetX;
    const int32_t y = TopLeft.y + BoxOffsetY;
    return Registry.RegScreen ? Registry.RegScreen->BoxRect(x, y) : TKroRect { x, y, x + 300, y + 150 };
}

// Opens exactly one box per call. The refused folders are checked first, then the card, and only
// when both checks pass does the question appear whose command starts the copy.
void TKroMenuHardDisk::AskForCopy(size_t entryLine, std::initializer_list<const char*> refused,
    const std::string& destination)
{
    const char* boxTitle = SectionLine(Texts, HardDiskTitleLine);
    const std::string model = ModelFolder();
    // One match is enough to refuse. The entries are patterns below the model folder, and the
    // return leaves Destination and Title as they were.
    for (const char* folder : refused) {
        if (CheckFolderExists(model.c_str(), folder)) {
            OpenOnDesk(new TKroConfirmBox(boxTitle, SectionLine(Texts, WrongCardLine),
                SectionLine(Texts, WrongCardLine + 1), BoxPlace(), CmHardDiskBoxAnswered));
            return;
        }
    }
    // Kept in the object because the copy starts later, when CmHardDiskCopy arrives and this call
    // has long returned.
    Destination = destination;
    Title = SectionLine(Texts, entryLine);
    if (!IsCardPresent()) {
        OpenOnDesk(new TKroConfirmBox(boxTitle, SectionLine(Texts, NoCardLine), SectionLine(Texts, NoCardLine + 1),
            BoxPlace(), CmHardDiskBoxAnswered));
        return;
    }
    // An existing destination folder changes the question from writing to overwriting; the copy
    // itself is the same.
    const size_t question = CheckFolderExists(Destination.c_str(), "") ? OverwriteLine : WriteLine;
    OpenOnDesk(new TKroAreYouSureBox(SectionLine(Texts, question), Title, BoxPlace(), CmHardDiskCopy));
}

void TKroMenuHardDisk::HandleEvent(TKroEvent& event)
{
    TKroMenu::HandleEvent(event);
    TKroDeskTop* desktop = RegisteredDeskTop();
    switch (event.Command) {
    case CmHardDiskCopy:
        // The question box is closed and the screen flushed before the copy, so that the box does
        // not stay visible while files are being copied.
        if (desktop)
            desktop->CloseTopWindow();
        if (Registry.RegScreen)
            Registry.RegScreen->Flush();
        // A card pulled while the question stood gets no folders made in its
        // place.
        if (IsCardPresent())
            CopyDriveFiles(CopyDrive, CopyPattern, (Destination + "data\\").c_str());
        // Blanks the menu's area. The corner is inclusive, hence the added 1 on both axes.
        if (Registry.RegScreen)
            Registry.RegScreen->FillRect(TopLeft.x, TopLeft.y, BottomRight.x + 1, BottomRight.y + 1, 0);
        // Replacing the command instead of clearing it makes the menu close after the copy,
        // whether or not a card was present.
        event.Command = CmClose;
        break;
    // The answer to a plain notice: the box goes away and the menu stays open for another attempt.
    case CmHardDiskBoxAnswered:
        event.Command = 0;
        if (desktop)
            desktop->CloseTopWindow();
        break;
    case CmCancel:
        event.Command = 0;
        break;
    default:
        break;
    }
}

TKroMenuConfigHardDisk::TKroMenuConfigHardDisk(uint32_t number, TKroRect bounds)
    : TKroMenuHardDisk(number, bounds)
{
    Insert(new TKroMenuItem(SectionLine(Texts, ConfigEntryLine), 0, CmHardDiskConfig));
}

void TKroMenuConfigHardDisk::HandleEvent(TKroEvent& event)
{
    // The base class deals with the box commands first. A finished copy comes back as CmClose, so
    // it cannot match the test below.
    TKroMenuHardDisk::HandleEvent(event);
    if (event.Command == CmHardDiskConfig) {
        event.Command = 0;
        // Cards that already hold original software, a backup or logs for this model are refused;
        // the configuration goes into the OEM branch.
        AskForCopy(ConfigEntryLine, { "SOFTWARE\\ORIGINAL\\v*", "SOFTWARE\\BACKUP\\v*", "LOG\\*" },
            ModelFolder() + "SOFTWARE\\OEM\\" + SoftwareVersionFolder + "\\");
    }
}

TKroMenuProgramHardDisk::TKroMenuProgramHardDisk(uint32_t number, TKroRect bounds)
    : TKroMenuHardDisk(number, bounds)
{
    Insert(new TKroMenuItem(SectionLine(Texts, ProgramEntryLine), 0, CmHardDiskProgram));
}

void TKroMenuProgramHardDisk::HandleEvent(TKroEvent& event)
{
    TKroMenuHardDisk::HandleEvent(event);
    if (event.Command == CmHardDiskProgram) {
        event.Command = 0;
        // The date text becomes the last folder level, so backups with different dates lie side by
        // side and the overwrite question comes only for a repeated date.
        const char* date = Registry.RegClock ? Registry.RegClock->FileDateText() : "";
        AskForCopy(ProgramEntryLine, { "SOFTWARE\\ORIGINAL\\v*", "SOFTWARE\\OEM\\v*" },
            ModelFolder() + "software\\backup\\" + SoftwareVersionFolder + "\\" + date + "\\");
    }
}

TKroView* MakeMediaMenu(TKroElement* element)
{
    // The specific media are tested first, because the last cast accepts any remaining
    // TKroMediaMonitor and would otherwise take those derived from it. Null or a foreign element
    // gives null.
    if (auto* card = dynamic_cast<TKroMMC*>(element))
        return new TKroMenuMMCProgram(*card, card->GetText(), MenuPlace());
    if (auto* email = dynamic_cast<TKroEmail*>(element))
        return new TKroMenuEmail(*email, MenuPlace());
    if (auto* ethernet = dynamic_cast<TKroEthernet*>(element))
        return new TKroDialogConfigEthernet(*ethernet, ProgramDialogRect());
    if (auto* disk = dynamic_cast<TKroHardDisk*>(element)) {
        const TKroRect bounds = Registry.RegScreen ? Registry.RegScreen->MenuRectAt(HardDiskMenuX)
                                                   : TKroRect { HardDiskMenuX, 30, HardDiskMenuX + 192, 452 };
        return new TKroMenuProgramHardDisk(ProgramNumberBase(*disk), bounds);
    }
    // The serial outputs: the list of their logs.
    if (auto* medium = dynamic_cast<TKroMediaMonitor*>(element))
        return new TKroMenuProgramList(medium, 0, medium->GetKind(), medium->GetText(), ProgramNumberBase(*medium),
            MenuPlace(), 0);
    return nullptr;
}

TKroView* MakeMediaEditorPage(TKroElement* element, TKroRect)
{
    auto* disk = dynamic_cast<TKroHardDisk*>(element);
    if (!disk)
        return nullptr;
    const TKroRect bounds = Registry.RegScreen ? Registry.RegScreen->MenuRectAt(HardDiskMenuX)
                                               : TKroRect { HardDiskMenuX, 30, HardDiskMenuX + 192, 452 };
    // Numbered from the disk's EditorPageBase, whereas the program menu for the same disk uses
    // ProgramNumberBase. Elements other than the hard disk have no editor page here.
    return new TKroMenuConfigHardDisk(uint32_t(disk->EditorPageBase), bounds);
}
