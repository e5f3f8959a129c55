#pragma once

#include "gui/TKroDialog.h"
#include "gui/TKroScroller.h"
#include "gui/TKroTabDialog.h"

#include <cstdint>

class TKroBitMap;
class TKroElement;
class TKroRelatedObject;
class TKroRelatedObjectList;

// The views over a related-object list: the operator ticks what the owner
// (an alarm output, the recorder, a log, a phase) is to use of each control
// of the installation. The ticks change only each object's requested state;
// closing or applying the view commits them, so the owner keeps working with
// its old choice while the view is open. Objects whose control is not
// enabled get no row or tab and keep their state.

// A plain dialog with a row per enabled object whose capability flags share
// a bit with the mask.
class TKroDialogRelatedObject : public TKroDialog {
public:
    TKroDialogRelatedObject(TKroRelatedObjectList& list, const char* title, uint32_t number, uint32_t mask,
        TKroRect bounds, int32_t firstRowY);

    // CmClose commits every object, after the dialog's own handling.
    void HandleEvent(TKroEvent& event) override;

    TKroRelatedObjectList& List;
    int32_t FirstRowY;
};

// A page with a row per enabled object whose capability flags hold every
// bit of the mask; the owner applies it.
class TKroScrollerRelatedObject : public TKroScroller {
public:
    TKroScrollerRelatedObject(TKroRelatedObjectList& list, uint32_t numberBase, uint32_t mask, const char* title,
        TKroRect bounds, int32_t firstRowY);

    // Commits every object; answers 1 when any of them changed.
    int Apply() override;
    // Every object of the list is told a running number from the number base
    // + 4 on (its control may take numbers from it); the matching ones get a
    // row.
    virtual void BuildRows();

    TKroRelatedObjectList& List;
    uint32_t Mask;
    int32_t FirstRowY;
    uint32_t NumberBase;
};

// The tab of one related object: the control's name, the object's widget
// number shown while its page is open, and a tick while the object is
// chosen.
class TKroTabItemRelatedObject : public TKroTabItem {
public:
    TKroTabItemRelatedObject(TKroRelatedObject& object, int32_t row, TKroView* page);

    void Draw() override;
    const char* GetText() override;
    // Commits the object's requested state.
    int Apply() override;
    // None while no enable bit of the requested state is set; the tick on
    // yellow for the highlighted tab, on white for the others.
    virtual TKroBitMap* GetCheckGlyph();

    TKroRelatedObject& Object;
};

// The program dialog of an alarm output or the recorder: a tab per enabled
// object whose capability flags share a bit with the mask, showing the
// object's own page (an object without a page gets no tab). Numbered with
// the element's "wnp"; closing commits every tab's object.
class TKroTabDialogRelatedObject : public TKroTabDialog {
public:
    TKroTabDialogRelatedObject(TKroElement& element, uint32_t mask, const char* title, TKroRect bounds);

    void HandleEvent(TKroEvent& event) override;
};
