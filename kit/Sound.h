#pragma once
// The game's sounds: plays the cue of each moment (game/SoundCues.h), made at build time by
// tools/sounds and embedded in the program, and keeps the mute.
//
// One instance, a child of the main window, where every window of the program finds it
// (PlaySound): a window plays a moment with one call. The sounds are mixed and handed to the
// sound server on a thread of their own (kit/SoundPlayer.h), so they go on through the game's
// pauses, which hold the game's event loop but not the sound. Nothing here waits on the sound
// server, on any thread the game's windows run on: playing, muting and closing return at once
// whatever the server does, so a frozen server neither holds the game nor its exit.
//
// Nothing of it runs before the first frame: the audio path opens once the main window has
// painted, unless the game is muted (then only when it is unmuted). Until it is open, and where
// no sound can play, a moment is silent; a missing sound server is told once on standard error.
// A lost server (gone, restarted) is looked for again on the next sound or unmuting, at most
// once every few seconds, and the speaker shows meanwhile that no sound can play.
// The music, a loop of the game's own under the sounds, has its own switch beside the mute; the
// game chooses which loop plays (game/SoundCues.h). The mute silences the music too.
// The mute and the music's switch are kept for the run only; nothing is stored.

#include <QObject>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "SoundCues.h"

class QWidget;

namespace zebrovanta {

class SoundPlayer;

class Sound : public QObject {
    Q_OBJECT
public:
    explicit Sound(QWidget& mainWindow);
    ~Sound() override;

    // Starts the cue's sound, mixed with those playing; nothing while muted. Never waits.
    void Play(Cue cue) { Play({&cue, 1}); }
    // Starts the sounds of one moment together, from the same sample.
    void Play(std::span<const Cue> cues);

    bool Muted() const { return muted_; }
    // The audio path is open: the sounds reach the sound server.
    bool Audible() const { return output_ == Output::Playing; }
    // The audio path was opened and no sound can play: no sound server, or it went away.
    bool CannotPlay() const { return output_ == Output::Lost; }
    // Muting stops every sound at once; unmuting looks for a lost sound server again.
    void SetMuted(bool muted);

    // The music plays while the sound is audible, unmuted and the music on.
    bool MusicOn() const { return musicOn_; }
    void SetMusicOn(bool on);
    // The loop the game is at now; it takes over from the one playing, and plays once heard.
    void SetMusic(Music music);
    Music MusicNow() const { return music_; }
    // The loop is being fed to the sound server now.
    bool MusicPlaying() const { return musicPlaying_; }

    // Opens the audio path once the main window's first frame is on screen. The program calls it;
    // the window tests do not, so they play no sound.
    void OpenAfterFirstFrame();

    // Tests: told of every cue that plays, whether or not the audio path is open.
    void SetListener(std::function<void(Cue)> listener) { listener_ = std::move(listener); }

signals:
    void MutedChanged(bool muted);
    void MusicOnChanged(bool on);
    // Audible() or CannotPlay() changed.
    void OutputChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Output { Closed, Playing, Lost };
    void StartPlayer();
    void SetOutput(Output output);
    // Starts, switches or stops the loop as the mute, the switch and the output now allow.
    void PlayMusicNow();

    QWidget& mainWindow_;
    bool muted_ = false;
    bool openWanted_ = false;  // the first frame has shown and the program wants sound
    Output output_ = Output::Closed;
    bool musicOn_ = true;
    bool musicPlaying_ = false;
    Music music_ = Music::Base;
    std::array<std::span<const std::int16_t>, kCueCount> cues_;
    std::array<std::span<const std::int16_t>, kMusicCount> loops_;
    std::unique_ptr<SoundPlayer> player_;
    std::function<void(Cue)> listener_;
};

// Plays a moment's cue, if it has one, on the sound of the program `window` belongs to (none in a
// window made without the main window's Sound: nothing plays).
void PlaySound(const QWidget& window, std::optional<Cue> cue);
// Switches the program's music to the loop of the moment (nothing in a window made without it).
void PlayMusic(const QWidget& window, Music music);
// The sounds of a stopped screen, together: the last reel's landing, the win, the triggers.
void PlaySounds(const QWidget& window, const ResultCues& cues);

}  // namespace zebrovanta
