#pragma once
// Rows of straight-alpha ARGB8888 pixels blended over a 32-bit target exactly as SDL's pixel-alpha
// blit does: each formula SDL's builds are known to blend with, run with the vector instructions
// the processor has (found at run time, so an x86_64 program without AVX2 still runs); and rows
// copied as SDL's copy without blending does. Which formula this machine's SDL uses is found by the
// compositor's probe (soft_compositor.h). Safe to call from any thread.
#include <cstdint>
#include <vector>

namespace pf {

// Per colour channel c, for a source alpha a from 1 to 254 (0 keeps the target pixel, 255 copies
// the source):
enum class BlendFormula {
  // (c_s * a >> 8) + (c_d * (255 - a) >> 8), alpha (a * 255 >> 8) + (a_d * (255 - a) >> 8): SDL's
  // SSE blit, on x86_64.
  ShiftEachTerm,
  // c_d + ((c_s - c_d) * a >> 8), the shift rounding down, which is (c_s * a + c_d * (256 - a)) >> 8;
  // alpha a + (a_d * (255 - a) >> 8): SDL's plain C blit, which Debian's arm64 SDL takes.
  Interpolate,
};
inline constexpr BlendFormula kBlendFormulas[] = {BlendFormula::ShiftEachTerm, BlendFormula::Interpolate};

// Plain C++; 4 pixels at a time with SSE2 or NEON; 8 with AVX2.
enum class BlendKernel { Plain, Sse2, Avx2, Neon };

using RowBlend = void (*)(const uint32_t* src, uint32_t* dst, int count);

// The kernels this processor runs, Plain first and the fastest last.
const std::vector<BlendKernel>& availableBlendKernels();
// `formula` run by `kernel`, which must be one of availableBlendKernels().
RowBlend rowBlend(BlendFormula formula, BlendKernel kernel);
// `formula` run by the fastest kernel available.
RowBlend fastestRowBlend(BlendFormula formula);

const char* blendFormulaName(BlendFormula formula);
const char* blendKernelName(BlendKernel kernel);

// Copies `count` ARGB8888 pixels over `dst` as SDL's copy without blending does: the alpha byte
// stays only where the target (`hasAlpha`) has one.
void copyRowLikeSdl(const uint32_t* src, uint32_t* dst, int count, bool hasAlpha);

}  // namespace pf
