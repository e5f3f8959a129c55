/*
 * Checks how views and groups behave as a tree: linking, coordinates, focus, event and drawing
 * order, state bits, isolation requests and ownership. Most tests insert probes into a group, call
 * one operation on the group and then compare the journal the probes wrote, or read links, bounds
 * and state bits directly. A group owns what is inserted into it and deletes it; a view taken out
 * with Remove belongs to the test. Since probes write to the journal even while being deleted, a
 * journal has to outlive the group that holds them.
 */
#include "core/TKroEvent.h"
#include "gui/TKroGroup.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

// A leaf view that writes down what reaches it. It may consume a touch, as a
// touch view does.
class Probe : public TKroView {
public:
    Probe(Journal& journal, std::string tag, TKroRect bounds = {})
        : TKroView(bounds)
        , Log(journal)
        , Tag(std::move(tag))
    {
    }
    ~Probe() override { Log.push_back("delete " + Tag); }

    void HandleEvent(TKroEvent& event) override
    {
        // The journal line and the copy in Seen are both taken before the touch is consumed, so
        // they show the event as it arrived.
        Log.push_back("event " + Tag + ((event.What & EvTouch) ? " touch" : ""));
        Seen.push_back(event);
        if (ConsumesTouch)
            event.ClearInput();
        // The action comes last because it may delete this very probe; no member is used after it.
        if (Action)
            Action();
    }
    void Draw() override { Log.push_back("draw " + Tag); }
    void LoadTexts() override { Log.push_back("texts " + Tag); }
    void Clear() override { Log.push_back("clear " + Tag); }
    void SettingsChanged() override { Log.push_back("settings " + Tag); }
    void Unhighlight() override { Log.push_back("unhighlight " + Tag); }

    bool ConsumesTouch = false;
    // Runs after the view has written the event down.
    std::function<void()> Action;
    std::vector<TKroEvent> Seen;

private:
    // Held by reference, because the destructor still writes to it.
    Journal& Log;
    std::string Tag;
};

// A group that writes down its own clearing and deletion, so the order of
// freeing a nested tree can be seen.
class TracedGroup : public TKroGroup {
public:
    TracedGroup(Journal& journal, std::string tag, TKroRect bounds = {})
        : TKroGroup(bounds)
        , Log(journal)
        , Tag(std::move(tag))
    {
    }
    // This body runs before the base destructor, so children still present would be logged after
    // their group. In the clearing test they are already gone by then, and "delete inner" follows
    // "delete deep".
    ~TracedGroup() override { Log.push_back("delete " + Tag); }
    void Clear() override
    {
        Log.push_back("clear " + Tag);
        TKroGroup::Clear();
    }

private:
    Journal& Log;
    std::string Tag;
};

std::vector<TKroView*> Children(const TKroGroup& group)
{
    std::vector<TKroView*> children;
    for (TKroView* child = group.First; child; child = child->Next)
        children.push_back(child);
    return children;
}

// Walks the list backwards, so a broken previous link shows up too.
std::vector<TKroView*> ChildrenBackwards(const TKroGroup& group)
{
    // Each view goes in at the front, which turns the backward walk into first-to-last order and
    // makes the result comparable with Children.
    std::vector<TKroView*> children;
    for (TKroView* child = group.Last; child; child = child->Previous)
        children.insert(children.begin(), child);
    return children;
}

// Checks one order three ways: along Next from First, along Previous from Last, and by the Owner
// of each view. With an empty list it asks that First and Last are both null.
void ExpectLinks(const TKroGroup& group, const std::vector<TKroView*>& expected)
{
    EXPECT_EQ(Children(group), expected);
    EXPECT_EQ(ChildrenBackwards(group), expected);
    for (TKroView* child : expected)
        EXPECT_EQ(child->Owner, &group);
}

class ViewTreeTest : public ::testing::Test {
protected:
    // Declared before Group and so destroyed after it: the group's destructor deletes the probes,
    // which still write here.
    Journal Log;
    // The top left corner (100, 50) is the offset that a child's bounds gain on insertion.
    TKroGroup Group { TKroRect { 100, 50, 499, 349 } };

    // Group owns the new probe. The returned pointer stays usable until the group deletes it; a
    // test that removes the probe has to delete it or insert it again.
    Probe* Add(const std::string& tag, TKroRect bounds = {})
    {
        auto* probe = new Probe(Log, tag, bounds);
        Group.Insert(probe);
        return probe;
    }
};

TEST(ViewConstruction, PlainViewStartsEnabledSelectableExposedAndUnowned)
{
    TKroView view(TKroRect { 1, 2, 3, 4 });
    EXPECT_EQ(view.State, 0x8091u);
    EXPECT_EQ(view.Bounds(), (TKroRect { 1, 2, 3, 4 }));
    EXPECT_EQ(view.Owner, nullptr);
    EXPECT_EQ(view.Previous, nullptr);
    EXPECT_EQ(view.Next, nullptr);
}

TEST(ViewConstruction, GroupIsNotSelectableAndStartsEmpty)
{
    TKroGroup group(TKroRect { 1, 2, 3, 4 });
    // The difference from the 0x8091 of a plain view is 0x10, the selectable bit, which is why
    // inserting a group leaves the focus alone.
    EXPECT_EQ(group.State, 0x8081u);
    EXPECT_EQ(group.First, nullptr);
    EXPECT_EQ(group.Last, nullptr);
    EXPECT_EQ(group.Current, nullptr);
}

TEST(ViewDefaults, AnswersOfAPlainView)
{
    TKroView view(TKroRect { 0, 0, 9, 9 });
    EXPECT_EQ(view.GetValue(), 0xFFFFu);
    EXPECT_EQ(view.GetPage(), &view);
    // These three texts are empty strings, while GetValueText below answers null, so a caller has
    // to test that one before reading it.
    EXPECT_STREQ(view.GetText(), "");
    EXPECT_STREQ(view.GetShortText(), "");
    EXPECT_STREQ(view.GetStatusText(), "");
    EXPECT_EQ(view.GetValueText(), nullptr);
    EXPECT_EQ(view.CreateEditorPage(TKroRect {}), nullptr);
    EXPECT_EQ(view.CreateRelationDialog(), nullptr);
    EXPECT_EQ(view.CreateProgramDialog(), nullptr);
    EXPECT_EQ(view.CreateManualMenu(), nullptr);
    EXPECT_EQ(view.RemoveChild(&view), 0);
    EXPECT_EQ(view.IsModified(), 0);
    EXPECT_EQ(view.UpdateStatus(), 0);
    EXPECT_EQ(view.TakeModeChange(), 0);
    EXPECT_EQ(view.Apply(), 0);
    // The answer does not follow the enabled bit: it is 0 although State, 0x8091, has bit 0x0001
    // set, the one Disable clears.
    EXPECT_EQ(view.IsEnabled(), 0);
    EXPECT_EQ(view.State, 0x8091u) << "the queries change nothing";
}

TEST(ViewDefaults, PlainStateOperationsChangeOnlyTheirBits)
{
    // The expected words give the bits away: Disable drops 0x0001 and Conceal 0x0080. SetState
    // adds 0x60 besides VsActive, and since Deactivate then takes 0x20 off, that is VsHighlighted
    // and 0x40 is VsMarked.
    TKroView view(TKroRect {});
    view.Disable();
    EXPECT_EQ(view.State, 0x8090u);
    view.Enable();
    view.Conceal();
    EXPECT_EQ(view.State, 0x8011u);
    view.Expose();
    view.SetState(VsActive | VsHighlighted | VsMarked);
    EXPECT_EQ(view.State, 0x80F1u | VsActive);
    view.Deactivate();
    EXPECT_EQ(view.State, 0x80D1u) << "Deactivate clears Active and Highlighted, nothing else";
    view.Activate();
    EXPECT_TRUE(view.State & VsActive);
    view.ClearState(VsMarked | VsActive);
    EXPECT_EQ(view.State, 0x8091u);
}

TEST_F(ViewTreeTest, InsertionMakesBoundsAbsoluteAndRemovalRestoresThem)
{
    Probe* view = Add("a", TKroRect { 10, 20, 30, 40 });
    EXPECT_EQ(view->Bounds(), (TKroRect { 110, 70, 130, 90 }));
    EXPECT_EQ(view->Owner, &Group);

    // Remove takes the offset off again, 110 - 100 = 10 and 70 - 50 = 20. Without that, each
    // further insertion would push the view on by another (100, 50).
    Group.Remove(view);
    EXPECT_EQ(view->Bounds(), (TKroRect { 10, 20, 30, 40 }));
    EXPECT_EQ(view->Owner, nullptr);
    EXPECT_EQ(Group.First, nullptr);
    EXPECT_EQ(Group.Last, nullptr);

    Group.Insert(view);
    EXPECT_EQ(view->Bounds(), (TKroRect { 110, 70, 130, 90 })) << "re-insertion moves it once again";
}

TEST_F(ViewTreeTest, InsertingAGroupMovesItsWholeSubtree)
{
    auto* inner = new TKroGroup(TKroRect { 10, 10, 109, 59 });
    auto* leaf = new Probe(Log, "leaf", TKroRect { 5, 6, 15, 16 });
    // The leaf goes in while inner has no owner yet, so it gains only inner's corner: 5 + 10 = 15
    // and 6 + 10 = 16. Inserting inner later adds (100, 50) to both, which takes the leaf to (115,
    // 66).
    inner->Insert(leaf);
    EXPECT_EQ(leaf->Bounds(), (TKroRect { 15, 16, 25, 26 }));

    Group.Insert(inner);
    EXPECT_EQ(inner->Bounds(), (TKroRect { 110, 60, 209, 109 }));
    EXPECT_EQ(leaf->Bounds(), (TKroRect { 115, 66, 125, 76 }));

    Group.Remove(inner);
    EXPECT_EQ(inner->Bounds(), (TKroRect { 10, 10, 109, 59 }));
    EXPECT_EQ(leaf->Bounds(), (TKroRect { 15, 16, 25, 26 }));
    // After Remove the test owns inner; deleting it deletes the leaf as well.
    delete inner;
}

TEST_F(ViewTreeTest, NullViewsAreIgnored)
{
    Group.Insert(nullptr);
    Group.InsertFirst(nullptr);
    EXPECT_EQ(Group.First, nullptr);
    EXPECT_EQ(Group.RemoveChild(nullptr), 0);
    EXPECT_EQ(Group.RemoveLast(), nullptr);
}

TEST_F(ViewTreeTest, FirstSelectableViewBecomesCurrent)
{
    Probe* a = Add("a");
    Probe* b = Add("b");
    EXPECT_EQ(Group.Current, a);
    EXPECT_TRUE(a->State & VsCurrent);
    EXPECT_FALSE(b->State & VsCurrent);
    ExpectLinks(Group, { a, b });
}

TEST_F(ViewTreeTest, UnselectableViewsDoNotTakeTheFocus)
{
    auto* label = new Probe(Log, "label");
    // The bit has to be cleared before Insert, because Insert decides there and then whether the
    // view becomes current.
    label->State &= ~VsSelectable;
    Group.Insert(label);
    EXPECT_EQ(Group.Current, nullptr);
    Probe* b = Add("b");
    EXPECT_EQ(Group.Current, b);
    auto* inner = new TKroGroup(TKroRect {});
    Group.Insert(inner);
    EXPECT_EQ(Group.Current, b) << "a group never becomes current through insertion";
}

TEST_F(ViewTreeTest, InsertFirstPutsTheViewAtTheBottomAndTakesTheFocus)
{
    Probe* a = Add("a", TKroRect { 1, 1, 2, 2 });
    auto* b = new Probe(Log, "b", TKroRect { 3, 3, 4, 4 });
    // Unlike Insert, which leaves an existing current child in place, InsertFirst moves the focus
    // to the new view. First in the list also means drawn first and served last.
    Group.InsertFirst(b);
    ExpectLinks(Group, { b, a });
    EXPECT_EQ(Group.Current, b);
    EXPECT_TRUE(b->State & VsCurrent);
    EXPECT_FALSE(a->State & VsCurrent);
    EXPECT_EQ(b->Bounds(), (TKroRect { 103, 53, 104, 54 }));
}

TEST_F(ViewTreeTest, InsertFirstOfAnUnselectableViewKeepsTheCurrentReference)
{
    Probe* a = Add("a");
    auto* label = new Probe(Log, "label");
    label->State &= ~VsSelectable;
    Group.InsertFirst(label);
    ExpectLinks(Group, { label, a });
    // Current and the VsCurrent bit are separate records. Here Current still points to a while no
    // child carries the bit, so one cannot be derived from the other.
    EXPECT_EQ(Group.Current, a);
    EXPECT_FALSE(a->State & VsCurrent) << "the old current child loses its mark all the same";
    EXPECT_FALSE(label->State & VsCurrent);
}

TEST_F(ViewTreeTest, InsertFirstIntoAnEmptyGroup)
{
    auto* a = new Probe(Log, "a");
    Group.InsertFirst(a);
    ExpectLinks(Group, { a });
    EXPECT_EQ(Group.Current, a);
}

TEST_F(ViewTreeTest, RemoveUnlinksFromEveryPosition)
{
    // index is the view to take out, left holds the indices that must remain, in list order.
    struct Case {
        const char* name;
        int index;
        std::vector<int> left;
    };
    const Case cases[] = {
        { "first", 0, { 1, 2 } },
        { "middle", 1, { 0, 2 } },
        { "last", 2, { 0, 1 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The corner (10, 10) is not zero on purpose: the probes have empty bounds, sit at (10,
        // 10) while inserted, and must come back to zero when removed.
        TKroGroup group(TKroRect { 10, 10, 20, 20 });
        Probe* views[3];
        for (int i = 0; i < 3; ++i) {
            views[i] = new Probe(Log, std::to_string(i));
            group.Insert(views[i]);
        }
        group.Remove(views[c.index]);
        std::vector<TKroView*> expected;
        for (int i : c.left)
            expected.push_back(views[i]);
        ExpectLinks(group, expected);
        EXPECT_EQ(views[c.index]->Previous, nullptr);
        EXPECT_EQ(views[c.index]->Next, nullptr);
        EXPECT_EQ(views[c.index]->Owner, nullptr);
        EXPECT_EQ(views[c.index]->Bounds(), TKroRect {});
        // The removed view is the test's to delete; the other two go with the local group at the
        // end of the pass.
        delete views[c.index];
    }
}

TEST_F(ViewTreeTest, RemovingTheOnlyChildEmptiesTheGroup)
{
    Probe* a = Add("a");
    Group.Remove(a);
    EXPECT_EQ(Group.First, nullptr);
    EXPECT_EQ(Group.Last, nullptr);
    EXPECT_EQ(Group.Current, nullptr);
    delete a;
}

TEST_F(ViewTreeTest, RemovingTheCurrentChildClearsTheFocus)
{
    Probe* a = Add("a");
    Probe* b = Add("b");
    // No successor is chosen on removal. Although b is selectable, Current stays null until a
    // later insertion fills it.
    Group.Remove(a);
    EXPECT_EQ(Group.Current, nullptr);
    EXPECT_FALSE(a->State & VsCurrent);
    delete a;
    Probe* c = Add("c");
    EXPECT_EQ(Group.Current, c) << "the next selectable view takes the free focus";
    EXPECT_FALSE(b->State & VsCurrent);
}

TEST_F(ViewTreeTest, RemoveLastReturnsTheTopmostChildInOwnerCoordinates)
{
    Probe* a = Add("a", TKroRect { 1, 1, 2, 2 });
    Probe* b = Add("b", TKroRect { 3, 3, 4, 4 });
    Probe* c = Add("c", TKroRect { 5, 5, 6, 6 });
    TKroView* removed = Group.RemoveLast();
    EXPECT_EQ(removed, c);
    EXPECT_EQ(c->Bounds(), (TKroRect { 5, 5, 6, 6 }));
    EXPECT_EQ(c->Owner, nullptr);
    ExpectLinks(Group, { a, b });
    // The offset is taken off the removed child alone; b keeps its absolute bounds.
    EXPECT_EQ(b->Bounds(), (TKroRect { 103, 53, 104, 54 }));
    EXPECT_EQ(b->Next, nullptr);
    delete c;
}

TEST_F(ViewTreeTest, RemoveChildRemovesOnlyChildren)
{
    Probe* a = Add("a");
    // Lives on the stack, so it must never end up in the group, which would delete it.
    Probe stranger(Log, "stranger", TKroRect { 7, 7, 8, 8 });
    EXPECT_EQ(Group.Contains(&stranger), 0);
    EXPECT_EQ(Group.RemoveChild(&stranger), 0);
    // A refused removal must not subtract the group's offset, which would turn 7 into -93.
    EXPECT_EQ(stranger.Bounds(), (TKroRect { 7, 7, 8, 8 }));
    EXPECT_EQ(Group.Contains(a), 1);
    EXPECT_EQ(Group.RemoveChild(a), 1);
    EXPECT_EQ(Group.Contains(a), 0);
    EXPECT_EQ(Group.First, nullptr);
    delete a;
}

TEST_F(ViewTreeTest, EventsGoFromTheTopmostChildDown)
{
    Add("a");
    Add("b");
    Add("c");
    TKroEvent event;
    event.What = EvTick;
    Group.HandleEvent(event);
    // The order is the reverse of insertion: the child drawn last lies on top and is asked first.
    EXPECT_EQ(Log, (Journal { "event c", "event b", "event a" }));
}

TEST_F(ViewTreeTest, AConsumedTouchDoesNotReachViewsBehind)
{
    Probe* a = Add("a");
    Probe* b = Add("b");
    Add("c");
    // One event object is passed by reference from child to child, so what b clears is gone for a.
    // ClearInput drops the touch bit and TouchState but leaves the tick, the command bit and the
    // command number.
    b->ConsumesTouch = true;
    TKroEvent event;
    event.What = EvTouch | EvTick | EvCommand;
    event.TouchState = TouchDown;
    event.Command = 60001;
    Group.HandleEvent(event);
    EXPECT_EQ(Log, (Journal { "event c touch", "event b touch", "event a" }));
    ASSERT_EQ(a->Seen.size(), 1u);
    EXPECT_EQ(a->Seen[0].What, uint32_t(EvTick | EvCommand)) << "the rest of the request still arrives";
    EXPECT_EQ(a->Seen[0].TouchState, 0u);
    EXPECT_EQ(a->Seen[0].Command, 60001u);
}

TEST_F(ViewTreeTest, AnEmptyRequestReachesNoChild)
{
    Add("a");
    Add("b");
    // What is left as constructed. A command number without its EvCommand bit does not make a
    // request.
    TKroEvent event;
    event.Command = 60001;
    Group.HandleEvent(event);
    EXPECT_TRUE(Log.empty());
}

// A child that changes the list while it is served: the view below is read
// after the child, so the walk follows the list as the child left it.
TEST(ViewFanOut, AChildThatChangesTheListIsFollowedAsItLeftIt)
{
    using Views = std::map<std::string, Probe*>;
    // Action gets the map by reference so that it can keep it in step with the list: a deleted
    // probe must leave the map, as the check at the end goes through its pointers. Left names the
    // children expected to remain, first to last.
    struct Case {
        const char* Name;
        const char* Actor;
        std::function<void(TKroGroup&, Views&, Journal&)> Action;
        Journal Expected;
        std::vector<std::string> Left;
    };
    const Case cases[] = {
        { "removes and deletes the view below it", "c",
            [](TKroGroup& group, Views& views, Journal&) {
                // By the time c has finished, its Previous link leads to a, so the walk goes on
                // there and does not touch the deleted b.
                group.Remove(views["b"]);
                delete views["b"];
                views.erase("b");
            },
            { "event c", "delete b", "event a" }, { "a", "c" } },
        { "removes itself", "b",
            [](TKroGroup& group, Views& views, Journal&) {
                // The view belongs to whoever removed it.
                group.Remove(views["b"]);
                // Kept under a second name so that the end of the pass can delete it. Removal
                // clears b's links, so the walk finds nothing below b, and a is not served.
                views["removed"] = views["b"];
            },
            { "event c", "event b" }, { "a", "c" } },
        { "removes and deletes itself", "b",
            [](TKroGroup& group, Views& views, Journal&) {
                // As with plain removal the walk ends here, and a gets no event although it is
                // still in the group.
                group.Remove(views["b"]);
                delete views["b"];
                views.erase("b");
            },
            { "event c", "event b", "delete b" }, { "a", "c" } },
        { "clears the whole group", "b", [](TKroGroup& group, Views& views, Journal&) {
                // This deletes b while its own handler is running, and the walk has to stop
                // without serving a child that no longer exists.
                group.Clear();
                views.clear();
            },
            { "event c", "event b", "clear a", "delete a", "clear b", "delete b", "clear c", "delete c" }, {} },
        { "puts a view in front of the first child", "a",
            [](TKroGroup& group, Views& views, Journal& log) {
                views["x"] = new Probe(log, "x");
                // When a is called nothing lies below it; afterwards its Previous link leads to x,
                // so the new view gets the same event.
                group.InsertFirst(views["x"]);
            },
            { "event c", "event b", "event a", "event x" }, { "x", "a", "b", "c" } },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Journal log;
        TKroGroup group(TKroRect {});
        Views views;
        for (const char* tag : { "a", "b", "c" }) {
            views[tag] = new Probe(log, tag);
            group.Insert(views[tag]);
        }
        // The stored lambda only forwards to the case's Action. That one lives in cases and
        // outlives a probe that is deleted, together with its own stored lambda, while the call is
        // running.
        views[test.Actor]->Action = [&group, &views, &log, &test] { test.Action(group, views, log); };

        TKroEvent event;
        event.What = EvTick;
        group.HandleEvent(event);
        EXPECT_EQ(log, test.Expected);
        // Turns the remaining children into tags by looking their pointers up in the map; the
        // order comes from the list, not from the map.
        std::vector<std::string> left;
        for (TKroView* child : Children(group))
            for (const auto& [tag, view] : views)
                if (view == child)
                    left.push_back(tag);
        EXPECT_EQ(left, test.Left);
        EXPECT_EQ(ChildrenBackwards(group), Children(group));
        // The group no longer owns this one. count is used for the test because operator[] would
        // add a null entry.
        if (views.count("removed"))
            delete views["removed"];
    }
}

TEST_F(ViewTreeTest, NestedGroupsPassEventsAndDrawingThrough)
{
    Add("a");
    auto* inner = new TKroGroup(TKroRect {});
    inner->Insert(new Probe(Log, "inner1"));
    inner->Insert(new Probe(Log, "inner2"));
    Group.Insert(inner);
    Add("c");

    TKroEvent event;
    event.What = EvTick;
    Group.HandleEvent(event);
    // The nested group is served in its place between c and a, and passes the event to its own
    // children topmost first. Drawing below gives exactly the reverse order.
    EXPECT_EQ(Log, (Journal { "event c", "event inner2", "event inner1", "event a" }));

    Log.clear();
    Group.Draw();
    EXPECT_EQ(Log, (Journal { "draw a", "draw inner1", "draw inner2", "draw c" }));
}

TEST_F(ViewTreeTest, DrawingGoesFirstToLastWhateverTheExposure)
{
    Add("a");
    Add("b");
    // Cleared directly in the group's own word; Conceal would have reached the children too.
    Group.State &= ~VsExposed;
    Group.Draw();
    EXPECT_EQ(Log, (Journal { "draw a", "draw b" })) << "each child decides whether it paints";
}

TEST_F(ViewTreeTest, StateChangesReachTheWholeSubtree)
{
    Probe* a = Add("a");
    auto* inner = new TKroGroup(TKroRect {});
    auto* deep = new Probe(Log, "deep");
    inner->Insert(deep);
    Group.Insert(inner);

    // SetState, ClearState, Conceal and Expose change the group itself and go down through nested
    // groups, unlike Enable and Disable in the next test.
    Group.SetState(VsRedraw | VsMarked);
    for (TKroView* view : std::vector<TKroView*> { &Group, a, inner, deep })
        EXPECT_EQ(view->State & (VsRedraw | VsMarked), uint32_t(VsRedraw | VsMarked));

    Group.ClearState(VsMarked);
    for (TKroView* view : std::vector<TKroView*> { &Group, a, inner, deep }) {
        EXPECT_FALSE(view->State & VsMarked);
        EXPECT_TRUE(view->State & VsRedraw);
    }

    Group.Conceal();
    for (TKroView* view : std::vector<TKroView*> { &Group, a, inner, deep })
        EXPECT_FALSE(view->State & VsExposed);
    Group.Expose();
    for (TKroView* view : std::vector<TKroView*> { &Group, a, inner, deep })
        EXPECT_TRUE(view->State & VsExposed);
}

TEST_F(ViewTreeTest, EnableAndDisableReachOnlyTheChildren)
{
    Probe* a = Add("a");
    auto* inner = new TKroGroup(TKroRect {});
    auto* deep = new Probe(Log, "deep");
    inner->Insert(deep);
    Group.Insert(inner);

    // Both groups keep their own enabled bit. The call passes through inner to deep, so a disabled
    // subtree cannot be recognised by the group's State.
    Group.Disable();
    EXPECT_TRUE(Group.State & VsEnabled);
    EXPECT_TRUE(inner->State & VsEnabled);
    EXPECT_FALSE(a->State & VsEnabled);
    EXPECT_FALSE(deep->State & VsEnabled);

    Group.Enable();
    EXPECT_TRUE(a->State & VsEnabled);
    EXPECT_TRUE(deep->State & VsEnabled);
}

TEST_F(ViewTreeTest, ActivationSparesTheGroupAndDeactivationSparesTheCurrentChild)
{
    Probe* a = Add("a");
    Probe* b = Add("b");
    ASSERT_EQ(Group.Current, a);

    Group.Activate();
    EXPECT_FALSE(Group.State & VsActive);
    EXPECT_TRUE(a->State & VsActive);
    EXPECT_TRUE(b->State & VsActive);

    a->State |= VsHighlighted;
    b->State |= VsHighlighted;
    // Set by hand, since Activate has just left the group's own bit clear; this shows that
    // Deactivate does not clear it either.
    Group.State |= VsActive;
    Group.Deactivate();
    EXPECT_TRUE(Group.State & VsActive);
    // As the current child, a keeps both bits, while b loses both.
    EXPECT_EQ(a->State & (VsActive | VsHighlighted), uint32_t(VsActive | VsHighlighted));
    EXPECT_FALSE(b->State & (VsActive | VsHighlighted));
}

TEST_F(ViewTreeTest, NoticesReachEveryChildInOrder)
{
    Add("a");
    Add("b");
    Group.LoadTexts();
    Group.SettingsChanged();
    Group.Unhighlight();
    // Notices run first to last, like drawing and against the direction of events.
    EXPECT_EQ(Log,
        (Journal { "texts a", "texts b", "settings a", "settings b", "unhighlight a", "unhighlight b" }));
}

TEST_F(ViewTreeTest, SelectNextWrapsToTheNextEnabledSelectableChild)
{
    Probe* a = Add("a");
    Probe* b = Add("b");
    Probe* c = Add("c");
    b->State &= ~VsEnabled;
    // From a the walk passes the disabled b and stops at c.
    Group.SelectNext();
    EXPECT_EQ(Group.Current, c) << "a disabled child is skipped";
    EXPECT_FALSE(a->State & VsCurrent);
    EXPECT_TRUE(c->State & VsCurrent);

    Group.SelectNext();
    EXPECT_EQ(Group.Current, a) << "from the last child the walk wraps to the first";
    EXPECT_TRUE(a->State & VsCurrent);
    EXPECT_FALSE(c->State & VsCurrent);

    c->State &= ~VsSelectable;
    Group.SelectNext();
    EXPECT_EQ(Group.Current, a) << "with no other qualifying child the current one stays";
    EXPECT_TRUE(a->State & VsCurrent);
}

TEST_F(ViewTreeTest, SelectPreviousAcceptsAnEnabledUnselectableChild)
{
    Probe* a = Add("a");
    Probe* b = Add("b");
    Probe* c = Add("c");
    b->State &= ~VsSelectable;
    // SelectNext wants a selectable child, so it passes b and needs two steps, a to c to a.
    // SelectPrevious looks at the enabled bit alone and will stop at b.
    Group.SelectNext();
    Group.SelectNext();
    ASSERT_EQ(Group.Current, a);

    Group.SelectPrevious();
    EXPECT_EQ(Group.Current, c) << "from the first child the walk wraps to the last";
    Group.SelectPrevious();
    EXPECT_EQ(Group.Current, b);
    EXPECT_TRUE(b->State & VsCurrent);
    EXPECT_FALSE(c->State & VsCurrent);

    a->State &= ~VsEnabled;
    c->State &= ~VsEnabled;
    Group.SelectPrevious();
    EXPECT_EQ(Group.Current, b) << "no enabled child: nothing changes";
}

TEST_F(ViewTreeTest, SelectionWithoutACurrentChildDoesNothing)
{
    auto* label = new Probe(Log, "label");
    label->State &= ~VsSelectable;
    Group.Insert(label);
    Group.SelectNext();
    // The label is enabled, which would satisfy SelectPrevious; it stays unmarked because there is
    // no current child to start from.
    Group.SelectPrevious();
    EXPECT_EQ(Group.Current, nullptr);
    EXPECT_FALSE(label->State & VsCurrent);
}

TEST_F(ViewTreeTest, SelectionDoesNotPassStateToGrandchildren)
{
    Probe* a = Add("a");
    auto* inner = new TKroGroup(TKroRect {});
    // Groups lack this bit by default; without it SelectNext would pass inner by.
    inner->State |= VsSelectable;
    auto* deep = new Probe(Log, "deep");
    inner->Insert(deep);
    auto* label = new Probe(Log, "label");
    label->State &= ~VsSelectable;
    inner->Insert(label);
    Group.Insert(inner);
    ASSERT_EQ(Group.Current, a);
    Group.SelectNext();
    EXPECT_EQ(Group.Current, inner);
    EXPECT_TRUE(inner->State & VsCurrent);
    EXPECT_TRUE(deep->State & VsCurrent) << "deep stays current in its own group";
    EXPECT_FALSE(label->State & VsCurrent) << "the mark is set in the group's own word only";
    // The focus goes back to a. Clearing the mark through ClearState would run down the subtree
    // and take deep's mark as well.
    Group.SelectNext();
    EXPECT_TRUE(deep->State & VsCurrent);
}

TEST_F(ViewTreeTest, MoveByMovesTheSubtreeAndShiftByOnlyTheContent)
{
    Probe* row = Add("row", TKroRect { 0, 100, 99, 139 });
    auto* groupRow = new TKroGroup(TKroRect { 0, 140, 99, 179 });
    auto* cell = new Probe(Log, "cell", TKroRect { 10, 5, 20, 15 });
    groupRow->Insert(cell);
    Group.Insert(groupRow);
    ASSERT_EQ(row->Bounds(), (TKroRect { 100, 150, 199, 189 }));
    ASSERT_EQ(cell->Bounds(), (TKroRect { 110, 195, 120, 205 }));

    // The shift passes through the nested group to its cell, 195 - 40 = 155, while groupRow itself
    // stays at 190. MoveBy further down moves the group, its rows and the cell together.
    Group.ShiftBy(TKroPoint { 0, -40 });
    EXPECT_EQ(Group.Bounds(), (TKroRect { 100, 50, 499, 349 }));
    EXPECT_EQ(row->Bounds(), (TKroRect { 100, 110, 199, 149 }));
    EXPECT_EQ(groupRow->Bounds(), (TKroRect { 100, 190, 199, 229 })) << "a group row keeps its corners";
    EXPECT_EQ(cell->Bounds(), (TKroRect { 110, 155, 120, 165 }));

    Group.MoveBy(TKroPoint { 5, 5 });
    EXPECT_EQ(Group.Bounds(), (TKroRect { 105, 55, 504, 354 }));
    EXPECT_EQ(row->Bounds(), (TKroRect { 105, 115, 204, 154 }));
    EXPECT_EQ(groupRow->Bounds(), (TKroRect { 105, 195, 204, 234 }));
    EXPECT_EQ(cell->Bounds(), (TKroRect { 115, 160, 125, 170 }));
}

TEST_F(ViewTreeTest, BoundsAndSpansAreGivenRelativeToTheOwner)
{
    Probe* row = Add("row");
    // SetBounds and SetHorizontalSpan take owner-relative values, while Bounds answers in absolute
    // ones: 1 + 100 = 101 and 2 + 50 = 52. The span replaces left and right and keeps top and
    // bottom. A view without an owner gets no offset.
    row->SetBounds(TKroRect { 1, 2, 3, 4 });
    EXPECT_EQ(row->Bounds(), (TKroRect { 101, 52, 103, 54 }));
    row->SetHorizontalSpan(10, 20);
    EXPECT_EQ(row->Bounds(), (TKroRect { 110, 52, 120, 54 }));

    Probe loose(Log, "loose");
    loose.SetBounds(TKroRect { 1, 2, 3, 4 });
    EXPECT_EQ(loose.Bounds(), (TKroRect { 1, 2, 3, 4 }));
    loose.SetHorizontalSpan(10, 20);
    EXPECT_EQ(loose.Bounds(), (TKroRect { 10, 2, 20, 4 }));
}

// Stands for a scroller: it answers isolation requests itself.
class IsolatingGroup : public TKroGroup {
public:
    IsolatingGroup()
        : TKroGroup(TKroRect {})
    {
    }
    TKroView* IsolateChild(TKroView* view) override
    {
        // Only noted for the test, not owned; returning this ends the climb here.
        Isolated = view;
        return this;
    }
    TKroView* ReleaseIsolation() override
    {
        ++Released;
        return this;
    }
    TKroView* Isolated = nullptr;
    int Released = 0;
};

TEST(ViewIsolation, RequestsClimbUntilAGroupAnswersGivingTheViewTheyCameThrough)
{
    IsolatingGroup column;
    auto* tab = new TKroGroup(TKroRect {});
    auto* page = new TKroGroup(TKroRect {});
    auto* box = new TKroView(TKroRect {});
    page->Insert(box);
    tab->Insert(page);
    column.Insert(tab);

    TKroView other(TKroRect {});
    // The request starts at box and climbs through page and tab. What reaches column is the child
    // it came through, so &other is lost on the way.
    EXPECT_EQ(box->IsolateChild(&other), &column);
    EXPECT_EQ(column.Isolated, tab) << "the scroller gets its own child, not the argument";
    EXPECT_EQ(box->ReleaseIsolation(), &column);
    EXPECT_EQ(column.Released, 1);
}

TEST(ViewIsolation, WithoutAnAnsweringGroupTheRootAnswers)
{
    TKroGroup root(TKroRect {});
    auto* page = new TKroView(TKroRect {});
    root.Insert(page);
    // A null argument is accepted, and the topmost view answers with itself; a view without an
    // owner is its own root.
    EXPECT_EQ(page->IsolateChild(nullptr), &root);
    EXPECT_EQ(page->ReleaseIsolation(), &root);
    TKroView loose(TKroRect {});
    EXPECT_EQ(loose.IsolateChild(nullptr), &loose);
    EXPECT_EQ(loose.ReleaseIsolation(), &loose);
    EXPECT_TRUE(page->State & VsEnabled);
}

TEST(ViewOwnership, ClearingFreesNestedGroupsInnermostFirst)
{
    Journal log;
    TKroGroup root(TKroRect {});
    auto* inner = new TracedGroup(log, "inner");
    inner->Insert(new Probe(log, "deep"));
    root.Insert(new Probe(log, "a"));
    root.Insert(inner);
    root.Insert(new Probe(log, "c"));
    root.Insert(new Probe(log, "d"));

    // One child is finished, cleared and then deleted, before the next is begun. Clearing inner
    // empties it first, so deep is gone before inner is deleted.
    root.Clear();
    EXPECT_EQ(log,
        (Journal { "clear a", "delete a", "clear inner", "clear deep", "delete deep", "delete inner",
            "clear c", "delete c", "clear d", "delete d" }));
    EXPECT_EQ(root.First, nullptr);
    EXPECT_EQ(root.Last, nullptr);
    EXPECT_EQ(root.Current, nullptr);
}

TEST(ViewOwnership, DestroyingAGroupDeletesItsChildren)
{
    Journal log;
    {
        // The inner block ends the group's life before the journal is compared. The destructor
        // clears each child before deleting it, just as Clear does.
        TKroGroup root(TKroRect {});
        root.Insert(new Probe(log, "a"));
        root.Insert(new Probe(log, "b"));
    }
    EXPECT_EQ(log, (Journal { "clear a", "delete a", "clear b", "delete b" }));
}

TEST(ViewOwnership, ARemovedViewBelongsToWhoeverRemovedIt)
{
    Journal log;
    auto* kept = new Probe(log, "kept");
    {
        TKroGroup root(TKroRect {});
        root.Insert(new Probe(log, "a"));
        root.Insert(kept);
        root.Remove(kept);
    }
    EXPECT_EQ(log, (Journal { "clear a", "delete a" }));
    // Deleted after the comparison, so its own "delete kept" does not appear in the journal
    // checked above.
    delete kept;
}

} // namespace
