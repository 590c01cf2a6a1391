/*
 * Turns the module grid that the Live View's serving plugin returns for a text into a grayscale
 * image. Each dark module becomes a black square of moduleSize pixels on a white field, offset by
 * the quiet zone; a plugin error or an empty grid gives a null image.
 */
#include "live/QrCode.h"

#include "live/LiveServing.h"
#include "live/LiveView.h"
#include "platform/Plugins.h"

#include <algorithm>

QImage qrCodeImage(const QString& text, int moduleSize)
{
    // The code comes from the Live View's plugin, loaded by the sharing
    // whose address it shows.
    int width = 0;
    QByteArray modules;
    try {
        modules = LiveView::serving().qrModules(text, &width);
    } catch (const CorvaloError&) {
        return {};
    }
    if (modules.isEmpty() || moduleSize < 1)
        return {};
    constexpr int quiet = 4;
    // With a width of 21 modules and moduleSize 4, the side is (21 + 8) * 4 = 116 pixels.
    const int side = (width + 2 * quiet) * moduleSize;
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(255);
    for (int y = 0; y < width; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!modules[y * width + x])
                continue;
            for (int dy = 0; dy < moduleSize; ++dy) {
                uchar* line = image.scanLine((y + quiet) * moduleSize + dy);
                std::fill_n(line + (x + quiet) * moduleSize, moduleSize, uchar(0));
            }
        }
    }
    return image;
}
