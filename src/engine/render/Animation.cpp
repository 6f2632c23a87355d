#include "engine/render/Animation.h"

#include <cmath>

#include "engine/core/Time.h"

namespace engine {

float AnimationState::SampleTime() const {
    if (length_ <= 0.f) {
        return 0.f;
    }
    switch (wrapMode_) {
        case WrapMode::Loop: {
            float t = std::fmod(time, length_);
            return t < 0.f ? t + length_ : t;
        }
        case WrapMode::PingPong: {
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

AnimationState* Animation::AddClip(std::string name, float length, WrapMode wrap) {
    if (AnimationState* existing = GetState(name)) {
        return existing;
    }
    if (clip_.empty()) {
        clip_ = name;
    }
    states_.push_back(std::make_unique<AnimationState>(std::move(name), length, wrap));
    return states_.back().get();
}

AnimationState* Animation::GetState(std::string_view name) const {
    for (const auto& s : states_) {
        if (s->name() == name) {
            return s.get();
        }
    }
    return nullptr;
}

bool Animation::Play(std::string_view name) {
    AnimationState* target = GetState(name);
    if (!target) {
        return false;
    }
    for (auto& s : states_) {
        if (s.get() != target) {
            s->enabled = false;
            s->weight = 0.f;
        }
    }
    target->time = 0.f;
    target->weight = 1.f;
    target->enabled = true;
    return true;
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = GetState(name)) {
        s->enabled = false;
        s->time = 0.f;
    }
}

void Animation::Stop() {
    for (auto& s : states_) {
        s->enabled = false;
        s->time = 0.f;
    }
}

bool Animation::IsPlaying(std::string_view name) const {
    AnimationState* s = GetState(name);
    return s && s->enabled;
}

bool Animation::isPlaying() const {
    for (const auto& s : states_) {
        if (s->enabled) {
            return true;
        }
    }
    return false;
}

void Animation::Start() {
    if (playAutomatically) {
        Play();
    }
}

void Animation::Update() { Advance(Time::deltaTime()); }

void Animation::Advance(float dt) {
    for (auto& s : states_) {
        if (!s->enabled) {
            continue;
        }
        s->time += dt * s->speed;
        WrapMode mode = s->wrapMode() == WrapMode::Default ? wrapMode : s->wrapMode();
        if ((mode == WrapMode::Once || mode == WrapMode::Default) && s->length() > 0.f && s->time >= s->length()) {
            // A clip that plays once stops at its end and rewinds.
            s->enabled = false;
            s->time = 0.f;
        }
    }
}

}  // namespace engine
