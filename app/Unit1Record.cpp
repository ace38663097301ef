// The main window's part in the player's record: the recall's button and key, the session's
// figures in the margin, and the reality check at game boundaries. The game's own flow is in
// Unit1.cpp; this only reads the state between games.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTime>
#include <QTimer>

#include "Recall.h"
#include "Session.h"
#include "app/MessageLine.h"
#include "app/RealityCheckWindow.h"
#include "app/RecallWindow.h"
#include "app/Unit1.h"
#include "kit/Artwork.h"
#include "kit/Picture.h"
#include "kit/Speech.h"
#include "kit/TextButton.h"

namespace zebrovanta {

void TForm1::BuildRecordControls() {
    // In the band above the reels: the session's figures on the left, over the first reel, and
    // the recall's button on the right, over the last, clear of the free-spin count between.
    SessionLine = new QLabel(this);
    SessionLine->setGeometry(83, 14, 250, 30);
    SessionLine->setFont(GameFont(18));
    SessionLine->setStyleSheet("color: #1e140f;");
    SessionLine->setAccessibleName("Сесия");
    ImageHistory = new Picture(this, 589, 12, 104, 34);
    ImageHistory->setPicture(TextButtonFace("ИСТОРИЯ", 104, 34, devicePixelRatioF()));
    ImageHistory->MakeButton("ИСТОРИЯ", [this] { return MachineIdle(); });
    // H, or Х in a Cyrillic layout (Qt names a Cyrillic letter by its capital's code).
    ImageHistory->SetKeys({Qt::Key_H, u'Х'});
    connect(ImageHistory, &Picture::clicked, this, &TForm1::ImageHistoryClick);
    SessionTimer = new QTimer(this);
    SessionTimer->setInterval(1000);
    connect(SessionTimer, &QTimer::timeout, this, &TForm1::RefreshSession);
}

void TForm1::SetRecordWindows(RecallWindow* recall, RealityCheckWindow* realityCheck) {
    Recall = recall;
    RealityChecker = realityCheck;
}

void TForm1::StartSession() {
    Session.Start();
    SessionTimer->start();
    RefreshSession();
}

bool TForm1::MachineIdle() const {
    return State.StartEnabled && !Timer1->isActive() && !Timer3->isActive() &&
           State.FreeSpins == 0 && QApplication::activeModalWidget() == nullptr;
}

void TForm1::ImageHistoryClick() {
    if (!MachineIdle()) {
        // Told once while the machine stays busy, however often it is asked.
        if (!recallRefusalTold_) {
            recallRefusalTold_ = true;
            ++recallRefusals_;
            Message->Tell(RecallRefusedPhrase());
            Tell(*this, {RecallRefusedPhrase()});
        }
        return;
    }
    if (Recall != nullptr) Recall->exec();
}

void TForm1::RefreshSession() {
    SessionLine->setText(
        QString::fromStdString(SessionPhrase(FiguresOf(State, Session.ElapsedMs()))));
}

void TForm1::TellSession() { Tell(*this, {SessionPhrase(FiguresOf(State, Session.ElapsedMs()))}); }

bool TForm1::IsSessionKey(const QKeyEvent& event) {
    return event.modifiers() == Qt::NoModifier && !event.isAutoRepeat() &&
           (event.key() == Qt::Key_S || event.key() == u'С');
}

std::int32_t TForm1::SecondOfDayNow() { return QTime::currentTime().msecsSinceStartOfDay() / 1000; }

void TForm1::GameBoundary() {
    recallRefusalTold_ = false;
    RefreshSession();
    if (RealityChecker == nullptr || !RealityCheckDue(Reality, Session.ElapsedMs())) return;
    RealityCheckShown(Reality, Session.ElapsedMs());
    switch (RealityChecker->Ask(FiguresOf(State, Session.ElapsedMs()))) {
        case RealityCheckWindow::Recall:
            if (Recall != nullptr) Recall->exec();
            break;
        case RealityCheckWindow::Quit:
            close();
            break;
        case RealityCheckWindow::Continue:
            break;
    }
}

}  // namespace zebrovanta
