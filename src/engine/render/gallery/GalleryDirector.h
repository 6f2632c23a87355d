#pragma once
// Runs the gallery: turns the figure's run on and off, spins the showcase, and draws the
// minimap inset and a caption in the GUI pass.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "engine/render/RenderTexture.h"

namespace engine::gallery {

class GalleryDirector : public Component {
  public:
    Ref<Animator> figure;
    Ref<Transform> turntable;
    std::shared_ptr<RenderTexture> minimap;
    float runToggleSeconds = 2.5f;

    void Awake() override { SetUseGUILayout(true); }
    void Update() override;
    void OnGUI() override;

  private:
    float clock_ = 0.f;
};

}  // namespace engine::gallery
