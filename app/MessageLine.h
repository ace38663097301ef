#pragma once
// The message line in the band between the reels and the meters: it says what the machine is
// doing in the words of game/Moments.h, in capitals. A list of phrases is shown in turn, round
// and round, on a timer of its own (so the game's pauses hold it like every game timer); a
// phrase that names a paying line tells the main window, which marks that line on the reels.
// It changes no meter and no timing of the game.

#include <QTimer>
#include <QWidget>

#include <string>
#include <vector>

#include "Moments.h"

namespace zebrovanta {

class MessageLine : public QWidget {
    Q_OBJECT
public:
    MessageLine(QWidget* parent, const QRect& place);

    // Shows the phrases in turn from the first, each for kTurnMs; a single phrase stays.
    void Tell(std::vector<Told> told);
    void Tell(const std::string& phrase) { Tell(std::vector<Told>{{phrase}}); }
    // Nothing to say: the line stays empty.
    void Clear() { Tell(std::vector<Told>{}); }

    // A run of free spins dresses the line in the run's own colours, from its award to its total.
    void DressForFreeSpins(bool dressed);
    bool DressedForFreeSpins() const { return dressed_; }

    // The text on show, in capitals, and the line it names (0: none).
    const QString& Text() const { return text_; }
    int NamedLine() const { return named_; }

    // How long each phrase of a list shows before the next.
    static constexpr int kTurnMs = 1400;
    QTimer* Turn;

signals:
    // The phrase on show now names this paying line (0: none).
    void lineNamed(int line);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowPhrase(std::size_t index);
    void NextPhrase();

    std::vector<Told> told_;
    std::size_t current_ = 0;
    QString text_;
    int named_ = 0;
    bool dressed_ = false;
};

}  // namespace zebrovanta
