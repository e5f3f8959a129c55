#pragma once

#include "TKroRowsViews.h"

class TKroAlarmItem;
class TKroRecorderItem;

// The pages of the related objects in the tabs of an alarm output's or the
// recorder's program dialog. Their check boxes work on the item's requested
// state; the seven enable bits toggle together.

// An alarm item: "Alarm on".
class TKroScrollerAlarmItem : public TKroRowsPage {
public:
    TKroScrollerAlarmItem(TKroAlarmItem& item, const char* title, TKroRect bounds);

    TKroAlarmItem& Item;
};

// An alarm item whose monitor offers auto reset: also "Automatic reset",
// greyed while the alarm is off.
class TKroScrollerAlarmAutoReset : public TKroScrollerAlarmItem {
public:
    TKroScrollerAlarmAutoReset(TKroAlarmItem& item, const char* title, TKroRect bounds);
};

// A recorder item: "Activate" and the range in whole units of the
// measurement, greyed while the item is not active.
class TKroScrollerRecorderItem : public TKroRowsPage {
public:
    TKroScrollerRecorderItem(TKroRecorderItem& item, const char* title, TKroRect bounds);

    TKroRecorderItem& Item;
};
