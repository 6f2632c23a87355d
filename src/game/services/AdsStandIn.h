#pragma once
// How the local ads back end answers. This build has no ads service: a rewarded video is a
// short stand-in clip shown by the game itself, and the launcher's --ads flag can make the back
// end answer each of the ways a real service can (for tests and demos).

#include <optional>
#include <string_view>

namespace game {

enum class AdsAnswer {
    FINISH,     // the clip plays to its end: rewarded (Escape still closes it early)
    SKIP,       // the clip is closed early by itself, as a viewer would: not rewarded
    FAIL,       // a video is loaded but cannot be shown: an error text
    NOTLOADED,  // no video ever finishes loading: the not-loaded text
    NONE,       // no ads adapter at all: the play UI answers "No video adapter"
};

struct AdsStandIn {
    static constexpr float kClipSeconds = 5.f;
    static constexpr float kSkipAfterSeconds = 1.5f;

    static AdsAnswer answer() { return answer_; }
    static void SetAnswer(AdsAnswer answer) { answer_ = answer; }
    static std::optional<AdsAnswer> Parse(std::string_view name);
    static std::string_view Name(AdsAnswer answer);

  private:
    static inline AdsAnswer answer_ = AdsAnswer::FINISH;
};

}  // namespace game
