#pragma once

#include "TKroSchemeItem.h"

#include <cstdint>

class TKroBitMap;
class TKroComponent;

// Element flags that show an element as on in the scheme: its output
// (0x2000) or its bit 0.
constexpr uint32_t SchemeElementOn = 0x2001;

// The images of a symbol, in the order its kind names them.
enum SymbolImage : int {
    SymbolOn,
    SymbolOff,
    SymbolError,
    SymbolDelay,
    SymbolRawWater,
    SymbolAir,
    SymbolChemicals,
    SymbolImageCount,
};

// A symbol that shows a process element: the element whose alias equals the
// symbol's "als" (up to 7 characters) and whose class is the one the symbol
// draws. It conducts while its element is bound to hardware. Its image is
// centred on the point (the "on" image decides the size).
class TKroSchemeComponent : public TKroSchemeItem {
public:
    static constexpr int AliasSize = 8; // 7 characters and the NUL

    // images: the symbol's image slots (SchemeImages.h) in SymbolImage order,
    // -1 where the kind has none.
    TKroSchemeComponent(TKroXML_Group* group, const int* images);

    // The conduct pass: conducting while an element is bound and bound to
    // hardware.
    void ValueChanged() override;
    // A later matching element replaces an earlier one.
    void BindElement(TKroElement* element) override;
    int EvaluateOpen(uint32_t caller) override;

    // The element as the class the symbol draws, none for any other class.
    virtual TKroComponent* Accept(TKroElement* element) = 0;

    // The element when the symbol would bind it: of its class and with its
    // alias (an empty alias matches nothing).
    TKroComponent* Matches(TKroElement* element);
    int ImageWidth(SymbolImage image) const;
    int ImageHeight(SymbolImage image) const;

    char Alias[AliasSize] = {};
    TKroBitMap* Images[SymbolImageCount] = {};
    TKroComponent* Element = nullptr;
    int32_t Left;
    int32_t Top;

protected:
    // The element asks to be redrawn.
    bool ElementAsksRedraw();
    // The element's short name at (x, y) in black.
    void DrawName(int32_t x, int32_t y);
    int NameWidth() const;
};
