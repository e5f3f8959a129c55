/*
 * Routes what a component asks of its hardware channel to the selected item of an option list.
 * SelectType is the central step: it moves the selection and copies the item's channel group, type
 * and bound channel into the record, and both SelectStoredType and SelectIndex end in it. Reading,
 * level and page calls then go to the selected item and give 0 or null when there is none. The
 * panel methods walk all items instead.
 */
#include "TKroHardwareInterface.h"

#include "TKroHwInterfaceItem.h"
#include "core/TKroInterface.h"
#include "core/TKroStreamableLeaves.h"
#include "gui/TKroGroup.h"

TKroHardwareInterface::TKroHardwareInterface()
    : TKroStreamable("hwif")
    , OptionList(new TKroInterface("iflist", "fm"))
{
    Append(new TKroStreamableChar("hwn", &ChannelNumber));
    Append(new TKroStreamableChar("hwt", &ChannelType));
    Append(OptionList);
}

void TKroHardwareInterface::SelectStoredType()
{
    OptionList->RefreshAll();
    SelectType(ChannelType);
}

void TKroHardwareInterface::AddItem(TKroHwInterfaceItem* item) { OptionList->AddAlternative(item); }

HKroGroup* TKroHardwareInterface::GetChannelGroup()
{
    TKroHwInterfaceItem* item = GetSelectedItem();
    return item ? item->GetChannelGroup() : nullptr;
}

// The option list keeps its selection when no item has the type; the
// selected item's type then becomes "hwt".
void TKroHardwareInterface::SelectType(uint8_t type)
{
    // With types 1 and 2 on offer and 1 selected, a request for 5 leaves 1 selected and sets
    // ChannelType to 1.
    OptionList->Select(type);
    TKroHwInterfaceItem* item = GetSelectedItem();
    // Without a selection the three fields keep their old values.
    if (!item)
        return;
    ChannelGroup = item->GetChannelGroup();
    ChannelType = item->GetChannelType();
    BoundChannel = item->GetBoundChannel();
}

void TKroHardwareInterface::SelectIndex(int index)
{
    OptionList->SelectIndex(index);
    // Selecting by position moves the list alone; going through SelectType brings the record's
    // copies along.
    SelectType(uint8_t(OptionList->SelectedKey()));
}

int TKroHardwareInterface::GetSelectedIndex() { return OptionList->SelectedIndex(); }

uint8_t TKroHardwareInterface::GetSelectedType()
{
    TKroHwInterfaceItem* item = GetSelectedItem();
    return item ? item->GetChannelType() : 0;
}

const TKroOptionEntry* TKroHardwareInterface::GetOptionTable() { return OptionList->OptionTable(); }

uint32_t TKroHardwareInterface::ReadValue(int32_t unit)
{
    TKroHwInterfaceItem* item = GetSelectedItem();
    // Passes the record's own channel, whereas WriteValue hands none to the item, so the two
    // copies must agree; SetBoundChannel sets both.
    return item ? item->ConvertValue(BoundChannel, unit) : 0;
}

void TKroHardwareInterface::WriteValue(int32_t value, int32_t minimum, int32_t maximum)
{
    if (TKroHwInterfaceItem* item = GetSelectedItem())
        item->WriteValue(value, minimum, maximum);
}

TKroView* TKroHardwareInterface::CreatePropertiesPage(TKroElement* element, const char* title,
    const TKroRect& bounds, uint8_t colour)
{
    TKroHwInterfaceItem* item = GetSelectedItem();
    return item ? item->CreatePropertiesPage(element, title, bounds, colour) : nullptr;
}

TKroHwInterfaceItem* TKroHardwareInterface::FindItem(uint8_t type)
{
    return static_cast<TKroHwInterfaceItem*>(OptionList->Find(type));
}

void TKroHardwareInterface::SetBoundChannel(HKroHardware* channel)
{
    // A later SelectType replaces this with the channel of the item selected then.
    BoundChannel = channel;
    if (TKroHwInterfaceItem* item = GetSelectedItem())
        item->SetBoundChannel(channel);
}

int TKroHardwareInterface::IsBound() { return BoundChannel != nullptr; }

int TKroHardwareInterface::LevelPercent()
{
    TKroHwInterfaceItem* item = GetSelectedItem();
    return item ? item->LevelPercent() : 0;
}

int TKroHardwareInterface::LevelState()
{
    TKroHwInterfaceItem* item = GetSelectedItem();
    return item ? item->LevelState() : 0;
}

void TKroHardwareInterface::AddPanels(TKroGroup* group, TKroComponent* component)
{
    for (TKroObject* child = OptionList->First; child; child = child->Link) {
        // An item may have no panel to offer; null is skipped and the walk goes on.
        if (TKroView* panel = static_cast<TKroHwInterfaceItem*>(child)->CreatePanel(group, component))
            group->Insert(panel);
    }
}

void TKroHardwareInterface::ShowSelectedPanel()
{
    TKroHwInterfaceItem* selected = GetSelectedItem();
    // With no selection no item matches, so every panel found is disabled and concealed.
    for (TKroObject* child = OptionList->First; child; child = child->Link) {
        auto* item = static_cast<TKroHwInterfaceItem*>(child);
        TKroView* panel = item->GetPanel();
        if (!panel)
            continue;
        if (item == selected) {
            panel->Enable();
            panel->Expose();
            panel->ValueChanged();
        } else {
            panel->Disable();
            panel->Conceal();
        }
    }
}

TKroHwInterfaceItem* TKroHardwareInterface::GetSelectedItem()
{
    // A null selection stays null through the cast, and callers test for it. The cast needs the
    // list to hold interface items only, which is what AddItem puts in.
    return static_cast<TKroHwInterfaceItem*>(OptionList->Selected());
}
