// The desktop entry that puts Kolvar into the desktop's application menu.
#pragma once

#include <QString>

QString DesktopEntryText();
