#pragma once

#include <QImage>
#include <QString>

// A QR code of a text (an address), black on white with the quiet zone of four
// modules round it, each module `moduleSize` pixels square; a null image when
// the text does not fit a QR code.
QImage qrCodeImage(const QString& text, int moduleSize);
