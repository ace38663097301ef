/*
 * Browses the recorded games through two lists and a set of still reels. Each opening refills the
 * list of games from the record and shows the newest; ShowGame then fills the figures and the
 * steps, and ShowStep has DrawSpin draw the spin behind the chosen step. game_ holds the row in
 * Games, and itemSpin_ runs parallel to the rows of Steps, so both must change together with their
 * lists. List signals are blocked during refills to keep the handlers from acting on half-filled
 * data.
 */
#include "RecallWindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QShowEvent>

#include <cmath>

#include "Recall.h"
#include "SymbolCounts.h"
#include "app/ReelArea.h"
#include "app/Unit2.h"
#include "kit/Artwork.h"
#include "kit/Speech.h"

namespace zebrovanta {

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 660;
constexpr int kMargin = 12;
constexpr int kReelsTop = 112;
const QColor kBackground(0x1c, 0x2a, 0x44);
const QColor kText(0xff, 0xf4, 0xc8);

QLabel* MakeLabel(QWidget* parent, int left, int top, int width, int height, int pixels) {
    auto* label = new QLabel(parent);
    label->setGeometry(left, top, width, height);
    label->setFont(GameFont(pixels));
    label->setStyleSheet(QString("color: %1;").arg(kText.name()));
    return label;
}

QListWidget* MakeList(QWidget* parent, const QRect& place, const QString& name) {
    auto* list = new QListWidget(parent);
    list->setGeometry(place);
    list->setFont(GameFont(15));
    list->setAccessibleName(name);
    // Long sentences wrap to the list's width, as there is no horizontal bar to reach their ends.
    list->setWordWrap(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setStyleSheet(
        "QListWidget { background: #fffbe8; color: #1c2a44; border: 2px solid #c9a227; }"
        "QListWidget::item { padding: 3px 4px; }"
        "QListWidget::item:selected { background: #c9a227; color: #1c2a44; }");
    return list;
}

}  // namespace

RecallWindow::RecallWindow(QWidget* mainWindow, const MachineState& state,
                           const SymbolPictures& symbols, TForm2* payTable)
    : ModalWindow(mainWindow, "ИСТОРИЯ", kWidth, kHeight, kBackground, CaptionButtons::CloseBox),
      state_(state),
      payTable_(payTable) {
    Heading = MakeLabel(this, kMargin, 8, kWidth - 2 * kMargin, 34, 26);
    Heading->setText(QString::fromStdString(RecallHeading()));
    GameLine = MakeLabel(this, kMargin, 46, kWidth - 2 * kMargin, 28, 22);
    Figures = MakeLabel(this, kMargin, 76, kWidth - 2 * kMargin, 28, 19);

    // Rounded up to a whole number of device pixels: a ratio of 1.5 gives 2.
    const int scale = std::max(1, static_cast<int>(std::ceil(qGuiApp->devicePixelRatio())));
    Reels = new ReelArea(this, scale);
    Reels->move(kMargin, kReelsTop);
    // QImage copies share their pixels until one is written, so filling the sharp and blurred sets
    // costs little.
    Reels->Image = symbols;
    for (SymbolPictures& blurred : Reels->Blurred) blurred = symbols;  // these reels never spin

    const int listLeft = kMargin + Reels->width() + kMargin;
    Steps = MakeList(this, QRect(listLeft, kReelsTop, kWidth - listLeft - kMargin, Reels->height()),
                     "Стъпки на играта");
    // The height is what the reels leave: the list ends at 660 - 30 - 12 = 618, one margin above
    // Notes at 630.
    Games = MakeList(this,
                     QRect(kMargin, kReelsTop + Reels->height() + kMargin, kWidth - 2 * kMargin,
                           kHeight - kReelsTop - Reels->height() - 2 * kMargin - 30),
                     "Изиграни игри, последната първа");
    Notes = MakeLabel(this, kMargin, kHeight - 30, kWidth - 2 * kMargin, 24, 15);

    // The filter sees a key before the list does; otherwise the list would take Left, Right and
    // the Page keys for its own moves.
    for (QListWidget* list : {Steps, Games}) list->installEventFilter(this);
    // The row is -1 when no item is current, hence the check before it is used as an index.
    connect(Steps, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && static_cast<std::size_t>(row) < itemSpin_.size())
            DrawSpin(itemSpin_[static_cast<std::size_t>(row)]);
    });
    // Rows run newest first, so a row is also the count back that ShowGame takes. The game already
    // in view is not laid out again, which would throw the step back to the first.
    connect(Games, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && static_cast<std::size_t>(row) != game_)
            ShowGame(static_cast<std::size_t>(row));
    });
}

int RecallWindow::StepShown() const { return Steps->currentRow(); }

void RecallWindow::showEvent(QShowEvent* event) {
    ModalWindow::showEvent(event);
    // A spontaneous show comes from the window system, as when a minimised window returns; the
    // game and step in view are then kept.
    if (event->spontaneous()) return;
    const PlayRecord& record = state_.Record;
    QString notes = QString::fromStdString(RecallKeysPhrase());
    std::vector<std::string> told{RecallHeading()};
    if (DroppedGames(record) > 0) {
        notes = QString::fromStdString(DroppedGamesPhrase(DroppedGames(record))) + ". " + notes;
        told.push_back(DroppedGamesPhrase(DroppedGames(record)));
    }
    Notes->setText(notes);
    // Blocked so that clearing and filling cannot call ShowGame midway. Only the widget's own
    // signals stop; its model still updates the view.
    Games->blockSignals(true);
    Games->clear();
    for (std::size_t back = 0; back < KeptGames(record); ++back)
        Games->addItem(QString::fromStdString(GameSentence(RecalledGame(record, back))));
    Games->blockSignals(false);
    // With no game kept there is nothing for RecalledGame to return, so the steps and their spins
    // are emptied and the reels hidden.
    if (KeptGames(record) == 0) {
        Steps->clear();
        itemSpin_.clear();
        GameLine->setText(QString::fromStdString(NoGamesPhrase()));
        Figures->clear();
        Reels->hide();
        told.push_back(NoGamesPhrase());
    } else {
        // An earlier opening with an empty record may have hidden the reels.
        Reels->show();
        ShowGame(0);
        told.push_back(GameSentence(RecalledGame(record, 0)));
    }
    Steps->setFocus(Qt::OtherFocusReason);
    TellWhenActive(told);
}

// Puts one game in view without announcing it; callers do the telling. An index past the kept
// games leaves the view as it was.
void RecallWindow::ShowGame(std::size_t back) {
    const PlayRecord& record = state_.Record;
    if (back >= KeptGames(record)) return;
    // Set before anything is drawn, because DrawSpin looks the game up through game_.
    game_ = back;
    const RecordedGame& game = RecalledGame(record, back);
    QString line = QString("Игра %1").arg(game.Number);
    // A negative SecondOfDay leaves the time out of the line.
    if (game.SecondOfDay >= 0)
        line += QString::fromStdString(", " + TimeOfDayText(game.SecondOfDay));
    // Counted from 1 for the reader: the newest of 12 games reads 1 of 12.
    line += QString("   (%1 от %2)").arg(back + 1).arg(KeptGames(record));
    GameLine->setText(line);
    Figures->setText(QString("Залог %1    Печалба %2    Баланс преди %3    Баланс след %4")
                         .arg(game.TotalBet)
                         .arg(GameReturn(game))
                         .arg(game.BalanceBefore)
                         .arg(game.BalanceAfter));
    // Moves the highlight along when a key, not the list, changed the game.
    Games->blockSignals(true);
    Games->setCurrentRow(static_cast<int>(back));
    Games->blockSignals(false);
    const std::vector<RecallItem> items = GameItems(game);
    itemSpin_.clear();
    // Until the loop ends, Steps and itemSpin_ may differ in length, so no row change may reach
    // the drawing handler.
    Steps->blockSignals(true);
    Steps->clear();
    for (const RecallItem& item : items) {
        Steps->addItem(QString::fromStdString(item.Words));
        itemSpin_.push_back(item.Spin);
    }
    Steps->blockSignals(false);
    ShowStep(0);
}

void RecallWindow::ShowStep(int item) {
    if (item < 0 || item >= Steps->count()) return;
    // A signal comes only if the row changes, so the direct call below draws the spin even when
    // the item was already current.
    Steps->setCurrentRow(item);
    DrawSpin(itemSpin_[static_cast<std::size_t>(item)]);
}

// Takes an index into the game's Steps. If that step is not a stopped spin, the reels keep their
// last picture.
void RecallWindow::DrawSpin(std::size_t spin) {
    const RecordedGame& game = RecalledGame(state_.Record, game_);
    if (spin >= game.Steps.size() || !std::holds_alternative<SpinStopped>(game.Steps[spin])) return;
    // A separate state built from the record, so drawing an old screen leaves the machine's live
    // state alone.
    const MachineState view = ScreenOf(std::get<SpinStopped>(game.Steps[spin]));
    CellFlags triggers = TriggerCells(view, Skater);
    const CellFlags bonus = TriggerCells(view, Bonus);
    // A cell is marked if either the Skater or the Bonus symbol triggered there.
    for (std::size_t r = 0; r < kReelCount; ++r)
        for (std::size_t c = 0; c < kCellCount; ++c) triggers[r][c] = triggers[r][c] || bonus[r][c];
    Reels->MarkTriggers(triggers);
    Reels->AssignCellPictures(view);
    Reels->PaintReels(view);
    Reels->DrawWinLines(view);
    Reels->ShowResult(QString::fromStdString(ScreenWords(std::get<SpinStopped>(game.Steps[spin]))));
}

bool RecallWindow::TakeKey(const QKeyEvent& event) {
    // Keypad keys carry KeypadModifier, so it is let through alone; Ctrl+Left or Shift+F1 is left
    // to others.
    if (event.modifiers() != Qt::NoModifier && event.modifiers() != Qt::KeypadModifier)
        return false;
    const std::size_t kept = KeptGames(state_.Record);
    switch (event.key()) {
        case Qt::Key_Left:
        case Qt::Key_PageDown:  // older: down the list of games
            // Written as game_ + 1 because kept is unsigned and kept - 1 would wrap at zero. With
            // 3 games and game_ at 2, 3 < 3 fails and the view stays.
            if (game_ + 1 < kept) {
                ShowGame(game_ + 1);
                Tell(*this, {GameSentence(RecalledGame(state_.Record, game_))});
            }
            // Taken even at the oldest game, so the key does not go on to scroll the list.
            return true;
        case Qt::Key_Right:
        case Qt::Key_PageUp:  // newer
            if (game_ > 0) {
                ShowGame(game_ - 1);
                Tell(*this, {GameSentence(RecalledGame(state_.Record, game_))});
            }
            return true;
        case Qt::Key_F1:
            // Without a pay table the key is still taken and nothing opens.
            if (payTable_ != nullptr) payTable_->exec();
            return true;
        default:
            return false;
    }
}

void RecallWindow::keyPressEvent(QKeyEvent* event) {
    if (TakeKey(*event)) return;
    ModalWindow::keyPressEvent(event);
}

// Serves keys while a list has the focus, and keyPressEvent those that reach the window itself.
// Keys TakeKey declines, such as Up and Down, go on to the list.
bool RecallWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && TakeKey(*static_cast<QKeyEvent*>(event))) return true;
    return ModalWindow::eventFilter(watched, event);
}

}  // namespace zebrovanta
