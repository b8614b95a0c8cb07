#include "app/GameDrop.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QObject>
#include <QUrl>
#include <algorithm>

#include "app/ChessPrg.h"
#include "app/GameMessages.h"

namespace {

// The one local .pgn or .fen file dropped, or an empty path.
QString DroppedGameFile(const QMimeData& data) {
    const QList<QUrl> urls = data.urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) return {};
    const QString path = urls.front().toLocalFile();
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == u"pgn" || suffix == u"fen" ? path : QString();
}

bool HasLocalFiles(const QMimeData& data) {
    const QList<QUrl> urls = data.urls();
    return std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}

// A game file, or text that is not the name of some other file (a file
// manager offers both for a file).
bool CanOpen(const QMimeData& data) {
    if (!DroppedGameFile(data).isEmpty()) return true;
    return data.hasText() && !HasLocalFiles(data);
}

class TGameDropFilter : public QObject {
public:
    explicit TGameDropFilter(TForm1& form) : QObject(&form), form_(form) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::DragEnter:
            case QEvent::DragMove: {
                auto* drag = static_cast<QDragMoveEvent*>(event);
                if (drag->mimeData() && CanOpen(*drag->mimeData()))
                    drag->acceptProposedAction();
                else
                    drag->ignore();
                return true;
            }
            case QEvent::Drop:
                Drop(*static_cast<QDropEvent*>(event));
                return true;
            default:
                return QObject::eventFilter(watched, event);
        }
    }

private:
    // Opened once the drop is over: the source of the drag is not kept
    // waiting while a list of games or a message is shown.
    void Drop(QDropEvent& drop) {
        if (!drop.mimeData() || !CanOpen(*drop.mimeData())) {
            drop.ignore();
            return;
        }
        drop.acceptProposedAction();
        const QString path = DroppedGameFile(*drop.mimeData());
        const QString text = drop.mimeData()->text();
        QMetaObject::invokeMethod(
            &form_,
            [form = &form_, path, text] {
                if (!path.isEmpty())
                    form->OpenGameFile(path);
                else
                    form->OpenGameText(text, {TGameSource::TKind::Drop, {}});
            },
            Qt::QueuedConnection);
    }

    TForm1& form_;
};

}  // namespace

void AcceptGameDrops(TForm1& form) {
    form.setAcceptDrops(true);
    form.installEventFilter(new TGameDropFilter(form));
}
