#pragma once
// One character's card in the character select: picture, name, description and ability, and
// the buttons to choose it, buy it with gold or unlock it with rewarded videos.

#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/tables/TablePlayer.h"

namespace game {

class UIChaUnit : public engine::Component {
  public:
    struct TextInfo {
        std::string english;
        std::string japanese;
    };

    engine::Ref<engine::ui::Button> buyButton;
    engine::Ref<engine::ui::Button> adButton;
    engine::Ref<engine::ui::Button> selectButton;
    engine::Ref<engine::ui::Image> imgCha;
    engine::Ref<engine::ui::Text> txtplayerName;
    engine::Ref<engine::ui::Text> txtplayerDescribe;
    engine::Ref<engine::ui::Text> txtplayerAbility;
    engine::Ref<engine::ui::Text> txtSelect;
    engine::Ref<engine::ui::Text> txtCharPrice;
    engine::Ref<engine::ui::Text> txtADCount;
    // Shown while the price is more than the gold: why the buy button cannot be pressed.
    engine::Ref<engine::ui::Text> txtNoGold;
    TextInfo localSelect;
    engine::Ref<engine::ui::Image> selectImg;
    // Shown over the picture while the character is locked.
    engine::Ref<engine::GameObject> lockMark;
    int price = 0;

    int CurrPlayerID() const { return _playerID; }
    const TablePlayer::Data& Row() const { return _tbData; }

    void SetChaUI(const TablePlayer::Data& data);
    void Setting_Texts();
    void ButtonSwtich();
    void InactiveButton();
    void SelectImageCheck(bool action);
    bool IsMarked() const;
    void ClickSelectBtn();
    void ClickBuyBtn();
    void ClickAdBtn();
    void OnFinishedBuyCharacterVideo(const std::string& error, bool rewarded);

    void Awake() override;

  private:
    engine::Routine LoadSprite(TablePlayer::Data tbData);
    bool IsChosen() const;
    void WriteSelectButton();

    TablePlayer::Data _tbData;
    int _playerID = 1;
};

}  // namespace game
