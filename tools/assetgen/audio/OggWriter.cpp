/*
 * Encodes a stereo buffer with libvorbis at a variable bit rate and writes it to disk as one Ogg
 * stream. Samples go through the analysis state into blocks, blocks become packets, packets gather
 * in the Ogg stream, and finished pages are written to the file. Encoder owns the library's state
 * and frees it on every return path, while a failed page write ends the loop and makes the result
 * false.
 */
#include "audio/OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace assetgen::audio {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// libogg hands out a page as two separate pieces, which must reach the file in this order. A short
// write of either counts as failure.
bool writePage(std::FILE* file, const ogg_page& page) {
    return std::fwrite(page.header, 1, page.header_len, file) == static_cast<size_t>(page.header_len) &&
           std::fwrite(page.body, 1, page.body_len, file) == static_cast<size_t>(page.body_len);
}

// The libvorbis encoder state, cleared in the right order whatever happens.
struct Encoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    // Guards the destructor: until writeOggVorbis has set up dsp, block and stream, they hold
    // nothing that may be cleared.
    bool started = false;

    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Encoder() {
        if (started) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    // A copy would clear the same library memory a second time.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
};

}  // namespace

bool writeOggVorbis(const std::filesystem::path& path, const StereoBuffer& audio, uint32_t serial,
                    float quality) {
    Encoder enc;
    if (vorbis_encode_init_vbr(&enc.info, 2, kSampleRate, quality) != 0) {
        std::fprintf(stderr, "assetgen: the Vorbis encoder refused its settings for %s\n", path.c_str());
        return false;
    }
    // Opened only once the settings are accepted, so a refused quality leaves an existing file
    // untouched.
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
        return false;
    }
    vorbis_analysis_init(&enc.dsp, &enc.info);
    vorbis_block_init(&enc.dsp, &enc.block);
    ogg_stream_init(&enc.stream, static_cast<int>(serial));
    enc.started = true;

    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&enc.dsp, &enc.comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&enc.stream, &header);
    ogg_stream_packetin(&enc.stream, &commentHeader);
    ogg_stream_packetin(&enc.stream, &codeHeader);
    // Vorbis audio must begin on a fresh page, so the three headers are flushed out before any
    // samples go in.
    ogg_page page;
    bool ok = true;
    while (ogg_stream_flush(&enc.stream, &page) != 0) ok = ok && writePage(file.get(), page);

    constexpr long kChunk = 4096;
    long position = 0;
    bool ended = false;
    while (!ended && ok) {
        // For 10000 frames the counts are 4096, 4096, 1808 and then 0, which takes the branch that
        // signals the end.
        const long count = std::min(kChunk, audio.frames() - position);
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&enc.dsp, static_cast<int>(count));
            std::copy_n(audio.left.begin() + position, count, buffer[0]);
            std::copy_n(audio.right.begin() + position, count, buffer[1]);
            vorbis_analysis_wrote(&enc.dsp, static_cast<int>(count));
            position += count;
        } else {
            vorbis_analysis_wrote(&enc.dsp, 0);  // end of stream
        }
        while (vorbis_analysis_blockout(&enc.dsp, &enc.block) == 1) {
            vorbis_analysis(&enc.block, nullptr);
            vorbis_bitrate_addblock(&enc.block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&enc.dsp, &packet) != 0) {
                ogg_stream_packetin(&enc.stream, &packet);
                while (ogg_stream_pageout(&enc.stream, &page) != 0) {
                    ok = ok && writePage(file.get(), page);
                    if (ogg_page_eos(&page) != 0) ended = true;
                }
            }
        }
    }
    if (!ok) std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
    return ok;
}

}  // namespace assetgen::audio
