#pragma once

#include "HostClock.h"

#include <cstdint>
#include <string>

// The toolkit-free core of the simulator: it presets the model, the clock, the
// battery-backed memory and the fitted boards, starts the device and runs its
// passes. The window and the headless host both drive the device through it.
class SimulatorHost {
public:
    explicit SimulatorHost(HostClock& clock);
    virtual ~SimulatorHost() = default;

    // Start-up, first half: identity, model, clock, version text, register
    // reset, NovRAM presets and board presence.
    void PresetHardware(int32_t modelCode);
    // Start-up, second half: the device start-up, then the first output
    // refresh; the host is started afterwards. A factory configuration that
    // cannot be used is a broken installation: the device is not started
    // (with random codes it would lock out an operator who had switched the
    // security on), the answer is false and StartProblem says what is wrong
    // and how to mend it, for the host to show. The file is left as it is.
    bool StartDevice();

    // One timer tick (every 100 ms once started).
    void Tick();
    // A touch press (kind 1) or release (kind 0) at display coordinates, with
    // the pass it runs at once.
    void Touch(int32_t x, int32_t y, int kind);
    // A digital input box changed: the input register, then one pass.
    void SetDigitalInput(int input, bool open);

    // Saves the frame buffer's rectangle (corners inclusive) as
    // "im_bitmaps\dis<n>.bmp", n counting from 0; answers the writer's result.
    int SaveScreenshot(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

    // Marks every board the simulated device has fitted as present.
    static void PresetBoards();

    bool Started() const { return IsStarted; }
    bool Halted() const;
    const std::string& Caption() const { return WindowCaption; }
    const std::string& StartProblem() const { return Problem; }

protected:
    // Called after every pass the host starts and at the end of the start-up:
    // drains the serial ports into their capture files, recomputes the
    // back-light colour mask and redraws the application when it changed.
    virtual void RefreshHostOutputs();

private:
    void CopyHostClock();
    void ReadVersionText();
    void PresetNovRam();
    bool CheckFactoryConfig();

    HostClock& Clock;
    bool IsStarted = false;
    int TickCounter = 0;
    int ScreenshotCounter = 0;
    std::string WindowCaption;
    std::string Problem;
};
