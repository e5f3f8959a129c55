/*
 * Owns its children through the Link in each child and passes events, text reloads and resets to
 * them in the order they were appended. First and Last have to change together: Append relies on
 * Last, while the walks start at First and end at a null Link.
 */
#include "TKroOGroup.h"

#include "TKroEvent.h"

TKroOGroup::~TKroOGroup() { DeleteChildren(); }

void TKroOGroup::DeleteChildren()
{
    TKroObject* child = First;
    while (child) {
        // Read before the delete, since the link lies inside the child.
        TKroObject* next = child->Link;
        child->Link = nullptr;
        delete child;
        child = next;
    }
    First = nullptr;
    Last = nullptr;
}

void TKroOGroup::Clear() { DeleteChildren(); }

void TKroOGroup::Append(TKroObject* object)
{
    if (!object)
        return;
    object->Link = nullptr;
    if (Last)
        Last->Link = object;
    else
        First = object;
    Last = object;
}

int TKroOGroup::Remove(TKroObject* object)
{
    if (!object)
        return 0;
    TKroObject* predecessor = nullptr;
    for (TKroObject* child = First; child; child = child->Link) {
        // A child standing for another object through Target is found by that object too; the
        // child is deleted, not its target.
        if (child == object || child->Target() == object) {
            Unlink(child, predecessor);
            delete child;
            return 1;
        }
        predecessor = child;
    }
    return 0;
}

// The predecessor has to be the child directly before this one. Ownership passes to the caller, as
// nothing is deleted here.
void TKroOGroup::Unlink(TKroObject* child, TKroObject* predecessor)
{
    if (!child)
        return;
    if (child == First) {
        First = child->Link;
        if (!First)
            Last = nullptr;
    } else if (child == Last) {
        Last = predecessor;
        if (predecessor)
            predecessor->Link = nullptr;
    } else if (predecessor) {
        predecessor->Link = child->Link;
    }
    child->Link = nullptr;
}

void TKroOGroup::HandleEvent(TKroEvent& event)
{
    if (event.What == 0)
        return;
    // The link is read after the handler returns, so a handler must not delete its own child.
    for (TKroObject* child = First; child; child = child->Link)
        child->HandleEvent(event);
}

void TKroOGroup::LoadTexts()
{
    for (TKroObject* child = First; child; child = child->Link)
        child->LoadTexts();
}

void TKroOGroup::Reset()
{
    for (TKroObject* child = First; child; child = child->Link)
        child->Reset();
}
