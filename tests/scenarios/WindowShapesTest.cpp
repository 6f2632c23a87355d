// Every screen a player reaches, in windows of many shapes, resized live as a window manager or
// F11 does: each text keeps at least the pixel size it has in a 540 x 960 window and lies inside
// the window and its panel, no two buttons overlap, and a tap at each button's centre and the
// keys' focus reach the same buttons as in portrait.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/app/Backend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/MenuNavigation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModule.h"
#include "game/core/EnumNames.h"
#include "game/core/GlobalData.h"
#include "game/data/saved/PreferencesDataManager.h"
#include "game/data/saved/UserDataManager.h"
#include "game/data/tables/TableLanguage.h"
#include "game/data/tables/TextIds.h"
#include "game/play/PlayManager.h"
#include "game/services/AdsStandIn.h"
#include "game/services/GamesServiceAdapter.h"
#include "game/services/SocialPanel.h"
#include "game/services/VideoOverlay.h"
#include "game/ui/lobby/ChaConfirmMessage.h"
#include "game/ui/lobby/ModeConfirmMessage.h"
#include "game/ui/lobby/QuitConfirmMessage.h"
#include "game/ui/lobby/UIChaScrollList.h"
#include "game/ui/lobby/UIChaSelect.h"
#include "game/ui/lobby/UIChaUnit.h"
#include "game/ui/lobby/UIDailyRewardSelect.h"
#include "game/ui/lobby/UIModeScrollList.h"
#include "game/ui/lobby/UIModeSelect.h"
#include "game/ui/lobby/UIModeUnit.h"
#include "game/ui/lobby/UISetting.h"
#include "game/ui/lobby/UISettingPause.h"
#include "game/ui/play/SaveProblemNotice.h"
#include "game/ui/play/StartMenu.h"
#include "game/ui/play/TopMenu.h"
#include "game/ui/play/TutorialMessage.h"
#include "game/ui/play/UIContinueMenu.h"
#include "game/ui/play/UIFinishMenu.h"
#include "game/ui/play/UIPlayManager.h"
#include "game/ui/play/VideoFailPanel.h"
#include "scenarios/GameHarness.h"

using namespace game;
using GD = GlobalDefines;
using State = PlayManager::STATE;
using engine::Rect;
using test::GameHarness;

namespace {

// A window size to try, with the share of the portrait text size that it has to keep.
struct Shape {
    int w, h;
    // Of the text's pixel size in a 540 x 960 window, at least this share: all of it, but in a
    // portrait window less tall than 960, where the portrait layout is only scaled.
    float least;
};

// From nearly square (1000 x 990) to four times as wide as tall (2400 x 600). The 600 x 800 window
// is the only one allowed smaller text: 0.625 / 0.75 is 0.833, the same as 800 / 960, so its text
// may shrink as much as its height does.
constexpr Shape kShapes[] = {
    {1000, 600, 1.f}, {1280, 720, 1.f}, {1920, 1080, 1.f},          {800, 600, 1.f},
    {2400, 600, 1.f}, {1000, 990, 1.f}, {600, 800, 0.625f / 0.75f}, {1080, 1920, 1.f},
};

std::string At(int w, int h) {
    return std::to_string(w) + "x" + std::to_string(h);
}

// Names an object by its way down from `root`, without the root's own name: a "Label" in "Buy"
// under the root gives "Buy/Label". The walk stops only at `root`, so an object outside it, or the
// root itself, gets its path from the top of its tree. These paths are the keys by which two looks
// are compared, so siblings need different names to keep entries of their own.
std::string PathOf(const engine::GameObject& go, const engine::GameObject& root) {
    std::string path = go.name();
    for (const engine::Transform* t = go.transform().parent(); t && &t->gameObject() != &root;
         t = t->parent()) {
        path = t->gameObject().name() + "/" + path;
    }
    return path;
}

// Rectangles that do not meet give a size of 0 instead of a negative one: spans 0 to 10 and 20 to
// 25 have x0 = 20 and x1 = 10, and the width is clamped to 0. Empty then holds for the result.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Half a pixel in either direction still counts as nothing, so neighbours that share an edge or
// overlap by a rounding error are not reported.
bool Empty(const Rect& r) {
    return r.width <= 0.5f || r.height <= 0.5f;
}

// Each side may stick out by up to one pixel, which leaves room for the rounding of scaled
// layouts.
bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 1.f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// The part of the object's screen rectangle that the masks above it let show.
Rect Shown(const engine::ui::RectTransform& rt) {
    Rect r = rt.worldRect();
    // The walk starts at the parent, so a mask on the object itself does not cut it. Nested masks
    // cut one after the other, and what lies wholly outside one of them ends with an empty
    // rectangle, which Look takes as not visible.
    for (const engine::Transform* t = rt.parent(); t; t = t->parent()) {
        if (t->gameObject().GetComponent<engine::ui::RectMask2D>()) {
            r = Intersect(r, static_cast<const engine::ui::RectTransform*>(t)->worldRect());
        }
    }
    return r;
}

// Where the text's glyphs lie in its rectangle (its lines' extent, placed by its alignment).
Rect Glyphs(const engine::ui::Text& text, const Rect& rect) {
    // The preferred size is brought to screen pixels by the canvas scale and by how far best fit
    // has shrunk the font. With a scale of 0.75 and a font of 40 shown at 30, the factor is 0.75 *
    // 30 / 40 = 0.5625, so a preferred width of 200 covers 112.5 pixels. The max keeps a font size
    // of 0 from dividing by zero.
    const engine::ui::Canvas* canvas = text.canvas();
    const float scale = (canvas ? canvas->scaleFactor() : 1.f) * static_cast<float>(text.shownFontSize()) /
                        static_cast<float>(std::max(1, text.fontSize()));
    // Wrapped or cut text can prefer more room than it has, so its extent ends at the rectangle.
    const float w = std::min(rect.width, text.preferredWidth() * scale);
    const float h = std::min(rect.height, text.preferredHeight() * scale);
    // The alignment counts row by row, three to a row: a % 3 is the column from left to right, a /
    // 3 the row from the top. Value 2 moves the text by the whole spare width and the whole spare
    // height, into the top right corner; value 4 moves it by half of each, to the middle. Since y
    // grows upwards, the row is turned round with 2 - a / 3.
    const int a = static_cast<int>(text.alignment());
    const float x = rect.x + (rect.width - w) * 0.5f * static_cast<float>(a % 3);
    const float y = rect.y + (rect.height - h) * 0.5f * static_cast<float>(2 - a / 3);
    return {x, y, w, h};
}

// What one Look has found, keyed by PathOf so that a shape can be held against portrait. textRects
// has only the texts that show, and Look's second pass uses it to tell them from the rest.
struct Screen {
    std::map<std::string, float> textPixels;
    std::map<std::string, Rect> textRects;
    std::set<std::string> focusable;
};

// In each of the game's languages.
class WindowShapes : public ::testing::TestWithParam<GD::LANGUAGE> {
  protected:
    // Held by pointer because a test may boot more than once, and each boot needs a new game.
    std::unique_ptr<GameHarness> game;
    // Places no text or button may cover (where the minimap is drawn).
    std::vector<const engine::ui::RectTransform*> keepClear;

    UIPlayManager& ui() { return *UIPlayManager::Instance(); }
    // The answer is static and outlives the test. Setting it back here also covers a test that an
    // ASSERT has ended early.
    void TearDown() override { AdsStandIn::SetAnswer(AdsAnswer::FINISH); }

    // Starts a game in the test's language and waits until it can be looked at. With NORMAL
    // nothing is launched and the lobby comes up; any other mode goes straight into a play at
    // `level`.
    void Boot(GD::PLAY_MODE mode = GD::PLAY_MODE::NORMAL, int level = 0) {
        // The old game has to be gone before the new one is built. The assignment alone would
        // build the new one first, and for a moment two games would share the singletons.
        game.reset();
        // Made without starting, so that the mode and the launch level are in place before Start
        // runs.
        game = std::make_unique<GameHarness>(1234, GameHarness::Boot::Later);
        if (mode != GD::PLAY_MODE::NORMAL) {
            GlobalData::playMode = mode;
            PlayManager::SetLaunchPlay(mode, level);
        }
        game->Start();
        PreferencesDataManager::SetLanguage(GetParam());
        // The loading screen may be up, or PlayManager without a state, for many frames; a look
        // taken then would measure the wrong screen.
        ASSERT_TRUE(game->RunUntil(
            [] {
                return UIPlayManager::Instance() && !UIPlayManager::Instance()->IsLoadingScreenShown() &&
                       PlayManager::Instance() && PlayManager::Instance()->HasCurrentState() &&
                       PlayManager::Instance()->CurrentState() != State::INITALIZE_DATA;
            },
            12.0));
    }
    // The first lobby, its daily reward closed.
    void BootToHome() {
        Boot();
        ASSERT_TRUE(
            game->RunUntil([&] { return ui().dailyrewardselect && ui().dailyrewardselect->IsShown(); }, 3.0));
        // Left open, the daily reward would lie over the start menu and catch the taps meant for
        // its buttons.
        ui().dailyrewardselect->closeButton->Press();
        game->RunSeconds(0.3);
    }
    // A main-mode play at level 2 (no tutorial), past its count-down.
    void BootToPlay() {
        Boot(GD::PLAY_MODE::MAIN, 2);
        ASSERT_TRUE(game->RunUntil([] { return GlobalData::isNowReadyToPlay; }, 12.0));
        game->RunSeconds(1.0);
    }

    void Resize(int w, int h) {
        // The cast holds because the harness runs on the headless backend. The condition below is
        // never true, so the game simply runs for 3 / 60 s, or 0.05 s, in which the layout follows
        // the new size; the result of RunUntil says nothing here.
        static_cast<engine::HeadlessBackend&>(game->app().backend()).SetScreenSize(w, h);
        game->RunUntil([] { return false; }, 3.0 / 60.0);
    }

    // Measures the texts and buttons under `root` (the panel a player looks at) and checks them
    // against the window and `within` (the panel's own rectangle; the window when null).
    Screen Look(const engine::GameObject& root, const engine::ui::RectTransform* within, int w, int h) {
        Screen s;
        const Rect window{0.f, 0.f, static_cast<float>(w), static_cast<float>(h)};
        // Without a panel of its own, a screen is held against the window alone, and the two
        // checks for each text become the same.
        const Rect panel = within ? within->worldRect() : window;
        EXPECT_TRUE(Inside(panel, window)) << "the panel " << root.name() << " leaves the window";
        for (engine::ui::Text* text : root.GetComponentsInChildren<engine::ui::Text>()) {
            // Texts that are switched off, empty or fully transparent are not seen by the player,
            // so they may lie anywhere.
            if (!text->isActiveAndEnabled() || text->text().empty() || text->color().a <= 0.f) {
                continue;
            }
            const auto& rt = static_cast<const engine::ui::RectTransform&>(text->transform());
            const Rect r = Shown(rt);
            if (Empty(r)) {
                continue;  // scrolled out of its list's view
            }
            const std::string path = PathOf(text->gameObject(), root);
            s.textPixels[path] = static_cast<float>(text->shownPixelSize());
            s.textRects[path] = r;
            EXPECT_TRUE(Inside(r, window)) << path << " \"" << text->text() << "\" leaves the window";
            EXPECT_TRUE(Inside(r, panel)) << path << " \"" << text->text() << "\" leaves its panel";
            // The glyphs are tested, not the rectangle: a wide text box may reach over the minimap
            // as long as its letters do not.
            for (const engine::ui::RectTransform* clear : keepClear) {
                EXPECT_TRUE(Empty(Intersect(Glyphs(*text, r), clear->worldRect())))
                    << path << " \"" << text->text() << "\" covers " << clear->gameObject().name();
            }
        }
        // The glyphs of texts of different groups do not cross (a group's own texts may share
        // its rectangle).
        std::vector<const engine::ui::Text*> shown;
        // A second pass over the same texts; those missing from textRects were skipped above and
        // are skipped here too.
        for (engine::ui::Text* text : root.GetComponentsInChildren<engine::ui::Text>()) {
            if (s.textRects.count(PathOf(text->gameObject(), root)) == 0) {
                continue;
            }
            const Rect r = Glyphs(*text, s.textRects[PathOf(text->gameObject(), root)]);
            // Each text is held against the ones before it only, so every pair is tested once.
            for (const engine::ui::Text* other : shown) {
                if (other->transform().parent() == text->transform().parent()) {
                    continue;
                }
                EXPECT_TRUE(
                    Empty(Intersect(r, Glyphs(*other, s.textRects[PathOf(other->gameObject(), root)]))))
                    << PathOf(text->gameObject(), root) << " \"" << text->text() << "\" crosses "
                    << PathOf(other->gameObject(), root) << " \"" << other->text() << "\"";
            }
            shown.push_back(text);
        }
        for (const engine::ui::RectTransform* clear : keepClear) {
            for (engine::ui::Image* image : root.GetComponentsInChildren<engine::ui::Image>()) {
                const auto& rt = static_cast<const engine::ui::RectTransform&>(image->transform());
                // The kept-clear area may have an image of its own, which must not count as
                // covering it.
                if (image->isActiveAndEnabled() && image->color().a > 0.f && &rt != clear) {
                    EXPECT_TRUE(Empty(Intersect(Shown(rt), clear->worldRect())))
                        << PathOf(image->gameObject(), root) << " covers " << clear->gameObject().name();
                }
            }
        }
        std::vector<engine::ui::Button*> buttons;
        engine::ui::EventSystem* events = engine::ui::EventSystem::current();
        for (engine::ui::Button* b : root.GetComponentsInChildren<engine::ui::Button>()) {
            const auto& rt = static_cast<const engine::ui::RectTransform&>(b->transform());
            // Buttons scrolled out of their list are left out, as the texts are; a partly visible
            // one is judged by the part that shows.
            if (!b->isActiveAndEnabled() || Empty(Shown(rt))) {
                continue;
            }
            const std::string path = PathOf(b->gameObject(), root);
            EXPECT_TRUE(Inside(Shown(rt), panel)) << path << " leaves its panel";
            // A tap at the centre of what shows of it reaches it.
            const Rect r = Shown(rt);
            const engine::Vector2 centre(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
            // A button that cannot be used need not take the tap. For the others the target must
            // be the button's own object, so anything lying over it that catches the press fails
            // the test.
            if (events && b->IsInteractable()) {
                EXPECT_EQ(events->PressTargetAt(centre), &b->gameObject()) << path << ": a tap at its centre";
            }
            for (const engine::ui::RectTransform* clear : keepClear) {
                EXPECT_TRUE(Empty(Intersect(r, clear->worldRect())))
                    << path << " covers " << clear->gameObject().name();
            }
            // Held against the earlier buttons only, which covers every pair once.
            for (engine::ui::Button* other : buttons) {
                const Rect o = Shown(static_cast<const engine::ui::RectTransform&>(other->transform()));
                EXPECT_TRUE(Empty(Intersect(r, o)))
                    << path << " overlaps " << PathOf(other->gameObject(), root);
            }
            buttons.push_back(b);
        }
        if (events) {
            // The candidates are asked of the event system and not of `root`, so a control the
            // keys can reach outside the panel is in the set as well, under its path from the top.
            for (engine::ui::Selectable* c : events->navigation().CollectCandidates(*events)) {
                s.focusable.insert(PathOf(c->gameObject(), root));
            }
        }
        return s;
    }

    // The whole round: portrait 540 x 960, every shape, then portrait again.
    void CheckEveryShape(const engine::GameObject& root, const engine::ui::RectTransform* within) {
        // Portrait is measured first, as the standard for text sizes and focus in all the shapes
        // that follow.
        Resize(540, 960);
        const Screen portrait = Look(root, within, 540, 960);
        // With no text found, the size checks below would have nothing to compare and would pass.
        EXPECT_FALSE(portrait.textPixels.empty()) << "no text shows on " << root.name();
        for (const Shape& shape : kShapes) {
            SCOPED_TRACE(At(shape.w, shape.h));
            Resize(shape.w, shape.h);
            const Screen now = Look(root, within, shape.w, shape.h);
            for (const auto& [path, pixels] : now.textPixels) {
                auto base = portrait.textPixels.find(path);
                // A text that shows in this shape but not in portrait, such as a list row that now
                // fits, has no size to be held against.
                if (base != portrait.textPixels.end()) {
                    // Sizes are whole pixels: a scaled portrait rounds either way, and best fit
                    // steps down by whole pixels.
                    const float least = shape.least < 1.f ? base->second * shape.least - 1.5f : base->second;
                    // A text of 24 px in portrait must keep 24 px in most shapes; at 600 x 800 the
                    // bound is 24 * 0.833 - 1.5 = 18.5, so 19 px passes and 18 px does not.
                    EXPECT_GE(pixels, least) << path << " at " << At(shape.w, shape.h) << ": " << pixels
                                             << " px, " << base->second << " px in a 540 x 960 window";
                }
            }
            // The sets must be equal: a control that drops out and one that joins both count as a
            // failure.
            EXPECT_EQ(now.focusable, portrait.focusable) << "the keys reach other controls";
        }
        // Back to the first size, to show that the resizes leave nothing behind: the same texts in
        // the same sizes, and each rectangle within a hundredth of a pixel. It also leaves the
        // window in portrait for whatever the test does next.
        Resize(540, 960);
        const Screen again = Look(root, within, 540, 960);
        EXPECT_EQ(again.textPixels, portrait.textPixels) << "portrait after a round of shapes";
        for (const auto& [path, r] : portrait.textRects) {
            auto it = again.textRects.find(path);
            ASSERT_NE(it, again.textRects.end()) << path;
            EXPECT_NEAR(it->second.x, r.x, 0.01f) << path;
            EXPECT_NEAR(it->second.y, r.y, 0.01f) << path;
            EXPECT_NEAR(it->second.width, r.width, 0.01f) << path;
            EXPECT_NEAR(it->second.height, r.height, 0.01f) << path;
        }
    }
    // Null for a missing object or one without a RectTransform; Look then takes the whole window
    // as the panel.
    const engine::ui::RectTransform* RectOf(const engine::GameObject* go) {
        return go ? dynamic_cast<const engine::ui::RectTransform*>(&go->transform()) : nullptr;
    }
    // A box without a "Window" child is recorded as a failure, and the box itself is returned so
    // that the caller still has a valid reference.
    const engine::GameObject& Window(engine::Component& modal) {
        engine::Transform* w = modal.transform().Find("Window");
        EXPECT_NE(w, nullptr);
        return w ? w->gameObject() : modal.gameObject();
    }
    const engine::GameObject& PlayCanvas() { return ui().gameObject(); }
    // A lobby panel opened by its start-menu button, then its modal box opened by `openBox`.
    template <class Box>
    void CheckPanelAndItsBox(engine::ui::Button& open, UILobbyPanel& panel, Box& box,
                             const std::function<void()>& openBox) {
        // The panel is checked before its box opens, because the open box would take the taps
        // aimed at the panel's buttons.
        open.Press();
        game->RunSeconds(0.5);
        ASSERT_TRUE(panel.IsShown());
        CheckEveryShape(*panel.frame, RectOf(panel.frame.get()));
        openBox();
        game->RunSeconds(0.3);
        ASSERT_TRUE(box.IsShown());
        // Only the box's inner window is looked at, so the panel's buttons behind it are not
        // expected to answer.
        const engine::GameObject& window = Window(box);
        CheckEveryShape(window, RectOf(&window));
    }
};

TEST_P(WindowShapes, StartMenu) {
    BootToHome();
    CheckEveryShape(ui().startMenu->gameObject(), nullptr);
}

TEST_P(WindowShapes, DailyReward) {
    // Boot and not BootToHome, which would close the very panel that is tested here.
    Boot();
    ASSERT_TRUE(
        game->RunUntil([&] { return ui().dailyrewardselect && ui().dailyrewardselect->IsShown(); }, 3.0));
    CheckEveryShape(*ui().dailyrewardselect->frame, RectOf(ui().dailyrewardselect->frame.get()));
}

TEST_P(WindowShapes, CharacterSelectAndItsPurchaseBox) {
    BootToHome();
    // Given before the panel opens, so that the gold is there when the second character's buy
    // button asks for the purchase.
    UserDataManager::IncreaseGold(5000);
    UIChaSelect& select = *ui().chaSelect;
    CheckPanelAndItsBox(*ui().startMenu->chaSelectBtn, select, *select.messagebox,
                        [&] { select.chaScroll->units.at(1)->buyButton->Press(); });
}

TEST_P(WindowShapes, ModeSelectAndItsConfirmation) {
    BootToHome();
    UIModeSelect& select = *ui().modeselect;
    CheckPanelAndItsBox(*ui().startMenu->missionBtnHome, select, *select.messagebox, [&] {
        // The unit is found by its mode id, so the test does not depend on the order of the list.
        for (auto& unit : select.modeScroll->units) {
            if (unit->CurrModeID() == static_cast<int>(GD::PLAY_MODE::SURVIVAL)) {
                unit->SelectButton->Press();
            }
        }
    });
}

TEST_P(WindowShapes, SettingsLeaderboardAchievementsAndQuit) {
    BootToHome();
    ui().startMenu->settingBtn->Press();
    game->RunSeconds(0.3);
    ASSERT_TRUE(ui().setting && ui().setting->gameObject().activeInHierarchy());
    CheckEveryShape(ui().setting->gameObject(), RectOf(&ui().setting->gameObject()));
    // Each screen is closed before the next opens; the start menu's buttons and the Escape at the
    // end need a lobby with nothing over it.
    ui().setting->exitBtnHome->Press();
    game->RunSeconds(0.3);

    // Both buttons open the same SocialPanel, so it has to be closed between the two rounds.
    for (engine::ui::Button* open :
         {ui().startMenu->leaderBoardBtn.get(), ui().startMenu->achievementBtn.get()}) {
        SCOPED_TRACE(open->gameObject().name());
        open->Press();
        game->RunSeconds(0.3);
        SocialPanel* social = MultiPlatformSocial::Instance()->panel.get();
        ASSERT_TRUE(social && social->screen && social->screen->activeInHierarchy());
        engine::Transform* card = social->screen->transform().Find("Card");
        ASSERT_NE(card, nullptr);
        CheckEveryShape(card->gameObject(), RectOf(&card->gameObject()));
        social->closeBtn->Press();
        game->RunSeconds(0.3);
    }

    // With no panel left to close, Escape brings up the question whether to quit.
    engine::InputModule::Current()->script().PressKey(engine::Key::Escape);
    game->RunSeconds(0.3);
    ASSERT_TRUE(ui().startMenu->quitConfirm->gameObject().activeInHierarchy());
    const engine::GameObject& box = Window(*ui().startMenu->quitConfirm);
    CheckEveryShape(box, RectOf(&box));
}

// The English sentence is used in each language's run, and the panel is switched on by hand, so no
// failing store is needed.
TEST_P(WindowShapes, SaveProblemNotice) {
    BootToHome();
    auto* notice = engine::FindObjectOfType<game::SaveProblemNotice>();
    ASSERT_TRUE(notice);
    // Shown as the watcher shows it when the store cannot be written, with the longest reason.
    notice->txtMessage->SetText(TableLanguage::Instance()
                                    ->GetLocalizedString(GD::LANGUAGE::English, TextId::SAVE_PROBLEM)
                                    .value_or("Progress is not being saved") +
                                "\nNo space left on device");
    notice->panel->SetActive(true);
    CheckEveryShape(*notice->panel, nullptr);
}

TEST_P(WindowShapes, Tutorial) {
    // Level 1, because the tutorial belongs to the first level; BootToPlay starts at level 2 to
    // avoid it.
    Boot(GD::PLAY_MODE::SURVIVAL, 1);
    ASSERT_TRUE(game->RunUntil([&] { return ui().IsTutorialShown(); }, 12.0));
    const engine::GameObject& root = ui().tutorialMsg->gameObject();
    CheckEveryShape(root, RectOf(&root));
}

TEST_P(WindowShapes, PlayHudAndPause) {
    BootToPlay();
    // With a pick-up's caption and the boss count showing too.
    ui().ShowItemCaption(static_cast<int>(GD::ITEM::ELECTRIONICSHOCK));
    ui().ShowBossLifeInfo();
    ui().SetBossLifeInit(10);
    ui().SetBossMissionCount(3);
    game->RunSeconds(0.2);
    engine::Transform* minimap = PlayCanvas().transform().Find("MinimapArea");
    ASSERT_NE(minimap, nullptr);
    // Holds for the play screen only and is cleared after its round, since the pause menu may lie
    // over the minimap.
    keepClear = {RectOf(&minimap->gameObject())};
    CheckEveryShape(PlayCanvas(), nullptr);
    keepClear.clear();
    ui().topMenu->OpenPauseSettingMenu();
    game->RunSeconds(0.3);
    ASSERT_TRUE(ui().IsPauseMenuShown());
    const engine::GameObject& pause = ui().settingPause->gameObject();
    CheckEveryShape(pause, RectOf(&pause));
}

TEST_P(WindowShapes, ContinueAndFinishMenus) {
    BootToPlay();
    PlayManager::Instance()->GameOver();
    ASSERT_TRUE(game->RunUntil([] { return GameHarness::InPlayState(State::CONTINUE_MENU); }, 5.0));
    game->RunSeconds(0.5);
    const engine::GameObject& cont = UIContinueMenu::Instance()->gameObject();
    CheckEveryShape(cont, RectOf(&cont));
    UIContinueMenu::Instance()->toNewGame->Press();
    ASSERT_TRUE(game->RunUntil([] { return GameHarness::InPlayState(State::FINISH_MENU); }, 10.0));
    // Gives the finish menu time to come to rest before it is measured, as texts and buttons still
    // on the move would spoil the comparison with portrait.
    game->RunSeconds(1.5);
    // The finish panel and the start menu's finish buttons beside it.
    CheckEveryShape(PlayCanvas(), nullptr);
}

TEST_P(WindowShapes, RewardedVideoAndItsFailureMessage) {
    // Each answer needs a new play, because reviving uses up the continue menu. The answer is set
    // before the button that asks for the video is pressed.
    for (AdsAnswer answer : {AdsAnswer::FINISH, AdsAnswer::FAIL}) {
        SCOPED_TRACE(std::string(AdsStandIn::Name(answer)));
        AdsStandIn::SetAnswer(answer);
        BootToPlay();
        PlayManager::Instance()->GameOver();
        ASSERT_TRUE(game->RunUntil([] { return GameHarness::InPlayState(State::CONTINUE_MENU); }, 5.0));
        UIContinueMenu::Instance()->reviveBtn->Press();
        game->RunSeconds(0.2);
        if (answer == AdsAnswer::FINISH) {
            auto* overlay = engine::FindObjectOfType<VideoOverlay>();
            ASSERT_TRUE(overlay && overlay->screen && overlay->screen->activeInHierarchy());
            engine::Transform* card = overlay->screen->transform().Find("Card");
            ASSERT_NE(card, nullptr);
            // The round makes ten resizes of 0.05 s each, so the overlay has to stay up for
            // another half second of game time.
            CheckEveryShape(card->gameObject(), RectOf(&card->gameObject()));
        } else {
            ASSERT_TRUE(ui().videoFailPanel && ui().videoFailPanel->IsShown());
            engine::Transform* box = ui().videoFailPanel->transform().Find("Box");
            ASSERT_NE(box, nullptr);
            CheckEveryShape(box->gameObject(), RectOf(&box->gameObject()));
        }
    }
}

// Runs every test above once for each language, as the length of the texts differs between them.
INSTANTIATE_TEST_SUITE_P(Languages, WindowShapes,
                         ::testing::Values(GD::LANGUAGE::Korean, GD::LANGUAGE::English,
                                           GD::LANGUAGE::Japanese),
                         [](const ::testing::TestParamInfo<GD::LANGUAGE>& info) {
                             // The name becomes the end of the test's name, so it must be unique
                             // and made only of characters that gtest accepts there.
                             return std::string(EnumName(info.param));
                         });

}  // namespace
