/*
 * Blends rows of straight-alpha 32-bit pixels over a target, using one of two rounding formulas.
 * blendPixel() defines the result for one pixel, and the vector kernels repeat its arithmetic in
 * 16-bit lanes, so the choice of kernel changes speed but not pixels. rowBlend() turns a formula
 * and a kernel into a function pointer, and fastestRowBlend() takes the last kernel the processor
 * was found to support. A change to either formula has to be made in the scalar code and in each
 * vector half-blend alike.
 */
#include "platform/render/row_blend.h"

#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#define COOKING_BLEND_X86 1
#endif
#if defined(__aarch64__)
#include <arm_neon.h>
#endif

namespace pf {

namespace {

template <BlendFormula F>
inline uint32_t blendPixel(uint32_t s, uint32_t d) {
  uint32_t a = s >> 24;
  // Both shortcuts affect the result, not just the speed: the formulas divide by 256, so an opaque
  // source channel of 255 over 0 would come out as 254, and a clear source would lower a target
  // alpha of 255 to 254.
  if (a == 0) return d;
  if (a == 255) return s;
  uint32_t ia = 255 - a;
  uint32_t alpha = 0, g = 0, rb = 0;
  if constexpr (F == BlendFormula::ShiftEachTerm) {
    // Each product is shifted and masked before the sum, so both terms round down separately.
    // Source 200 over target 100 at alpha 128 gives 100 + 49 = 149, where Interpolate gives 38400
    // >> 8 = 150.
    rb = ((((s & 0xFF00FFu) * a) >> 8) & 0xFF00FFu) + ((((d & 0xFF00FFu) * ia) >> 8) & 0xFF00FFu);
    g = ((((s >> 8) & 0xFFu) * a) >> 8) + ((((d >> 8) & 0xFFu) * ia) >> 8);
    // The source term comes to a - 1, so an opaque target loses a little alpha: at alpha 128 it
    // becomes 127 + 126 = 253.
    alpha = ((a * 255) >> 8) + (((d >> 24) * ia) >> 8);
  } else {
    // Red and blue side by side: each lane's sum stays below 65281, so neither spills into the other.
    rb = (((s & 0xFF00FFu) * a + (d & 0xFF00FFu) * (ia + 1)) >> 8) & 0xFF00FFu;
    g = (((s >> 8) & 0xFFu) * a + ((d >> 8) & 0xFFu) * (ia + 1)) >> 8;
    // Alpha uses ia, not ia + 1 as the colours do; this is why the vector kernels give alpha lanes
    // their own multipliers.
    alpha = a + (((d >> 24) * ia) >> 8);
  }
  return (alpha << 24) | (g << 8) | rb;
}

template <BlendFormula F>
void blendRowPlain(const uint32_t* src, uint32_t* dst, int count) {
  for (int i = 0; i < count; ++i) dst[i] = blendPixel<F>(src[i], dst[i]);
}

// The vector kernels widen each channel to 16 bits and multiply the source by `ms`, the target by
// `md`, lane by lane (alpha lanes have multipliers of their own):
//   ShiftEachTerm: (s * ms >> 8) + (d * md >> 8), ms = a (alpha lanes 255), md = 255 - a
//   Interpolate:   (s * ms + d * md) >> 8,        ms = a (alpha lanes 256), md = 256 - a (alpha lanes 255 -
//   a)
// Every product and sum stays below 65536.

#if defined(COOKING_BLEND_X86)

template <BlendFormula F>
inline __m128i blendHalfSse2(__m128i s, __m128i d, __m128i a, __m128i alphaLanes) {
  const __m128i all255 = _mm_set1_epi16(0xFF);
  if constexpr (F == BlendFormula::ShiftEachTerm) {
    __m128i ms = _mm_or_si128(a, _mm_and_si128(alphaLanes, all255));
    // For a in 0..255, flipping the low eight bits equals 255 - a.
    __m128i md = _mm_xor_si128(a, all255);
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, ms), 8),
                         _mm_srli_epi16(_mm_mullo_epi16(d, md), 8));
  } else {
    const __m128i ones = _mm_set1_epi16(1);
    // The alpha lanes are cleared of a before 256 is put in, since a | 256 would be 256 + a.
    __m128i ms =
        _mm_or_si128(_mm_andnot_si128(alphaLanes, a), _mm_and_si128(alphaLanes, _mm_set1_epi16(256)));
    // The extra one goes to colour lanes only, making 256 - a there and leaving 255 - a for alpha.
    __m128i md = _mm_add_epi16(_mm_xor_si128(a, all255), _mm_andnot_si128(alphaLanes, ones));
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(s, ms), _mm_mullo_epi16(d, md)), 8);
  }
}

template <BlendFormula F>
void blendRowSse2(const uint32_t* src, uint32_t* dst, int count) {
  const __m128i zero = _mm_setzero_si128();
  // Arguments run from the highest lane down, so lanes 3 and 7 are marked: the alpha of each of
  // the two pixels in a half.
  const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  const __m128i opaque = _mm_set1_epi32(255);
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    __m128i alpha = _mm_srli_epi32(s, 24);
    __m128i isClear = _mm_cmpeq_epi32(alpha, zero);
    // Four clear pixels leave the target as it is, without reading or writing it.
    if (_mm_movemask_epi8(isClear) == 0xFFFF) continue;
    __m128i isOpaque = _mm_cmpeq_epi32(alpha, opaque);
    if (_mm_movemask_epi8(isOpaque) == 0xFFFF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
      continue;
    }
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    __m128i sLo = _mm_unpacklo_epi8(s, zero), sHi = _mm_unpackhi_epi8(s, zero);
    __m128i dLo = _mm_unpacklo_epi8(d, zero), dHi = _mm_unpackhi_epi8(d, zero);
    // Copies lane 3 over lanes 0 to 3 and lane 7 over lanes 4 to 7, so each channel is multiplied
    // by its own pixel's alpha.
    __m128i aLo = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sLo, 0xFF), 0xFF);
    __m128i aHi = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sHi, 0xFF), 0xFF);
    __m128i out = _mm_packus_epi16(blendHalfSse2<F>(sLo, dLo, aLo, alphaLanes),
                                   blendHalfSse2<F>(sHi, dHi, aHi, alphaLanes));
    // In a mixed group the formula has also run on opaque and clear pixels, so those are put back
    // exactly, as blendPixel() does by returning early.
    out = _mm_or_si128(_mm_andnot_si128(isOpaque, out), _mm_and_si128(isOpaque, s));
    out = _mm_or_si128(_mm_andnot_si128(isClear, out), _mm_and_si128(isClear, d));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
  }
  for (; i < count; ++i) dst[i] = blendPixel<F>(src[i], dst[i]);
}

// The target attribute lets this compile without AVX2 being enabled for the whole build; it may
// run only on a processor that has it, which findKernels() checks.
template <BlendFormula F>
__attribute__((target("avx2"))) inline __m256i blendHalfAvx2(__m256i s, __m256i d, __m256i a,
                                                             __m256i alphaLanes) {
  const __m256i all255 = _mm256_set1_epi16(0xFF);
  if constexpr (F == BlendFormula::ShiftEachTerm) {
    __m256i ms = _mm256_or_si256(a, _mm256_and_si256(alphaLanes, all255));
    __m256i md = _mm256_xor_si256(a, all255);
    return _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(s, ms), 8),
                            _mm256_srli_epi16(_mm256_mullo_epi16(d, md), 8));
  } else {
    const __m256i ones = _mm256_set1_epi16(1);
    __m256i ms = _mm256_or_si256(_mm256_andnot_si256(alphaLanes, a),
                                 _mm256_and_si256(alphaLanes, _mm256_set1_epi16(256)));
    __m256i md = _mm256_add_epi16(_mm256_xor_si256(a, all255), _mm256_andnot_si256(alphaLanes, ones));
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(s, ms), _mm256_mullo_epi16(d, md)), 8);
  }
}

// The unpacks and the pack work within each 128-bit half, so the pixels keep their order.
template <BlendFormula F>
__attribute__((target("avx2"))) void blendRowAvx2(const uint32_t* src, uint32_t* dst, int count) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i alphaLanes = _mm256_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0);
  const __m256i opaque = _mm256_set1_epi32(255);
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
    __m256i alpha = _mm256_srli_epi32(s, 24);
    __m256i isClear = _mm256_cmpeq_epi32(alpha, zero);
    // The mask has one bit for each of 32 bytes, so all set reads as -1 in an int.
    if (_mm256_movemask_epi8(isClear) == -1) continue;
    __m256i isOpaque = _mm256_cmpeq_epi32(alpha, opaque);
    if (_mm256_movemask_epi8(isOpaque) == -1) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), s);
      continue;
    }
    __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
    __m256i sLo = _mm256_unpacklo_epi8(s, zero), sHi = _mm256_unpackhi_epi8(s, zero);
    __m256i dLo = _mm256_unpacklo_epi8(d, zero), dHi = _mm256_unpackhi_epi8(d, zero);
    __m256i aLo = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(sLo, 0xFF), 0xFF);
    __m256i aHi = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(sHi, 0xFF), 0xFF);
    __m256i out = _mm256_packus_epi16(blendHalfAvx2<F>(sLo, dLo, aLo, alphaLanes),
                                      blendHalfAvx2<F>(sHi, dHi, aHi, alphaLanes));
    out = _mm256_blendv_epi8(out, s, isOpaque);
    out = _mm256_blendv_epi8(out, d, isClear);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), out);
  }
  // Up to seven pixels remain. A row of 15 is done as 8 here, then 4 in the SSE2 loop and 3 by
  // blendPixel().
  blendRowSse2<F>(src + i, dst + i, count - i);
}

#endif  // COOKING_BLEND_X86

#if defined(__aarch64__)

template <BlendFormula F>
inline uint16x8_t blendHalfNeon(uint16x8_t s, uint16x8_t d, uint16x8_t a, uint16x8_t alphaLanes) {
  const uint16x8_t all255 = vdupq_n_u16(255);
  if constexpr (F == BlendFormula::ShiftEachTerm) {
    // vbslq takes the second argument where the mask bits are set and the third elsewhere.
    uint16x8_t ms = vbslq_u16(alphaLanes, all255, a);
    uint16x8_t md = vsubq_u16(all255, a);
    return vaddq_u16(vshrq_n_u16(vmulq_u16(s, ms), 8), vshrq_n_u16(vmulq_u16(d, md), 8));
  } else {
    uint16x8_t ms = vbslq_u16(alphaLanes, vdupq_n_u16(256), a);
    uint16x8_t md = vbslq_u16(alphaLanes, vsubq_u16(all255, a), vsubq_u16(vdupq_n_u16(256), a));
    return vshrq_n_u16(vmlaq_u16(vmulq_u16(s, ms), d, md), 8);
  }
}

template <BlendFormula F>
void blendRowNeon(const uint32_t* src, uint32_t* dst, int count) {
  const uint16x8_t alphaLanes = {0, 0, 0, 0xFFFF, 0, 0, 0, 0xFFFF};
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    uint32x4_t s = vld1q_u32(src + i);
    uint32x4_t alpha = vshrq_n_u32(s, 24);
    uint32x4_t isClear = vceqq_u32(alpha, vdupq_n_u32(0));
    // Each comparison lane is zero or all ones, so a nonzero minimum means that all four pixels
    // matched.
    if (vminvq_u32(isClear) != 0) continue;
    uint32x4_t isOpaque = vceqq_u32(alpha, vdupq_n_u32(255));
    if (vminvq_u32(isOpaque) != 0) {
      vst1q_u32(dst + i, s);
      continue;
    }
    uint32x4_t d = vld1q_u32(dst + i);
    uint8x16_t s8 = vreinterpretq_u8_u32(s), d8 = vreinterpretq_u8_u32(d);
    // Multiplying by 0x01010101 repeats the alpha in all four bytes: 0x80 becomes 0x80808080.
    uint8x16_t a8 = vreinterpretq_u8_u32(vmulq_n_u32(alpha, 0x01010101u));
    uint16x8_t lo = blendHalfNeon<F>(vmovl_u8(vget_low_u8(s8)), vmovl_u8(vget_low_u8(d8)),
                                     vmovl_u8(vget_low_u8(a8)), alphaLanes);
    uint16x8_t hi = blendHalfNeon<F>(vmovl_high_u8(s8), vmovl_high_u8(d8), vmovl_high_u8(a8), alphaLanes);
    // Narrowing keeps the low byte of each lane, which loses nothing because the blended values
    // stay within 255.
    uint32x4_t out = vreinterpretq_u32_u8(vcombine_u8(vmovn_u16(lo), vmovn_u16(hi)));
    out = vbslq_u32(isOpaque, s, out);
    out = vbslq_u32(isClear, d, out);
    vst1q_u32(dst + i, out);
  }
  for (; i < count; ++i) dst[i] = blendPixel<F>(src[i], dst[i]);
}

#endif  // __aarch64__

template <BlendFormula F>
RowBlend kernelOf(BlendKernel kernel) {
  switch (kernel) {
#if defined(COOKING_BLEND_X86)
    case BlendKernel::Sse2:
      return blendRowSse2<F>;
    case BlendKernel::Avx2:
      return blendRowAvx2<F>;
#endif
#if defined(__aarch64__)
    case BlendKernel::Neon:
      return blendRowNeon<F>;
#endif
    // A kernel that isn't built for this processor family falls back to the plain loop, so the
    // pointer is never null.
    default:
      return blendRowPlain<F>;
  }
}

std::vector<BlendKernel> findKernels() {
  // Order matters: kernels are added from slowest to fastest, because fastestRowBlend() takes the
  // last. Plain is there from the start, so the list is never empty.
  std::vector<BlendKernel> kernels{BlendKernel::Plain};
#if defined(COOKING_BLEND_X86)
  __builtin_cpu_init();
  if (__builtin_cpu_supports("sse2")) kernels.push_back(BlendKernel::Sse2);
  if (__builtin_cpu_supports("avx2")) kernels.push_back(BlendKernel::Avx2);
#endif
#if defined(__aarch64__)
  kernels.push_back(BlendKernel::Neon);
#endif
  return kernels;
}

}  // namespace

const std::vector<BlendKernel>& availableBlendKernels() {
  // The processor is asked once, on the first call; C++ makes this initialisation safe across
  // threads.
  static const std::vector<BlendKernel> kernels = findKernels();
  return kernels;
}

RowBlend rowBlend(BlendFormula formula, BlendKernel kernel) {
  // Turns the runtime formula into a template argument, so the inner loops carry no branch on it.
  return formula == BlendFormula::ShiftEachTerm ? kernelOf<BlendFormula::ShiftEachTerm>(kernel)
                                                : kernelOf<BlendFormula::Interpolate>(kernel);
}

RowBlend fastestRowBlend(BlendFormula formula) {
  return rowBlend(formula, availableBlendKernels().back());
}

const char* blendFormulaName(BlendFormula formula) {
  return formula == BlendFormula::ShiftEachTerm ? "shift-each-term" : "interpolate";
}

const char* blendKernelName(BlendKernel kernel) {
  switch (kernel) {
    case BlendKernel::Sse2:
      return "SSE2";
    case BlendKernel::Avx2:
      return "AVX2";
    case BlendKernel::Neon:
      return "NEON";
    default:
      return "plain";
  }
}

void copyRowLikeSdl(const uint32_t* src, uint32_t* dst, int count, bool hasAlpha) {
  if (hasAlpha) {
    std::memcpy(dst, src, size_t(count) * 4);
    return;
  }
  // The colour without its alpha byte, four pixels at a time (a window surface has no alpha).
  int i = 0;
#if defined(COOKING_BLEND_X86)
  // Clears the top byte: 0xFF123456 is stored as 0x00123456.
  const __m128i colour = _mm_set1_epi32(0xFFFFFF);
  for (; i + 4 <= count; i += 4) {
    __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_and_si128(p, colour));
  }
#elif defined(__aarch64__)
  const uint32x4_t colour = vdupq_n_u32(0xFFFFFF);
  for (; i + 4 <= count; i += 4) vst1q_u32(dst + i, vandq_u32(vld1q_u32(src + i), colour));
#endif
  // Finishes the last pixels of a row, or does the whole row where neither vector branch was
  // built.
  for (; i < count; ++i) dst[i] = src[i] & 0xFFFFFFu;
}

}  // namespace pf
