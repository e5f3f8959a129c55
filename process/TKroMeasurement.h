#pragma once

#include "TKroComponent.h"
#include "TKroMeasuredValue.h"
#include "TKroMonitorValue.h"
#include "core/TKroOptionEntry.h"

#include <cstddef>
#include <cstdint>

class TKroHwCurrentIItem;

// Bits of TKroMeasurement::StatusFlags.
enum : uint32_t {
    // The display text must be rebuilt.
    MeasurementTextDue = 0x4,
};

// "prog" bit 0: the value is shown on the display.
constexpr int32_t MeasurementShown = 0x1;

// Capability flag of every measurement's reference control: the recorder
// lists measurements.
constexpr uint32_t MeasurementReferenceFlag = 0x80000;
// Reference flags of the conductivity kinds (0x40000) and of every kind the
// display element lists (0x400000).
constexpr uint32_t ConductivityReferenceFlags = 0x440000;
constexpr uint32_t TemperatureReferenceFlag = 0x400000;

// Unit text of a unit choice the kind does not know.
constexpr const char* UnknownUnitText = "ER";

// A component that holds one measured value: every 100 ms it takes the
// converted, averaged reading of its hardware interface, divided by its
// divisor, as an unsigned number with implied decimals in the unit chosen by
// "uni", and watches it with a minimum and a maximum limit monitor. It gives
// the value as display text (decimal comma) and as log text (decimal point),
// its unit text (bytes of the display font) and a status character of its
// monitors.
class TKroMeasurement : public TKroComponent, public TKroMeasuredValue {
public:
    static constexpr int TextSize = 19;    // 18 characters and the NUL
    static constexpr int UnitTextSize = 5; // 4 characters and the NUL

    TKroMeasurement(uint32_t referenceCode, uint32_t alarmMask);

    void HandleEvent(TKroEvent& event) override;
    TKroView* CreateProgramDialog() override;
    void Initialise() override;
    // The value text while bound and shown ("prog" bit 0), else none.
    const char* GetValueText() override;
    // Rebuilds the display text when it is due or the unit changed; answers
    // element flag 0x4000.
    int UpdateStatus() override;
    // Whether "prog" bit 0 changed since the last call.
    int TakeModeChange() override;
    void RunMonitors(TKroEvent& event) override;
    void UpdateDisplayName() override;
    // The min monitor, count 2 (the max monitor follows through the link).
    TKroControl* GetOwnedControls(int& count) override;
    void AttachHardware() override;
    const char* GetDisplayText() override;
    // The value with its decimals and a decimal point.
    void CopyValueText(char* buffer, size_t size) override;
    void WriteReport(HKroStream* stream) override;
    int TakeRedrawRequest() override;
    void DetachHardware() override;

    // Marks a changed value or status character for redrawing.
    virtual void UpdateChangeFlags();
    // The value while bound, else 0.
    uint32_t GetValue() override;
    int32_t GetScale() override;
    virtual uint8_t GetDecimals();
    // The unit text (and, by kind, decimals and scale) of "uni".
    virtual void UpdateUnit();
    const char* GetUnitText() override;
    // '2' or '3' of the min monitor, else of the max monitor, else '1' when
    // either is idle, else '0'.
    virtual char GetStatusChar();

    // Adds a 0/4-20 mA input item that scales "rmn"/"rmx" by the multiplier,
    // with this measurement's unit table and decimals; answers the item.
    TKroHwCurrentIItem* AddCurrentInput(const char* name, const TKroOptionEntry* unitTable, int32_t multiplier);

    TKroMonitorValue& GetMinMonitor() { return MinMonitor; }
    TKroMonitorValue& GetMaxMonitor() { return MaxMonitor; }

    char ValueTextBuffer[TextSize] = {};
    char DisplayTextBuffer[TextSize] = {};
    uint32_t Value = 0;
    uint32_t LastValue = 0xFFFFFFFF;
    uint32_t Divisor = 1;
    uint8_t LimitDecimals = 1;
    uint8_t ValueDecimals = 1;
    int32_t Scale = 10;
    uint32_t StatusFlags = MeasurementTextDue;
    int32_t Program = MeasurementShown;
    int32_t LastProgram = 0;
    int32_t Unit = 0;
    int32_t LastUnit = 0;
    char UnitText[UnitTextSize] = {};
    char LastStatusChar = 'd';
    // The largest limit the program dialog accepts.
    int32_t LimitMaximum = 100000;
    // Characters the scheme reserves for the value.
    int32_t ValueWidth = 6;

protected:
    // Sets the unit text (cut to its size).
    void SetUnitText(const char* text);
    // Display text := the value as decimal text with value decimals.
    void BuildDisplayText();
    // The report lines behind the selected item's; none in the base.
    virtual void WriteKindReport(HKroStream* stream);

    TKroMonitorValue MinMonitor;
    TKroMonitorValue MaxMonitor;
};
