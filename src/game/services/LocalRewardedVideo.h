#pragma once
// The ads adapter: rewarded videos behind a few calls. It lives for the whole run (the first
// instance survives scene loads, a later one destroys itself). This build's back end is local:
// the "video" is the stand-in clip of VideoOverlay, and AdsStandIn says how it answers.
// The game shows no banner and no interstitial, so the adapter offers rewarded videos only.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "game/services/VideoOverlay.h"

namespace game {

class AdMobAdapter : public engine::Component {
  public:
    using OpenedCallback = std::function<void()>;
    using ClosedCallback = std::function<void(const std::string& error, bool rewarded)>;

    static constexpr const char* kNotUsedText = "Not use rewarded video";
    static constexpr const char* kNotLoadedText = "It has not been loaded yet. Try next time";
    static constexpr const char* kShowFailedText = "The video could not be shown";

    static AdMobAdapter* Instance() { return _instance.get(); }

    // Settings.
    bool testMode = false;
    bool autoInit = true;
    bool useRewardedVideo = true;
    engine::Ref<VideoOverlay> overlay;

    void Init();
    void RequestRewardedVideo();
    // Shows a rewarded video. `callbackClosed` gets (error, rewarded) on the frame after the
    // video closes; with no video loaded it answers at once with the not-loaded text.
    void ShowRewardedVideo(OpenedCallback callbackOpend, ClosedCallback callbackClosed);
    bool IsRewardedVideoLoaded() const { return loaded_; }
    bool IsShowing() const { return showing_; }

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void OnRewardedVideoClosed(bool watchedToEnd);

    static inline engine::Ref<AdMobAdapter> _instance;
    bool duplicate_ = false;
    bool loaded_ = false;
    bool loading_ = false;
    std::int64_t loadAskedFrame_ = 0;
    bool showing_ = false;
    bool _isRewareded = false;
    bool _isCloasedRewardedVideo = false;
    std::int64_t closedFrame_ = 0;
    std::string closedError_;
    OpenedCallback _cbOpenedRewardedVideo;
    ClosedCallback _cbClosedRewardedVideo;
};

}  // namespace game
