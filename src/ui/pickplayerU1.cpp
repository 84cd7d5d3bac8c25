/*
 * Runs the modal dialog that fills two player slots from a filtered pick list. Pick sets up a
 * PickSlots for the request, points the list model at the request's entries and blocks in exec.
 * Clicks on the slots, the list and the swap button, and each flash tick, go through slots_, and
 * then ShowSlots repaints both slots and their indicators. The quiet_ flag keeps the dialog's own
 * selection moves from choosing an entry, and clickRepeats_, set on mouse press, lets a click on
 * the selected entry choose it again. slots_ and entries_ hold values only between the start and
 * end of Pick, so every handler that touches them relies on the dialog being shown.
 */
#include "ui/pickplayerU1.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/forms/formsSupport.h"
#include "ui/qtText.h"

namespace tk::ui {

namespace {

constexpr int kWidth = 421;
constexpr int kHeight = 540;
constexpr int kFlashMs = 500;
constexpr int kPressedMs = 100;
constexpr std::uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000;

// Builds a raised, centred panel that reports clicks. The slot indicators are made as children of
// their slot panel, so their geometry is relative to it.
ClickLabel* Area(const char* name, QWidget* parent) {
  auto* area = new ClickLabel(parent);
  area->setObjectName(QString::fromLatin1(name));
  area->setFrameShape(QFrame::Panel);
  area->setFrameShadow(QFrame::Raised);
  area->setLineWidth(2);
  area->setAlignment(Qt::AlignCenter);
  return area;
}

}  // namespace

// The entries the filter lets through, read from the pairing's pick list.
class PickListModel : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  // Resets the model to show the entries at the indexes in shown, in that order. The vector is
  // only borrowed, so the caller passes nullptr before it goes away, as Pick does at its end.
  void Show(const std::vector<PickEntry>* entries, std::vector<int> shown) {
    beginResetModel();
    entries_ = entries;
    shown_ = std::move(shown);
    endResetModel();
  }
  // Maps a view row to its entry through shown_: with shown_ = {3, 7}, row 1 is entries[7]. Needs
  // a non-null entries_ and a row below rowCount.
  const PickEntry& Entry(int row) const {
    return (*entries_)[static_cast<std::size_t>(shown_[static_cast<std::size_t>(row)])];
  }
  // A flat list: only the invisible root has rows.
  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole) return {};
    return ToQString(Entry(index.row()).text);
  }

 private:
  const std::vector<PickEntry>* entries_ = nullptr;
  std::vector<int> shown_;
};

TFormpickplayer::TFormpickplayer(EventRunner& runner, QWidget* parent)
    : QDialog(parent), runner_(runner) {
  setWindowTitle("Choose next pair of players");
  setObjectName("TFormpickplayer");
  resize(kWidth, kHeight);
  auto* column = new QVBoxLayout(this);

  auto* slotsRow = new QHBoxLayout;
  const QFont slotFont = PixelFont("Arial", 16, true);
  player1_ = Area("Panel6", this);
  player2_ = Area("Panel7", this);
  indicator1_ = Area("Panel8", player1_);
  indicator2_ = Area("Panel9", player2_);
  // Each indicator sits at 4,4 inside its slot panel, 12 pixels square.
  for (auto [slot, indicator] : {std::pair{player1_, indicator1_}, {player2_, indicator2_}}) {
    slot->setFont(slotFont);
    slot->setMinimumHeight(48);
    slot->setWordWrap(true);
    indicator->setGeometry(4, 4, 12, 12);
    indicator->setLineWidth(1);
    slotsRow->addWidget(slot, 1);
  }
  player1_->setText("Player 1");
  player2_->setText("Player 2");
  Paint(player2_, kWhite, kBlack);
  // Clicking a slot panel or its indicator arms that slot.
  player1_->onClick = indicator1_->onClick = [this] { Arm(PickSlot::Player1); };
  player2_->onClick = indicator2_->onClick = [this] { Arm(PickSlot::Player2); };
  column->addLayout(slotsRow);

  auto* swap = new QPushButton("Swap Them !", this);
  swap->setObjectName("SpeedButton1");
  swap->setAutoDefault(false);
  swap->setFocusPolicy(Qt::NoFocus);
  connect(swap, &QPushButton::clicked, this, [this] {
    slots_->Swap();
    ShowSlots();
  });
  column->addWidget(swap, 0, Qt::AlignHCenter);

  filter_ = new QLineEdit(this);
  filter_->setObjectName("EditFilter");
  filter_->setPlaceholderText("Type to narrow the list: name, club or pool");
  filter_->setClearButtonEnabled(true);
  filter_->installEventFilter(this);
  connect(filter_, &QLineEdit::textChanged, this, [this] { FilterChanged(); });
  column->addWidget(filter_);

  auto* middle = new QHBoxLayout;
  okLeft_ = Area("Panel10", this);
  okRight_ = Area("Panel11", this);
  model_ = new PickListModel(this);
  list_ = new QListView(this);
  list_->setObjectName("ListBoxplayers");
  list_->setModel(model_);
  list_->setFont(PixelFont("Arial", 13, true));
  list_->setUniformItemSizes(true);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->installEventFilter(this);
  // Keyboard and mouse moves of the current row choose the entry, except while quiet_ is set.
  connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            if (!quiet_ && current.isValid()) Chosen(current.row());
          });
  // A click on the entry already selected chooses it again; a click on
  // another entry chooses it once, by moving the selection.
  list_->viewport()->installEventFilter(this);
  connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) {
    if (clickRepeats_ && index.isValid() && !quiet_) Chosen(index.row());
  });
  for (ClickLabel* ok : {okLeft_, okRight_}) {
    ok->setText("Ok");
    ok->setFixedWidth(48);
    ok->setFont(PixelFont("Arial", 14, true));
    ok->onClick = [this, ok] { OkAreaClicked(ok); };
  }
  middle->addWidget(okLeft_);
  middle->addWidget(list_, 1);
  middle->addWidget(okRight_);
  column->addLayout(middle, 1);

  column->addLayout(DialogButtons(*this));

  // Every flash tick goes through the runner and lets slots_ update its flash state before
  // repainting.
  flash_.setInterval(kFlashMs);
  connect(&flash_, &QTimer::timeout, this, [this] {
    runner_.RunTick([this] {
      slots_->Flash();
      ShowSlots();
    });
  });
  // Closing in any way stops the flashing.
  connect(this, &QDialog::finished, &flash_, &QTimer::stop);
}

TFormpickplayer::~TFormpickplayer() = default;

std::optional<std::pair<std::string, std::string>> TFormpickplayer::Pick(
    const PickRequest& request) {
  setWindowTitle(ToQString(request.caption));
  // Each request starts from new slots built from the request's blue and white.
  slots_.emplace(request.blue, request.white);
  Paint(player1_, request.blueSlot, kWhite);
  Paint(okLeft_, request.okLeft, kBlack);
  Paint(okRight_, request.okRight, kBlack);
  for (ClickLabel* ok : {okLeft_, okRight_}) ok->setFrameShadow(QFrame::Raised);
  {
    // The blocker stops textChanged, so clearing the filter here does not run FilterChanged
    // against the previous entries_.
    QSignalBlocker quiet(filter_);
    filter_->clear();
  }
  entries_ = request.entries;
  model_->Show(entries_, FilterPickList(*entries_, ""));
  // Selecting the first row quietly gives the keys a starting row without choosing that entry.
  quiet_ = true;
  if (model_->rowCount({}) > 0) list_->setCurrentIndex(model_->index(0));
  quiet_ = false;
  ShowSlots();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
  list_->setFocus();
  flash_.start();
  // Blocks until an Ok area accepts or the dialog is rejected. The slot texts are read only on
  // accept, and before slots_ is reset.
  const bool accepted = exec() == QDialog::Accepted;
  flash_.stop();
  std::optional<std::pair<std::string, std::string>> chosen;
  if (accepted) chosen = {slots_->Text(PickSlot::Player1), slots_->Text(PickSlot::Player2)};
  slots_.reset();
  entries_ = nullptr;
  // Detaches the model from the request's entries, which are not kept past this call.
  model_->Show(nullptr, {});
  return chosen;
}

void TFormpickplayer::Arm(PickSlot slot) {
  slots_->Arm(slot);
  ShowSlots();
}

void TFormpickplayer::Chosen(int row) {
  // Hands the text of the visible row's entry to the slots; which slot receives it is up to
  // slots_.
  slots_->Choose(model_->Entry(row).text);
  ShowSlots();
}

void TFormpickplayer::ShowSlots() {
  player1_->setText(ToQString(slots_->Text(PickSlot::Player1)));
  player2_->setText(ToQString(slots_->Text(PickSlot::Player2)));
  Paint(indicator1_, slots_->Indicator(PickSlot::Player1), kBlack);
  Paint(indicator2_, slots_->Indicator(PickSlot::Player2), kBlack);
}

// The narrowed list has no entry selected, so that Down chooses its first.
void TFormpickplayer::FilterChanged() {
  // Without a shown request there is no list to narrow.
  if (entries_ == nullptr) return;
  quiet_ = true;
  model_->Show(entries_, FilterPickList(*entries_, FromQString(filter_->text())));
  // quiet_ stays set over the reset and the cleared current index so that neither one chooses
  // anything.
  list_->setCurrentIndex(QModelIndex());
  quiet_ = false;
}

void TFormpickplayer::OkAreaClicked(ClickLabel* area) {
  // Shows the panel pressed and delays the accept by kPressedMs so the sunken look is seen. The
  // flash stops at once, so the indicators stay still meanwhile.
  area->setFrameShadow(QFrame::Sunken);
  flash_.stop();
  QTimer::singleShot(kPressedMs, this, &QDialog::accept);
}

// Letters typed in the list go to the filter; Up, Down and the page keys in
// the filter move the list's selection.
bool TFormpickplayer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_->viewport() && event->type() == QEvent::MouseButtonPress) {
    const auto* press = static_cast<const QMouseEvent*>(event);
    // Records, before the view handles the press, whether it lands on the current entry. If it
    // does, currentRowChanged will not fire and the clicked handler chooses the entry. Otherwise
    // the row change chooses it, and clicked must not choose it a second time.
    clickRepeats_ = list_->indexAt(press->position().toPoint()) == list_->currentIndex();
  }
  // Mouse presses and every other non-key event go on to the base handler.
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  // Only printable text moves to the filter; arrows, Tab and Enter carry no printable text and
  // stay with the list.
  if (watched == list_ && !key->text().isEmpty() && key->text().at(0).isPrint()) {
    filter_->setFocus();
    filter_->insert(key->text());
    return true;
  }
  if (watched == filter_) {
    switch (key->key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
        // Forwards the key to the list and consumes it, so the filter's cursor does not move. The
        // list's row change then chooses the entry as usual.
        QApplication::sendEvent(list_, key);
        return true;
      default:
        break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace tk::ui
