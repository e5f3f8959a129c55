#pragma once

#include <cstdint>
#include <vector>

class QCheckBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;
class QWidget;

// The three fronts of the device family, each with its own window layout.
enum class DeviceFront { Small, Middle, Large };
DeviceFront FrontOfModel(int32_t modelCode);

struct InputControl {
    QCheckBox* Box;
    QLabel* OpenImage;
    QLabel* ClosedImage;
};

struct SliderControl {
    QSlider* Slider;
    QLabel* Name;
};

struct RelayControl {
    QLabel* Label;
    QLabel* OnImage;
    QLabel* OffImage;
};

struct GaugeControl {
    QProgressBar* Gauge;
    QLabel* Value;
    QLabel* Name;
};

// The controls around the device display that stand in for the plant: input
// check boxes with their contact images, sliders for the analogue inputs,
// relay indicators and gauges for the 0-20 mA outputs, their panels and
// headings, the front pictures and the screenshot buttons. The control of a
// channel is hidden until a component binds that channel; a panel shows
// while one of its controls does, a heading while one of its panels does.
// Sliders write their input registers themselves; everything that runs a
// pass is wired by the window.
class SimulatorControls {
public:
    static constexpr int InputCount = 8;
    static constexpr int ConductivityCount = 4;
    static constexpr int CurrentInputCount = 12;
    static constexpr int RelayCount = 14;
    static constexpr int GaugeCount = 6;
    // The battery input reads this whatever the battery slider shows.
    static constexpr uint32_t BatteryRegister = 4;
    static constexpr int32_t BatteryValue = 1000;

    SimulatorControls(QWidget* form, int32_t modelCode);

    // Window size, the places of the panels and headings, and the front
    // picture of the model.
    void ApplyLayout();

    // Input box n (1-8) shows its open contact while unchecked and its
    // closed contact while checked; a disabled box keeps its images.
    void ShowContact(int input);
    // Relays 1-14 from the relay registers; a disabled relay label is hidden
    // with both its images.
    void ShowRelays();
    // Gauges 1-6 and their value texts from the 0-20 mA output registers.
    void ShowGauges();

    // The controls' part of a component's binding, by channel (numbers from
    // 1); channels without a control are ignored.
    void BindInput(int input, bool bound, const char* displayName);
    void BindRelay(int relay, bool bound, const char* shortName);
    void BindGauge(int output, bool bound, const char* shortName);
    void BindCurrentInput(int input, bool bound, const char* shortName);
    void BindConductivity(int channel, bool bound, const char* shortName);
    void BindTemperature(int channel, bool bound, const char* shortName);
    void BindBattery(bool bound);
    // The small models' relay labels 1-3 and 6-8 lose their captions.
    void ClearSmallModelRelayCaptions();

    DeviceFront Front;
    InputControl Inputs[InputCount];
    SliderControl Conductivity[ConductivityCount];
    SliderControl Temperature[ConductivityCount];
    SliderControl CurrentInputs[CurrentInputCount];
    QSlider* Battery;
    RelayControl Relays[RelayCount];
    GaugeControl Gauges[GaugeCount];

    QLabel* InputHeading;
    QLabel* ConductivityHeading;
    QLabel* RelayHeading;
    QLabel* OutputHeading;
    QLabel* CurrentInputHeading;
    QFrame* InputPanel;
    QFrame* ConductivityPanels[ConductivityCount];
    QFrame* RelayPanel;
    QFrame* OutputPanel;
    QFrame* CurrentInputPanel;
    QLabel* SmallFront;
    QLabel* MiddleFront;
    QLabel* SmallFrontLed;
    QLabel* MiddleFrontLed;
    // "Alles", "Laatste", "1naLaatste".
    QPushButton* ScreenshotButtons[3];

private:
    // A panel with the controls in it; the layout of the front places it
    // or leaves it out.
    struct ControlPanel {
        QFrame* Panel;
        std::vector<QWidget*> Controls;
        bool Placed;
    };
    // A heading over one or more panels.
    struct PanelHeading {
        QLabel* Heading;
        std::vector<QFrame*> Panels;
    };

    void BindSlider(SliderControl& control, bool bound, const char* shortName);
    void Place(QWidget* widget, int x, int y, int width, int height);
    // A placed panel shows while one of its controls is shown, a heading
    // while one of its panels is.
    void ShowPanels();

    QWidget* Form;
    std::vector<ControlPanel> Panels;
    std::vector<PanelHeading> Headings;
};

// The value text of a gauge: "%2d,%d mA" at 185 counts to the milliampere.
void FormatGaugeText(char* text, int size, int32_t counts);
