#pragma once

#include "TKroTouchView.h"

#include <string>

class TKroBitMap;

// A touch view that draws itself as a raised grey button, sunk while
// pressed and dark grey while disabled.
class TKroButton : public TKroTouchView {
public:
    TKroButton(TKroRect bounds, uint32_t command, uint32_t keyWord);

    void Draw() override;
};

// A button with a centred text; it keeps its own copy of the text.
class TKroButtonText : public TKroButton {
public:
    TKroButtonText(const char* text, TKroRect bounds, uint32_t command, uint32_t keyWord);

    void Draw() override;

    // Replaces the text (a language change).
    void SetText(const char* text);
    const char* Text() const { return Label.c_str(); }

private:
    std::string Label;
};

// A button with a centred image, owned elsewhere.
class TKroButtonBitMap : public TKroButton {
public:
    TKroButtonBitMap(TKroBitMap* image, TKroRect bounds, uint32_t command, uint32_t keyWord);

    void Draw() override;

    TKroBitMap* Image;
};
