/*
 * Passes text to a callback together with the context given at construction; only the pointers are
 * kept, so their targets must outlive the port.
 */
#include "HKroSMTP_Port.h"

#include <string>

HKroSMTP_Port::HKroSMTP_Port(Callback callback, void* context, const char* text)
    : ClientCallback(callback)
    , ClientContext(context)
    , ClientText(text)
{
}

int HKroSMTP_Port::Write(const char* text) { return ClientCallback ? ClientCallback(ClientContext, text) : 0; }

int HKroSMTP_Port::WriteLine(const char* text)
{
    if (!IsEnabled())
        return 0;
    std::string line(text);
    line += '\n';
    return Write(line.c_str());
}

void HKroSMTP_Port::Send() {}
