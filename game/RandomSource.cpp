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
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq");
}

// Eight 64-bit lanes. Plain operators on them compile to AVX-512 instructions in the functions
// built for it (GCC 12's intrinsics for shifts and multiplies warn inside their own headers).
typedef std::uint64_t Lanes __attribute__((vector_size(64)));

// Mix and Lemire's range step of eight draws at once. AVX-512 multiplies 64-bit lanes only to
// their low half, so the high half of Mix's 64x64 product is put together from the four 32x32
// products of the halves; the range step needs no more than two of those, n fitting in 32 bits.
__attribute__((target("avx512f,avx512dq"))) bool RandomSource::Lookahead::PeekWide(
    std::uint32_t n, std::size_t count, std::uint8_t* values) const {
    assert(n <= 256);
    constexpr std::uint64_t kHalf = 0xffffffffULL;
    const Lanes range = Lanes{} + n;
    Lanes weyl = state_ + Lanes{1, 2, 3, 4, 5, 6, 7, 8} * kWeyl;
    __mmask8 secondTry = 0;
    for (std::size_t i = 0; i < count; i += 8) {
        const auto lanes = static_cast<__mmask8>(count - i >= 8 ? 0xff : (1u << (count - i)) - 1);
        const Lanes a = weyl;
        const Lanes b = a ^ kMixer;
        const Lanes lowLow = (a & kHalf) * (b & kHalf);
        const Lanes lowHigh = (a & kHalf) * (b >> 32);
        const Lanes highLow = (a >> 32) * (b & kHalf);
        const Lanes highHigh = (a >> 32) * (b >> 32);
        // The middle 32-bit column with its carries: at most three numbers below 2^32.
        const Lanes middle = (lowLow >> 32) + (lowHigh & kHalf) + (highLow & kHalf);
        const Lanes x = (highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32)) ^ (a * b);
        // x * n: its high word is the value; its low word is Lemire's test for a second try.
        const Lanes value = ((x >> 32) * n + (((x & kHalf) * n) >> 32)) >> 32;
        secondTry |= _mm512_mask_cmplt_epu64_mask(lanes, __m512i(x * n), __m512i(range));
        _mm512_mask_cvtepi64_storeu_epi8(values + i, lanes, __m512i(value));
        weyl += 8 * kWeyl;
    }
    return secondTry == 0;
}

#else

bool RandomSource::Lookahead::HasPeekWide() { return false; }

bool RandomSource::Lookahead::PeekWide(std::uint32_t n, std::size_t count,
                                       std::uint8_t* values) const {
    return Peek(n, count, [values](std::size_t i, std::uint32_t v) {
        values[i] = static_cast<std::uint8_t>(v);
    });
}

#endif

}  // namespace zebrovanta
