#include "TKroMedia.h"

#include "TKroAlarmLog.h"
#include "core/TKroStreamableLeaves.h"
#include "process/TKroReference.h"

namespace {

// The "sub" groups of a medium's logs. The logs are the medium's child
// views, which the view side deletes, so the list lets go of them unread.
class TKroMediaSubList : public TKroStreamableList {
public:
    TKroMediaSubList()
        : TKroStreamableList("sublist", "sub")
    {
    }
    ~TKroMediaSubList() override
    {
        First = nullptr;
        Last = nullptr;
    }
};

} // namespace

TKroMedia::TKroMedia()
    : TKroModule(0, TKroRect {})
{
    ReferenceControl->CapabilityFlags = MediaFlag;
    Append(new TKroStreamableInt("prop", &Prop));
}

int32_t* TKroMedia::GetPropPtr() { return &Prop; }

TKroMediaMonitor::TKroMediaMonitor(uint32_t kind)
    : Kind(kind)
    , AlarmLog(new TKroAlarmLog(this))
    , SubList(new TKroMediaSubList)
{
    RelationMask = kind;
    Append(SubList);
    AddLog(AlarmLog, AlarmLog);
}

void TKroMediaMonitor::AddLog(TKroElement* log, TKroStreamable* settings)
{
    log->ReferenceControl->CapabilityFlags = Kind;
    Insert(log);
    SubList->Append(settings);
}

void TKroMediaMonitor::Initialise()
{
    TKroMedia::Initialise();
    AlarmLog->WriteSnapshot();
}
