#pragma once
// Every particle system's billboards, gathered once per frame and drawn per camera in one
// instanced draw (premultiplied blending covers alpha and additive particles together).

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Billboard.h"

namespace engine::detail {

class ParticlePass {
  public:
    ParticlePass() = default;
    ~ParticlePass();
    ParticlePass(const ParticlePass&) = delete;
    ParticlePass& operator=(const ParticlePass&) = delete;

    void Init();
    void Gather();
    // The particle program is in use with its camera uniforms set.
    void Draw();
    int count() const { return static_cast<int>(billboards_.size()); }

  private:
    unsigned vao_ = 0;
    unsigned buffer_ = 0;
    std::size_t capacity_ = 0;
    bool uploaded_ = false;
    std::vector<Billboard> billboards_;
};

}  // namespace engine::detail
