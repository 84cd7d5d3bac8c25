// The board widget: what it paints for a model (backgrounds, captions,
// clipping at parent edges, hidden elements) and how mouse actions become
// actions on named elements.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>

#include "board/catalogue.h"
#include "board/layout.h"
#include "support/window_under_test.h"
#include "ui/boardWidget.h"
#include "ui/qtPorts.h"

namespace tk::ui {
namespace {

constexpr Rgb kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kYellow = 0xFFFF00,
              kWhite = 0xFFFFFF, kBlack = 0x000000;

// A panel never lets its parent show through, since transparent is false; it has no caption or
// font.
Element Panel(const char* name, const char* parent, Rect rect, Rgb background) {
  Element e;
  e.name = name;
  e.parent = parent;
  e.kind = ElementKind::Panel;
  e.rect = rect;
  e.background = background;
  e.transparent = false;
  return e;
}

// A bold 20-point Arial label that sizes itself to its caption; it lets its parent show through
// unless `opaque` is set, and then it fills with white.
Element Label(const char* name, const char* parent, Rect rect, const char* caption,
              bool opaque = false) {
  Element e;
  e.name = name;
  e.parent = parent;
  e.rect = rect;
  e.caption = caption;
  e.font = Font{"Arial", 20, true};
  e.textColor = kBlack;
  e.background = kWhite;
  e.transparent = !opaque;
  e.autoSize = true;
  return e;
}

// Root (red) 300 x 120 holding a green panel 200 x 100 whose blue child
// reaches past its right edge, a hidden yellow panel with a child, and two
// labels.
std::vector<Element> SmallBoard() {
  std::vector<Element> elements = {
      Panel("Root", "", {0, 0, 300, 120}, kRed),
      Panel("Holder", "Root", {0, 0, 200, 100}, kGreen),
      Panel("Inner", "Holder", {150, 10, 100, 40}, kBlue),
      Panel("Hidden", "Root", {220, 60, 40, 40}, kYellow),
      Panel("HiddenChild", "Hidden", {0, 0, 20, 20}, kWhite),
      Label("Text", "Holder", {10, 10, 0, 0}, "WW"),
      Label("Opaque", "Holder", {10, 50, 0, 0}, "x", true),
  };
  // Index 3 is Hidden; hiding it must also keep HiddenChild from being painted or hit.
  elements[3].visible = false;
  // Index 2 is Inner, the only element with a hint, which the tooltip test reads.
  elements[2].hint = "the inner panel";
  return elements;
}

class BoardWidgetTest : public testing::Test {
 protected:
  // measure_ is declared before model_, and model_ before widget_, so each is built before the
  // next one uses it; the 300 x 120 size matches Root.
  BoardWidgetTest() : model_(SmallBoard(), measure_), widget_(model_) {
    widget_.resize(300, 120);
    BoardWidget::Handlers handlers;
    handlers.mouse = [this](const std::string& element, MouseEventKind kind, MouseButton button,
                            bool shift) {
      // Each event is recorded as text such as "Click:Holder:L+shift", with the enum values used
      // as indices into these tables, so the rows below can be compared as strings.
      static const char* const kinds[] = {"Press", "Click", "DoubleClick"};
      static const char* const buttons[] = {"L", "R", "M"};
      events_.push_back(std::string(kinds[static_cast<int>(kind)]) + ":" + element + ":" +
                        buttons[static_cast<int>(button)] + (shift ? "+shift" : ""));
    };
    // A right press records only the element; the point it carries is ignored.
    handlers.rightPress = [this](const std::string& element, const QPoint&) {
      events_.push_back("Popup:" + element);
    };
    // Hints are read straight from the model, so the widget shows whatever string the element
    // holds.
    handlers.hint = [this](const std::string& element) { return model_.at(element).hint; };
    widget_.SetHandlers(std::move(handlers));
  }

  // QImage::pixel returns ARGB; masking off the alpha byte leaves 0xRRGGBB to compare with the Rgb
  // constants.
  Rgb PixelAt(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

  void Send(QEvent::Type type, QPoint pos, Qt::MouseButton button,
            Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // A release carries no held buttons, as a real one does, while a press or double click holds
    // the button it reports; the global position is mapped from the same point.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, pos, widget_.mapToGlobal(pos), button, held, modifiers);
    QApplication::sendEvent(&widget_, &event);
  }

  QtTextMeasure measure_;
  BoardModel model_;
  BoardWidget widget_;
  std::vector<std::string> events_;
};

TEST_F(BoardWidgetTest, ResizingTheWidgetSizesTheModelsRoot) {
  // Once the widget is shown, resizing it must reach the model, whose Root then measures 640 x
  // 480.
  widget_.show();
  widget_.resize(640, 480);
  EXPECT_EQ(model_.Width("Root"), 640);
  EXPECT_EQ(model_.Height("Root"), 480);
}

TEST_F(BoardWidgetTest, PaintsBackgroundsAndClipsChildrenAtTheirParentsEdges) {
  const QImage image = widget_.grab().toImage();
  EXPECT_EQ(PixelAt(image, 100, 90), kGreen);
  EXPECT_EQ(PixelAt(image, 170, 30), kBlue);
  // The blue child reaches to x = 250, but its parent ends at 200.
  EXPECT_EQ(PixelAt(image, 220, 30), kRed);
  // (250, 110) lies below Holder's bottom at y = 100 and right of its edge at x = 200, so only
  // Root covers it.
  EXPECT_EQ(PixelAt(image, 250, 110), kRed);
}

TEST_F(BoardWidgetTest, AHiddenElementAndItsChildrenAreNotPainted) {
  QImage image = widget_.grab().toImage();
  // (225, 65) lies in both Hidden (x 220..260, y 60..100) and its child (x 220..240, y 60..80),
  // and (245, 90) lies only in Hidden; both read red while Hidden is hidden.
  EXPECT_EQ(PixelAt(image, 225, 65), kRed);
  EXPECT_EQ(PixelAt(image, 245, 90), kRed);
  model_.SetVisible("Hidden", true);
  image = widget_.grab().toImage();
  EXPECT_EQ(PixelAt(image, 225, 65), kWhite);  // the child
  EXPECT_EQ(PixelAt(image, 245, 90), kYellow);
}

TEST_F(BoardWidgetTest, CaptionsAreDrawnInTheirColourOnTransparentOrOpaqueLabels) {
  model_.SetTextColor("Text", kBlue);
  const QImage image = widget_.grab().toImage();
  const Rect text = model_.AbsoluteRect("Text");
  bool inked = false;
  // Any blue pixel inside the label's absolute rectangle counts as ink, so the check needs no
  // knowledge of the glyph shapes.
  for (int y = text.top; y < text.top + text.height; ++y) {
    for (int x = text.left; x < text.left + text.width; ++x) inked |= PixelAt(image, x, y) == kBlue;
  }
  EXPECT_TRUE(inked);
  // Transparent: the parent shows at the label's corner; opaque: its own colour.
  EXPECT_EQ(PixelAt(image, text.left, text.top), kGreen);
  const Rect opaque = model_.AbsoluteRect("Opaque");
  EXPECT_EQ(PixelAt(image, opaque.left, opaque.top), kWhite);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  // Returning false lets every paint go on to the widget; the filter only counts.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

TEST_F(BoardWidgetTest, RepaintsOnlyWhenTheModelChanged) {
  PaintCounter counter;
  widget_.installEventFilter(&counter);
  widget_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget_));
  ASSERT_TRUE(test::WaitUntil([&] { return counter.paints > 0; }, 1000));
  // After the first paint, a short wait lets any further paints from showing arrive before the
  // baseline is taken.
  QTest::qWait(30);
  const int afterShow = counter.paints;
  // With nothing changed this call must cause no paint within 50 ms; after SetBackground the same
  // call must lead to one.
  widget_.RefreshIfChanged();
  QTest::qWait(50);
  EXPECT_EQ(counter.paints, afterShow);
  model_.SetBackground("Holder", kYellow);
  widget_.RefreshIfChanged();
  EXPECT_TRUE(test::WaitUntil([&] { return counter.paints > afterShow; }, 1000));
  widget_.removeEventFilter(&counter);
}

TEST_F(BoardWidgetTest, MouseActionsReachTheFrontMostElement) {
  // inner (170, 30) lies in the visible part of Inner; holder (100, 90) lies in Holder below Inner
  // and the labels; root (280, 110) lies right of Holder, where only Root covers it.
  const QPoint inner(170, 30), holder(100, 90), root(280, 110);
  const struct {
    const char* name;
    std::vector<std::tuple<QEvent::Type, QPoint, Qt::MouseButton, Qt::KeyboardModifiers>> events;
    std::vector<std::string> expected;
  } rows[] = {
      {"click",
       {{QEvent::MouseButtonPress, inner, Qt::LeftButton, {}},
        {QEvent::MouseButtonRelease, inner, Qt::LeftButton, {}}},
       {"Press:Inner:L", "Click:Inner:L"}},
      {"shift click on the parent",
       {{QEvent::MouseButtonPress, holder, Qt::LeftButton, Qt::ShiftModifier},
        {QEvent::MouseButtonRelease, holder, Qt::LeftButton, Qt::ShiftModifier}},
       {"Press:Holder:L+shift", "Click:Holder:L+shift"}},
      {"release away from the pressed element is no click",
       {{QEvent::MouseButtonPress, inner, Qt::LeftButton, {}},
        {QEvent::MouseButtonRelease, root, Qt::LeftButton, {}}},
       {"Press:Inner:L"}},
      {"double click: one click only",
       {{QEvent::MouseButtonPress, inner, Qt::LeftButton, {}},
        {QEvent::MouseButtonRelease, inner, Qt::LeftButton, {}},
        {QEvent::MouseButtonDblClick, inner, Qt::LeftButton, {}},
        {QEvent::MouseButtonRelease, inner, Qt::LeftButton, {}}},
       {"Press:Inner:L", "Click:Inner:L", "DoubleClick:Inner:L", "Press:Inner:L"}},
      {"a click after a double click counts again",
       {{QEvent::MouseButtonDblClick, inner, Qt::LeftButton, {}},
        {QEvent::MouseButtonRelease, inner, Qt::LeftButton, {}},
        {QEvent::MouseButtonPress, inner, Qt::LeftButton, {}},
        {QEvent::MouseButtonRelease, inner, Qt::LeftButton, {}}},
       {"DoubleClick:Inner:L", "Press:Inner:L", "Press:Inner:L", "Click:Inner:L"}},
      {"right press: press, then the pop-up; no click",
       {{QEvent::MouseButtonPress, inner, Qt::RightButton, {}},
        {QEvent::MouseButtonRelease, inner, Qt::RightButton, {}}},
       {"Press:Inner:R", "Popup:Inner"}},
      {"right double click is two presses",
       {{QEvent::MouseButtonPress, holder, Qt::RightButton, {}},
        {QEvent::MouseButtonRelease, holder, Qt::RightButton, {}},
        {QEvent::MouseButtonDblClick, holder, Qt::RightButton, {}},
        {QEvent::MouseButtonRelease, holder, Qt::RightButton, {}}},
       {"Press:Holder:R", "Popup:Holder", "Press:Holder:R", "Popup:Holder"}},
      {"a hidden element is not hit",
       {{QEvent::MouseButtonPress, QPoint(225, 65), Qt::LeftButton, {}},
        {QEvent::MouseButtonRelease, QPoint(225, 65), Qt::LeftButton, {}}},
       {"Press:Root:L", "Click:Root:L"}},
  };
  // The same widget serves every row, so the rows run in the order listed; events_ is cleared so
  // each row's list is compared on its own.
  for (const auto& row : rows) {
    events_.clear();
    for (const auto& [type, pos, button, modifiers] : row.events)
      Send(type, pos, button, modifiers);
    EXPECT_EQ(events_, row.expected) << row.name;
  }
}

TEST_F(BoardWidgetTest, ToolTipsShowTheHintOfTheElementUnderTheMouse) {
  widget_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget_));
  // A ToolTip help event at Inner's point makes the widget ask the hint handler, which returns the
  // model's string for Inner.
  QHelpEvent onInner(QEvent::ToolTip, QPoint(170, 30), widget_.mapToGlobal(QPoint(170, 30)));
  QApplication::sendEvent(&widget_, &onInner);
  EXPECT_EQ(QToolTip::text(), "the inner panel");
  // Holder has no hint, so the tooltip shown for Inner must go away.
  QHelpEvent onHolder(QEvent::ToolTip, QPoint(100, 90), widget_.mapToGlobal(QPoint(100, 90)));
  QApplication::sendEvent(&widget_, &onHolder);
  EXPECT_TRUE(test::WaitUntil([] { return !QToolTip::isVisible(); }, 1000));
}

}  // namespace
}  // namespace tk::ui
