#pragma once

#include "gui/TKroTouchView.h"

#include <cstdint>

class HKroHardware;

// Channel types the tests show that no board of the device makes: LED
// outputs and power measurements.
enum : uint8_t {
    HwTypeLed = 7,
    HwTypePower = 11,
};

// Commands of the relay test: a relay that is off asks to be switched on,
// the first box confirms the relay is disconnected, the second switches it.
enum : uint32_t {
    CmdRelayTestAsk = 60850,
    CmdRelayTestConfirm = 60851,
    CmdRelayTestOn = 60852,
};

// Rows of the hardware tests, 40 pixels high, each showing one channel (or a
// serial output) and driving it while the channels are in test mode.

// A relay: touching it while on switches it off at once; while off it
// becomes its page's current row and posts CmdRelayTestAsk, so that the
// page asks twice before it goes on.
class TKroHardwareTestRelayItem : public TKroTouchView {
public:
    TKroHardwareTestRelayItem(HKroHardware* channel, TKroRect bounds);

    void Draw() override;
    void Press(TKroEvent& event) override;

    HKroHardware* Channel;
};

// An output switched by every touch, without a question.
class TKroHardwareTestOutputItem : public TKroTouchView {
public:
    TKroHardwareTestOutputItem(HKroHardware* channel, TKroRect bounds);

    void Draw() override;
    void Press(TKroEvent& event) override;

    HKroHardware* Channel;
};

// A digital input: its name and state icon, redrawn when the channel
// reports a change.
class TKroHardwareTestInputItem : public TKroView {
public:
    TKroHardwareTestInputItem(HKroHardware* channel, TKroRect bounds);

    void HandleEvent(TKroEvent& event) override;
    void Draw() override;

    HKroHardware* Channel;
    // Set: the current row fills its whole rectangle.
    uint8_t FullFill = 0;
};

// A measured input: its name and value, redrawn when the channel reports a
// change.
class TKroHardwareTestMeasureItem : public TKroView {
public:
    TKroHardwareTestMeasureItem(HKroHardware* channel, TKroRect bounds);

    void HandleEvent(TKroEvent& event) override;
    void Draw() override;

    HKroHardware* Channel;
    uint8_t FullFill = 0;
};

// A conductivity input: value and measuring range; a touch switches the
// range.
class TKroHardwareTestConductivityItem : public TKroTouchView {
public:
    TKroHardwareTestConductivityItem(HKroHardware* channel, TKroRect bounds);

    void HandleEvent(TKroEvent& event) override;
    void Draw() override;
    void Press(TKroEvent& event) override;

    HKroHardware* Channel;
};

// A 0-20 mA output: every touch raises the test current by 4 mA, from 20
// back to 0.
class TKroHardwareTestOutput0_20mAItem : public TKroTouchView {
public:
    TKroHardwareTestOutput0_20mAItem(HKroHardware* channel, TKroRect bounds);

    void Draw() override;
    void Press(TKroEvent& event) override;

    HKroHardware* Channel;
    int32_t Current = 0;
};

// The back-light: every drawing writes the level shown; touches alternate
// 100 and 50 percent.
class TKroHardwareTestBacklightItem : public TKroTouchView {
public:
    TKroHardwareTestBacklightItem(HKroHardware* channel, TKroRect bounds);

    void Draw() override;
    void Press(TKroEvent& event) override;

    HKroHardware* Channel;
    int32_t Level = 100;
};

// A serial output: its name and the counts of the test; a touch counts one
// more transmission (up to 99) and sends nothing.
class TKroHardwareTestSerialPortItem : public TKroTouchView {
public:
    TKroHardwareTestSerialPortItem(TKroView* serialOutput, TKroRect bounds);

    void Draw() override;
    void Press(TKroEvent& event) override;

    TKroView* SerialOutput;
    int32_t RxCount = 0;
    int32_t TxCount = 0;
};
