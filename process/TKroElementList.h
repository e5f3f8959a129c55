#pragma once

#include "core/TKroElementStages.h"
#include "core/TKroStreamableItem.h"
#include "gui/TKroGroup.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class TKroElement;
struct TKroOptionEntry;

// Room of a status text, the terminating NUL included.
constexpr size_t StatusTextSize = 200;

// Every element of the installation: a view group whose children are the
// elements and the persistent list "element_list" of their "element" groups.
// It hands out element numbers, creates the elements from the settings file
// through CreateElement (which the device's own list turns into the element
// factory), runs every element's monitors once per pass before the event
// pass and carries the start-up stages to all elements.
class TKroElementList : public TKroGroup, public TKroStreamableList, public TKroElementStages {
public:
    // Numbers 0..149; 0 means no element and is always in use.
    static constexpr int NumberCount = 150;

    TKroElementList();
    ~TKroElementList() override;

    using TKroGroup::First;
    using TKroGroup::HandleEvent;
    using TKroGroup::IsActive;
    using TKroGroup::IsChanged;
    using TKroGroup::IsEnabled;
    using TKroGroup::KindBits;
    using TKroGroup::Last;
    using TKroGroup::LoadTexts;
    using TKroGroup::Name;
    using TKroGroup::Number;
    using TKroGroup::Reset;
    using TKroGroup::SetName;
    using TKroGroup::Target;

    // Deletes every element.
    void Clear() override;
    void NotifyRelated(TKroGroup* elementList) override;
    void ResolveLinks(TKroGroup* elementList) override;
    void Initialise() override;
    // Numbers the element while numbering is on, appends it on top and
    // appends its "element" group to the list's groups. The list holds
    // elements only: any other view is ignored.
    void Insert(TKroView* view) override;
    // Unlinks the element and its "element" group; it is not deleted.
    void Remove(TKroView* view) override;

    // The settings file's first load of the list: LoadElements.
    void Load(TKroXML_Group* group) override;
    void Report(HKroStream* stream) override;

    void RelateElements() override;
    void LoadElementSettings(TKroXML_Group* root) override;
    void LinkElements() override;
    void InitialiseElements() override;
    void ApplyElementSettings() override;

    virtual void RunMonitors(TKroEvent& event);
    virtual void ClearNumbers();
    virtual void LoadElements(TKroXML_Group* settings);
    // Creates and inserts the element of one "element" group; nothing here.
    virtual void CreateElement(TKroXML_Group* group);
    virtual void ApplyAllSettings();
    virtual void ResetAll(TKroEvent& event);
    virtual void WriteReportAll(HKroStream* stream);
    // The units' display names and value texts, cut to size - 1 characters.
    virtual void BuildStatusText(char* buffer, size_t size);
    virtual void MarkUsedNumbers();

    // The first element of the element list with that kind and number; none
    // when there is no such element.
    static TKroElement* FindElement(uint8_t number, uint8_t eid, TKroGroup* list);
    // Fills a choice table of the elements of one kind for a link field;
    // answers the number of selectable entries after "------". A user digit
    // of 0 lists every suffix unless byDigit asks for the suffix "0" too.
    static int BuildElementChoiceTable(TKroOptionEntry* table, int capacity, TKroGroup* list, int* index,
        TKroElement* current, uint8_t eid, uint8_t userDigit, bool byDigit = false);

    bool IsNumberUsed(int number) const;
    bool IsNumbering() const { return Numbering; }

private:
    void ForgetGroups();

    uint8_t NumberTable[NumberCount] = {};
    bool Numbering = true;
    // While LoadElements runs: the "element" group being created from, and
    // for every element created the position of its own group.
    int LoadingGroup = -1;
    std::vector<std::pair<TKroElement*, int>> SourceGroups;
};
