// The main window's construction: the layout, the board with its stored
// settings and the window's handlers on the board's events and the controls.
#include "app/ChessPrg.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QRadioButton>

#include "app/BoardSettings.h"
#include "app/GameSession.h"
#include "app/SaveDialog.h"
#include "app/SpinEdit.h"
#include "app/WindowLook.h"
#include "widget/ChessBrd.h"
#include "platform/dialogs/MessageBox.h"
#include "ui_ChessPrg.h"

namespace {

constexpr QColor Aqua(0x00, 0xFF, 0xFF);
constexpr QColor Blue(0x00, 0x00, 0xFF);
// The search depth field runs from 0 to 6 and opens at 3. The constructor passes this 3 to the
// board through SpinEdit1Change.
constexpr int SpinMin = 0;
constexpr int SpinMax = 6;
constexpr int SpinStart = 3;

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::TForm1>()) {
    // Must come first: every step below reaches the widgets through ui_.
    ui_->setupUi(this);
    setFont(WindowFont());
    MakeFixedCloseOnlyWindow(*this);
    ApplyColours();
    ui_->SpinEdit1->SetRange(SpinMin, SpinMax);
    ui_->SpinEdit1->SetValue(SpinStart);

    // Each dialog is a lambda over this window, so a test can replace it after construction.
    AskSaveFileName = [this] { return AskMoveListFileName(this); };
    ShowMessage = [this](const QString& text) { ShowInformationBox(this, text); };
    ShowError = [this](const QString& text) { ShowErrorBox(this, text); };

    // The board must exist before the controls and the session are connected, because their
    // handlers and TGameSession use ChessBrd1. FormCreate then sets the board's size over the
    // stored settings.
    CreateBoard();
    ConnectControls();
    ConnectGames();
    FormCreate();
    SpinEdit1Change();  // the computer plays the depth the field shows from the start
}

// The board goes with the window's children; its destructor ends the worker.
TForm1::~TForm1() = default;

void TForm1::CreateBoard() {
    // Panel1 is the board's Qt parent, so the panel deletes it. ChessBrd1 is a plain pointer that
    // stays valid for the window's lifetime.
    ChessBrd1 = new TChessBrd(ui_->Panel1);
    ChessBrd1->setObjectName(QStringLiteral("ChessBrd1"));
    ChessBrd1->move(3, 3);
    // Settings go in before the events are assigned, so nothing the loading setters set off can
    // reach a handler of the window.
    ApplyStoredBoardSettings(*ChessBrd1);
    AssignBoardEvents();
}

void TForm1::AssignBoardEvents() {
    // Each adapter drops the arguments the window does not use. OnCalculateMove passes the squares
    // by reference, so the handler can write its move back into them.
    ChessBrd1->OnDraw = [this](TChessGame&) { ChessBrd1Draw(); };
    ChessBrd1->OnLegalMove = [this](TChessGame&, Square, Square) { ChessBrd1LegalMove(); };
    ChessBrd1->OnMate = [this](TChessGame&, Square, Square) { ChessBrd1Mate(); };
    ChessBrd1->OnCalculateMove = [this](TChessGame&, Square& oldSq, Square& newSq) {
        ChessBrd1CalculateMove(oldSq, newSq);
    };
    ChessBrd1->OnCalculationFailed = [this](TChessGame&, Square, Square) {
        ChessBrd1CalculationFailed();
    };
}

// A radio button whose object name ends in '1' gets id 1, any other gets 0. The handler runs only
// on a toggle to checked. For example, switching from the id 0 button to the id 1 button emits
// idToggled(0, false) and then idToggled(1, true), and only the second call reaches the handler,
// with 1.
void TForm1::ConnectRadioGroup(QButtonGroup& group, QGroupBox* box, void (TForm1::*handler)(int)) {
    // Only the box's own buttons, not those of any nested widget.
    const auto items = box->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    for (QRadioButton* item : items)
        group.addButton(item, item->objectName().endsWith(u'1') ? 1 : 0);
    connect(&group, &QButtonGroup::idToggled, this, [this, handler](int id, bool checked) {
        if (checked) (this->*handler)(id);
    });
}

void TForm1::ConnectControls() {
    connect(ui_->ButtonBack, &QPushButton::clicked, this, [this] { ButtonBackClick(); });
    connect(ui_->ButtonStop, &QPushButton::clicked, this, [this] { ButtonStopClick(); });
    connect(ui_->ButtonForward, &QPushButton::clicked, this, [this] { ButtonForwardClick(); });
    connect(ui_->Buttonmove, &QPushButton::clicked, this, [this] { ButtonMoveClick(); });
    connect(ui_->Buttonnew, &QPushButton::clicked, this, [this] { ButtonnewClick(); });
    connect(ui_->BitZapisBoxa, &QPushButton::clicked, this, [this] { BitZapisBoxaClick(); });
    connect(ui_->BitPomoc, &QPushButton::clicked, this, [this] { BitPomocClick(); });
    connect(ui_->BitKoniec, &QPushButton::clicked, this, [this] { BitKoniecClick(); });
    // blackGroup_ and whiteGroup_ are members, so the groups live as long as the window.
    ConnectRadioGroup(blackGroup_, ui_->RadioGroup1, &TForm1::RadioGroup1Click);
    ConnectRadioGroup(whiteGroup_, ui_->RadioGroup2, &TForm1::RadioGroup2Click);
    // toggled is emitted for changes made by code as well as by clicks.
    connect(ui_->cbBiale, &QCheckBox::toggled, this, [this](bool on) { cbBialeClick(on); });
    connect(ui_->cbKoordynaty, &QCheckBox::toggled, this,
            [this](bool on) { cbKoordynatyClick(on); });
    connect(ui_->cbLinie, &QCheckBox::toggled, this, [this](bool on) { cbLinieClick(on); });
    connect(ui_->SpinEdit1, &TSpinEdit::Changed, this, [this] { SpinEdit1Change(); });
    ConnectListBox();
}

// A line is chosen by a click (reported on the release), by the arrow keys,
// which select the line they reach, or by Enter on the current line. The
// keyboard focus alone only marks a current line and chooses nothing.
void TForm1::ConnectListBox() {
    QListWidget* list = ui_->ListBox1;
    connect(list, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    connect(list, &QListWidget::itemSelectionChanged, this, [this, list] {
        // With no mouse button held, the change came from the keyboard. A mouse selection is left
        // to itemClicked, which is emitted on the release, so one click is not handled twice. An
        // emptied selection chooses nothing.
        if (QGuiApplication::mouseButtons() == Qt::NoButton && !list->selectedItems().isEmpty())
            ListBox1Click();
    });
    connect(list, &QListWidget::itemActivated, this, [this, list](QListWidgetItem* item) {
        {
            // The blocker keeps setCurrentItem's selection change from calling ListBox1Click a
            // second time. The inner braces end the block before the single call below.
            const QSignalBlocker blocker(list);
            list->setCurrentItem(item);
        }
        ListBox1Click();
    });
}

void TForm1::ApplyColours() {
    // Each palette is copied, changed in one role and set back, so the widget's other colours stay
    // as they were.
    QPalette spinColours = ui_->SpinEdit1->palette();
    spinColours.setColor(QPalette::Base, Aqua);
    ui_->SpinEdit1->setPalette(spinColours);
    QPalette labelColours = ui_->StaticText2->palette();
    labelColours.setColor(QPalette::WindowText, Blue);
    ui_->StaticText2->setPalette(labelColours);
}

// Other files reach the designer's widgets through these accessors; GameActions uses ListBox1.
QListWidget* TForm1::ListBox1() const {
    return ui_->ListBox1;
}

TSpinEdit* TForm1::SpinEdit1() const {
    return ui_->SpinEdit1;
}

QGroupBox* TForm1::RadioGroup1() const {
    return ui_->RadioGroup1;
}

QGroupBox* TForm1::RadioGroup2() const {
    return ui_->RadioGroup2;
}
