/*
 * Imitates a rewarded-video service whose answers arrive over several frames. A request marks a
 * load as pending, and Update settles it on a later frame. Showing uses up the loaded video; its
 * close, or a failure to show, records the result and requests the next video. Update then passes
 * the result to the caller, and until that is done no other show can start.
 */
#include "game/services/LocalRewardedVideo.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/services/AdsStandIn.h"
#include "game/services/RunLong.h"

namespace game {

void AdMobAdapter::Awake() {
    duplicate_ = !KeepFirstForTheRun(this, _instance);
}

void AdMobAdapter::Start() {
    if (!duplicate_ && autoInit) {
        Init();
    }
}

void AdMobAdapter::Init() {
    engine::Log::Info("AdMobAdapter: the local rewarded-video stand-in is ready (this build has no ads SDK)");
    if (testMode) {
        engine::Log::Info("AdMobAdapter stand-in: test mode, every request is a test request");
    }
    if (useRewardedVideo) {
        RequestRewardedVideo();
    }
}

void AdMobAdapter::RequestRewardedVideo() {
    // Repeated requests are ignored, so they can't push back the frame at which a pending load is
    // settled.
    if (loaded_ || loading_) {
        return;
    }
    loading_ = true;
    loadAskedFrame_ = engine::Time::frameCount();
}

void AdMobAdapter::ShowRewardedVideo(OpenedCallback callbackOpend, ClosedCallback callbackClosed) {
    if (!useRewardedVideo) {
        if (callbackClosed) {
            callbackClosed(kNotUsedText, false);
        }
        return;
    }
    // A close that is still to be reported also refuses the call, because a new show would
    // overwrite the callback that Update has yet to run. The request made here is also what tries
    // again after a load that found no video.
    if (!loaded_ || showing_ || _isCloasedRewardedVideo) {
        RequestRewardedVideo();
        engine::Trace::Line("rewarded video not loaded");
        if (callbackClosed) {
            callbackClosed(kNotLoadedText, false);
        }
        return;
    }
    _isCloasedRewardedVideo = false;
    _isRewareded = false;
    closedError_.clear();
    _cbOpenedRewardedVideo = std::move(callbackOpend);
    _cbClosedRewardedVideo = std::move(callbackClosed);
    loaded_ = false;  // a video plays once
    // A missing overlay is treated like the FAIL answer. The opened callback is not run on this
    // path.
    if (AdsStandIn::answer() == AdsAnswer::FAIL || !overlay) {
        // The service hands back a failure to show: the caller hears it like a close, with the
        // reason, so it never waits for a video that will not come.
        engine::Log::Info("AdMobAdapter stand-in: the video failed to show ({0})", kShowFailedText);
        closedError_ = kShowFailedText;
        _isCloasedRewardedVideo = true;
        closedFrame_ = engine::Time::frameCount();
        RequestRewardedVideo();
        return;
    }
    showing_ = true;
    overlay->closeEarlyAfter = AdsStandIn::answer() == AdsAnswer::SKIP ? AdsStandIn::kSkipAfterSeconds : -1.f;
    overlay->clipSeconds = AdsStandIn::kClipSeconds;
    overlay->Play([this](bool watchedToEnd) { OnRewardedVideoClosed(watchedToEnd); });
    engine::Log::Info("AdMobAdapter stand-in: video opened");
    engine::Trace::Line("rewarded video opened");
    // The callback is moved out and the member set to null before the call, because a moved-from
    // std::function is left in an unspecified state.
    if (OpenedCallback opened = std::move(_cbOpenedRewardedVideo)) {
        _cbOpenedRewardedVideo = nullptr;
        opened();
    }
}

void AdMobAdapter::OnRewardedVideoClosed(bool watchedToEnd) {
    showing_ = false;
    if (watchedToEnd) {
        _isRewareded = true;
        engine::Log::Info("AdMobAdapter stand-in: video watched to the end, rewarded");
    }
    engine::Log::Info("AdMobAdapter stand-in: video closed");
    _isCloasedRewardedVideo = true;
    closedFrame_ = engine::Time::frameCount();
    // The next load is asked for in the frame of the close. If the video closes in frame 100,
    // Update in frame 101 first settles the load and then runs the closed callback, which can thus
    // find the next video ready.
    RequestRewardedVideo();
}

void AdMobAdapter::Update() {
    const std::int64_t frame = engine::Time::frameCount();
    if (loading_ && frame > loadAskedFrame_) {
        loading_ = false;
        // Here the adapter is neither loaded nor loading, and it stays so until something requests
        // a video again.
        if (AdsStandIn::answer() == AdsAnswer::NOTLOADED) {
            engine::Log::Info("AdMobAdapter stand-in: no video to load (--ads notloaded)");
        } else {
            loaded_ = true;
            engine::Log::Info("AdMobAdapter stand-in: video loaded");
        }
    }
    // The closed callback is due on the frame after the close, like a service's answer that
    // arrives when the game has the screen again.
    if (_isCloasedRewardedVideo && frame > closedFrame_) {
        // The result is copied and all state reset before the callback runs. The callback may then
        // start another show, which the pending flag would refuse, and the callbacks of that show
        // are not wiped afterwards.
        const bool rewarded = _isRewareded;
        const std::string error = closedError_;
        _isCloasedRewardedVideo = false;
        _isRewareded = false;
        closedError_.clear();
        ClosedCallback done = std::move(_cbClosedRewardedVideo);
        _cbClosedRewardedVideo = nullptr;
        engine::Trace::Line("rewarded video closed rewarded={} error=\"{}\"", rewarded, error);
        if (done) {
            done(error, rewarded);
        }
    }
}

}  // namespace game
