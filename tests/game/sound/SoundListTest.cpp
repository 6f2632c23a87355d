/*
 * Tests that the list of sounds is only found, never made on demand, and that its routine loads
 * the named clips into the SoundManager.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/sound/SoundList.h"
#include "game/sound/SoundManager.h"

using namespace game;

namespace {

TEST(SoundList, IsFoundButNeverCreated) {
    engine::Application app;
    EXPECT_EQ(SoundList::Instance(), nullptr);
    auto* list = engine::GameObject::Create("SoundList")->AddComponent<SoundList>();
    EXPECT_EQ(SoundList::Instance(), list);
}

TEST(SoundList, LoadsItsEffectsThenTheBossesInOrder) {
    engine::Application app;
    auto* list = engine::GameObject::Create("SoundList")->AddComponent<SoundList>();
    // The missing name sits between two good ones, so "Button" and the boss sound show that
    // loading continues past it.
    list->sfxSound = {"Player_Hit", "Missing_One", "Button"};
    list->bossSfxSound = {"Boss1_Spawn"};
    engine::LogCapture log;
    list->StartRoutine(list->LoadSounds());
    SoundManager* manager = SoundManager::Instance();
    for (const char* name : {"Player_Hit", "Button", "Boss1_Spawn"}) {
        EXPECT_NE(manager->GetAudioClip(name), nullptr) << name;
    }
    EXPECT_TRUE(log.Contains("Can't find asset: Missing_One"));
    // Positions count the configured names, including the one that failed to load, so "Button"
    // stays at 2.
    EXPECT_EQ(list->SfxName(2), "Button");
    EXPECT_EQ(list->SfxName(7), "");
}

}  // namespace
