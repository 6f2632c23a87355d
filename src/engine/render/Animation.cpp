/*
 * Advances an object's clips each frame and writes their weighted mix into its parts. Update runs
 * Advance, which moves clip times, raises events, steps fades and ends finished clips; ApplyPose
 * then mixes what is still enabled. Play, CrossFade and Stop only change clip fields, so the parts
 * follow at the next ApplyPose. Tracks reach their parts through indices that BindPart hands out
 * from parts_, where each part's rest pose is kept.
 */
#include "engine/render/Animation.h"

#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefetch.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Visibility.h"

namespace engine {

float AnimationState::SampleTime() const {
    if (length_ <= 0.f) {
        return 0.f;
    }
    switch (wrapMode_) {
        case WrapMode::Loop: {
            // fmod keeps the sign of time, so a negative remainder is moved up by one length: with
            // length 2, time -0.5 gives 1.5.
            float t = std::fmod(time, length_);
            return t < 0.f ? t + length_ : t;
        }
        case WrapMode::PingPong: {
            // One cycle is there and back, twice the length, and its second half is mirrored: with
            // length 2, time 3 samples 1.
            float t = std::fmod(time, 2.f * length_);
            if (t < 0.f) {
                t += 2.f * length_;
            }
            return t > length_ ? 2.f * length_ - t : t;
        }
        default:
            return time < 0.f ? 0.f : (time > length_ ? length_ : time);
    }
}

AnimationState* AnimationState::AddTrack(PoseTrack track) {
    tracks_.push_back(std::move(track));
    return this;
}

AnimationState* AnimationState::AddEvent(float eventTime, std::string functionName, std::string parameter) {
    events_.push_back({eventTime, std::move(functionName), std::move(parameter)});
    return this;
}

// A name already taken returns the existing clip, and the given length and wrap mode are ignored.
// Neither store moves a clip once added, so earlier pointers stay good as more clips join.
AnimationState* Animation::AddClip(std::string name, float length, WrapMode wrap) {
    if (AnimationState* existing = GetState(name)) {
        return existing;
    }
    if (clip_.empty()) {
        clip_ = name;
    }
    AnimationState* added = nullptr;
    if (clipCount_ < kInlineClips) {
        added = &inlineClips_[clipCount_].emplace(std::move(name), length, wrap);
    } else {
        moreClips_.push_back(std::make_unique<AnimationState>(std::move(name), length, wrap));
        added = moreClips_.back().get();
    }
    ++clipCount_;
    return added;
}

AnimationState* Animation::GetState(std::string_view name) const {
    return FindClip([&](const AnimationState& s) { return s.name() == name; });
}

bool Animation::Play(std::string_view name) {
    AnimationState* target = GetState(name);
    if (!target) {
        return false;
    }
    ForEachClip([&](AnimationState& s) {
        if (&s != target) {
            s.enabled = false;
            s.weight = 0.f;
        }
    });
    target->time = 0.f;
    target->weight = 1.f;
    target->enabled = true;
    // Drops a fade under way, or Advance would go on pulling the weight towards the old target.
    target->fadeTarget_ = -1.f;
    return true;
}

bool Animation::CrossFade(std::string_view name, float fadeLength) {
    AnimationState* target = GetState(name);
    if (!target) {
        return false;
    }
    if (fadeLength <= 0.f) {
        return Play(name);
    }
    // Weight per second for a full change from 0 to 1: a fadeLength of 0.25 gives 4, so a clip
    // already at 0.5 reaches 1 in 0.125 seconds.
    float speed = 1.f / fadeLength;
    ForEachClip([&](AnimationState& s) {
        if (&s == target) {
            // A clip still fading out is enabled, so it turns back from its present weight and
            // time without a jump.
            if (!s.enabled) {
                s.enabled = true;
                s.time = 0.f;
                s.weight = 0.f;
            }
            s.fadeTarget_ = 1.f;
        } else if (s.enabled) {
            s.fadeTarget_ = 0.f;
        }
        s.fadeSpeed_ = speed;
    });
    return true;
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = GetState(name)) {
        s->enabled = false;
        s->time = 0.f;
    }
}

void Animation::Stop() {
    ForEachClip([](AnimationState& s) {
        s.enabled = false;
        s.time = 0.f;
    });
}

bool Animation::IsPlaying(std::string_view name) const {
    AnimationState* s = GetState(name);
    return s && s->enabled;
}

bool Animation::isPlaying() const {
    return FindClip([](const AnimationState& s) { return s.enabled; }) != nullptr;
}

void Animation::Start() {
    // Every clip's parts are found now, so a clip's first pose later on allocates nothing.
    ForEachClip([this](AnimationState& state) { BindTracks(state); });
    if (playAutomatically) {
        Play();
    }
}

void Animation::PrefetchForUpdate() const {
    PrefetchRange(this, sizeof(Animation));  // the clips are inside
}

void Animation::Update() {
    // What a pose reads beside the player lies all over memory in a horde: ask for it first.
    __builtin_prefetch(parts_.data());
    ForEachClip([](const AnimationState& s) {
        if (s.enabled && !s.tracks_.empty()) {
            // A prefetch is only a hint and does not fault, so the bindings may still be empty
            // here.
            __builtin_prefetch(s.tracks_.data());
            __builtin_prefetch(s.trackBindings_.data());
        }
    });
    // Clips and their events run everywhere; the pose is written only where it can be seen.
    Advance(Time::deltaTime());
    // Skipping the pose leaves posed_ as it was, so parts of a clip that stopped out of view still
    // go back to rest once the object may be seen again.
    if (visibility::MaySee(transform().position(), cullRadius)) {
        ApplyPose();
    }
}

void Animation::RaiseEvents(const AnimationState& state, float from, float to, WrapMode mode) {
    // An event at the very start fires on the first step after the clip starts.
    if (from <= 0.f) {
        from = -1e-6f;
    }
    float length = state.length();
    for (const AnimationEvent& e : state.events()) {
        if (mode == WrapMode::Loop && length > 0.f) {
            // Every repetition of the event's moment inside (from, to].
            for (float t = e.time + length * std::ceil((from - e.time) / length); t <= to; t += length) {
                // The loop starts at the first repetition at or after from; one equal to from
                // belongs to the step before and is skipped. With length 2, an event at 0.5 and a
                // step from 3.9 to 4.6, ceil(1.7) is 2, so t starts at 4.5 and fires.
                if (t > from) {
                    onEvent_.Raise(e);
                }
            }
        } else if (e.time > from && e.time <= to) {
            onEvent_.Raise(e);
        }
    }
}

void Animation::Advance(float dt) {
    for (const auto& s : moreClips_) {
        __builtin_prefetch(s.get());
    }
    ForEachClip([&](AnimationState& s) {
        if (!s.enabled) {
            return;
        }
        float from = s.time;
        s.time += dt * s.speed;
        WrapMode mode = EffectiveWrap(s);
        // Events get the unwrapped times before the end check below rewinds the clip, so one
        // placed exactly at the end of a clip that plays once still fires. Clips running backwards
        // raise none.
        if (!s.events_.empty() && s.speed >= 0.f) {
            RaiseEvents(s, from, s.time, mode);
        }
        if (s.fadeTarget_ >= 0.f) {
            s.weight = math::MoveTowards(s.weight, s.fadeTarget_, s.fadeSpeed_ * dt);
            // Relies on MoveTowards returning the target itself on arrival. A fade to 0 then
            // switches the clip off; a fade to 1 leaves it running.
            if (s.weight == s.fadeTarget_) {
                if (s.fadeTarget_ == 0.f) {
                    s.enabled = false;
                    s.time = 0.f;
                }
                s.fadeTarget_ = -1.f;
            }
        }
        if ((mode == WrapMode::Once || mode == WrapMode::Default) && s.length() > 0.f &&
            s.time >= s.length()) {
            // A clip that plays once stops at its end and rewinds.
            s.enabled = false;
            s.time = 0.f;
        }
    });
}

// Returns the part's index in parts_, adding it on first use with its local transform of that
// moment as the rest pose. partPaths_ must stay in step with parts_, as one index serves both.
int Animation::BindPart(const std::string& path) {
    for (std::size_t i = 0; i < partPaths_.size(); ++i) {
        if (partPaths_[i] == path) {
            return static_cast<int>(i);
        }
    }
    Transform* t = path.empty() ? &transform() : transform().Find(path);
    if (!t && !path.empty()) {
        t = transform().FindDeep(path);
    }
    if (!t) {
        Log::Warning("Animation: {} has no part \"{}\"", gameObject().name(), path);
    }
    // A part that was not found is stored too, with an empty transform, so the warning comes once
    // per path and the write in ApplyPose skips it.
    Part part;
    part.transform = t;
    if (t) {
        part.restPosition = t->localPosition();
        part.restRotation = t->localRotation();
        part.restScale = t->localScale();
    }
    parts_.push_back(part);
    partPaths_.push_back(path);
    return static_cast<int>(parts_.size() - 1);
}

void Animation::BindTracks(AnimationState& state) {
    // A track added after binding makes the counts differ, and all tracks are bound again. Known
    // paths get their old index, so a rest pose is not taken anew from a posed part.
    if (state.trackBindings_.size() == state.tracks_.size()) {
        return;
    }
    state.trackBindings_.clear();
    for (const PoseTrack& track : state.tracks_) {
        state.trackBindings_.push_back(BindPart(track.target));
    }
}

void Animation::ApplyPose() {
    float total = 0.f;
    ForEachClip([&](AnimationState& s) {
        if (s.enabled && s.weight > 0.f && !s.tracks_.empty()) {
            // Binding may add parts, so it has to be done for every blended clip before the blends
            // are sized from parts_ below.
            BindTracks(s);
            total += s.weight;
        }
    });
    if (total <= 0.f && !posed_) {
        return;
    }
    // The parts lie all over memory: ask for them (their liveness and the pose fields a write
    // touches) while the blend is worked out.
    for (const Part& p : parts_) {
        p.transform.Prefetch(sizeof(Transform));  // a pose write touches all of it
    }
    // The blended offset of each part from its rest pose, this frame.
    struct Blend {
        Vector3 offset{0.f};
        Quaternion turn = math::kIdentity;
        Vector3 scale{1.f};
    };
    // On the stack for an ordinary model; a bigger one takes the heap.
    constexpr std::size_t kStackParts = 32;
    std::array<Blend, kStackParts> onStack;
    std::vector<Blend> onHeap;
    Blend* blends = onStack.data();
    if (parts_.size() > kStackParts) {
        onHeap.resize(parts_.size());
        blends = onHeap.data();
    }
    // Weights 1 and 0.5 add up to 1.5 and become shares of 0.667 and 0.333. A lone weight of 0.4
    // stays, and the rest pose makes up the remainder.
    float norm = total > 1.f ? 1.f / total : 1.f;
    ForEachClip([&](AnimationState& s) {
        if (!s.enabled || s.weight <= 0.f || s.tracks_.empty()) {
            return;
        }
        float w = s.weight * norm;
        float u = s.length() > 0.f ? s.SampleTime() / s.length() : 0.f;
        for (std::size_t i = 0; i < s.tracks_.size(); ++i) {
            const PoseTrack& track = s.tracks_[i];
            Blend& p = blends[s.trackBindings_[i]];
            p.offset += track.Offset(u) * w;
            p.turn = math::Slerp(math::kIdentity, track.Turn(u), w) * p.turn;
            // Scale is blended as its difference from 1: a track scale of 1.2 at a share of 0.5
            // gives 1.1.
            p.scale *= Vector3(1.f) + (track.Scale(u) - Vector3(1.f)) * w;
        }
    });
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        const Part& p = parts_[i];
        if (Transform* t = p.transform.get()) {
            const Blend& b = blends[i];
            // Built on the stored rest pose, not the present one, so offsets do not pile up from
            // frame to frame.
            t->SetLocalPosition(p.restPosition + b.offset);
            t->SetLocalRotation(p.restRotation * b.turn);
            t->SetLocalScale(p.restScale * b.scale);
        }
    }
    // One more write after the last clip stops puts every part back at rest.
    posed_ = total > 0.f;
}

}  // namespace engine
