#pragma once

#include "FieldHands.h"
#include "gui/EditingFixture.h"

// The toolkit with its desktop, and hands that edit fields.
class RowsTest : public EditingTest {
protected:
    FieldHands Hands { [this](int32_t x, int32_t y) { Tap(x, y); }, [this](uint32_t command) { TapKey(command); },
        [this] { return Top(); } };
};
