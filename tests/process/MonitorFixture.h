#pragma once

#include "core/DefaultLanguageTable.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "core/TKroFileLanguage.h"
#include "process/TKroElement.h"
#include "process/TKroMonitor.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <string>

// The built-in English texts as the device's language file, for the tests
// that look at names, messages and report lines.
class BuiltInTexts {
public:
    BuiltInTexts()
    {
        Registry.RegLanguageFile = new TKroFileLanguage("none.lan", "QTX", "1000", DefaultLanguageTable);
        Registry.RegLanguageFile->Load();
    }
    ~BuiltInTexts()
    {
        delete Registry.RegLanguageFile;
        Registry.RegLanguageFile = nullptr;
    }
    BuiltInTexts(const BuiltInTexts&) = delete;
    BuiltInTexts& operator=(const BuiltInTexts&) = delete;

private:
    TestDataRoot Root;
};

// One pass of the monitor pass: a fresh event, with the 100 ms tick or
// without it.
inline TKroEvent RunPass(TKroMonitor& monitor, bool tick)
{
    TKroEvent event;
    event.TickBits = tick ? Tick100Ms : 0;
    monitor.HandleEvent(event);
    return event;
}

// An element that owns nothing; monitors in tests belong to it.
class PlainOwner : public TKroElement {
public:
    PlainOwner()
        : TKroElement(1000, TKroRect { 0, 0, 0, 0 })
    {
    }
};
