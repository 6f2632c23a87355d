#include "game/actors/BuffManager.h"

namespace game {

int BuffManager::GetListIndex(Buff::TYPE type) const {
    for (std::size_t i = 0; i < _list.size(); ++i) {
        if (_list[i]->type == type) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void BuffManager::SetBuff(const Buff& buff) {
    const int index = GetListIndex(buff.type);
    if (index < 0) {
        _list.push_back(buff.Clone());
        Send(buff.type, EVENT_TYPE::START);
        return;
    }
    // The kind's entry takes the new values (no new node for a renewal).
    Buff& kept = *_list[static_cast<std::size_t>(index)];
    const bool wasInEffect = kept.IsInBuff();
    const Buff::TYPE type = buff.type;
    kept = buff;
    if (!wasInEffect) {
        Send(type, EVENT_TYPE::START);
    }
}

float BuffManager::GetBuffValue(Buff::TYPE type) const {
    const int index = GetListIndex(type);
    return index < 0 ? 0.f : _list[static_cast<std::size_t>(index)]->value;
}

void BuffManager::Update(float delta) {
    // A handler may give a new buff; index so that an append cannot invalidate the walk.
    for (std::size_t i = 0; i < _list.size(); ++i) {
        std::shared_ptr<Buff> buff = _list[i];
        if (buff->time > 0.f && !buff->Update(delta)) {
            Send(buff->type, EVENT_TYPE::FINISH);
        }
    }
}

void BuffManager::Send(Buff::TYPE type, EVENT_TYPE event) const {
    if (buffEventHandler) {
        buffEventHandler(type, event);
    }
}

}  // namespace game
