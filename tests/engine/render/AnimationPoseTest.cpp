/*
 * Checks how Animation poses a named child part and how Animator chooses which clip plays. Clips
 * carry tracks that move the part away from its rest pose; Advance moves clip time, weights and
 * events on, and ApplyPose then writes the blended result to the part's transform. The pose tests
 * make these calls by hand to sample exact moments, while the Animator test goes through
 * Application::Step. Each test creates its Application before the Figure whose objects live in it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"

using namespace engine;

namespace {

// A figure with one child part "Arm" at (1, 2, 0) and an Animation on the root.
struct Figure {
    GameObject* root = GameObject::Create("Figure");
    GameObject* arm = GameObject::Create("Arm");
    Animation* animation = nullptr;
    Figure() {
        arm->transform().SetParent(&root->transform(), false);
        // This local position is the rest that poses are added to, so a height of 2 in the tests
        // below means no offset.
        arm->transform().SetLocalPosition({1.f, 2.f, 0.f});
        animation = root->AddComponent<Animation>();
    }
    Transform& part() const { return arm->transform(); }
};

}  // namespace

TEST(AnimationPose, EachPoseKindMovesThePartFromItsRest) {
    struct Case {
        PoseKind kind;
        float u;  // clip fraction sampled
        Vector3 position;
        float angle;  // degrees about the axis
        Vector3 scale;
    };
    // Every row uses amplitude 0.5 and one cycle per clip, so the wave peaks at a quarter and dips
    // lowest at three quarters. Bob gives 2 + 0.5 = 2.5. Squash takes the full 0.5 off the height
    // and adds half of it, 0.25, to the width. Spin has made half a turn at half the clip.
    const Case cases[] = {
        {PoseKind::Bob, 0.25f, {1.f, 2.5f, 0.f}, 0.f, {1.f, 1.f, 1.f}},     // wave peak: +amplitude up
        {PoseKind::Swing, 0.75f, {1.f, 2.f, 0.f}, -0.5f, {1.f, 1.f, 1.f}},  // wave trough
        {PoseKind::Tilt, 1.f, {1.f, 2.f, 0.f}, 0.5f, {1.f, 1.f, 1.f}},      // full lean at the end
        {PoseKind::Squash, 0.25f, {1.f, 2.f, 0.f}, 0.f, {1.25f, 0.5f, 1.25f}},
        {PoseKind::Spin, 0.5f, {1.f, 2.f, 0.f}, 180.f, {1.f, 1.f, 1.f}},
    };
    for (const Case& c : cases) {
        Application app;
        Figure f;
        // ClampForever matters for the Tilt row, which samples the very end: a Once clip would
        // stop and rewind there.
        AnimationState* clip = f.animation->AddClip("clip", 2.f, WrapMode::ClampForever);
        clip->AddTrack({"Arm", c.kind, math::kUp, 0.5f, 1.f, 0.f});
        f.animation->Play("clip");
        f.animation->Advance(2.f * c.u);
        f.animation->ApplyPose();
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_NEAR(f.part().localPosition().y, c.position.y, 1e-4f);
        float expected = c.kind == PoseKind::Spin ? 180.f : c.angle;
        // The angle between two rotations has no sign, so -0.5 is compared as 0.5.
        EXPECT_NEAR(math::Angle(f.part().localRotation(), math::kIdentity), std::fabs(expected), 1e-2f);
        EXPECT_NEAR(f.part().localScale().x, c.scale.x, 1e-4f);
        EXPECT_NEAR(f.part().localScale().y, c.scale.y, 1e-4f);
    }
}

TEST(AnimationPose, StoppingPutsThePartBackAtRest) {
    Application app;
    Figure f;
    f.animation->AddClip("bob", 1.f, WrapMode::Loop)
        ->AddTrack({"Arm", PoseKind::Bob, math::kUp, 1.f, 1.f, 0.f});
    f.animation->Play("bob");
    f.animation->Advance(0.25f);
    f.animation->ApplyPose();
    EXPECT_NEAR(f.part().localPosition().y, 3.f, 1e-4f);
    f.animation->Stop();
    // The part goes back when the pose is next applied, now with no clip playing: from 2 + 1 = 3
    // to its rest of 2.
    f.animation->ApplyPose();
    EXPECT_NEAR(f.part().localPosition().y, 2.f, 1e-4f);
}

TEST(AnimationPose, WeightsBlendAndAreNormalisedPastOne) {
    Application app;
    Figure f;
    auto* up = f.animation->AddClip("up", 1.f, WrapMode::ClampForever);
    // Zero cycles freeze the wave at its phase, so a quarter gives the peak at any clip time and
    // no Advance is needed.
    up->AddTrack({"Arm", PoseKind::Bob, math::kUp, 1.f, 0.f, 0.25f});  // constant +1
    auto* down = f.animation->AddClip("down", 1.f, WrapMode::ClampForever);
    down->AddTrack({"Arm", PoseKind::Bob, math::kUp, 1.f, 0.f, 0.75f});  // constant -1
    // Enabling both directly lets them run side by side with the weights set below.
    up->enabled = down->enabled = true;

    // A total below one is not scaled up; the rest pose fills the remainder, so half of +1 gives
    // 2.5.
    up->weight = 0.5f;
    down->weight = 0.f;
    f.animation->ApplyPose();
    EXPECT_NEAR(f.part().localPosition().y, 2.5f, 1e-4f);

    up->weight = 1.f;
    down->weight = 1.f;  // total 2: each counts half, they cancel
    f.animation->ApplyPose();
    EXPECT_NEAR(f.part().localPosition().y, 2.f, 1e-4f);

    // The total of 2 is brought down to one, so the offset is 0.75 - 0.25 = 0.5.
    up->weight = 1.5f;
    down->weight = 0.5f;  // 0.75 up, 0.25 down
    f.animation->ApplyPose();
    EXPECT_NEAR(f.part().localPosition().y, 2.5f, 1e-4f);
}

TEST(AnimationPose, OnceClipsStillStopAndRewindAtTheirEnd) {
    Application app;
    Figure f;
    f.animation->AddClip("hit", 0.5f, WrapMode::Once);
    f.animation->Play("hit");
    f.animation->Advance(0.3f);
    EXPECT_TRUE(f.animation->IsPlaying("hit"));
    // The time reaches 0.6, past the length of 0.5, so the clip stops and its time returns to
    // zero.
    f.animation->Advance(0.3f);
    EXPECT_FALSE(f.animation->IsPlaying("hit"));
    EXPECT_FLOAT_EQ(f.animation->GetState("hit")->time, 0.f);
}

TEST(AnimationPose, EventsFireOncePerPassIncludingLoopRepeats) {
    Application app;
    Figure f;
    std::vector<std::string> fired;
    f.animation->onEvent().Subscribe([&](const AnimationEvent& e) { fired.push_back(e.functionName); });
    auto* loop = f.animation->AddClip("walk", 1.f, WrapMode::Loop);
    loop->AddEvent(0.f, "Start")->AddEvent(0.5f, "Step", "left");
    f.animation->Play("walk");
    f.animation->Advance(0.25f);  // Start
    f.animation->Advance(0.5f);   // Step at 0.5
    // This single step runs from 0.75 to 1.75 across the loop's seam, and the events on both sides
    // must come in time order.
    f.animation->Advance(1.0f);   // Start at 1.0, Step at 1.5
    EXPECT_EQ(fired, (std::vector<std::string>{"Start", "Step", "Start", "Step"}));
}

TEST(AnimationPose, CrossFadeMovesWeightsAndStopsTheFadedClip) {
    Application app;
    Figure f;
    f.animation->AddClip("idle", 1.f, WrapMode::Loop);
    f.animation->AddClip("run", 1.f, WrapMode::Loop);
    f.animation->Play("idle");
    ASSERT_TRUE(f.animation->CrossFade("run", 0.5f));
    // Half of the 0.5 fade has passed, so the clips share the weight equally.
    f.animation->Advance(0.25f);
    EXPECT_NEAR(f.animation->GetState("idle")->weight, 0.5f, 1e-4f);
    EXPECT_NEAR(f.animation->GetState("run")->weight, 0.5f, 1e-4f);
    // At 0.55 the fade is over: the old clip has stopped and the new weight is held at 1, not 1.1.
    f.animation->Advance(0.3f);
    EXPECT_FALSE(f.animation->IsPlaying("idle"));
    EXPECT_FLOAT_EQ(f.animation->GetState("run")->weight, 1.f);
    EXPECT_FALSE(f.animation->CrossFade("missing"));
}

TEST(Animator, BooleanParametersPickTheClipInRuleOrder) {
    Application app;
    Figure f;
    for (const char* clip : {"idle", "run", "die"}) {
        f.animation->AddClip(clip, 1.f, WrapMode::Loop);
    }
    auto* animator = f.root->AddComponent<Animator>();
    // Without a fade the old clip stops within the same step, so the IsPlaying checks need only
    // one Step after each change.
    animator->crossFade = 0.f;
    animator->SetDefaultClip("idle");
    // Rules are tried in the order they were added, so "isDie" beats "isRun" when both are set.
    animator->AddRule("isDie", "die");
    animator->AddRule("isRun", "run");
    app.Step();
    EXPECT_TRUE(f.animation->IsPlaying("idle"));
    EXPECT_FALSE(animator->GetBool("isRun"));
    // A parameter that was never set reads as false.
    EXPECT_FALSE(animator->GetBool("unknown"));

    animator->SetBool("isRun", true);
    app.Step();
    EXPECT_EQ(animator->currentClip(), "run");
    EXPECT_TRUE(f.animation->IsPlaying("run"));
    EXPECT_FALSE(f.animation->IsPlaying("idle"));

    animator->SetBool("isDie", true);  // the earlier rule wins
    app.Step();
    EXPECT_EQ(animator->currentClip(), "die");

    animator->SetBool("isDie", false);
    animator->SetBool("isRun", false);
    // With no rule's parameter set, the choice falls back to the default clip.
    app.Step();
    EXPECT_EQ(animator->currentClip(), "idle");

    animator->SetDefaultClip("run");  // the default clip changes while it plays
    app.Step();
    EXPECT_EQ(animator->currentClip(), "run");

    animator->SetBool("isHit", true);  // a rule added later, for a parameter already set
    animator->AddRule("isHit", "die");
    app.Step();
    EXPECT_EQ(animator->currentClip(), "die");
}
