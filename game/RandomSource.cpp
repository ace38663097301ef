#include "RandomSource.h"

#include <cassert>
#include <chrono>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define ZEBROVANTA_WIDE_DRAWS 1
#endif

namespace zebrovanta {

namespace {

std::int64_t SystemMilliseconds() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

// The finaliser of splitmix64 (Steele, Lea and Flood): every input bit reaches every output bit,
// so seeds one millisecond apart start unrelated streams.
std::uint64_t MixMilliseconds(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace

void RandomSource::ReseedRandom() {
    const std::int64_t ms = clock_ ? clock_() : SystemMilliseconds();
    Seed(MixMilliseconds(static_cast<std::uint64_t>(ms)));
}

#ifdef ZEBROVANTA_WIDE_DRAWS

bool RandomSource::Lookahead::HasPeekWide() {
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") &&
           __builtin_cpu_supports("avx512bw");
}

// Eight 64-bit lanes. Plain operators on them compile to AVX-512 instructions in the functions
// built for it (GCC 12's intrinsics for shifts and multiplies warn inside their own headers).
typedef std::uint64_t Lanes __attribute__((vector_size(64)));

// The products of the lanes' low 32-bit halves, full 64 bits each (vpmuludq). Written as a
// multiply of masked lanes, g++ picks the slower 64-bit multiply instead; the masked form of the
// intrinsic, with all lanes on, is the one that compiles without warnings in g++ 12.
__attribute__((target("avx512f"))) inline Lanes Product32(Lanes a, Lanes b) {
    return Lanes(_mm512_maskz_mul_epu32(0xff, __m512i(a), __m512i(b)));
}

// Mix and Lemire's range step of eight draws at once, in the round-th lane of eight. AVX-512
// multiplies 64-bit lanes only to their low half, and slowly, so both 64x64 products are put
// together from 32x32 products of the halves: four for Mix's, two for the range step's, n fitting
// in 32 bits. The round's values go as bytes into its eight-byte lane of bytes; lowest keeps the
// least low word of x * n seen in the lanes on, Lemire's test for a second try.
__attribute__((target("avx512f,avx512dq,avx512bw"), always_inline)) inline void PeekEight(
    Lanes weyl, Lanes mixer, Lanes range, unsigned round, __mmask8 lanes, __m512i& bytes,
    __m512i& lowest) {
    constexpr std::uint64_t kHalf = 0xffffffffULL;
    const Lanes a = weyl;
    const Lanes b = a ^ mixer;
    const Lanes lowLow = Product32(a, b);
    const Lanes lowHigh = Product32(a, b >> 32);
    const Lanes highLow = Product32(a >> 32, b);
    const Lanes highHigh = Product32(a >> 32, b >> 32);
    // The middle 32-bit column with its carries: at most three numbers below 2^32.
    const Lanes middle = (lowLow >> 32) + (lowHigh & kHalf) + (highLow & kHalf);
    const Lanes high = highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32);
    const Lanes x = high ^ ((lowLow & kHalf) | (middle << 32));
    // x * n: its high word is the value; its low word is Lemire's test for a second try.
    const Lanes top = Product32(x >> 32, range);
    const Lanes bottom = Product32(x, range);
    const Lanes value = (top + (bottom >> 32)) >> 32;
    lowest = _mm512_mask_min_epu64(lowest, lanes, lowest, __m512i(bottom + (top << 32)));
    bytes = _mm512_mask_broadcastq_epi64(bytes, static_cast<__mmask8>(1u << round),
                                         _mm512_maskz_cvtepi64_epi8(0xff, __m512i(value)));
}

// A whole block, the run's only request, has its eight rounds unrolled: their masks are then
// constants, and the second-try test is one compare at the end rather than a mask per round.
__attribute__((target("avx512f,avx512dq,avx512bw"))) bool RandomSource::Lookahead::PeekWide(
    std::uint32_t n, std::size_t count, std::uint8_t (&values)[64]) const {
    assert(n <= 256 && count <= 64);
    const Lanes range = Lanes{} + n;
    const Lanes mixer = Lanes{} + kMixer;
    Lanes weyl = state_ + Lanes{1, 2, 3, 4, 5, 6, 7, 8} * kWeyl;
    __m512i bytes = _mm512_setzero_si512();
    __m512i lowest = _mm512_set1_epi64(-1);
    if (count == 64) {
#pragma GCC unroll 8
        for (unsigned round = 0; round < 8; ++round) {
            PeekEight(weyl, mixer, range, round, 0xff, bytes, lowest);
            weyl += 8 * kWeyl;
        }
    } else {
        for (unsigned round = 0; 8 * round < count; ++round) {
            const std::size_t left = count - 8 * round;
            const auto lanes = static_cast<__mmask8>(left >= 8 ? 0xff : (1u << left) - 1);
            PeekEight(weyl, mixer, range, round, lanes, bytes, lowest);
            weyl += 8 * kWeyl;
        }
    }
    _mm512_storeu_si512(values, bytes);
    return _mm512_cmplt_epu64_mask(lowest, __m512i(range)) == 0;
}

#else

bool RandomSource::Lookahead::HasPeekWide() { return false; }

bool RandomSource::Lookahead::PeekWide(std::uint32_t n, std::size_t count,
                                       std::uint8_t (&values)[64]) const {
    return Peek(n, count, [&values](std::size_t i, std::uint32_t v) {
        values[i] = static_cast<std::uint8_t>(v);
    });
}

#endif

}  // namespace zebrovanta
