/*
 * Tests a group that owns its children in a linked list, and the event record passed down to them.
 * Probe children write into a shared journal what reached them and when they were deleted, so a
 * test can read off calls, order and lifetime in one place. Removing a child or clearing the group
 * deletes children, while unlinking gives one back to the caller. The last test needs no group: it
 * checks that a new event is empty and that its clearing calls leave the other event bits alone.
 */
#include "core/TKroEvent.h"
#include "core/TKroOGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A child that records what reached it and when it is deleted.
class Probe : public TKroObject {
public:
    // The journal is kept by reference and is written to even by the destructor, so it must
    // outlive the probe.
    Probe(std::vector<std::string>& journal, std::string name, TKroObject* target = nullptr)
        : Journal(journal)
        , Tag(std::move(name))
        , Stands(target)
    {
    }
    ~Probe() override { Journal.push_back("delete " + Tag); }
    void HandleEvent(TKroEvent&) override { Journal.push_back("event " + Tag); }
    void LoadTexts() override { Journal.push_back("texts " + Tag); }
    void Reset() override { Journal.push_back("reset " + Tag); }
    // Names the object this child stands for, or null. The probe does not own it.
    TKroObject* Target() override { return Stands; }

private:
    std::vector<std::string>& Journal;
    std::string Tag;
    TKroObject* Stands;
};

std::vector<TKroObject*> Children(const TKroOGroup& group)
{
    std::vector<TKroObject*> children;
    // Follows First and the links and never looks at Last, which is why the tests check Last by
    // itself.
    for (TKroObject* child = group.First; child; child = child->Link)
        children.push_back(child);
    return children;
}

class OwningListTest : public ::testing::Test {
protected:
    // Must stay declared before Group. The group is destroyed first that way, and the children it
    // deletes can still write here.
    std::vector<std::string> Journal;
    TKroOGroup Group;
    Probe* Add(const std::string& name, TKroObject* target = nullptr)
    {
        auto* probe = new Probe(Journal, name, target);
        // The group owns the probe from here on; the returned pointer is good until the child is
        // removed or the group is cleared.
        Group.Append(probe);
        return probe;
    }
};

TEST_F(OwningListTest, AppendKeepsOrderAndIgnoresNull)
{
    Probe* a = Add("a");
    Group.Append(nullptr);
    Probe* b = Add("b");
    EXPECT_EQ(Children(Group), (std::vector<TKroObject*> { a, b }));
    EXPECT_EQ(Group.Last, b);
    EXPECT_EQ(b->Link, nullptr);
}

TEST_F(OwningListTest, RemoveUnlinksAndDeletesFirstMiddleLastAndOnly)
{
    Probe* a = Add("a");
    Probe* b = Add("b");
    Probe* c = Add("c");
    Probe* d = Add("d");

    // Deletes b as well, so the pointer must not be followed any more. The same holds for d, a and
    // c below.
    EXPECT_EQ(Group.Remove(b), 1); // middle
    EXPECT_EQ(Children(Group), (std::vector<TKroObject*> { a, c, d }));
    EXPECT_EQ(Group.Remove(d), 1); // last: predecessor becomes last
    EXPECT_EQ(Group.Last, c);
    EXPECT_EQ(c->Link, nullptr);
    EXPECT_EQ(Group.Remove(a), 1); // first
    EXPECT_EQ(Group.First, c);
    EXPECT_EQ(Group.Remove(c), 1); // only
    EXPECT_EQ(Group.First, nullptr);
    EXPECT_EQ(Group.Last, nullptr);
    // One entry for each removal, in the order of the calls, shows that each child was deleted
    // exactly once and at once.
    EXPECT_EQ(Journal, (std::vector<std::string> { "delete b", "delete d", "delete a", "delete c" }));
}

TEST_F(OwningListTest, RemoveOfStrangerOrNullAnswersZero)
{
    Probe* a = Add("a");
    // Lives on the stack, so the group must not delete it. The 0 says that no child matched.
    Probe stranger(Journal, "stranger");
    EXPECT_EQ(Group.Remove(&stranger), 0);
    EXPECT_EQ(Group.Remove(nullptr), 0);
    EXPECT_EQ(Children(Group), (std::vector<TKroObject*> { a }));
}

TEST_F(OwningListTest, RemoveFindsChildStandingForTheObject)
{
    Probe element(Journal, "element");
    Add("a");
    Add("related", &element);
    // No child is the element itself, so the match comes from the one whose Target is the element.
    // That child is deleted, and the element on the stack is left alone.
    EXPECT_EQ(Group.Remove(&element), 1);
    EXPECT_EQ(Journal.back(), "delete related");
    EXPECT_EQ(Children(Group).size(), 1u);
}

TEST_F(OwningListTest, UnlinkKeepsTheChildAlive)
{
    Probe* a = Add("a");
    Probe* b = Add("b");
    // The caller passes the predecessor along with the child. As b was last, a becomes the new
    // last.
    Group.Unlink(b, a);
    EXPECT_EQ(Group.Last, a);
    EXPECT_EQ(a->Link, nullptr);
    EXPECT_TRUE(Journal.empty());
    Group.Unlink(nullptr, nullptr);
    // An unlinked child belongs to the caller again, so the test has to delete it.
    delete b;
}

TEST_F(OwningListTest, UnlinkTakesOutTheFirstAndBridgesAMiddleChild)
{
    Probe* a = Add("a");
    Probe* b = Add("b");
    Probe* c = Add("c");
    // From a, b, c the link of a now leads to c, and b's own link is cleared so that it no longer
    // points into the list.
    Group.Unlink(b, a);
    EXPECT_EQ(Children(Group), (std::vector<TKroObject*> { a, c }));
    EXPECT_EQ(b->Link, nullptr);
    // The first child has no predecessor, so null is passed for it.
    Group.Unlink(a, nullptr);
    EXPECT_EQ(Children(Group), (std::vector<TKroObject*> { c }));
    EXPECT_EQ(Group.First, c);
    EXPECT_EQ(Group.Last, c);
    EXPECT_EQ(a->Link, nullptr);
    Group.Unlink(c, nullptr);
    EXPECT_EQ(Group.First, nullptr);
    EXPECT_EQ(Group.Last, nullptr) << "the only child leaves the group empty";
    EXPECT_TRUE(Journal.empty());
    delete a;
    delete b;
    delete c;
}

TEST_F(OwningListTest, EventsOnlyWithRequestBitsTextsAndResetAlways)
{
    Add("a");
    Add("b");
    TKroEvent event;
    // A new event has no bits in What, so the group passes it to no child. Setting EvTick is
    // enough to have it passed on.
    Group.HandleEvent(event);
    EXPECT_TRUE(Journal.empty());
    event.What = EvTick;
    Group.HandleEvent(event);
    Group.LoadTexts();
    Group.Reset();
    // Each call goes through all children before the next one starts, in the order they were
    // appended.
    EXPECT_EQ(Journal,
        (std::vector<std::string> { "event a", "event b", "texts a", "texts b", "reset a", "reset b" }));
}

TEST_F(OwningListTest, ClearAndDestructorDeleteEveryChildInOrder)
{
    Add("a");
    Add("b");
    Group.Clear();
    EXPECT_EQ(Group.First, nullptr);
    EXPECT_EQ(Journal, (std::vector<std::string> { "delete a", "delete b" }));

    // Emptied so that the entries below can only come from the destructor of the scoped group,
    // which runs at the closing brace.
    Journal.clear();
    {
        TKroOGroup scoped;
        scoped.Append(new Probe(Journal, "x"));
        scoped.Append(new Probe(Journal, "y"));
    }
    EXPECT_EQ(Journal, (std::vector<std::string> { "delete x", "delete y" }));
}

TEST(EventRecordTest, StartsEmptyAndClearsItsParts)
{
    TKroEvent event;
    for (uint32_t field : { event.What, uint32_t(event.TickBits), event.TouchState, event.TouchX, event.TouchY,
             event.Command, event.LastCommand, event.NotifyBits, event.NotifyValue, event.AlarmWord, event.PassFlags,
             event.UnitCommand, event.UnitCommandSource, event.SignalWord, event.CloseRequest })
        EXPECT_EQ(field, 0u);
    // Three bits from different sources, so that each clearing call can be seen to take away its
    // own and keep the others.
    event.What = EvTouch | EvTick | EvAlarmSignal;
    event.TouchState = TouchDown;
    event.SignalWord = SignalProcessAlarm | SignalExternalRegeneration;

    // Drops the touch bit and the touch state; the tick and alarm bits stay.
    event.ClearInput();
    EXPECT_EQ(event.What, uint32_t(EvTick | EvAlarmSignal));
    EXPECT_EQ(event.TouchState, 0u);

    // Drops the alarm bit together with its signal word, so that only the tick is left.
    event.ClearAlarmSignal();
    EXPECT_EQ(event.What, uint32_t(EvTick));
    EXPECT_EQ(event.SignalWord, 0u);
}

} // namespace
