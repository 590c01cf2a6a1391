#pragma once

#include <QColor>

// The program's colours: navy for figures of time and captions, red for costs.
namespace Colours {

inline const QColor navy(0, 0, 128);

} // namespace Colours
