#pragma once
// The seven item kinds: what each pick-up does, its sound and the details of its effect.

#include "game/actors/item/DropItem.h"

namespace game {

class ItemGold : public DropItem {
  public:
    // Chance in percent that Liam's ability doubles the gold.
    int probability = 30;
    const char* KindName() const override { return "GOLD"; }
    // The gold this pick-up gives (Liam doubles it when `draw`, from 1 to 99, is below the chance).
    int GoldAmount(int character, int draw) const;

  protected:
    void PickUpStep() override;
    std::string PickUpSound() const override;
    bool ActivatesPickUpEffect() const override { return true; }
};

class ItemAddHp : public DropItem {
  public:
    const char* KindName() const override { return "ADDHP"; }

  protected:
    std::string PickUpSound() const override;
};

class ItemMagnetic : public DropItem {
  public:
    const char* KindName() const override { return "MAGNETIC"; }

  protected:
    std::string PickUpSound() const override;
    void SwitchTimerOn() override;
};

class ItemFeverCharger : public DropItem {
  public:
    const char* KindName() const override { return "FEVERCHARGER"; }

  protected:
    void PickUpStep() override;
    std::string PickUpSound() const override;
};

class ItemElectronicShock : public DropItem {
  public:
    const char* KindName() const override { return "ELECTRIONICSHOCK"; }

  protected:
    std::string PickUpSound() const override;
    void SwitchTimerOn() override;
};

class ItemBomb : public DropItem {
  public:
    static constexpr float kBlastRadius = 15.f;
    static constexpr float kBlastForce = 200.f;
    static constexpr float kBlastUpwards = 100.f;
    const char* KindName() const override { return "BOMB"; }

  protected:
    std::string PickUpSound() const override { return "Item_Explode"; }
    bool ActivatesPickUpEffect() const override { return true; }
    bool LoadsSoundsOnAppear() const override { return true; }
    void AfterPickUpEffect() override;
};

class ItemInvisibleCloak : public DropItem {
  public:
    const char* KindName() const override { return "CLOAK"; }

  protected:
    bool LoadsSoundsOnAppear() const override { return true; }
    void SwitchTimerOn() override;
};

}  // namespace game
