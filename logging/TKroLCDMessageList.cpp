/*
 * Keeps the alarm messages for the display. An alarm that comes adds a message at the end, one
 * that goes stamps its existing message in place, and the message stays listed until it is removed
 * or replaced. Texts are copied when the message is made, so it doesn't follow later changes of
 * the item or clock.
 */
#include "TKroLCDMessageList.h"

#include "TKroAlarmItem.h"
#include "hardware/DClock.h"

#include <cstdio>
#include <cstring>

namespace {

// Also serves as the state: HasGone compares the went date with it.
constexpr const char* NotYet = "***";

// Copies the text, cut to the field.
template <size_t Size>
void Put(char (&field)[Size], const char* text)
{
    std::snprintf(field, Size, "%s", text ? text : "");
}

} // namespace

TKroLCDMessageItem::TKroLCDMessageItem(TKroAlarmItem* item, DClock* clock)
    : Item(item)
{
    Put(Text, item->GetSourceText());
    Put(TimeCame, clock ? clock->TimeText() : "");
    Put(DateCame, clock ? clock->DateText() : "");
    Put(TimeWent, NotYet);
    Put(DateWent, NotYet);
}

TKroObject* TKroLCDMessageItem::Target() { return Item; }

void TKroLCDMessageItem::StampWent(DClock* clock)
{
    // Without a clock the stamps become empty, which still differs from "***", so the message
    // counts as gone.
    Put(TimeWent, clock ? clock->TimeText() : "");
    Put(DateWent, clock ? clock->DateText() : "");
}

bool TKroLCDMessageItem::HasGone() const { return std::strcmp(DateWent, NotYet) != 0; }

void TKroLCDMessageList::Clear()
{
    TKroOGroup::Clear();
    Count = 0;
}

void TKroLCDMessageList::Append(TKroObject* message)
{
    if (!message)
        return;
    TKroOGroup::Append(message);
    ++Count;
}

int TKroLCDMessageList::Remove(TKroObject* message)
{
    // The links run one way only, so the predecessor is carried along for Unlink.
    TKroObject* predecessor = nullptr;
    for (TKroObject* child = First; child; child = child->Link) {
        if (child == message) {
            Unlink(child, predecessor);
            delete child;
            --Count;
            return 1;
        }
        predecessor = child;
    }
    return 0;
}

TKroLCDMessageItem* TKroLCDMessageList::FindMessage(const TKroAlarmItem* item) const
{
    for (TKroLCDMessageItem* message = FirstMessage(); message; message = Next(message))
        if (message->GetItem() == item)
            return message;
    return nullptr;
}

void TKroLCDMessageList::AddCame(TKroAlarmItem* item, DClock* clock)
{
    if (!item)
        return;
    // An alarm that comes again moves to the end and loses its went stamps: A, B becomes B, A.
    if (TKroLCDMessageItem* older = FindMessage(item))
        Remove(older);
    Append(new TKroLCDMessageItem(item, clock));
}

void TKroLCDMessageList::StampWent(TKroAlarmItem* item, DClock* clock)
{
    if (!item)
        return;
    if (TKroLCDMessageItem* message = FindMessage(item))
        message->StampWent(clock);
}
