#pragma once

#include <QIcon>

#include <functional>

// Icons whose pictures are made only when the icon is first drawn or measured.
// A menu's icons, the window icon and the pictures of windows that are not yet
// shown cost start-up nothing this way: reading an SVG, and the first image
// reader of a process (which looks through every image plugin), wait until
// someone looks.
namespace DeferredIcon {

// The icon `make` gives, made once, on first use.
QIcon make(std::function<QIcon()> make);

// The icon in `path` (a picture in the resources), read on first use.
QIcon fromFile(const QString& path);

} // namespace DeferredIcon
