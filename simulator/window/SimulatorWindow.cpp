/*
 * Drives the device core from Qt events. The first show event prepares the data root and starts
 * the device; from then on timer ticks, mouse presses and releases and input box clicks go through
 * Serve, which keeps one pass from running inside another. Output refreshes come back through the
 * callback handed to Host and update the relays and gauges. Components reach the controls the
 * other way, through BindHostWidget, which may itself ask for a pass.
 */
#include "SimulatorWindow.h"

#include "DeviceCanvas.h"
#include "SimulatorControls.h"
#include "hardware/DeviceFile.h"
#include "hardware/HKroHardware.h"
#include "process/TKroBattery.h"
#include "shell/ReleaseDevice.h"
#include "simulator/DataRoot.h"

#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int TickInterval = 100;
constexpr int LayoutKey = 3;

} // namespace

// Host receives a callback that uses Widgets and Display, yet both are only created in the body.
// Nothing here may therefore start the device or refresh its outputs; that waits for the first
// show event.
SimulatorWindow::SimulatorWindow(HostClock& clock, const SimulatorWindowOptions& options)
    : Options(options)
    , Host(clock, [this] { RefreshIndicators(); })
    , Timer1(new QTimer(this))
{
    setWindowTitle("Simulator");
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);

    Display = new DeviceCanvas(this, [this] { Host.RepaintDevice(); });
    Display->move(DisplayX, DisplayY);
    Widgets = std::make_unique<SimulatorControls>(this, options.ModelCode);

    // The number is captured by value, so each box keeps its own. The signal is clicked, not
    // toggled, so a setChecked from code runs no pass.
    for (int input = 1; input <= SimulatorControls::InputCount; ++input)
        connect(Widgets->Inputs[input - 1].Box, &QCheckBox::clicked, this, [this, input] { InputClicked(input); });
    connect(Widgets->ScreenshotButtons[0], &QPushButton::clicked, this, &SimulatorWindow::SaveWholeDisplay);
    connect(Widgets->ScreenshotButtons[1], &QPushButton::clicked, this, &SimulatorWindow::SaveTopWindow);
    connect(Widgets->ScreenshotButtons[2], &QPushButton::clicked, this, &SimulatorWindow::SaveWindowBelowTop);

    Timer1->setInterval(TickInterval);
    connect(Timer1, &QTimer::timeout, this, &SimulatorWindow::Tick);
}

SimulatorWindow::~SimulatorWindow()
{
    // The device is released in the body because members are destroyed only after it: Bridge and
    // Widgets are still there when components release their channels through BindHostWidget.
    Timer1->stop();
    ReleaseDevice();
}

void SimulatorWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // StartUp sets StartAttempted before anything else, so a refused start is not tried again when
    // the window is hidden and shown once more.
    if (!StartAttempted)
        StartUp();
    else
        Display->RequestRepaint();
}

// A window restored from the task bar shows the device's views anew.
void SimulatorWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // By the time this event arrives windowState() holds the new state, so minimizing is skipped
    // while restoring or maximizing repaints.
    if (event->type() == QEvent::WindowStateChange && !(windowState() & Qt::WindowMinimized)) {
        Display->RequestRepaint();
        Display->update();
    }
}

void SimulatorWindow::StartUp()
{
    StartAttempted = true;
    std::string message;
    if (!PrepareDataRoot(Options.DataRoot, Options.FlashDriveSeed, Options.RefreshFlashDrive, message)) {
        RefuseStart(message);
        return;
    }
    SetDeviceDataRoot(Options.DataRoot);

    // The model code goes into the hardware before the start, and the layout and caption follow
    // only once the start has succeeded. RefuseStart applies the layout itself on the other path.
    Host.PresetHardware(Options.ModelCode);
    if (!Host.StartDevice()) {
        RefuseStart(Host.StartProblem());
        return;
    }
    setWindowTitle(QString::fromStdString(Host.Caption()));
    Widgets->ApplyLayout();
    // The small front gets its fixed battery value and the middle front one pass with key 3; the
    // large front needs neither.
    if (Widgets->Front == DeviceFront::Small)
        WriteAnalogInput(SimulatorControls::BatteryRegister, SimulatorControls::BatteryValue);
    else if (Widgets->Front == DeviceFront::Middle)
        RunPass(LayoutKey);

    // BindHostWidget skips the sync while the device is not started, so the registers of inputs
    // bound during the start-up get their box state here. Each call also asks for a pass, eight in
    // all.
    for (int input = 1; input <= SimulatorControls::InputCount; ++input)
        SyncInputBox(input);
    HideScreenshotButtons();
    // The first paint shows the panel as the device's passes drew it, with no
    // repaint of the views: the passes above may already have opened the
    // alarm messages over the drawn desktop, and a repaint would clear the
    // panel behind them.
    Display->update();
    if (Options.OwnTimer)
        Timer1->start();
}

// The device is not started; the message box says what is wrong, and
// closing it closes the window.
void SimulatorWindow::RefuseStart(const std::string& message)
{
    Refused = true;
    Widgets->ApplyLayout();
    HideScreenshotButtons();
    // open() returns at once, so the show event can finish while the box is up. The box deletes
    // itself when closed, and Refused stays set for main to turn into exit code 2.
    auto* box = new QMessageBox(QMessageBox::Critical, windowTitle(), QString::fromStdString(message),
        QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::finished, this, &QWidget::close);
    box->open();
}

void SimulatorWindow::HideScreenshotButtons()
{
    for (QPushButton* button : Widgets->ScreenshotButtons) {
        button->hide();
        button->setEnabled(false);
    }
}

// Runs call unless a pass is already under way, as when a component binds an input in the middle
// of one. Such requests only set a flag, so three of them during one pass lead to a single
// Host.Pass(0) afterwards. The flag is cleared before that pass, so a request made within it
// brings another round, and InPass stays set throughout to keep the rounds from nesting.
template <typename Call>
void SimulatorWindow::Serve(Call call)
{
    if (InPass) {
        PassQueued = true;
        return;
    }
    InPass = true;
    call();
    while (PassQueued) {
        PassQueued = false;
        Host.Pass(0);
    }
    InPass = false;
    Display->update();
}

void SimulatorWindow::RunPass(int key)
{
    Serve([this, key] { Host.Pass(key); });
}

void SimulatorWindow::Tick()
{
    Serve([this] { Host.Tick(); });
}

void SimulatorWindow::RefreshIndicators()
{
    Widgets->ShowRelays();
    Widgets->ShowGauges();
    Display->update();
}

void SimulatorWindow::SyncInputBox(int input)
{
    Widgets->ShowContact(input);
    const QCheckBox* box = Widgets->Inputs[input - 1].Box;
    // A checked box is a closed contact and writes 0, an unchecked one writes 1. A disabled box
    // leaves the register as it is, but the pass runs all the same.
    if (box->isEnabled())
        WriteDigitalInput(input, box->isChecked() ? 0 : 1);
    RunPass(0);
}

void SimulatorWindow::InputClicked(int input)
{
    SyncInputBox(input);
    // A pass that ran has refreshed the outputs already; this call also covers a pass that was
    // only queued or was skipped because the device is not started.
    Host.RefreshOutputs();
}

void SimulatorWindow::BindHostWidget(uint8_t channelType, int channelNumber, bool bound, const char* displayName,
    const char* shortName)
{
    displayName = displayName ? displayName : "";
    shortName = shortName ? shortName : "";
    Widgets->ClearSmallModelRelayCaptions();
    switch (channelType) {
    case HwTypeRelay:
        Widgets->BindRelay(channelNumber, bound, shortName);
        break;
    case HwTypeCurrentOut:
        Widgets->BindGauge(channelNumber, bound, shortName);
        break;
    case HwTypeDigitalIn:
        Widgets->BindInput(channelNumber, bound, displayName);
        // SyncInputBox indexes Inputs without a check of its own, so the range is tested here:
        // channel 9 would read Inputs[8], past the last of the eight. A release (bound false)
        // writes no register.
        if (bound && Started() && channelNumber >= 1 && channelNumber <= SimulatorControls::InputCount)
            SyncInputBox(channelNumber);
        break;
    case HwTypeCurrentIn:
        Widgets->BindCurrentInput(channelNumber, bound, shortName);
        break;
    case HwTypeConductivity:
        Widgets->BindConductivity(channelNumber, bound, shortName);
        break;
    case HwTypeTemperature:
        Widgets->BindTemperature(channelNumber, bound, shortName);
        break;
    case TKroBattery::ChannelType:
        Widgets->BindBattery(bound);
        break;
    default:
        break;
    }
}

void SimulatorWindow::SaveWholeDisplay() { Host.SaveDisplayScreenshot(); }

void SimulatorWindow::SaveTopWindow() { Host.SaveWindowScreenshot(0); }

void SimulatorWindow::SaveWindowBelowTop() { Host.SaveWindowScreenshot(1); }

// childAt gives null over the bare window, which counts as touch surface. The test is needed
// because Qt hands a press that a child ignores, such as one on a plain label, on to the window.
bool SimulatorWindow::IsTouchSurface(const QWidget* child) const
{
    return !child || child == Display || child == Widgets->SmallFront || child == Widgets->MiddleFront
        || child == Widgets->SmallFrontLed || child == Widgets->MiddleFrontLed;
}

// A press on the window, the display, a front picture or its LED is a touch
// at the display position; presses on the controls are theirs.
void SimulatorWindow::mousePressEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    if (event->button() != Qt::LeftButton || !IsTouchSurface(childAt(position))) {
        event->ignore();
        return;
    }
    PressTaken = true;
    // Window coordinates become display coordinates: a press at (110, 60) touches (100, 50). On
    // the margin or a front picture the result can lie outside the display, for instance (-6, -6)
    // for a press at (4, 4).
    Serve([this, position] { Host.Touch(position.x() - DisplayX, position.y() - DisplayY, 1); });
}

void SimulatorWindow::mouseReleaseEvent(QMouseEvent* event)
{
    // Only the release of a press that was taken is passed on, wherever the pointer is by then, so
    // a touch begun on the display also ends when the mouse is let go over a control.
    if (event->button() != Qt::LeftButton || !PressTaken) {
        event->ignore();
        return;
    }
    PressTaken = false;
    const QPoint position = event->position().toPoint();
    Serve([this, position] { Host.Touch(position.x() - DisplayX, position.y() - DisplayY, 0); });
}
