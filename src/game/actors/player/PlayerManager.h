#pragma once
// Loads the character the user selected, keeps the loaded player and its table row, turns the
// player's hit points into the top menu's life icons, and holds two flags that the player, the
// zombies and the time bomb share: the player is being thrown, a bomb explosion is under way.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "game/core/Singleton.h"
#include "game/data/tables/TablePlayer.h"

namespace game {

class Player;

class PlayerManager : public Singleton<PlayerManager> {
  public:
    // Life icons to show; one icon stands for 10 hit points.
    enum class PLAYER_LIFELEFT : int { NONE = 1, HALF = 2, FULL = 3 };

    // The scene's player manager, or none (no log). Outside actors/player, PlayerFacts.h asks it.
    static PlayerManager* InstanceOrNull();

    engine::Routine Load();
    engine::Routine LoadPlayer(int bundleVersion, int id, std::string assetName);
    void CharacterReload();
    void StartOperationPlayer();
    void ChangePlayerOutfit(bool active);
    void SetPlayerLife(int playerhp);
    PLAYER_LIFELEFT Getplayerlife() const { return playerlife; }

    int PlayerID() const { return _playerID; }
    bool IsLoading() const { return isLoading_; }
    void SetIsLoading(bool loading) { isLoading_ = loading; }
    bool IsFlying() const { return isFlying; }
    void SetIsFlying(bool flying) { isFlying = flying; }
    bool ExplodeBomb() const { return _explodeBomb; }
    void SetExplodeBomb(bool state) { _explodeBomb = state; }

    Player* CurrentPlayer() const { return _currPlayer.get(); }

    void Awake() override;

    engine::Ref<engine::Transform> _transform;
    std::map<int, engine::Ref<Player>> _dic;
    bool pausefollowing = false;
    std::vector<engine::Ref<engine::GameObject>> _playerOutfit;
    int _playerID = 1;
    engine::Ref<engine::GameObject> currplayer;
    PLAYER_LIFELEFT playerlife = PLAYER_LIFELEFT::FULL;
    engine::Ref<Player> _currPlayer;
    std::optional<TablePlayer::Data> tbPlayer;
    bool isFlying = false;
    bool _explodeBomb = false;

  private:
    bool isLoading_ = false;
};

}  // namespace game
