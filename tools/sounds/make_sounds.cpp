// Makes every sound of the game from code, at build time, as 16-bit mono WAV files that the
// program embeds: no sample is taken from anywhere else.
//
// One palette: marimba-like plucks and small bells in a bright major pentatonic, a cork's pop for
// the bottles and a clink for the glasses. Every sound is made loud to one RMS target with its
// peak held at -6.1 dBFS, so two sounds overlapping never clip and none stands out. The press
// alone sits lower: it comes with every button and must not cover the game's own moments; so do
// the suspense beds under the bonus chain's waits, which fill the silence without covering the
// reveals that resolve them.
//
// The music is two short loops in the same palette, a cheerful one under the base game and a
// brighter, quicker one under the features. Each is made round: a note ringing past the loop's
// end sounds on at its start, so the loop joins itself without a seam. It sits well under the
// sounds (-35 dBFS RMS against -23).
//
// Usage: make_sounds OUTPUT_FOLDER   writes OUTPUT_FOLDER/<cue>.wav, <music>.wav and prints the
//                                    loudness table
//        make_sounds --report        prints the loudness table only

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "SoundCues.h"

namespace {

using zebrovanta::Cue;

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTargetRmsDb = -23.0;  // every sound's loudness over its sounding part
constexpr double kPeakLimitDb = -6.1;   // no peak above this: two together stay under full scale
constexpr double kPressLevelDb = -8.0;  // the press, under the others
constexpr double kBedLevelDb = -6.0;    // the suspense beds, under the reveals
constexpr double kMusicRmsDb = -35.0;   // the music's loops, well under every sound

using Wave = std::vector<double>;

double Decibels(double amplitude) { return 20.0 * std::log10(std::max(amplitude, 1e-9)); }
double Amplitude(double decibels) { return std::pow(10.0, decibels / 20.0); }

// The pitch of a MIDI note number: 60 is middle C, 69 the A of 440 Hz.
double Pitch(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }
// Notes of the palette by name.
constexpr int A2 = 45, C3 = 48, D3 = 50, E3 = 52, F3 = 53, G3 = 55, F4 = 65, F5 = 77;
constexpr int A3 = 57, C4 = 60, D4 = 62, E4 = 64, G4 = 67, A4 = 69, B4 = 71, C5 = 72, D5 = 74,
              E5 = 76, G5 = 79, A5 = 81, B5 = 83, C6 = 84, D6 = 86, E6 = 88, G6 = 91, A6 = 93,
              C7 = 96;

struct Partial {
    double ratio;  // of the fundamental
    double level;  // of the fundamental's
    double decay;  // decay time as a share of the fundamental's
};
// A marimba bar: the fundamental and its tuned fourth and tenth partials, which die fast.
const std::vector<Partial> kMarimba{{1.0, 1.0, 1.0}, {3.93, 0.32, 0.4}, {9.2, 0.07, 0.2}};
// A small bell: inharmonic partials that ring on.
const std::vector<Partial> kBell{
    {1.0, 1.0, 1.0}, {2.76, 0.45, 0.6}, {5.40, 0.22, 0.45}, {8.93, 0.10, 0.3}};
// A thin glass: high, inharmonic and nearly as strong as its fundamental.
const std::vector<Partial> kGlass{
    {1.0, 1.0, 1.0}, {2.32, 0.7, 0.8}, {4.25, 0.45, 0.6}, {6.63, 0.25, 0.45}};

// A soft reed for the fanfare's held chord: harmonics that fade with their number.
const std::vector<Partial> kReed{
    {1.0, 1.0, 1.0}, {2.0, 0.5, 1.0}, {3.0, 0.3, 1.0}, {4.0, 0.15, 1.0}, {5.0, 0.08, 1.0}};

class Synth {
public:
    explicit Synth(double seconds) : wave_(static_cast<std::size_t>(seconds * kRate), 0.0) {}
    // A loop: what rings past the end sounds on from the start, so the end joins the start.
    static Synth Round(double seconds) {
        Synth synth(seconds);
        synth.round_ = true;
        return synth;
    }

    // A struck tone starting at `at` seconds: a 2 ms attack, then each partial dies away
    // exponentially with time constant `decay` times its own share.
    Synth& Strike(double at, double frequency, double level, double decay,
                  const std::vector<Partial>& partials) {
        for (const Partial& p : partials) {
            const double f = frequency * p.ratio;
            if (f >= kRate / 2.2) continue;
            const double tau = decay * p.decay;
            Each(at, [&](double t) {
                const double attack = std::min(1.0, t / 0.002);
                return level * p.level * attack * std::exp(-t / tau) * std::sin(2 * kPi * f * t);
            });
        }
        return *this;
    }
    // A low thump under a landing: a short sine that drops a little in pitch.
    Synth& Thump(double at, double frequency, double level, double decay) {
        double phase = 0;
        Each(at, [&](double t) {
            phase += 2 * kPi * frequency * (1.0 - 0.3 * std::min(1.0, t / 0.06)) / kRate;
            return level * std::min(1.0, t / 0.001) * std::exp(-t / decay) * std::sin(phase);
        });
        return *this;
    }
    // A pop: a sine gliding from `from` to `to` Hz over `glide` seconds, quickly gone.
    Synth& Pop(double at, double from, double to, double glide, double level, double decay) {
        double phase = 0;
        Each(at, [&](double t) {
            const double f = from * std::pow(to / from, std::min(1.0, t / glide));
            phase += 2 * kPi * f / kRate;
            return level * std::min(1.0, t / 0.0005) * std::exp(-t / decay) * std::sin(phase);
        });
        return *this;
    }
    // A breath of noise through a one-pole band (`low` to `high` Hz): the hiss of a cork, the
    // swish of the reels.
    Synth& Noise(double at, double length, double level, double low, double high, double attack,
                 double decay) {
        const double a = std::exp(-2 * kPi * high / kRate);  // low-pass above `high`
        const double b = std::exp(-2 * kPi * low / kRate);   // high-pass below `low`
        double lp = 0, slow = 0;
        Each(at, [&](double t) {
            if (t > length) return 0.0;
            const double white = Random();
            lp = (1 - a) * white + a * lp;
            slow = (1 - b) * lp + b * slow;
            const double envelope = std::min(1.0, t / attack) * std::exp(-t / decay);
            return level * envelope * (lp - slow);
        });
        return *this;
    }
    // A held tone: swells in over `attack`, holds, and dies over `release` after `length`.
    Synth& Hold(double at, double frequency, double level, double length, double attack,
                double release, const std::vector<Partial>& partials) {
        for (const Partial& p : partials) {
            const double f = frequency * p.ratio;
            if (f >= kRate / 2.2) continue;
            Each(at, [&](double t) {
                const double swell = std::min(1.0, t / attack);
                const double fall = t < length ? 1.0 : std::exp(-(t - length) / release);
                // a slow vibrato keeps the held chord alive
                const double vibrato = 1.0 + 0.003 * std::sin(2 * kPi * 5.5 * t);
                return level * p.level * swell * fall * std::sin(2 * kPi * f * vibrato * t);
            });
        }
        return *this;
    }
    // A drum roll: strokes of noise `step` apart from `at` for `length` seconds, their level
    // rising from `from` to `to` (shares of `level`) as the roll nears its end.
    Synth& Roll(double at, double length, double step, double level, double from, double to,
                double low, double high) {
        for (double t = 0; t < length; t += step) {
            const double share = from + (to - from) * std::pow(t / length, 1.6);
            Noise(at + t, 0.03, level * share, low, high, 0.0015, 0.012);
        }
        return *this;
    }
    // A quick run of struck notes, `step` seconds apart.
    Synth& Run(double at, double step, std::initializer_list<int> notes, double level, double decay,
               const std::vector<Partial>& partials) {
        for (int note : notes) {
            Strike(at, Pitch(note), level, decay, partials);
            at += step;
        }
        return *this;
    }

    Wave Take() { return std::move(wave_); }

private:
    void Each(double at, const std::function<double(double)>& sample) {
        const auto start = static_cast<std::size_t>(at * kRate);
        if (!round_) {
            for (std::size_t i = start; i < wave_.size(); ++i)
                wave_[i] += sample(static_cast<double>(i) / kRate - at);
            return;
        }
        // Round: one whole turn from `at`, wrapping past the end to the start.
        for (std::size_t k = 0; k < wave_.size(); ++k)
            wave_[(start + k) % wave_.size()] += sample(static_cast<double>(k) / kRate);
    }
    // The same noise at every build, so the sounds are reproducible.
    double Random() {
        seed_ = seed_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(seed_ >> 11) / static_cast<double>(1ULL << 53) * 2.0 - 1.0;
    }

    Wave wave_;
    std::uint64_t seed_ = 0x5eed;
    bool round_ = false;
};

// The sounds, moment by moment.
// Each reel lands with a wooden knock on a low thump, one step up the scale per reel, so the five
// landings climb toward the result; the last lands a little longer and deeper.
Wave Landing(int note, double length = 0.25, double decay = 0.06, double thump = 90,
             double thumpLevel = 0.9, double thumpDecay = 0.03) {
    return Synth(length)
        .Strike(0, Pitch(note), 1, decay, kMarimba)
        .Thump(0, thump, thumpLevel, thumpDecay)
        .Take();
}

// Wins grow with their size: two notes, a climbing arpeggio, a fanfare with sparkles.
Wave BigWin() {
    Synth s(1.7);
    s.Run(0, 0.06, {C5, E5, G5, C6, E6, G6}, 0.8, 0.14, kMarimba);
    for (int note : {C5, E5, G5, C6}) s.Strike(0.4, Pitch(note), 0.35, 0.45, kBell);
    const std::array<int, 8> sparkles{C7, A6, G6, E6, A6, C7, G6, E6};
    for (std::size_t i = 0; i < sparkles.size(); ++i)
        s.Strike(0.5 + 0.09 * static_cast<double>(i), Pitch(sparkles[i]), 0.18, 0.12, kBell);
    return s.Take();
}

// Two bells turning round each other, like the yin and yang.
Wave SkaterSymbols() {
    Synth s(0.6);
    for (int i = 0; i < 8; ++i) s.Strike(0.05 * i, Pitch(i % 2 == 0 ? A5 : E6), 0.5, 0.12, kBell);
    return s.Take();
}

// A sparkle climbing.
Wave DoubleJoker() {
    Synth s(0.7);
    s.Noise(0, 0.4, 0.25, 3000, 10000, 0.1, 0.15);
    int i = 0;
    for (int note : {C6, E6, G6, A6, C7}) s.Strike(0.05 * i++, Pitch(note), 0.35, 0.1, kBell);
    return s.Strike(0.27, Pitch(C6), 0.4, 0.3, kBell).Take();
}

// A free spin's win: two light glass bells, quicker and higher than a paid spin's win.
Wave FreeSpinWin() {
    return Synth(0.5)
        .Strike(0, Pitch(E6), 0.5, 0.09, kBell)
        .Strike(0.06, Pitch(A6), 0.5, 0.12, kBell)
        .Take();
}

// The run's close: a short roll, three notes up, and a held major chord with bells over it.
Wave FreeSpinsTotal() {
    Synth s(1.9);
    s.Roll(0, 0.28, 0.028, 0.35, 0.2, 1.0, 300, 4000);
    s.Run(0.28, 0.11, {G4, C5, E5}, 0.7, 0.12, kMarimba);
    for (int note : {C4, E4, G4, C5}) s.Hold(0.61, Pitch(note), 0.16, 0.75, 0.03, 0.25, kReed);
    s.Strike(0.61, Pitch(G5), 0.7, 0.35, kMarimba);
    const std::array<int, 6> sparkles{C6, E6, G6, C7, G6, C7};
    for (std::size_t i = 0; i < sparkles.size(); ++i)
        s.Strike(0.66 + 0.08 * static_cast<double>(i), Pitch(sparkles[i]), 0.2, 0.15, kBell);
    return s.Take();
}

// The second before a bottle uncovers: a soft snare roll swelling over a low drum.
Wave BottleRoll() {
    Synth s(0.95);
    s.Roll(0, 0.93, 0.03, 0.5, 0.15, 1.0, 400, 5000);
    for (double t = 0; t < 0.9; t += 0.24) s.Thump(t, 70, 0.35 + 0.4 * t, 0.05);
    return s.Take();
}

// The fifteen sums, 300 ms apart over 4.5 s: a roll rising under all of them, a shimmer of
// glass above it.
Wave GlassRoll() {
    Synth s(4.4);
    s.Roll(0, 4.35, 0.035, 0.45, 0.12, 1.0, 400, 5000);
    s.Noise(0, 4.4, 0.05, 4000, 10000, 4.0, 8.0);
    return s.Take();
}

// The six seconds after the last uncovering: a clock's tick and tock every half second over a
// heartbeat, softening toward the window's close; its last beat falls just before it.
Wave LingerPulse() {
    Synth s(5.95);
    for (int beat = 0; beat < 12; ++beat) {
        const double at = 0.25 + 0.5 * beat;
        const double fade = 1.0 - 0.04 * beat;
        s.Strike(at, beat % 2 == 0 ? 1500 : 1150, 0.5 * fade, 0.012, kMarimba);
        s.Thump(at, 60, 0.6 * fade, 0.06);
    }
    return s.Take();
}

// Every cue's recipe, in the cues' order.
struct Recipe {
    Cue cue;
    Wave (*make)();
};
const Recipe kRecipes[] = {
    // a soft tap of a wooden key
    {Cue::Press,
     [] { return Synth(0.06).Strike(0, 1400, 1, 0.008, kMarimba).Thump(0, 180, 0.6, 0.01).Take(); }},
    // a swish and three notes up: off they go
    {Cue::SpinStart,
     [] {
         return Synth(0.4)
             .Noise(0, 0.3, 0.5, 800, 5000, 0.05, 0.09)
             .Run(0, 0.045, {C5, E5, G5}, 0.8, 0.09, kMarimba)
             .Take();
     }},
    {Cue::Land1, [] { return Landing(C4); }},
    {Cue::Land2, [] { return Landing(D4); }},
    {Cue::Land3, [] { return Landing(E4); }},
    {Cue::Land4, [] { return Landing(G4); }},
    {Cue::Land5, [] { return Landing(A4, 0.3, 0.07, 80, 1.1, 0.04); }},
    {Cue::WinSmall, [] { return Synth(0.4).Run(0, 0.08, {C5, E5}, 0.8, 0.12, kMarimba).Take(); }},
    {Cue::WinMedium,
     [] {
         return Synth(0.8)
             .Run(0, 0.07, {C5, E5, G5, C6}, 0.8, 0.14, kMarimba)
             .Strike(0.28, Pitch(C6), 0.4, 0.25, kBell)
             .Take();
     }},
    {Cue::WinBig, BigWin},
    // a bright bell chord: something opens
    {Cue::BonusSymbols,
     [] {
         return Synth(0.7)
             .Run(0, 0.03, {G5, B5, D6}, 0.6, 0.25, kBell)
             .Strike(0.09, Pitch(G6), 0.3, 0.2, kBell)
             .Take();
     }},
    {Cue::SkaterSymbols, SkaterSymbols},
    // a little fanfare as the bottles come out
    {Cue::BonusStart,
     [] {
         return Synth(0.9)
             .Run(0, 0.1, {G4, C5, E5}, 0.7, 0.12, kMarimba)
             .Strike(0.3, Pitch(G5), 0.7, 0.3, kMarimba)
             .Strike(0.3, Pitch(C6), 0.35, 0.4, kBell)
             .Take();
     }},
    {Cue::FreeSpinsWon,
     [] {
         return Synth(0.9)
             .Run(0, 0.04, {C5, D5, E5, G5, A5, C6, D6, E6, G6, A6}, 0.6, 0.1, kMarimba)
             .Strike(0.42, Pitch(C6), 0.35, 0.35, kBell)
             .Strike(0.42, Pitch(G6), 0.25, 0.35, kBell)
             .Take();
     }},
    {Cue::FreeSpinsMore,
     [] { return Synth(0.5).Run(0, 0.04, {G5, A5, C6, D6, E6}, 0.6, 0.1, kMarimba).Take(); }},
    // the cork pops and the bottle breathes out
    {Cue::BottlePick,
     [] {
         return Synth(0.3)
             .Pop(0, 1100, 380, 0.012, 1, 0.02)
             .Noise(0.004, 0.12, 0.2, 2500, 7000, 0.003, 0.02)
             .Strike(0.06, Pitch(G5), 0.35, 0.08, kMarimba)
             .Take();
     }},
    // a smaller pop and a note
    {Cue::BottleUncover,
     [] {
         return Synth(0.3)
             .Pop(0, 900, 450, 0.01, 0.7, 0.015)
             .Strike(0.02, Pitch(E5), 0.6, 0.09, kMarimba)
             .Take();
     }},
    // a clink
    {Cue::GlassOpen,
     [] {
         return Synth(0.5)
             .Strike(0, 2100, 0.7, 0.16, kGlass)
             .Noise(0, 0.004, 0.4, 3000, 12000, 0.0005, 0.002)
             .Take();
     }},
    // three clinks up and a bell: a toast
    {Cue::GlassMatch,
     [] {
         return Synth(0.9)
             .Strike(0, 1900, 0.5, 0.14, kGlass)
             .Strike(0.09, 2300, 0.5, 0.14, kGlass)
             .Strike(0.18, 2800, 0.5, 0.18, kGlass)
             .Strike(0.27, Pitch(C6), 0.5, 0.35, kBell)
             .Strike(0.27, Pitch(E6), 0.35, 0.35, kBell)
             .Take();
     }},
    // a light tap on glass
    {Cue::GlassUncover, [] { return Synth(0.2).Strike(0, 2600, 0.6, 0.05, kGlass).Take(); }},
    // tick-tock: the drink is being drawn
    {Cue::DoubleGuess,
     [] {
         return Synth(0.25)
             .Strike(0, 1200, 0.8, 0.012, kMarimba)
             .Strike(0.11, 900, 0.8, 0.012, kMarimba)
             .Take();
     }},
    {Cue::DoubleWin, [] { return Synth(0.4).Run(0, 0.07, {E5, B5}, 0.8, 0.12, kMarimba).Take(); }},
    // soft notes falling, not a buzzer
    {Cue::DoubleLose,
     [] { return Synth(0.7).Run(0, 0.13, {E4, C4, A3}, 0.8, 0.14, kMarimba).Take(); }},
    // coins
    {Cue::DoubleCollect,
     [] {
         return Synth(0.45)
             .Strike(0, 2500, 0.5, 0.1, kBell)
             .Strike(0.06, 3300, 0.5, 0.14, kBell)
             .Take();
     }},
    {Cue::DoubleJoker, DoubleJoker},
    {Cue::FreeSpinWin, FreeSpinWin},
    {Cue::FreeSpinsTotal, FreeSpinsTotal},
    {Cue::BottleRoll, BottleRoll},
    {Cue::GlassRoll, GlassRoll},
    {Cue::LingerPulse, LingerPulse},
};
static_assert(std::size(kRecipes) == zebrovanta::kCueCount, "every cue has one recipe");

// The music: a groove of four-beat bars, each over a chord: the bass on beats 1 and 3, the
// chord plucked softly between the beats, a shaker on every eighth and a tune in eighths
// (0: rest). Made round, so the last bar leads back into the first without a seam.
struct Bar {
    int bass;
    std::array<int, 3> chord;
    std::array<int, 8> tune;
};

Wave Groove(double beat, const std::vector<Bar>& bars, const std::vector<Partial>& tuneVoice,
            double tuneLevel, double tuneDecay) {
    Synth s = Synth::Round(beat * 4 * static_cast<double>(bars.size()));
    for (std::size_t b = 0; b < bars.size(); ++b) {
        const Bar& bar = bars[b];
        const double start = beat * 4 * static_cast<double>(b);
        for (int half : {0, 2}) {
            s.Strike(start + beat * half, Pitch(bar.bass + (half == 2 ? 7 : 0)), 0.6, 0.25,
                     kMarimba);
            s.Thump(start + beat * half, 65, 0.25, 0.04);
        }
        for (int offbeat = 0; offbeat < 4; ++offbeat)
            for (int note : bar.chord)
                s.Strike(start + beat * (offbeat + 0.5), Pitch(note), 0.14, 0.09, kMarimba);
        for (int eighth = 0; eighth < 8; ++eighth) {
            const double at = start + beat * 0.5 * eighth;
            s.Noise(at, 0.05, eighth % 2 == 0 ? 0.05 : 0.09, 5000, 11000, 0.002, 0.018);
            const int note = bar.tune[static_cast<std::size_t>(eighth)];
            if (note != 0) s.Strike(at, Pitch(note), tuneLevel, tuneDecay, tuneVoice);
        }
    }
    return s.Take();
}

// Under the base game: an easy 120 beats a minute, marimba, C - Am - F - G.
Wave BaseMusic() {
    return Groove(0.5,
                  {{C3, {C4, E4, G4}, {E5, 0, G5, E5, D5, 0, C5, 0}},
                   {A2, {A3, C4, E4}, {C5, 0, E5, C5, A4, 0, G4, 0}},
                   {F3, {A3, C4, F4}, {A4, 0, C5, D5, C5, 0, A4, 0}},
                   {G3 - 12, {G3, B4 - 12, D4}, {D5, 0, G5, 0, E5, D5, 0, 0}}},
                  kMarimba, 0.5, 0.16);
}

// Under the free spins and the bonus chain: quicker (140 a minute) and brighter, in bells,
// C - F - G - C.
Wave FeatureMusic() {
    return Groove(60.0 / 140.0,
                  {{C3, {C4, E4, G4}, {G5, E5, C6, E5, G5, A5, G5, E5}},
                   {F3, {A3, C4, F4}, {A5, F5, C6, A5, F5, A5, C6, A5}},
                   {G3 - 12, {G3, B4 - 12, D4}, {B5, G5, D6, B5, G5, B5, D6, G6}},
                   {C3, {C4, E4, G4}, {E6, C6, G5, E5, G5, C6, 0, 0}}},
                  kBell, 0.3, 0.14);
}

struct Loop {
    zebrovanta::Music music;
    Wave (*make)();
};
const Loop kLoops[] = {{zebrovanta::Music::Base, BaseMusic},
                       {zebrovanta::Music::Feature, FeatureMusic}};
static_assert(std::size(kLoops) == zebrovanta::kMusicCount, "every music has one loop");

// The cue's recipe; the table lists the cues in their order, which main checks.
Wave Make(Cue cue) { return kRecipes[static_cast<std::size_t>(cue)].make(); }

struct Loudness {
    double peakDb;
    double rmsDb;
};

// The sounding part: up to where the sound has died 50 dB below its peak.
std::size_t SoundingLength(const Wave& wave, double peak) {
    std::size_t end = wave.size();
    while (end > 0 && std::abs(wave[end - 1]) < peak * Amplitude(-50)) --end;
    return end;
}

Loudness Measure(const Wave& wave) {
    double peak = 0;
    for (double s : wave) peak = std::max(peak, std::abs(s));
    const std::size_t length = std::max<std::size_t>(1, SoundingLength(wave, peak));
    double energy = 0;
    for (std::size_t i = 0; i < length; ++i) energy += wave[i] * wave[i];
    return {Decibels(peak), Decibels(std::sqrt(energy / static_cast<double>(length)))};
}

// Trims the silence after the sound, fades its last 5 ms, and brings it to the RMS target (the
// press to its own level) unless that would lift the peak over the limit.
Wave Finish(Cue cue, Wave wave) {
    const Loudness raw = Measure(wave);
    wave.resize(SoundingLength(wave, Amplitude(raw.peakDb)));
    const std::size_t fade = std::min<std::size_t>(wave.size(), kRate / 200);
    for (std::size_t i = 0; i < fade; ++i)
        wave[wave.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
    const bool bed = cue == Cue::BottleRoll || cue == Cue::GlassRoll || cue == Cue::LingerPulse;
    const double target = kTargetRmsDb + (cue == Cue::Press ? kPressLevelDb
                                          : bed             ? kBedLevelDb
                                                            : 0.0);
    const double gainDb = std::min(target - raw.rmsDb, kPeakLimitDb - raw.peakDb);
    for (double& s : wave) s *= Amplitude(gainDb);
    return wave;
}

// A loop keeps its whole length (its end is its start): brought to the music's RMS, its peak
// still under the limit.
Wave FinishLoop(Wave wave) {
    const Loudness raw = Measure(wave);
    const double gainDb = std::min(kMusicRmsDb - raw.rmsDb, kPeakLimitDb - raw.peakDb);
    for (double& s : wave) s *= Amplitude(gainDb);
    return wave;
}

std::vector<std::int16_t> Pcm(const Wave& wave) {
    std::vector<std::int16_t> pcm(wave.size());
    for (std::size_t i = 0; i < wave.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(wave[i], -1.0, 1.0) * 32767.0));
    return pcm;
}

template <class T>
void Put(std::ofstream& out, T value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

bool WriteWav(const std::string& path, const std::vector<std::int16_t>& pcm) {
    std::ofstream out(path, std::ios::binary);
    const auto bytes = static_cast<std::uint32_t>(pcm.size() * 2);
    out.write("RIFF", 4);
    Put<std::uint32_t>(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    Put<std::uint32_t>(out, 16);
    Put<std::uint16_t>(out, 1);  // PCM
    Put<std::uint16_t>(out, 1);  // mono
    Put<std::uint32_t>(out, kRate);
    Put<std::uint32_t>(out, kRate * 2);
    Put<std::uint16_t>(out, 2);
    Put<std::uint16_t>(out, 16);
    out.write("data", 4);
    Put<std::uint32_t>(out, bytes);
    out.write(reinterpret_cast<const char*>(pcm.data()), bytes);
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds OUTPUT_FOLDER | --report\n");
        return 2;
    }
    const std::string_view where = argv[1];
    const bool write = where != "--report";
    // Prints the sound's loudness as stored and writes it.
    const auto store = [&](const char* name, const Wave& wave) {
        const std::vector<std::int16_t> pcm = Pcm(wave);
        Wave stored(pcm.size());
        std::transform(pcm.begin(), pcm.end(), stored.begin(),
                       [](std::int16_t s) { return s / 32768.0; });
        const Loudness loudness = Measure(stored);
        std::printf("%-16s %6.0f ms %5.1f dBFS %5.1f dBFS\n", name,
                    1000.0 * static_cast<double>(pcm.size()) / kRate, loudness.peakDb,
                    loudness.rmsDb);
        if (write && !WriteWav(std::string(where) + "/" + name + ".wav", pcm)) {
            std::fprintf(stderr, "make_sounds: cannot write %s\n", argv[1]);
            return false;
        }
        return true;
    };
    std::printf("%-16s %8s %9s %9s\n", "sound", "length", "peak", "RMS");
    for (int c = 0; c < zebrovanta::kCueCount; ++c) {
        const auto cue = static_cast<Cue>(c);
        if (kRecipes[c].cue != cue) {
            std::fprintf(stderr, "make_sounds: the recipe of %s is out of place\n",
                         zebrovanta::CueName(cue));
            return 1;
        }
        if (!store(zebrovanta::CueName(cue), Finish(cue, Make(cue)))) return 1;
    }
    for (int m = 0; m < zebrovanta::kMusicCount; ++m) {
        const auto music = static_cast<zebrovanta::Music>(m);
        if (kLoops[m].music != music) {
            std::fprintf(stderr, "make_sounds: the loop of %s is out of place\n",
                         zebrovanta::MusicName(music));
            return 1;
        }
        if (!store(zebrovanta::MusicName(music), FinishLoop(kLoops[m].make()))) return 1;
    }
    return 0;
}
