/*
 * Turns a signal into a complete Ogg Vorbis file held in a string. Samples go in chunks into
 * libvorbis's analysis buffer, come back as packets, enter an Ogg stream and leave it as pages
 * appended to the output. The three header packets must go in first, and a zero-length write must
 * end the input before the last drain. The Encoder object owns the library state, so the early
 * return and the normal one both free it.
 */
#include "tools/soundgen/ogg_vorbis.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace soundgen {

namespace {

// Copies the page at once, because its header and body point into the stream's own storage, which
// later libogg calls reuse.
void appendPage(std::string& out, const ogg_page& page) {
  out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
  out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
}

// libvorbis's encoder state, taken down in reverse order of making.
struct Encoder {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
  // True once dsp, block and stream are set up; until then the destructor must not clear them.
  bool analysing = false;

  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  ~Encoder() {
    if (analysing) {
      ogg_stream_clear(&stream);
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
  // dsp and block hold pointers to sibling members and to heap memory, so a copy would point into
  // the old object and free the memory twice.
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  // Moves every finished packet into the stream and every full page into `out`.
  void drain(std::string& out) {
    ogg_packet packet;
    ogg_page page;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      // The null packet leaves the result to the bitrate engine, which hands out packets in the
      // loop below.
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page)) appendPage(out, page);
      }
    }
  }
};

}  // namespace

std::string encodeOggVorbis(const Signal& samples, const OggVorbisSettings& settings) {
  Encoder encoder;
  if (vorbis_encode_init_vbr(&encoder.info, 1, kSampleRate, settings.quality) != 0) return {};
  for (const auto& [key, value] : settings.tags)
    vorbis_comment_add_tag(&encoder.comment, key.c_str(), value.c_str());
  vorbis_analysis_init(&encoder.dsp, &encoder.info);
  vorbis_block_init(&encoder.dsp, &encoder.block);
  ogg_stream_init(&encoder.stream, static_cast<int>(settings.serial));
  encoder.analysing = true;

  std::string out;
  ogg_packet header, commentHeader, codeHeader;
  vorbis_analysis_headerout(&encoder.dsp, &encoder.comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&encoder.stream, &header);
  ogg_stream_packetin(&encoder.stream, &commentHeader);
  ogg_stream_packetin(&encoder.stream, &codeHeader);
  ogg_page page;
  while (ogg_stream_flush(&encoder.stream, &page))
    appendPage(out, page);  // audio starts on a page of its own

  constexpr std::size_t kChunk = 4096;
  // 10000 samples go in as 4096, 4096 and 1808.
  for (std::size_t at = 0; at < samples.size(); at += kChunk) {
    const std::size_t n = std::min(kChunk, samples.size() - at);
    float** buffer = vorbis_analysis_buffer(&encoder.dsp, static_cast<int>(n));
    for (std::size_t i = 0; i < n; ++i)
      buffer[0][i] = static_cast<float>(std::clamp(samples[at + i], -1.0, 1.0));
    vorbis_analysis_wrote(&encoder.dsp, static_cast<int>(n));
    encoder.drain(out);
  }
  // Zero marks the end of input: libvorbis then lets go of the samples it held back and flags the
  // last packet, and the final flush writes out a part-filled page.
  vorbis_analysis_wrote(&encoder.dsp, 0);
  encoder.drain(out);
  while (ogg_stream_flush(&encoder.stream, &page)) appendPage(out, page);
  return out;
}

}  // namespace soundgen
