/*
 * Queries a parsed group by the names of its own items and goes into the lists found, all on one
 * shared budget.
 */
#include "XmlWalk.h"

#include "core/TKroXML_Group.h"

namespace {

constexpr int NamesAsked = 16;
constexpr int GroupsEntered = 4;
constexpr int Depth = 3;
constexpr int Queries = 200;

void Walk(TKroXML_Group* group, int depth, int& budget)
{
    int asked = 0;
    for (TKroXML_Item* item = group->FirstItem; item && asked < NamesAsked && budget > 0;
         item = item->Next(), ++asked) {
        const char* tag = item->ItemName;
        // Paid before the three queries below, so a budget of 200 covers 67 items and ends at -1.
        budget -= 3;
        group->ValueOf(tag);
        delete group->FindGroup(tag);
        if (TKroXML_List* list = group->FindList(tag)) {
            for (int i = 0; i < list->Count() && i < GroupsEntered && depth < Depth; ++i)
                Walk(list->Group(i), depth + 1, budget);
            delete list;
        }
        if (item == group->LastItem)
            break;
    }
}

} // namespace

void WalkXml(TKroXML_Group* group)
{
    int budget = Queries;
    if (group)
        Walk(group, 0, budget);
}
