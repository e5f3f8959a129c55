/*
 * Shows three buttons and carries out the reset behind each in two steps. A button's ask command
 * opens a confirm box that carries the matching reset command; when that command comes back
 * through HandleEvent, the box is closed and the counter or the alarm history is reset. The two
 * steps are tied together only by the command numbers, so each ask command must pass its own reset
 * command to Ask.
 */
#include "AppDialogResets.h"

#include "core/LanguageTexts.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "gui/RegisteredDeskTop.h"
#include "gui/TKroButton.h"
#include "gui/TKroConfirmBox.h"
#include "gui/TKroScreen.h"
#include "gui/TKroScroller.h"
#include "logging/TKroAlarmLog.h"
#include "logging/TKroHardDisk.h"
#include "process/TKroSystemManager.h"

namespace {

constexpr int32_t ButtonMargin = 20;
constexpr int32_t BoxX = 520;
constexpr int32_t BoxOffsetY = 130;

// Counter numbers of the system manager's counter reset.
constexpr int ServiceCounter = 0;
// Passed unchanged to the system manager, so both numbers must agree with its ResetCounter.
constexpr int MaintenanceCounter = 1;

void ResetCounter(int which)
{
    if (TKroSystemManager* manager = Registry.RegSystemManager)
        manager->ResetCounter(which);
}

// Without a hard-disk medium there is no history to reset.
void ResetAlarmHistory()
{
    if (auto* hardDisk = dynamic_cast<TKroHardDisk*>(Registry.RegHardDisk))
        hardDisk->GetAlarmLog()->Reset();
}

} // namespace

AppDialogResets::AppDialogResets(const char* title, TKroRect bounds)
    : TKroDialog(title, DialogNumber, bounds)
    , Texts(LanguageSection("[Resets]"))
{
    // The buttons are placed relative to the client area, so its width is worked out first: a
    // client 400 wide gives a right edge of 380.
    const int32_t right = Client->BottomRight.x - Client->TopLeft.x - ButtonMargin;
    Insert(new TKroButtonText(
        SectionLine(Texts, 1), TKroRect { ButtonMargin, 10, right, 40 }, CmdResetServiceAsk, 0));
    Insert(new TKroButtonText(
        SectionLine(Texts, 2), TKroRect { ButtonMargin, 70, right, 100 }, CmdResetMaintenanceAsk, 0));
    Insert(new TKroButtonText(
        SectionLine(Texts, 3), TKroRect { ButtonMargin, 130, right, 160 }, CmdResetAlarmHistoryAsk, 0));
}

void AppDialogResets::Ask(int line, uint32_t okCommand)
{
    TKroDeskTop* desktop = RegisteredDeskTop();
    TKroScreen* screen = Registry.RegScreen;
    if (!desktop || !screen)
        return;
    desktop->OpenWindow(new TKroAreYouSureBox(SectionLine(Texts, 0), SectionLine(Texts, size_t(line)),
        screen->BoxRect(BoxX, TopLeft.y + BoxOffsetY), okCommand));
}

// The box's OK arrives here in the pass it was touched, with the box still
// on top: it is closed before the reset.
void AppDialogResets::HandleEvent(TKroEvent& event)
{
    // The base goes first, so the command is read as the base has left it.
    TKroDialog::HandleEvent(event);
    switch (event.Command) {
    case CmdResetServiceAsk:
        Ask(1, CmdResetService);
        break;
    case CmdResetMaintenanceAsk:
        Ask(2, CmdResetMaintenance);
        break;
    case CmdResetAlarmHistoryAsk:
        Ask(3, CmdResetAlarmHistory);
        break;
    case CmdResetService:
    case CmdResetMaintenance:
    case CmdResetAlarmHistory:
        CloseConfirmBox(event.Command);
        if (event.Command == CmdResetService)
            ResetCounter(ServiceCounter);
        else if (event.Command == CmdResetMaintenance)
            ResetCounter(MaintenanceCounter);
        else
            ResetAlarmHistory();
        break;
    default:
        // Commands of others keep their value; the handled ones are cleared below so that nobody
        // acts on them again.
        return;
    }
    event.Command = 0;
}
