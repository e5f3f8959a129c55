#pragma once

#include "TKroDialogRows.h"
#include "gui/TKroScroller.h"

#include <cstdint>

class TKroComponent;
class TKroComponentSoftStarter;
class TKroCompRelayMonitor;
class TKroHardwareInterface;
class TKroInputString;
class TKroComboBox;
class TKroPanelHwInterface;

// A component's editor page: its short name, the kind of channel it uses
// (the interface item) and, on the panel of that item, the channel. The
// panels of every item are on the page; only the selected one is shown.
// Choosing another kind releases the channel of the previous one first, so
// the component has no channel until one is chosen on the new panel.
class TKroDialogEditorComponent : public TKroScroller {
public:
    // refreshNow: the page refreshes at once (a page built inside another
    // page is refreshed by that page).
    TKroDialogEditorComponent(TKroComponent& component, TKroRect bounds, bool refreshNow);

    // The refresh: a new interface applied, the selected panel shown, the
    // owner told, the hardware attached, the title renewed.
    void ValueChanged() override;
    // The selected panel rebuilds its channel table.
    void Enter() override;
    // The component renews its output.
    void LeavePage() override;

    TKroInputString* NameRow() const;
    TKroComboBox* InterfaceRow() const;
    // The panel of the selected interface item; none when it has none.
    TKroPanelHwInterface* SelectedPanel() const;
    // Hides and greys the name and interface rows, and moves the panels up
    // (a page shown inside another component's page).
    void ShowPanelsOnly();

    TKroComponent& Component;
    int32_t WorkingIndex;
    int32_t AppliedIndex;
    uint8_t OpeningType;

    // Hides and greys the name and interface rows.
    void HideOwnRows();

protected:

    TKroHardwareInterface& Interface;
    TKroDialogRows Rows;
    TKroView* Panel = nullptr;
};

// A relay output with a status-input switch: the switch's page (its panel
// only, under the label "Security switch") sits on the relay's page. The
// switch takes the relay's short name, and can have an input only while
// the relay has a relay.
class TKroDialogEditorCompRelayMonitor : public TKroDialogEditorComponent {
public:
    TKroDialogEditorCompRelayMonitor(TKroCompRelayMonitor& relay, TKroComponent* statusSwitch, TKroRect bounds,
        bool refreshNow);

    void ValueChanged() override;
    // The status switch's panel rebuilds its channel table too, so that an
    // input taken or freed on another page shows here.
    void Enter() override;

    TKroComponent* StatusSwitch;
    TKroDialogEditorComponent* StatusPage = nullptr;

protected:
    // Puts a sub-component's page (made by its own editor page maker) at
    // y1..y2 under the label, showing its panel only; none without one.
    TKroDialogEditorComponent* AddInnerPage(TKroComponent& inner, size_t labelLine, int32_t labelY, int32_t y1,
        int32_t y2);
    // The inner page follows this page's component: while it has a channel
    // the inner panel is refreshed, otherwise the inner component gives up
    // its channel and the panel (or the whole inner page) is grey.
    void FollowOuter(TKroComponent& inner, TKroDialogEditorComponent& page, bool greyWholePage);
    // The inner page's panel rebuilds its channel table (the inner page
    // itself is not entered: only its panel shows).
    static void EnterInnerPanel(TKroDialogEditorComponent* page);
    // The inner component takes this component's short name.
    void ShareShortName(TKroComponent& inner) const;

private:
    bool Running = false;
};

// A soft starter: the monitored relay's page with the current output that
// gets the speed (its panel only, under the label "Current Output").
class TKroDialogEditorComponentSoftStarter : public TKroDialogEditorCompRelayMonitor {
public:
    TKroDialogEditorComponentSoftStarter(TKroComponentSoftStarter& starter, TKroComponent* statusSwitch,
        TKroComponent* currentOutput, TKroRect bounds);

    void ValueChanged() override;
    // The speed output's panel rebuilds its channel table too.
    void Enter() override;

    TKroComponent* CurrentOutput;
    TKroDialogEditorComponent* OutputPage = nullptr;

private:
    bool Running = false;
};

// The characters a component's short name may hold.
extern const char* const ShortNameCharacters;
