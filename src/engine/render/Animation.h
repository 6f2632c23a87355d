#pragma once
// An animation player: named clips with a length, a time that runs with the game clock,
// a speed, a weight and a wrap mode. Clip time keeps growing for looping and clamped
// clips (the pose wraps or holds), so the normalised time can pass 1.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

class AnimationState {
public:
    AnimationState(std::string name, float length, WrapMode wrap)
        : name_(std::move(name)), length_(length), wrapMode_(wrap) {}

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    float time = 0.f;
    float speed = 1.f;
    float weight = 0.f;
    bool enabled = false;

    WrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
    float normalizedTime() const { return length_ > 0.f ? time / length_ : 1.f; }
    void SetNormalizedTime(float t) { time = t * length_; }
    // Time within the clip after wrapping (what a pose samples).
    float SampleTime() const;

private:
    std::string name_;
    float length_;
    WrapMode wrapMode_;
};

class Animation : public Component {
public:
    AnimationState* AddClip(std::string name, float length, WrapMode wrap = WrapMode::Default);
    AnimationState* GetState(std::string_view name) const;
    AnimationState* operator[](std::string_view name) const { return GetState(name); }
    const std::vector<std::unique_ptr<AnimationState>>& states() const { return states_; }

    // Plays a clip from its start at full weight and stops the others.
    bool Play(std::string_view name);
    bool Play() { return clip_.empty() ? false : Play(clip_); }
    void Stop(std::string_view name);
    void Stop();
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;

    // The default clip.
    const std::string& clip() const { return clip_; }
    void SetClip(std::string name) { clip_ = std::move(name); }
    bool playAutomatically = false;
    WrapMode wrapMode = WrapMode::Once;

    void Start() override;
    void Update() override;
    // Advances every enabled clip by dt seconds (Update does this with the frame time).
    void Advance(float dt);

private:
    std::vector<std::unique_ptr<AnimationState>> states_;
    std::string clip_;
};

}  // namespace engine
