#include "Unit3.h"

#include <QLabel>
#include <QShowEvent>

#include "DrinkArt.h"
#include "FittedLabel.h"
#include "Moments.h"
#include "kit/Accessible.h"
#include "kit/Picture.h"
#include "kit/Sound.h"
#include "kit/Speech.h"

namespace zebrovanta {

namespace {

struct Place {
    int left, top;
};
// The bottles stand alternately low and high; each multiplier shows above its bottle.
constexpr std::array<Place, kBottleCount> kBottlePlaces{
    {{50, 62}, {136, 40}, {220, 62}, {300, 40}, {374, 64}}};
constexpr std::array<Place, kBottleCount> kLabelPlaces{
    {{68, 30}, {152, 6}, {238, 24}, {320, 8}, {390, 28}}};

constexpr int kUncoverMs = 1000;  // between two multipliers uncovering
constexpr int kLingerMs = 6000;   // after the last, before the window closes

QString MultiplierText(int multiplier) { return "X" + QString::number(multiplier); }

}  // namespace

TForm3::TForm3(MachineState& state, RandomSource& random, BlockingPause& pause, QWidget* mainWindow)
    : ModalWindow(mainWindow, "Бонус", 483, 250, Qt::white, CaptionButtons::None),
      State(state),
      Random(random),
      Pause(pause) {
    const auto bottle = [&](std::size_t k) {
        auto* picture = new Picture(this, kBottlePlaces[k].left, kBottlePlaces[k].top, 55, 125);
        picture->setArtwork(BottleArt(kBottleDrinks[k]));
        return picture;
    };
    const auto label = [&](std::size_t k) {
        return MakeFittedLabel(this, kLabelPlaces[k].left, kLabelPlaces[k].top, kValuePixels);
    };
    // Created bottom to top of the stacking order: the labels show over the bottles.
    bottles_ = {Butilka1 = bottle(0), Butilka2 = bottle(1), Butilka3 = bottle(2),
                Butilka4 = bottle(3), Butilka5 = bottle(4)};
    labels_ = {Label1 = label(0), Label2 = label(1), Label3 = label(2), Label4 = label(3),
               Label5 = label(4)};
    Image5 = new Picture(this, 164, 212, 170, 22);
    Image5->setArtwork("bonus/pick_bottle");
    Image5->setAccessibleName("ИЗБЕРЕТЕ БУТИЛКА");
    // Keys 1 to 5 pick their bottles; the arrows carry the focus along the row.
    const std::array<int, kBottleCount> keys{Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5};
    for (int k = 1; k <= kBottleCount; ++k) {
        Bottle(k).MakeButton("Бутилка " + QString::number(k),
                             [this] { return Pick.BottlePickOpen; });
        Bottle(k).ReportValue([&label = MultiplierLabel(k)] { return ShownText(label); });
        Bottle(k).SetKeys({keys[static_cast<std::size_t>(k - 1)]});
        HideFromScreenReaders(MultiplierLabel(k));  // its bottle reads it
    }
    LetArrowsMoveFocus();

    connect(Butilka1, &Picture::clicked, this, &TForm3::Butilka1Click);
    connect(Butilka2, &Picture::clicked, this, &TForm3::Butilka2Click);
    connect(Butilka3, &Picture::clicked, this, &TForm3::Butilka3Click);
    connect(Butilka4, &Picture::clicked, this, &TForm3::Butilka4Click);
    connect(Butilka5, &Picture::clicked, this, &TForm3::Butilka5Click);
}

// Only the show that opens the window deals; the window manager restoring it does not.
void TForm3::showEvent(QShowEvent* event) {
    ModalWindow::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TForm3::FormShow() {
    for (QLabel* label : labels_) {
        label->hide();
        SetFittedText(*label, QString());
        SetFittedPixelSize(*label, kValuePixels);
    }
    OpenBottlePick(Pick, State, Random);
    PlaySound(*this, Cue::BonusStart);
    PlayMusic(*this, Music::Feature);  // the bonus chain's, until the machine's turn again
    Picture::ShowWhichAct(*this);
    TellWhenActive({BottlePickPrompt()});
}

void TForm3::BottleClick(int bottle) {
    if (!PickBottle(Pick, State, bottle)) return;
    PlaySound(*this, Cue::BottlePick);
    Picture::ShowWhichAct(*this);
    QLabel& label = MultiplierLabel(bottle);
    SetFittedPixelSize(label, kPickedValuePixels);
    SetFittedText(label, MultiplierText(State.BonusMultiplier));
    label.show();
    // The other bottles are told with the pick: the seconds of their uncovering are otherwise
    // silent, and a key pressed then hears them again.
    std::vector<std::string> others;
    for (int k = 1; k <= kBottleCount; ++k)
        if (k != bottle)
            others.push_back(
                MultiplierText(Pick.Multipliers[static_cast<std::size_t>(k - 1)]).toStdString());
    Tell(*this, {BottlePickedPhrase(bottle, State.BonusMultiplier), OthersPhrase(others)});
    RevealBottles(Sentences({UncoveringPhrase(), OthersPhrase(others)}));
}

void TForm3::RevealBottles(const QString& busy) {
    std::vector<Uncovered> multipliers;
    for (int bottle = 1; bottle <= kBottleCount; ++bottle)
        multipliers.push_back(
            {&MultiplierLabel(bottle),
             MultiplierText(Pick.Multipliers[static_cast<std::size_t>(bottle - 1)])});
    UncoverInTurn(*this, Pause, multipliers, kUncoverMs, kLingerMs, BottleUncoverCues(), busy);
    accept();
}

void TForm3::reject() {
    if (Pick.BottlePickOpen) return;
    ModalWindow::reject();
}

}  // namespace zebrovanta
