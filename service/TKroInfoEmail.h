#pragma once

#include "gui/TKroScroller.h"

class TKroEmail;

// The "Email" information page: while the e-mail output is activated the
// destination address and the mail server, otherwise the not-activated
// notice.
class TKroInfoEmail : public TKroScrollerText {
public:
    TKroInfoEmail(TKroEmail* email, TKroRect bounds);

    // "%d.%d.%d.%d" of the server address.
    char ServerText[16] = "";
};
