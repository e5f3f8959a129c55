/*
 * Checks how a unit looks after its processes and its list of related components. Processes are
 * added in order, and that order decides which one is current and which settings group each one
 * loads. The element number gives the command base, which reaches the processes through numbering
 * or initialisation. Related components are collected by NotifyRelated; their chosen states are
 * then loaded by position and show up in the saved record and the report. The last tests cover the
 * module, which passes initialisation and relation building on to its children, and its program
 * dialog, which a registered view factory supplies.
 */
#include "core/TKroEvent.h"
#include "core/TKroStreamableLeaves.h"
#include "process/TKroElementList.h"
#include "process/TKroRelatedObject.h"
#include "process/TKroRelatedObjectList.h"
#include "process/TKroModule.h"
#include "process/TKroUnit.h"
#include "process/TKroUnitProcess.h"
#include "process/TKroViewFactory.h"
#include "support/LineStream.h"
#include "support/RecordText.h"
#include "support/TestElements.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// A process stand-in: a view, the settings record "process" with one key,
// and what a unit asks of a process, with a note of every call.
class TestProcess : public TKroView, public TKroStreamable, public TKroUnitProcess {
public:
    // The status becomes the process's name in the state texts, so a test can tell from the text
    // which process answered.
    explicit TestProcess(const char* status)
        : TKroView(TKroRect { 0, 0, 10, 10 })
        , TKroStreamable("process")
        , Status(status)
    {
        // The leaf works on the address of Code: saving reads the field and loading writes
        // straight into it, with no further step in this class.
        Append(new TKroStreamableInt("bg", &Code));
    }

    void ApplyUnitSelection(TKroRelatedObjectList* unitList) override { Selections.push_back(unitList); }
    void SetCommandBase(uint32_t base) override { Bases.push_back(base); }
    // With the status "Standby" the texts are "Standby : Phase 2" and "  10s", the number being
    // padded to four places. Both writes are bounded by the sizes the caller passes.
    void GetStatusText(char* text, size_t textSize, char* timeText, size_t timeSize) override
    {
        std::snprintf(text, textSize, "%s : Phase 2", Status.c_str());
        std::snprintf(timeText, timeSize, "%4d%s", 10, "s");
    }
    // The short form, without phase or time, is what CopyValueText and the list's status text
    // show. The pointer refers to Status and is good only while that string is unchanged.
    const char* GetStatusText() override { return Status.c_str(); }
    void Enter() override { ++Entered; }
    void Draw() override { ++Drawn; }
    void Initialise() override { ++Initialised; }
    void NotifyRelated(TKroGroup* elementList) override { Related = elementList; }

    std::string Status;
    int32_t Code = 0;
    std::vector<TKroRelatedObjectList*> Selections;
    std::vector<uint32_t> Bases;
    int Entered = 0;
    int Drawn = 0;
    int Initialised = 0;
    TKroGroup* Related = nullptr;
};

// A unit of the test with a type code and its processes.
class TestUnit : public TKroUnit {
public:
    // The type code is the "UNI" that turns up in the ttl key, the status text and the report's
    // header. Adding the processes in the given order makes the first one current.
    explicit TestUnit(std::vector<TestProcess*> processes = {})
        : TKroUnit(3000, TKroRect { 0, 0, 799, 479 })
        , Processes(processes)
    {
        std::snprintf(TypeCode, sizeof TypeCode, "UNI");
        for (TestProcess* process : processes)
            AddProcess(process);
    }

    // Gives the tests access to the processes; the unit owns them. An entry stays here even after
    // its process has been removed and deleted, and must not be followed then.
    std::vector<TestProcess*> Processes;
};

TEST(Unit, ConstructionSetsItsDialogBaseRelationMaskAndFlags)
{
    TestUnit unit;
    EXPECT_EQ(unit.ProgramDialogBase, 5000);
    EXPECT_EQ(unit.RelationMask, 4u);
    EXPECT_EQ(unit.KindBits(), 0x20u) << "the installation lists it; no editor or program list does";
    EXPECT_NE(dynamic_cast<TKroReferenceList*>(unit.RelatedList), nullptr);
    EXPECT_EQ(unit.GetProperties(), &unit.Properties);
    // The information page counts as due from the start, so the first drawing needs no Expose
    // before it.
    EXPECT_EQ(unit.RedrawPending, 1);
    EXPECT_EQ(unit.GetCommandBase(), 0u);
    EXPECT_EQ(unit.GetCurrentProcess(), nullptr);
}

// Fixes the order of keys in the saved record: the related list comes before the process list, and
// the properties come last as four hexadecimal digits, so 0xA5 is written as 00A5.
TEST(Unit, KeysFollowTheElementsInTheirOrder)
{
    TestUnit unit({ new TestProcess("Standby"), new TestProcess("Production") });
    unit.Processes[0]->Code = 2;
    unit.Processes[1]->Code = 4;
    unit.Properties = 0xA5;
    EXPECT_EQ(SavedText(unit),
        "<element>\n<ttl>UNI</ttl>\n<eid>0</eid>\n<usr>?</usr>\n<rf>0</rf>\n<cfg>1</cfg>\n<wne>1000</wne>\n"
        "<wnp>5000</wnp>\n<rellist>\n</rellist>\n<processlist>\n<process>\n<bg>2</bg>\n</process>\n"
        "<process>\n<bg>4</bg>\n</process>\n</processlist>\n<prp>00A5</prp>\n</element>\n");
}

// The process groups carry no name or number, so the first group goes to the first process added,
// and so on. Changing the order in which a unit adds its processes would therefore give stored
// settings to the wrong ones.
TEST(Unit, ProcessSettingsLoadByPosition)
{
    TestUnit unit({ new TestProcess("Standby"), new TestProcess("Production"), new TestProcess("Rinse") });
    LoadFrom(unit,
        "<element>\n<processlist>\n<process>\n<bg>2</bg>\n</process>\n<process>\n<bg>4</bg>\n</process>\n"
        "</processlist>\n<prp>1F00</prp>\n</element>\n");
    EXPECT_EQ(unit.Processes[0]->Code, 2);
    EXPECT_EQ(unit.Processes[1]->Code, 4);
    EXPECT_EQ(unit.Processes[2]->Code, 0) << "a process without its group keeps its default";
    EXPECT_EQ(unit.Properties, 0x1F00u);
}

TEST(Unit, RemovedAndClearedProcessesLeaveTheProcessList)
{
    TestUnit unit({ new TestProcess("Standby"), new TestProcess("Production") });
    unit.Processes[1]->Code = 4;
    // Removing a process gives it back to the caller, so the pointer here takes over its deletion.
    // The record is saved while the removed process still exists, which shows that the removal
    // itself took it out of the process list.
    std::unique_ptr<TestProcess> removed(unit.Processes[0]);
    EXPECT_EQ(unit.RemoveChild(removed.get()), 1);
    EXPECT_NE(SavedText(unit).find("<processlist>\n<process>\n<bg>4</bg>\n</process>\n</processlist>\n"),
        std::string::npos);
    removed.reset();

    // Clearing must empty the children and the process list together; the group is still written,
    // with nothing in it.
    unit.Clear();
    EXPECT_EQ(unit.First, nullptr);
    EXPECT_NE(SavedText(unit).find("<processlist>\n</processlist>\n"), std::string::npos);
}

// The element list empties every element before it deletes it.
TEST(Unit, TheElementListDeletesAUnitWithItsProcesses)
{
    TKroElementList list;
    list.Insert(new TestUnit({ new TestProcess("Standby"), new TestProcess("Production") }));
    list.Clear();
    EXPECT_EQ(list.TKroGroup::First, nullptr);
    // This unit stays in the list, so that the list's destructor has to delete it as Clear did
    // above. A process is both a child and an entry of the process list, yet it may be deleted
    // only once. There is no expectation: reaching the end is the test.
    list.Insert(new TestUnit({ new TestProcess("Standby") }));
}

TEST(Unit, ProcessesAreItsChildrenAndTheFirstIsCurrent)
{
    TestUnit unit({ new TestProcess("Standby"), new TestProcess("Production") });
    EXPECT_EQ(unit.First, unit.Processes[0]);
    EXPECT_EQ(unit.Last, unit.Processes[1]);
    EXPECT_EQ(unit.GetCurrentProcess(), unit.Processes[0]);
    EXPECT_EQ(unit.Processes[1]->Owner, &unit);
}

TEST(Unit, CommandBaseIsThirtyTimesTheElementNumber)
{
    TestUnit unit({ new TestProcess("Standby"), new TestProcess("Production") });
    // Numbering the unit works out the base, 2 * 30 = 60, and hands it to each process exactly
    // once.
    unit.SetNumber(2);
    EXPECT_EQ(unit.GetNumber(), 2);
    EXPECT_EQ(unit.GetCommandBase(), 60u);
    for (TestProcess* process : unit.Processes)
        EXPECT_EQ(process->Bases, std::vector<uint32_t> { 60 });

    // 149 * 30 = 4470, and thirty commands from there end at 4499, just below the base that number
    // 150 would have.
    unit.SetNumber(149);
    EXPECT_EQ(unit.GetCommandBase(), 4470u) << "the highest number owns 4470 to 4499";
}

TEST(Unit, InitialiseGivesTheProcessesTheBaseOfTheLoadedNumber)
{
    TestUnit unit({ new TestProcess("Standby"), new TestProcess("Production") });
    // The rf key holds the element number. Loading writes it without the work that SetNumber does,
    // so the base stays 0 until Initialise derives it: 7 * 30 = 210. Using the processes' commands
    // before Initialise would mean using base 0.
    LoadFrom(unit, "<element>\n<rf>7</rf>\n</element>\n");
    EXPECT_EQ(unit.GetCommandBase(), 0u) << "loading the number sets no base";
    unit.Initialise();
    EXPECT_EQ(unit.GetCommandBase(), 210u);
    for (TestProcess* process : unit.Processes) {
        EXPECT_EQ(process->Initialised, 1) << "the module passes initialisation on";
        EXPECT_EQ(process->Bases, std::vector<uint32_t> { 210 });
    }
}

TEST(Unit, NumberedByTheElementListItsProcessesGetTheBase)
{
    TKroElementList list;
    list.Insert(new TestElement(0, "A"));
    auto* unit = new TestUnit({ new TestProcess("Standby") });
    // The list numbers its elements from 1 as they are inserted, so the unit becomes number 2. Its
    // process was added earlier and is told the base 60 at this moment.
    list.Insert(unit);
    EXPECT_EQ(unit->GetNumber(), 2);
    EXPECT_EQ(unit->Processes[0]->Bases, std::vector<uint32_t> { 60 });
}

// Three components, an element that is none and the unit: the unit's list
// holds one item for each component, in element order.
TEST(Unit, ItsReferenceListHoldsEveryComponentInElementOrder)
{
    TKroElementList list;
    auto* first = new TestSwitchKind(2100);
    auto* unit = new TestUnit({ new TestProcess("Standby") });
    auto* second = new TestSwitchKind(2101);
    auto* third = new TestSwitchKind(2102);
    list.Insert(first);
    list.Insert(new TestElement(9, "X"));
    list.Insert(unit);
    list.Insert(second);
    list.Insert(third);
    // Comes after the last insertion, because the items are built from the elements that are in
    // the list at the time of the call.
    list.NotifyRelated(&list);

    ASSERT_EQ(unit->RelatedList->ItemCount(), 3);
    TKroRelatedObject* item = unit->RelatedList->FirstItem();
    for (TKroElement* component : { static_cast<TKroElement*>(first), static_cast<TKroElement*>(second),
             static_cast<TKroElement*>(third) }) {
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetOwnerElement(), component);
        EXPECT_EQ(item->GetState(), 0) << "a unit's items start unchosen";
        item = static_cast<TKroRelatedObject*>(item->Link);
    }
    EXPECT_EQ(unit->Processes[0]->Related, &list) << "the module passes related-object building on";

    // The r keys hold only a state, not the component it belongs to. They are matched to the items
    // by position, here chosen, unchosen, chosen, so the items are built before the record is
    // loaded.
    LoadFrom(*unit, "<element>\n<rellist>\n<r>01</r>\n<r>00</r>\n<r>01</r>\n</rellist>\n</element>\n");
    const std::string saved = SavedText(*unit);
    EXPECT_NE(saved.find("<wnp>5000</wnp>\n<rellist>\n<r>01</r>\n<r>00</r>\n<r>01</r>\n</rellist>\n"
                         "<processlist>\n"),
        std::string::npos)
        << saved;
}

TEST(Unit, AppliedSettingsHandEveryProcessTheReferenceList)
{
    TestUnit unit({ new TestProcess("Standby"), new TestProcess("Production") });
    unit.ApplySettings();
    // Compares pointers: the processes get the unit's own list, not a copy, and each gets it once.
    for (TestProcess* process : unit.Processes)
        EXPECT_EQ(process->Selections, std::vector<TKroRelatedObjectList*> { unit.RelatedList });
}

TEST(Unit, StateTextsComeFromTheCurrentProcess)
{
    TestUnit empty;
    // The old contents make an untouched buffer show up. Without a process the time text has to be
    // emptied, not left as it was.
    char text[64] = "old";
    char timeText[16] = "old";
    empty.CopyValueText(text, sizeof text);
    EXPECT_STREQ(text, "Undefined state");
    empty.GetStateTexts(text, sizeof text, timeText, sizeof timeText);
    EXPECT_STREQ(text, "Undefined state");
    EXPECT_STREQ(timeText, "");

    TestUnit unit({ new TestProcess("Standby"), new TestProcess("Production") });
    unit.CopyValueText(text, sizeof text);
    EXPECT_STREQ(text, "Standby");
    unit.GetStateTexts(text, sizeof text, timeText, sizeof timeText);
    EXPECT_STREQ(text, "Standby : Phase 2");
    EXPECT_STREQ(timeText, "  10s");

    // Room for five characters holds four letters and the terminator, so "Standby" is cut to
    // "Stan" and still ends properly.
    char cut[5];
    unit.CopyValueText(cut, sizeof cut);
    EXPECT_STREQ(cut, "Stan");
}

TEST(Unit, TheStatusTextOfTheListNamesTheUnitAndItsState)
{
    TKroElementList list;
    auto* unit = new TestUnit({ new TestProcess("Production") });
    list.Insert(unit);
    unit->LoadTexts();
    char text[StatusTextSize];
    list.BuildStatusText(text, sizeof text);
    EXPECT_STREQ(text, "UNI: Production") << "without a language section the type code names the unit";
}

TEST(Unit, EnterAndDrawReachTheCurrentProcess)
{
    TestUnit unit({ new TestProcess("Standby"), new TestProcess("Production") });
    unit.Enter();
    unit.Draw();
    EXPECT_EQ(unit.Processes[0]->Entered, 1);
    EXPECT_EQ(unit.Processes[0]->Drawn, 1);
    EXPECT_EQ(unit.Processes[1]->Entered, 0);
    EXPECT_EQ(unit.Processes[1]->Drawn, 0);

    unit.Conceal();
    unit.Draw();
    EXPECT_EQ(unit.Processes[0]->Drawn, 1) << "a concealed unit draws nothing";

    // A unit without a process has nothing to pass these calls to. No expectation follows, since
    // returning at all is what is checked.
    TestUnit empty;
    empty.Enter();
    empty.Draw();
}

// The processes follow the unit both ways: a process left concealed would
// never draw the unit's state line again.
TEST(Unit, ExposingTheUnitExposesItsProcessesAndAsksForItsInformationPage)
{
    TestUnit unit({ new TestProcess("Standby"), new TestProcess("Production") });
    unit.Conceal();
    for (TKroView* process : unit.Processes)
        EXPECT_FALSE(process->HasState(VsExposed));
    // Construction leaves this at 1, so it is reset here; otherwise the check below would pass
    // even if Expose did nothing to it.
    unit.RedrawPending = 0;
    unit.Expose();
    EXPECT_TRUE(unit.HasState(VsExposed));
    EXPECT_EQ(unit.RedrawPending, 1);
    for (TKroView* process : unit.Processes)
        EXPECT_TRUE(process->HasState(VsExposed));
}

TEST(Unit, ReportIsTheHeaderAndTheChosenComponents)
{
    TKroElementList list;
    auto* pump = new TestSwitchKind(2100);
    auto* valve = new TestSwitchKind(2101);
    auto* unit = new TestUnit;
    list.Insert(pump);
    list.Insert(valve);
    list.Insert(unit);
    for (TKroElement* element : { static_cast<TKroElement*>(pump), static_cast<TKroElement*>(valve) }) {
        // The list has numbered the pump 1 and the valve 2, which makes the texts "SW 1" and "SW
        // 2". The sum yields a single character and works for numbers up to 9 only.
        element->UserSuffix[0] = char('0' + element->GetNumber());
        element->LoadTexts();
    }
    std::snprintf(unit->ShortName, sizeof unit->ShortName, "RO");
    unit->LoadTexts();
    // Builds the two items first, so that the states loaded next, 01 for the pump and 00 for the
    // valve, have items to go to.
    list.NotifyRelated(&list);
    LoadFrom(*unit, "<element>\n<rellist>\n<r>01</r>\n<r>00</r>\n</rellist>\n</element>\n");

    LineStream report;
    unit->WriteReport(&report);
    // Both components get a line, whether chosen or not; the digit after the colon is the state, 1
    // or 0.
    const std::vector<std::string> expected { "", std::string(53, '='), "UNI - RO", std::string(53, '='), "",
        " SW 1               : 1", " SW 2               : 0" };
    EXPECT_EQ(report.Lines, expected);
}

TEST(Unit, CountersBelongToTheUnitsThatKeepThem)
{
    TestUnit unit;
    // One pointer starts set and the other null, so a write to either would be noticed. A plain
    // unit leaves both as they are, and a reset does not touch the counter.
    uint32_t production = 1;
    uint32_t* productionCounter = &production;
    uint32_t* maintenanceCounter = nullptr;
    unit.GetMaintenanceCounter(&productionCounter, &maintenanceCounter);
    EXPECT_EQ(productionCounter, &production);
    EXPECT_EQ(maintenanceCounter, nullptr);
    unit.ResetMaintenanceCounter(1);
    EXPECT_EQ(production, 1u);
}

// A view factory that makes the program dialog of every element it is asked
// for.
class ProgramDialogFactory : public TKroViewFactory {
public:
    // Registration lasts exactly as long as the object. Without the removal in the destructor,
    // later requests would still be sent to a factory that no longer exists.
    ProgramDialogFactory() { RegisterViewFactory(this); }
    ~ProgramDialogFactory() override { RemoveViewFactory(this); }

    TKroView* CreateProgramDialog(TKroElement* element) override
    {
        Asked.push_back(element);
        return new TKroView(TKroRect { 0, 0, 10, 10 });
    }

    std::vector<TKroElement*> Asked;
};

TEST(Module, PassesInitialisationAndRelatedObjectsOnToItsSubElements)
{
    // Declared before the module because the elements inside it write to the log through a
    // pointer; the log is thus destroyed after them.
    std::vector<std::string> log;
    TKroModule module(0, TKroRect { 0, 0, 100, 100 });
    std::snprintf(module.TypeCode, sizeof module.TypeCode, "MOD");
    module.RelationMask = 4;
    // The module is given a mask and a list of its own, since it collects the two components for
    // itself as well as passing the call on to its children.
    module.SetRelatedList(new TKroReferenceList);
    module.Insert(new TestElement(0, "A", &log));
    module.Insert(new TestElement(0, "B", &log));

    TKroElementList list;
    list.Insert(new TestSwitchKind(2100));
    list.Insert(new TestSwitchKind(2101));
    module.NotifyRelated(&list);
    EXPECT_EQ(module.RelatedList->ItemCount(), 2) << "the module builds its own list";
    EXPECT_EQ(log, (std::vector<std::string> { "related A", "related B" }));

    log.clear();
    module.Initialise();
    EXPECT_STREQ(module.GetText(), "MOD") << "the module's own texts come first";
    EXPECT_EQ(log, (std::vector<std::string> { "initialise A", "initialise B" }));
    EXPECT_STREQ(static_cast<TKroElement*>(module.First)->GetText(), "A");
}

TEST(Module, ItsProgramDialogComesFromTheDialogLayer)
{
    TKroModule module(0, TKroRect { 0, 0, 100, 100 });
    EXPECT_EQ(module.CreateProgramDialog(), nullptr) << "no dialog layer, no dialog";
    ProgramDialogFactory factory;
    // The caller owns the new dialog. It is declared after the factory and so is deleted before
    // the factory unregisters.
    std::unique_ptr<TKroView> dialog(module.CreateProgramDialog());
    EXPECT_NE(dialog, nullptr);
    EXPECT_EQ(factory.Asked, std::vector<TKroElement*> { &module });
}

} // namespace
