#pragma once

#include "TKroElement.h"

class TKroRoBacklight;

// Capability flags of the display element's reference control: listed only
// by the user-settings program list.
constexpr uint32_t DisplayReferenceFlags = 0x1000;

// The display as a part of the installation (reference code 9): it keeps the
// choice of the measurements it shows (temperature, conductivity and
// relative conductivity) as its related-object list.
class TKroLcdDisplay : public TKroElement {
public:
    TKroLcdDisplay();

    // The pass hands every touch to the display element before any view sees
    // it; the plain display takes none.
    virtual void TakeTouch(TKroEvent& event);
};

// The RO device's display element with its back-light, a child view whose
// settings are the record "sub" inside the element's group. The back-light
// lives as long as the element: it is owned by the settings record.
class TKroRoLcdDisplay : public TKroLcdDisplay {
public:
    TKroRoLcdDisplay();
    ~TKroRoLcdDisplay() override;

    // Frees the child views but the back-light, which stops being one.
    void Clear() override;
    // The back-light takes the event.
    void HandleEvent(TKroEvent& event) override;
    // The element, then the back-light with the RO unit of the registry.
    void Initialise() override;
    TKroView* CreateProgramDialog() override;
    // The element's report, then the back-light's.
    void WriteReport(HKroStream* stream) override;
    void TakeTouch(TKroEvent& event) override;

    TKroRoBacklight* GetBacklight() const { return Backlight; }

private:
    void ReleaseBacklightView();

    TKroRoBacklight* Backlight;
};
