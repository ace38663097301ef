#pragma once
// The glass pick, the second window of the bonus chain. Fifteen glasses of the picked bottle's
// drink hide five sums three times each; the player opens glasses until one sum has shown three
// times, all sums then uncover one every 300 ms, and the window closes itself 10.5 seconds after
// the deciding pick.

#include <QPixmap>

#include <array>

#include "DrinkArt.h"
#include "GlassBonus.h"
#include "MachineState.h"
#include "RandomSource.h"
#include "kit/Artwork.h"
#include "kit/ModalWindow.h"
#include "kit/Pause.h"

class QLabel;

namespace zebrovanta {

class MatchRing;
class Picture;
class TForm3;

class TForm4 : public ModalWindow {
    Q_OBJECT
public:
    TForm4(MachineState& state, RandomSource& random, BlockingPause& pause, const TForm3& bottles,
           QWidget* mainWindow);

    // The pyramid: three glasses on top, five in the middle, seven at the bottom. Each sizes
    // itself to its drink and keeps its top-left corner.
    Picture* Chasha1 = nullptr;
    Picture* Chasha2 = nullptr;
    Picture* Chasha3 = nullptr;
    Picture* Chasha4 = nullptr;
    Picture* Chasha5 = nullptr;
    Picture* Chasha6 = nullptr;
    Picture* Chasha7 = nullptr;
    Picture* Chasha8 = nullptr;
    Picture* Chasha9 = nullptr;
    Picture* Chasha10 = nullptr;
    Picture* Chasha11 = nullptr;
    Picture* Chasha12 = nullptr;
    Picture* Chasha13 = nullptr;
    Picture* Chasha14 = nullptr;
    Picture* Chasha15 = nullptr;
    // The sum under glass k shows in Label k, over the glass; hidden until opened or uncovered.
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label16 = nullptr;  // "X" and the picked multiplier, over the picked bottle
    Picture* Image1 = nullptr;  // "ИЗБЕРЕТЕ ТРИ ЧАШИ С ЕДНАКВИ СУМИ"
    Picture* Image2 = nullptr;  // the picked bottle
    // The drinks poured into the glasses, one per bottle; each is drawn when first poured.
    LazyArtwork ChashaBira{GlassArt(BottleDrink::Bira)};
    LazyArtwork ChashaVino{GlassArt(BottleDrink::Vino)};
    LazyArtwork ChashaKoniak{GlassArt(BottleDrink::Koniak)};
    LazyArtwork ChashaVodka{GlassArt(BottleDrink::Vodka)};
    LazyArtwork ChashaRakia{GlassArt(BottleDrink::Rakia)};

    // The deal and the picks of the bonus being played.
    GlassBonus Pick;

    void FormShow();
    void Chasha1Click() { GlassClick(1); }
    void Chasha2Click() { GlassClick(2); }
    void Chasha3Click() { GlassClick(3); }
    void Chasha4Click() { GlassClick(4); }
    void Chasha5Click() { GlassClick(5); }
    void Chasha6Click() { GlassClick(6); }
    void Chasha7Click() { GlassClick(7); }
    void Chasha8Click() { GlassClick(8); }
    void Chasha9Click() { GlassClick(9); }
    void Chasha10Click() { GlassClick(10); }
    void Chasha11Click() { GlassClick(11); }
    void Chasha12Click() { GlassClick(12); }
    void Chasha13Click() { GlassClick(13); }
    void Chasha14Click() { GlassClick(14); }
    void Chasha15Click() { GlassClick(15); }
    // The click on glass k, 1..15; ignored unless the pick is open and the glass still closed.
    void GlassClick(int glass);
    // Rings the three glasses of the match, uncovers the fifteen sums one every 300 ms, waits six
    // seconds and closes the window; a key pressed meanwhile hears `busy`.
    void RevealGlasses(const QString& busy);
    // The glasses ringed as the match now, 1..15.
    QList<int> RingedGlasses() const;

    Picture& Glass(int glass) const { return *glasses_[static_cast<std::size_t>(glass - 1)]; }
    QLabel& SumLabel(int glass) const { return *labels_[static_cast<std::size_t>(glass - 1)]; }
    // The drink poured for bottle k, 1..5.
    const QPixmap& DrinkOf(int bottle) const;

protected:
    void showEvent(QShowEvent* event) override;
    // A close request (Alt+F4, Escape) while the pick is open is refused: the bonus must not be
    // lost without a prize.
    void reject() override;

private:
    MachineState& State;
    RandomSource& Random;
    BlockingPause& Pause;
    const TForm3& Bottles;
    std::array<Picture*, kGlassCount> glasses_{};
    std::array<QLabel*, kGlassCount> labels_{};
    // The rings round the three glasses of the match, shown from the deciding pick to the close.
    std::array<MatchRing*, kGlassesPerTier> rings_{};
};

}  // namespace zebrovanta
