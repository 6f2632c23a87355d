// The settings copies, the pause menu and the tutorial drawn in an offscreen window in each
// language the settings offer: every letter on them has a glyph in the game's font. With
// HORDE_SHOT_DIR set, the pictures are written there to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/core/EnumNames.h"
#include "game/core/GlobalData.h"
#include "game/data/saved/PreferencesDataManager.h"
#include "game/data/tables/TableLanguage.h"
#include "game/data/tables/TextIds.h"
#include "game/play/PlayManager.h"
#include "game/ui/lobby/UIDailyRewardSelect.h"
#include "game/ui/lobby/UISetting.h"
#include "game/ui/lobby/UISettingPause.h"
#include "game/ui/play/StartMenu.h"
#include "game/ui/play/TutorialMessage.h"
#include "game/ui/play/UIPlayManager.h"
#include "scenarios/GameHarness.h"

using namespace game;
using GD = GlobalDefines;
using State = PlayManager::STATE;

namespace {

using test::GameHarness;

// Presses a child button found by its name. A name that is not found fails with that name instead
// of following a null pointer.
void Press(engine::GameObject& panel, const char* button) {
    engine::Transform* t = panel.transform().Find(button);
    ASSERT_TRUE(t) << button;
    t->gameObject().GetComponent<engine::ui::Button>()->Press();
}

// Every character shown under `root` (spaces and line breaks aside) has a real glyph.
void ExpectEveryGlyph(engine::GameObject& root, const std::string& where) {
    // Counted so that a panel with no text, or hardly any, cannot pass just because there was
    // nothing to check.
    int letters = 0;
    std::vector<char32_t> cps;
    for (engine::ui::Text* text : root.GetComponentsInChildren<engine::ui::Text>()) {
        // A text without a font of its own is checked against the default font.
        std::shared_ptr<engine::ui::Font> font = text->font() ? text->font() : engine::ui::Font::Default();
        cps.clear();
        engine::ui::DecodeUtf8(text->text(), cps);
        for (char32_t cp : cps) {
            if (cp == U' ' || cp == U'\n') {
                continue;
            }
            ++letters;
            EXPECT_TRUE(font->HasGlyph(cp)) << where << ": U+" << std::hex << static_cast<unsigned>(cp)
                                            << " in \"" << text->text() << "\"";
        }
    }
    EXPECT_GT(letters, 20) << where << ": the panel shows its texts";
}

// Runs a moment first so that the latest change is drawn. The frame is read on every run, but
// written only when the folder is set. The name becomes the file name, so two shots with one name
// would overwrite each other.
void Shot(GameHarness& game, const std::string& name) {
    game.RunSeconds(0.1);
    engine::PixelImage frame;
    ASSERT_TRUE(game.ReadFrame(frame)) << name;
    if (const char* dir = std::getenv("HORDE_SHOT_DIR")) {
        std::string error;
        EXPECT_TRUE(engine::WritePng(std::string(dir) + "/" + name + ".png", frame, &error)) << error;
    }
}

// Beyond what the panels show at once: every interface text of the table, in each language the
// settings offer, has its glyphs.
TEST(SettingsScreenshot, EveryInterfaceTextHasItsGlyphsInTheOfferedLanguages) {
    GameHarness game;
    ASSERT_TRUE(game.RunUntil([] { return GameHarness::InPlayState(State::READY); }, 10.0));
    TableLanguage* table = TableLanguage::Instance();
    ASSERT_TRUE(table);
    std::shared_ptr<engine::ui::Font> font = engine::ui::Font::Default();
    // Checked first, so that a machine without these fonts fails once with a clear reason and not
    // once for each Korean or Japanese letter.
    ASSERT_TRUE(font->hasCjk()) << "the CJK faces are installed";
    std::vector<char32_t> cps;
    for (GD::LANGUAGE language : {GD::LANGUAGE::Korean, GD::LANGUAGE::English, GD::LANGUAGE::Japanese}) {
        for (int id : TextId::InUse()) {
            // Empty when the table has no such text in this language, which fails the test with
            // the text's id.
            std::optional<std::string> text = table->GetLocalizedString(language, id);
            ASSERT_TRUE(text) << id;
            cps.clear();
            engine::ui::DecodeUtf8(*text, cps);
            for (char32_t cp : cps) {
                // Table texts are checked raw: the bar is passed over here, where the panel check
                // passes over line breaks.
                if (cp != U' ' && cp != U'|') {
                    EXPECT_TRUE(font->HasGlyph(cp)) << EnumName(language) << " text " << id << ": U+"
                                                    << std::hex << static_cast<unsigned>(cp);
                }
            }
        }
    }
}

TEST(SettingsScreenshot, EveryPanelShowsEveryLetterInEachLanguage) {
    // Needs the offscreen screen, because Shot reads back a drawn frame; the table test above gets
    // by without one.
    GameHarness game(7, GameHarness::Boot::Now, GameHarness::Screen::Offscreen);
    ASSERT_TRUE(game.RunUntil([] { return GameHarness::InPlayState(State::READY); }, 10.0));
    UIPlayManager* ui = UIPlayManager::Instance();
    // The daily reward may lie over the start menu in the first lobby, and would then be in the
    // pictures too.
    if (ui->dailyrewardselect && ui->dailyrewardselect->IsShown()) {
        ui->dailyrewardselect->HideUI();
    }
    game.RunSeconds(0.2);
    // Japanese comes last on purpose for what follows: the tutorial, pause and finish shots below
    // are named for it and never choose a language again.
    for (const char* language : {"KoreanBtn", "EnglishBtn", "JapaneseBtn"}) {
        ui->startMenu->settingBtn->Press();
        ASSERT_TRUE(ui->setting && ui->setting->IsShown());
        Press(ui->setting->gameObject(), language);
        ui->setting->exitBtnHome->Press();  // the new language shows when the panel next opens
        ui->startMenu->settingBtn->Press();
        // Read back from the saved preferences, so the pictures are named after the language that
        // was really stored, not the button that was pressed.
        const std::string name = std::string(EnumName(PreferencesDataManager::GetLanguage()));
        ExpectEveryGlyph(ui->setting->gameObject(), "lobby settings " + name);
        Shot(game, "settings-lobby-" + name);
        // Closed again before the start menu is checked, so that the lobby picture shows the menu
        // alone and the next round can open the panel anew.
        ui->setting->exitBtnHome->Press();
        game.RunSeconds(0.1);
        ExpectEveryGlyph(ui->startMenu->gameObject(), "start menu " + name);
        Shot(game, "lobby-" + name);
    }

    // A survival play of level 1: its tutorial, then the pause menu, in Japanese.
    GlobalData::playMode = GD::PLAY_MODE::SURVIVAL;
    ui->OnClickStartBtn();
    ASSERT_TRUE(game.RunUntil([&] { return ui->IsTutorialShown(); }, 3.0));
    ExpectEveryGlyph(ui->tutorialMsg->gameObject(), "tutorial");
    Shot(game, "tutorial-survival-Japanese");
    ui->tutorialMsg->closeBtn->Press();
    // The pause menu is opened only once the play is under way, after the closed tutorial.
    ASSERT_TRUE(game.RunUntil([] { return GlobalData::isNowReadyToPlay; }, 5.0));
    ui->OpenSettingUIPause();
    ASSERT_TRUE(ui->IsPauseMenuShown());
    ExpectEveryGlyph(ui->settingPause->gameObject(), "pause menu");
    Shot(game, "settings-pause-Japanese");
    ui->settingPause->continuePlayBtn->Press();
    Shot(game, "play-resumed");

    // The finish screen's copy, after a lost play.
    PlayManager::Instance()->GameOver();
    ASSERT_TRUE(game.RunUntil([] { return GameHarness::InPlayState(State::CONTINUE_MENU); }, 3.0));
    // Goes straight to the finish menu instead of waiting for the continue offer to run out.
    PlayManager::Instance()->FinishMenu();
    ASSERT_TRUE(game.RunUntil([] { return GameHarness::InPlayState(State::FINISH_MENU); }, 3.0));
    game.RunSeconds(0.5);
    // The same settings button now opens the finish screen's copy, settingFinish, and no longer
    // the lobby's.
    ui->startMenu->settingBtn->Press();
    ASSERT_TRUE(ui->settingFinish && ui->settingFinish->IsShown());
    ExpectEveryGlyph(ui->settingFinish->gameObject(), "finish settings");
    Shot(game, "settings-finish-Japanese");
}

}  // namespace
