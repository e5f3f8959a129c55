#pragma once

#include "gui/TKroScroller.h"

#include <cstdint>

class TKroFileLogAlarm;

// The "Alarm history" information page: the lines the history held when
// the page was built, newest first and numbered from 1, at most 20.
class TKroInfoAlarmHistory : public TKroScrollerText {
public:
    static constexpr int MaxItems = 20;

    // A missing history gives an empty page.
    TKroInfoAlarmHistory(const char* title, TKroRect bounds, TKroFileLogAlarm* history);
};

// One history line split into its fields: the number and the alarm's source
// text, the date and time, the "On"/"Off" word, red while the state digit is
// not "0", dark green when it is. A line too short for a field leaves that
// field empty.
class TKroInfoAlarmHistoryItem : public TKroView {
public:
    TKroInfoAlarmHistoryItem(TKroRect bounds, int number, const char* line);

    void Draw() override;

    char FirstLine[22] = {};
    char DateTime[19] = {};
    char StateWord[5] = {};
    char StateFlag = '\0';
};
