#include "Unit4.h"

#include <QLabel>
#include <QShowEvent>

#include <algorithm>
#include <tuple>

#include "DrinkArt.h"
#include "FittedLabel.h"
#include "MatchRing.h"
#include "Moments.h"
#include "Unit3.h"
#include "kit/Accessible.h"
#include "kit/Picture.h"
#include "kit/Sound.h"
#include "kit/Speech.h"

namespace zebrovanta {

namespace {

struct Place {
    int left, top;
};
// Glasses 1..15, the top row of three first, then the middle five, then the bottom seven.
constexpr std::array<Place, kGlassCount> kGlassPlaces{{{230, 18},
                                                       {332, 18},
                                                       {432, 20},
                                                       {128, 152},
                                                       {230, 152},
                                                       {326, 152},
                                                       {428, 152},
                                                       {528, 152},
                                                       {28, 284},
                                                       {130, 284},
                                                       {230, 284},
                                                       {328, 284},
                                                       {424, 284},
                                                       {526, 284},
                                                       {626, 284}}};
constexpr std::array<Place, kGlassCount> kLabelPlaces{{{258, 64},
                                                       {360, 64},
                                                       {460, 66},
                                                       {156, 200},
                                                       {258, 200},
                                                       {354, 200},
                                                       {458, 198},
                                                       {558, 200},
                                                       {58, 332},
                                                       {160, 330},
                                                       {258, 330},
                                                       {358, 330},
                                                       {452, 330},
                                                       {554, 328},
                                                       {656, 330}}};

constexpr int kUncoverMs = 300;        // between two sums uncovering
constexpr int kLingerMs = 6000;        // after the last, before the window closes
constexpr int kMultiplierPixels = 32;  // 24 points

void PourInto(Picture& glass, const QPixmap& drink) {
    glass.setPicture(drink);
    glass.resize(drink.deviceIndependentSize().toSize());
}

}  // namespace

TForm4::TForm4(MachineState& state, RandomSource& random, BlockingPause& pause,
               const TForm3& bottles, QWidget* mainWindow)
    : ModalWindow(mainWindow, "Бонус", 755, 460, Qt::white, CaptionButtons::None),
      State(state),
      Random(random),
      Pause(pause),
      Bottles(bottles) {
    Image2 = new Picture(this, 14, 48, 55, 125);
    Image2->setArtwork(BottleArt(kBottleDrinks[0]));
    Image2->setAccessibleName(Bottles.Bottle(1).accessibleName());
    Image1 = new Picture(this, 284, 412, 176, 37);
    Image1->setArtwork("bonus/pick_glasses");
    Image1->setAccessibleName("ИЗБЕРЕТЕ ТРИ ЧАШИ С ЕДНАКВИ СУМИ");
    // Empty until the first bonus pours a drink into them.
    for (std::size_t k = 0; k < kGlassCount; ++k)
        glasses_[k] = new Picture(this, kGlassPlaces[k].left, kGlassPlaces[k].top, 83, 113);
    // Created after the glasses, so each sum shows over its glass.
    for (std::size_t k = 0; k < kGlassCount; ++k)
        labels_[k] = MakeFittedLabel(this, kLabelPlaces[k].left, kLabelPlaces[k].top, kValuePixels,
                                     Qt::yellow);
    // Over the glasses, under the sums.
    for (MatchRing*& ring : rings_) ring = new MatchRing(this);
    for (QLabel* label : labels_) label->raise();
    Label16 = MakeFittedLabel(this, 20, 10, kMultiplierPixels);
    Label16->show();
    // The picked bottle reads its multiplier; the sums read as their glasses' values.
    Image2->ReportValue([this] { return Label16->text(); });
    HideFromScreenReaders(*Label16);
    for (QLabel* label : labels_) HideFromScreenReaders(*label);
    // The arrows carry the focus across the pyramid; Space or Return opens the focused glass.
    LetArrowsMoveFocus();
    // A glass acts while the pick is open and it is still closed, as PickGlass takes it.
    for (std::size_t k = 0; k < kGlassCount; ++k) {
        glasses_[k]->MakeButton("Чаша " + QString::number(k + 1),
                                [this, k] { return Pick.GlassPickOpen && !Pick.Opened[k]; });
        glasses_[k]->ReportValue([&label = *labels_[k]] { return ShownText(label); });
    }

    std::tie(Chasha1, Chasha2, Chasha3, Chasha4, Chasha5, Chasha6, Chasha7, Chasha8, Chasha9,
             Chasha10, Chasha11, Chasha12, Chasha13, Chasha14, Chasha15) = std::tuple_cat(glasses_);
    std::tie(Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10,
             Label11, Label12, Label13, Label14, Label15) = std::tuple_cat(labels_);

    void (TForm4::*const handlers[kGlassCount])() = {
        &TForm4::Chasha1Click,  &TForm4::Chasha2Click,  &TForm4::Chasha3Click,
        &TForm4::Chasha4Click,  &TForm4::Chasha5Click,  &TForm4::Chasha6Click,
        &TForm4::Chasha7Click,  &TForm4::Chasha8Click,  &TForm4::Chasha9Click,
        &TForm4::Chasha10Click, &TForm4::Chasha11Click, &TForm4::Chasha12Click,
        &TForm4::Chasha13Click, &TForm4::Chasha14Click, &TForm4::Chasha15Click};
    for (std::size_t k = 0; k < kGlassCount; ++k)
        connect(glasses_[k], &Picture::clicked, this, handlers[k]);
}

const QPixmap& TForm4::DrinkOf(int bottle) const {
    switch (kBottleDrinks[static_cast<std::size_t>(bottle - 1)]) {
        case BottleDrink::Vodka:
            return ChashaVodka.Get();
        case BottleDrink::Koniak:
            return ChashaKoniak.Get();
        case BottleDrink::Rakia:
            return ChashaRakia.Get();
        case BottleDrink::Vino:
            return ChashaVino.Get();
        case BottleDrink::Bira:
            break;
    }
    return ChashaBira.Get();
}

// Only the show that opens the window deals; the window manager restoring it does not.
void TForm4::showEvent(QShowEvent* event) {
    ModalWindow::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TForm4::FormShow() {
    // Without a picked bottle the glasses and the bottle keep the pictures they had.
    const bool bottlePicked = IsBottle(State.BonusBottle);
    if (bottlePicked)
        for (Picture* glass : glasses_) PourInto(*glass, DrinkOf(State.BonusBottle));
    for (QLabel* label : labels_) {
        label->hide();
        SetFittedText(*label, QString());
        SetFittedPixelSize(*label, kValuePixels);
    }
    SetFittedText(*Label16, "X" + QString::number(State.BonusMultiplier));
    if (bottlePicked) {
        Image2->setPicture(Bottles.Bottle(State.BonusBottle).picture());
        Image2->setAccessibleName(Bottles.Bottle(State.BonusBottle).accessibleName());
    }
    for (MatchRing* ring : rings_) ring->hide();
    OpenGlassPick(Pick, State, Random);
    Picture::ShowWhichAct(*this);
    TellWhenActive({GlassPickPrompt()});
}

QList<int> TForm4::RingedGlasses() const {
    QList<int> ringed;
    for (const MatchRing* ring : rings_)
        for (int glass = 1; glass <= kGlassCount; ++glass)
            if (ring->isVisibleTo(this) &&
                ring->geometry() ==
                    Glass(glass).geometry().adjusted(-MatchRing::kMargin, -MatchRing::kMargin,
                                                     MatchRing::kMargin, MatchRing::kMargin))
                ringed << glass;
    std::sort(ringed.begin(), ringed.end());
    return ringed;
}

void TForm4::GlassClick(int glass) {
    const GlassOutcome outcome = PickGlass(Pick, State, glass);
    if (outcome == GlassOutcome::Ignored) return;
    PlaySound(*this, GlassCue(outcome == GlassOutcome::Decided));
    Picture::ShowWhichAct(*this);
    QLabel& label = SumLabel(glass);
    SetFittedPixelSize(label, kPickedValuePixels);
    SetFittedText(label, QString::number(Pick.Values[static_cast<std::size_t>(glass - 1)]));
    label.show();
    const std::string opened = GlassOpenedPhrase(
        glass, Pick.Values[static_cast<std::size_t>(glass - 1)], OpenedAlike(Pick, glass));
    if (outcome != GlassOutcome::Decided) {
        Tell(*this, {opened});
        return;
    }
    // The glasses still closed are told with the match: the seconds of their uncovering are
    // otherwise silent, and a key pressed then hears them again.
    std::vector<std::string> others;
    for (int k = 1; k <= kGlassCount; ++k)
        if (!Pick.Opened[static_cast<std::size_t>(k - 1)])
            others.push_back(std::to_string(Pick.Values[static_cast<std::size_t>(k - 1)]));
    Tell(*this, {opened, OthersPhrase(others)});
    RevealGlasses(Sentences({UncoveringPhrase(), OthersPhrase(others)}));
}

void TForm4::RevealGlasses(const QString& busy) {
    const std::array<bool, kGlassCount> matched = MatchedGlasses(Pick, State);
    std::size_t next = 0;
    for (int glass = 1; glass <= kGlassCount; ++glass)
        if (matched[static_cast<std::size_t>(glass - 1)] && next < rings_.size())
            rings_[next++]->Surround(Glass(glass).geometry());
    for (QLabel* label : labels_) label->raise();
    // The opened glasses keep their larger sums.
    std::vector<Uncovered> sums;
    for (int glass = 1; glass <= kGlassCount; ++glass)
        sums.push_back(
            {&SumLabel(glass), QString::number(Pick.Values[static_cast<std::size_t>(glass - 1)])});
    UncoverInTurn(*this, Pause, sums, kUncoverMs, kLingerMs, GlassUncoverCues(), busy);
    accept();
}

void TForm4::reject() {
    if (Pick.GlassPickOpen) return;
    ModalWindow::reject();
}

}  // namespace zebrovanta
