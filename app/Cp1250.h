// Text in the Central European single-byte code page (Windows-1250), the one
// the move-list file is written in.
#pragma once

#include <QByteArray>
#include <QStringView>

// ASCII and the Polish letters map to their bytes; any other character
// becomes '?'.
QByteArray ToWindows1250(QStringView text);
