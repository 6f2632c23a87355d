#pragma once
// The page's clock setting (web build only): with ?clock=fixed every animation frame is one
// nominal frame of 1/60 s, whatever it took, as in a headless desktop run, so that a run in the
// browser can be compared with one on the desktop frame for frame.

namespace engine::web {

bool FixedClock();

}  // namespace engine::web
