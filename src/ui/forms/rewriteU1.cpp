/*
 * A modal dialog for correcting the twelve raw counts of both Sides, six per Side, while a match
 * is running. `Edit` receives a callback that reports the live counts. It fills the fields from
 * those counts and starts a 200 ms timer. Each tick copies fresh counts into every field the
 * operator has not changed. A change made by the operator marks that slot in `touched_`. On Ok,
 * only the marked slots come back in `RewriteEdits`, so counts the operator never touched are left
 * as the match keeps them.
 */
#include "ui/forms/rewriteU1.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "engine/match.h"
#include "ui/forms/formsSupport.h"
#include "ui/forms/numberField.h"

namespace tk::ui {

namespace {

// The six counts of one Side, in snapshot order.
constexpr std::array<const char*, 6> kCountCaptions = {"Ippon", "Wazari",   "Yuko",
                                                       "Shido", "LegGrabs", "Hansakomake____"};
// Position of the shido count within a Side's six captions; that field alone gets the enlarged
// yellow patch.
constexpr int kShidoIndex = 3;

constexpr std::uint32_t kWhite = 0xFFFFFF, kDarkText = 0x202020, kShidoYellow = 0xFFFF00;
// Follow timer interval: five refreshes a second while the dialog is open.
constexpr int kFollowPeriodMs = 200;

}  // namespace

TFormrewrite::TFormrewrite(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Manually set all scores and penalties");
  auto* column = new QVBoxLayout(this);

  // Blue's panel on top, White's below; fields SpinEdit1..6 and SpinEdit7..12.
  for (int side = 0; side < 2; ++side) {
    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::StyledPanel);
    // Side 0's panel is painted blue, so its captions are white; side 1's panel is white, so its
    // captions are dark.
    const std::uint32_t labelColour = side == 0 ? kWhite : kDarkText;
    Paint(panel, side == 0 ? 0x0000FF : kWhite, labelColour);
    auto* grid = new QGridLayout(panel);
    grid->setHorizontalSpacing(10);
    for (int i = 0; i < 6; ++i) {
      // Side 1, count 3 gives slot 9, named SpinEdit10, which is White's shido field.
      const std::size_t slot = static_cast<std::size_t>(side * 6 + i);
      // The range is chosen by count index, so the same count has the same range on both Sides.
      auto* field = new NumberField(kRewriteRanges[static_cast<std::size_t>(i)], panel);
      field->setObjectName(QStringLiteral("SpinEdit%1").arg(slot + 1));
      field->setMinimumWidth(56);
      Paint(field, kWhite, 0x000000);
      fields_[slot] = field;
      // Typed or stepped by the operator; the dialog's own updates are
      // made with the field's signals blocked.
      connect(field, &QSpinBox::valueChanged, this, [this, slot] { touched_[slot] = true; });
      auto* caption = new QLabel(QString::fromLatin1(kCountCaptions[static_cast<std::size_t>(i)]));
      caption->setTextFormat(Qt::PlainText);
      // Ordinary counts take two grid rows, caption above field; the shido patch instead spans
      // both rows of its column.
      if (i != kShidoIndex) {
        caption->setParent(panel);
        grid->addWidget(caption, 0, i, Qt::AlignBottom | Qt::AlignLeft);
        grid->addWidget(field, 1, i, Qt::AlignTop);
        continue;
      }
      // The shido field is the one most often corrected: larger, on yellow.
      auto* patch = new QFrame(panel);
      Paint(patch, kShidoYellow, 0x000000);
      auto* patchColumn = new QVBoxLayout(patch);
      patchColumn->setContentsMargins(6, 4, 6, 6);
      caption->setParent(patch);
      patchColumn->addWidget(caption);
      QFont big = field->font();
      big.setPointSizeF(big.pointSizeF() * 1.6);
      big.setBold(true);
      field->setFont(big);
      field->setMinimumWidth(72);
      patchColumn->addWidget(field);
      grid->addWidget(patch, 0, i, 2, 1);
    }
    // The empty seventh column takes the spare width, keeping the six fields packed to the left.
    grid->setColumnStretch(6, 1);
    column->addWidget(panel);
    panel->setObjectName(side == 0 ? "BluePanel" : "WhitePanel");
    // Only Blue's panel is kept, because `Edit` repaints it in the colour the caller passes.
    if (side == 0) bluePanel_ = panel;
  }

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* ok = new QPushButton("Ok", this);
  ok->setDefault(true);
  auto* cancel = new QPushButton("Cancel", this);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  column->addLayout(buttons);

  follow_.setInterval(kFollowPeriodMs);
  connect(&follow_, &QTimer::timeout, this, [this] { FollowLiveCounts(); });
}

std::optional<RewriteEdits> TFormrewrite::Edit(
    const std::function<std::array<int, 12>()>& liveCounts, Rgb bluePanel) {
  liveCounts_ = liveCounts;
  // Marks are cleared on every call, so edits from an earlier session are not reported again.
  touched_ = {};
  // The fields are filled before `exec` so the dialog opens showing the current counts.
  FollowLiveCounts();
  Paint(bluePanel_, bluePanel, kWhite);
  fields_[0]->setFocus();
  fields_[0]->selectAll();
  follow_.start();
  const bool accepted = exec() == QDialog::Accepted;
  follow_.stop();
  // A last sync after the timer stops brings untouched fields up to the final counts before the
  // callback is dropped.
  FollowLiveCounts();
  // With the callback empty, `FollowLiveCounts` returns at once, so a stray timeout after this
  // point changes nothing.
  liveCounts_ = nullptr;
  if (!accepted) return std::nullopt;
  // A field whose text is no whole number reads as its lower bound, 0.
  RewriteEdits edits;
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    // Untouched slots keep the default of `RewriteEdits`. For example, if only White's shido was
    // changed, only slot 9 is set.
    if (touched_[i]) edits[i] = fields_[i]->value();
  }
  return edits;
}

void TFormrewrite::FollowLiveCounts() {
  if (!liveCounts_) return;
  const std::array<int, 12> counts = liveCounts_();
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    // Marked fields keep the operator's value, and equal ones are skipped; the signal blocker
    // stops this update from marking the field as touched.
    if (touched_[i] || fields_[i]->value() == counts[i]) continue;
    QSignalBlocker block(fields_[i]);
    fields_[i]->setValue(counts[i]);
  }
}

}  // namespace tk::ui
