#pragma once

#include "TKroRowsViews.h"

#include <cstdint>

class TKroAlarmLog;
class TKroComponentLog;
class TKroElement;
class TKroLog;
class TKroProcessLog;
class TKroRelatedObjectList;
struct TKroOptionEntry;

// The log dialogs work on copies of the log's "prop" and "format" (and the
// component log's "time" and "limit") and hand them to the log only when
// they close: the log's fields are written and its engine gets SetMode. The
// copies take the whole "prop" word, so LogReady is written back as it was.

// The format of a log as the index of its entry in the engine's format
// table: the choice boxes bind the entry's index, the log keeps its key.
class TKroLogFormatChoice {
public:
    TKroLogFormatChoice(TKroLog& log, int32_t format);

    int32_t Key() const;
    const TKroOptionEntry* Options() const { return Table; }

    int32_t Index = 0;

private:
    const TKroOptionEntry* Table;
};

// A page with a check box for every enabled object of a log's list whose
// capability flags meet the mask: the components a log records or the
// alarms it logs. The boxes tick the objects' requested states; Apply
// commits them and answers 1 when any choice changed.
class TKroLogChoicePage : public TKroRowsPage {
public:
    TKroLogChoicePage(TKroRelatedObjectList& list, uint32_t mask, const char* title, uint32_t numberBase,
        TKroRect bounds);

    int Apply() override;

    TKroRelatedObjectList& List;
};

// The process log: "Activate" only. Closing hands the copy to the log and
// makes the medium apply its activation again.
class TKroDialogProcessLogProperties : public TKroRowsDialog {
public:
    TKroDialogProcessLogProperties(TKroProcessLog& log, const char* title);

    TKroProcessLog& Log;
    int32_t Prop;
};

// The component log's properties page: "Activate", the format, the interval
// in minutes, "Header" (the CSV header repeated every "limit" records). With
// "Activate" clear everything else is grey and only this tab can be used;
// with XML "Header" and the limit are grey.
class TKroDialogComponentLogProperties : public TKroRowsPage {
public:
    TKroDialogComponentLogProperties(TKroComponentLog& log, const char* title, uint32_t numberBase, TKroRect bounds);

    // Hands the copies to the log.
    void HandOver();

    TKroComponentLog& Log;
    int32_t Prop;
    TKroLogFormatChoice Format;
    int32_t Time;
    int32_t Limit;
};

// The component log's tab dialog: "Properties" and "Data", the components
// it records. Closing commits the choice (a changed choice requests a new
// column header before the next record), then the properties.
class TKroDialogComponentLogRelations : public TKroRowsTabDialog {
public:
    TKroDialogComponentLogRelations(TKroComponentLog& log, const char* title);

    TKroComponentLog& Log;
    TKroDialogComponentLogProperties* Properties;
    TKroLogChoicePage* Components;
};

// The alarm log's "Activate" and format, shared by its plain dialog and the
// properties page of its tab dialog.
struct TKroAlarmLogCopy {
    TKroAlarmLogCopy(TKroAlarmLog& log);
    void AddRows(TKroDialogRows& rows, TKroGroup& group);
    // Hands the copies to the log, then the medium applies its activation.
    void Apply();

    TKroAlarmLog& Log;
    int32_t Prop;
    TKroLogFormatChoice Format;
};

// The alarm log's properties page of its tab dialog: with "Activate" clear
// the format is grey and only this tab can be used.
class TKroScrollerAlarmLogProperties : public TKroRowsPage {
public:
    TKroScrollerAlarmLogProperties(TKroAlarmLog& log, const char* title, uint32_t numberBase, TKroRect bounds);

    TKroAlarmLogCopy Copy;
};

// The alarm log's tab dialog (e-mail): "Properties" and "Alarms", the
// alarms it logs. Closing commits the choice, then the properties.
class TKroDialogAlarmLogRelations : public TKroRowsTabDialog {
public:
    TKroDialogAlarmLogRelations(TKroAlarmLog& log, const char* title);

    TKroScrollerAlarmLogProperties* Properties;
    TKroLogChoicePage* Alarms;
};

// The alarm log's plain dialog (every medium but e-mail).
class TKroDialogAlarmLogProperties : public TKroRowsDialog {
public:
    TKroDialogAlarmLogProperties(TKroAlarmLog& log, const char* title);

    TKroAlarmLogCopy Copy;
};
