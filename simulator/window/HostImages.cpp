/*
 * Draws the small state pictures with QPainter on transparent pixmaps. Each function returns a
 * finished image for one state, so callers make both states once and switch between them.
 */
#include "HostImages.h"

#include <QPainter>

namespace {

constexpr int ContactWidth = 22;
constexpr int ContactHeight = 14;
constexpr int RelaySize = 14;
constexpr int LedSize = 14;

QPixmap Blank(int width, int height)
{
    // A new pixmap holds undefined pixels until it is filled.
    QPixmap image(width, height);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

// Two terminals; the blade lies on both when closed and stands lifted when
// open.
QPixmap ContactImage(bool closed)
{
    QPixmap image = Blank(ContactWidth, ContactHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor wire(0x30, 0x30, 0x30);
    // The terminals lie at height 10 of 14, which leaves room above for the lifted blade, whose
    // free end reaches up to 2.
    const int y = ContactHeight - 4;
    painter.setPen(QPen(wire, 1.5));
    painter.drawLine(0, y, 5, y);
    painter.drawLine(ContactWidth - 6, y, ContactWidth, y);
    painter.setPen(QPen(closed ? QColor(0x10, 0x80, 0x10) : QColor(0xC0, 0x20, 0x20), 2));
    if (closed)
        painter.drawLine(5, y, ContactWidth - 6, y);
    else
        painter.drawLine(5, y, ContactWidth - 7, 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(wire);
    painter.drawEllipse(QPointF(5, y), 2, 2);
    painter.drawEllipse(QPointF(ContactWidth - 6, y), 2, 2);
    return image;
}

// A coil: a framed square with its diagonal, lit green while energised.
QPixmap RelayImage(bool on)
{
    QPixmap image = Blank(RelaySize, RelaySize);
    QPainter painter(&image);
    painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    painter.setBrush(on ? QColor(0x30, 0xC0, 0x30) : QColor(0xD8, 0xD8, 0xD8));
    // A one-pixel outline extends one pixel beyond the given size: from 1 with size 11 it ends at
    // 12, where the diagonal ends too.
    painter.drawRect(1, 1, RelaySize - 3, RelaySize - 3);
    painter.drawLine(1, RelaySize - 2, RelaySize - 2, 1);
    return image;
}

QPixmap LedImage()
{
    QPixmap image = Blank(LedSize, LedSize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The centre of the glow sits up and left of the middle, at 5.6 of 14, so the LED looks lit
    // from that side.
    QRadialGradient glow(QPointF(LedSize * 0.4, LedSize * 0.4), LedSize * 0.6);
    glow.setColorAt(0, QColor(0xC0, 0xFF, 0xC0));
    glow.setColorAt(1, QColor(0x10, 0xA0, 0x10));
    painter.setBrush(glow);
    painter.setPen(QPen(QColor(0x20, 0x40, 0x20), 1));
    painter.drawEllipse(QRectF(1, 1, LedSize - 2, LedSize - 2));
    return image;
}
