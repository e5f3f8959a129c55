/*
 * Edits which hardware channel a component uses, on a page that can carry the pages of
 * sub-components. The plain page applies a newly chosen interface kind, swaps the panel and
 * attaches the hardware again. The relay page adds the status switch's page and the soft starter
 * page adds the current output's; both refresh the outer component first, then make the inner ones
 * follow its name and its binding. Changes of inner pages come back to the outer ValueChanged,
 * where a running flag stops the recursion.
 */
#include "TKroDialogEditorComponent.h"

#include "DialogMakers.h"
#include "TKroPanelHwInterface.h"
#include "core/TKroOptionEntry.h"
#include "gui/Colours.h"
#include "gui/TKroComboBox.h"
#include "gui/TKroInputString.h"
#include "gui/TKroStaticText.h"
#include "process/TKroComponentSoftStarter.h"
#include "process/TKroHardwareInterface.h"
#include "process/TKroHwInterfaceItem.h"
#include "process/TKroSwitch.h"

#include <cstdio>

// The extern declaration in the header gives this constant external linkage; a namespace-level
// const would otherwise be local to its source file.
const char* const ShortNameCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.@";

namespace {

constexpr const char* Section = "[DialogInvent]";
constexpr uint8_t PageColour = 7;

enum : size_t {
    SecuritySwitchLine = 0,
    CurrentOutputLine = 1,
    NameLine = 2,
};

// Rows are numbered from 1 in the order the constructor adds them.
enum : size_t {
    NameRowNumber = 1,
    InterfaceRowNumber = 2,
};

// How far the panels of a page shown inside another page move up: into
// the place of the hidden name and interface rows.
constexpr int32_t InnerPanelShift = -80;

int EntryCount(const TKroOptionEntry* table)
{
    // A null table counts as empty; otherwise the end mark must be present to stop the loop.
    int count = 0;
    while (table && table[count].Key != OptionTableEnd)
        ++count;
    return count;
}

} // namespace

TKroDialogEditorComponent::TKroDialogEditorComponent(TKroComponent& component, TKroRect bounds, bool refreshNow)
    : TKroScroller(component.DisplayName.c_str(), bounds, PageColour)
    , Component(component)
    , Interface(*component.GetHardwareInterface())
    , Rows(Section, uint32_t(component.EditorPageBase))
{
    // Both indexes start equal, so the first refresh does not take the current kind for a new one
    // and release its channel.
    WorkingIndex = AppliedIndex = Interface.GetSelectedIndex();
    OpeningType = Interface.GetSelectedType();
    Interface.AddPanels(this, &component);
    if (!Current && First) {
        Current = First;
        First->State |= VsCurrent;
    }
    auto* name = static_cast<TKroInputString*>(Rows.Add(*this,
        TKroDialogRow::TextField(NameLine, 1, { 20, 20, 100, 35 }, { 120, 0, 176, 15 }, component.ShortName,
            ShortNameCharacters, TKroComponent::ShortNameSize - 1)));
    name->KeyboardRect = TKroRect { 420, 30, 777, 406 };
    const TKroOptionEntry* kinds = Interface.GetOptionTable();
    Rows.Add(*this,
        TKroDialogRow::Choice(0, 2, { 20, 60, 160, 75 }, { 120, 0, 190, 15 }, WorkingIndex, kinds)
            .Labelled("Interface"));
    // With fewer than two kinds there is nothing to choose, and the interface row is disabled.
    const bool choosable = EntryCount(kinds) >= 2;
    Rows.EnableWhen({ InterfaceRowNumber }, [choosable] { return choosable; });
    Rows.Refresh();
    Panel = SelectedPanel();
    if (refreshNow)
        ValueChanged();
}

void TKroDialogEditorComponent::ValueChanged()
{
    const bool newKind = WorkingIndex != AppliedIndex;
    if (newKind) {
        // Recorded before the old panel is refreshed, so a refresh started from there does not see
        // a new kind again.
        AppliedIndex = WorkingIndex;
        // The component gives up the channel of the previous kind first.
        if (Panel) {
            Panel->Reset();
            Panel->ValueChanged();
        }
        // Panel still points to the previous kind's panel up to here; it is looked up again only
        // after the item has changed.
        Interface.SelectIndex(WorkingIndex);
        Panel = SelectedPanel();
    }
    Rows.Refresh();
    Interface.ShowSelectedPanel();
    TKroScroller::ValueChanged();
    Component.AttachHardware();
    Title = Component.DisplayName.c_str();
    if (newKind)
        Draw();
}

void TKroDialogEditorComponent::Enter()
{
    TKroScroller::Enter();
    if (Panel)
        Panel->Enter();
}

void TKroDialogEditorComponent::LeavePage() { Component.RefreshOutput(); }

TKroInputString* TKroDialogEditorComponent::NameRow() const { return Rows.RowAs<TKroInputString>(NameRowNumber); }

TKroComboBox* TKroDialogEditorComponent::InterfaceRow() const
{
    return Rows.RowAs<TKroComboBox>(InterfaceRowNumber);
}

TKroPanelHwInterface* TKroDialogEditorComponent::SelectedPanel() const
{
    // The answer is also none when the item's panel is of another type.
    TKroHwInterfaceItem* item = Interface.GetSelectedItem();
    return item ? dynamic_cast<TKroPanelHwInterface*>(item->GetPanel()) : nullptr;
}

void TKroDialogEditorComponent::ShowPanelsOnly()
{
    HideOwnRows();
    // The panels of all kinds move, not just the selected one. The shift is relative, so a second
    // call would move them up by another 80.
    for (TKroView* child = First; child; child = child->Next) {
        if (dynamic_cast<TKroPanelHwInterface*>(child))
            child->ShiftBy(TKroPoint { 0, InnerPanelShift });
    }
}

void TKroDialogEditorComponent::HideOwnRows()
{
    for (size_t row : { NameRowNumber, InterfaceRowNumber }) {
        if (TKroView* view = Rows.Row(row)) {
            view->Conceal();
            view->Disable();
        }
    }
}

// The base gets false for refreshNow: during its constructor a virtual call would reach only the
// base's ValueChanged, and the inner page does not exist yet.
TKroDialogEditorCompRelayMonitor::TKroDialogEditorCompRelayMonitor(TKroCompRelayMonitor& relay,
    TKroComponent* statusSwitch, TKroRect bounds, bool refreshNow)
    : TKroDialogEditorComponent(relay, bounds, false)
    , StatusSwitch(statusSwitch)
{
    if (StatusSwitch)
        StatusPage = AddInnerPage(*StatusSwitch, SecuritySwitchLine, 130, 150, 240);
    if (refreshNow)
        ValueChanged();
}

// The inner pages report their changes to this page: the refresh they
// start while it runs is skipped.
void TKroDialogEditorCompRelayMonitor::ValueChanged()
{
    if (Running)
        return;
    Running = true;
    // Comes first, because a new kind releases the relay's channel and FollowOuter must see the
    // resulting binding.
    TKroDialogEditorComponent::ValueChanged();
    if (StatusSwitch && StatusPage) {
        ShareShortName(*StatusSwitch);
        // This pass finds the new kind already applied, so it does not release a channel again.
        TKroDialogEditorComponent::ValueChanged();
        FollowOuter(*StatusSwitch, *StatusPage, false);
    }
    Running = false;
}

void TKroDialogEditorCompRelayMonitor::EnterInnerPanel(TKroDialogEditorComponent* page)
{
    if (TKroPanelHwInterface* panel = page ? page->SelectedPanel() : nullptr)
        panel->Enter();
}

void TKroDialogEditorCompRelayMonitor::Enter()
{
    TKroDialogEditorComponent::Enter();
    EnterInnerPanel(StatusPage);
}

TKroDialogEditorComponent* TKroDialogEditorCompRelayMonitor::AddInnerPage(TKroComponent& inner, size_t labelLine,
    int32_t labelY, int32_t y1, int32_t y2)
{
    TKroView* made = inner.CreateEditorPage(TKroRect { 0, y1, BottomRight.x - TopLeft.x, y2 });
    auto* page = dynamic_cast<TKroDialogEditorComponent*>(made);
    // A component may offer no editor page or one of another type; such a view is deleted here,
    // since nothing else has taken it over.
    if (!page) {
        delete made;
        return nullptr;
    }
    page->ShowPanelsOnly();
    Insert(new TKroStaticText(Rows.Line(labelLine), TKroRect { 10, labelY, 30, labelY + 15 }, ColDarkGrey));
    Insert(page);
    return page;
}

void TKroDialogEditorCompRelayMonitor::ShareShortName(TKroComponent& inner) const
{
    // Cuts the name to the inner array and terminates it in any case.
    std::snprintf(inner.ShortName, sizeof inner.ShortName, "%s", Component.ShortName);
}

void TKroDialogEditorCompRelayMonitor::FollowOuter(TKroComponent& inner, TKroDialogEditorComponent& page,
    bool greyWholePage)
{
    TKroPanelHwInterface* panel = page.SelectedPanel();
    // IsBound concerns the outer component: its binding decides whether the inner one may keep a
    // channel.
    if (Interface.IsBound()) {
        if (greyWholePage)
            page.Enable();
        if (panel) {
            panel->Enable();
            panel->ValueChanged();
        }
    } else if (panel) {
        // The channel is given up before the panel is greyed, so a disabled panel does not go on
        // holding an input or output.
        panel->Reset();
        panel->ValueChanged();
        (greyWholePage ? static_cast<TKroView*>(&page) : panel)->Disable();
    }
    // Hidden again after the enabling and refreshing above, so that neither leaves the two rows
    // showing.
    page.HideOwnRows();
    inner.AttachHardware();
}

TKroDialogEditorComponentSoftStarter::TKroDialogEditorComponentSoftStarter(TKroComponentSoftStarter& starter,
    TKroComponent* statusSwitch, TKroComponent* currentOutput, TKroRect bounds)
    : TKroDialogEditorCompRelayMonitor(starter, statusSwitch, bounds, false)
    , CurrentOutput(currentOutput)
{
    if (CurrentOutput)
        OutputPage = AddInnerPage(*CurrentOutput, CurrentOutputLine, 250, 270, 360);
    // The relay constructor was given false, so the single refresh runs here, with both inner
    // pages in place.
    ValueChanged();
}

void TKroDialogEditorComponentSoftStarter::ValueChanged()
{
    if (Running)
        return;
    // This flag is separate from the relay page's own. With a shared one, the relay's ValueChanged
    // called below would return at once.
    Running = true;
    if (CurrentOutput && OutputPage)
        ShareShortName(*CurrentOutput);
    TKroDialogEditorCompRelayMonitor::ValueChanged();
    // Follows the relay's refresh for the same reason as the status switch; here the whole inner
    // page is greyed, not just its panel.
    if (CurrentOutput && OutputPage)
        FollowOuter(*CurrentOutput, *OutputPage, true);
    Running = false;
}

void TKroDialogEditorComponentSoftStarter::Enter()
{
    TKroDialogEditorCompRelayMonitor::Enter();
    EnterInnerPanel(OutputPage);
}

TKroView* MakeComponentEditorPage(TKroElement* element, TKroRect rect)
{
    // The most derived type is tested first: a soft starter is also a monitored relay and a
    // component, and would otherwise get a page without its current output. A null element fails
    // every cast and gives none.
    if (auto* starter = dynamic_cast<TKroComponentSoftStarter*>(element))
        return new TKroDialogEditorComponentSoftStarter(*starter, starter->GetStatusSwitch(),
            starter->GetCurrentOutput(), rect);
    if (auto* relay = dynamic_cast<TKroCompRelayMonitor*>(element))
        return new TKroDialogEditorCompRelayMonitor(*relay, relay->GetStatusSwitch(), rect, true);
    if (auto* component = dynamic_cast<TKroComponent*>(element))
        return new TKroDialogEditorComponent(*component, rect, true);
    return nullptr;
}
