#pragma once

#include "platform/Shell.h"

// The desktop's own opener (xdg-open and the like) behind the shell seam.
class DesktopShell : public Shell
{
public:
    bool openUrl(const QString& url) override;
};
