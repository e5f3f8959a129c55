/*
 * Builds the settings dialogs of the process, component and alarm logs, and MakeLogDialog chooses
 * among them by the element's run-time type. Rows are bound by reference to the copies held in the
 * dialog or page, and EnableWhen and OnRefresh lambdas read those copies again at each evaluation.
 * The tab dialogs pair a properties page with a page of check boxes for related objects. Those
 * boxes work on the objects' requested states, which Apply commits on closing. In each close
 * callback the log's fields are written before SetMode, because SetMode is passed those fields.
 */
#include "TKroLogDialogs.h"

#include "DialogMakers.h"
#include "core/TKroOptionEntry.h"
#include "gui/TKroView.h"
#include "logging/TKroAlarmItem.h"
#include "logging/TKroAlarmLog.h"
#include "logging/TKroComponentLog.h"
#include "logging/TKroLog.h"
#include "logging/TKroProcessLog.h"
#include "process/TKroRelatedObject.h"
#include "process/TKroRelatedObjectList.h"

namespace {

constexpr const char* ProcessSection = "[PRL]";
constexpr const char* ComponentSection = "[CSV]";
constexpr const char* AlarmSection = "[LOG]";

// Lines of "[PRL]".
constexpr size_t ProcessActivateLine = 4;
// Lines of "[CSV]".
constexpr size_t ComponentPropertiesLine = 1;
constexpr size_t ComponentActivateLine = 2;
constexpr size_t ComponentIntervalLine = 3;
constexpr size_t ComponentHeaderLine = 4;
constexpr size_t ComponentDataLine = 5;
constexpr size_t ComponentFormatLine = 6;
// Lines of "[LOG]".
constexpr size_t AlarmPropertiesLine = 3;
constexpr size_t AlarmActivateLine = 4;
constexpr size_t AlarmAlarmsLine = 5;
constexpr size_t AlarmFormatLine = 6;

// The format key of XML.
constexpr uint32_t FormatXml = 1;

// Capability flags of what a component log can record and an alarm log log.
constexpr uint32_t LoggedComponents = 0x80;
constexpr uint32_t LoggedAlarms = 0x20000;

constexpr int32_t ChoiceRowHeight = 40;
constexpr uint8_t PageColour = 7;

// The page's tab column greys every tab but the page's own while the rule
// fails: a choice cannot be opened for a log that is off.
void IsolateUnless(TKroView& page, bool free)
{
    // A page without an owner has no neighbouring tabs, so there is nothing to isolate or release.
    if (!page.Owner)
        return;
    if (free)
        page.Owner->ReleaseIsolation();
    else
        page.Owner->IsolateChild(&page);
}

// Accepts null, so callers can pass GetMedium() straight through for a log that has no medium.
void MediumApplies(TKroElement* medium)
{
    if (medium)
        medium->ApplyActivation();
}

} // namespace

TKroLogFormatChoice::TKroLogFormatChoice(TKroLog& log, int32_t format)
    : Table(log.OptionTable())
{
    // The table has no length; it ends at the entry whose key is OptionTableEnd. A format that is
    // not in the table leaves Index at 0, so the choice box shows the first entry and closing the
    // dialog stores that entry's key.
    for (int32_t k = 0; Table[k].Key != OptionTableEnd; ++k) {
        if (Table[k].Key == uint32_t(format)) {
            Index = k;
            break;
        }
    }
}

int32_t TKroLogFormatChoice::Key() const
{
    // Counts the entries before the end marker so that Index can be checked against the table. An
    // empty table or an index outside it gives key 0 instead of reading the end marker or beyond.
    int32_t count = 0;
    while (Table[count].Key != OptionTableEnd)
        ++count;
    return count && Index >= 0 && Index < count ? int32_t(Table[Index].Key) : 0;
}

TKroLogChoicePage::TKroLogChoicePage(TKroRelatedObjectList& list, uint32_t mask, const char* title,
    uint32_t numberBase, TKroRect bounds)
    : TKroRowsPage(nullptr, title, numberBase, bounds, PageColour)
    , List(list)
{
    // Only objects that get a box move y on, so skipped ones leave no gap: the boxes stand at y
    // 20, 60, 100 and so on.
    int32_t y = 20;
    for (TKroRelatedObject* item = list.FirstItem(); item; item = static_cast<TKroRelatedObject*>(item->Link)) {
        // One shared bit between the object's kind and the mask is enough to qualify.
        if (!(item->KindBits() & mask) || !item->IsEnabled())
            continue;
        // The box is bound to the object's own RequestedState, not to a copy in the page, so a
        // tick waits there until Apply commits it.
        Rows.Add(*this,
            TKroDialogRow::CheckBox(0, { 20, y, 85, y + 15 }, item->RequestedState, RelatedChoiceBits)
                .Labelled(item->Name()));
        y += ChoiceRowHeight;
    }
}

int TKroLogChoicePage::Apply()
{
    int changed = 0;
    // Walks the whole list, including objects without a box. The |= does not short-circuit, so
    // CommitRequested still runs for the remaining objects after one has reported a change.
    for (TKroRelatedObject* item = List.FirstItem(); item; item = static_cast<TKroRelatedObject*>(item->Link))
        changed |= item->CommitRequested();
    return changed;
}

TKroDialogProcessLogProperties::TKroDialogProcessLogProperties(TKroProcessLog& log, const char* title)
    : TKroRowsDialog(ProcessSection, title, ProgramNumberBase(log), ProgramDialogRect())
    , Log(log)
    , Prop(log.Prop)
{
    Rows.Add(*this, TKroDialogRow::CheckBox(ProcessActivateLine, { 20, 20, 85, 35 }, Prop, LogOn));
    Rows.OnClose([this] {
        // The order matters: SetMode receives the prop just stored, and the medium applies its
        // activation only after the engine has its new mode. The format is passed on unchanged, as
        // this dialog has no row for it.
        Log.Prop = Prop;
        Log.GetLog()->SetMode(Log.Prop, Log.Format);
        MediumApplies(Log.GetMedium());
    });
}

TKroDialogComponentLogProperties::TKroDialogComponentLogProperties(TKroComponentLog& log, const char* title,
    uint32_t numberBase, TKroRect bounds)
    : TKroRowsPage(ComponentSection, title, numberBase, bounds, PageColour)
    , Log(log)
    , Prop(log.Prop)
    , Format(*log.GetLog(), log.Format)
    , Time(log.Time)
    , Limit(log.Limit)
{
    // The rule lists below count these rows from 1 in the order added: 1 activate, 2 format, 3
    // interval, 4 header, 5 limit. Inserting a row shifts the numbers in EnableWhen.
    Rows.Add(*this,
        {
            TKroDialogRow::CheckBox(ComponentActivateLine, { 20, 20, 85, 35 }, Prop, LogOn),
            TKroDialogRow::Choice(ComponentFormatLine, 1, { 20, 70, 200, 85 }, { 100, 0, 180, 15 }, Format.Index,
                Format.Options()),
            TKroDialogRow::Numeric(ComponentIntervalLine, 2, { 20, 120, 100, 135 }, { 100, 0, 180, 15 }, Time, 1,
                9999, 0, "m"),
            TKroDialogRow::CheckBox(ComponentHeaderLine, { 20, 170, 65, 185 }, Prop, LogLimitMode),
            TKroDialogRow::Numeric(0, 3, { 120, 170, 200, 185 }, { 0, 0, 80, 15 }, Limit, 1, 999).Labelled(""),
        });
    // Both lambdas are copied into the rules that use them, because the rules run long after this
    // constructor has returned.
    const auto on = [this] { return (Prop & LogOn) != 0; };
    const auto csv = [this] { return uint32_t(Format.Key()) != FormatXml; };
    Rows.EnableWhen({ 2, 3 }, on);
    Rows.EnableWhen({ 4 }, [on, csv] { return on() && csv(); });
    // The limit needs all three conditions. With CSV and the log on but the header box clear, row
    // 4 can be used and row 5 is grey.
    Rows.EnableWhen({ 5 }, [this, on, csv] { return on() && csv() && (Prop & LogLimitMode); });
    Rows.OnRefresh([this, on] { IsolateUnless(*this, on()); });
}

// Called from the tab dialog's close callback, after the component choice has been committed.
void TKroDialogComponentLogProperties::HandOver()
{
    Log.Prop = Prop;
    Log.Format = Format.Key();
    Log.Time = Time;
    Log.Limit = Limit;
    Log.GetLog()->SetMode(Log.Prop, Log.Format);
}

TKroDialogComponentLogRelations::TKroDialogComponentLogRelations(TKroComponentLog& log, const char* title)
    : TKroRowsTabDialog(ComponentSection, title, ProgramNumberBase(log), ProgramDialogRect())
    , Log(log)
{
    // Each page's number base is the dialog's base plus the offset also given to AddTab: a base of
    // 500 gives pages 501 and 510. Keep the two in step.
    const uint32_t base = ProgramNumberBase(log);
    Properties = new TKroDialogComponentLogProperties(log, title, base + 1, PageRect);
    Components = new TKroLogChoicePage(*log.GetList(), LoggedComponents, title, base + 10, PageRect);
    AddTab(ComponentPropertiesLine, 1, Properties);
    AddTab(ComponentDataLine, 10, Components);
    Rows.OnClose([this] {
        // The header request is OR-ed in, so other request bits already pending in that word
        // survive.
        if (Components->Apply())
            *Log.GetHeaderRequestPtr() |= ComponentLogHeaderChoice;
        Properties->HandOver();
    });
    // Runs once both tabs are in place, so the isolation rule finds the other tab to grey.
    Refresh();
}

// The rows added later refer to this object's Prop and Format.Index, and their rule captures its
// address. It must therefore stay where it is while the rows are in use, as it does as a member of
// the page or dialog.
TKroAlarmLogCopy::TKroAlarmLogCopy(TKroAlarmLog& log)
    : Log(log)
    , Prop(log.Prop)
    , Format(*log.GetLog(), log.Format)
{
}

void TKroAlarmLogCopy::AddRows(TKroDialogRows& rows, TKroGroup& group)
{
    rows.Add(group,
        {
            TKroDialogRow::CheckBox(AlarmActivateLine, { 20, 20, 85, 35 }, Prop, LogOn),
            TKroDialogRow::Choice(AlarmFormatLine, 1, { 20, 70, 200, 85 }, { 80, 0, 180, 15 }, Format.Index,
                Format.Options()),
        });
    // Row 2 is the format only if the rows were empty when AddRows was called; rows added earlier
    // would shift the count.
    rows.EnableWhen({ 2 }, [this] { return (Prop & LogOn) != 0; });
}

void TKroAlarmLogCopy::Apply()
{
    Log.Prop = Prop;
    Log.Format = Format.Key();
    Log.GetLog()->SetMode(Log.Prop, Log.Format);
    MediumApplies(Log.GetMedium());
}

TKroScrollerAlarmLogProperties::TKroScrollerAlarmLogProperties(TKroAlarmLog& log, const char* title,
    uint32_t numberBase, TKroRect bounds)
    : TKroRowsPage(AlarmSection, title, numberBase, bounds, PageColour)
    , Copy(log)
{
    Copy.AddRows(Rows, *this);
    // Only the tabbed variant needs this rule; the plain dialog shares the same rows but has no
    // tabs to grey.
    Rows.OnRefresh([this] { IsolateUnless(*this, (Copy.Prop & LogOn) != 0); });
}

TKroDialogAlarmLogRelations::TKroDialogAlarmLogRelations(TKroAlarmLog& log, const char* title)
    : TKroRowsTabDialog(AlarmSection, title, ProgramNumberBase(log), WideProgramDialogRect())
{
    const uint32_t base = ProgramNumberBase(log);
    Properties = new TKroScrollerAlarmLogProperties(log, title, base + 1, PageRect);
    Alarms = new TKroLogChoicePage(*log.GetItemList(), LoggedAlarms, title, base + 6, PageRect);
    AddTab(AlarmPropertiesLine, 1, Properties);
    AddTab(AlarmAlarmsLine, 6, Alarms);
    // The result of the alarm choice is not needed here, since no column header depends on it as
    // it does for the component log.
    Rows.OnClose([this] {
        Alarms->Apply();
        Properties->Copy.Apply();
    });
    Refresh();
}

TKroDialogAlarmLogProperties::TKroDialogAlarmLogProperties(TKroAlarmLog& log, const char* title)
    : TKroRowsDialog(AlarmSection, title, ProgramNumberBase(log), ProgramDialogRect())
    , Copy(log)
{
    Copy.AddRows(Rows, *this);
    Rows.OnClose([this] { Copy.Apply(); });
    Refresh();
}

TKroView* MakeLogDialog(TKroElement* element)
{
    // A null element fails each cast and ends in the null return, as does an element that is none
    // of the three logs.
    if (auto* process = dynamic_cast<TKroProcessLog*>(element))
        return new TKroDialogProcessLogProperties(*process, process->GetText());
    if (auto* component = dynamic_cast<TKroComponentLog*>(element))
        return new TKroDialogComponentLogRelations(*component, component->GetText());
    if (auto* alarm = dynamic_cast<TKroAlarmLog*>(element)) {
        // The flag on the alarm log itself, not its medium's type, decides between the plain
        // dialog and the one with the alarm tab.
        if (alarm->DialogFlags & AlarmLogPlainDialog)
            return new TKroDialogAlarmLogProperties(*alarm, alarm->GetText());
        return new TKroDialogAlarmLogRelations(*alarm, alarm->GetText());
    }
    return nullptr;
}
