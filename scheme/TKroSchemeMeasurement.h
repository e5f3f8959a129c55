#pragma once

#include "TKroSchemeComponent.h"

// The symbol of a measurement: the sensor image with a line to the pipe and
// a box of the short name over the value, coloured by the state of the
// measurement's limit monitors, and its unit.
class TKroSchemeMeasurement : public TKroSchemeComponent {
public:
    TKroSchemeMeasurement(TKroXML_Group* group, const int* images);

    void Draw() override;
    TKroComponent* Accept(TKroElement* element) override;
};
