#pragma once

#include "simulator/HostWidgetBinding.h"
#include "simulator/HostWidgetBridge.h"
#include "WindowHost.h"
#include "hardware/HardwareAccess.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>

class DeviceCanvas;
class QTimer;
class SimulatorControls;

struct SimulatorWindowOptions {
    std::string DataRoot;
    // The repository's device files, seeded into the root's FlashDrive/.
    std::string FlashDriveSeed;
    bool RefreshFlashDrive = false;
    int32_t ModelCode = Model7800;
    // Without its own timer the window ticks only when Tick is called.
    bool OwnTimer = true;
};

// The simulator window: it prepares the data root, starts the device when
// it is first shown, runs a pass every 100 ms, on every press and release of
// the mouse on the window and on every input box click, paints the device
// display at (10, 10) and shows the plant controls around it. Everything
// runs on the window's thread; a pass asked for during a pass runs right
// after it.
class SimulatorWindow : public QWidget, public HostWidgetBinding {
public:
    static constexpr int DisplayX = 10;
    static constexpr int DisplayY = 10;

    SimulatorWindow(HostClock& clock, const SimulatorWindowOptions& options);
    ~SimulatorWindow() override;

    void BindHostWidget(uint8_t channelType, int channelNumber, bool bound, const char* displayName,
        const char* shortName) override;

    // One timer tick.
    void Tick();
    // The three screenshot buttons: the whole display, the desktop's top
    // window, the window below it.
    void SaveWholeDisplay();
    void SaveTopWindow();
    void SaveWindowBelowTop();

    bool Started() const { return Host.Started(); }
    // The data root could not be prepared or its factory configuration is
    // unusable: the device was not started and a message box says why and
    // how to mend it.
    bool StartRefused() const { return Refused; }
    SimulatorControls& Controls() { return *Widgets; }
    DeviceCanvas& Canvas() { return *Display; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void StartUp();
    void RefuseStart(const std::string& message);
    void HideScreenshotButtons();
    void SyncInputBox(int input);
    void InputClicked(int input);
    void RefreshIndicators();
    void RunPass(int key);
    template <typename Call>
    void Serve(Call call);
    bool IsTouchSurface(const QWidget* child) const;

    SimulatorWindowOptions Options;
    WindowHost Host;
    DeviceCanvas* Display;
    std::unique_ptr<SimulatorControls> Widgets;
    // Registered while the window lives: the components bind during the
    // start-up and release their channels when the device is released.
    HostWidgetBridge Bridge { *this };
    QTimer* Timer1;
    bool StartAttempted = false;
    bool Refused = false;
    bool InPass = false;
    bool PassQueued = false;
    bool PressTaken = false;
};
