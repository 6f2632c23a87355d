#pragma once
// The games service's own screen: the ten achievements with their progress, or the best
// scores of the leaderboard. It lies over the game until it is closed (button or Escape).

#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class LocalGamesService;

class SocialPanel : public engine::Component {
  public:
    static constexpr int kRows = 10;
    struct Row {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::ui::Text> title;
        engine::Ref<engine::ui::Text> detail;
        engine::Ref<engine::ui::Image> fill;
        engine::Ref<engine::ui::Image> mark;
    };

    // Layout values.
    engine::Ref<engine::GameObject> screen;
    engine::Ref<engine::ui::Text> txtTitle;
    engine::Ref<engine::ui::Text> txtEmpty;
    engine::Ref<engine::ui::Button> closeBtn;
    std::array<Row, kRows> rows;

    void ShowAchievements(const LocalGamesService& service);
    void ShowLeaderboard(const LocalGamesService& service, const std::string& leaderboardId);
    void Close();
    bool IsShown() const { return shown_; }

    void Awake() override;
    void Update() override;

  private:
    void Open(const std::string& title);

    bool shown_ = false;
};

}  // namespace game
