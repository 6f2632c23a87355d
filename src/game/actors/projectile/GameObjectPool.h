#pragma once
// Copies of one object template (the play UI's world-space pieces). A copy is free while it is
// inactive; a new one is made when none is free, and none is ever destroyed.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

namespace game {

class GameObjectPool : public engine::Component {
  public:
    bool ReceivesFrameCallbacks() const override { return false; }

    void Init(std::string objectName, engine::Template objectTemplate);
    // A new copy in the pool, active or not as its template is; none without a template.
    engine::GameObject* InstantiateObject();
    // The first inactive copy, or a new one.
    engine::GameObject* GetInactiveObject();

    const std::string& objectName() const { return _objectName; }
    std::size_t size() const { return _listObject.size(); }

    void Awake() override { _transform = &transform(); }

  private:
    engine::Ref<engine::Transform> _transform;
    std::string _objectName;
    engine::Template _template;
    std::vector<engine::Ref<engine::GameObject>> _listObject;
};

}  // namespace game
