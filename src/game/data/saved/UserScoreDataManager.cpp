#include "game/data/saved/UserScoreDataManager.h"

#include "game/core/GlobalData.h"

namespace game {

void UserScoreDataManager::StartFresh() {
    AddScore(static_cast<int>(GlobalData::playMode), 0);
}

bool UserScoreDataManager::AddScore(int _mode, int _score) {
    if (!_document->Add({_mode, _score})) {
        return false;
    }
    SaveData();
    return true;
}

}  // namespace game
