#pragma once
// The endless floor: nine square tiles in a 3 x 3 block. When the vehicle reaches another
// tile, that tile becomes the main base and the other eight are laid around it again.

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace game {

class BaseObj : public engine::Component {
  public:
    enum class BASECDIRECTION { NONE = 0, NORTH = 2, WEST = 4, EAST = 5, SOUTH = 7 };

    static BaseObj* Instance();

    std::vector<engine::Ref<engine::Transform>> baseArray;
    std::map<int, engine::Vector3> _dicPos;
    engine::Ref<engine::Transform> mainBaseTransform;
    bool pausecheck = false;
    float timespan = 0.f;
    float checktime = 1.5f;
    engine::Ref<engine::GameObject> currbase;

    engine::Transform* GetMainBaseTransform() const { return mainBaseTransform.get(); }
    void ResetOtherBaseTransform();
    void ChangeMainBase();
    void ChangeMainBaseTransform();
    // One tile check against a position (the player's); true when the main base changed.
    bool CheckTiles(const engine::Vector3& playerPosition);
    // When no tile's centre is near enough: the tile under the player takes over, and a
    // player beyond all nine gets the main base moved underneath. True when the floor moved.
    bool FollowPlayerOffTheCircles(const engine::Vector3& playerPosition);

    void Awake() override;
    void Update() override;

  private:
    static inline engine::Ref<BaseObj> _instance;
};

// Hands a shadow plane height to the material of the object's renderer.
class PlanarShadow : public engine::Component {
  public:
    float planeHeight = 0.f;
    void Awake() override;
};

}  // namespace game
