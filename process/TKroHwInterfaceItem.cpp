/*
 * Supplies the neutral defaults of a channel item, the averaging used by measuring items and the
 * texts of the current ranges. A derived item overrides what its channel supports; the rest
 * answers 0 or does nothing. Views come from the factories, and the item keeps a plain pointer to
 * its latest panel.
 */
#include "TKroHwInterfaceItem.h"

#include "TKroViewFactory.h"

TKroHwInterfaceItem::TKroHwInterfaceItem(const char* name, uint8_t channelType, HKroGroup* group)
    : TKroFormat(channelType, name)
    , ChannelGroup(group)
{
}

uint32_t TKroHwInterfaceItem::ConvertValue(HKroHardware*, int32_t) { return 0; }

void TKroHwInterfaceItem::WriteValue(int32_t, int32_t, int32_t) {}

TKroView* TKroHwInterfaceItem::CreatePropertiesPage(TKroElement* element, const char* title, const TKroRect& bounds,
    uint8_t colour)
{
    return MakePropertiesPage(this, element, title, bounds, colour);
}

TKroView* TKroHwInterfaceItem::CreatePanel(TKroGroup* page, TKroComponent* component)
{
    Panel = MakePanel(this, page, component);
    return Panel;
}

void TKroHwInterfaceItem::ForgetPanel(const TKroView* panel)
{
    // Compared first, so that deleting an older panel does not drop a newer one made by
    // CreatePanel.
    if (Panel == panel)
        Panel = nullptr;
}

int TKroHwInterfaceItem::LevelPercent() { return 0; }
int TKroHwInterfaceItem::IsBound() { return BoundChannel != nullptr; }
int TKroHwInterfaceItem::LevelState() { return 0; }
void TKroHwInterfaceItem::ApplyCapabilities(TKroControl*) {}

TKroHwMeasureItem::TKroHwMeasureItem(const char* name, uint8_t channelType, HKroGroup* group,
    const TKroOptionEntry* unitTable)
    : TKroHwInterfaceItem(name, channelType, group)
    , UnitTable(unitTable)
{
}

uint32_t TKroHwMeasureItem::AverageSample(uint32_t sample)
{
    if (sample == NoSample)
        return sample;
    // The ring starts with zeros and the divisor is 12 from the start, so the mean climbs over the
    // first samples: a first sample of 120 answers 10.
    Ring[Position] = sample;
    Position = uint8_t((Position + 1) % RingSize);
    // Twelve 32-bit samples can pass 32 bits.
    uint64_t sum = 0;
    for (uint32_t entry : Ring)
        sum += entry;
    return uint32_t(sum / RingSize);
}

uint32_t TKroHwMeasureItem::TemperatureC() { return 0; }
int TKroHwMeasureItem::IsCellItem() { return 0; }

const TKroOptionEntry CurrentRangeTable[3] = {
    { 0, CurrentRange0_20, "0-20mA", " 0 - 20 mA" },
    { 0, CurrentRange4_20, "4-20mA", " 4 - 20 mA" },
    { 0, OptionTableEnd, "", "" },
};

const char* CurrentRangeText(int32_t range)
{
    // Comparing instead of indexing with the value keeps a stray setting away from the end entry.
    return CurrentRangeTable[range == CurrentRange4_20 ? 1 : 0].Text2;
}
