// The joystick's fever look: the knob's sprite by fever and language, and hiding the joystick's
// images hides the fever effect too.
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/ui/SpriteStore.h"
#include "game/actors/player/JoystickFever.h"
#include "game/actors/player/JoystickSpawn.h"
#include "game/content/JoystickPanel.h"
#include "game/data/saved/PreferencesDataManager.h"

using namespace game;

namespace {

// A fever switch picks the knob's sprite from the stored language and turns the effect object on
// or off, and the spawn component then hides and shows the same knob. Both components are wired by
// hand to one image, so a change made through either can be read from the knob.
TEST(JoystickFever, TheKnobShowsFeverInThePlayersLanguageAndHidingTheJoystickHidesTheEffect) {
    engine::Application app;
    content::RegisterJoystickSprites();
    engine::GameObject* go = engine::GameObject::Create("Joystick");
    auto* fever = go->AddComponent<JoystickFever>();
    fever->knob = engine::GameObject::Create("Knob")->AddComponent<engine::ui::Image>();
    fever->feverEffectImg = engine::GameObject::Create("Effect");
    auto* spawn = go->AddComponent<JoystickSpawn>();
    spawn->fever = fever;
    spawn->joystickImg = fever->knob;

    struct Case {
        GlobalDefines::LANGUAGE language;
        bool fever;
        const char* sprite;
    };
    // The language belongs to the player's preferences and not to this application, so it is kept
    // here and put back after the loop.
    const GlobalDefines::LANGUAGE saved = PreferencesDataManager::GetLanguage();
    for (const Case& c : {Case{GlobalDefines::LANGUAGE::Japanese, true, JoystickFever::kFeverSpriteJapanese},
                          Case{GlobalDefines::LANGUAGE::Korean, true, JoystickFever::kFeverSprite},
                          Case{GlobalDefines::LANGUAGE::Japanese, false, JoystickFever::kNormalSprite}}) {
        PreferencesDataManager::SetLanguage(c.language);
        fever->ChangeFeverImage(c.fever);
        EXPECT_EQ(fever->knob->sprite(), engine::ui::SpriteStore::LoadSprite(c.sprite)) << c.sprite;
        EXPECT_EQ(fever->feverEffectImg->activeSelf(), c.fever);
    }
    PreferencesDataManager::SetLanguage(saved);

    // The effect is switched on first; otherwise its being hidden below would prove nothing.
    fever->ChangeFeverImage(true);
    spawn->ActiveJoystickImg(false);
    EXPECT_FALSE(fever->feverEffectImg->activeSelf());
    // Hiding disables the knob's image component, while the effect is deactivated as a whole
    // object.
    EXPECT_FALSE(fever->knob->enabled());
    spawn->ActiveJoystickImg(true);
    EXPECT_TRUE(fever->knob->enabled());
}

}  // namespace
