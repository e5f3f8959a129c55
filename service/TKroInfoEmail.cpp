/*
 * Chooses between two sets of labels when the page is built: three notice lines, or the address
 * and server. A later change of the activation does not alter an open page.
 */
#include "TKroInfoEmail.h"

#include "core/LanguageTexts.h"
#include "core/ObjectRegistry.h"
#include "gui/Colours.h"
#include "gui/TKroScreen.h"
#include "gui/TKroStaticText.h"
#include "logging/TKroEmail.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int32_t LabelX = 5;
constexpr const char* ServerLabel = "SMTP : ";

TKroRect TextAt(int32_t x, int32_t y) { return { x, y, 200, y + 15 }; }

// The server address stands right after its label.
int32_t TextWidth(const char* text)
{
    // Without a screen the width is 0 and the server text would start at the label's own x.
    const int32_t charWidth = Registry.RegScreen ? Registry.RegScreen->CharWidth() : 0;
    return charWidth * int32_t(std::strlen(text));
}

} // namespace

TKroInfoEmail::TKroInfoEmail(TKroEmail* email, TKroRect bounds)
    : TKroScrollerText(email->GetText(), bounds, ColGrey)
{
    // Leaving here keeps ServerText empty, as no label uses it.
    if (!email->IsActivated()) {
        const FTextGroup* notice = LanguageSection("[MenuNotActiv]");
        Insert(new TKroStaticText(SectionLine(notice, 0), TextAt(5, 20), ColBlue));
        Insert(new TKroStaticText(SectionLine(notice, 1), TextAt(5, 50), ColBlue));
        Insert(new TKroStaticText(SectionLine(notice, 2), TextAt(5, 80), ColBlue));
        return;
    }
    const int32_t* server = email->Server;
    // The mask keeps each part within 0 to 255, so the longest text, 15 characters and the
    // terminator, just fits the 16 bytes.
    std::snprintf(ServerText, sizeof ServerText, "%d.%d.%d.%d", server[0] & 0xFF, server[1] & 0xFF,
        server[2] & 0xFF, server[3] & 0xFF);
    Insert(new TKroStaticText("Email :", TextAt(LabelX, 15), ColDarkBlue));
    Insert(new TKroStaticText(email->Address, TextAt(LabelX, 30), ColDarkBlue));
    Insert(new TKroStaticText(ServerLabel, TextAt(LabelX, 70), ColDarkBlue));
    // The label has 7 characters: at a character width of 8 the address starts at 5 + 56 = 61.
    Insert(new TKroStaticText(ServerText, TextAt(LabelX + TextWidth(ServerLabel), 70), ColDarkBlue));
}
