#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

// The device's 800 x 480 display on the window: every paint shows the frame
// buffer in the palette's colours with the back-light mask. When the window
// was shown anew, the device's views are first redrawn into the frame
// buffer through the repaint callback. Mouse events are left to the window,
// which turns them into touches.
class DeviceCanvas : public QWidget {
public:
    DeviceCanvas(QWidget* parent, std::function<void()> repaint);

    // The next paint redraws the device's views first.
    void RequestRepaint() { RepaintDue = true; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void()> Repaint;
    bool RepaintDue = false;
};

// The frame buffer as the window shows it.
QImage DisplayImage();
