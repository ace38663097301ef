// Qt Multimedia's QSoundEffect, the plain Qt way to play a short sound: the sounds are WAV
// files it loads, and a play starts them on Qt's own PulseAudio stream.

#include <QAudioDevice>
#include <QEventLoop>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <memory>

#include "AudioPath.h"
#include "Tones.h"

namespace zebrovanta::bench {
namespace {

// Writes each sound to a temporary WAV file and holds a QSoundEffect loaded from it, so a later
// request only calls play or stop. Open waits for both effects to be ready, which keeps their
// loading out of the click delays; it ignores the setting.
class QtPath final : public AudioPath {
public:
    bool Open(const std::string&, std::string& why) override {
        if (!Load(click_, "click.wav", zebrovanta::bench::Click(), why)) return false;
        if (!Load(hum_, "hum.wav", Hum(1), why)) return false;
        hum_->setLoopCount(QSoundEffect::Infinite);
        return true;
    }
    void Click() override { click_->play(); }
    void StartHum() override { hum_->play(); }
    void StopHum() override { hum_->stop(); }
    std::string Describe() const override {
        return "QSoundEffect on " +
               QMediaDevices::defaultAudioOutput().description().toStdString();
    }

private:
    bool Load(std::unique_ptr<QSoundEffect>& effect, const QString& name,
              const std::vector<std::int16_t>& samples, std::string& why) {
        const QString file = dir_.filePath(name);
        const std::vector<char> wav = Wav(samples);
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) ||
            out.write(wav.data(), qint64(wav.size())) != qint64(wav.size())) {
            why = "cannot write " + file.toStdString();
            return false;
        }
        // The data must be flushed to the file before the effect reads it.
        out.close();
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(file));
        QTimer limit;
        limit.setSingleShot(true);
        limit.start(5000);
        // An effect may be ready at once, and then no signal would come to end a wait, so the
        // status is tested first. It is tested again after each signal because a change to Loading
        // also ends the inner loop. The timer is not restarted, so 5 seconds bounds the whole
        // wait.
        while (effect->status() != QSoundEffect::Ready &&
               effect->status() != QSoundEffect::Error && limit.isActive()) {
            QEventLoop loop;
            QObject::connect(effect.get(), &QSoundEffect::statusChanged, &loop, &QEventLoop::quit);
            QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
            loop.exec();
        }
        if (effect->status() != QSoundEffect::Ready) {
            why = "QSoundEffect did not load " + file.toStdString();
            return false;
        }
        return true;
    }

    // Declared before the effects so that it is destroyed after them, and the files outlast their
    // users.
    QTemporaryDir dir_;
    std::unique_ptr<QSoundEffect> click_;
    std::unique_ptr<QSoundEffect> hum_;
};

}  // namespace
}  // namespace zebrovanta::bench

extern "C" zebrovanta::bench::AudioPath* MakeAudioPath() { return new zebrovanta::bench::QtPath; }
