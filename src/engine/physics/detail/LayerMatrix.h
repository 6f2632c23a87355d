#pragma once
// Which layers collide with which: one mask of layers per layer, kept symmetric.

#include <array>
#include <cstdint>

namespace engine::detail {

class LayerMatrix {
  public:
    static constexpr int kLayers = 32;

    LayerMatrix() { masks_.fill(0xFFFFFFFFu); }

    // Layers outside 0..31 count as layer 0.
    static int Index(int layer) { return layer >= 0 && layer < kLayers ? layer : 0; }
    static std::uint32_t Bit(int layer) { return 1u << static_cast<std::uint32_t>(Index(layer)); }

    std::uint32_t MaskOf(int layer) const { return masks_[static_cast<std::size_t>(Index(layer))]; }
    bool Collides(int a, int b) const { return (MaskOf(a) & Bit(b)) != 0; }
    void Set(int a, int b, bool collide) {
        auto& ma = masks_[static_cast<std::size_t>(Index(a))];
        auto& mb = masks_[static_cast<std::size_t>(Index(b))];
        if (collide) {
            ma |= Bit(b);
            mb |= Bit(a);
        } else {
            ma &= ~Bit(b);
            mb &= ~Bit(a);
        }
    }

  private:
    std::array<std::uint32_t, kLayers> masks_{};
};

}  // namespace engine::detail
