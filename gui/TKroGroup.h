#pragma once

#include "TKroView.h"

// A view that owns a doubly linked list of child views with one current
// (focused) child. The first child is the bottom of the stacking order and is
// drawn first; the last child is on top and is served first by events.
// Clearing or destroying the group deletes its children.
class TKroGroup : public TKroView {
public:
    explicit TKroGroup(TKroRect bounds);
    ~TKroGroup() override;

    void HandleEvent(TKroEvent& event) override;
    void LoadTexts() override;
    void Clear() override;
    int RemoveChild(TKroView* view) override;
    void Draw() override;
    void MoveBy(TKroPoint offset) override;
    void ShiftBy(TKroPoint offset) override;
    void SelectNext() override;
    void SelectPrevious() override;
    void Enable() override;
    void Disable() override;
    void Expose() override;
    void Conceal() override;
    void SetState(uint32_t bits) override;
    void ClearState(uint32_t bits) override;
    void Activate() override;
    void Deactivate() override;
    void Unhighlight() override;
    void SettingsChanged() override;

    // Appends on top of the stacking order.
    virtual void Insert(TKroView* view);
    // Puts the view at the bottom and makes it current when it is selectable.
    virtual void InsertFirst(TKroView* view);
    virtual int Contains(TKroView* view);
    // Unlinks a child without deleting it; its bounds become owner-relative
    // again. The view is not checked to be a child (RemoveChild does that).
    // An override unlinks through this one, so that an event fan-out learns
    // that the child it serves has gone.
    virtual void Remove(TKroView* view);
    virtual TKroView* RemoveLast();

    TKroView* Current = nullptr;
    TKroView* First = nullptr;
    TKroView* Last = nullptr;

protected:
    // Links the view on top, makes the group its owner and its bounds absolute.
    void AppendChild(TKroView* view);
    // Hands the event to every child that `serves` accepts, from the top of
    // the stacking order down, or from the first child up. The next child is
    // read after each one was served; a child that left the group while it
    // was served ends the walk.
    template <class Filter> void ServeChildren(TKroEvent& event, bool firstUp, Filter serves);

private:
    // The child an event fan-out is serving; a fan-out started from within a
    // child's handling links to the one it interrupted.
    struct FanOut {
        TKroView* Child;
        FanOut* Outer;
    };

    void FreeChildren();
    // A child that leaves the group (every child for none) ends the fan-outs
    // serving it.
    void ForgetServed(TKroView* view);

    FanOut* Serving = nullptr;
};

template <class Filter> void TKroGroup::ServeChildren(TKroEvent& event, bool firstUp, Filter serves)
{
    FanOut walk { firstUp ? First : Last, Serving };
    Serving = &walk;
    while (walk.Child) {
        if (serves(walk.Child))
            walk.Child->HandleEvent(event);
        if (walk.Child)
            walk.Child = firstUp ? walk.Child->Next : walk.Child->Previous;
    }
    Serving = walk.Outer;
}
