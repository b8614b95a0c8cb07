// The save and open dialogs: sizes and dates in Polish whatever the system's
// language (CTest runs these tests under an English system locale), columns
// wide enough for them, places named whole; the open dialog's title, filters
// and button.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QPushButton>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTreeView>

#include "app/FileDialogDetails.h"
#include "app/OpenDialog.h"
#include "app/SaveDialog.h"
#include "tests/app/AppTestSupport.h"

namespace {

// Polish plural rule as the cases show it: counts ending in 2 to 4, except 12 to 14, take "bajty",
// e.g. 22 and 1023, and all others take "bajtów", e.g. 0, 5, 12, 248. From 1536 upward the size is
// scaled with two decimals and a comma, e.g. 1536 / 1024 = 1,50 KiB and 3 << 20 = 3,00 MiB.
TEST(FileDialogs, SizesInBytesTakeThePolishPluralAndLargerOnesAComma) {
    TestApp();
    const std::pair<qint64, const char*> cases[] = {
        {0, "0 bajtów"},     {1, "1 bajt"},        {2, "2 bajty"},     {4, "4 bajty"},
        {5, "5 bajtów"},     {12, "12 bajtów"},    {14, "14 bajtów"},  {22, "22 bajty"},
        {248, "248 bajtów"}, {1023, "1023 bajty"}, {1536, "1,50 KiB"}, {3 << 20, "3,00 MiB"}};
    for (const auto& [bytes, text] : cases) EXPECT_EQ(PolishFileSize(bytes), text) << bytes;
}

// The cell of the file's row in a column of the dialog's detail view.
QString Cell(QTreeView& view, const QString& name, int column) {
    // Looks the name up in column 0 of the rows under the view's root index and reads the same row
    // in the asked column; with no such row, e.g. while the model is still loading, it answers an
    // empty string, which the wait below relies on.
    const QAbstractItemModel& model = *view.model();
    for (int row = 0; row < model.rowCount(view.rootIndex()); ++row) {
        if (model.index(row, 0, view.rootIndex()).data().toString() == name)
            return model.index(row, column, view.rootIndex()).data().toString();
    }
    return {};
}

TEST(FileDialogs, ShowSizesAndDatesInPolishInColumnsThatFitThem) {
    TestApp();
    QTemporaryDir dir;
    // A fixed time, so the expected date text is constant; minutes below ten must be shown with a
    // leading zero, e.g. 14:03.
    const QDateTime modified(QDate(2026, 12, 12), QTime(14, 3));
    for (const char* name : {"partia.txt", "partia.pgn"}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 248 bytes, so the size column must read "248 bajtów".
        file.write(QByteArray(248, 'x'));
        // Flushed before the time is set, so no buffered write lands afterwards and moves the
        // modification time again.
        file.flush();
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    // Each set-up function paired with the file its dialog is expected to list.
    const std::pair<void (*)(QFileDialog&), QString> dialogs[] = {
        {&SetUpMoveListDialog, "partia.txt"}, {&SetUpOpenGameDialog, "partia.pgn"}};
    for (const auto& [setUp, name] : dialogs) {
        SCOPED_TRACE(name.toStdString());
        QFileDialog dialog;
        setUp(dialog);
        dialog.setDirectory(dir.path());
        // A narrow list of places, as Qt may restore it from its settings.
        auto* splitter = dialog.findChild<QSplitter*>("splitter");
        ASSERT_NE(splitter, nullptr);
        splitter->setSizes({30, 600});
        dialog.show();
        auto* view = dialog.findChild<QTreeView*>("treeView");
        ASSERT_NE(view, nullptr);
        // Column 3 is the date; waiting for it means the row is in the model and filled before any
        // cell is checked.
        ASSERT_TRUE(WaitUntil([&] { return !Cell(*view, name, 3).isEmpty(); }));
        EXPECT_EQ(Cell(*view, name, 1), "248 bajtów");
        EXPECT_EQ(Cell(*view, name, 3), "12.12.2026 14:03");
        // Each column as wide as its widest text.
        const QFontMetrics metrics = view->fontMetrics();
        // Column 3 appears twice, so it must be wider than both the date and its own header text;
        // column 2 is not checked.
        const std::pair<int, QString> widest[] = {
            {0, name},
            {1, "248 bajtów"},
            {3, "12.12.2026 14:03"},
            {3, view->model()->headerData(3, Qt::Horizontal).toString()}};
        // Polled for up to 2000 ms because the columns are widened after the dialog is laid out;
        // the width must be strictly greater than the text's advance.
        for (const auto& [column, text] : widest)
            EXPECT_TRUE(WaitUntil(
                [&] { return view->columnWidth(column) > metrics.horizontalAdvance(text); }, 2000))
                << column << " " << text.toStdString() << " " << view->columnWidth(column);
        // Every place in the list beside it shown whole ("Komputer", not "Komp…").
        auto* places = dialog.findChild<QListView*>("sidebar");
        ASSERT_NE(places, nullptr);
        // The viewport, after the 30-pixel splitter setting above, must be at least as wide as
        // each place's size hint.
        for (int row = 0; row < places->model()->rowCount(); ++row) {
            const QModelIndex place = places->model()->index(row, 0);
            const int needed = places->sizeHintForIndex(place).width();
            EXPECT_GE(places->viewport()->width(), needed) << place.data().toString().toStdString();
        }
    }
}

TEST(FileDialogs, TheOpenDialogOffersGamesPositionsOrAnyFileInPolish) {
    TestApp();
    QFileDialog dialog;
    SetUpOpenGameDialog(dialog);
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(dialog.windowTitle(), "Otwórz partię");
    EXPECT_EQ(dialog.nameFilters(),
              (QStringList{"Partie i pozycje (*.pgn *.fen)", "Partia szachowa PGN (*.pgn)",
                           "Pozycja szachowa FEN (*.fen)", "Dowolny plik (*)"}));
    dialog.show();
    auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
    ASSERT_NE(buttons, nullptr);
    // The "&" marks the Alt mnemonic of the open button; the cancel button carries none.
    EXPECT_EQ(buttons->button(QDialogButtonBox::Open)->text(), "&Otwórz");
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), "Anuluj");
}

TEST(FileDialogs, TheOpenDialogAnswersTheChosenFile) {
    TestApp();
    QTemporaryDir dir;
    // An empty file is enough: only its name is chosen.
    WriteFile(dir.filePath("partia.pgn"), "");
    // AskGameFileName runs the dialog modally; this handler acts on it while it is up and presses
    // Open.
    WhenModalShows([&](QWidget& modal) {
        auto* dialog = qobject_cast<QFileDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        dialog->setDirectory(dir.path());
        dialog->selectFile("partia.pgn");
        dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Open)->click();
    });
    // The answer is the full path of the chosen file; after a reject it is an empty string.
    EXPECT_EQ(AskGameFileName(nullptr), dir.filePath("partia.pgn"));
    WhenModalShows([](QWidget& modal) { static_cast<QDialog&>(modal).reject(); });
    EXPECT_EQ(AskGameFileName(nullptr), "");
}

}  // namespace
