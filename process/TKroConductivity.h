#pragma once

#include "TKroMeasurement.h"

#include <cstdint>

class TKroHwCmItem;
class TKroTemperature;

// Element kinds of the conductivity measurements: they differ only in the
// kind number by which other elements link them.
enum : uint8_t {
    ConductivityEid = 20,
    ConductivityEid1 = 21,
    ConductivityEid2 = 22,
    CmRelativeEid = 23,
};

// Unit choices of a conductivity ("uni").
enum : int32_t {
    ConductivityMicroSiemens = 0,
    ConductivityPpm = 1,
};

// Units of the manual temperature ("tmun").
enum : int32_t {
    ManualCelsius = 0,
    ManualFahrenheit = 1,
};

// A conductivity measurement (reference code 10) on a conductivity cell or a
// 0/4-20 mA transmitter, in uS with two decimals or as TDS in ppm. The cell is
// compensated to 25 C with the temperature measurement linked by "tmlink"
// while that one is enabled, else with the manual temperature "tmmn" in the
// unit "tmun".
class TKroConductivity : public TKroMeasurement {
public:
    TKroConductivity();

    void HandleEvent(TKroEvent& event) override;
    void Initialise() override;
    // Also rebuilds while the view is to be redrawn; in uS a value above
    // 1000,00 is shown in whole uS.
    int UpdateStatus() override;
    // Finds the temperature measurement (eid 25) numbered "tmlink"; without
    // one "tmlink" becomes 0.
    void ResolveLinks(TKroGroup* elementList) override;
    void UpdateUnit() override;

    // The unit text of the manual temperature: "°C", "°F" or "ER".
    const char* GetManualUnitText() const { return ManualUnitText; }
    TKroTemperature* GetLinkedTemperature() const { return LinkedTemperature; }
    TKroHwCmItem* GetCellItem() const { return CellItem; }

    uint8_t TemperatureLink = 0;
    int32_t ManualTemperature = 25;
    int32_t ManualUnit = ManualCelsius;
    char ManualUnitText[3] = {};

protected:
    // The temperature line: the linked measurement's short name, or the
    // manual temperature and its unit.
    void WriteKindReport(HKroStream* stream) override;

private:
    // The cell compensates with the linked temperature while it is enabled.
    void UpdateCompensation();

    TKroHwCmItem* CellItem;
    TKroTemperature* LinkedTemperature = nullptr;
};

// The relative conductivity (reference code 15): the quotient of two
// conductivities, "cm1link" (eid 21) over "cm2link" (eid 22), in per mille
// with one decimal. It has no channel of its own; it is enabled, and watches
// its value, while both linked conductivities are there and enabled.
class TKroCmRelative : public TKroMeasurement {
public:
    TKroCmRelative();

    void HandleEvent(TKroEvent& event) override;
    // Only the texts of a relative conductivity whose links are enabled and
    // which is shown.
    const char* GetValueText() override;
    const char* GetDisplayText() override;
    // Rebuilds only when due; "OFL" above 99999,9.
    int UpdateStatus() override;
    void ResolveLinks(TKroGroup* elementList) override;
    void ApplySettings() override;
    // True while both links are there and bound and the value is shown.
    int TakeRedrawRequest() override;
    // The value, whether or not a channel is bound (it never has one).
    uint32_t GetValue() override;
    void WriteReport(HKroStream* stream) override;
    void UpdateUnit() override;

    TKroMeasurement* GetCm1() const { return Cm1; }
    TKroMeasurement* GetCm2() const { return Cm2; }

    uint8_t Cm1Link = 0;
    uint8_t Cm2Link = 0;

private:
    bool LinksEnabled();
    uint32_t Quotient();

    TKroMeasurement* Cm1 = nullptr;
    TKroMeasurement* Cm2 = nullptr;
};
