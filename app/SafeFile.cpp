#include "app/SafeFile.h"

#include <QDir>
#include <QSaveFile>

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

std::optional<QString> WriteFileSafely(const QString& path, const QByteArray& bytes) {
    const QString shown = QDir::toNativeSeparators(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return QStringLiteral("Nie można utworzyć pliku „%1”.").arg(shown);
    // Without a commit the new file is discarded and the old one stays.
    if (!WriteAll(file, bytes) || !file.commit())
        return QStringLiteral("Nie można zapisać pliku „%1”.").arg(shown);
    return std::nullopt;
}
