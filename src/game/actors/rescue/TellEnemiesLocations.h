#pragma once
// The pointer manager on the play UI's pointer layer: it makes at most one direction pointer
// for each kind of target (the boss, the waiting human, the exit), reuses it, and shows or
// hides it when the escape manager and the enemy manager ask.

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/actors/rescue/EnemyPointer.h"
#include "game/core/Singleton.h"

namespace game {

class TellEnemiesLocations : public Singleton<TellEnemiesLocations> {
  public:
    using TYPE = PointerType;

    // The scene's pointer manager without the log line (none in scenes without a play UI).
    static TellEnemiesLocations* InstanceOrNull();
    // Switches the whole pointer layer on or off (off at the end of a play).
    static void SetLayerActive(bool active);

    std::map<int, engine::Ref<EnemyPointer>> _dic;
    engine::Ref<engine::ui::RectTransform> _rectTr;
    engine::Ref<engine::Transform> enemytargetTr;
    std::string bossEnemy = "ENEMYBOSS";
    std::string human = "FINDME";
    std::string exit = "EXIT";
    engine::Ref<EnemyPointer> enemybosspt;
    engine::Ref<EnemyPointer> humanpt;
    engine::Ref<EnemyPointer> exitpt;

    // Shows the pointer of the kind the tag names, creating it the first time.
    void CreatePointer(const std::string& tag, engine::Transform* targetTr, int identity);
    // The existing pointer of the kind, restarted; none when there is none yet.
    EnemyPointer* GetIfAlreadyHas(const std::string& tag, int identity);
    void InactivePointer(int identity);
    void DestroyPointer();
    // Hides the exit pointer when there is one, otherwise the human pointer.
    void Hidept();
    // The same, when the scene has a pointer manager.
    static void HideptIfAny();
    // A target at `distance` from the player needs its pointer: it lies at least `minDis` away,
    // or nearer but still outside the main camera's view (the portrait view is narrower than
    // `minDis` sideways, so a near target can be off screen).
    static bool NeedsPointer(const engine::Vector3& target, float distance, float minDis);
    // The point lies inside the main camera's view, a small margin in from its edges.
    static bool InsideView(const engine::Vector3& world);

    void Awake() override;

  private:
    EnemyPointer* MakePointer(std::string_view templateName, TYPE type, int identity);
    static inline engine::Ref<TellEnemiesLocations> cached_;
};

}  // namespace game
