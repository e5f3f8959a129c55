/*
 * Paints the device's frame buffer onto a fixed-size widget, first running the repaint callback if
 * one was requested.
 */
#include "DeviceCanvas.h"

#include "simulator/HostDisplay.h"

#include <QPainter>

#include <utility>

DeviceCanvas::DeviceCanvas(QWidget* parent, std::function<void()> repaint)
    : QWidget(parent)
    , Repaint(std::move(repaint))
{
    // The image covers the whole widget, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(int(DisplayWidth), int(DisplayHeight));
}

void DeviceCanvas::paintEvent(QPaintEvent*)
{
    if (RepaintDue && Repaint) {
        // Cleared before the call, so a request made during the callback survives for the next
        // paint.
        RepaintDue = false;
        Repaint();
    }
    QPainter painter(this);
    painter.drawImage(0, 0, DisplayImage());
}

QImage DisplayImage()
{
    // The image reads the frame buffer in place; the colour table turns the
    // palette indexes into colours.
    QImage image(static_cast<const uchar*>(ShadowFrameBuffer), int(DisplayWidth), int(DisplayHeight), int(DisplayWidth), QImage::Format_Indexed8);
    QList<QRgb> colours(256);
    for (int index = 0; index < 256; ++index)
        colours[index] = 0xFF000000u | TftColour(uint8_t(index));
    image.setColorTable(colours);
    return image;
}
