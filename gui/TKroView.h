#pragma once

#include "TKroRect.h"
#include "core/TKroObject.h"

#include <cstdint>

class TKroGroup;

// State bits of a view.
enum : uint32_t {
    VsEnabled = 0x0001,
    VsPressed = 0x0002,
    VsRedraw = 0x0004,
    VsCurrent = 0x0008,
    VsSelectable = 0x0010,
    VsHighlighted = 0x0020,
    VsMarked = 0x0040,
    VsExposed = 0x0080,
    VsFullWidth = 0x0100,
    VsNoCommand = 0x0200,
    VsActive = 0x0400,
    VsDesktopOwned = 0x0800,
    VsRedrawQueued = 0x1000,
    VsOverlay = 0x2000,
    VsWindow = 0x4000,
    VsRepaintBackground = 0x8000,
};

// Enabled, selectable, exposed and due to paint its background.
constexpr uint32_t VsInitial = VsEnabled | VsSelectable | VsExposed | VsRepaintBackground;

// Value answered by GetValue of a view that carries none.
constexpr uint32_t NoViewValue = 0xFFFF;

// Base of everything shown on the display. The bounds are given relative to
// the group the view will be inserted into; insertion moves them by the
// group's top-left corner, so an inserted view holds absolute screen pixels.
// A view never unlinks itself: its owner removes it before deleting it, or
// deletes it while freeing its children.
class TKroView : public TKroObject {
public:
    explicit TKroView(TKroRect bounds);

    virtual int RemoveChild(TKroView* view);
    // Process elements answer these; the toolkit needs only the defaults.
    virtual void NotifyRelated(TKroGroup* elementList);
    virtual void ResolveLinks(TKroGroup* elementList);
    // A touch was released on the view.
    virtual void Press(TKroEvent& event);
    virtual void Draw();
    // Moves the view with everything it holds.
    virtual void MoveBy(TKroPoint offset);
    // Moves the content; a group keeps its own corners (scrolling).
    virtual void ShiftBy(TKroPoint offset);
    // Owner-relative rectangle, made absolute when the view is owned.
    virtual void SetBounds(TKroRect bounds);
    virtual void SelectNext();
    virtual void SelectPrevious();
    virtual void Enable();
    virtual void Disable();
    // Told by a widget after it changed the value it is bound to.
    virtual void ValueChanged();
    virtual void Expose();
    virtual void Conceal();
    virtual TKroView* GetPage();
    virtual TKroView* CreateEditorPage(TKroRect bounds);
    virtual TKroView* CreateRelationDialog();
    virtual TKroView* CreateProgramDialog();
    virtual void SetHorizontalSpan(int32_t x1, int32_t x2);
    virtual void SetState(uint32_t bits);
    virtual void ClearState(uint32_t bits);
    virtual const char* GetText();
    virtual const char* GetShortText();
    virtual const char* GetStatusText();
    virtual void Activate();
    virtual void Deactivate();
    virtual void Initialise();
    // The view is being opened.
    virtual void Enter();
    virtual uint32_t GetValue();
    virtual int IsModified();
    virtual void RevealAll();
    virtual void Unhighlight();
    // Climbs the owners until a scroller greys every row but the one the
    // request came through; without one the root answers itself.
    virtual TKroView* IsolateChild(TKroView* view);
    virtual TKroView* ReleaseIsolation();
    virtual void ControlOn(uint32_t value);
    virtual void ControlOff();
    virtual TKroView* CreateManualMenu();
    virtual const char* GetValueText();
    virtual int UpdateStatus();
    virtual int TakeModeChange();
    virtual void SettingsChanged();
    virtual void ApplyActivation();
    virtual int Apply();
    virtual void LeavePage();
    virtual void RequestRedraw();

    TKroRect Bounds() const { return { TopLeft.x, TopLeft.y, BottomRight.x, BottomRight.y }; }
    bool HasState(uint32_t bits) const { return (State & bits) == bits; }

    uint32_t State = VsInitial;
    TKroPoint TopLeft;
    TKroPoint BottomRight;
    TKroView* Previous = nullptr;
    TKroView* Next = nullptr;
    TKroGroup* Owner = nullptr;
};
