#pragma once

// The application-wide settings of the program: its name, version and icon,
// the desktop entry it belongs to, its typeface, and hints that show after
// 200 ms. The entry
// calls this once, right after the application object exists.
void setUpApplication();
