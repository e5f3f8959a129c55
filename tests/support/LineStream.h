#pragma once

#include "hardware/HKroStream.h"

#include <string>
#include <vector>

// A stream that keeps every line written to it, for tests that look at
// report and information lines.
class LineStream : public HKroStream {
public:
    int Write(const char* text) override
    {
        Pending += text;
        size_t end;
        while ((end = Pending.find('\n')) != std::string::npos) {
            Lines.push_back(Pending.substr(0, end));
            Pending.erase(0, end + 1);
        }
        return 0;
    }

    std::vector<std::string> Lines;

private:
    std::string Pending;
};
