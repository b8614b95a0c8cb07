// Writing a whole file so that it is never left half-written: the new file is
// written beside the old one and renamed over it once complete.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Writes the bytes, replacing a file that is there without asking. On failure
// answers the message for the user and leaves whatever was at the path as it was.
std::optional<QString> WriteFileSafely(const QString& path, const QByteArray& bytes);
