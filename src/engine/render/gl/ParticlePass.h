#pragma once
// Every particle system's billboards, gathered once per frame and drawn per camera in one
// indexed draw (premultiplied blending covers alpha and additive particles together). Each
// billboard becomes four corner vertices written on the CPU: software rasterisers pay for
// every instance of an instanced draw as for a draw of its own, but little per vertex.

#include <cstdint>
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
    // Draws the systems on the layers of `cullingMask` (the particle program is in use with
    // its camera uniforms set).
    void Draw(int cullingMask);
    int count() const { return static_cast<int>(billboards_.size()); }

  private:
    // 24 bytes: every byte is written on the CPU and read again by the rasteriser.
    struct CornerVertex {
        Vector4 positionSize;
        std::uint32_t color;     // RGBA8
        std::uint16_t rotation;  // a turn in 65,535 steps
        std::uint16_t flags;     // 1: corner on the right, 2: corner at the top, 4: additive
    };

    // The billboards of the systems on one layer, contiguous in the buffer.
    struct Run {
        int layerBit;
        std::size_t first;
        std::size_t count;
    };

    void Upload();
    // The quads' index pattern only changes when more billboards than ever before arrive.
    void EnsureIndices(std::size_t quads);

    unsigned vao_ = 0;
    unsigned buffer_ = 0;
    unsigned indexBuffer_ = 0;
    std::size_t capacity_ = 0;
    std::size_t indexedQuads_ = 0;
    bool uploaded_ = false;
    std::vector<Billboard> billboards_;
    std::vector<Run> runs_;
    std::vector<CornerVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine::detail
