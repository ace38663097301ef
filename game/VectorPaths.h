#pragma once
// Which processor-specific roads the game's inner loops may take. Every one has a plain road
// beside it, written for any processor, that gives exactly the same results: the line
// evaluation and the symbol counts compare the reel window sixteen cells at a time with SSE2
// where the compiler targets it (every x86-64) and cell by cell elsewhere; the draws computed
// ahead and their filing use AVX-512 where the processor has it, asked at run time.
//
// ZEBROVANTA_PLAIN_VECTORS (the CMake option of that name) forces the plain roads on any
// processor, so the tests can hold them to the same answers where the fast roads exist too.

#if !defined(ZEBROVANTA_PLAIN_VECTORS) && defined(__SSE2__)
#define ZEBROVANTA_SSE2 1
#endif

#if !defined(ZEBROVANTA_PLAIN_VECTORS) && defined(__x86_64__) && defined(__GNUC__)
#define ZEBROVANTA_X86_64 1
#endif
