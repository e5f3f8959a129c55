#pragma once

#include "gui/TKroScreen.h"

#include <string>
#include <vector>

// An 800 x 480 screen that writes down every drawing call as one line of text,
// so a test can compare what views drew and in which order.
class RecordingScreen : public TKroScreen {
public:
    RecordingScreen()
        : TKroScreen(800, 480)
    {
    }

    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour) override
    {
        Calls.push_back("line " + Corners(x1, y1, x2, y2) + " " + std::to_string(colour));
    }
    void FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour) override
    {
        Calls.push_back("fill " + Corners(x1, y1, x2, y2) + " " + std::to_string(colour));
    }
    void FrameRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour) override
    {
        Calls.push_back("frame " + Corners(x1, y1, x2, y2) + " " + std::to_string(colour));
    }
    int DrawText(int32_t x, int32_t y, const char* text, uint8_t colour) override
    {
        Calls.push_back("text " + std::to_string(x) + "," + std::to_string(y) + " '" + text + "' "
            + std::to_string(colour));
        return 0;
    }
    void Flush() override { Calls.push_back("flush"); }

    std::vector<std::string> Calls;

private:
    static std::string Corners(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
    {
        return std::to_string(x1) + "," + std::to_string(y1) + "-" + std::to_string(x2) + ","
            + std::to_string(y2);
    }
};

// Makes a recording screen the device's screen for the lifetime of a test.
class ScreenInRegistry {
public:
    ScreenInRegistry();
    ~ScreenInRegistry();
    ScreenInRegistry(const ScreenInRegistry&) = delete;
    ScreenInRegistry& operator=(const ScreenInRegistry&) = delete;

    RecordingScreen Screen;

private:
    TKroScreen* Saved;
};
