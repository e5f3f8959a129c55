#pragma once

#include "HKroStream.h"

// The stream the e-mail medium writes its alarm lines to. It keeps what the
// mail client needs to deliver them and hands every text to the callback
// (the medium's hand-over to the mail client); the delivery itself happens
// outside the device.
class HKroSMTP_Port : public HKroStream {
public:
    using Callback = int (*)(void* context, const char* text);

    HKroSMTP_Port(Callback callback, void* context, const char* text);

    // Hands one piece of text to the callback and answers its result; 0
    // without a callback.
    int Write(const char* text) override;
    // Disabled: swallows the line and answers 0. Enabled: hands over the text
    // and its "\n" in one piece.
    int WriteLine(const char* text) override;
    virtual void Send();

    Callback MailCallback() const { return ClientCallback; }
    void* MailContext() const { return ClientContext; }
    const char* MailText() const { return ClientText; }

private:
    Callback ClientCallback;
    void* ClientContext;
    const char* ClientText;
};
