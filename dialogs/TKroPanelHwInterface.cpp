/*
 * Lets the user bind a component to a hardware channel and edit the settings that go with it.
 * MakeHardwarePanel picks the panel by the item's class; the base panel offers the channels held
 * in Table, and most derived panels add a second row. ValueChanged drives the work: OnChoice binds
 * the component and renews the table, then RefreshRows updates the rows and, in some panels, the
 * component. The tank panel instead has a set of rows for each level switch, all sharing one
 * Table.
 */
#include "TKroPanelHwInterface.h"

#include "DialogMakers.h"

#include "gui/Colours.h"
#include "gui/TKroComboBox.h"
#include "gui/TKroStaticText.h"
#include "hardware/HKroGroup.h"
#include "process/TKroComponent.h"
#include "process/TKroElementList.h"
#include "process/TKroHardwareInterface.h"
#include "process/TKroHwMeasureItems.h"
#include "process/TKroHwCurrentOutputItem.h"
#include "process/TKroHwDigitalItems.h"
#include "process/TKroHwTankItems.h"
#include "process/TKroMeasurement.h"
#include "process/TKroSwitch.h"
#include "process/TKroTank.h"

namespace {

constexpr const char* HardwareLabel = "Hardware";
constexpr const char* ContactLabel = "NO/NC";

const TKroRect ChannelRect { 20, 100, 160, 115 };
const TKroRect SecondRect { 20, 140, 160, 155 };
const TKroRect ValueBox { 120, 0, 190, 15 };

constexpr uint32_t ChannelOffset = 3;
constexpr uint32_t SecondOffset = 4;
constexpr uint32_t CellChannelOffset = 6;
constexpr uint32_t CellConstantOffset = 7;

// The second row of every kind but the tank: greyed while unbound.
constexpr size_t SecondRow = 2;

TKroHardwareInterface& Interface(TKroComponent& component) { return *component.GetHardwareInterface(); }

bool IsTaken(const TKroOptionEntry& entry) { return entry.Flags & OptionTaken; }

} // namespace

// Contact holds an index into this table and is passed to SetInverted, so NO must stay at 0 and NC
// at 1.
const TKroOptionEntry ContactTable[3] = {
    { 0, 0, "NO", "NO" },
    { 0, 1, "NC", "NC" },
    { 0, OptionTableEnd, "", "" },
};

void ApplyOwnerSettings(TKroElement& element)
{
    if (auto* list = dynamic_cast<TKroElementList*>(element.Owner))
        list->ApplyAllSettings();
    else if (auto* owner = dynamic_cast<TKroElement*>(element.Owner))
        owner->ApplySettings();
}

TKroPanelHwInterface::TKroPanelHwInterface(TKroComponent& component, TKroHwInterfaceItem& item)
    : TKroPanelHwInterface(component, item, nullptr, ChannelOffset)
{
}

TKroPanelHwInterface::TKroPanelHwInterface(TKroComponent& component, TKroHwInterfaceItem& item,
    const char* header, uint32_t channelOffset)
    : TKroPanelHwInterface(component, item, header, NoChannelRow {})
{
    // Needs the delegated constructor to have filled the table that EntryOf searches. The channel
    // becomes row 1, which is why a derived panel's own row is SecondRow.
    ChannelIndex = EntryOf(component);
    ChannelRow = static_cast<TKroComboBox*>(
        Rows.Add(*this, TKroDialogRow::Choice(0, channelOffset, ChannelRect, ValueBox, ChannelIndex, Table.data())
                            .Labelled(HardwareLabel)));
}

// The table has two entries more than there are channels: eight channels give ten, and no channel
// group gives two, the empty choice and the end mark. Its size reads Channels, which must
// therefore be declared before Table in the class.
TKroPanelHwInterface::TKroPanelHwInterface(TKroComponent& component, TKroHwInterfaceItem& item,
    const char* header, NoChannelRow)
    : TKroGroup(TKroRect {})
    , Component(component)
    , Item(item)
    , Channels(item.GetChannelGroup())
    , Rows(header, uint32_t(component.EditorPageBase))
    , Table(size_t(Channels ? Channels->ChannelCount() : 0) + 2)
{
    RebuildTable();
}

TKroPanelHwInterface::~TKroPanelHwInterface() { Item.ForgetPanel(this); }

void TKroPanelHwInterface::ValueChanged()
{
    // Binding comes first because the rows' enabling conditions ask IsBound.
    OnChoice();
    RefreshRows();
}

void TKroPanelHwInterface::Enter() { RebuildTable(); }

void TKroPanelHwInterface::Reset() { ChannelIndex = 0; }

void TKroPanelHwInterface::OnChoice()
{
    // While the flag is set, a call only clears it and binds nothing; ValueChanged still refreshes
    // the rows afterwards.
    if (FirstChange) {
        FirstChange = false;
        return;
    }
    // The last slot is kept for the end mark: with ten entries, indexes 0 to 8 pass.
    if (ChannelIndex < 0 || size_t(ChannelIndex) + 1 >= Table.size())
        return;
    const TKroOptionEntry& chosen = Table[size_t(ChannelIndex)];
    if (IsTaken(chosen) || Reentry)
        return;
    // The owner's settings are applied once the new number is set, and the table is rebuilt after
    // both so that its taken marks reflect the new binding.
    Component.SetHardwareNumber(uint8_t(chosen.Key));
    ApplyOwnerSettings(Component);
    RebuildTable();
    // The owner's ValueChanged may come back to this panel; the flag makes such a nested call
    // return before it binds again.
    Reentry = true;
    if (Owner)
        Owner->ValueChanged();
    Reentry = false;
}

void TKroPanelHwInterface::RefreshRows() { Rows.Refresh(); }

void TKroPanelHwInterface::RebuildTable()
{
    // The channel rows were given Table.data(), so entries are rewritten in place; resizing the
    // vector could leave the rows with a stale pointer.
    if (Channels) {
        BuildChannelTable(Table.data(), *Channels);
        return;
    }
    Table[0] = TKroOptionEntry { 0, 0, "------", "------" };
    Table[1] = TKroOptionEntry { 0, OptionTableEnd, "", "" };
}

int TKroPanelHwInterface::IsBound() const { return Interface(Component).IsBound(); }

int32_t TKroPanelHwInterface::EntryOf(TKroComponent& component) const
{
    const TKroHardwareInterface& hwif = Interface(component);
    // Numbers count only within one channel type: channel 3 of another type must not select
    // channel 3 of this list, so entry 0 is shown.
    if (hwif.ChannelType != Item.GetChannelType())
        return 0;
    return FindChannelEntry(Table.data(), hwif.ChannelNumber);
}

TKroPanelHwInput::TKroPanelHwInput(TKroComponent& component, TKroHwInterfaceItem& item)
    : TKroPanelHwInterface(component, item)
    , Contact(component.IsInverted() ? 1 : 0)
{
    Rows.Add(*this,
        TKroDialogRow::Choice(0, SecondOffset, SecondRect, ValueBox, Contact, ContactTable).Labelled(ContactLabel));
    Rows.EnableWhen({ SecondRow }, [this] { return IsBound() != 0; });
}

void TKroPanelHwInput::RefreshRows()
{
    TKroPanelHwInterface::RefreshRows();
    Component.SetInverted(Contact);
}

TKroPanelHwCm::TKroPanelHwCm(TKroComponent& component, TKroHwCmItem& item)
    : TKroPanelHwInterface(component, item, "[DialogCmEdit]", CellChannelOffset)
{
    Rows.Add(*this,
        TKroDialogRow::Numeric(0, CellConstantOffset, { 20, 140, 190, 155 }, ValueBox, item.Constant, 1, 1000,
            2));
    Rows.EnableWhen({ SecondRow }, [this] { return IsBound() != 0; });
}

void TKroPanelHwCm::RefreshRows()
{
    TKroPanelHwInterface::RefreshRows();
    if (auto* measurement = dynamic_cast<TKroMeasurement*>(&Component))
        measurement->UpdateUnit();
}

TKroPanelHwCurrentInput::TKroPanelHwCurrentInput(TKroComponent& component, TKroHwCurrentIItem& item)
    : TKroPanelHwInterface(component, item, "[DialogCurrentIProperties]", ChannelOffset)
{
    Rows.Add(*this, TKroDialogRow::Choice(0, SecondOffset, SecondRect, ValueBox, item.Range, CurrentRangeTable));
    Rows.EnableWhen({ SecondRow }, [this] { return IsBound() != 0; });
}

TKroPanelHwCurrentOutput::TKroPanelHwCurrentOutput(TKroComponent& component, TKroHwCurrentOutputItem& item)
    : TKroPanelHwInterface(component, item, "[DialogRecItem]", ChannelOffset)
{
    constexpr size_t CurrentLine = 5;
    Rows.Add(*this,
        TKroDialogRow::Choice(CurrentLine, SecondOffset, SecondRect, ValueBox, item.Range, CurrentRangeTable));
    Rows.EnableWhen({ SecondRow }, [this] { return IsBound() != 0; });
}

TKroPanelHwTank::TKroPanelHwTank(TKroTank& tank, TKroHwTankItem& item)
    : TKroPanelHwInterface(tank, item, nullptr, NoChannelRow {})
{
    constexpr int32_t FollowingSwitch = 110;
    TKroSlaveSwitch* high = item.GetHighSwitch();
    TKroSlaveSwitch* low = item.GetLowSwitch();
    // The combo boxes are bound to ChannelIndex and Contact inside the vector's elements. Room for
    // both switches keeps emplace_back from moving the elements and leaving those references
    // dangling.
    Switches.reserve(2);
    int32_t y0 = 0;
    if (high && !(high->ElementFlags & LevelSwitchUnused)) {
        AddSwitch(*high, y0, 0);
        // The low switch moves down only when the high one is shown: its name then starts at y 220
        // instead of 110, its contact row at 290 instead of 180.
        y0 = FollowingSwitch;
    }
    if (low)
        AddSwitch(*low, y0, 1);
}

void TKroPanelHwTank::AddSwitch(TKroSlaveSwitch& level, int32_t y0, uint32_t numberOffset)
{
    Switch& added = Switches.emplace_back();
    added.Element = &level;
    added.ChannelIndex = EntryOf(level);
    added.Contact = level.IsInverted() ? 1 : 0;
    added.Name = new TKroStaticText(level.DisplayName.c_str(), { 20, y0 + 110, 100, y0 + 125 }, ColDarkGrey);
    Insert(added.Name);
    const TKroRect SwitchBox { 120, 0, 170, 15 };
    // Numbered from the switch's own "wne": the high switch's rows from
    // "wne", the low switch's from "wne" + 1.
    const uint32_t base = uint32_t(level.EditorPageBase) + numberOffset;
    added.ChannelRow = new TKroComboBox(HardwareLabel, base, { 20, y0 + 130, 100, y0 + 145 }, added.ChannelIndex,
        Table.data(), SwitchBox);
    Insert(added.ChannelRow);
    added.ContactRow = new TKroComboBox(ContactLabel, base + 1, { 20, y0 + 180, 100, y0 + 195 }, added.Contact,
        ContactTable, SwitchBox);
    Insert(added.ContactRow);
}

void TKroPanelHwTank::Reset()
{
    for (Switch& level : Switches)
        level.ChannelIndex = 0;
}

void TKroPanelHwTank::OnChoice()
{
    for (Switch& level : Switches)
        RefreshSwitch(level);
    // Runs after the loop so that the tank attaches with both switches' channels and contacts
    // already set.
    Component.AttachHardware();
}

void TKroPanelHwTank::RefreshSwitch(Switch& level)
{
    TKroSlaveSwitch& element = *level.Element;
    if (level.ChannelIndex >= 0 && size_t(level.ChannelIndex) + 1 < Table.size()) {
        const TKroOptionEntry& chosen = Table[size_t(level.ChannelIndex)];
        // Each change runs this for every switch, so an unchanged channel is skipped; otherwise
        // choosing for one switch would bind the other anew.
        if (!IsTaken(chosen) && chosen.Key != Interface(element).ChannelNumber) {
            element.SetHardwareNumber(uint8_t(chosen.Key));
            ApplyOwnerSettings(element);
            RebuildTable();
            // Taken again because binding may change the display name, and a c_str() pointer need
            // not survive that.
            level.Name->Text = element.DisplayName.c_str();
        }
    }
    element.SetInverted(level.Contact);
    if (Interface(element).IsBound())
        level.ContactRow->Enable();
    else
        level.ContactRow->Disable();
}

TKroView* MakeHardwarePanel(TKroHwInterfaceItem* item, TKroGroup*, TKroComponent* component)
{
    if (auto* tankItem = dynamic_cast<TKroHwTankItem*>(item)) {
        auto* tank = dynamic_cast<TKroTank*>(component);
        return tank ? new TKroPanelHwTank(*tank, *tankItem) : nullptr;
    }
    // From here on item and component are dereferenced, so neither may be null. An item of none of
    // the tested classes gets the base panel with just the channel row.
    if (dynamic_cast<TKroHwInputItem*>(item))
        return new TKroPanelHwInput(*component, *item);
    if (auto* cell = dynamic_cast<TKroHwCmItem*>(item))
        return new TKroPanelHwCm(*component, *cell);
    if (auto* input = dynamic_cast<TKroHwCurrentIItem*>(item))
        return new TKroPanelHwCurrentInput(*component, *input);
    if (auto* output = dynamic_cast<TKroHwCurrentOutputItem*>(item))
        return new TKroPanelHwCurrentOutput(*component, *output);
    return new TKroPanelHwInterface(*component, *item);
}
