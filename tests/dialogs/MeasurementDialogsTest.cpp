/*
 * Opens the program dialogs of the measuring elements, touches their rows and compares the pages
 * with the element behind them. The tests share one installation and address it by number: 1 is a
 * conductivity on a cell, 2 and 3 are temperatures with 3 disabled, 4 is a conductivity on a
 * transmitter, 5 a relative conductivity and 7 a pressure. Units, limits, delays and flags reach
 * the element as soon as they are entered, whereas links to other elements wait for the close, so
 * link tests check both before and after it.
 */
#include "ProgramDialogFixture.h"

#include "dialogs/TKroDialogMonitorValue.h"
#include "dialogs/TKroMeasurementDialogs.h"
#include "dialogs/TKroMeasurementPages.h"
#include "gui/TKroCheckBox.h"
#include "gui/TKroComboBox.h"
#include "gui/TKroInputValue.h"
#include "process/TKroConductivity.h"
#include "process/TKroFlow.h"
#include "process/TKroHardwareInterface.h"
#include "process/TKroHwMeasureItems.h"
#include "process/TKroTemperature.h"

#include <string>
#include <vector>

namespace {

// The tab texts and values of a tab dialog, in tab order.
std::vector<std::string> Tabs(TKroTabDialog* dialog)
{
    // The client's children are a linked list that may hold other views too; those are skipped. A
    // tab becomes its text, a space and its value, such as "Monitor Min. 2010".
    std::vector<std::string> tabs;
    for (TKroView* view = dialog->Client->First; view; view = view->Next)
        if (auto* tab = dynamic_cast<TKroTabItem*>(view))
            tabs.push_back(std::string(tab->Text) + " " + std::to_string(tab->Value));
    return tabs;
}

class MeasurementDialogTest : public ProgramDialogTest {
protected:
    // Gives null when page k is of another class, so the cast also tests the page's type. Pages
    // count from 0, unlike rows. With a Temperature tab the monitor pages are 2 and 3; without one
    // they are 1 and 2.
    template <class Page>
    static Page* PageAs(TKroRowsTabDialog* dialog, size_t k)
    {
        return dynamic_cast<Page*>(dialog->Page(k));
    }
};

TEST_F(MeasurementDialogTest, AConductivityOnACellHasItsPropertiesTemperatureAndMonitorTabs)
{
    auto* dialog = Open<TKroDialogProgramConductivity>(1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Bounds(), (TKroRect { 400, 30, 792, 452 }));
    EXPECT_STREQ(dialog->Title, Element(1)->GetText());
    EXPECT_EQ(dialog->WindowNumber, 2000u);
    EXPECT_EQ(Tabs(dialog),
        (std::vector<std::string> { "Properties 2001", "Temperature 2005", "Monitor Min. 2010", "Monitor Max. 2015" }));
    auto* properties = PageAs<TKroDialogCmProperties>(dialog, 0);
    ASSERT_NE(properties, nullptr);
    EXPECT_EQ(dialog->OpenPage, properties);
    EXPECT_STREQ(properties->Title, "Properties");
    EXPECT_STREQ(properties->Rows.RowAs<TKroComboBox>(1)->Label, "Unity");
    // A row number here is the tab's value plus the row index: 2001 + 1 = 2002 and 2001 + 3 =
    // 2004, and on the monitor page 2010 + 2 = 2012. Other pages, such as the temperature page,
    // number their rows differently.
    EXPECT_EQ(properties->Rows.RowAs<TKroComboBox>(1)->WidgetNumber, 2002u);
    EXPECT_STREQ(properties->Rows.RowAs<TKroInputValue>(2)->Label, "Factor");
    EXPECT_STREQ(properties->Rows.RowAs<TKroInputValue>(3)->Label, "Correction");
    EXPECT_EQ(properties->Rows.RowAs<TKroInputValue>(3)->WidgetNumber, 2004u);

    auto* minimum = PageAs<TKroDialogMonitorValue>(dialog, 2);
    ASSERT_NE(minimum, nullptr);
    auto* limit = minimum->Rows.RowAs<TKroInputValue>(2);
    EXPECT_EQ(limit->WidgetNumber, 2012u);
    EXPECT_EQ(minimum->Rows.RowAs<TKroInputValue>(3)->WidgetNumber, 2013u);
    // Limits are whole numbers without the decimal point: with one decimal, 10000 reads 1000,0.
    EXPECT_EQ(limit->Minimum, 1u);
    EXPECT_EQ(limit->Maximum, 10000u);
    EXPECT_EQ(PageAs<TKroDialogMonitorValue>(dialog, 3)->Rows.RowAs<TKroInputValue>(2)->Minimum, 2u);
    EXPECT_EQ(PageAs<TKroDialogMonitorValue>(dialog, 3)->Rows.RowAs<TKroInputValue>(2)->Maximum, 100000u);
}

// The unit is chosen on one page but also decides the decimals and unit text on the monitor pages,
// so these must refresh while they are not the open page.
TEST_F(MeasurementDialogTest, TdsEnablesTheFactorAndTheMonitorLimitsFollowItsDecimals)
{
    auto* element = ElementAs<TKroConductivity>(1);
    auto* dialog = Open<TKroDialogProgramConductivity>(1);
    ASSERT_NE(dialog, nullptr);
    auto* properties = PageAs<TKroDialogCmProperties>(dialog, 0);
    auto* factor = properties->Rows.RowAs<TKroInputValue>(2);
    auto* maximumLimit = PageAs<TKroDialogMonitorValue>(dialog, 3)->Rows.RowAs<TKroInputValue>(2);
    EXPECT_FALSE(factor->HasState(VsEnabled)) << "in uS";
    EXPECT_EQ(maximumLimit->Decimals, 1u);
    const uint32_t limit = element->GetMaxMonitor().Limit;

    Hands.TapCentre(dialog->Client->First);
    Hands.Choose(properties->Rows.RowAs<TKroComboBox>(1), 1);
    EXPECT_EQ(element->Unit, ConductivityPpm);
    EXPECT_TRUE(factor->HasState(VsEnabled));
    EXPECT_EQ(maximumLimit->Decimals, 0u) << "the other pages refreshed";
    EXPECT_STREQ(maximumLimit->Unit, element->UnitText);
    // Changing the unit does not convert the limit. The decimals alone go from 1 to 0, so a stored
    // 125 that read 12,5 would now read 125.
    EXPECT_EQ(element->GetMaxMonitor().Limit, limit) << "the stored number stays";
    // The factor is stored in hundredths: 0,8 becomes 80. The next entry, 1,2, would be 120 and
    // lies above the upper bound of 100, so it is refused and 80 stays.
    Hands.EnterValue(factor, "0,8");
    EXPECT_EQ(element->GetCellItem()->Tds, 80);
    Hands.EnterValue(factor, "1,2");
    EXPECT_EQ(element->GetCellItem()->Tds, 80) << "0.50 to 1.00";
    Hands.EnterValue(properties->Rows.RowAs<TKroInputValue>(3), "1,25");
    EXPECT_EQ(element->GetCellItem()->Correct, 125);

    Hands.Choose(properties->Rows.RowAs<TKroComboBox>(1), 0);
    EXPECT_FALSE(factor->HasState(VsEnabled));
    EXPECT_EQ(element->GetCellItem()->Tds, 80);
    EXPECT_EQ(maximumLimit->Decimals, 1u);
}

// The manual unit and value are written to the element at once, but the chosen temperature stays
// in the page until the close. The link is therefore checked twice, still 2 after the choice and 0
// after the close.
TEST_F(MeasurementDialogTest, TheTemperatureChoiceGreysTheManualRowsAndGoesIntoTheLinkOnClose)
{
    auto* element = ElementAs<TKroConductivity>(1);
    ASSERT_EQ(element->TemperatureLink, 2);
    ASSERT_NE(element->GetLinkedTemperature(), nullptr);
    auto* dialog = Open<TKroDialogProgramConductivity>(1);
    ASSERT_NE(dialog, nullptr);
    TKroDialogCmTmProperties* page = dialog->TemperaturePage;
    ASSERT_NE(page, nullptr);
    OpenTab(dialog, 1);
    EXPECT_EQ(dialog->OpenPage, page);
    auto* choice = page->Rows.RowAs<TKroComboBox>(1);
    auto* unit = page->Rows.RowAs<TKroComboBox>(2);
    auto* manual = page->Rows.RowAs<TKroInputValue>(3);
    EXPECT_STREQ(choice->Label, "Temperature");
    EXPECT_EQ(choice->WidgetNumber, 2001u);
    EXPECT_STREQ(choice->SelectedText(), "TM");
    // Entry 0 stands for no linked temperature and entry 1 is TM, so the end mark at index 2
    // proves that nothing else is listed.
    EXPECT_EQ(page->Temperature.Options()[2].Key, OptionTableEnd) << "the disabled temperature is not offered";
    EXPECT_FALSE(unit->HasState(VsEnabled));
    EXPECT_FALSE(manual->HasState(VsEnabled));

    Hands.Choose(choice, 0);
    EXPECT_TRUE(unit->HasState(VsEnabled)) << "at once";
    EXPECT_TRUE(manual->HasState(VsEnabled));
    EXPECT_EQ(element->TemperatureLink, 2) << "the link waits for the close";
    Hands.Choose(unit, 1);
    EXPECT_EQ(element->ManualUnit, ManualFahrenheit);
    // The literal is split because F is a hexadecimal digit: written in one piece, it would be
    // read as part of the \xB0 escape. The same holds for the C of degrees Celsius, but not for
    // the S in "\xB5S/cm".
    EXPECT_STREQ(manual->Unit, "\xB0" "F");
    Hands.EnterValue(manual, "77");
    EXPECT_EQ(element->ManualTemperature, 77);

    Close(dialog);
    EXPECT_EQ(element->TemperatureLink, 0);
    // The close must also renew the resolved pointer, not just the number, or the element would go
    // on using the old temperature.
    EXPECT_EQ(element->GetLinkedTemperature(), nullptr);
    EXPECT_EQ(Desktop->Last, nullptr);
}

// A disabled temperature is left out of the list unless the element is already linked to it. It
// then stays chosen, but as it is disabled the manual rows remain usable.
TEST_F(MeasurementDialogTest, ALinkedDisabledTemperatureStaysChosenAndLeavesTheManualRowsOn)
{
    auto* element = ElementAs<TKroConductivity>(1);
    element->TemperatureLink = 3;
    // The link is just a number until it is resolved against the element list, so this has to come
    // before the dialog is opened.
    element->ResolveLinks(Registry.RegElementList);
    auto* dialog = Open<TKroDialogProgramConductivity>(1);
    ASSERT_NE(dialog, nullptr);
    TKroDialogCmTmProperties* page = dialog->TemperaturePage;
    EXPECT_STREQ(page->Rows.RowAs<TKroComboBox>(1)->SelectedText(), "TM2");
    EXPECT_EQ(page->Temperature.Options()[page->Temperature.Index].Flags, OptionDisabled);
    EXPECT_TRUE(page->Rows.RowAs<TKroInputValue>(3)->HasState(VsEnabled));
    OpenTab(dialog, 1);
    Close(dialog);
    EXPECT_EQ(element->TemperatureLink, 3) << "closing with the page open applies the same";
}

// The temperature choice belongs to the cell. On a transmitter the close has no temperature page
// to take a choice from, and the stored link must survive that.
TEST_F(MeasurementDialogTest, AConductivityOnATransmitterHasNoTemperatureTabAndKeepsItsLink)
{
    auto* element = ElementAs<TKroConductivity>(4);
    ASSERT_EQ(element->GetHardwareInterface()->GetSelectedType(), 4);
    auto* dialog = Open<TKroDialogProgramConductivity>(4);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Tabs(dialog), (std::vector<std::string> { "Properties 2001", "Monitor Min. 2010", "Monitor Max. 2015" }));
    EXPECT_EQ(dialog->TemperaturePage, nullptr);
    auto* properties = PageAs<TKroDialogCurrentIProperties>(dialog, 0);
    ASSERT_NE(properties, nullptr);
    EXPECT_TRUE(properties->Rows.Row(1)->HasState(VsEnabled)) << "two units";
    Close(dialog);
    EXPECT_EQ(element->TemperatureLink, 2);
}

// Unticking row 1 clears ProgramEnabled and nothing else. The latching bit, the limit and the
// delay have to be there again when the monitor is ticked once more.
TEST_F(MeasurementDialogTest, AnUntickedMonitorGreysItsRowsAndKeepsTheirValues)
{
    auto* element = ElementAs<TKroConductivity>(1);
    TKroMonitorValue& monitor = element->GetMinMonitor();
    monitor.ProgramFlags = ProgramEnabled | ProgramLatching;
    auto* dialog = Open<TKroDialogProgramConductivity>(1);
    OpenTab(dialog, 2);
    auto* page = PageAs<TKroDialogMonitorValue>(dialog, 2);
    ASSERT_EQ(dialog->OpenPage, page);
    auto* limit = page->Rows.RowAs<TKroInputValue>(2);
    auto* delay = page->Rows.RowAs<TKroInputValue>(3);
    auto* switchOff = page->Rows.RowAs<TKroCheckBox>(4);
    EXPECT_STREQ(delay->Unit, "s");
    Hands.EnterValue(limit, "12,5");
    EXPECT_EQ(monitor.Limit, 125u);
    // A delay of 0 is not taken and leaves 60; the entry of 30 after it shows that the field still
    // accepts a valid value.
    Hands.EnterValue(delay, "0");
    EXPECT_EQ(monitor.OnDelay, 60u) << "no delay of 0 on a monitor page";
    Hands.EnterValue(delay, "30");
    EXPECT_EQ(monitor.OnDelay, 30u);

    Hands.TapCentre(page->Rows.Row(1));
    EXPECT_EQ(monitor.ProgramFlags, uint32_t(ProgramLatching));
    // The casts give the braced list one common element type; without them the loop could not
    // deduce it from the different row classes.
    for (TKroView* row : { static_cast<TKroView*>(limit), static_cast<TKroView*>(delay),
             static_cast<TKroView*>(switchOff) })
        EXPECT_FALSE(row->HasState(VsEnabled));
    Hands.TapCentre(switchOff);
    EXPECT_EQ(monitor.ProgramFlags, uint32_t(ProgramLatching)) << "a grey box takes no touch";
    Hands.TapCentre(page->Rows.Row(1));
    EXPECT_TRUE(limit->HasState(VsEnabled));
    EXPECT_EQ(limit->ShownValue(), "12,5");
    EXPECT_EQ(monitor.OnDelay, 30u);
}

// Row 5 follows the tick in row 4. Touching row 4 twice sets and clears its own bit and must not
// disturb the auto-reset bit, even though row 5 is grey at both ends.
TEST_F(MeasurementDialogTest, TheTemperatureDialogOffersAutoSwitchOnOnlyWithSwitchOff)
{
    auto* element = ElementAs<TKroTemperature>(2);
    auto* dialog = Open<TKroDialogTemperature>(2);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Tabs(dialog), (std::vector<std::string> { "Properties 2001", "Monitor Min. 2010", "Monitor Max. 2015" }));
    auto* properties = PageAs<TKroDialogTmProperties>(dialog, 0);
    ASSERT_NE(properties, nullptr);
    EXPECT_STREQ(properties->Title, "Temperature");
    auto* unit = properties->Rows.RowAs<TKroComboBox>(1);
    EXPECT_EQ(unit->WidgetNumber, 2003u);
    Hands.TapCentre(dialog->Client->First);
    Hands.Choose(unit, 1);
    EXPECT_EQ(element->Unit, TemperatureFahrenheit);
    EXPECT_STREQ(element->UnitText, "\xB0" "F");

    TKroMonitorValue& monitor = element->GetMaxMonitor();
    // Auto-reset is set here without switch-off, before the page is opened, so that row 5 has to
    // come up grey although its own bit is on.
    monitor.ProgramFlags = ProgramEnabled | ProgramAutoReset;
    OpenTab(dialog, 2);
    auto* page = PageAs<TKroDialogMonitorValueAuto>(dialog, 2);
    ASSERT_EQ(dialog->OpenPage, page);
    auto* limit = page->Rows.RowAs<TKroInputValue>(2);
    EXPECT_EQ(limit->Maximum, 99u);
    EXPECT_STREQ(limit->Unit, "\xB0" "F");
    auto* autoOn = page->Rows.RowAs<TKroCheckBox>(5);
    ASSERT_NE(autoOn, nullptr);
    EXPECT_STREQ(autoOn->Label, "Auto.switch on");
    EXPECT_FALSE(autoOn->HasState(VsEnabled));
    Hands.TapCentre(page->Rows.Row(4));
    EXPECT_TRUE(autoOn->HasState(VsEnabled));
    Hands.TapCentre(page->Rows.Row(4));
    EXPECT_FALSE(autoOn->HasState(VsEnabled));
    EXPECT_EQ(monitor.ProgramFlags, uint32_t(ProgramEnabled | ProgramAutoReset)) << "bit 0x8 left as it was";
}

TEST_F(MeasurementDialogTest, TransmitterMeasurementsShareTheCurrentInputDialog)
{
    // LimitMaximum bounds both the range row and the two monitor limits, and is stored without the
    // decimal point. The same 10000 therefore reads 1000,0 with one decimal and 100,00 with two,
    // and 140 reads 14,0.
    struct Case {
        int Number;
        uint32_t LimitMaximum;
        uint32_t Decimals;
        bool UnitChoice;
    } cases[] = {
        { 6, 10000, 1, true },
        { 7, 10000, 2, true }, // bar
        { 8, 140, 1, false },  // mA only
    };
    for (const Case& c : cases) {
        auto* dialog = Open<TKroDialogProgramCurrentI>(c.Number);
        ASSERT_NE(dialog, nullptr) << c.Number;
        EXPECT_EQ(dialog->Bounds(), (TKroRect { 400, 30, 792, 452 }));
        EXPECT_EQ(Tabs(dialog),
            (std::vector<std::string> { "Properties 2001", "Monitor Min. 2010", "Monitor Max. 2015" }));
        auto* properties = PageAs<TKroDialogCurrentIProperties>(dialog, 0);
        ASSERT_NE(properties, nullptr);
        EXPECT_EQ(properties->Rows.Row(1)->HasState(VsEnabled), c.UnitChoice) << c.Number;
        auto* rangeMax = properties->Rows.RowAs<TKroInputValue>(3);
        EXPECT_STREQ(rangeMax->Label, "Range Max.");
        EXPECT_EQ(rangeMax->WidgetNumber, 2004u);
        EXPECT_EQ(rangeMax->Maximum, c.LimitMaximum);
        EXPECT_EQ(rangeMax->Decimals, c.Decimals);
        for (size_t k : { 1, 2 }) {
            auto* limit = PageAs<TKroDialogMonitorValue>(dialog, k)->Rows.RowAs<TKroInputValue>(2);
            EXPECT_EQ(limit->Minimum, 1u);
            EXPECT_EQ(limit->Maximum, c.LimitMaximum) << c.Number;
            EXPECT_EQ(limit->Decimals, c.Decimals);
        }
        Close(dialog);
    }
}

// The unit field of each properties page shows the chosen unit and lists
// the choices as the operator reads them ("\xB5" is the display font's
// micro sign, "\xB0" its degree sign, "\xFD" its cubic sign); a field with
// one unit is grey and opens no list.
TEST_F(MeasurementDialogTest, TheUnitFieldsShowAndListTheirUnits)
{
    struct Case {
        int Number;
        std::vector<std::string> Units;
        std::string Shown;
    } cases[] = {
        { 1, { "\xB5S/cm", "TDS" }, "\xB5S/cm" }, // conductivity cell
        { 2, { "\xB0" "C", "\xB0" "F" }, "\xB0" "C" }, // temperature sensor
        { 4, { "\xB5S/cm", "TDS" }, "\xB5S/cm" }, // conductivity transmitter
        { 6, { "l/h", "m\xFD/h", "gpm", "cfm" }, "l/h" },
        { 7, { "kPa", "bar", "psi" }, "bar" },
        { 8, {}, "mA" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Number);
        // Opened through the base class, since the elements in the table have different dialog
        // classes but all keep the unit field in row 1 of page 0.
        auto* dialog = Open<TKroRowsTabDialog>(c.Number);
        ASSERT_NE(dialog, nullptr);
        auto* page = dynamic_cast<TKroRowsPage*>(dialog->Page(0));
        ASSERT_NE(page, nullptr);
        auto* field = page->Rows.RowAs<TKroComboBox>(1);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->SelectedText(), c.Shown);
        Hands.TapBox(field);
        std::vector<std::string> listed;
        // With a single unit no list opens, so the last window is not a list box, the cast gives
        // null and the result stays empty, as the mA case expects. An open list is closed first,
        // before the dialog beneath it.
        if (auto* list = dynamic_cast<TKroListBox*>(Desktop->Last)) {
            for (TKroView* view = list->Client->First; view; view = view->Next)
                if (auto* row = dynamic_cast<TKroListItem*>(view))
                    listed.push_back(row->Text);
            TouchClose(list);
        }
        EXPECT_EQ(listed, c.Units);
        Close(dialog);
    }
}

// Starts from bar with two decimals; choosing kPa must bring both the range row and the monitor
// limit to one.
TEST_F(MeasurementDialogTest, ThePressureUnitChangesTheRangeAndLimitDecimals)
{
    auto* element = ElementAs<TKroPressure>(7);
    // The measuring range is kept in the hardware item of type 4, not in the pressure element, so
    // the entry is checked there.
    auto* input = dynamic_cast<TKroHwCurrentIItem*>(element->GetHardwareInterface()->FindItem(4));
    ASSERT_NE(input, nullptr);
    auto* dialog = Open<TKroDialogProgramCurrentI>(7);
    auto* properties = PageAs<TKroDialogCurrentIProperties>(dialog, 0);
    Hands.TapCentre(dialog->Client->First);
    Hands.Choose(properties->Rows.RowAs<TKroComboBox>(1), 0);
    EXPECT_EQ(element->Unit, PressureKiloPascal);
    EXPECT_EQ(properties->Rows.RowAs<TKroInputValue>(2)->Decimals, 1u);
    EXPECT_EQ(PageAs<TKroDialogMonitorValue>(dialog, 1)->Rows.RowAs<TKroInputValue>(2)->Decimals, 1u);
    // With one decimal, 250 is stored as 2500.
    Hands.EnterValue(properties->Rows.RowAs<TKroInputValue>(3), "250");
    EXPECT_EQ(input->RangeMax, 2500);
}

// Dividend and divisor are links to elements 1 and 4. The Display tick is written at once, but
// both links wait for the close.
TEST_F(MeasurementDialogTest, TheRelativeConductivityLinksItsConductivitiesOnClose)
{
    auto* element = ElementAs<TKroCmRelative>(5);
    ASSERT_NE(element->GetCm2(), nullptr);
    auto* dialog = Open<TKroDialogProgramCmRelative>(5);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Tabs(dialog), (std::vector<std::string> { "Properties 2001", "Monitor Min. 2010", "Monitor Max. 2015" }));
    TKroDialogCmRelProperties* page = dialog->PropertiesPage;
    auto* shown = page->Rows.RowAs<TKroCheckBox>(1);
    auto* dividend = page->Rows.RowAs<TKroComboBox>(2);
    auto* divisor = page->Rows.RowAs<TKroComboBox>(3);
    EXPECT_STREQ(shown->Label, "Display");
    EXPECT_STREQ(dividend->Label, "Conductivity 1");
    EXPECT_STREQ(divisor->Label, "Conductivity 2");
    EXPECT_EQ(divisor->WidgetNumber, 2003u);
    EXPECT_STREQ(dividend->SelectedText(), "CM");
    EXPECT_STREQ(divisor->SelectedText(), "CMF");
    for (size_t k : { 1, 2 }) {
        auto* limit = PageAs<TKroDialogMonitorValue>(dialog, k)->Rows.RowAs<TKroInputValue>(2);
        EXPECT_EQ(limit->Minimum, 1u);
        EXPECT_EQ(limit->Maximum, 1000u);
        EXPECT_EQ(limit->Decimals, 1u);
    }

    Hands.TapCentre(dialog->Client->First);
    Hands.TapCentre(shown);
    EXPECT_EQ(element->Program & MeasurementShown, MeasurementShown);
    // Entry 0 stands for no conductivity. After the close the link is 0, the resolved divisor is
    // null and the element counts as disabled, while the dividend's link to 1 is kept.
    Hands.Choose(divisor, 0);
    EXPECT_EQ(element->Cm2Link, 4) << "the link waits for the close";
    Close(dialog);
    EXPECT_EQ(element->Cm1Link, 1);
    EXPECT_EQ(element->Cm2Link, 0);
    EXPECT_EQ(element->GetCm2(), nullptr);
    EXPECT_FALSE(element->IsEnabled()) << "without its divisor it is off";
}

} // namespace
