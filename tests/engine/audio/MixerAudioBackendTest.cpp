/*
 * Exercises the mixer back end on a real or dummy device: voices are started, queried and stopped
 * through the handles that Start returns, and the channel pool has to grow when more sounds play
 * than it first holds.
 */
#include <gtest/gtest.h>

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

}  // namespace
