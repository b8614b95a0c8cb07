#include "app/MoveListFile.h"

#include <QDir>
#include <QSaveFile>

#include "app/Cp1250.h"

QByteArray MoveListBytes(const std::vector<std::string>& lines) {
    QByteArray bytes;
    for (const std::string& line : lines) {
        bytes += ToWindows1250(QString::fromStdString(line));
        bytes += "\r\n";
    }
    return bytes;
}

namespace {

// Unbuffered, so that a short write (a full disk, a size limit) is seen here:
// through Qt's buffer it is lost and the shortened file would be committed.
bool WriteAll(QSaveFile& file, const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) return false;
        done += written;
    }
    return true;
}

}  // namespace

// A new file is written beside the old one and renamed over it, so a failure
// at any point leaves the old file whole.
std::optional<QString> WriteMoveListFile(const QString& path,
                                         const std::vector<std::string>& lines) {
    const QString shown = QDir::toNativeSeparators(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return QStringLiteral("Nie można utworzyć pliku „%1”.").arg(shown);
    // Without a commit the new file is discarded and the old one stays.
    if (!WriteAll(file, MoveListBytes(lines)) || !file.commit())
        return QStringLiteral("Nie można zapisać pliku „%1”.").arg(shown);
    return std::nullopt;
}
