#pragma once
// An animation player: named clips with a length, a time that runs with the game clock,
// a speed, a weight and a wrap mode. Clip time keeps growing for looping and clamped
// clips (the pose wraps or holds), so the normalised time can pass 1.
// A clip poses child parts of the object through procedural tracks (bob, swing, tilt,
// squash, spin); enabled clips blend by weight (normalised when the weights add up past 1).
// Events placed in a clip are raised when its time passes them.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/RecycledMemory.h"
#include "engine/render/PoseTrack.h"

namespace engine {

enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

class AnimationState : public RecycledAllocation {
  public:
    AnimationState(std::string name, float length, WrapMode wrap)
        : length_(length), wrapMode_(wrap), name_(std::move(name)) {}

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

    AnimationState* AddTrack(PoseTrack track);
    const RecycledVector<PoseTrack>& tracks() const { return tracks_; }
    AnimationState* AddEvent(float time, std::string functionName, std::string parameter = {});
    const RecycledVector<AnimationEvent>& events() const { return events_; }

  private:
    friend class Animation;
    // What a frame reads comes first, beside the public clock fields, the name last: a horde's
    // clips are read every frame from all over memory.
    float length_;
    WrapMode wrapMode_;
    float fadeTarget_ = -1.f;  // weight a cross-fade moves towards (-1: no fade)
    float fadeSpeed_ = 0.f;
    RecycledVector<AnimationEvent> events_;
    RecycledVector<PoseTrack> tracks_;
    RecycledVector<int> trackBindings_;  // index into the player's bound parts, per track
    std::string name_;
};

class Animation : public Component {
  public:
    // Out of the main camera's view by more than this (world units), the pose is not written.
    float cullRadius = 6.f;

    AnimationState* AddClip(std::string name, float length, WrapMode wrap = WrapMode::Default);
    AnimationState* GetState(std::string_view name) const;
    AnimationState* operator[](std::string_view name) const { return GetState(name); }

    // Plays a clip from its start at full weight and stops the others.
    bool Play(std::string_view name);
    // Fades a clip in to full weight over `fadeLength` seconds and the others out (a clip
    // already playing keeps its time); faded-out clips stop.
    bool CrossFade(std::string_view name, float fadeLength = 0.3f);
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
    bool PrefetchesForUpdate() const override { return true; }
    void PrefetchForUpdate() const override;
    void Update() override;
    // Advances every enabled clip by dt seconds (Update does this with the frame time).
    void Advance(float dt);
    // Writes the blended pose of the enabled clips into the parts (Update does this after
    // advancing).
    void ApplyPose();

    // Raised for each event a clip's time passes.
    Event<const AnimationEvent&>& onEvent() { return onEvent_; }

  private:
    // A posed part and its rest pose (the blend of a frame is worked out beside, not kept here:
    // a horde's parts are read every frame, so each holds only what outlives the frame).
    struct Part {
        Ref<Transform> transform;
        Vector3 restPosition{0.f};
        Quaternion restRotation{1.f, 0.f, 0.f, 0.f};
        Vector3 restScale{1.f};
    };
    void BindTracks(AnimationState& state);
    int BindPart(const std::string& path);
    void RaiseEvents(const AnimationState& state, float from, float to, WrapMode mode);
    WrapMode EffectiveWrap(const AnimationState& s) const {
        return s.wrapMode() == WrapMode::Default ? wrapMode : s.wrapMode();
    }

    // Every clip in the order added, first those held inline, then the rest.
    template <class F>
    void ForEachClip(F&& f) {
        const std::size_t inlined = clipCount_ < kInlineClips ? clipCount_ : kInlineClips;
        for (std::size_t i = 0; i < inlined; ++i) {
            f(*inlineClips_[i]);
        }
        for (const auto& s : moreClips_) {
            f(*s);
        }
    }
    template <class F>
    void ForEachClip(F&& f) const {
        const_cast<Animation*>(this)->ForEachClip([&](AnimationState& s) { f(s); });
    }
    // The first clip, in the order added, for which `match` holds; nullptr when none does.
    template <class Match>
    AnimationState* FindClip(Match&& match) const {
        const std::size_t inlined = clipCount_ < kInlineClips ? clipCount_ : kInlineClips;
        for (std::size_t i = 0; i < inlined; ++i) {
            if (match(*inlineClips_[i])) {
                return const_cast<AnimationState*>(&*inlineClips_[i]);
            }
        }
        for (const auto& s : moreClips_) {
            if (match(*s)) {
                return s.get();
            }
        }
        return nullptr;
    }

    // The first clips live inside the player and the rest on the heap: a frame reads every clip,
    // and a horde's players lie all over memory (a zombie has four clips).
    static constexpr std::size_t kInlineClips = 4;
    std::array<std::optional<AnimationState>, kInlineClips> inlineClips_;
    std::size_t clipCount_ = 0;
    RecycledVector<std::unique_ptr<AnimationState>> moreClips_;
    std::string clip_;
    RecycledVector<Part> parts_;
    RecycledVector<std::string> partPaths_;
    bool posed_ = false;
    Event<const AnimationEvent&> onEvent_;
};

}  // namespace engine
