#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/MixerAudioBackend.h"

using namespace engine;

namespace {

// Runs on whatever device SDL opens (the tests set SDL_AUDIODRIVER=dummy); skipped without one.
class MixerAudioBackendTest : public ::testing::Test {
  protected:
    // A skip raised in SetUp keeps the test body from running, so the bodies use mixer without a
    // null check.
    void SetUp() override {
        std::string error;
        mixer = MixerAudioBackend::Open(error);
        if (!mixer) {
            GTEST_SKIP() << "no sound device: " << error;
        }
    }
    std::unique_ptr<MixerAudioBackend> mixer;
    std::shared_ptr<const AudioClip> second = AudioClip::Silence("second", 1.0);
};

TEST_F(MixerAudioBackendTest, PlaysAndStopsAVoice) {
    AudioVoice voice = mixer->Start(second, false, 0.5f);
    ASSERT_TRUE(voice);
    EXPECT_TRUE(mixer->IsPlaying(voice));
    mixer->SetVolume(voice, 0.2f);
    mixer->Stop(voice);
    EXPECT_FALSE(mixer->IsPlaying(voice));
}

TEST_F(MixerAudioBackendTest, OpensMoreChannelsWhenAllAreBusy) {
    // Three more than the initial channels and one growth together, so a single growth of that
    // size is not enough.
    const int wanted = MixerAudioBackend::kInitialChannels + MixerAudioBackend::kChannelGrowth + 3;
    std::vector<AudioVoice> voices;
    for (int i = 0; i < wanted; ++i) {
        // Looping keeps the early voices busy while the later ones start, so no channel comes free
        // for reuse.
        voices.push_back(mixer->Start(second, true, 0.f));
        ASSERT_TRUE(voices.back()) << i;
    }
    EXPECT_GE(mixer->channelCount(), wanted);
    EXPECT_EQ(mixer->playingCount(), wanted);
    mixer->StopAll();
    EXPECT_EQ(mixer->playingCount(), 0);
    EXPECT_FALSE(mixer->IsPlaying(voices.front()));
}

// Writes interleaved stereo 16-bit samples at 44.1 kHz as a WAV file (the mixing format, so the
// clip loaded from it is mapped).
void WriteMixFormatWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples) {
    const auto data = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
    struct Field {
        std::uint32_t value;
        int bytes;
    };
    const Field fields[] = {{0x46464952u, 4}, {36 + data, 4},   {0x45564157u, 4}, {0x20746d66u, 4}, {16, 4},
                            {1, 2},           {2, 2},           {44100, 4},       {44100 * 4, 4},   {4, 2},
                            {16, 2},          {0x61746164u, 4}, {data, 4}};
    std::ofstream out(file, std::ios::binary);
    for (const Field& f : fields) {
        for (int i = 0; i < f.bytes; ++i) {
            out.put(static_cast<char>(f.value >> (8 * i) & 0xff));
        }
    }
    out.write(reinterpret_cast<const char*>(samples.data()), data);
}

// What the mixer puts out, captured after mixing.
std::vector<std::int16_t> gMixed;
void CaptureMix(void*, Uint8* stream, int len) {
    const auto* s = reinterpret_cast<const std::int16_t*>(stream);
    gMixed.insert(gMixed.end(), s, s + len / 2);
}

TEST_F(MixerAudioBackendTest, AMappedClipPlaysItsOwnSamplesAcrossMixBuffersAndLoops) {
    auto file = std::filesystem::temp_directory_path() / "horde_mixer_mapped_test.wav";
    // 3,001 frames: neither a mix buffer's multiple nor a page's, and no zero sample, so any
    // sample read from the wrong place or missing shows.
    std::vector<std::int16_t> samples(3001 * 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(1 + i * 7919 % 30000);
    }
    WriteMixFormatWav(file, samples);
    auto clip = AudioClip::Load(file, "mapped");
    std::filesystem::remove(file);  // the clip keeps its file open
    ASSERT_NE(clip, nullptr);
    ASSERT_TRUE(clip->mapped());

    gMixed.clear();
    Mix_SetPostMix(CaptureMix, nullptr);
    AudioVoice voice = mixer->Start(clip, true, 1.f);
    ASSERT_TRUE(voice);
    for (int wait = 0; wait < 200; ++wait) {
        SDL_LockAudio();
        const std::size_t got = gMixed.size();
        SDL_UnlockAudio();
        if (got >= samples.size() * 4) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    mixer->Stop(voice);
    Mix_SetPostMix(nullptr, nullptr);  // waits for the mixer; gMixed is ours again

    // Silence comes before the start and after the stop.
    const auto sound = [](std::int16_t v) { return v != 0; };
    const auto first = std::find_if(gMixed.begin(), gMixed.end(), sound);
    const auto last = std::find_if(gMixed.rbegin(), gMixed.rend(), sound).base();
    ASSERT_LT(first, last) << "nothing played";
    const std::size_t played = static_cast<std::size_t>(last - first);
    ASSERT_GE(played, samples.size() * 2) << "the clip did not loop";
    for (std::size_t i = 0; i < played; ++i) {
        ASSERT_EQ(first[static_cast<std::ptrdiff_t>(i)], samples[i % samples.size()]) << "sample " << i;
    }
}

}  // namespace
