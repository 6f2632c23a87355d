/*
 * Keeps the chosen mode in currentmode and repaints the buttons from it. Init copies the stored
 * mode and the two Active calls set it directly; each ends in ButtonOnOff, which must follow any
 * change or the buttons show the old choice.
 */
#include "game/actors/player/TouchMode.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/core/GlobalData.h"

namespace game {

void TouchMode::Init() {
    currentmode = static_cast<int>(GlobalData::touchMode);
    ButtonOnOff();
}

void TouchMode::ActiveOneHandMode() {
    currentmode = 0;
    engine::Log::Info("{0}", currentmode);
    ButtonOnOff();
}

void TouchMode::ActiveDualHandMode() {
    currentmode = 1;
    engine::Log::Info("{0}", currentmode);
    ButtonOnOff();
}

void TouchMode::ButtonOnOff() {
    for (std::size_t i = 0; i < touchmode.size(); ++i) {
        engine::ui::Button* b = touchmode[i].get();
        engine::ui::Image* image = b ? b->gameObject().GetComponent<engine::ui::Image>() : nullptr;
        // A skipped button still uses up its index, so the others keep matching their modes.
        if (!image) {
            continue;
        }
        // (225, 255, 255, a) with each component clamped to 1: white, opaque or faint.
        const float a = static_cast<int>(i) == currentmode ? 255.f : 0.2f;
        image->SetColor(engine::Color(std::min(225.f, 1.f), 1.f, 1.f, std::min(a, 1.f)));
    }
}

}  // namespace game
