#include "TKroHardwareInterface.h"

#include "TKroHwInterfaceItem.h"
#include "core/TKroInterface.h"
#include "core/TKroStreamableLeaves.h"

TKroHardwareInterface::TKroHardwareInterface()
    : TKroStreamable("hwif")
    , OptionList(new TKroInterface("iflist", "fm"))
{
    Append(new TKroStreamableChar("hwn", &ChannelNumber));
    Append(new TKroStreamableChar("hwt", &ChannelType));
    Append(OptionList);
}

void TKroHardwareInterface::SelectStoredType() {}
void TKroHardwareInterface::AddItem(TKroHwInterfaceItem* item) { OptionList->AddAlternative(item); }
HKroGroup* TKroHardwareInterface::GetChannelGroup() { return ChannelGroup; }
void TKroHardwareInterface::SelectType(uint8_t) {}
void TKroHardwareInterface::SelectIndex(int) {}
int TKroHardwareInterface::GetSelectedIndex() { return 0; }
uint8_t TKroHardwareInterface::GetSelectedType() { return 0; }
const TKroOptionEntry* TKroHardwareInterface::GetOptionTable() { return OptionList->OptionTable(); }
uint32_t TKroHardwareInterface::ReadValue(int32_t) { return 0; }
void TKroHardwareInterface::WriteValue(int32_t, int32_t, int32_t) {}

TKroView* TKroHardwareInterface::CreatePropertiesPage(TKroElement*, const char*, const TKroRect&, uint8_t)
{
    return nullptr;
}

TKroHwInterfaceItem* TKroHardwareInterface::FindItem(uint8_t) { return nullptr; }
void TKroHardwareInterface::SetBoundChannel(HKroHardware* channel) { BoundChannel = channel; }
int TKroHardwareInterface::IsBound() { return BoundChannel != nullptr; }
int TKroHardwareInterface::LevelPercent() { return 0; }
int TKroHardwareInterface::LevelState() { return 0; }
void TKroHardwareInterface::AddPanels(TKroGroup*, TKroComponent*) {}
void TKroHardwareInterface::ShowSelectedPanel() {}
TKroHwInterfaceItem* TKroHardwareInterface::GetSelectedItem() { return nullptr; }
