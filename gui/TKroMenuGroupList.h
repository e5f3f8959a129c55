#pragma once

#include "TKroMenu.h"

#include <memory>
#include <string>

// List mode of a group list whose option is not available: the list shows
// the lines of "[MenuNotActiv]" instead of rows.
constexpr uint32_t GroupListNotActive = 0xFFFF;

// A menu with one row per child of an element group (the element list or a
// module) whose capability flags meet the kind mask, that is enabled and
// that offers what the list is for. With no such child, three lines of the
// empty-list section explain why.
//
// The rows are built by BuildRows, which asks the virtual AcceptsElement and
// CreateRow; a virtual call made in a base constructor would not reach a
// derived class, so the constructor of the class that decides those two
// (the program list here) builds the rows. This constructor builds none.
class TKroMenuGroupList : public TKroMenu {
public:
    TKroMenuGroupList(TKroGroup* elementGroup, uint32_t listMode, uint32_t kindMask, const char* title,
        uint32_t number, TKroRect bounds, const char* emptyListSection, int32_t topOffset);

    // On close, the current row's element takes the on/off choices made in
    // the dialogs it opened into effect.
    void HandleEvent(TKroEvent& event) override;

    virtual void BuildRows();
    // An object when the element offers what the list is for, else none; the
    // list only tests it and deletes it at once. None here.
    virtual std::unique_ptr<TKroView> AcceptsElement(TKroView* element);
    // The row of the element at that index.
    virtual TKroView* CreateRow(TKroView* element, int32_t index);

    uint32_t ListMode;
    uint32_t KindMask;
    TKroGroup* ElementGroup;
    // Header of the language section whose lines 0-2 stand in for no rows.
    const char* EmptyListSection;
    int32_t TopOffset;

protected:
    // The three lines of the section in place of rows.
    void ShowLines(const char* section);
};

// The element list whose rows open the element's settings dialog.
class TKroMenuProgramList : public TKroMenuGroupList {
public:
    TKroMenuProgramList(TKroGroup* elementGroup, uint32_t listMode, uint32_t kindMask, const char* title,
        uint32_t number, TKroRect bounds, int32_t topOffset);

    // The element's program dialog.
    std::unique_ptr<TKroView> AcceptsElement(TKroView* element) override;
    TKroView* CreateRow(TKroView* element, int32_t index) override;
};

// A row of a group list standing for one element: pressing it highlights
// it and posts nothing.
class TKroGroupListItem : public TKroTouchView {
public:
    // The row lies at y within the list; the list stretches it.
    TKroGroupListItem(TKroView* element, int32_t y);

    void Press(TKroEvent& event) override;
    void Draw() override;
    const char* GetText() override;
    void Unhighlight() override;

    // A copy of the element's name: the element may rename itself (a
    // language change) while the list is open.
    std::string Text;
    TKroView* Element;
};

// A program list row: when the finger is lifted the element's program
// dialog opens on the desktop.
class TKroProgramListItem : public TKroGroupListItem {
public:
    TKroProgramListItem(TKroView* element, int32_t y);

    void Released() override;
};
