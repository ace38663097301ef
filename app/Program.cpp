#include "Program.h"

#include "kit/Picture.h"
#include "kit/SoundButton.h"
#include "kit/Speech.h"

namespace zebrovanta {

Program::Program()
    : Form2(&Form1),
      Form3(Form1.State, Form1.Random, Form1.Pause, &Form1),
      Form4(Form1.State, Form1.Random, Form1.Pause, Form3, &Form1),
      Form5(Form1.State, &Form1),
      Form6(Form1.State, Form1.Random, Form1.Pause, Form1) {
    Form1.SetWindows(&Form2, &Form3, &Form4, &Form5, &Form6);
    Form1.SetRecordWindows(&Recall, &RealityCheck);
    // The speaker sits in the machine's top right corner, beside the reels, and the music's note
    // beside it; Tab reaches them last, before ИСТОРИЯ.
    Picture* speaker = MakeSoundButton(Form1, Sounds, 737, 8);
    QWidget::setTabOrder(Form1.ImageStart, speaker);
    QWidget::setTabOrder(speaker, MakeMusicButton(Form1, Sounds, 697, 8));
    // The player hears what M or the speaker did, after the button has switched the sound.
    QObject::connect(speaker, &Picture::clicked, &Form1,
                     [this] { Tell(Form1, {SoundPhrase(Sounds.Muted())}); });
    // In the order a player meets them: the greyed buttons of the first spin, the double-up after
    // a win, then the bonus chain's windows.
    for (const LazyArtwork* button : {&Form1.Image17, &Form1.Image18, &Form1.Image19,
                                      &Form1.Image21, &Form1.Image23, &Form1.Image25})
        Art.Add(*button);
    Art.Add(Form6);
    Art.Add(Form6.ImageVodka);
    Art.Add(Form6.ImageBira);
    Art.Add(Form3);
    for (const LazyArtwork* glass : {&Form4.ChashaBira, &Form4.ChashaVino, &Form4.ChashaKoniak,
                                     &Form4.ChashaVodka, &Form4.ChashaRakia})
        Art.Add(*glass);
    Art.Add(Form4);
    Art.Add(Form5);
}

}  // namespace zebrovanta
