/*
 * Drives the sound manager inside a stepped application and checks which audio channels play, with
 * which clip and at what volume. A routine must load a clip into the manager's cache before it can
 * play. Effects share a pool of channels that can grow, while music has a channel of its own. The
 * saved preferences decide whether effects start at all and whether music is muted. Sound time
 * moves on when a test steps the application, so channels can be examined between frames.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/data/saved/PreferencesDataManager.h"
#include "game/data/saved/SavedDataFixture.h"
#include "game/sound/SoundManager.h"

using namespace game;
using engine::AudioSource;
using TYPE = SoundManager::TYPE;

namespace {

// Runs on the silent back end, whose voices keep time on the application's 60 Hz clock, and
// on saved preferences in a data folder of its own.
class SoundManagerTest : public test::SavedDataTest {
  protected:
    // The base fixture goes first, then the preferences load before the manager is fetched. Button
    // and Item_Coin end up in the cache, so tests can play them without loading.
    void SetUp() override {
        test::SavedDataTest::SetUp();
        PreferencesDataManager::LoadData();
        manager = SoundManager::Instance();
        Load("Button");
        Load("Item_Coin");
    }
    static const PreferencesDataManager::Data& Switches() { return PreferencesDataManager::GetData(); }

    // The load finishes within this call: tests find the clip without stepping a frame. It
    // searches the effects, so music needs LoadMusic.
    void Load(const std::string& name) { manager->StartRoutine(manager->LoadSFXAudioClip(name)); }
    void LoadMusic(const std::string& name) { manager->StartRoutine(manager->LoadBGMAudioClip(name)); }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            app.Step();
        }
    }
    int Playing() const {
        const auto& channels = manager->effectChannels();
        return static_cast<int>(std::count_if(channels.begin(), channels.end(),
                                              [](const AudioSource* c) { return c->isPlaying(); }));
    }

    engine::Application app;
    // Belongs to its game object; the fixture must not delete it.
    SoundManager* manager = nullptr;
};

TEST_F(SoundManagerTest, CreatesItsObjectWithAMusicChannelAndTwentyFourEffectChannels) {
    EXPECT_EQ(manager->gameObject().name(), "_SoundManager");
    EXPECT_EQ(SoundManager::Instance(), manager);
    EXPECT_EQ(manager->effectChannels().size(), 24u);
    EXPECT_EQ(manager->gameObject().GetComponents<AudioSource>().size(), 25u);
    EXPECT_FLOAT_EQ(manager->volume(TYPE::BGM), 0.5f);
    EXPECT_FLOAT_EQ(manager->volume(TYPE::EFFECT), 0.5f);
}

TEST_F(SoundManagerTest, SurvivesSceneLoadsAndDestroysADuplicate) {
    engine::SceneManager::Register("SoundManagerTest_Other", [](engine::Scene&) {
        // The new scene brings a second manager, which must give way to the one carried over from
        // before.
        engine::GameObject::Create("another")->AddComponent<SoundManager>();
    });
    engine::SceneManager::LoadScene("SoundManagerTest_Other");
    Step(2);
    EXPECT_EQ(SoundManager::Instance(), manager);
    EXPECT_EQ(engine::FindObjectsOfType<SoundManager>().size(), 1u);
    EXPECT_NE(manager->GetAudioClip("Button"), nullptr);  // the cache survives too
}

TEST_F(SoundManagerTest, LoadsEachClipOnceFromItsFolder) {
    auto button = manager->GetAudioClip("Button");
    ASSERT_NE(button, nullptr);
    Load("Button");
    EXPECT_EQ(manager->GetAudioClip("Button"), button);

    engine::LogCapture log;
    Load("title");  // music lives under BGM/, not EffectSound/
    EXPECT_EQ(manager->GetAudioClip("title"), nullptr);
    LoadMusic("title");
    EXPECT_NE(manager->GetAudioClip("title"), nullptr);
    // One message for two loads: the effect lookup fails and the music lookup succeeds, so an
    // earlier miss doesn't block the name.
    EXPECT_EQ(log.Count("Can't find asset: title"), 1);
}

TEST_F(SoundManagerTest, AMissingClipLogsAtEveryAttemptAndPlaysNothing) {
    engine::LogCapture log;
    Load("NoSuchSound");
    Load("NoSuchSound");
    EXPECT_EQ(log.Count("Can't find asset: NoSuchSound"), 2);
    // A name that isn't in the cache takes no channel, looped or not.
    manager->PlayOneShot("NoSuchSound");
    manager->PlayEffect("NoSuchSound", true);
    EXPECT_EQ(Playing(), 0);
}

TEST_F(SoundManagerTest, LoadingCanBeAwaitedFromAnotherRoutine) {
    struct Loader : engine::Component {
        bool done = false;
        engine::Routine Run() {
            co_await SoundManager::Instance()->LoadSFXAudioClip("Rescue_People");
            done = true;
        }
    };
    auto* loader = engine::GameObject::Create("loader")->AddComponent<Loader>();
    loader->StartRoutine(loader->Run());
    // True without a single Step: the awaited load completes at once, so the outer routine runs to
    // its end.
    EXPECT_TRUE(loader->done);
    EXPECT_NE(manager->GetAudioClip("Rescue_People"), nullptr);
}

TEST_F(SoundManagerTest, OneShotsPlayOnAFreeChannelForTheClipsLength) {
    engine::LogCapture log;
    manager->PlayOneShot("Button");
    manager->PlayOneShot("Item_Coin");
    EXPECT_TRUE(log.Contains("PlayOneShot: Button"));
    EXPECT_TRUE(manager->effectChannels()[0]->isPlaying());
    EXPECT_TRUE(manager->effectChannels()[1]->isPlaying());
    EXPECT_EQ(manager->effectChannels()[0]->clip(), nullptr);  // a one-shot leaves the clip alone

    double length = manager->GetAudioClip("Item_Coin")->length();
    // The cast drops the fraction and + 1 makes up for it: 0.51 seconds is 30.6 frames, so 31 are
    // run. Button must have ended by then too.
    Step(static_cast<int>(length * 60) + 1);
    EXPECT_EQ(Playing(), 0);
}

TEST_F(SoundManagerTest, WithEffectsOffOneShotsLogButPlayNothing) {
    PreferencesDataManager::SetEffectSoundState(false);
    engine::LogCapture log;
    manager->PlayOneShot("Button");
    manager->PlayEffect("Button", false);
    // The log line appears even with effects off, so it is no proof that a sound played.
    EXPECT_TRUE(log.Contains("PlayOneShot: Button"));
    EXPECT_EQ(Playing(), 0);
}

TEST_F(SoundManagerTest, TheTwentyFifthOverlappingLoopOpensATwentyFifthChannel) {
    for (int i = 0; i < 25; ++i) {
        // Loops don't end by themselves, so the first 24 keep the starting channels busy and the
        // last one needs a new channel.
        manager->PlayEffect("Button", true);
    }
    ASSERT_EQ(manager->effectChannels().size(), 25u);
    EXPECT_EQ(Playing(), 25);
    AudioSource* last = manager->effectChannels().back();
    EXPECT_TRUE(last->loop());
    EXPECT_FLOAT_EQ(last->volume(), 0.5f);

    manager->StopAllEffect();
    manager->PlayEffect("Button", true);  // channels only grow; the first is free again
    EXPECT_EQ(manager->effectChannels().size(), 25u);
    EXPECT_TRUE(manager->effectChannels()[0]->isPlaying());
}

// Crowds of sounds of two lengths over many frames, loops started and stopped among them: each
// sound takes the first channel that plays nothing, or a new one when all play.
TEST_F(SoundManagerTest, EachSoundTakesTheFirstQuietChannel) {
    // Refers to the manager's own list, so channels added during the run show up here.
    const auto& channels = manager->effectChannels();
    // When all channels play, this gives channels.size(), the index a newly added channel will
    // get.
    auto firstQuiet = [&] {
        std::size_t i = 0;
        while (i < channels.size() && channels[i]->isPlaying()) {
            ++i;
        }
        return i;
    };
    // Called after the sound starts. With a full pool, expected equals the old size, so the bound
    // holds only if a channel was added.
    auto expectTaken = [&](std::size_t expected, int frame) {
        ASSERT_LT(expected, channels.size()) << "frame " << frame;
        EXPECT_TRUE(channels[expected]->isPlaying()) << "frame " << frame;
    };
    for (int frame = 0; frame < 240; ++frame) {
        // An uneven 0 to 10 one-shots a frame: none on frame 0, 7 on frame 1, 3 on frame 2.
        for (int i = 0; i < (frame * 7) % 11; ++i) {
            std::size_t expected = firstQuiet();
            manager->PlayOneShot(i % 3 ? "Button" : "Item_Coin");
            expectTaken(expected, frame);
        }
        if (frame % 13 == 0) {
            std::size_t expected = firstQuiet();
            manager->PlayEffect("Item_Coin", true);
            expectTaken(expected, frame);
        }
        // Frames 5, 22, 39 and so on stop one loop, which can leave a gap among busy channels for
        // the next sound to fill.
        if (frame % 17 == 5) {
            manager->StopEffect("Item_Coin");
        }
        if (frame == 120) {
            manager->StopAllEffect();
            EXPECT_EQ(Playing(), 0);
        }
        Step(1);
    }
    // Shows that the run did fill the pool; otherwise the new-channel case would have gone
    // untested.
    EXPECT_GT(channels.size(), 24u);
}

TEST_F(SoundManagerTest, StopEffectStopsTheFirstPlayingChannelOfThatClip) {
    manager->PlayEffect("Button", true);
    manager->PlayEffect("Item_Coin", true);
    manager->PlayEffect("Item_Coin", true);
    // Channels 1 and 2 both loop this clip; the lower one stops and the other plays on.
    manager->StopEffect("Item_Coin");
    EXPECT_TRUE(manager->effectChannels()[0]->isPlaying());
    EXPECT_FALSE(manager->effectChannels()[1]->isPlaying());
    EXPECT_TRUE(manager->effectChannels()[2]->isPlaying());
    manager->StopEffect("Unknown");
    EXPECT_EQ(Playing(), 2);
}

TEST_F(SoundManagerTest, SetVolumeReachesOnlyChannelsThatPlay) {
    manager->PlayEffect("Button", true);
    manager->SetVolume(TYPE::EFFECT, 0.2f);
    // The playing channel takes 0.2, the idle one stays at 1, and the manager's own 0.5 doesn't
    // change, so volume() doesn't tell what SetVolume last applied.
    EXPECT_FLOAT_EQ(manager->effectChannels()[0]->volume(), 0.2f);
    EXPECT_FLOAT_EQ(manager->effectChannels()[1]->volume(), 1.f);
    EXPECT_FLOAT_EQ(manager->volume(TYPE::EFFECT), 0.5f);
    manager->SetVolume(TYPE::BGM, 0.3f);  // no music plays
    EXPECT_FLOAT_EQ(manager->musicChannel()->volume(), 1.f);
}

TEST_F(SoundManagerTest, PlayBGMOfTheClipOnTheMusicChannelRestartsItUntouched) {
    LoadMusic("title");
    manager->PlayBGM("title", true);
    AudioSource* music = manager->musicChannel();
    ASSERT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop());
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);

    manager->SetVolume(TYPE::BGM, 0.2f);
    music->SetMute(true);
    // With the same clip on the channel, the loop argument is ignored and the volume and mute set
    // since then stay.
    manager->PlayBGM("title", false);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop());
    EXPECT_TRUE(music->mute());
    EXPECT_FLOAT_EQ(music->volume(), 0.2f);

    manager->PlayBGM("BGM01", true);  // not loaded: the music stops and nothing more
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(music->clip()->name(), "title");
}

TEST_F(SoundManagerTest, MusicStartsMutedWhenSwitchedOff) {
    PreferencesDataManager::SetBGMSoundState(false);
    LoadMusic("BGM01");
    manager->PlayBGM("BGM01", true);
    // Effects don't start when switched off, but music runs on muted.
    EXPECT_TRUE(manager->musicChannel()->isPlaying());
    EXPECT_TRUE(manager->musicChannel()->mute());
    manager->StopBGM();
    EXPECT_FALSE(manager->musicChannel()->isPlaying());
}

TEST_F(SoundManagerTest, MuteSoundFlipsTheSwitchesAndTwiceReturnsToTheStart) {
    // The result is the switch's new state, so false means it is now off. The change is stored
    // right away.
    EXPECT_FALSE(manager->MuteSound(TYPE::EFFECT));
    EXPECT_FALSE(Switches().effectSoundOn);
    EXPECT_NE(Stored("Preferences").find(R"("effectSoundOn":false)"), std::string::npos);
    EXPECT_TRUE(manager->MuteSound(TYPE::EFFECT));
    EXPECT_TRUE(Switches().effectSoundOn);

    EXPECT_FALSE(manager->MuteSound(TYPE::BGM));
    EXPECT_FALSE(Switches().bgmSoundOn);
    EXPECT_NE(Stored("Preferences").find(R"("bgmSoundOn":false)"), std::string::npos);
    EXPECT_TRUE(manager->musicChannel()->mute());
    EXPECT_TRUE(manager->MuteSound(TYPE::BGM));
    EXPECT_FALSE(manager->musicChannel()->mute());

    // These types flip no switch and also answer false, so false alone doesn't mean that something
    // was turned off.
    EXPECT_FALSE(manager->MuteSound(TYPE::MAX_TYPE));
    EXPECT_FALSE(manager->MuteSound(TYPE::TITLE_BGM));
    EXPECT_TRUE(Switches().bgmSoundOn && Switches().effectSoundOn);
}

TEST_F(SoundManagerTest, FollowsTheCameraOrStaysAtTheOrigin) {
    engine::GameObject* camera = engine::GameObject::Create("camera");
    camera->transform().SetPosition({3.f, 4.f, 5.f});
    manager->SetCameraTrasnform(&camera->transform());
    Step(1);
    EXPECT_EQ(manager->transform().position(), engine::Vector3(3.f, 4.f, 5.f));
    engine::Destroy(camera);
    // Once the camera is destroyed, the manager returns to the origin instead of staying at the
    // last place it followed to.
    Step(2);
    EXPECT_EQ(manager->transform().position(), engine::math::kZero);
}

}  // namespace
