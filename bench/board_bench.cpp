// How fast the board answers the operator: a score key to the repainted
// board, the layout at the common screen sizes, the public board's copy, and
// start-up to the first painted board, and a slide's photograph decoded. Qt runs on the offscreen platform with
// the real text measure and painting.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLinearGradient>
#include <QPainter>
#include <QTest>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "board/catalogue.h"
#include "board/layout.h"
#include "board/public_copy.h"
#include "support/fake_views.h"
#include "support/window_under_test.h"
#include "ui/boardWidget.h"
#include "ui/fonts.h"
#include "ui/judoUnit1.h"
#include "ui/pictures.h"
#include "ui/qtPorts.h"
#include "ui/slaveU2.h"

namespace tk::bench {
namespace {

constexpr int kLayoutWaitMs = 1200;  // the 900 ms layout one-shot and some
constexpr std::array<int, 12> kNoCounts{};

// The real main window on fakes, laid out at the given size with the public
// window beside it at the same size.
class Scoreboard {
 public:
  Scoreboard(int width, int height) {
    ui_.screens.monitors = {{0, 0, width, height}};
    ui_.window->show();
    ui_.window->resize(width, height);
    QTest::qWait(kLayoutWaitMs);
    ui_.window->Slave().resize(width, height);
    RealignPublicBoard(program().PublicBoard());
    ui_.window->activateWindow();
    (void)QTest::qWaitForWindowActive(ui_.window.get());
  }

  ui::TFormjudo& window() { return *ui_.window; }
  Program& program() { return ui_.program(); }
  void SetCounts(const std::array<int, 12>& counts) {
    program().GetMatch().ApplyRewrite(test::EveryField(counts));
  }

 private:
  test::WindowUnderTest ui_;
};

// From the key press Ctrl+W (a Blue wazari) to the operator's board painted
// again with the new digit.
void BM_ScoreKeyToRepaintedBoard(benchmark::State& state) {
  Scoreboard board(1920, 1080);
  ui::BoardWidget& widget = board.window().Board();
  for (auto _ : state) {
    state.PauseTiming();
    board.SetCounts(kNoCounts);
    widget.repaint();
    state.ResumeTiming();
    QTest::keyClick(&board.window(), Qt::Key_W, Qt::ControlModifier);
    widget.repaint();
  }
  if (board.program().GetMatch().State().blue.wazari != 1) {
    state.SkipWithError("Ctrl+W gave Blue no wazari");
  }
}
BENCHMARK(BM_ScoreKeyToRepaintedBoard)->Unit(benchmark::kMillisecond);

// One RealignPanels of the operator's board after a change of size: each run
// starts from the board as it was laid out at the design size.
void BM_RealignPanels(benchmark::State& state) {
  ui::QtTextMeasure measure;
  BoardModel designed(MainBoardCatalogue(), measure);
  RealignPanels(designed, true);
  std::optional<BoardModel> board;
  for (auto _ : state) {
    state.PauseTiming();
    board.emplace(designed);
    board->SetRootSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    state.ResumeTiming();
    RealignPanels(*board, true);
  }
  benchmark::DoNotOptimize(board->FontSize("Label15"));
}
BENCHMARK(BM_RealignPanels)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

// One copy of the operator's board onto the public board, as every copy tick
// does, and the public board painted again, at 1920x1080; each copy carries
// a changed score.
void BM_PublicCopyAndRepaint(benchmark::State& state) {
  Scoreboard board(1920, 1080);
  ui::BoardWidget& publicWidget = board.window().Slave().Board();
  Program& program = board.program();
  int wazari = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::array<int, 12> counts{};
    counts[1] = wazari = 1 - wazari;
    board.SetCounts(counts);
    state.ResumeTiming();
    CopyFromMain(program.MainBoard(), program.PublicBoard(),
                 program.Look().ClockBackgroundColour());
    publicWidget.repaint();
  }
  if (program.PublicBoard().Caption("Label12") != program.MainBoard().Caption("Label12")) {
    state.SkipWithError("the public board did not follow");
  }
}
BENCHMARK(BM_PublicCopyAndRepaint)->Unit(benchmark::kMillisecond);

// The two halves of the above apart: the copy alone, and the paint alone.
void BM_PublicCopyOnly(benchmark::State& state) {
  Scoreboard board(1920, 1080);
  Program& program = board.program();
  for (auto _ : state) {
    CopyFromMain(program.MainBoard(), program.PublicBoard(),
                 program.Look().ClockBackgroundColour());
  }
}
BENCHMARK(BM_PublicCopyOnly)->Unit(benchmark::kMicrosecond);

void BM_PublicRepaintOnly(benchmark::State& state) {
  Scoreboard board(1920, 1080);
  ui::BoardWidget& publicWidget = board.window().Slave().Board();
  for (auto _ : state) publicWidget.repaint();
}
BENCHMARK(BM_PublicRepaintOnly)->Unit(benchmark::kMillisecond);

// From creating the main window, as the program's entry does, to its board's
// first paint: the start-up sequence (settings, reset, log line) included.
// The layout for the window's size follows 900 ms later by design.
class FirstPaint : public QObject {
 public:
  bool painted = false;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return false;
  }
};

void BM_StartupToFirstPaintedBoard(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    FirstPaint firstPaint;
    std::unique_ptr<test::WindowUnderTest> ui;
    QElapsedTimer waited;
    state.ResumeTiming();

    ui = std::make_unique<test::WindowUnderTest>();
    ui->window->Board().installEventFilter(&firstPaint);
    ui->window->ShowAtStart();
    waited.start();
    while (!firstPaint.painted && waited.elapsed() < 5000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    state.PauseTiming();
    if (!firstPaint.painted) state.SkipWithError("the board was never painted");
    ui.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartupToFirstPaintedBoard)->Unit(benchmark::kMillisecond)->Iterations(5);

// A slide's photograph of 24 megapixels (6000 x 4000 JPEG), decoded whole
// (0) or no larger than a 1920 x 1080 screen (1920).
const std::string& Photograph() {
  static const std::string path = [] {
    const std::string file = QDir::temp().filePath("tk_bench_photograph.jpg").toStdString();
    QImage photograph(6000, 4000, QImage::Format_RGB32);
    QPainter painter(&photograph);
    painter.fillRect(photograph.rect(), QLinearGradient(0, 0, 6000, 4000));
    for (int x = 0; x < 6000; x += 37) painter.drawLine(x, 0, 6000 - x, 4000);
    painter.end();
    photograph.save(QString::fromStdString(file), "JPEG", 90);
    return file;
  }();
  return path;
}

// The decode at a slide change.
void BM_SlidePicture(benchmark::State& state) {
  for (auto _ : state) {
    const QImage shown = ui::LoadPicture(Photograph(), static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(shown.constBits());
  }
}
BENCHMARK(BM_SlidePicture)->Arg(0)->Arg(1920)->Unit(benchmark::kMillisecond);

// Every repaint of the slide on a 1920 x 1080 slideshow window afterwards.
void BM_SlidePicturePaint(benchmark::State& state) {
  ui::StretchedPicture slide;
  slide.resize(1920, 1080);
  slide.show();
  if (!QTest::qWaitForWindowExposed(&slide)) state.SkipWithError("the slide was never shown");
  slide.SetPicture(ui::LoadPicture(Photograph(), static_cast<int>(state.range(0))));
  for (auto _ : state) slide.repaint();
}
BENCHMARK(BM_SlidePicturePaint)->Arg(0)->Arg(1920)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tk::bench
