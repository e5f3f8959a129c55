#include "TKroInfoEmail.h"

#include "core/LanguageTexts.h"
#include "gui/Colours.h"
#include "gui/TKroStaticText.h"
#include "logging/TKroEmail.h"

#include <cstdio>

namespace {

TKroRect TextAt(int32_t x, int32_t y) { return { x, y, 200, y + 15 }; }

} // namespace

TKroInfoEmail::TKroInfoEmail(TKroEmail* email, TKroRect bounds)
    : TKroScrollerText(email->GetText(), bounds, ColGrey)
{
    if (!email->IsActivated()) {
        const FTextGroup* notice = LanguageSection("[MenuNotActiv]");
        Insert(new TKroStaticText(SectionLine(notice, 0), TextAt(5, 20), ColBlue));
        Insert(new TKroStaticText(SectionLine(notice, 1), TextAt(5, 50), ColBlue));
        Insert(new TKroStaticText(SectionLine(notice, 2), TextAt(5, 80), ColBlue));
        return;
    }
    const int32_t* server = email->Server;
    std::snprintf(ServerText, sizeof ServerText, "%d.%d.%d.%d", server[0] & 0xFF, server[1] & 0xFF,
        server[2] & 0xFF, server[3] & 0xFF);
    Insert(new TKroStaticText("Email :", TextAt(5, 15), ColDarkBlue));
    Insert(new TKroStaticText(email->Address, TextAt(5, 30), ColDarkBlue));
    Insert(new TKroStaticText("SMTP : ", TextAt(5, 70), ColDarkBlue));
    Insert(new TKroStaticText(ServerText, TextAt(40, 70), ColDarkBlue));
}
