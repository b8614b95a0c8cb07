// Writes every generated file below one folder, in the layout of resources/.
#pragma once

#include <QString>

// Returns false, after saying why on stderr, when a file cannot be written.
bool WriteGlyphs(const QString& outDir);
bool WriteIcons(const QString& outDir);
bool WriteDesktopEntry(const QString& outDir);
