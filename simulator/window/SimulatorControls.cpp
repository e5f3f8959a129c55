/*
 * Builds the widgets through which a user works the device's inputs and watches its outputs. The
 * constructor creates every control hidden, ApplyLayout gives the panels of the chosen front their
 * places, and the Bind methods then reveal and name the controls that are in use. Sliders write
 * straight to the analogue input registers when they move, while ShowRelays and ShowGauges read
 * the outputs back from the hardware layer. ShowPanels ties this together: a panel appears when
 * the front has placed it and one of its deciding controls is not hidden, and a heading follows
 * its panels, so changes in binding or placement end with that call.
 */
#include "SimulatorControls.h"

#include "HostImages.h"
#include "hardware/HardwareAccess.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int SliderMaximum = 1000;
constexpr int CurrentInputMaximum = 4000;
constexpr int BatteryMaximum = 1024;
constexpr int BatteryPosition = 1000;
// Full scale of the bar: FormatGaugeText turns 3700 counts into 20,0 mA.
constexpr int GaugeMaximum = 3700;
constexpr int NameWidth = 64;

// Decides both the registers of the first board and the choice of front, so a model added here
// changes the two together.
bool IsSmallModel(int32_t model) { return model == Model7200 || model == Model7201 || model == Model7230; }

// Conductivity n and temperature n (from 1) go to these analogue input
// registers; the small models read their first board from 0-3.
uint32_t ConductivityRegister(int channel, int32_t model)
{
    static const uint32_t small[] = { 0, 2, 20, 22 };
    static const uint32_t other[] = { 10, 12, 20, 22 };
    // The channel must be 1 to 4, the size of the tables. Channel 1 is register 0 on a small model
    // and 10 on the others; channel 3 is 20 on both.
    return (IsSmallModel(model) ? small : other)[channel - 1];
}

// A temperature sits in the register right after its conductivity: channel 2 is 3 on a small model
// and 13 on the others.
uint32_t TemperatureRegister(int channel, int32_t model) { return ConductivityRegister(channel, model) + 1; }

// 0-20 mA inputs 1-6 go to 14-19, 7-12 to 24-29.
uint32_t CurrentInputRegister(int input) { return input <= 6 ? uint32_t(13 + input) : uint32_t(17 + input); }

QFrame* MakePanel(QWidget* form)
{
    // The form is the parent and deletes the panel; the same holds for the other widgets made
    // here, each through its own parent.
    auto* panel = new QFrame(form);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    return panel;
}

QLabel* MakeHeading(QWidget* form, const char* text)
{
    auto* heading = new QLabel(text, form);
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    return heading;
}

QLabel* MakeImage(QWidget* parent, const QPixmap& pixmap)
{
    auto* image = new QLabel(parent);
    image->setPixmap(pixmap);
    image->setFixedSize(pixmap.size());
    return image;
}

// A fixed slot in which two images of one size take turns.
QWidget* MakeImageSlot(QWidget* cell, const QPixmap& first, const QPixmap& second, QLabel*& firstImage,
    QLabel*& secondImage)
{
    auto* slot = new QWidget(cell);
    // There is no layout in the slot, so both images lie at its top left corner, one over the
    // other, and callers show at most one. The fixed size keeps the row from shifting when they
    // change.
    slot->setFixedSize(first.size());
    firstImage = MakeImage(slot, first);
    secondImage = MakeImage(slot, second);
    return slot;
}

// A row of a cell; a stretch at its end keeps the row left-aligned while
// some of its widgets are hidden.
QHBoxLayout* CellLayout(QWidget* cell)
{
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    return row;
}

QSlider* MakeSlider(QWidget* parent, int maximum, int position)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(0, maximum);
    // Set before any handler is connected, so creating a slider writes nothing to a register.
    slider->setValue(position);
    slider->setEnabled(false);
    return slider;
}

// Hidden until a component binds its channel.
SliderControl MakeSliderCell(QWidget* panel, const QString& name, int maximum, std::vector<QWidget*>& cells)
{
    auto* cell = new QWidget(panel);
    QHBoxLayout* row = CellLayout(cell);
    SliderControl control { MakeSlider(cell, maximum, 0), new QLabel(name, cell) };
    // Hidden explicitly, because Qt shows a child along with its parent unless it was hidden by a
    // call.
    control.Slider->hide();
    control.Name->hide();
    control.Name->setFixedWidth(NameWidth);
    row->addWidget(control.Name);
    row->addWidget(control.Slider, 1);
    row->addStretch();
    cells.push_back(cell);
    return control;
}

// Lays the cells out column by column.
void FillGrid(QFrame* panel, const std::vector<QWidget*>& cells, int columns)
{
    // Qt accepts one layout per widget, so a panel must come through here only once.
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(0);
    // Rounded up so that the last cells find room: 25 cells in 2 columns need 13 rows, and cell
    // 13, counted from 0, starts the second column.
    const int rows = (int(cells.size()) + columns - 1) / columns;
    for (int i = 0; i < int(cells.size()); ++i)
        grid->addWidget(cells[size_t(i)], i % rows, i / rows);
    grid->activate();
}

// The widget that is the control of each entry.
template <typename Control, size_t Count, typename Widget>
std::vector<QWidget*> WidgetsOf(const Control (&controls)[Count], Widget* Control::*widget)
{
    // The pointers are copied as they stand, so the controls must have been created before.
    std::vector<QWidget*> widgets;
    for (const Control& control : controls)
        widgets.push_back(control.*widget);
    return widgets;
}

void PlaceShown(QWidget* widget, int x, int y, int width, int height, bool shown)
{
    widget->setGeometry(x, y, width, height);
    widget->setVisible(shown);
}

} // namespace

DeviceFront FrontOfModel(int32_t modelCode)
{
    if (IsSmallModel(modelCode))
        return DeviceFront::Small;
    if (modelCode == Model7250 || modelCode == Model7500)
        return DeviceFront::Middle;
    // Any code not named above gets the large front.
    return DeviceFront::Large;
}

void FormatGaugeText(char* text, int size, int32_t counts)
{
    // There are 185 counts to the milliampere, and the tenths are cut off, not rounded: 1000
    // counts give 10000 / 1850 = 5 and 10000 / 185 = 54, whose last digit is 4, so the text is "
    // 5,4 mA".
    const uint32_t value = uint32_t(counts);
    std::snprintf(text, size_t(size), "%2u,%u mA", value * 10 / 1850, value * 10 / 185 % 10);
}

SimulatorControls::SimulatorControls(QWidget* form, int32_t modelCode)
    : Front(FrontOfModel(modelCode))
    , Form(form)
{
    // The front pictures stand behind everything else; the repository ships
    // no pictures of the small and middle fronts, so they show only their LED.
    SmallFront = new QLabel(form);
    MiddleFront = new QLabel(form);
    // The LED is a child of its front, so it appears and disappears with it.
    SmallFrontLed = MakeImage(SmallFront, LedImage());
    MiddleFrontLed = MakeImage(MiddleFront, LedImage());
    SmallFront->hide();
    MiddleFront->hide();

    InputHeading = MakeHeading(form, "Digital inputs");
    ConductivityHeading = MakeHeading(form, "Conductivity");
    RelayHeading = MakeHeading(form, "Relay outputs");
    OutputHeading = MakeHeading(form, "0-20mA Outputs");
    CurrentInputHeading = MakeHeading(form, "0-20mA Inputs");
    InputPanel = MakePanel(form);
    RelayPanel = MakePanel(form);
    OutputPanel = MakePanel(form);
    CurrentInputPanel = MakePanel(form);

    for (int i = 0; i < InputCount; ++i) {
        InputControl& input = Inputs[i];
        auto* cell = new QWidget(InputPanel);
        QHBoxLayout* row = CellLayout(cell);
        // The image pointers come back in the order of the pictures, here open before closed; the
        // relays below pass on before off.
        row->addWidget(MakeImageSlot(cell, ContactImage(false), ContactImage(true), input.OpenImage, input.ClosedImage));
        input.OpenImage->hide();
        input.ClosedImage->hide();
        input.Box = new QCheckBox(QString("Input %1").arg(i + 1), cell);
        // Checked stands for a closed contact, so an input starts out closed when it is bound.
        input.Box->setChecked(true);
        input.Box->setEnabled(false);
        input.Box->hide();
        input.Box->setToolTip(QString("Digital input %1").arg(i + 1));
        row->addWidget(input.Box, 1);
        row->addStretch();
    }

    for (int i = 0; i < ConductivityCount; ++i) {
        ConductivityPanels[i] = MakePanel(form);
        std::vector<QWidget*> cells;
        Conductivity[i] = MakeSliderCell(ConductivityPanels[i], QString("CM%1").arg(i + 1), SliderMaximum, cells);
        Temperature[i] = MakeSliderCell(ConductivityPanels[i], QString("TM%1").arg(i + 1), SliderMaximum, cells);
        FillGrid(ConductivityPanels[i], cells, 1);
        // The handlers run long after this loop, so they capture the channel and the model by
        // value.
        const int channel = i + 1;
        QObject::connect(Conductivity[i].Slider, &QSlider::valueChanged, [channel, modelCode](int position) {
            WriteAnalogInput(ConductivityRegister(channel, modelCode), position);
        });
        QObject::connect(Temperature[i].Slider, &QSlider::valueChanged, [channel, modelCode](int position) {
            WriteAnalogInput(TemperatureRegister(channel, modelCode), position);
        });
    }

    for (int i = 0; i < CurrentInputCount; ++i) {
        // This list is dropped, since ApplyLayout collects the cells of this panel itself.
        std::vector<QWidget*> cells;
        CurrentInputs[i] = MakeSliderCell(CurrentInputPanel, QString("AI%1").arg(i + 1), CurrentInputMaximum, cells);
        CurrentInputs[i].Slider->setToolTip(QString("0-20mA input %1").arg(i + 1));
        const int input = i + 1;
        QObject::connect(CurrentInputs[i].Slider, &QSlider::valueChanged,
            [input](int position) { WriteAnalogInput(CurrentInputRegister(input), position); });
    }

    Battery = MakeSlider(form, BatteryMaximum, BatteryPosition);
    Battery->setToolTip("Battery");
    Battery->hide();
    QObject::connect(Battery, &QSlider::valueChanged, [](int) {
        WriteAnalogInput(SimulatorControls::BatteryRegister, SimulatorControls::BatteryValue);
    });

    for (int i = 0; i < RelayCount; ++i) {
        RelayControl& relay = Relays[i];
        auto* cell = new QWidget(RelayPanel);
        QHBoxLayout* row = CellLayout(cell);
        row->addWidget(MakeImageSlot(cell, RelayImage(true), RelayImage(false), relay.OnImage, relay.OffImage));
        relay.Label = new QLabel(QString("Relay %1").arg(i + 1), cell);
        // The enabled state of the label is the record of whether the relay is bound; ShowRelays
        // goes by it.
        relay.Label->setEnabled(false);
        relay.Label->hide();
        relay.OffImage->hide();
        relay.OnImage->hide();
        row->addWidget(relay.Label, 1);
    }

    for (int i = 0; i < GaugeCount; ++i) {
        GaugeControl& gauge = Gauges[i];
        auto* cell = new QWidget(OutputPanel);
        QHBoxLayout* row = CellLayout(cell);
        gauge.Name = new QLabel(QString("AO%1").arg(i + 1), cell);
        gauge.Name->setFixedWidth(NameWidth - 20);
        gauge.Name->hide();
        gauge.Gauge = new QProgressBar(cell);
        gauge.Gauge->setRange(0, GaugeMaximum);
        gauge.Gauge->setValue(0);
        gauge.Gauge->setTextVisible(false);
        gauge.Gauge->setFixedHeight(12);
        gauge.Gauge->hide();
        gauge.Value = new QLabel(cell);
        gauge.Value->setFixedWidth(56);
        gauge.Value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        gauge.Value->hide();
        row->addWidget(gauge.Name);
        row->addWidget(gauge.Gauge, 1);
        row->addWidget(gauge.Value);
        row->addStretch();
    }

    const char* const captions[] = { "Alles", "Laatste", "1naLaatste" };
    for (int i = 0; i < 3; ++i)
        ScreenshotButtons[i] = new QPushButton(captions[i], form);

    // Each entry names the widgets that decide whether its panel is in use. The list copies their
    // pointers, so it has to be built after the loops above.
    Panels = {
        { InputPanel, WidgetsOf(Inputs, &InputControl::Box), false },
        { RelayPanel, WidgetsOf(Relays, &RelayControl::Label), false },
        { OutputPanel, WidgetsOf(Gauges, &GaugeControl::Gauge), false },
        { CurrentInputPanel, WidgetsOf(CurrentInputs, &SliderControl::Slider), false },
    };
    // Either slider is enough to keep a board's panel, so a channel with just its temperature
    // bound still shows.
    for (int i = 0; i < ConductivityCount; ++i)
        Panels.push_back({ ConductivityPanels[i], { Conductivity[i].Slider, Temperature[i].Slider }, false });
    // A heading may serve several panels: the conductivity one stays as long as one board's panel
    // does.
    Headings = {
        { InputHeading, { InputPanel } },
        { ConductivityHeading, { ConductivityPanels, ConductivityPanels + ConductivityCount } },
        { RelayHeading, { RelayPanel } },
        { OutputHeading, { OutputPanel } },
        { CurrentInputHeading, { CurrentInputPanel } },
    };
    // Nothing is placed yet, so this hides all panels and headings until ApplyLayout has run.
    ShowPanels();
}

// Headings come through here too; they match no panel and just receive their position.
void SimulatorControls::Place(QWidget* widget, int x, int y, int width, int height)
{
    widget->setGeometry(x, y, width, height);
    for (ControlPanel& panel : Panels)
        if (panel.Panel == widget)
            panel.Placed = true;
}

void SimulatorControls::ShowPanels()
{
    for (const ControlPanel& panel : Panels) {
        // The test is isHidden and not isVisible: a control inside a hidden panel is never
        // visible, so with isVisible a panel once hidden could not come back.
        const bool shown = panel.Placed
            && std::any_of(panel.Controls.begin(), panel.Controls.end(),
                [](const QWidget* control) { return !control->isHidden(); });
        panel.Panel->setVisible(shown);
    }
    // Must follow the loop above, because the headings read the state it has just set.
    for (const PanelHeading& heading : Headings)
        heading.Heading->setVisible(std::any_of(heading.Panels.begin(), heading.Panels.end(),
            [](const QFrame* panel) { return !panel->isHidden(); }));
}

void SimulatorControls::ApplyLayout()
{
    auto cellsOf = [](QFrame* panel) {
        std::vector<QWidget*> cells;
        // Direct children alone are the cells; a deeper search would also pull their boxes, labels
        // and images into the grid. Qt lists children in the order they were created, which keeps
        // the numbering.
        for (QWidget* cell : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            cells.push_back(cell);
        return cells;
    };
    const bool small = Front == DeviceFront::Small;
    const bool middle = Front == DeviceFront::Middle;
    // Forgets earlier places, so that just the panels named in the case below can appear.
    for (ControlPanel& panel : Panels)
        panel.Placed = false;

    PlaceShown(SmallFront, 10, 10, int(DisplayWidth), int(DisplayHeight), small);
    PlaceShown(MiddleFront, 10, 10, int(DisplayWidth), int(DisplayHeight), middle);
    // The position counts from the corner of the front picture, not from that of the form.
    SmallFrontLed->move(int(DisplayWidth) - 30, int(DisplayHeight) - 24);
    MiddleFrontLed->move(int(DisplayWidth) - 30, int(DisplayHeight) - 24);

    int inputColumns = 2;
    int relayColumns = 2;
    switch (Front) {
    // This front places no output or current input panel and one conductivity panel, so controls
    // bound on the others stay out of sight.
    case DeviceFront::Small:
        Form->setFixedSize(850, 640);
        Place(InputHeading, 10, 500, 320, 18);
        Place(InputPanel, 10, 518, 320, 110);
        Place(ConductivityHeading, 340, 500, 260, 18);
        Place(ConductivityPanels[0], 340, 518, 260, 110);
        Place(RelayHeading, 610, 500, 220, 18);
        Place(RelayPanel, 610, 518, 220, 110);
        break;
    case DeviceFront::Middle:
        Form->setFixedSize(850, 680);
        Place(InputHeading, 10, 500, 260, 18);
        Place(InputPanel, 10, 518, 260, 81);
        Place(RelayHeading, 280, 500, 280, 18);
        Place(RelayPanel, 280, 518, 280, 81);
        Place(OutputHeading, 570, 500, 270, 18);
        Place(OutputPanel, 570, 518, 270, 81);
        Place(ConductivityHeading, 10, 605, 830, 18);
        Place(ConductivityPanels[0], 10, 623, 410, 52);
        Place(ConductivityPanels[1], 430, 623, 410, 52);
        relayColumns = 3;
        break;
    case DeviceFront::Large:
        Form->setFixedSize(1030, 760);
        Place(InputHeading, 818, 10, 204, 18);
        Place(InputPanel, 818, 28, 204, 184);
        Place(RelayHeading, 818, 220, 204, 18);
        Place(RelayPanel, 818, 238, 204, 110);
        Battery->setGeometry(818, 356, 204, 22);
        Place(ConductivityHeading, 10, 500, 1010, 18);
        // Panels 245 wide at steps of 255 leave gaps of 10: they start at 10, 265, 520 and so on.
        for (int i = 0; i < ConductivityCount; ++i)
            Place(ConductivityPanels[i], 10 + 255 * i, 518, 245, 60);
        Place(CurrentInputHeading, 10, 586, 620, 18);
        Place(CurrentInputPanel, 10, 604, 620, 146);
        Place(OutputHeading, 640, 586, 380, 18);
        Place(OutputPanel, 640, 604, 380, 146);
        inputColumns = 1;
        break;
    }
    FillGrid(InputPanel, cellsOf(InputPanel), inputColumns);
    FillGrid(RelayPanel, cellsOf(RelayPanel), relayColumns);
    FillGrid(OutputPanel, cellsOf(OutputPanel), 2);
    FillGrid(CurrentInputPanel, cellsOf(CurrentInputPanel), 3);
    ShowPanels();
}

// The input counts from 1 and must be in range. An unbound input has its box disabled and keeps
// both images hidden.
void SimulatorControls::ShowContact(int input)
{
    const InputControl& control = Inputs[input - 1];
    if (!control.Box->isEnabled())
        return;
    const bool closed = control.Box->isChecked();
    control.OpenImage->setVisible(!closed);
    control.ClosedImage->setVisible(closed);
}

void SimulatorControls::ShowRelays()
{
    for (int i = 0; i < RelayCount; ++i) {
        const RelayControl& relay = Relays[i];
        const bool enabled = relay.Label->isEnabled();
        // Relays are numbered from 1 in the hardware layer and from 0 in the array.
        const bool on = ReadRelay(i + 1) != 0;
        relay.Label->setVisible(enabled);
        relay.OnImage->setVisible(enabled && on);
        relay.OffImage->setVisible(enabled && !on);
    }
    ShowPanels();
}

void SimulatorControls::ShowGauges()
{
    // Without this feature the bars and texts keep what they last showed.
    if (!HasFeature(FeatureCurrentOutputs))
        return;
    for (int i = 0; i < GaugeCount; ++i) {
        // The first gauge shows output register 1, so register 0 has no gauge.
        const int32_t counts = ReadAnalogOutput(uint32_t(i + 1));
        // QProgressBar ignores a value outside its range and would stay at the old one, hence the
        // clamp. The text below uses the unclamped counts.
        Gauges[i].Gauge->setValue(std::clamp(counts, 0, GaugeMaximum));
        char text[24];
        FormatGaugeText(text, sizeof text, counts);
        Gauges[i].Value->setText(text);
    }
}

void SimulatorControls::BindInput(int input, bool bound, const char* displayName)
{
    // A number outside the range is ignored, as in the other Bind methods that take one.
    if (input < 1 || input > InputCount)
        return;
    InputControl& control = Inputs[input - 1];
    control.Box->setVisible(bound);
    control.Box->setEnabled(bound);
    if (bound) {
        control.Box->setText(displayName);
    } else {
        // ShowContact leaves a disabled box alone, so unbinding has to take the images away here.
        // Binding draws no image; that waits for the next ShowContact.
        control.OpenImage->hide();
        control.ClosedImage->hide();
    }
    ShowPanels();
}

void SimulatorControls::BindRelay(int relay, bool bound, const char* shortName)
{
    if (relay < 1 || relay > RelayCount)
        return;
    QLabel* label = Relays[relay - 1].Label;
    // Set first, because ShowRelays reads it to choose the image.
    label->setEnabled(bound);
    ShowRelays();
    // Must follow ShowRelays, which hides the label of an unbound relay.
    label->show();
    label->setText(bound ? shortName : "");
    ShowPanels();
}

void SimulatorControls::BindGauge(int output, bool bound, const char* shortName)
{
    if (output < 1 || output > GaugeCount)
        return;
    GaugeControl& gauge = Gauges[output - 1];
    for (QWidget* widget : { static_cast<QWidget*>(gauge.Gauge), static_cast<QWidget*>(gauge.Value) }) {
        widget->setEnabled(bound);
        widget->setVisible(bound);
    }
    // The name stays in place without text when unbound. The bar is what decides about the panel,
    // so an empty name does not keep it open.
    gauge.Name->show();
    gauge.Name->setText(bound ? shortName : "");
    ShowPanels();
}

// Shared by the three kinds of slider, whose callers check the number first. Binding changes no
// register and leaves the slider where it was; a value is written when the slider moves.
void SimulatorControls::BindSlider(SliderControl& control, bool bound, const char* shortName)
{
    control.Slider->setEnabled(bound);
    control.Slider->setVisible(bound);
    control.Name->show();
    control.Name->setText(bound ? shortName : "");
    ShowPanels();
}

// Only the large front has room for the battery slider.
void SimulatorControls::BindBattery(bool bound)
{
    const bool shown = bound && Front == DeviceFront::Large;
    Battery->setEnabled(shown);
    Battery->setVisible(shown);
}

void SimulatorControls::BindCurrentInput(int input, bool bound, const char* shortName)
{
    if (input >= 1 && input <= CurrentInputCount)
        BindSlider(CurrentInputs[input - 1], bound, shortName);
}

void SimulatorControls::BindConductivity(int channel, bool bound, const char* shortName)
{
    if (channel >= 1 && channel <= ConductivityCount)
        BindSlider(Conductivity[channel - 1], bound, shortName);
}

void SimulatorControls::BindTemperature(int channel, bool bound, const char* shortName)
{
    if (channel >= 1 && channel <= ConductivityCount)
        BindSlider(Temperature[channel - 1], bound, shortName);
}

void SimulatorControls::ClearSmallModelRelayCaptions()
{
    if (Front != DeviceFront::Small)
        return;
    // This empties the captions without unbinding the relays. BindRelay sets the text anew, so the
    // call has to come after the binding to last; relays 4 and 5 keep their captions.
    for (int relay : { 1, 2, 3, 6, 7, 8 })
        Relays[relay - 1].Label->clear();
}
