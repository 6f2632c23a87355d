/*
 * Builds WAV files byte by byte in memory and checks what the decoder and the clip loader make of
 * them: 16-bit stereo at 44.1 kHz comes through sample for sample, other shapes are converted to
 * it, and unreadable input gives a reason or a null clip. The decoder tests hand their bytes
 * straight to DecodeAudio, while the clip tests go through a temporary directory because
 * AudioClip::Load takes a path. Each clip test has its own directory name, so they don't touch
 * each other's files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// WAV numbers are stored low byte first, so 44100 (0xAC44) goes out as 44 AC, whatever the host's
// own byte order.
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xffff));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}
// Copies exactly four characters and no terminator, so a tag has to be at least four long ("fmt "
// needs its space).
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

// A PCM WAV file of the given shape holding `data`.
std::vector<std::uint8_t> Wav(int channels, int rate, int bits, const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> out;
    PutTag(out, "RIFF");
    // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of the "fmt " chunk and
    // 8 of the "data" header make 36, plus the samples.
    Put32(out, static_cast<std::uint32_t>(36 + data.size()));
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    // Length of the "fmt " body, the six fields below: 2 + 2 + 4 + 4 + 2 + 2 bytes. The 1 that
    // comes first means plain PCM.
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, static_cast<std::uint16_t>(channels));
    Put32(out, static_cast<std::uint32_t>(rate));
    // Bytes per second, then bytes per frame: 16-bit stereo at 44100 gives 176400 and 4.
    Put32(out, static_cast<std::uint32_t>(rate * channels * bits / 8));
    Put16(out, static_cast<std::uint16_t>(channels * bits / 8));
    Put16(out, static_cast<std::uint16_t>(bits));
    PutTag(out, "data");
    Put32(out, static_cast<std::uint32_t>(data.size()));
    // No pad byte is added, so `data` should have an even size, as RIFF chunks are aligned to two
    // bytes.
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// Writes `bytes` to `file` and loads it as a clip.
std::shared_ptr<const AudioClip> LoadWritten(const std::filesystem::path& file,
                                             const std::vector<std::uint8_t>& bytes, const char* name) {
    // The stream is a temporary that closes at the end of this statement, so the bytes are on file
    // before Load opens it.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return AudioClip::Load(file, name);
}

TEST(AudioDecoder, StereoAtTheMixingRatePassesThroughUnchanged) {
    // Both ends of the 16-bit range are in here, so a pass through scaling or clipping would show.
    std::vector<std::int16_t> samples = {0, 0, 1000, -1000, 32767, -32768, 5, 7};
    std::vector<std::uint8_t> data(samples.size() * 2);
    std::memcpy(data.data(), samples.data(), data.size());
    DecodeResult result = DecodeAudio(Wav(2, 44100, 16, data));
    ASSERT_TRUE(result.samples) << result.error;
    EXPECT_EQ(*result.samples, samples);
}

TEST(AudioDecoder, OtherRatesAndWidthsAreConvertedToTheMixingFormat) {
    // A quarter of a second of 8-bit mono at 22.05 kHz becomes a quarter of a second of stereo.
    std::vector<std::uint8_t> data(22050 / 4, 200);
    DecodeResult result = DecodeAudio(Wav(1, 22050, 8, data));
    ASSERT_TRUE(result.samples) << result.error;
    auto clip = AudioClip::FromSamples("converted", *result.samples);
    // 5512 frames at 22050 Hz last 0.24998 s; the tolerance leaves the resampler about 220 frames
    // at 44.1 kHz.
    EXPECT_NEAR(clip->length(), 0.25, 0.005);
    // 200 in unsigned 8-bit is +72/128 of full scale, in both channels.
    std::size_t middle = clip->frames() / 2 * 2;
    EXPECT_NEAR((*result.samples)[middle], 72 * 256, 300);
    EXPECT_EQ((*result.samples)[middle], (*result.samples)[middle + 1]);
}

TEST(AudioDecoder, BadFilesSayWhy) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    std::vector<std::uint8_t> truncated = Wav(2, 44100, 16, std::vector<std::uint8_t>(400, 1));
    // 30 bytes keep the RIFF and WAVE tags but end 10 bytes into the 16-byte "fmt " body, so the
    // data is recognised as WAV and then fails to parse.
    truncated.resize(30);
    // Starts with the Ogg page marker but is far shorter than a page header, so it must fail as
    // Ogg and not as an unknown format.
    std::vector<std::uint8_t> ogg = {'O', 'g', 'g', 'S', 0, 2, 0, 0};
    const Case cases[] = {
        {"empty", {}, "neither a WAV nor an Ogg Vorbis file"},
        {"text", {'h', 'e', 'l', 'l', 'o'}, "neither a WAV nor an Ogg Vorbis file"},
        {"truncated header", truncated, "not a readable WAV file"},
        {"broken ogg", ogg, "not a readable Ogg Vorbis file"},
    };
    for (const auto& c : cases) {
        DecodeResult result = DecodeAudio(c.bytes);
        EXPECT_FALSE(result.samples) << c.what;
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.what << ": " << result.error;
    }
}

TEST(AudioClip, LoadNamesTheFileThatFailed) {
    auto dir = std::filesystem::temp_directory_path() / "horde_audio_clip_test";
    std::filesystem::create_directories(dir);
    auto file = dir / "broken.wav";
    std::ofstream(file) << "not a sound";
    // Has to exist before the loads, whose messages it collects; one capture serves both failures.
    LogCapture log;
    EXPECT_EQ(AudioClip::Load(file, "broken"), nullptr);
    EXPECT_TRUE(log.Contains("broken.wav"));
    EXPECT_EQ(AudioClip::Load(dir / "missing.wav", "missing"), nullptr);
    EXPECT_TRUE(log.Contains("can't open"));
    std::filesystem::remove_all(dir);
}

TEST(AudioClip, MixFormatFilesArePlayedFromTheFileAndOthersDecoded) {
    auto dir = std::filesystem::temp_directory_path() / "horde_audio_clip_map_test";
    std::filesystem::create_directories(dir);
    const std::vector<std::int16_t> samples = {1, -1, 300, -300, 32767, -32768};
    std::vector<std::uint8_t> data(samples.size() * 2);
    std::memcpy(data.data(), samples.data(), data.size());
    std::vector<std::uint8_t> withList = Wav(2, 44100, 16, data);
    // An odd-sized chunk between "fmt " and "data" (padded to even) must be stepped over.
    std::vector<std::uint8_t> list;
    PutTag(list, "LIST");
    Put32(list, 3);
    list.insert(list.end(), {'a', 'b', 'c', 0});
    // Offset 36 is the end of the "fmt " chunk (12 bytes of RIFF header + 24), so the list lands
    // right before "data".
    withList.insert(withList.begin() + 36, list.begin(), list.end());
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        // All the cases carry the same six samples: three frames when read as stereo, six when
        // each mono sample becomes a frame of its own.
        std::size_t frames;
    };
    const Case cases[] = {
        {"stereo 44.1 kHz", Wav(2, 44100, 16, data), 3},
        {"with a list chunk", withList, 3},
        {"mono, decoded", Wav(1, 44100, 16, data), 6},
    };
    for (const Case& c : cases) {
        auto clip = LoadWritten(dir / "clip.wav", c.bytes, c.name);
        std::filesystem::remove(dir / "clip.wav");  // a mapped clip keeps its pages
        ASSERT_NE(clip, nullptr) << c.name;
        EXPECT_EQ(clip->frames(), c.frames) << c.name;
        // Three frames mark the stereo cases. The mono clip holds each sample twice, so it can't
        // equal the source.
        if (c.frames == 3) {
            EXPECT_EQ(std::vector<std::int16_t>(clip->samples().begin(), clip->samples().end()), samples)
                << c.name;
        }
    }
    std::filesystem::remove_all(dir);
}

// Resident kilobytes of the mapping that holds `address`, from /proc/self/smaps.
long ResidentKb(const void* address) {
    std::ifstream smaps("/proc/self/smaps");
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        unsigned long lo = 0, hi = 0;
        // Field lines don't match both numbers: "AnonHugePages:" gives a hex A and then no dash,
        // so sscanf returns 1.
        if (std::sscanf(line.c_str(), "%lx-%lx ", &lo, &hi) == 2) {  // a mapping's first line
            inside = at >= lo && at < hi;
        } else if (inside && line.rfind("Rss:", 0) == 0) {
            // stol skips the blanks after "Rss:" and stops before "kB".
            return std::stol(line.substr(4));
        }
    }
    // The address is in no listed mapping, or smaps could not be read; -1 keeps that apart from a
    // true 0.
    return -1;
}

TEST(AudioClip, CopiedBytesAreTheSamplesAndAMappedClipStaysOutOfMemory) {
    auto dir = std::filesystem::temp_directory_path() / "horde_audio_clip_copy_test";
    std::filesystem::create_directories(dir);
    std::vector<std::int16_t> samples(1 << 19);  // 1 MB
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The multiplier is odd, so the values repeat only after 65536 samples and a stretch
        // copied from a wrong offset shows.
        samples[i] = static_cast<std::int16_t>(i * 7919);
    }
    std::vector<std::uint8_t> data(samples.size() * 2);
    std::memcpy(data.data(), samples.data(), data.size());
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        bool mapped;
    };
    const Case cases[] = {
        {"stereo 44.1 kHz, mapped", Wav(2, 44100, 16, data), true},
        {"mono, decoded", Wav(1, 44100, 16, data), false},
    };
    for (const Case& c : cases) {
        auto clip = LoadWritten(dir / "clip.wav", c.bytes, c.name);
        ASSERT_NE(clip, nullptr) << c.name;
        ASSERT_EQ(clip->mapped(), c.mapped) << c.name;
        // Read in odd stretches, as a mixer would, with one crossing every page boundary.
        const std::size_t bytes = clip->samples().size_bytes();
        std::vector<std::int16_t> copied(bytes / 2);
        for (std::size_t at = 0; at < bytes;) {
            // 4100 is four more than a 4 KB page, so each full stretch crosses a page boundary at
            // a shifting offset. The last one is cut to what is left, 3076 bytes for the stereo
            // clip.
            const std::size_t count = std::min<std::size_t>(4100, bytes - at);
            clip->CopyBytes(at, reinterpret_cast<std::uint8_t*>(copied.data()) + at, count);
            at += count;
        }
        if (c.mapped) {
            EXPECT_EQ(copied, samples) << c.name;
            // This must come before the comparison below, which reads through samples() and so
            // pulls the pages into memory. data() only takes the address; 0 KB shows that
            // CopyBytes did not read through the mapping.
            EXPECT_EQ(ResidentKb(clip->samples().data()), 0) << c.name;
        }
        EXPECT_EQ(copied, std::vector<std::int16_t>(clip->samples().begin(), clip->samples().end()))
            << c.name;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
