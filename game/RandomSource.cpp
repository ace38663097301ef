#include "RandomSource.h"

#include <array>
#include <cassert>
#include <chrono>

#include "VectorPaths.h"

#ifdef ZEBROVANTA_X86_64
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
           __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi");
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

// Mix and Lemire's range step of eight draws at once. AVX-512 multiplies 64-bit lanes only to
// their low half, and slowly, so Mix's 64x64 product is put together from the four 32x32
// products of the halves (the high word as in Hacker's Delight's mulhu). Of x, the mixed draw,
// only the high half is multiplied by n, n fitting in 32 bits: the value is then the high word of
// that product, except where its low word is so near 2^32 that the low half's product (below
// n * 2^32) could carry into it. Exactly there, and nowhere else, can Lemire's test for a second
// try fire too, so one test covers both: the low words plus n - 1, wrapped to 32 bits, below n.
// lowest keeps the least of them, in the even 32-bit lanes. Returns the products, whose high
// words are the values: below 2^40, n being at most 256.
__attribute__((target("avx512f,avx512dq,avx512bw"), always_inline)) inline Lanes PeekEight(
    Lanes weyl, Lanes mixer, Lanes range, __m512i& lowest) {
    constexpr std::uint64_t kHalf = 0xffffffffULL;
    const Lanes a = weyl;
    const Lanes b = a ^ mixer;
    const Lanes lowLow = Product32(a, b);
    const Lanes lowHigh = Product32(a, b >> 32);
    const Lanes highLow = Product32(a >> 32, b);
    const Lanes highHigh = Product32(a >> 32, b >> 32);
    // The columns with their carries: neither sum can overflow 64 bits.
    const Lanes t = highLow + (lowLow >> 32);
    const Lanes w = (t & kHalf) + lowHigh;  // its low half is the product's bits 32..63
    const Lanes high = highHigh + (t >> 32) + (w >> 32);
    // x's high half (Mix's two words xored) in the low 32 bits; the lane's high bits are not
    // read by the 32-bit multiply.
    const Lanes xHigh = (high >> 32) ^ w;
    const Lanes top = Product32(xHigh, range);
    const __m512i nearCarry = _mm512_add_epi32(__m512i(top), __m512i(range - 1));
    lowest = _mm512_mask_min_epu32(lowest, 0x5555, lowest, nearCarry);
    return top;
}

namespace {

// Where PeekWide's packed register holds draw d (round d / 8, lane d % 8): rounds 0, 2, 4, 6 in
// bytes 0..3 of the lane's word, rounds 1, 3, 5, 7 in bytes 4..7.
constexpr std::array<std::uint8_t, 64> MakeDrawOrder() {
    std::array<std::uint8_t, 64> index{};
    for (std::size_t d = 0; d < 64; ++d) {
        const std::size_t round = d / 8, lane = d % 8;
        index[d] = static_cast<std::uint8_t>(8 * lane + round / 2 + 4 * (round % 2));
    }
    return index;
}
constexpr std::array<std::uint8_t, 64> kDrawOrder = MakeDrawOrder();

}  // namespace

// Always all eight rounds, unrolled, whatever count: the run only asks for whole blocks, and the
// draws past count are values with no meaning (they may only send a block down the exact road
// for nothing, at odds of a few in 2^32). The rounds' values are gathered in one register by
// shifts and ors (each product's high word is its value, its bits above the value's byte zero)
// and put in draw order by one byte permute.
__attribute__((target("avx512f,avx512dq,avx512bw,avx512vbmi"))) bool
RandomSource::Lookahead::PeekWide(std::uint32_t n, std::size_t count,
                                  std::uint8_t (&values)[64]) const {
    assert(n >= 1 && n <= 256 && count <= 64);
    const Lanes range = Lanes{} + n;
    const Lanes mixer = Lanes{} + kMixer;
    Lanes weyl = state_ + Lanes{1, 2, 3, 4, 5, 6, 7, 8} * kWeyl;
    __m512i lowest = _mm512_set1_epi32(-1);
    Lanes top[8];
#pragma GCC unroll 8
    for (unsigned round = 0; round < 8; ++round) {
        top[round] = PeekEight(weyl, mixer, range, lowest);
        weyl += 8 * kWeyl;
    }
    constexpr std::uint64_t kHighWord = 0xffffffff00000000ULL;
    const Lanes pair01 = (top[0] >> 32) | (top[1] & kHighWord);
    const Lanes pair23 = (top[2] >> 32) | (top[3] & kHighWord);
    const Lanes pair45 = (top[4] >> 32) | (top[5] & kHighWord);
    const Lanes pair67 = (top[6] >> 32) | (top[7] & kHighWord);
    const Lanes packed = (pair01 | pair23 << 8) | (pair45 | pair67 << 8) << 16;
    _mm512_storeu_si512(
        values, _mm512_maskz_permutexvar_epi8(~__mmask64{0}, _mm512_loadu_si512(kDrawOrder.data()),
                                              __m512i(packed)));
    if (_mm512_mask_cmplt_epu32_mask(0x5555, lowest, _mm512_set1_epi32(static_cast<int>(n))) == 0)
        return true;
    // A value that may carry, or a draw that may need a second try (a few in 2^32 of blocks):
    // the one-at-a-time road decides exactly, and gives the values.
    return Peek(n, count, [&values](std::size_t i, std::uint32_t v) {
        values[i] = static_cast<std::uint8_t>(v);
    });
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
