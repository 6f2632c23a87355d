#pragma once
// The player's two sound switches, music on and effects on, as the sound manager reads and
// flips them. The saved preferences install theirs (Install) once they load; until then an
// in-memory pair, both on, serves.

namespace game {

class SoundSwitches {
  public:
    virtual ~SoundSwitches() = default;
    virtual bool bgmSoundOn() const = 0;
    virtual bool effectSoundOn() const = 0;
    virtual void SetBGMSoundState(bool state) = 0;
    virtual void SetEffectSoundState(bool state) = 0;

    static SoundSwitches& Current();
    // Not owned; it must outlive its installation. nullptr goes back to the in-memory pair.
    static void Install(SoundSwitches* switches);
};

// Switches held in memory only.
class MemorySoundSwitches final : public SoundSwitches {
  public:
    bool bgmSoundOn() const override { return bgm_; }
    bool effectSoundOn() const override { return effect_; }
    void SetBGMSoundState(bool state) override { bgm_ = state; }
    void SetEffectSoundState(bool state) override { effect_ = state; }

  private:
    bool bgm_ = true;
    bool effect_ = true;
};

}  // namespace game
