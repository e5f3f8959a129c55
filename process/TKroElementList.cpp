/*
 * Holds the elements twice: as child views, which own them, and as a chain of settings groups that
 * are parts of the same objects. Insert and Remove keep both in step, and ForgetGroups empties the
 * chain before the views are deleted. Start-up runs in stages: LoadElements hands each group to
 * CreateElement and notes the position for what is inserted, LoadElementSettings uses that
 * position to load each element, and LinkElements marks the loaded numbers before links are
 * resolved. While numbering is on, Insert takes the lowest free number from the same table.
 */
#include "TKroElementList.h"

#include "TKroElement.h"
#include "core/ObjectRegistry.h"
#include "core/ServiceHook.h"
#include "core/TKroOptionEntry.h"
#include "core/TKroXML_Group.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Unchecked cast: for this list's children it holds because Insert turns away views that are not
// elements.
TKroElement* AsElement(TKroView* view) { return static_cast<TKroElement*>(view); }

TKroRect DefaultRect()
{
    const auto& bounds = Registry.DefaultBounds;
    return { bounds.X1, bounds.Y1, bounds.X2, bounds.Y2 };
}

// Appends text to the text in buffer, cut so that it fits with its NUL.
void AppendCut(char* buffer, size_t size, const char* text)
{
    // The buffer must already hold a terminated text. With size 10 and 7 characters in it, 3 bytes
    // remain, so two more characters and the NUL fit.
    size_t length = std::strlen(buffer);
    if (length + 1 >= size)
        return;
    std::snprintf(buffer + length, size - length, "%s", text);
}

} // namespace

TKroElementList::TKroElementList()
    : TKroGroup(DefaultRect())
    , TKroStreamableList("element_list", "element")
{
    ClearNumbers();
}

// The elements' groups are parts of the elements, which the view side
// deletes.
TKroElementList::~TKroElementList() { ForgetGroups(); }

void TKroElementList::ForgetGroups()
{
    TKroObject* group = TKroStreamableList::First;
    while (group) {
        // Read before Link is cleared, or the walk would end at the first group.
        TKroObject* next = group->Link;
        group->Link = nullptr;
        group = next;
    }
    TKroStreamableList::First = nullptr;
    TKroStreamableList::Last = nullptr;
    SourceGroups.clear();
}

void TKroElementList::Clear()
{
    // Must come first: the chain runs through the elements, which TKroGroup::Clear deletes. The
    // number table keeps its marks until ClearNumbers.
    ForgetGroups();
    TKroGroup::Clear();
}

void TKroElementList::NotifyRelated(TKroGroup* elementList)
{
    for (TKroView* child = TKroGroup::First; child; child = child->Next) {
        ServiceHook();
        child->NotifyRelated(elementList);
    }
}

void TKroElementList::ResolveLinks(TKroGroup* elementList)
{
    for (TKroView* child = TKroGroup::First; child; child = child->Next) {
        ServiceHook();
        child->ResolveLinks(elementList);
    }
}

void TKroElementList::Initialise()
{
    for (TKroView* child = TKroGroup::First; child; child = child->Next) {
        ServiceHook();
        child->Initialise();
    }
}

// With every number taken the element gets number 0, which no link of a
// choice table can select.
void TKroElementList::Insert(TKroView* view)
{
    auto* element = dynamic_cast<TKroElement*>(view);
    if (!element)
        return;
    // Takes the lowest free number: with 0, 1 and 3 in use the element gets 2. While LoadElements
    // creates elements this is off, since their stored numbers arrive later with the settings.
    if (Numbering) {
        int number = 0;
        for (int i = 0; i < NumberCount; ++i) {
            if (!NumberTable[i]) {
                number = i;
                NumberTable[i] = 1;
                break;
            }
        }
        element->SetNumber(uint8_t(number));
    }
    TKroGroup::Insert(element);
    TKroStreamableList::Append(static_cast<TKroStreamable*>(element));
    if (LoadingGroup >= 0)
        SourceGroups.emplace_back(element, LoadingGroup);
}

void TKroElementList::Remove(TKroView* view)
{
    auto* element = dynamic_cast<TKroElement*>(view);
    // The chain holds the TKroStreamable part of an element, so the search compares that part and
    // not the view. For a view that is no element the record is null and matches nothing.
    auto* record = element ? static_cast<TKroStreamable*>(element) : nullptr;
    TKroObject* predecessor = nullptr;
    for (TKroObject* group = TKroStreamableList::First; group; group = group->Link) {
        if (group == record) {
            Unlink(group, predecessor);
            break;
        }
        predecessor = group;
    }
    // A left-over entry would keep a pointer to an element the caller may delete.
    std::erase_if(SourceGroups, [view](const auto& entry) { return entry.first == view; });
    TKroGroup::Remove(view);
}

void TKroElementList::Load(TKroXML_Group* group) { LoadElements(group); }
void TKroElementList::Report(HKroStream* stream) { WriteReportAll(stream); }

void TKroElementList::RelateElements() { NotifyRelated(this); }

// Every element takes the group it was created from, so that a group that
// created nothing shifts no settings onto the elements after it.
void TKroElementList::LoadElementSettings(TKroXML_Group* root)
{
    if (!root)
        return;
    TKroXML_Group* own = root->FindGroup(ItemTag);
    if (!own)
        return;
    if (TKroXML_List* groups = own->FindList(ItemTagName())) {
        for (TKroView* child = TKroGroup::First; child; child = child->Next) {
            ServiceHook();
            // If group 1 of 0, 1 and 2 created nothing, the two elements carry positions 0 and 2,
            // and the second loads group 2. An element without an entry, or with a position beyond
            // this list, keeps its values.
            auto source = std::find_if(SourceGroups.begin(), SourceGroups.end(),
                [child](const auto& entry) { return entry.first == child; });
            if (source != SourceGroups.end() && source->second < groups->Count())
                static_cast<TKroStreamable*>(AsElement(child))->Load(groups->Group(source->second));
        }
        delete groups;
    }
    delete own;
}

void TKroElementList::LinkElements()
{
    // Loaded numbers come from the settings, so this has to follow LoadElementSettings; until it
    // has run, the table does not know them and Insert could give one out again.
    MarkUsedNumbers();
    ResolveLinks(this);
}

void TKroElementList::InitialiseElements() { Initialise(); }
void TKroElementList::ApplyElementSettings() { ApplyAllSettings(); }

void TKroElementList::RunMonitors(TKroEvent& event)
{
    for (TKroView* child = TKroGroup::First; child; child = child->Next)
        AsElement(child)->RunMonitors(event);
}

void TKroElementList::ClearNumbers()
{
    std::memset(NumberTable, 0, sizeof NumberTable);
    NumberTable[0] = 1;
}

void TKroElementList::LoadElements(TKroXML_Group* settings)
{
    Clear();
    Numbering = false;
    if (!settings)
        return;
    TKroXML_Group* own = settings->FindGroup(ItemTag);
    if (!own)
        return;
    if (TKroXML_List* groups = own->FindList(ItemTagName())) {
        for (int i = 0; i < groups->Count(); ++i) {
            ServiceHook();
            // Set before CreateElement so that an Insert made from there records this position.
            LoadingGroup = i;
            CreateElement(groups->Group(i));
        }
        LoadingGroup = -1;
        Numbering = true;
        delete groups;
    }
    delete own;
}

void TKroElementList::CreateElement(TKroXML_Group*) {}

void TKroElementList::ApplyAllSettings()
{
    for (TKroView* child = TKroGroup::First; child; child = child->Next) {
        ServiceHook();
        AsElement(child)->ApplySettings();
    }
}

void TKroElementList::ResetAll(TKroEvent& event)
{
    for (TKroView* child = TKroGroup::First; child; child = child->Next)
        AsElement(child)->Reset(event);
}

void TKroElementList::WriteReportAll(HKroStream* stream)
{
    for (TKroView* child = TKroGroup::First; child; child = child->Next) {
        ServiceHook();
        AsElement(child)->WriteReport(stream);
    }
}

// The units are the elements whose related-object list selects by the
// component mask 4.
void TKroElementList::BuildStatusText(char* buffer, size_t size)
{
    if (!buffer || size == 0)
        return;
    buffer[0] = '\0';
    char value[StatusTextSize];
    for (TKroView* child = TKroGroup::First; child; child = child->Next) {
        TKroElement* element = AsElement(child);
        if (element->RelationMask != 4)
            continue;
        // Names "Ph" and "Cl" with values "7.2" and "0" give "Ph: 7.2 , Cl: 0".
        if (buffer[0])
            AppendCut(buffer, size, " , ");
        AppendCut(buffer, size, element->GetText());
        AppendCut(buffer, size, ": ");
        element->CopyValueText(value, sizeof value);
        AppendCut(buffer, size, value);
    }
}

void TKroElementList::MarkUsedNumbers()
{
    for (TKroView* child = TKroGroup::First; child; child = child->Next) {
        uint8_t number = AsElement(child)->GetNumber();
        // A stored number can be as high as 255, but the table ends at 149.
        if (number < NumberCount)
            NumberTable[number] = 1;
    }
}

bool TKroElementList::IsNumberUsed(int number) const
{
    return number >= 0 && number < NumberCount && NumberTable[number] != 0;
}

TKroElement* TKroElementList::FindElement(uint8_t number, uint8_t eid, TKroGroup* list)
{
    if (!list)
        return nullptr;
    for (TKroView* child = list->First; child; child = child->Next) {
        TKroElement* element = AsElement(child);
        if (element->GetElementId() == eid && element->GetNumber() == number)
            return element;
    }
    return nullptr;
}

// Entry 0 is "------" and the last entry the end mark; both always fit, so
// at most capacity - 2 elements are listed.
int TKroElementList::BuildElementChoiceTable(TKroOptionEntry* table, int capacity, TKroGroup* list, int* index,
    TKroElement* current, uint8_t eid, uint8_t userDigit, bool byDigit)
{
    if (index)
        *index = 0;
    if (!table || capacity <= 0)
        return 0;
    int filled = 0;
    int selectable = 0;
    if (capacity >= 2) {
        table[filled++] = { 0, 0, "------", "------" };
        // The last slot is kept for the end mark: capacity 5 gives "------", up to three elements
        // and the mark.
        for (TKroView* child = list ? list->First : nullptr; child && filled < capacity - 1; child = child->Next) {
            TKroElement* element = AsElement(child);
            if (element->GetElementId() != eid)
                continue;
            // Digit 3 keeps suffixes that start with '3'. The default GetUserSuffix answers an
            // empty text, which no digit from 0 to 9 matches.
            if (userDigit != 0 || byDigit) {
                const char* suffix = element->GetUserSuffix();
                if (!suffix || suffix[0] != char('0' + userDigit))
                    continue;
            }
            bool enabled = element->IsEnabled() != 0;
            // A disabled element is dropped unless it is the current choice, which stays visible
            // but is marked disabled and not counted.
            if (!enabled && element != current)
                continue;
            if (element == current && index)
                *index = filled;
            // With the default GetText and GetShortText the entry points into the element, so the
            // table must be filled anew after a rename or deletion.
            table[filled++] = { uint8_t(enabled ? 0 : OptionDisabled), uint32_t(element->GetNumber()), element->GetShortText(),
                element->GetText() };
            if (enabled)
                ++selectable;
        }
    }
    table[filled] = { 0, OptionTableEnd, "", "" };
    return selectable;
}
