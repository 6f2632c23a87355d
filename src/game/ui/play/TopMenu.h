#pragma once
// The HUD during a play: stage, gold, score, the mission count and its gauge, the life icons
// and the pause button.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class UIPlaySkillSlot;

class TopMenu : public engine::Component {
  public:
    engine::Ref<engine::GameObject> goldObj;
    engine::Ref<engine::GameObject> goalTotalObj;
    engine::Ref<engine::ui::Text> gold;
    engine::Ref<engine::ui::Image> goldimg;
    engine::Ref<engine::ui::Image> goalGuageImg;
    engine::Ref<engine::ui::Image> goalIcon;
    // What the gauge shows, in units of the goal and rounded to tenths; the next count starts from
    // it.
    float timeGuage = 0.f;
    // The panel first, then its descendants without those of the fever button. Code that walks the
    // list relies on that first place.
    std::vector<engine::Ref<engine::Transform>> childrenObjs;
    engine::Ref<engine::ui::Text> txtScore;
    engine::Ref<engine::ui::Text> txtMissionProcess;
    engine::Ref<engine::ui::Text> txtItemtime;
    engine::Ref<engine::ui::Text> stageInfo;
    int _advancementScore = 0;
    float countDuration = 1.0f;
    // Template path of the fever button, and the button in use.
    std::string slotprefab;
    engine::Ref<UIPlaySkillSlot> skillslot;
    // Divides the gauge value to give the fill; at 0 the image is left as it is.
    int _goal = 0;
    engine::Ref<engine::GameObject> _pauseObj;
    // While true, the back key does not open the pause menu.
    bool pause = false;
    std::string form1 = "{0}";
    // Gets the count and the goal, whereas form1 gets a single number.
    std::string form2 = "{0} / {1}";
    // The order matters, since decreaseLife splits the list at an index; a null entry still takes
    // up its place.
    std::vector<engine::Ref<engine::GameObject>> lifes;

    void InitTopMenu(int totalgold);
    void ShowMenu();
    void CloseMenu();
    void GameGoldCount(int totalgold);
    void SetScore(int score);
    void InitTopMenuText(const std::string& missionName, int goal);
    void SetMissionText(int process);
    // Takes the value to reach, not the change.
    void SetGoalGuage(int process);
    void decreaseLife(int index, bool state);
    void DisplayPauseIcon(bool state);
    void OpenPauseSettingMenu();
    void ElectronicItemCountDown(float time);
    // Reads shown_, because the panel's object stays active after CloseMenu.
    bool IsShown() const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine CountGoalGuage(int target);
    void SetGuageValue(float v);
    void WriteStageText();
    void RefreshChildren();
    void RefreshLives();
    engine::EventHandle escapeHandle_ = 0;
    bool shown_ = false;
    // Set at GO, cleared when the HUD closes: the pause button and the back key pause.
    bool pauseAllowed_ = false;
};

}  // namespace game
