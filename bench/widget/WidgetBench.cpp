// What the board costs on screen: a full paint of the shipped board, one
// move's partial redraw, and one step of a sliding piece beyond its wait.
// Offscreen by default; under a real X server (xvfb-run with
// QT_QPA_PLATFORM=xcb) the animation step includes putting it on the screen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <memory>

#include "platform/qt/QtMainThreadDispatcher.h"
#include "widget/ChessBrd.h"

namespace {

TRatioPicture Texture(const char* name) {
    return TRatioPicture::Load(QStringLiteral(KOLVAR_SOURCE_DIR "/resources/textures/") + name);
}

// The main window's board: 480 x 480, both textures, labels on all sides.
std::unique_ptr<TChessBrd> ShippedBoard(QWidget* parent = nullptr) {
    auto board = std::make_unique<TChessBrd>(parent);
    board->SetAnimationDelay(0);
    board->SetSizeOfSquare(54);
    board->SetHeight(480);
    board->SetSquareDark(Texture("SquareDark.bmp"));
    board->SetSquareLight(Texture("SquareLight.bmp"));
    TFont font = board->CoordFont();
    font.SetHeight(-9);
    board->SetCoordFont(font);
    board->SetDisplayCoords(CoordBit(West) | CoordBit(North) | CoordBit(East) | CoordBit(South));
    board->Paint();
    return board;
}

void BM_FullPaint(benchmark::State& state) {
    auto board = ShippedBoard();
    for (auto _ : state) board->Paint();
}
BENCHMARK(BM_FullPaint)->Unit(benchmark::kMicrosecond);

// A move and its take-back: each repaints two squares and the grid lines.
void BM_MovePartialRedraw(benchmark::State& state) {
    auto board = ShippedBoard();
    board->SetAnimateMoves(false);
    for (auto _ : state) {
        board->MakeMove(G1, F3);
        board->TakeBackMove();
    }
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_MovePartialRedraw)->Unit(benchmark::kMicrosecond);

// A window with the board shown; each iteration slides a knight G1-F3 and
// back (164 steps each way) without waiting: items are steps.
void BM_AnimationStep(benchmark::State& state) {
    QWidget window;
    window.resize(486, 486);
    auto board = ShippedBoard(&window);
    board->move(3, 3);
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        if (!board->MakeMove(G1, F3) || !board->TakeBackMove()) {
            state.SkipWithError("the knight's move was refused");
            break;
        }
    }
    state.SetItemsProcessed(164 * state.iterations());
    state.counters["us_per_step"] = benchmark::Counter(
        164 * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AnimationStep)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TQtMainThreadDispatcher dispatcher;
    SetMainThreadDispatcher(&dispatcher);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetMainThreadDispatcher(nullptr);
    return 0;
}
