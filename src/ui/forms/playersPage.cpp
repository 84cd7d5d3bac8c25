/*
 * Builds the players page of the settings window: a row of list buttons, a read-only grid of the
 * player list, payment buttons, two settings checkboxes, the helper link and notices, and a status
 * panel. PlayersModel reads rows straight from Players. Each user action, whether a button, a
 * heading click, a double click, a row change or a row drag, becomes a Players operation, mostly
 * through the handler guard. Players answers through the Show calls. The showing_ flag, set during
 * ShowList and SelectRow, keeps the grid's own selection changes from being reported back as if
 * the user had made them.
 */
#include "ui/forms/playersPage.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

#include "program/program.h"
#include "ui/forms/settingsPage.h"
#include "ui/qtText.h"

namespace tk::ui {

namespace {

constexpr int kRowHeight = 18;
constexpr int kDefaultColumnWidth = 84;
constexpr std::uint32_t kSortColumnBack = 0xD8FFFF;

}  // namespace

// The player list as the grid shows it: read straight from the owner's list,
// so ten thousand rows cost nothing until they are painted.
class PlayersModel : public QAbstractTableModel {
 public:
  // The model holds a reference rather than a copy, so the list must outlive it, and every change
  // to the list needs Reset.
  PlayersModel(const Players& players, QObject* parent)
      : QAbstractTableModel(parent), players_(players) {}

  void Reset() {
    // A full reset makes the view read the row count, the cells and the headings again after any
    // change to the list.
    beginResetModel();
    endResetModel();
  }
  int rowCount(const QModelIndex& parent) const override {
    // The table is flat: only the invisible root has rows or columns.
    return parent.isValid() ? 0 : static_cast<int>(players_.List().rows.size());
  }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : kPlayerFields;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    const PlayerList& list = players_.List();
    if (role == Qt::DisplayRole) {
      return ToQString(list.rows[static_cast<std::size_t>(index.row())]
                           .fields[static_cast<std::size_t>(index.column())]);
    }
    // Only the cells of the sort column get the tinted background.
    if (role == Qt::BackgroundRole && index.column() == list.sortColumn) {
      return QColor(static_cast<QRgb>(kSortColumnBack));
    }
    return {};
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole) return {};
    // Vertical sections are row numbers counted from 1, so section 0 shows "1".
    if (orientation == Qt::Vertical) return QString::number(section + 1);
    return ToQString(PlayerHeading(section, players_.List().sortColumn));
  }

 private:
  const Players& players_;
};

PlayersPage::PlayersPage(Program& program, SettingsPage& settings, QWidget* parent)
    : QWidget(parent), program_(program), guard_(MessageBoxGuard(this)) {
  auto* column = new QVBoxLayout(this);
  auto* buttons = new QHBoxLayout;
  Players& players = program_.GetPlayers();
  buttons->addWidget(Action("SpeedButtonedit", "Edit Player", &Players::EditPlayer));
  buttons->addWidget(Action("SpeedButtonAdd", "Add Player", &Players::AddPlayer));
  buttons->addWidget(Action("SpeedButtonDel", "Delete Player", &Players::DeletePlayer));
  buttons->addSpacing(16);
  buttons->addWidget(Action("SpeedButtonNew", "New List", &Players::NewPlayerList));
  buttons->addWidget(Action("SpeedButtonOpen", "Open  List", &Players::OpenPlayerList));
  buttons->addWidget(Action("SpeedButtonSave", "Save  List", &Players::SavePlayerList));
  buttons->addWidget(Action("SpeedButtonSaveAs", "Save List As...", &Players::SavePlayerListAs));
  // Import goes to the program's import, not to Players, so it is wired here instead of through
  // Action.
  auto* import = new QPushButton("Import", this);
  import->setObjectName("SpeedButton32");
  import->setAutoDefault(false);
  connect(import, &QPushButton::clicked, this,
          [this] { guard_([&] { program_.GetImport().OpenImportDialog(); }); });
  buttons->addWidget(import);
  buttons->addStretch(1);
  column->addLayout(buttons);

  model_ = new PlayersModel(players, this);
  grid_ = new QTableView(this);
  grid_->setObjectName("StringGrid1");
  grid_->setModel(model_);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setWordWrap(false);
  grid_->horizontalHeader()->setDefaultSectionSize(kDefaultColumnWidth);
  grid_->horizontalHeader()->setHighlightSections(false);
  // The row-number header is the drag handle: its rows are a fixed height, its sections can be
  // moved, and it stays hidden until Ctrl is held.
  QHeaderView* handle = grid_->verticalHeader();
  handle->setSectionResizeMode(QHeaderView::Fixed);
  handle->setDefaultSectionSize(kRowHeight);
  handle->setMinimumSectionSize(kRowHeight);
  handle->setSectionsMovable(true);
  handle->hide();
  // The filter watches the grid's key and focus events for the drag handle.
  grid_->installEventFilter(this);
  column->addWidget(grid_, 1);

  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int section) { guard_([&] { program_.GetPlayers().HeadingClicked(section); }); });
  connect(grid_, &QTableView::doubleClicked, this,
          [this] { guard_([&] { program_.GetPlayers().EditPlayer(); }); });
  connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            // Only the user's own moves reach Players. showing_ marks the changes that this page
            // makes itself.
            if (!showing_ && current.isValid()) program_.GetPlayers().SelectRow(current.row());
          });
  connect(handle, &QHeaderView::sectionMoved, this,
          [this](int, int fromVisual, int toVisual) { RowDragged(fromVisual, toVisual); });

  auto* payment = new QHBoxLayout;
  QLabel* sortHint = new QLabel("<< Click on column headings to SORT", this);
  sortHint->setObjectName("Label72");
  payment->addWidget(sortHint);
  payment->addStretch(1);
  payment->addWidget(Action("SpeedButton34", "Mark All Unpaid", &Players::MarkAllUnpaid));
  undoUnpaid_ = Action("SpeedButton35", "UNDO (unpaid)", &Players::UndoUnpaid);
  // Stays disabled until Players calls EnableUndoUnpaid.
  undoUnpaid_->setEnabled(false);
  payment->addWidget(undoUnpaid_);
  column->addLayout(payment);

  for (const SettingField field : {SettingField(&Settings::PlayersNamesDisplay),
                                   SettingField(&Settings::PlayersNamePopup)}) {
    // The settings page builds these checkboxes from the declarations of the two Settings fields.
    column->addWidget(settings.SettingCheck(DeclarationOf(field).element, this));
  }

  lockNotice_ = new QLabel(kHelperLockNotice, this);
  lockNotice_->setObjectName("Label105");
  SetTextColour(lockNotice_, kHelperRed);
  lockNotice_->hide();
  column->addWidget(lockNotice_);
  auto* link = new ClickLabel(
      "Players can now be managed remotely from a networked laptop or PC.   Start tkhelper.exe "
      "to learn more by clicking here",
      this);
  link->setObjectName("Label104");
  link->setFont(PixelFont("MS Sans Serif", 11, true));
  SetTextColour(link, kHelperRed);
  link->setCursor(Qt::PointingHandCursor);
  link->setToolTip("Starts this program as the remote helper (parameter h) from its folder");
  link->onClick = [this] { guard_([&] { program_.GetRemoteHelper().StartHelperProgram(); }); };
  // Hidden when this program already runs as the helper.
  link->setVisible(!program_.HelperMode());
  column->addWidget(link);

  status_ = new QLabel(Players::kNotSaved, this);
  status_->setObjectName("Panel46");
  status_->setFrameShape(QFrame::Panel);
  status_->setFrameShadow(QFrame::Sunken);
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  column->addWidget(status_);
  helperNotice_ = new QLabel(this);
  helperNotice_->setObjectName("HelperNotice");
  helperNotice_->setWordWrap(true);
  helperNotice_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Paint(helperNotice_, kNoticeBack, kHelperRed);
  helperNotice_->hide();
  column->addWidget(helperNotice_);
  // Every button but "UNDO (unpaid)": the helper's lock leaves it usable.
  for (const char* name :
       {"SpeedButtonedit", "SpeedButtonAdd", "SpeedButtonDel", "SpeedButtonNew", "SpeedButtonOpen",
        "SpeedButtonSave", "SpeedButtonSaveAs", "SpeedButton32", "SpeedButton34"}) {
    // Looked up by the names given to Action and to the Import button, so those names must match.
    lockable_.push_back(findChild<QPushButton*>(QString::fromLatin1(name)));
  }
}

PlayersPage::~PlayersPage() = default;

QPushButton* PlayersPage::Action(const char* name, const char* caption,
                                 void (Players::*operation)()) {
  auto* button = new QPushButton(QString::fromLatin1(caption), this);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  connect(button, &QPushButton::clicked, this,
          [this, operation] { guard_([&] { (program_.GetPlayers().*operation)(); }); });
  return button;
}

void PlayersPage::ShowList() {
  // Set while resetting, so the grid's own change of current row is not sent to Players as a
  // selection.
  showing_ = true;
  model_->Reset();
  // Column widths are set again from PlayerColumnWidth after each reset.
  for (int c = 0; c < kPlayerFields; ++c) grid_->setColumnWidth(c, PlayerColumnWidth(c));
  showing_ = false;
}

void PlayersPage::SelectRow(int row) {
  showing_ = true;
  grid_->selectRow(row);
  // setCurrentIndex is called as well as selectRow, so that keyboard moves start from this row.
  grid_->setCurrentIndex(model_->index(row, 0));
  showing_ = false;
}

void PlayersPage::ShowStatus(const std::string& text) {
  status_->setText(ToQString(text));
}

void PlayersPage::EnableUndoUnpaid(bool enabled) {
  undoUnpaid_->setEnabled(enabled);
}

void PlayersPage::ShowPlayersLocked(bool locked) {
  for (QPushButton* button : lockable_) button->setEnabled(!locked);
  lockNotice_->setVisible(locked);
}

void PlayersPage::ShowHelperNotice(const std::string& text) {
  helperNotice_->setText(ToQString(text));
  // An empty text hides the notice.
  helperNotice_->setVisible(!text.empty());
}

// The drag handle is the rows' numbers at the grid's left, shown while Ctrl
// is held with the grid focused.
bool PlayersPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_) {
    const auto isCtrl = [event] {
      return static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Control;
    };
    // The key cast runs only after the event type has been checked, so it is applied to key events
    // alone.
    if (event->type() == QEvent::KeyPress && isCtrl()) ShowDragHandle(true);
    if (event->type() == QEvent::KeyRelease && isCtrl()) ShowDragHandle(false);
    // Losing focus hides the handle, since the release of Ctrl may then go to another widget.
    if (event->type() == QEvent::FocusOut) ShowDragHandle(false);
  }
  // The event is never consumed here, so the grid still receives it.
  return QWidget::eventFilter(watched, event);
}

void PlayersPage::ShowDragHandle(bool shown) {
  grid_->verticalHeader()->setVisible(shown);
}

// The header moved its section; the list itself takes the new order and the
// header goes back to showing the rows as they are.
void PlayersPage::RowDragged(int fromVisual, int toVisual) {
  QHeaderView* handle = grid_->verticalHeader();
  {
    // Signals are blocked so that the move back does not fire sectionMoved and call RowDragged
    // again.
    QSignalBlocker quiet(handle);
    handle->moveSection(toVisual, fromVisual);
  }
  // The indices are positions on screen. Dragging the row shown third to sixth place puts the
  // header back and then sends MoveRow(2, 5).
  guard_([&] { program_.GetPlayers().MoveRow(fromVisual, toVisual); });
}

}  // namespace tk::ui
