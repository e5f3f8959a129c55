#include "MeasurementFixture.h"
#include "process/TKroConductivity.h"
#include "process/TKroFlow.h"
#include "process/TKroHardwareInterface.h"
#include "process/TKroHwMeasureItems.h"
#include "process/TKroReference.h"
#include "process/TKroTemperature.h"
#include "support/RecordText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string Rule(53, '=');

std::string Header(const std::string& title) { return "\n" + Rule + "\n" + title + "\n" + Rule + "\n\n"; }

std::string Report(TKroElement& element)
{
    TextStream stream;
    element.WriteReport(&stream);
    return stream.Text;
}

std::string CopiedValue(TKroElement& element)
{
    char text[32] = "?";
    element.CopyValueText(text, sizeof text);
    return text;
}

const char* Text(const char* text) { return text ? text : "(none)"; }

// The keys of a conductivity kind 21 on CM1 (or the given channel).
std::string CmKeys(int number, int channel, const std::string& more = "", int eid = 21)
{
    return "<ttl>CM</ttl>\n<eid>" + std::to_string(eid) + "</eid>\n<rf>" + std::to_string(number)
        + "</rf>\n<na>CM" + std::to_string(number) + "</na>\n" + Channel(5, channel) + more;
}

std::string TemperatureOn(int number, int channel, const std::string& more = "")
{
    return "<ttl>TM</ttl>\n<eid>25</eid>\n<rf>" + std::to_string(number) + "</rf>\n<na>TM1</na>\n"
        + Channel(6, channel) + more;
}

class MeasurementTest : public MeasurementFixture { };

// Makes the monitor's status digit the given one: '0' not demanded, '1'
// idle, '2' timing, '3' active.
void SetDigit(TKroMonitor& monitor, char digit)
{
    monitor.ControlState = digit == '0' ? ControlSwitchedOn | ControlEnabled
                                        : ControlSwitchedOn | ControlEnabled | ControlDemanded;
    monitor.MonitorState = digit == '3' ? monitor.MonitorState | MonitorActive : monitor.MonitorState & ~MonitorActive;
    monitor.OnCounter = digit == '2' ? 1 : 0;
}

TEST_F(MeasurementTest, EveryKindHasItsUnitsDecimalsAndScale)
{
    TKroConductivity conductivity;
    TKroCmRelative relative;
    TKroTemperature temperature;
    TKroFlow flow;
    TKroPressure pressure;
    TKroMeasurement plain(35, SignalProcessAlarm);
    struct Case {
        TKroMeasurement* Kind;
        int32_t Unit;
        const char* Text;
        uint8_t Decimals;
        int32_t Scale;
        uint8_t LimitDecimals;
    } cases[] = {
        { &conductivity, 0, "\xB5S", 2, 100, 1 },
        { &conductivity, 1, "ppm", 0, 1, 0 },
        { &conductivity, 2, "ER", 0, 1, 0 }, // an unknown unit keeps the numbers of the last one
        { &conductivity, 0, "\xB5S", 2, 100, 1 },
        { &conductivity, -1, "ER", 2, 100, 1 },
        { &relative, 0, "\xFA", 1, 10, 1 },
        { &temperature, 0, "\xB0" "C", 0, 1, 0 },
        { &temperature, 1, "\xB0" "F", 0, 1, 0 },
        { &temperature, 2, "ER", 0, 1, 0 },
        { &flow, 0, "l/h", 1, 10, 1 },
        { &flow, 1, "m\xFD/h", 1, 10, 1 },
        { &flow, 2, "gpm", 1, 10, 1 },
        { &flow, 3, "cfm", 1, 10, 1 },
        { &flow, 4, "ER", 1, 10, 1 },
        { &pressure, 0, "kPa", 1, 10, 1 },
        { &pressure, 1, "bar", 2, 100, 2 },
        { &pressure, 3, "ER", 2, 100, 2 },
        { &pressure, 2, "Psi", 1, 10, 1 },
        { &plain, 0, "", 1, 10, 1 },
        { &plain, 4, "", 1, 10, 1 },
    };
    for (const Case& c : cases) {
        c.Kind->Unit = c.Unit;
        c.Kind->UpdateUnit();
        const std::string label = std::string(c.Text) + " of uni " + std::to_string(c.Unit);
        EXPECT_STREQ(c.Kind->GetUnitText(), c.Text) << label;
        EXPECT_EQ(c.Kind->GetDecimals(), c.Decimals) << label;
        EXPECT_EQ(c.Kind->GetScale(), c.Scale) << label;
        EXPECT_EQ(c.Kind->LimitDecimals, c.LimitDecimals) << label;
    }
    EXPECT_EQ(conductivity.GetCellItem()->GetLastUnit(), -1) << "the cell item takes the unit";
}

TEST_F(MeasurementTest, TheManualTemperatureOfAConductivityHasItsUnitText)
{
    TKroConductivity conductivity;
    const struct {
        int32_t Unit;
        const char* Text;
    } cases[] = { { 0, "\xB0" "C" }, { 1, "\xB0" "F" }, { 2, "ER" } };
    for (const auto& c : cases) {
        conductivity.ManualUnit = c.Unit;
        conductivity.UpdateUnit();
        EXPECT_STREQ(conductivity.GetManualUnitText(), c.Text) << c.Unit;
    }
}

TEST_F(MeasurementTest, ATemperatureUnitChangeMakesTheTextDue)
{
    auto& temperature = Add(new TKroTemperature, TemperatureOn(2, 1));
    Start();
    temperature.UpdateStatus();
    EXPECT_FALSE(temperature.StatusFlags & MeasurementTextDue);
    temperature.Unit = 1;
    temperature.UpdateUnit();
    EXPECT_TRUE(temperature.StatusFlags & MeasurementTextDue);
    EXPECT_EQ(temperature.LastUnit, 1);
}

TEST_F(MeasurementTest, ValueFromTheAveragedReadingDividedByTheDivisor)
{
    // 2382 counts of a 0-20 mA input ranging 0..200 give 1234 from the item
    // once its ring is full; the pressure divides by 10: 1,23 bar.
    auto& pressure = Add(new TKroPressure, "<ttl>PR</ttl>\n<rf>1</rf>\n<uni>1</uni>\n" + Channel(4, 1));
    WriteAnalogInput(Ma1Register, 2382);
    Start();
    EXPECT_EQ(pressure.GetValue(), 0u) << "0 until the first tick";
    const struct {
        int Ticks;
        uint32_t Value;
    } steps[] = { { 1, 10 }, { 5, 61 }, { 6, 123 }, { 10, 123 } };
    for (const auto& step : steps) {
        Tick(step.Ticks);
        EXPECT_EQ(pressure.GetValue(), step.Value) << Passes;
    }
    pressure.UpdateStatus();
    EXPECT_STREQ(pressure.GetDisplayText(), "1,23");
    EXPECT_EQ(CopiedValue(pressure), "1.23");
    EXPECT_STREQ(pressure.GetUnitText(), "bar");
}

TEST_F(MeasurementTest, DisplayTextWithDecimalCommaAndLogTextWithDecimalPoint)
{
    auto& conductivity = Add(new TKroConductivity, CmKeys(1, 1));
    auto& pressure = Add(new TKroPressure, "<ttl>PR</ttl>\n<rf>2</rf>\n" + Channel(4, 1));
    Start();
    struct Case {
        TKroMeasurement* Kind;
        int32_t Unit;
        uint32_t Value;
        const char* Display;
        const char* Copied;
    } cases[] = {
        { &conductivity, 0, 0, "0,00", "0.00" },
        { &conductivity, 0, 1234, "12,34", "12.34" },
        { &conductivity, 0, 100000, "1000,00", "1000.00" },
        { &conductivity, 0, 100001, "1000", "1000.01" }, // above 1000,00 uS whole uS
        { &conductivity, 0, 20000000, "200000", "200000.00" },
        { &conductivity, 1, 150000, "150000", "150000" },
        { &pressure, 0, 5, "0,5", "0.5" },
        { &pressure, 1, 123, "1,23", "1.23" },
    };
    for (const Case& c : cases) {
        c.Kind->Unit = c.Unit;
        c.Kind->UpdateUnit();
        c.Kind->Value = c.Value;
        c.Kind->StatusFlags |= MeasurementTextDue;
        c.Kind->UpdateStatus();
        EXPECT_STREQ(c.Kind->GetDisplayText(), c.Display) << c.Value;
        EXPECT_EQ(CopiedValue(*c.Kind), c.Copied) << c.Value;
    }
}

TEST_F(MeasurementTest, TheDisplayTextIsRebuiltOnlyWhenDue)
{
    auto& flow = Add(new TKroFlow, "<ttl>FL</ttl>\n<rf>1</rf>\n" + Channel(4, 1));
    auto& conductivity = Add(new TKroConductivity, CmKeys(2, 1));
    Start();
    for (TKroMeasurement* kind : { static_cast<TKroMeasurement*>(&flow), static_cast<TKroMeasurement*>(&conductivity) })
    {
        kind->UpdateStatus();
        kind->ClearState(VsRedraw | VsRedrawQueued);
        kind->Value = 700;
        EXPECT_EQ(kind->UpdateStatus(), int(ElementStateChanged));
        EXPECT_STREQ(kind->GetDisplayText(), kind == &flow ? "0,0" : "0,00") << "not due";
        kind->Unit = 1;
        kind->UpdateUnit();
        kind->UpdateStatus();
        EXPECT_STREQ(kind->GetDisplayText(), kind == &flow ? "70,0" : "700") << "a new unit";
    }
    conductivity.Value = 800;
    conductivity.SetState(VsRedrawQueued);
    conductivity.UpdateStatus();
    EXPECT_STREQ(conductivity.GetDisplayText(), "800") << "the conductivity also while it is to be redrawn";
}

TEST_F(MeasurementTest, AConductivityCellAboveItsRangeReadsTheTopAtOnce)
{
    auto& conductivity = Add(new TKroConductivity, CmKeys(1, 1));
    WriteAnalogInput(Cm1Register, 1000);
    Start();
    Tick();
    EXPECT_EQ(conductivity.GetValue(), CellOverRange);
    conductivity.UpdateStatus();
    EXPECT_STREQ(conductivity.GetDisplayText(), "200000");
}

TEST_F(MeasurementTest, AnUnboundMeasurementShowsNothingAndKeepsItsMonitorsOff)
{
    auto& temperature = Add(new TKroTemperature, TemperatureOn(1, 9));
    Start();
    Tick(20);
    EXPECT_EQ(temperature.GetBoundChannel(), nullptr);
    EXPECT_EQ(temperature.GetValue(), 0u) << "the manual temperature is no value while unbound";
    EXPECT_EQ(CopiedValue(temperature), "0");
    EXPECT_EQ(temperature.GetValueText(), nullptr);
    EXPECT_EQ(temperature.GetDisplayText(), nullptr);
    EXPECT_FALSE(temperature.GetMinMonitor().ControlState & ControlSwitchedOn);
    EXPECT_FALSE(temperature.GetMaxMonitor().ControlState & ControlSwitchedOn);
    EXPECT_FALSE(temperature.IsEnabled());
}

TEST_F(MeasurementTest, TheValueTextIsAnsweredWhileBoundAndShown)
{
    auto& flow = Add(new TKroFlow, "<ttl>FL</ttl>\n<rf>1</rf>\n" + Channel(4, 1));
    Start();
    EXPECT_EQ(flow.GetValueText(), flow.ValueTextBuffer);
    flow.Program = 0;
    EXPECT_EQ(flow.GetValueText(), nullptr);
    EXPECT_NE(flow.GetDisplayText(), nullptr) << "the display text does not ask \"prog\"";
}

TEST_F(MeasurementTest, StatusCharacterOfTheTwoMonitors)
{
    auto& flow = Add(new TKroFlow, "<ttl>FL</ttl>\n<rf>1</rf>\n" + Channel(4, 1));
    Start();
    const struct {
        char Min;
        char Max;
        char Status;
    } cases[] = {
        { '0', '0', '0' },
        { '1', '0', '1' },
        { '0', '1', '1' },
        { '3', '0', '3' },
        { '3', '2', '3' },
        { '2', '3', '2' },
        { '1', '2', '2' },
        { '0', '3', '3' },
        { '1', '1', '1' },
    };
    for (const auto& c : cases) {
        SetDigit(flow.GetMinMonitor(), c.Min);
        SetDigit(flow.GetMaxMonitor(), c.Max);
        EXPECT_EQ(flow.GetMinMonitor().GetStatusText()[0], c.Min);
        EXPECT_EQ(flow.GetStatusChar(), c.Status) << c.Min << c.Max;
    }
}

TEST_F(MeasurementTest, ChangesOfValueAndStatusAskForARedrawEverySecond)
{
    auto& flow = Add(new TKroFlow,
        "<ttl>FL</ttl>\n<rf>1</rf>\n" + Channel(4, 1) + "<min>\n<prg>0002</prg>\n<dly>1</dly>\n<lim>20</lim>\n</min>\n");
    Start();
    Second();
    flow.ClearState(VsRedraw);
    flow.UpdateStatus();
    Second();
    EXPECT_FALSE(flow.HasState(VsRedraw)) << "nothing changed since the last second";
    EXPECT_EQ(flow.LastStatusChar, '3');

    WriteAnalogInput(Ma1Register, 3860);
    Tick(5);
    EXPECT_FALSE(flow.HasState(VsRedraw)) << "only a pass with the second looks";
    Second();
    EXPECT_TRUE(flow.HasState(VsRedraw));
    EXPECT_TRUE(flow.StatusFlags & MeasurementTextDue);
    EXPECT_EQ(flow.LastValue, flow.Value);
    EXPECT_EQ(flow.TakeRedrawRequest(), 1);
    EXPECT_FALSE(flow.StatusFlags & MeasurementTextDue) << "the redraw request rebuilt the text";
    EXPECT_STREQ(flow.GetDisplayText(), "16,6") << "ten of twelve samples at 20,0";
}

TEST_F(MeasurementTest, TakeModeChangeAnswersOnceForEveryToggleOfTheDisplayBit)
{
    TKroFlow flow;
    flow.ElementFlags |= ElementTextsChanged;
    EXPECT_EQ(flow.TakeModeChange(), 1) << "\"prog\" 1 after construction, nothing remembered";
    EXPECT_FALSE(flow.ElementFlags & ElementTextsChanged);
    EXPECT_EQ(flow.TakeModeChange(), 0);
    flow.Program = 0;
    EXPECT_EQ(flow.TakeModeChange(), 1);
    EXPECT_EQ(flow.TakeModeChange(), 0);
    flow.Program = 2;
    EXPECT_EQ(flow.TakeModeChange(), 0) << "only bit 0 counts";
}

TEST_F(MeasurementTest, TwoLimitMonitorsOwnedAndSwitchedWithTheBinding)
{
    auto& conductivity = Add(new TKroConductivity, CmKeys(1, 1, "<usr>2</usr>\n"));
    auto& pressure = Add(new TKroPressure, "<ttl>PR</ttl>\n<rf>2</rf>\n" + Channel(4, 7));
    Start();

    int count = 0;
    TKroControl* first = conductivity.GetOwnedControls(count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(first, &conductivity.GetMinMonitor());
    EXPECT_EQ(first->Link, &conductivity.GetMaxMonitor());
    EXPECT_EQ(first->Number(), 11u);
    EXPECT_EQ(conductivity.GetMaxMonitor().Number(), 12u);
    EXPECT_EQ(pressure.GetMinMonitor().Number(), 41u);
    for (TKroMonitorValue* monitor : { &conductivity.GetMinMonitor(), &conductivity.GetMaxMonitor() }) {
        EXPECT_EQ(monitor->KindBits(), MonitorFlags | MonitorPhaseItemFlags);
        EXPECT_EQ(monitor->AlarmMask, uint32_t(SignalProcessAlarm));
        EXPECT_TRUE(monitor->ControlState & ControlSwitchedOn) << "bound";
    }
    EXPECT_STREQ(conductivity.GetText(), "Conductiv. 2");
    EXPECT_STREQ(conductivity.GetMinMonitor().Name(), "Min Conduct. 2");
    EXPECT_STREQ(conductivity.GetMaxMonitor().Name(), "Max Conduct. 2");
    EXPECT_EQ(conductivity.GetConfigured(), 7);
    EXPECT_EQ(conductivity.KindBits(), 0xCC008Fu);

    EXPECT_FALSE(pressure.GetMinMonitor().ControlState & ControlSwitchedOn) << "no IN-mA7";
    conductivity.SetHardwareNumber(0);
    EXPECT_FALSE(conductivity.GetMinMonitor().ControlState & ControlEnabled);
    EXPECT_FALSE(conductivity.GetMaxMonitor().ControlState & ControlEnabled);
}

TEST_F(MeasurementTest, LimitMonitorsWatchTheValueInItsDecimals)
{
    // The max limit 1000 of a conductivity has one decimal (100,0 uS); the
    // value has two.
    auto& conductivity = Add(new TKroConductivity,
        CmKeys(1, 1, "<max>\n<prg>0002</prg>\n<dly>0</dly>\n<lim>1000</lim>\n</max>\n"));
    Start();
    const struct {
        uint32_t Value;
        bool Active;
    } cases[] = { { 10000, false }, { 10001, true }, { 9999, false } };
    for (const auto& c : cases) {
        conductivity.Value = c.Value;
        TKroEvent event;
        event.TickBits = Tick100Ms;
        conductivity.RunMonitors(event);
        EXPECT_EQ(bool(conductivity.GetMaxMonitor().IsActive()), c.Active) << c.Value;
    }
}

TEST_F(MeasurementTest, ConductivityCompensatesWithItsLinkedTemperatureWhileThatIsEnabled)
{
    // A cell of 500 counts in the high range: 500 x 100 x 10 / 10 x comp[T] /
    // 500.
    const struct {
        const char* Case;
        std::string Keys;
        bool WithTemperature;
        int TemperatureChannel;
        uint32_t Value;
        int Link;
    } cases[] = {
        { "sensor at 40 C", "<tmlink>2</tmlink>\n<tmmn>30</tmmn>\n", true, 1, 7500, 2 },
        { "linked temperature disabled: manual 30 C", "<tmlink>2</tmlink>\n<tmmn>30</tmmn>\n", true, 9, 9000, 2 },
        { "no link: manual 25 C", "", true, 1, 10000, 0 },
        { "no link: manual 86 F", "<tmmn>86</tmmn>\n<tmun>1</tmun>\n", false, 0, 9000, 0 },
        { "link to nothing: manual", "<tmlink>5</tmlink>\n<tmmn>30</tmmn>\n", true, 1, 9000, 0 },
        { "link to a conductivity: manual", "<tmlink>3</tmlink>\n<tmmn>30</tmmn>\n", true, 1, 9000, 0 },
        { "manual above the table", "<tmmn>200</tmmn>\n", false, 0, 5700, 0 },
    };
    for (const auto& c : cases) {
        ClearList();
        auto& conductivity = Add(new TKroConductivity, CmKeys(1, 1, c.Keys));
        Add(new TKroConductivity, CmKeys(3, 2));
        TKroTemperature* temperature = nullptr;
        if (c.WithTemperature)
            temperature = &Add(new TKroTemperature, TemperatureOn(2, c.TemperatureChannel, "<prog>3</prog>\n"));
        WriteAnalogInput(Cm1Register, 500);
        WriteConductivityRange(1, 1);
        WriteAnalogInput(Tm1Register, 103 * 4);
        Start();
        Tick(30);
        EXPECT_EQ(conductivity.GetValue(), c.Value) << c.Case;
        EXPECT_EQ(conductivity.TemperatureLink, c.Link) << c.Case;
        EXPECT_EQ(conductivity.GetLinkedTemperature(), c.Link ? temperature : nullptr) << c.Case;
    }
}

TEST_F(MeasurementTest, ALinkedTemperatureThatLosesItsChannelHandsOverToTheManualTemperature)
{
    auto& conductivity = Add(new TKroConductivity, CmKeys(1, 1, "<tmlink>2</tmlink>\n<tmmn>30</tmmn>\n"));
    auto& temperature = Add(new TKroTemperature, TemperatureOn(2, 1, "<prog>3</prog>\n"));
    WriteAnalogInput(Cm1Register, 500);
    WriteConductivityRange(1, 1);
    WriteAnalogInput(Tm1Register, 103 * 4);
    Start();
    Tick(30);
    EXPECT_EQ(conductivity.GetValue(), 7500u);
    EXPECT_EQ(temperature.GetCompensationTemperature(), 40u);
    temperature.SetHardwareNumber(0);
    Tick(12);
    EXPECT_EQ(conductivity.GetValue(), 9000u);
}

TEST_F(MeasurementTest, TemperatureUsesItsSensorOnlyWhenProgrammedTo)
{
    const struct {
        const char* Keys;
        int32_t Counts;
        uint32_t Value;
        uint32_t Celsius;
    } cases[] = {
        { "", 412, 25, 25 },                                // "prog" 1: manual
        { "<prog>3</prog>\n", 412, 40, 40 },                // the sensor
        { "<prog>3</prog>\n<uni>1</uni>\n", 412, 104, 40 }, // in F
        { "<prog>3</prog>\n<manual>20</manual>\n", 1012, 20, 20 }, // open sensor
    };
    for (const auto& c : cases) {
        ClearList();
        auto& temperature = Add(new TKroTemperature, TemperatureOn(1, 1, c.Keys));
        WriteAnalogInput(Tm1Register, c.Counts);
        Start();
        Tick(20);
        EXPECT_EQ(temperature.GetValue(), c.Value) << c.Keys;
        EXPECT_EQ(temperature.GetCompensationTemperature(), c.Celsius) << c.Keys;
    }
}

class CmRelativeTest : public MeasurementFixture {
protected:
    void Build(const std::string& relativeKeys, int cm2Channel = 2)
    {
        Cm1 = &Add(new TKroConductivity, CmKeys(1, 1));
        Cm2 = &Add(new TKroConductivity, CmKeys(2, cm2Channel, "", 22));
        Relative = &Add(new TKroCmRelative, "<ttl>CMR</ttl>\n<eid>23</eid>\n<rf>3</rf>\n<na>CMR</na>\n" + relativeKeys);
        Start();
    }

    // One pass of the relative conductivity alone with the given values of
    // its two conductivities.
    void Divide(uint32_t cm1, uint32_t cm2)
    {
        Cm1->Value = cm1;
        Cm2->Value = cm2;
        TKroEvent event;
        event.What = EvTick;
        event.TickBits = Tick100Ms | TickSecond;
        Relative->HandleEvent(event);
    }

    TKroConductivity* Cm1 = nullptr;
    TKroConductivity* Cm2 = nullptr;
    TKroCmRelative* Relative = nullptr;
};

const std::string BothLinks = "<cm1link>1</cm1link>\n<cm2link>2</cm2link>\n";

TEST_F(CmRelativeTest, QuotientOfTheTwoConductivitiesInPerMille)
{
    Build(BothLinks + "<prog>1</prog>\n");
    const struct {
        uint32_t Cm1;
        uint32_t Cm2;
        uint32_t Value;
        const char* Display;
    } cases[] = {
        { 150, 300, 500, "50,0" },
        { 300, 0, 1000, "100,0" },
        { 999999, 1000000, 999, "99,9" },
        { 999999, 1000, 999999, "99999,9" },
        { 1000, 1, 1000000, "OFL" },
        { 20000000, 1, 0xFFFFFFFF, "OFL" }, // held at the largest value
        { 0, 5, 0, "0,0" },
    };
    for (const auto& c : cases) {
        Divide(c.Cm1, c.Cm2);
        EXPECT_EQ(Relative->GetValue(), c.Value) << c.Cm1 << "/" << c.Cm2;
        EXPECT_TRUE(Relative->StatusFlags & MeasurementTextDue) << "changed in a pass with the second";
        Relative->UpdateStatus();
        EXPECT_STREQ(Text(Relative->GetDisplayText()), c.Display) << c.Cm1 << "/" << c.Cm2;
    }
    EXPECT_STREQ(Relative->GetUnitText(), "\xFA");
    EXPECT_EQ(CopiedValue(*Relative), "0.0");
}

TEST_F(CmRelativeTest, EnabledWithItsMonitorsWhileBothConductivitiesAre)
{
    const struct {
        const char* Case;
        std::string Keys;
        int Cm2Channel;
        bool Enabled;
        uint8_t Cm1Link;
        uint8_t Cm2Link;
    } cases[] = {
        { "both", BothLinks, 2, true, 1, 2 },
        { "cm2 without channel", BothLinks, 9, false, 1, 2 },
        { "cm2 missing", "<cm1link>1</cm1link>\n<cm2link>7</cm2link>\n", 2, false, 1, 0 },
        { "cm1 of the wrong kind", "<cm1link>2</cm1link>\n<cm2link>2</cm2link>\n", 2, false, 0, 2 },
        { "no links", "", 2, false, 0, 0 },
    };
    for (const auto& c : cases) {
        ClearList();
        Build(c.Keys + "<prog>1</prog>\n", c.Cm2Channel);
        EXPECT_EQ(bool(Relative->IsEnabled()), c.Enabled) << c.Case;
        EXPECT_EQ(bool(Relative->GetMinMonitor().ControlState & ControlSwitchedOn), c.Enabled) << c.Case;
        EXPECT_EQ(bool(Relative->GetMaxMonitor().ControlState & ControlSwitchedOn), c.Enabled) << c.Case;
        EXPECT_EQ(Relative->Cm1Link, c.Cm1Link) << c.Case;
        EXPECT_EQ(Relative->Cm2Link, c.Cm2Link) << c.Case;
        EXPECT_EQ(Relative->GetDisplayText() != nullptr, c.Enabled) << c.Case;
        EXPECT_EQ(Relative->GetValueText() != nullptr, c.Enabled) << c.Case;
        EXPECT_EQ(Relative->TakeRedrawRequest(), c.Enabled ? 1 : 0) << c.Case;
    }
}

TEST_F(CmRelativeTest, ShownOnlyWhenProgrammedTo)
{
    Build(BothLinks);
    EXPECT_EQ(Relative->Program, 0) << "the relative conductivity is not shown by default";
    EXPECT_EQ(Relative->GetDisplayText(), nullptr);
    EXPECT_EQ(Relative->TakeRedrawRequest(), 0);
    Relative->Program = 1;
    Divide(150, 300);
    Relative->StatusFlags &= ~uint32_t(MeasurementTextDue);
    EXPECT_EQ(Relative->TakeRedrawRequest(), 1);
    EXPECT_STREQ(Text(Relative->GetDisplayText()), "50,0") << "the redraw request rebuilds the text";
}

TEST_F(CmRelativeTest, WithoutBothLinksTheValueIsZero)
{
    Build("<cm1link>1</cm1link>\n");
    Divide(150, 300);
    EXPECT_EQ(Relative->GetValue(), 0u);
    EXPECT_EQ(Relative->KindBits() & 0x10001u, 0u);
    EXPECT_EQ(Relative->KindBits() & ConductivityReferenceFlags, ConductivityReferenceFlags);
}

TEST_F(MeasurementTest, SettingsKeysFollowTheComponentsInTheirOrder)
{
    auto& conductivity = Add(new TKroConductivity, "");
    const std::string saved = SavedText(conductivity);
    EXPECT_NE(saved.find("<cfg>7</cfg>\n"), std::string::npos);
    const std::string tail = "</hwif>\n<prog>1</prog>\n<uni>0</uni>\n"
                             "<min>\n<prg>0000</prg>\n<dly>60</dly>\n<lim>10</lim>\n</min>\n"
                             "<max>\n<prg>0004</prg>\n<dly>180</dly>\n<lim>1000</lim>\n</max>\n"
                             "<tmlink>0</tmlink>\n<tmmn>25</tmmn>\n<tmun>0</tmun>\n</element>\n";
    EXPECT_NE(saved.find(tail), std::string::npos) << saved;
    EXPECT_NE(saved.find("<iflist>\n<fm>\n<tds>75</tds>\n<constant>10</constant>\n<correct>100</correct>\n</fm>\n"
                         "<fm>\n<rmn>0</rmn>\n<rmx>200</rmx>\n<cur>0</cur>\n</fm>\n</iflist>\n"),
        std::string::npos)
        << "a cell and a 0/4-20 mA input";

    auto& temperature = Add(new TKroTemperature, "");
    EXPECT_NE(SavedText(temperature).find("</max>\n<manual>25</manual>\n</element>\n"), std::string::npos);
    auto& relative = Add(new TKroCmRelative, "");
    EXPECT_NE(SavedText(relative).find("<prog>0</prog>\n"), std::string::npos);
    EXPECT_NE(SavedText(relative).find("</max>\n<cm1link>0</cm1link>\n<cm2link>0</cm2link>\n</element>\n"),
        std::string::npos);
}

TEST_F(MeasurementTest, ReportOfABoundConductivity)
{
    auto& conductivity = Add(new TKroConductivity,
        CmKeys(1, 1, "<min>\n<prg>0006</prg>\n</min>\n<uni>1</uni>\n<tmmn>77</tmmn>\n<tmun>1</tmun>\n"));
    Start();
    EXPECT_EQ(Report(conductivity),
        Header("Conductiv. - CM1")
            + " Hardware           : CM1\n"
              "\n"
              " Unity              : ppm\n"
              "\n"
              "min\n"
              " Monitor            : On\n"
              " Switch off         : On\n"
              " Auto.switch on     : Off\n"
              " Delay              : 60 s\n"
              " Limit              : 10\n"
              "\n"
              "max\n"
              " Monitor            : Off\n"
              "\n"
              " Factor             : 0,75\n"
              " Cellconst.         : 0,10\n"
              " Correction         : 1,00\n"
              " Man. temp.         : 77 \xB0" "F\n");
}

TEST_F(MeasurementTest, ReportsOfLinkedAndUnboundMeasurements)
{
    auto& conductivity = Add(new TKroConductivity, CmKeys(1, 1, "<tmlink>2</tmlink>\n"));
    auto& temperature = Add(new TKroTemperature, TemperatureOn(2, 1));
    auto& flow = Add(new TKroFlow,
        "<ttl>FL</ttl>\n<rf>3</rf>\n<na>FL1</na>\n<hwif>\n<hwn>2</hwn>\n<hwt>4</hwt>\n<iflist>\n<fm>\n<rmn>5</rmn>\n"
        "<rmx>1000</rmx>\n<cur>1</cur>\n</fm>\n</iflist>\n</hwif>\n");
    auto& unbound = Add(new TKroPressure, "<ttl>PR</ttl>\n<rf>4</rf>\n<na>PR1</na>\n" + Channel(4, 9));
    Start();
    const std::string monitorsOff = "\nmin\n Monitor            : Off\n\nmax\n Monitor            : Off\n\n";
    const std::string cm = Report(conductivity);
    EXPECT_TRUE(cm.ends_with(" Correction         : 1,00\n Temperature        : TM1\n")) << cm;
    EXPECT_EQ(Report(temperature),
        Header("Temperat. - TM1") + " Hardware           : TM1\n\n Unity              : \xB0" "C\n" + monitorsOff);
    EXPECT_EQ(Report(flow),
        Header("Flow - FL1") + " Hardware           : IN-mA2\n\n Unity              : l/h\n" + monitorsOff
            + " Current range      :  4 - 20 mA\n"
              " Range Min.         : 0,5\n"
              " Range Max.         : 100,0\n");
    EXPECT_EQ(Report(unbound), Header("Pressure - PR1") + " Hardware           : ---\n");
}

TEST_F(CmRelativeTest, ReportNamesBothConductivities)
{
    Build(BothLinks + "<min>\n<prg>0002</prg>\n</min>\n");
    EXPECT_EQ(Report(*Relative),
        Header("Rel. Cond. - CMR")
            + " Conductivity       : CM1\n"
              " Conductivity       : CM2\n"
              "\n"
              " Display            : Off\n"
              "\n"
              "min\n"
              " Monitor            : On\n"
              " Switch off         : Off\n"
              " Delay              : 60 s\n"
              " Limit              : 5,0\n"
              "\n"
              "max\n"
              " Monitor            : Off\n");
    ClearList();
    Build("<cm2link>2</cm2link>\n");
    EXPECT_EQ(Report(*Relative),
        Header("Rel. Cond. - CMR") + " Conductivity       : ---\n Conductivity       : CM2\n\n");
}

} // namespace
