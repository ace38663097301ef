#include "SoundButton.h"

#include "kit/Picture.h"
#include "kit/Sound.h"

namespace zebrovanta {

Picture* MakeSoundButton(QWidget& window, Sound& sound, int left, int top) {
    auto* button = new Picture(&window, left, top, 36, 36);
    // Muted, the speaker is crossed out; unmuted where no sound can play, it is grey and
    // struck through, so it never looks "on" while nothing is heard.
    const auto show = [button, &sound] {
        const bool lost = !sound.Muted() && sound.CannotPlay();
        button->setArtwork(sound.Muted() ? "main/sound_off"
                           : lost        ? "main/sound_lost"
                                         : "main/sound_on");
        button->setAccessibleDescription(lost ? "няма връзка със звуковия сървър" : QString());
        Picture::ShowWhichAct(*button->window());  // a screen reader hears the new value
    };
    show();
    button->MakeButton("ЗВУК");
    button->ReportValue([&sound] {
        return QString(sound.Muted() ? "изключен" : sound.CannotPlay() ? "недостъпен" : "включен");
    });
    // Qt names a Cyrillic letter by its capital's code.
    button->SetKeys({Qt::Key_M, u'М'});
    QObject::connect(button, &Picture::clicked, button, [&sound] {
        sound.SetMuted(!sound.Muted());
        // The press of an unmuting click came while the game was muted: it sounds now.
        if (!sound.Muted()) sound.Play(Cue::Press);
    });
    QObject::connect(&sound, &Sound::MutedChanged, button, show);
    QObject::connect(&sound, &Sound::OutputChanged, button, show);
    return button;
}

Picture* MakeMusicButton(QWidget& window, Sound& sound, int left, int top) {
    auto* button = new Picture(&window, left, top, 36, 36);
    // Its value is told as the speaker's is: a screen reader hears the button's new reading.
    const auto show = [button, &sound] {
        button->setArtwork(sound.MusicOn() ? "main/music_on" : "main/music_off");
        Picture::ShowWhichAct(*button->window());
    };
    show();
    button->MakeButton("МУЗИКА");
    button->ReportValue([&sound] { return QString(sound.MusicOn() ? "включена" : "изключена"); });
    button->SetKeys({Qt::Key_N, u'Н'});
    QObject::connect(button, &Picture::clicked, button,
                     [&sound] { sound.SetMusicOn(!sound.MusicOn()); });
    QObject::connect(&sound, &Sound::MusicOnChanged, button, show);
    return button;
}

}  // namespace zebrovanta
