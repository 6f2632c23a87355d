/*
 * Checks channel handling and voice lifetimes of the silent backend on a clock the tests set by
 * hand, so no test waits for real time. Assigning `now` moves time for the backend, which asks the
 * fixture's lambda for it. Directed cases cover clip length, loops, stale voices and empty clips,
 * and a seeded random run then compares the chosen channel with a plain scan.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/audio/SilentAudioBackend.h"

using namespace engine;

namespace {

class SilentAudioBackendTest : public ::testing::Test {
  protected:
    double now = 0.0;
    // Captures the fixture and not a value, so each call sees the current `now`. `now` is declared
    // first and is therefore initialised before the backend can ask for it.
    SilentAudioBackend backend{[this] { return now; }};
    std::shared_ptr<const AudioClip> halfSecond = AudioClip::Silence("half", 0.5);
};

TEST_F(SilentAudioBackendTest, AVoicePlaysForItsClipsLength) {
    AudioVoice voice = backend.Start(halfSecond, false, 1.f);
    ASSERT_TRUE(voice);
    now = 0.49;
    EXPECT_TRUE(backend.IsPlaying(voice));
    // The end is exclusive: started at 0 with a length of 0.5, the voice is already over at
    // exactly 0.5.
    now = 0.5;
    EXPECT_FALSE(backend.IsPlaying(voice));
}

TEST_F(SilentAudioBackendTest, ALoopPlaysUntilStopped) {
    AudioVoice voice = backend.Start(halfSecond, true, 1.f);
    now = 100.0;
    EXPECT_TRUE(backend.IsPlaying(voice));
    backend.Stop(voice);
    EXPECT_FALSE(backend.IsPlaying(voice));
    EXPECT_EQ(backend.StateOf(0).clip, nullptr);
}

TEST_F(SilentAudioBackendTest, ChannelsGrowWhenAllAreBusyAndFinishedOnesAreReused) {
    AudioVoice a = backend.Start(halfSecond, true, 1.f);
    AudioVoice b = backend.Start(halfSecond, false, 1.f);
    AudioVoice c = backend.Start(halfSecond, true, 0.25f);
    EXPECT_EQ(backend.channelCount(), 3);
    EXPECT_EQ(backend.playingCount(), 3);
    EXPECT_FLOAT_EQ(backend.StateOf(2).volume, 0.25f);

    now = 1.0;  // b has ended; its channel is reused and the stale voice stays stopped
    // The loops on channels 0 and 2 still run, so the only idle channel is b's, which ended at
    // 0.5.
    AudioVoice d = backend.Start(halfSecond, false, 1.f);
    EXPECT_EQ(d.channel, b.channel);
    EXPECT_FALSE(backend.IsPlaying(b));
    EXPECT_TRUE(backend.IsPlaying(d));
    backend.Stop(b);  // a stale voice does not stop the channel's new sound
    EXPECT_TRUE(backend.IsPlaying(d));
    EXPECT_EQ(backend.channelCount(), 3);

    backend.StopAll();
    EXPECT_EQ(backend.playingCount(), 0);
    EXPECT_FALSE(backend.IsPlaying(a) || backend.IsPlaying(c));
}

TEST_F(SilentAudioBackendTest, NothingPlaysWithoutSamples) {
    EXPECT_FALSE(backend.Start(nullptr, false, 1.f));
    // An empty clip is refused even as a loop, and a refused start opens no channel.
    EXPECT_FALSE(backend.Start(AudioClip::Silence("empty", 0.0), true, 1.f));
    EXPECT_EQ(backend.channelCount(), 0);
}

// Clips of whole frames on a 60 Hz clock end exactly on a frame: the channel is free that frame.
TEST_F(SilentAudioBackendTest, StartTakesTheFirstChannelThatIsNotBusy) {
    std::mt19937 rng(7u);
    std::vector<std::shared_ptr<const AudioClip>> clips;
    for (int frames : {1, 3, 10, 30, 45}) {
        clips.push_back(AudioClip::Silence("clip", frames / 60.0));
    }
    std::vector<AudioVoice> voices;
    // Time is derived from a whole frame number, so rounding errors don't add up and clip ends
    // fall on frames.
    int frame = 0;
    for (int step = 0; step < 5000; ++step) {
        const unsigned roll = rng() % 100;
        if (roll < 40) {
            int expected = 0;
            // A null clip in StateOf marks an idle channel. If none is idle, `expected` ends at
            // channelCount(), the index a newly opened channel must get.
            while (expected < backend.channelCount() && backend.StateOf(expected).clip) {
                ++expected;
            }
            AudioVoice voice = backend.Start(clips[rng() % clips.size()], roll == 0, 1.f);
            ASSERT_EQ(static_cast<int>(voice.channel), expected) << "step " << step;
            voices.push_back(voice);
        } else if (roll < 50 && !voices.empty()) {
            // Voices are never taken off the list, so many of these stops hit stale ones, which
            // must not free a channel that has a newer sound.
            backend.Stop(voices[rng() % voices.size()]);
        } else if (roll == 50) {
            frame = 0;  // another run's clock
        } else {
            ++frame;
        }
        now = frame / 60.0;
    }
}

}  // namespace
