#include "WindowFixture.h"

#include "gui/Colours.h"
#include "service/AppTestDeskTop.h"
#include "simulator/HostDisplay.h"
#include "simulator/window/DeviceCanvas.h"

#include "gui/TKroScroller.h"

#include <QImage>
#include <QTest>

#include <string>

namespace {

// The memory card's bypass marker makes the window start on the
// assembly-test desktop; its colour test runs over the window's ticks, so
// the window paints every colour and answers meanwhile.
class AssemblyWindowTest : public WindowTest {
protected:
    void Click(int x, int y)
    {
        QTest::mousePress(&Window->Canvas(), Qt::LeftButton, {}, QPoint(x, y));
        QTest::mouseRelease(&Window->Canvas(), Qt::LeftButton, {}, QPoint(x, y));
    }
    // Whether the canvas shows the colour on every pixel.
    bool Shows(uint8_t colour)
    {
        const QImage shown = Window->Canvas().grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if ((shown.pixel(x, y) & 0xFFFFFFu) != TftColour(colour))
                    return false;
        return true;
    }
};

TEST_F(AssemblyWindowTest, TheColourTestRunsOverTheWindowsTicks)
{
    Root.WriteFile("Simulator/SimDrives/SD_Card/bypass.txt", "");
    Open();
    auto* desktop = dynamic_cast<AppTestDeskTop*>(Registry.RegDesktop);
    ASSERT_NE(desktop, nullptr);
    TKroScroller* rows = desktop->Menu->Client;
    TKroView* colours = nullptr;
    for (TKroView* row = rows->First; row && !colours; row = row->Next)
        if (auto* entry = dynamic_cast<TKroMenuItem*>(row); entry && std::string(entry->Text) == "TFT Colours")
            colours = entry;
    ASSERT_NE(colours, nullptr);
    // Down the menu's scroll bar page by page, then "TFT Colours".
    for (int page = 0; page < 10 && !rows->IsVisible(colours); ++page)
        Click(380, 390);
    ASSERT_TRUE(rows->IsVisible(colours));
    Click((colours->TopLeft.x + colours->BottomRight.x) / 2, (colours->TopLeft.y + colours->BottomRight.y) / 2);
    EXPECT_TRUE(Shows(ColRed));
    Window->Canvas().RequestRepaint();
    EXPECT_TRUE(Shows(ColRed)) << "a repaint of the views keeps the colour";
    for (const uint8_t colour : { ColPaleGreen, ColBlue }) {
        for (int tick = 0; tick < 10; ++tick)
            Window->Tick();
        EXPECT_TRUE(Shows(colour)) << int(colour);
    }
    for (int tick = 0; tick < 10; ++tick)
        Window->Tick();
    EXPECT_FALSE(Shows(ColBlue));
    EXPECT_FALSE(Shows(ColBlack)) << "the menu is drawn again";
}

} // namespace
