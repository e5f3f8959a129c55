#pragma once

#include "gui/TKroScroller.h"

#include <cstdint>

class TKroRelatedObjectList;

// The text page in the client area of a unit's window. It shows the
// information view of its source (the unit's current process), brings every
// element's status up to date once a second and when the alarm message
// dialog has closed, and has the scheme and the elements redrawn over it
// after it was drawn.
class TKroUnitInfo : public TKroScrollerText {
public:
    // The argument the page asks its source's information view with.
    static constexpr int32_t InformationViewArgument = 40;

    TKroUnitInfo(TKroRect bounds, TKroRelatedObjectList* referenceList);

    void HandleEvent(TKroEvent& event) override;
    void Draw() override;

    // Empties the page, then inserts the source's information view when it
    // gives one.
    virtual void Refill();
    // Every element of the element list updates its status.
    virtual void UpdateAllElements();
    virtual void SetSource(TKroView* source);

    TKroView* GetSource() const { return Source; }
    TKroRelatedObjectList* GetReferenceList() const { return ReferenceList; }

private:
    TKroRelatedObjectList* ReferenceList;
    TKroView* Source = nullptr;
};
