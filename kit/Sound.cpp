#include "Sound.h"

#include <QEvent>
#include <QResource>
#include <QTimer>
#include <QWidget>

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "kit/PulseOutput.h"
#include "kit/SoundMixer.h"

namespace zebrovanta {

namespace {

// The sounds' samples, straight from the program's resources (stored uncompressed): a WAV
// file as tools/sounds writes it, a 44-byte header then 16-bit mono samples.
std::span<const std::int16_t> CueSamples(Cue cue) {
    constexpr std::size_t kHeader = 44;
    const QResource resource(QString(":/sounds/") + CueName(cue) + ".wav");
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() <= static_cast<qint64>(kHeader))
        return {};
    const auto* data = reinterpret_cast<const std::int16_t*>(resource.data() + kHeader);
    return {data, static_cast<std::size_t>(resource.size() - kHeader) / 2};
}

// After the last sound ends the stream is fed silence a little longer, so sounds that follow
// each other closely (the glasses, the landings) do not restart it each time.
constexpr int kQuietBlocksBeforeRest = 40;  // about 0.25 s

// The stream opens a moment after the first paint: loading libpulse and connecting take a core
// for some milliseconds, and opened at once they raced the X server still putting that first
// frame on the screen (the start-up measured at the server grew by about 10 ms). No player
// presses a key that soon.
constexpr int kOpenAfterFirstFrameMs = 300;

}  // namespace

// The mixing thread and the stream to the server.
class Sound::Player {
public:
    Player() : thread_([this] { Run(); }) {}
    ~Player() {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

    void Play(std::span<const Cue> cues) {
        if (!ready_) return;
        {
            const std::lock_guard lock(mutex_);
            for (Cue cue : cues) mixer_.Add(cues_[static_cast<std::size_t>(cue)]);
        }
        wake_.notify_one();
    }
    bool Ready() const { return ready_; }
    void Silence() {
        const std::lock_guard lock(mutex_);
        mixer_.Clear();
    }

private:
    void Run() {
        for (int c = 0; c < kCueCount; ++c)
            cues_[static_cast<std::size_t>(c)] = CueSamples(static_cast<Cue>(c));
        std::string why;
        PulseOutput output;
        if (!output.Open(why)) return Quit(why);
        ready_ = true;
        std::array<std::int16_t, PulseOutput::kBlockFrames> block{};
        int quiet = kQuietBlocksBeforeRest;
        for (;;) {
            {
                std::unique_lock lock(mutex_);
                // At rest the thread sleeps until a sound comes; the stream runs dry meanwhile.
                wake_.wait(lock, [&] {
                    return stop_ || mixer_.Playing() || quiet < kQuietBlocksBeforeRest;
                });
                if (stop_) return;
                quiet = mixer_.Playing() ? 0 : quiet + 1;
                mixer_.Mix(block);
            }
            if (!output.Write(block.data(), block.size(), why)) return Quit(why);
        }
    }
    void Quit(const std::string& why) {
        ready_ = false;
        std::fprintf(stderr, "zebrovanta: playing without sound: %s\n", why.c_str());
    }

    std::array<std::span<const std::int16_t>, kCueCount> cues_;
    std::atomic<bool> ready_ = false;
    std::mutex mutex_;
    std::condition_variable wake_;
    SoundMixer mixer_;
    bool stop_ = false;
    std::thread thread_;  // last: it starts once everything it uses is made
};

Sound::Sound(QWidget& mainWindow) : QObject(&mainWindow), mainWindow_(mainWindow) {}

Sound::~Sound() = default;

void Sound::Play(std::span<const Cue> cues) {
    if (muted_) return;
    if (listener_)
        for (Cue cue : cues) listener_(cue);
    if (player_) player_->Play(cues);
}

bool Sound::Audible() const { return player_ && player_->Ready(); }

void Sound::SetMuted(bool muted) {
    if (muted == muted_) return;
    muted_ = muted;
    if (muted_ && player_) player_->Silence();
    if (!muted_ && openWanted_) StartPlayer();
    emit MutedChanged(muted_);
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
    if (!player_) player_ = std::make_unique<Player>();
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

void PlaySounds(const QWidget& window, const ResultCues& cues) {
    std::vector<Cue> together{cues.Landing};
    for (const std::optional<Cue>& cue : {cues.Win, cues.Bonus, cues.Skater})
        if (cue) together.push_back(*cue);
    if (Sound* sound = SoundOf(window)) sound->Play(together);
}

}  // namespace zebrovanta
