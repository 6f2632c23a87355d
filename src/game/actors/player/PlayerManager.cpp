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
    // Stored before the row is looked up, so SelectedPlayerID reports the new choice even when the
    // table lacks it.
    _playerID = UserDataManager::GetData().selectedPlayerID;
    TablePlayer* table = TablePlayer::Instance();
    const TablePlayer::Data* row = table ? table->GetDataByID(_playerID) : nullptr;
    if (!row) {
        // Clears the row of an earlier character, so it cannot be taken for the present one.
        tbPlayer.reset();
        engine::Log::Error("Can't find player table id: {0}", _playerID);
        co_return;
    }
    // Must be filled before LoadPlayer, which dereferences it for Init.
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
    // Kept before the component check, so CharacterReload can still destroy an object that turned
    // out to have no Player.
    currplayer = go;
    Player* player = go ? go->GetComponent<Player>() : nullptr;
    if (!player) {
        engine::Log::Error("Can't find Player component: {0}", assetName);
        co_return;
    }
    player->Init(*tbPlayer);
    // The player can be reached from here on, while LoadStuffs is still running; IsLoading tells
    // the two stages apart. The entry in _dic follows only when that is done.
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
    // Both references are dropped at once, so the static functions find no player until LoadPlayer
    // has set the new one.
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
    // Entering MOVE again refreshes the fever look and speeds. Only a driving vehicle takes it:
    // one being hurt, dying or escaping stays in its state (a hurt ends in MOVE, which refreshes
    // them then), or a fever started in the last hurt's wait would have it pick up items and be
    // hurt below 0.
    Player* p = _playerOutfit.front()->GetComponentInParent<Player>();
    if (p && p->HasCurrentState() && p->CurrentState() == Player::STATE::MOVE) {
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
