#pragma once

#include "core/TKroStreamableItem.h"
#include "core/TKroStreamableLeaves.h"
#include "hardware/HKroStream.h"

#include <cstdio>
#include <string>

// A small persistent record for settings-file tests: two numbers under a
// tag, and one report line per number.
class TestRecord : public TKroStreamable {
public:
    explicit TestRecord(const char* tag, int32_t a = 1, int32_t b = 2)
        : TKroStreamable(tag)
        , A(a)
        , B(b)
    {
        Append(new TKroStreamableInt("a", &A));
        Append(new TKroStreamableInt("b", &B));
    }

    void Report(HKroStream* stream) override
    {
        char line[64];
        std::snprintf(line, sizeof line, " %-18s : %d", Tag(), int(A));
        stream->WriteLine(line);
        std::snprintf(line, sizeof line, " %-18s : %d", Tag(), int(B));
        stream->WriteLine(line);
    }

    int32_t A;
    int32_t B;
};

// A settings image as the settings file writes it, with one record "rec".
inline std::string SettingsImage(int a, int b)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data>\n<rec>\n<a>" + std::to_string(a) + "</a>\n<b>"
        + std::to_string(b) + "</b>\n</rec>\n</data>\n";
}
