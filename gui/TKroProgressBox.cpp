/*
 * Shows the progress of an operation as a bar inside a titled box. The caller changes its own
 * counters and calls Update, which reads them through stored pointers and paints when the whole
 * percentage differs from the one last shown. A full Draw empties the track and must therefore
 * reset that memory before it updates the bar.
 */
#include "TKroProgressBox.h"

#include "Colours.h"
#include "TKroButton.h"
#include "TKroScreen.h"
#include "core/ObjectRegistry.h"

#include <cstring>
#include <initializer_list>
#include <utility>

namespace {

// Lies above 100, the highest share Percentage returns, so the next Update sees a change.
constexpr uint32_t NoPercentage = 0xFFFF;
constexpr int32_t BarWidth = 160;
constexpr int32_t BarHeight = 20;
// The lines are centred for a fixed character width, whatever the font.
constexpr int32_t LineCharWidth = 8;

} // namespace

// The addresses of the counters are kept, so both must outlive the bar and must not be
// temporaries.
TKroProgressBar::TKroProgressBar(TKroRect bounds, const uint32_t& value, const uint32_t& maximum)
    : TKroView(bounds)
    , Value(&value)
    , Maximum(&maximum)
    , ShownPercentage(NoPercentage)
{
}

void TKroProgressBar::Draw()
{
    if (TKroScreen* screen = Registry.RegScreen)
        screen->FillRect(TopLeft.x, TopLeft.y, BottomRight.x, BottomRight.y, ColDarkGrey);
}

void TKroProgressBar::Reset() { ShownPercentage = NoPercentage; }

// Counted in 64 bits: a large counter times 100 must not wrap.
uint32_t TKroProgressBar::Percentage() const
{
    if (*Maximum == 0)
        return 0;
    const uint64_t percentage = uint64_t(*Value) * 100 / *Maximum;
    // A counter may pass its maximum: 300 of 200 gives 150, which is shown as 100.
    return percentage > 100 ? 100 : uint32_t(percentage);
}

void TKroProgressBar::Update()
{
    const uint32_t percentage = Percentage();
    if (percentage == ShownPercentage)
        return;
    ShownPercentage = percentage;
    TKroScreen* screen = Registry.RegScreen;
    if (!screen)
        return;
    // Half of a bar 160 wide fills 50 * 160 / 100 = 80 pixels.
    const int32_t filled = int32_t(percentage) * (BottomRight.x - TopLeft.x) / 100;
    screen->FillRect(TopLeft.x + 1, TopLeft.y + 1, TopLeft.x + 1 + filled, BottomRight.y, ColMagenta);
    // The fill reaches down to the bottom edge, so the outline has to follow it.
    screen->FrameRect(TopLeft.x, TopLeft.y, BottomRight.x, BottomRight.y, ColBlack);
    screen->Flush();
}

TKroProgressBox::TKroProgressBox(const char* title, const char* upperLine, const char* lowerLine, TKroRect bounds,
    int32_t, int32_t, const uint32_t& value, const uint32_t& maximum)
    : TKroDialog(title, 0, bounds)
    , LowerLine(lowerLine)
    , UpperLine(upperLine)
{
    const int32_t w = BottomRight.x - TopLeft.x;
    const int32_t h = BottomRight.y - TopLeft.y;
    CloseButton->Conceal();
    const int32_t x = (w - BarWidth) / 2;
    // The bar hangs from the bottom: in a box 200 by 180 it lies from (20, 90) to (180, 110).
    Bar = new TKroProgressBar(TKroRect { x, h - 90, x + BarWidth, h - 90 + BarHeight }, value, maximum);
    Insert(Bar);
}

void TKroProgressBox::Draw()
{
    TKroScreen* screen = Registry.RegScreen;
    if (!screen)
        return;
    screen->FillRect(TopLeft.x, TopLeft.y, BottomRight.x, BottomRight.y, ColGrey);
    TKroDialog::Draw();
    for (auto [line, y] : { std::pair { UpperLine, 35 }, std::pair { LowerLine, 55 } }) {
        const char* text = line ? line : "";
        const int32_t x = (BottomRight.x - TopLeft.x - LineCharWidth * int32_t(std::strlen(text))) / 2 + TopLeft.x;
        screen->DrawText(x, TopLeft.y + y, text, ColBlack);
    }
    // Without the reset, Update would find the percentage unchanged and leave the track empty that
    // Draw has just painted.
    Bar->Reset();
    Bar->Draw();
    Bar->Update();
    screen->Flush();
}

void TKroProgressBox::Update() { Bar->Update(); }

// The pointer is kept, so the text must stay valid until it is replaced or the box is gone.
void TKroProgressBox::SetText(const char* text) { LowerLine = text; }
