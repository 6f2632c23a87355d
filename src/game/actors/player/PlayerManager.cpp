#include "game/actors/player/PlayerManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/actors/player/Player.h"
#include "game/core/UtilFunctions.h"
#include "game/data/saved/UserDataManager.h"
#include "game/ui/play/PlayHud.h"

namespace game {

PlayerManager* PlayerManager::InstanceOrNull() {
    return FindCachedInstance(instance);
}

void PlayerManager::Awake() {
    _transform = &transform();
    isLoading_ = false;
}

engine::Routine PlayerManager::Load() {
    _dic.clear();
    _playerID = UserDataManager::GetData().selectedPlayerID;
    TablePlayer* table = TablePlayer::Instance();
    const TablePlayer::Data* row = table ? table->GetDataByID(_playerID) : nullptr;
    if (!row) {
        tbPlayer.reset();
        engine::Log::Error("Can't find player table id: {0}", _playerID);
        co_return;
    }
    tbPlayer = *row;
    co_await LoadPlayer(0, _playerID, row->playName);
}

engine::Routine PlayerManager::LoadPlayer(int /*bundleVersion*/, int id, std::string assetName) {
    isLoading_ = true;
    const std::string path = UtilFunctions::GetResourcesPath(GlobalDefines::ASSETBUNDLE_PLAYERS) + assetName;
    if (!engine::Resources::Exists(path)) {
        engine::Log::Error("Can't find asset: {0}", assetName);
        co_return;
    }
    engine::GameObject* go = engine::Resources::Instantiate(path, _transform.get());
    currplayer = go;
    Player* player = go ? go->GetComponent<Player>() : nullptr;
    if (!player) {
        engine::Log::Error("Can't find Player component: {0}", assetName);
        co_return;
    }
    player->Init(*tbPlayer);
    _currPlayer = player;
    _playerOutfit = player->playerOutfit;
    co_await player->LoadStuffs();
    _dic[id] = player;
    isLoading_ = false;
}

void PlayerManager::CharacterReload() {
    if (currplayer) {
        engine::Destroy(currplayer.get());
    }
    currplayer.reset();
    _currPlayer.reset();
    StartRoutine(Load(), "Load");
}

void PlayerManager::StartOperationPlayer() {
    if (Player* p = _currPlayer.get()) {
        p->StartOperation();
    }
}

void PlayerManager::ChangePlayerOutfit(bool /*active*/) {
    if (_playerOutfit.empty() || !_playerOutfit.front()) {
        return;
    }
    if (Player* p = _playerOutfit.front()->GetComponentInParent<Player>()) {
        p->SetState(Player::STATE::MOVE, false);
    }
}

void PlayerManager::SetPlayerLife(int playerhp) {
    if (playerhp == 0) {
        hud::DecreaseLife(0, false);
        return;
    }
    playerlife = playerhp == 10   ? PLAYER_LIFELEFT::NONE
                 : playerhp == 20 ? PLAYER_LIFELEFT::HALF
                                  : PLAYER_LIFELEFT::FULL;
    hud::DecreaseLife(static_cast<int>(playerlife), false);
}

}  // namespace game
