/*
 * Draws a tank with its liquid level and lets the level decide how the tank takes part in the
 * flow. Level reads the hardware percentage from the bound element, and IsEmpty, the flag test,
 * the change report and the drawing build on it. An empty tank hides its source bits and stops
 * flow, while its raw flag word stays untouched.
 */
#include "TKroSchemeTank.h"

#include "core/ObjectRegistry.h"
#include "gui/Colours.h"
#include "gui/TKroScreen.h"
#include "process/TKroHardwareInterface.h"
#include "process/TKroTank.h"

#include <algorithm>
#include <cstdio>

namespace {

// The unit sign of the value boxes in the display font.
constexpr const char* UnitSign = "\xFA";

uint8_t LiquidColour(uint32_t flags)
{
    if (flags & (ItemSourceRawWater | ItemCarriesRawWater))
        return ColDarkGreen;
    if (flags & (ItemSourceWater | ItemCarriesWater))
        return ColGreen;
    if (flags & (ItemSourceAir | ItemCarriesAir))
        return ColPaleCyan;
    if (flags & (ItemSourceChemicals | ItemCarriesChemicals))
        return ColMagenta;
    return ColBlack;
}

} // namespace

TKroSchemeTank::TKroSchemeTank(TKroXML_Group* group, const int* images)
    : TKroSchemeComponent(group, images)
    , Height(ReadKey(group, "h", 10))
    , Width(ReadKey(group, "w", 10))
{
    // Replaces the position derived from an image with one derived from the tank's own size.
    Left = X - Width / 2;
    Top = Y;
    SetBounds(TKroRect { Left, Top, Left + Width, Top + Height + 3 });
}

TKroComponent* TKroSchemeTank::Accept(TKroElement* element) { return dynamic_cast<TKroTank*>(element); }

// Needs a bound element; the callers here check for one first, directly or through the redraw
// test.
int TKroSchemeTank::Level() const { return std::clamp(Element->GetHardwareInterface()->LevelPercent(), 0, 100); }

bool TKroSchemeTank::IsEmpty() const { return Level() == 0 && static_cast<TKroTank*>(Element)->HasLevelInput2(); }

uint32_t TKroSchemeTank::TestFlags(uint32_t mask)
{
    // Flags 0x10018 with mask 0x100F0 give 0x10, as the forced bit lies above the low 16; while
    // the tank is empty the result is 0.
    uint32_t flags = Flags & mask & 0xFFFF;
    if (Element && IsEmpty())
        flags &= ~uint32_t(ItemSourceMask);
    return flags;
}

int TKroSchemeTank::HasChanged()
{
    if (!Element)
        return 0;
    // Reports each crossing once. The flag starts at 0, so a tank first seen with liquid reports a
    // change and one first seen at 0 does not.
    if (Level() > 0) {
        if (ChangeFlag != 0)
            return 0;
        ChangeFlag = 1;
        return 1;
    }
    if (ChangeFlag == 0)
        return 0;
    ChangeFlag = 0;
    return 1;
}

void TKroSchemeTank::PropagateFlow(uint32_t caller, uint32_t bits)
{
    SchemeWalkStep step(WalkFlow);
    // Without a bound element the tank counts as not empty and lets flow through.
    if (!step.ReachWith(*this, bits) || (Element && IsEmpty()))
        return;
    FlowTo(Neighbours[0], caller, bits);
}

// Sizes of 0 or less draw nothing. An empty tank shows no liquid at all.
void TKroSchemeTank::Draw()
{
    TKroSchemeComponent::Draw();
    // A disabled tank returns before Drawn, so its redraw mark survives until it is enabled.
    if (!(State & VsEnabled) || !ElementAsksRedraw())
        return;
    Drawn();
    TKroScreen* screen = Registry.RegScreen;
    if (!screen || Width <= 0 || Height <= 0)
        return;
    const int level = Level();
    // The y of the surface. With Y 100, height 50 and level 30 it is 100 + 2 + 35 = 137, which
    // leaves 15 pixels of liquid above the floor at 152.
    const int32_t liquid = Y + 2 + Height * (100 - level) / 100;
    screen->FrameRect(Left, Y, Left + Width, Y + Height + 3, ColBlack);
    screen->FillRect(Left + 1, Y + 2, Left + Width - 1, liquid, ColPaleBlue);
    if (level > 0)
        screen->FillRect(Left + 1, liquid, Left + Width - 1, Y + Height + 2, LiquidColour(Flags));
    char text[16];
    std::snprintf(text, sizeof text, "%3d%s", level, UnitSign);
    const int32_t textY = Y + Height / 2 - 8;
    // Black where the text starts above the surface, yellow where it starts in the liquid.
    screen->DrawText(Left + Width / 2 - 16, textY, text, textY < liquid ? ColBlack : ColYellow);
}
