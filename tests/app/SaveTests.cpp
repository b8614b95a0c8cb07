// Saving from the main window: the dialog in Polish with its name, extension
// and filters; the board's record written, not the list; the error box.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/SaveDialog.h"
#include "tests/app/AppTestSupport.h"

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "<missing>";
    return file.readAll();
}

class SaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        MakeForm(parts_);
        path_ = dir_.filePath("partia.txt");
        parts_.form->AskSaveFileName = [this] { return path_; };
    }
    void Save() { parts_.form->findChild<QPushButton*>("BitZapisBoxa")->click(); }
    TChessBrd& Board() { return *parts_.form->ChessBrd1; }

    TFormFixtureParts parts_;
    QTemporaryDir dir_;
    QString path_;
};

TEST_F(SaveTest, WritesTheBoardsRecord) {
    ASSERT_TRUE(Board().UserMove(E2, E4));
    ASSERT_TRUE(Board().UserMove(C7, C5));
    ASSERT_TRUE(Board().UserMove(G1, F3));
    Save();
    EXPECT_EQ(ReadAll(path_), "1. E2-E4\r\n              C7-C5\r\n2. G1-F3\r\n");
    EXPECT_TRUE(parts_.errors.empty());
}

TEST_F(SaveTest, NoMovesGiveAnEmptyFileAndACancelWritesNothing) {
    Save();
    EXPECT_EQ(ReadAll(path_), "");
    QFile::remove(path_);
    parts_.form->AskSaveFileName = [] { return QString(); };
    Save();
    EXPECT_FALSE(QFile::exists(path_));
}

// After a mate the list still shows the game, the board holds the new one.
TEST_F(SaveTest, AfterAMateTheNewEmptyGameIsWritten) {
    for (auto [from, to] : {std::pair{F2, F3}, {E7, E5}, {G2, G4}, {D8, H4}})
        ASSERT_TRUE(Board().UserMove(from, to));
    ASSERT_TRUE(WaitUntil([this] { return parts_.messages.size() == 1; }));
    ASSERT_EQ(parts_.form->ListBox1()->count(), 4);
    Save();
    EXPECT_EQ(ReadAll(path_), "");
}

TEST_F(SaveTest, AFailedSaveShowsItsErrorAndChangesNothing) {
    QFile blocker(dir_.filePath("plik"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("treść");
    blocker.close();
    path_ = dir_.filePath("plik/partia.txt");
    ASSERT_TRUE(Board().UserMove(E2, E4));
    Save();
    ASSERT_EQ(parts_.errors.size(), 1u);
    EXPECT_TRUE(parts_.errors[0].contains("plik/partia.txt"));
    EXPECT_EQ(ReadAll(dir_.filePath("plik")), "treść");
    EXPECT_EQ(parts_.form->ListBox1()->count(), 1);
}

TEST_F(SaveTest, TheErrorBoxIsTitledKolvarWithOneOkButton) {
    TForm1 form;  // its own boxes
    form.AskSaveFileName = [this] { return dir_.filePath("brak/katalogu/partia.txt"); };
    QString title;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    WhenModalShows([&](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        icon = box->icon();
        for (QAbstractButton* b : box->buttons()) buttons << b->text();
        box->buttons().first()->click();
    });
    form.findChild<QPushButton*>("BitZapisBoxa")->click();
    EXPECT_EQ(title, "Kolvar");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, QStringList{"OK"});
}

TEST(SaveDialog, SuggestsPartiaAsATextFileInPolish) {
    TestApp();
    QFileDialog dialog;
    SetUpMoveListDialog(dialog);
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog.defaultSuffix(), "txt");
    EXPECT_EQ(dialog.nameFilters(), (QStringList{"Plik tekstowy (*.txt)", "Dowolny plik (*.*)"}));
    EXPECT_EQ(dialog.selectedNameFilter(), "Plik tekstowy (*.txt)");
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
    dialog.show();
    EXPECT_EQ(dialog.findChild<QLineEdit*>("fileNameEdit")->text(), "partia");
    auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Save)->text(), "&Zachowaj");
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), "Anuluj");
    EXPECT_EQ(dialog.windowTitle(), "Zachowaj jako");
}

// A name given without an extension gets ".txt"; an existing file is taken
// without a question.
TEST(SaveDialog, AddsTheExtensionAndAsksNothingAboutAnExistingFile) {
    TestApp();
    QTemporaryDir dir;
    QFile existing(dir.filePath("stara.txt"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    struct TCase {
        QString typed;
        QString chosen;
    };
    const TCase cases[] = {
        {"nowa", "nowa.txt"}, {"stara.txt", "stara.txt"}, {"zapis.log", "zapis.log"}};
    for (const TCase& c : cases) {
        WhenModalShows([&](QWidget& modal) {
            auto* dialog = qobject_cast<QFileDialog*>(&modal);
            ASSERT_NE(dialog, nullptr);
            dialog->setDirectory(dir.path());
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(c.typed);
            dialog->findChild<QDialogButtonBox*>("buttonBox")
                ->button(QDialogButtonBox::Save)
                ->click();
        });
        EXPECT_EQ(AskMoveListFileName(nullptr), dir.filePath(c.chosen)) << c.typed.toStdString();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no question was asked";
    }
}

}  // namespace
