#pragma once

#include <QPixmap>

// The window's own images, drawn in code: the contact of a digital input,
// the coil of a relay and the LED of a device front.
QPixmap ContactImage(bool closed);
QPixmap RelayImage(bool on);
QPixmap LedImage();
