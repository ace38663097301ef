#pragma once
// The program's one random source. The main window owns the instance and hands it to every
// window and rule that draws; nothing else in the program reads the clock or makes randomness.
//
// Generator: wyrand (Wang Yi): a 64-bit Weyl sequence mixed by one 64x64->128 multiply; passes
// TestU01's BigCrush and PractRand, and its state advances by a single addition, so draws are
// cheap and do not wait on each other. Ranges use Lemire's multiply-and-reject method on the
// full 64-bit output, so RandomBelow(n) is exactly uniform with no modulo bias; a second draw is
// needed with probability below n / 2^64.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace zebrovanta {

class RandomSource {
public:
    // A scripted source answers each RandomBelow(n) with the script's value instead of the
    // generator's. Tests use it to deal exact screens, picks and outcomes.
    using Script = std::function<std::uint32_t(std::uint32_t n)>;
    // The time a reseed takes, in milliseconds. The system clock unless a test sets its own, to
    // choose the seeds or to count the reseeds (a scripted source ignores them otherwise).
    using Clock = std::function<std::int64_t()>;

    RandomSource() { Seed(0x853c49e6748fea9bULL); }

    // A uniform integer in 0..n-1; n must be at least 1.
    std::uint32_t RandomBelow(std::uint32_t n) {
        if (script_) [[unlikely]]
            return script_(n);
        Wide m = static_cast<Wide>(Next()) * n;
        auto low = static_cast<std::uint64_t>(m);
        if (low < n) [[unlikely]] {
            const std::uint64_t threshold = (0 - std::uint64_t{n}) % n;  // 2^64 mod n
            while (low < threshold) {
                m = static_cast<Wide>(Next()) * n;
                low = static_cast<std::uint64_t>(m);
            }
        }
        return static_cast<std::uint32_t>(m >> 64);
    }

    // Reseeds from the current time at millisecond resolution. The millisecond count is mixed
    // before it becomes the state: neighbouring milliseconds are neighbouring states of the Weyl
    // sequence, whose first draws are related. A scripted source keeps its script.
    void ReseedRandom();

    // Deterministic seeding for simulations and benchmarks.
    void Seed(std::uint64_t seed) { state_ = seed; }

    // For the reel generator's hot loop: a copy of the generator that computes draws ahead
    // without taking them. The generator is a Weyl sequence, so draw i ahead depends on nothing
    // but the state: a batch of draws is computed side by side instead of one after another,
    // and the caller then skips the draws it used. Return hands the advanced generator back.
    class Lookahead {
    public:
        // Calls take(i, v) for i = 0..count-1 in this order, v being the result RandomBelow(n)
        // would give as the (i+1)-th next draw. False when one of them would need Lemire's
        // rejection step (odds about count x n in 2^64): those values are then not the draws, and
        // the caller draws one by one instead.
        template <class Take>
        bool Peek(std::uint32_t n, std::size_t count, Take take) const {
            std::uint64_t lowest = ~std::uint64_t{0};
#pragma GCC unroll 4
            for (std::size_t i = 0; i < count; ++i) {
                const std::uint64_t x = Mix(state_ + (i + 1) * kWeyl);
                take(i, static_cast<std::uint32_t>((static_cast<Wide>(x) * n) >> 64));
                // The low half once more, by a plain multiply: g++ would otherwise keep the
                // 128-bit product in memory.
                lowest = std::min(lowest, x * n);
            }
            return lowest >= n;
        }
        // Peek's values as bytes (n at most 256, count at most 64), computed eight side by side
        // in vector registers: values[i] for i < count; the rest of the 64 bytes are written
        // with no meaning, in the same single store, which a following load of the 64 bytes can
        // take straight from the store. Only where HasPeekWide() says the processor can.
        bool PeekWide(std::uint32_t n, std::size_t count, std::uint8_t (&values)[64]) const;
        // True when this processor has the vector instructions PeekWide takes (AVX-512 F, DQ,
        // BW and VBMI). The program is built for any x86-64 and asks at run time.
        static bool HasPeekWide();
        void Skip(std::uint64_t draws) { state_ += draws * kWeyl; }

    private:
        friend class RandomSource;
        explicit Lookahead(std::uint64_t state) : state_(state) {}
        std::uint64_t state_;
    };
    // Unavailable while scripted: a script answers draws one at a time.
    bool CanLookAhead() const { return !script_; }
    // Off: a look-ahead computes its draws one after another even where the processor could
    // compute them side by side (Lookahead::HasPeekWide), so that tests compare the two roads.
    void SetWideLookahead(bool allowed) { wideLookahead_ = allowed; }
    bool WideLookahead() const { return wideLookahead_; }
    Lookahead Borrow() const { return Lookahead(state_); }
    void Return(const Lookahead& generator) { state_ = generator.state_; }

    void SetScript(Script script) { script_ = std::move(script); }
    // An empty clock restores the system clock.
    void SetClock(Clock clock) { clock_ = std::move(clock); }

    // The Weyl step: each draw adds it to the state. Seed(s - k * kWeyl) makes the k-th draw
    // the one that Seed(s) would make first.
    static constexpr std::uint64_t kWeyl = 0xa0761d6478bd642fULL;

private:
    __extension__ typedef unsigned __int128 Wide;  // g++ and clang both have it

    static constexpr std::uint64_t kMixer = 0xe7037ed1a0b428dbULL;
    static std::uint64_t Mix(std::uint64_t weyl) {
        const Wide product = static_cast<Wide>(weyl) * (weyl ^ kMixer);
        return static_cast<std::uint64_t>(product >> 64) ^ static_cast<std::uint64_t>(product);
    }
    std::uint64_t Next() {
        state_ += kWeyl;
        return Mix(state_);
    }

    std::uint64_t state_ = 0;
    bool wideLookahead_ = true;
    Script script_;
    Clock clock_;
};

}  // namespace zebrovanta
