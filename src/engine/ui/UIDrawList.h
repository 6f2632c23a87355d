#pragma once
// What the UI draws in a frame, for a renderer to consume: coloured, textured triangles in
// screen pixels (origin at the bottom-left, y up), grouped into commands by texture and clip
// rectangle, in drawing order. A command without a texture draws plain colour. World-space
// canvases go into a second list whose positions are world positions.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/Rect.h"

namespace engine::ui {

class Texture2D;

struct UIVertex {
    Vector3 position;
    Vector2 uv;  // v = 0 is the texture's top row
    std::uint8_t r, g, b, a;
};

struct UIDrawCommand {
    const Texture2D* texture = nullptr;  // null: plain colour
    bool clipped = false;
    Rect clip;  // in the list's coordinates, when clipped
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

struct UIDrawList {
    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UIDrawCommand> commands;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
    bool empty() const { return commands.empty(); }
};

// The writer a Graphic fills: vertices in the graphic's local space (its RectTransform's
// space), transformed to the list's space and tinted by the inherited alpha as they go in.
class UIMesh {
  public:
    UIMesh(UIDrawList& list, const Matrix4& localToWorld, bool clipped, const Rect& clip, float alpha);

    // Starts a run of triangles with this texture (null: plain colour).
    void SetTexture(const Texture2D* texture);
    std::uint32_t AddVertex(const Vector2& local, const Vector2& uv, const Color& color);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // An axis-aligned local rectangle: uvMin at its bottom-left corner, uvMax at its top-right.
    void AddQuad(const Vector2& min, const Vector2& max, const Vector2& uvMin, const Vector2& uvMax,
                 const Color& color);
    // Shifts every following vertex so that the local point lands on a whole pixel.
    void SnapToPixels(const Vector2& local);
    float alpha() const { return alpha_; }

  private:
    UIDrawCommand& Current();

    UIDrawList& list_;
    Matrix4 matrix_;
    bool clipped_;
    Rect clip_;
    float alpha_;
    const Texture2D* texture_ = nullptr;
    bool started_ = false;
};

}  // namespace engine::ui
