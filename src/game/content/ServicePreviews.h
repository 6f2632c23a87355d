#pragma once
// Scenes that open the services' screens over the real lobby, for looking at them
// (--scene preview-lobby, preview-video, preview-video-fail, preview-achievements,
// preview-leaderboard).

namespace game::content {

void RegisterServicePreviews();

}  // namespace game::content
