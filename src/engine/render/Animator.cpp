/*
 * Turns boolean parameters into one clip choice and hands it to an Animation when it changes.
 * SetBool and AddRule drop the cached pick, SelectedClip works it out again when asked, and Update
 * acts on the result.
 */
#include "engine/render/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animation.h"

namespace engine {

void Animator::SetBool(std::string_view name, bool value) {
    selected_ = kNotPicked;
    for (Parameter& p : parameters_) {
        if (p.name == name) {
            p.value = value;
            return;
        }
    }
    parameters_.push_back({std::string(name), value});
}

bool Animator::GetBool(std::string_view name) const {
    for (const Parameter& p : parameters_) {
        if (p.name == name) {
            return p.value;
        }
    }
    return false;
}

bool Animator::HasParameter(std::string_view name) const {
    for (const Parameter& p : parameters_) {
        if (p.name == name) {
            return true;
        }
    }
    return false;
}

void Animator::AddRule(std::string parameter, std::string clip, bool value) {
    selected_ = kNotPicked;
    // A new parameter starts as false, so a rule that wants false can match at once.
    if (!HasParameter(parameter)) {
        parameters_.push_back({parameter, false});
    }
    rules_.push_back({std::move(parameter), std::move(clip), value});
}

const std::string& Animator::SelectedClip() const {
    if (selected_ == kNotPicked) {
        selected_ = kDefault;
        for (std::size_t i = 0; i < rules_.size(); ++i) {
            if (GetBool(rules_[i].parameter) == rules_[i].value) {
                selected_ = static_cast<int>(i);
                break;
            }
        }
    }
    return selected_ == kDefault ? defaultClip_ : rules_[static_cast<std::size_t>(selected_)].clip;
}

Animation* Animator::Target() {
    if (!animation_) {
        Animation* a = gameObject().GetComponent<Animation>();
        animation_ = a ? a : gameObject().GetComponentInChildren<Animation>();
    }
    return animation_.get();
}

// With current_ empty the first clip is started by Play instead of being faded in, and calling
// Update here starts it without waiting for the next frame.
void Animator::Start() {
    current_.clear();
    settled_ = kNotPicked;
    Update();
}

void Animator::Update() {
    // This call comes first because it refreshes selected_, which the next test compares.
    const std::string& wanted = SelectedClip();
    if (selected_ == settled_) {
        return;
    }
    if (wanted == current_ || wanted.empty()) {
        settled_ = selected_;
        return;
    }
    Animation* animation = Target();
    if (!animation) {
        return;
    }
    // A failed call leaves settled_ alone, so a clip that the Animation does not have yet is tried
    // again at the next Update.
    if (current_.empty() ? animation->Play(wanted) : animation->CrossFade(wanted, crossFade)) {
        current_ = wanted;
        settled_ = selected_;
    }
}

}  // namespace engine
