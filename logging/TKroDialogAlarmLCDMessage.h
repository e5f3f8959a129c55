#pragma once

#include "TKroLCDMessageList.h"
#include "gui/TKroDialog.h"

class FTextGroup;
class TKroButtonText;
class TKroElementList;

// One row of the alarm message dialog: a message as it was when the rows
// were built (the message itself may go before the rows are built anew).
// Red while the alarm is present, grey once it went.
class TKroDialogAlarmLCDItem : public TKroView {
public:
    TKroDialogAlarmLCDItem(const TKroLCDMessageItem& message, TKroRect bounds);

    void Draw() override;

private:
    char Text[TKroLCDMessageItem::TextSize];
    char TimeCame[TKroLCDMessageItem::StampSize];
    char TimeWent[TKroLCDMessageItem::StampSize];
    char DateCame[TKroLCDMessageItem::StampSize];
    char DateWent[TKroLCDMessageItem::StampSize];
    bool Gone;
};

// The alarm message dialog: the display's messages, one row each, with a
// Reset button that resets every alarm of the installation. The alarm-reset
// input removes the messages of the alarms that have gone, and closes the
// dialog when none is left.
class TKroDialogAlarmLCDMessage : public TKroDialog {
public:
    TKroDialogAlarmLCDMessage(TKroLCDMessageList* messages, TKroElementList* elements, TKroRect bounds);

    void HandleEvent(TKroEvent& event) override;
    // The close button's text, then the title and the Reset button's text.
    void LoadTexts() override;

    // One row per message, oldest first; the newest is the current row and
    // scrolled into view.
    virtual void BuildRows();

    TKroButtonText* GetResetButton() const { return ResetButton; }

private:
    // Removes every message whose item no longer evaluates to an alarm;
    // answers whether any was removed.
    bool Prune();

    TKroLCDMessageList* Messages;
    TKroElementList* Elements;
    TKroButtonText* ResetButton;
};
