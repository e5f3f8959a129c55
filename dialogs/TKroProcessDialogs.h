#pragma once

#include "TKroRowsViews.h"
#include "TKroTimeWithUnit.h"

#include <cstdint>

class TKroProcess;
class TKroRoMaintenance;
class TKroRoProduction;
class TKroRoRinse;
class TKroRoRinseIntervall;

// The program dialog of a process: one tab per phase that can be programmed,
// numbered from the process's dialog id base, in the wide dialog rectangle,
// titled with the process's name. Closing it applies every page, also pages
// that were never opened.
class TKroDialogProgramProcess : public TKroRowsTabDialog {
public:
    // header: the section of the dialog's own tabs (none without one).
    TKroDialogProgramProcess(TKroProcess& process, const char* header, TKroRect bounds);

    // The rows dialog's handling; on CmClose every tab's page applies.
    void HandleEvent(TKroEvent& event) override;

    // A tab for every phase in order that can be programmed (the maintenance
    // stop cannot): the k-th one added gets the dialog id base + 10 + 10 k,
    // counted from the process's own base every time, and lies in row
    // firstRow + k.
    virtual void AddPhaseTabs(TKroProcess& process, int32_t firstRow);

    TKroProcess& GetProcess() const { return Process; }

protected:
    TKroProcess& Process;
};

class TKroDialogProgramProduction : public TKroDialogProgramProcess {
public:
    TKroDialogProgramProduction(TKroRoProduction& process, TKroRect bounds);
};

class TKroDialogProgramMaintenance : public TKroDialogProgramProcess {
public:
    TKroDialogProgramMaintenance(TKroRoMaintenance& process, TKroRect bounds);
};

// A rinse's dialog: its properties tab first, then the phases. While the
// rinse is not activated only the properties tab can be opened.
class TKroDialogProgramRinseBase : public TKroDialogProgramProcess {
public:
    void Refresh() override;

protected:
    TKroDialogProgramRinseBase(TKroProcess& process, const char* header, TKroRect bounds);
};

class TKroDialogProgramRinse : public TKroDialogProgramRinseBase {
public:
    TKroDialogProgramRinse(TKroRoRinse& process, TKroRect bounds);
};

// The standby and the production interval rinse.
class TKroDialogProgramRinseIntervall : public TKroDialogProgramRinseBase {
public:
    TKroDialogProgramRinseIntervall(TKroRoRinseIntervall& process, TKroRect bounds);
};

// The rinse's properties page: whether the rinse is activated.
class TKroDialogProgramRinseProperties : public TKroRowsPage {
public:
    TKroDialogProgramRinseProperties(TKroRoRinse& process, uint32_t numberBase, TKroRect bounds);
};

// An interval rinse's properties page: whether it is activated, and its
// interval in minutes or hours, greyed while it is not.
class TKroDialogProgramRinseIntervallProperties : public TKroRowsPage {
public:
    TKroDialogProgramRinseIntervallProperties(TKroRoRinseIntervall& process, uint32_t numberBase, TKroRect bounds);

private:
    TKroTimeWithUnit Units;
};

// The program dialog of a process that has one; none for the others.
TKroView* MakeProcessDialog(TKroView* process);
