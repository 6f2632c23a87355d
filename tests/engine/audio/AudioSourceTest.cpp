/*
 * Checks an audio source against a silent back end: the source starts and stops voices, stepped
 * frames move the clock that ends them, and the tests read the back end's channels to see what
 * plays and how loud. Sounds started without a step between them overlap, which the counts rely
 * on. The last test adds no audio module and checks what a source plays on then.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

// Member order matters: the application is built first, so the module and the speaker object are
// made while it exists. The module shares the back end that the tests read.
class AudioSourceTest : public ::testing::Test {
  protected:
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            app.Step();
        }
    }

    Application app;  // 60 frames a second
    std::shared_ptr<SilentAudioBackend> silent = std::make_shared<SilentAudioBackend>();
    AudioModule& audio = app.AddModule<AudioModule>(silent);
    GameObject* go = GameObject::Create("speaker");
    AudioSource* source = go->AddComponent<AudioSource>();
    std::shared_ptr<const AudioClip> halfSecond = AudioClip::Silence("half", 0.5);
    std::shared_ptr<const AudioClip> tenth = AudioClip::Silence("tenth", 0.1);
};

TEST_F(AudioSourceTest, PlayRunsTheClipOnTheFrameClock) {
    source->SetClip(halfSecond);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // 29 frames at 60 a second make 0.483 s, just short of the 0.5 s clip; the thirtieth reaches
    // 0.5 s and ends it.
    Step(29);
    EXPECT_TRUE(source->isPlaying());
    Step(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsAndLoopHoldsUntilStop) {
    source->SetClip(halfSecond);
    source->SetLoop(true);
    source->Play();
    // 2 s is four times the clip's length, so the loop is what keeps it playing.
    Step(120);
    EXPECT_TRUE(source->isPlaying());
    source->Play();  // restarts on the same channel
    EXPECT_EQ(silent->playingCount(), 1);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsLayerOverTheClipAndCountAsPlaying) {
    source->PlayOneShot(tenth);
    EXPECT_EQ(source->clip(), nullptr);
    EXPECT_TRUE(source->isPlaying());
    source->SetClip(halfSecond);
    source->Play();
    source->PlayOneShot(tenth, 0.5f);
    // No frame has run yet, so the first one-shot still counts beside the clip and the second
    // one-shot.
    EXPECT_EQ(silent->playingCount(), 3);
    Step(6);  // both one-shots have ended
    EXPECT_EQ(silent->playingCount(), 1);
    source->PlayOneShot(tenth);
    source->Stop();  // stops the one-shot too
    EXPECT_EQ(silent->playingCount(), 0);
}

TEST_F(AudioSourceTest, VolumeAndMuteReachSoundsThatPlay) {
    source->SetClip(halfSecond);
    source->SetVolume(0.8f);
    source->Play();
    source->PlayOneShot(tenth, 0.5f);
    EXPECT_FLOAT_EQ(silent->StateOf(0).volume, 0.8f);
    // A one-shot's own volume scales the source's: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(silent->StateOf(1).volume, 0.4f);
    source->SetMute(true);
    EXPECT_FLOAT_EQ(silent->StateOf(0).volume, 0.f);
    EXPECT_TRUE(source->isPlaying());  // muted sounds keep playing
    // A volume set while muted is heard once the mute is lifted: 0.5 for the clip, 0.5 * 0.5 =
    // 0.25 for the one-shot.
    source->SetVolume(0.5f);
    source->SetMute(false);
    EXPECT_FLOAT_EQ(silent->StateOf(0).volume, 0.5f);
    EXPECT_FLOAT_EQ(silent->StateOf(1).volume, 0.25f);
}

TEST_F(AudioSourceTest, DeactivatingOrDestroyingTheObjectStopsItsSounds) {
    source->SetClip(halfSecond);
    source->SetLoop(true);
    source->Play();
    go->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->Play();  // an inactive source plays nothing
    EXPECT_EQ(silent->playingCount(), 0);

    go->SetActive(true);
    source->Play();
    EXPECT_EQ(silent->playingCount(), 1);
    Destroy(go);
    // Destruction waits for the end of a frame, so one must run before the count drops.
    app.Step();
    EXPECT_EQ(silent->playingCount(), 0);
}

TEST(AudioDefault, SourcesWithoutAnAudioModulePlayOnASilentBackEnd) {
    Application app;
    auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Silence("tenth", 0.1));
    source->Play();
    EXPECT_TRUE(Audio::Current()->silent());
    EXPECT_TRUE(source->isPlaying());
    for (int i = 0; i < 6; ++i) {
        app.Step();
    }
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
