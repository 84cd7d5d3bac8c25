// TFormrewrite, "Manually set all scores and penalties": twelve number fields
// for the raw counts of both Sides.
#pragma once

#include <QDialog>
#include <QTimer>
#include <array>
#include <cstdint>

#include "engine/match.h"

class QSpinBox;

namespace tk::ui {

class TFormrewrite : public QDialog, public ScoreRewriteView {
  Q_OBJECT
 public:
  explicit TFormrewrite(QWidget* parent = nullptr);
  std::optional<RewriteEdits> Edit(const std::function<std::array<int, 12>()>& liveCounts,
                                   Rgb bluePanel) override;

 private:
  // The fields the operator has not touched show the counts as they stand.
  void FollowLiveCounts();

  std::array<QSpinBox*, 12> fields_{};
  std::array<bool, 12> touched_{};
  std::function<std::array<int, 12>()> liveCounts_;
  QWidget* bluePanel_ = nullptr;
  // While the dialog is open, a hold-down may award a score.
  QTimer follow_;
};

}  // namespace tk::ui
