#include "SoundButton.h"

#include "kit/Picture.h"
#include "kit/Sound.h"

namespace zebrovanta {

Picture* MakeSoundButton(QWidget& window, Sound& sound, int left, int top) {
    auto* button = new Picture(&window, left, top, 36, 36);
    const auto show = [button, &sound] {
        button->setArtwork(sound.Muted() ? "main/sound_off" : "main/sound_on");
        Picture::ShowWhichAct(*button->window());  // a screen reader hears the new value
    };
    show();
    button->MakeButton("ЗВУК");
    button->ReportValue([&sound] { return QString(sound.Muted() ? "изключен" : "включен"); });
    // Qt names a Cyrillic letter by its capital's code.
    button->SetKeys({Qt::Key_M, u'М'});
    QObject::connect(button, &Picture::clicked, button, [&sound] {
        sound.SetMuted(!sound.Muted());
        // The press of an unmuting click came while the game was muted: it sounds now.
        if (!sound.Muted()) sound.Play(Cue::Press);
    });
    QObject::connect(&sound, &Sound::MutedChanged, button, show);
    return button;
}

}  // namespace zebrovanta
