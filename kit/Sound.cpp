#include "Sound.h"

#include <QEvent>
#include <QResource>
#include <QTimer>
#include <QWidget>

#include <span>
#include <vector>

#include "kit/SoundPlayer.h"

namespace zebrovanta {

namespace {

// The sounds' samples, straight from the program's resources (stored uncompressed): a WAV
// file as tools/sounds writes it, a 44-byte header then 16-bit mono samples.
std::span<const std::int16_t> Samples(const char* name) {
    constexpr std::size_t kHeader = 44;
    const QResource resource(QString(":/sounds/") + name + ".wav");
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() <= static_cast<qint64>(kHeader))
        return {};
    const auto* data = reinterpret_cast<const std::int16_t*>(resource.data() + kHeader);
    return {data, static_cast<std::size_t>(resource.size() - kHeader) / 2};
}

// The stream opens a moment after the first paint: loading libpulse and connecting take a core
// for some milliseconds, and opened at once they raced the X server still putting that first
// frame on the screen (the start-up measured at the server grew by about 10 ms). No player
// presses a key that soon.
constexpr int kOpenAfterFirstFrameMs = 300;

}  // namespace

Sound::Sound(QWidget& mainWindow) : QObject(&mainWindow), mainWindow_(mainWindow) {}

// The player goes first, and its thread with it; a change it posted meanwhile goes with this
// object's posted events.
Sound::~Sound() = default;

void Sound::Play(std::span<const Cue> cues) {
    if (muted_) return;
    if (listener_)
        for (Cue cue : cues) listener_(cue);
    if (!player_) return;
    if (output_ == Output::Lost) return player_->Retry();
    std::array<std::span<const std::int16_t>, kCueCount> sounds;
    std::size_t count = 0;
    for (Cue cue : cues)
        if (count < sounds.size()) sounds[count++] = cues_[static_cast<std::size_t>(cue)];
    player_->Play({sounds.data(), count});
}

void Sound::SetMuted(bool muted) {
    if (muted == muted_) return;
    muted_ = muted;
    if (muted_ && player_) player_->Silence();
    if (!muted_ && openWanted_) StartPlayer();
    if (!muted_ && player_ && output_ == Output::Lost) player_->Retry();
    PlayMusicNow();
    emit MutedChanged(muted_);
}

void Sound::SetMusicOn(bool on) {
    if (on == musicOn_) return;
    musicOn_ = on;
    PlayMusicNow();
    emit MusicOnChanged(musicOn_);
}

void Sound::SetMusic(Music music) {
    music_ = music;
    PlayMusicNow();
}

void Sound::PlayMusicNow() {
    const bool heard = player_ && !muted_ && musicOn_ && output_ == Output::Playing;
    if (player_ && (heard || musicPlaying_))
        player_->Loop(heard ? loops_[static_cast<std::size_t>(music_)]
                            : std::span<const std::int16_t>());
    musicPlaying_ = heard;
}

void Sound::SetOutput(Output output) {
    if (output == output_) return;
    output_ = output;
    // A connection made (again) starts with an empty mix: the loop goes in anew.
    musicPlaying_ = false;
    PlayMusicNow();
    emit OutputChanged();
}

void Sound::OpenAfterFirstFrame() { mainWindow_.installEventFilter(this); }

bool Sound::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &mainWindow_ && event->type() == QEvent::Paint) {
        mainWindow_.removeEventFilter(this);
        // After this paint has reached the screen.
        QTimer::singleShot(kOpenAfterFirstFrameMs, this, [this] {
            openWanted_ = true;
            if (!muted_) StartPlayer();
        });
    }
    return QObject::eventFilter(watched, event);
}

void Sound::StartPlayer() {
    if (player_) return;
    for (int c = 0; c < kCueCount; ++c)
        cues_[static_cast<std::size_t>(c)] = Samples(CueName(static_cast<Cue>(c)));
    for (int m = 0; m < kMusicCount; ++m)
        loops_[static_cast<std::size_t>(m)] = Samples(MusicName(static_cast<Music>(m)));
    // Told on the player's thread, kept here on the game's.
    player_ = std::make_unique<SoundPlayer>([this](SoundPlayer::State state) {
        const Output output = state == SoundPlayer::State::Playing ? Output::Playing
                              : state == SoundPlayer::State::Lost  ? Output::Lost
                                                                   : Output::Closed;
        QMetaObject::invokeMethod(
            this, [this, output] { SetOutput(output); }, Qt::QueuedConnection);
    });
}

namespace {

// The main window is the top of the program's windows: the others are its children.
Sound* SoundOf(const QWidget& window) {
    const QWidget* top = window.window();
    while (top->parentWidget() != nullptr) top = top->parentWidget()->window();
    return top->findChild<Sound*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

void PlaySound(const QWidget& window, std::optional<Cue> cue) {
    if (!cue) return;
    if (Sound* sound = SoundOf(window)) sound->Play(*cue);
}

void PlayMusic(const QWidget& window, Music music) {
    if (Sound* sound = SoundOf(window)) sound->SetMusic(music);
}

void PlaySounds(const QWidget& window, const ResultCues& cues) {
    std::vector<Cue> together{cues.Landing};
    for (const std::optional<Cue>& cue : {cues.Win, cues.Bonus, cues.Skater})
        if (cue) together.push_back(*cue);
    if (Sound* sound = SoundOf(window)) sound->Play(together);
}

}  // namespace zebrovanta
