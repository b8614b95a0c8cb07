/*
 * Encodes the move-list lines in Windows-1250, each ended by CR LF, and writes them through
 * WriteFileSafely.
 */
#include "app/MoveListFile.h"

#include "app/Cp1250.h"
#include "app/SafeFile.h"

QByteArray MoveListBytes(const std::vector<std::string>& lines) {
    QByteArray bytes;
    for (const std::string& line : lines) {
        // Each line is converted from a std::string to a QString with fromStdString, which reads
        // UTF-8, and then to Windows-1250 bytes.
        bytes += ToWindows1250(QString::fromStdString(line));
        bytes += "\r\n";
    }
    return bytes;
}

std::optional<QString> WriteMoveListFile(const QString& path,
                                         const std::vector<std::string>& lines) {
    return WriteFileSafely(path, MoveListBytes(lines));
}
