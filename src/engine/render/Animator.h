#pragma once
// Picks an Animation clip from boolean parameters. Rules are tried in the order they were
// added; the first whose parameter has the wanted value names the clip, otherwise the
// default clip plays. A change of clip cross-fades. The animator drives the Animation on its
// own object or, failing that, the first one among its children.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/RecycledMemory.h"

namespace engine {

class Animation;

class Animator : public Component {
  public:
    void SetBool(std::string_view name, bool value);
    // Unknown parameters read as false.
    bool GetBool(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // When `parameter` is `value`, play `clip`.
    void AddRule(std::string parameter, std::string clip, bool value = true);
    void SetDefaultClip(std::string clip) {
        defaultClip_ = std::move(clip);
        selected_ = kNotPicked;
        settled_ = kNotPicked;
    }
    float crossFade = 0.15f;

    // The clip the rules pick now.
    const std::string& SelectedClip() const;
    const std::string& currentClip() const { return current_; }

    void Start() override;
    void Update() override;

  private:
    struct Parameter {
        std::string name;
        bool value;
    };
    struct Rule {
        std::string parameter;
        std::string clip;
        bool value;
    };
    Animation* Target();

    // The rule SelectedClip picked (kDefault: none did), worked out again after any change of
    // a parameter or a rule: a horde's animators ask every frame and change a few times a play.
    static constexpr int kNotPicked = -2;
    static constexpr int kDefault = -1;

    RecycledVector<Parameter> parameters_;
    RecycledVector<Rule> rules_;
    std::string defaultClip_;
    std::string current_;
    Ref<Animation> animation_;
    mutable int selected_ = kNotPicked;
    // A pick whose clip is current_ (or empty), so Update has nothing to do while the rules pick
    // it, without comparing the names again; kNotPicked when not known. Rules are only added, so
    // a rule's clip never changes; current_ and the default clip do, and reset it.
    int settled_ = kNotPicked;
};

}  // namespace engine
