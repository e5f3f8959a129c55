/*
 * Turns a scroller's content height and offset into the length and place of a knob. The scroller
 * first reports the height, which sets the length, and then the offset, which sets the top; both
 * end in PlaceKnob. The two buttons carry page commands, which the scroller carries out, so the
 * bar itself does not scroll.
 */
#include "TKroScrollBar.h"

#include "BuiltInImages.h"
#include "Colours.h"
#include "TKroButton.h"
#include "TKroPanel.h"
#include "TKroScreen.h"
#include "core/CommandCodes.h"
#include "core/ObjectRegistry.h"

namespace {

constexpr uint32_t ButtonHeight = 20;
constexpr uint32_t MinimumKnobLength = 2;
constexpr uint32_t FullContent = 100;

} // namespace

TKroScrollBar::TKroScrollBar(TKroRect bounds)
    : TKroGroup(bounds)
{
}

void TKroScrollBar::Draw()
{
    TKroScreen* screen = Registry.RegScreen;
    if (screen && (State & VsExposed))
        screen->FillRect(TopLeft.x, TopLeft.y, BottomRight.x, BottomRight.y, ColDarkGrey);
    TKroGroup::Draw();
}

// Empty here: the base class has no track to measure, and a bar with a direction overrides both.
void TKroScrollBar::SetContentHeight(uint32_t) {}
void TKroScrollBar::SetPosition(uint32_t) {}

TKroVScrollBar::TKroVScrollBar(TKroRect bounds, uint32_t visibleHeight)
    : TKroScrollBar(bounds)
    , VisibleHeight(visibleHeight)
    , ContentHeight(visibleHeight)
    , KnobLength(visibleHeight - 28)
    , KnobTop(21)
{
    const int32_t width = BottomRight.x - TopLeft.x;
    const int32_t height = BottomRight.y - TopLeft.y;
    UpButton = new TKroButtonBitMap(&ImgArrowUp, TKroRect { 0, 0, width, int32_t(ButtonHeight) }, CmPageUp, 0);
    DownButton = new TKroButtonBitMap(
        &ImgArrowDown, TKroRect { 0, height - int32_t(ButtonHeight), width, height }, CmPageDown, 0);
    UpButton->State &= ~VsSelectable;
    DownButton->State &= ~VsSelectable;
    Knob = new TKroPanel(TKroRect { 0, int32_t(ButtonHeight), width, int32_t(visibleHeight) - 8 }, ColGrey);
    Knob->SetFrameStyle(FrameRaised);
    Insert(UpButton);
    Insert(DownButton);
    Insert(Knob);
}

uint32_t TKroVScrollBar::TrackLength() const
{
    // The values are unsigned, so a height of 30 less 44 would wrap to a huge track without this
    // test.
    return VisibleHeight > uint32_t(TrackMargin) ? VisibleHeight - uint32_t(TrackMargin) : 0;
}

void TKroVScrollBar::PlaceKnob()
{
    const int32_t top = int32_t(KnobTop);
    Knob->SetBounds(TKroRect { 0, top, BottomRight.x - TopLeft.x, top + int32_t(KnobLength) });
}

void TKroVScrollBar::SetContentHeight(uint32_t height)
{
    ContentHeight = height ? height : FullContent;
    // Whole per cent: 400 visible of 1000 gives 40, and a track of 356 then gives a knob of 142.
    const uint32_t visiblePercent = VisibleHeight * 100 / ContentHeight;
    KnobLength = TrackLength() * visiblePercent / 100;
    // Very long content would otherwise round the knob down to nothing.
    if (KnobLength < MinimumKnobLength)
        KnobLength = MinimumKnobLength;
    PlaceKnob();
}

// A knob longer than its track stays at the track's start.
void TKroVScrollBar::SetPosition(uint32_t position)
{
    const uint32_t track = TrackLength();
    // With 400 visible of 1000, offset 300 puts the knob at 30 * 356 / 100 + 21 = 127. Offset 700
    // passes the end and gives 21 + 356 - 142 = 235.
    if (position + VisibleHeight > ContentHeight)
        KnobTop = uint32_t(TrackStart) + (track > KnobLength ? track - KnobLength : 0);
    else
        KnobTop = (position * 100 / ContentHeight) * track / 100 + uint32_t(TrackStart);
    PlaceKnob();
}
