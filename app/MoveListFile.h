// The move-list file: every line followed by CR LF, the last one included, in
// Windows-1250. The old file is replaced only once the new one is complete.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>
#include <vector>

// The file's bytes; no lines give no bytes.
QByteArray MoveListBytes(const std::vector<std::string>& lines);

// Writes the file, replacing one that is there without asking. On failure
// answers the message for the user and leaves whatever was at the path as it was.
std::optional<QString> WriteMoveListFile(const QString& path,
                                         const std::vector<std::string>& lines);
