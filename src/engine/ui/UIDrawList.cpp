/*
 * UIMesh turns local shapes into vertices, indices and commands appended to a shared UIDrawList.
 * Vertices are transformed and tinted on entry, but a command is opened only when a visible
 * triangle arrives, so a texture set and never used costs nothing. Triangles join the last command
 * while texture and clip match, which saves draw calls and keeps the drawing order.
 */
#include "engine/ui/UIDrawList.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}
// When both are unclipped the rectangles are not compared, as they have no effect then.
bool SameClip(const UIDrawCommand& c, bool clipped, const Rect& clip) {
    if (c.clipped != clipped) {
        return false;
    }
    return !clipped || (c.clip.x == clip.x && c.clip.y == clip.y && c.clip.width == clip.width &&
                        c.clip.height == clip.height);
}
}  // namespace

UIMesh::UIMesh(UIDrawList& list, const Matrix4& localToWorld, bool clipped, const Rect& clip, float alpha)
    : list_(list), matrix_(localToWorld), clipped_(clipped), clip_(clip), alpha_(alpha) {}

void UIMesh::SetTexture(const Texture2D* texture) {
    texture_ = texture;
    started_ = false;
}

// Looks for a matching command once per run and from then on returns the last one in the list. Two
// meshes on one list must therefore not interleave their triangles within a run, or one would add
// to the other's command.
UIDrawCommand& UIMesh::Current() {
    if (!started_) {
        started_ = true;
        // Continue the previous command when nothing differs (fewer draw calls).
        if (list_.commands.empty() || list_.commands.back().texture != texture_ ||
            !SameClip(list_.commands.back(), clipped_, clip_)) {
            UIDrawCommand cmd;
            cmd.texture = texture_;
            cmd.clipped = clipped_;
            cmd.clip = clip_;
            cmd.firstIndex = static_cast<std::uint32_t>(list_.indices.size());
            list_.commands.push_back(cmd);
        }
    }
    return list_.commands.back();
}

// The returned index counts from the start of the whole list, not of this mesh.
std::uint32_t UIMesh::AddVertex(const Vector2& local, const Vector2& uv, const Color& color) {
    Vector4 p = matrix_ * Vector4(local.x, local.y, 0.f, 1.f);
    list_.vertices.push_back(UIVertex{Vector3(p), uv, ToByte(color.r), ToByte(color.g), ToByte(color.b),
                                      ToByte(color.a * alpha_)});
    return static_cast<std::uint32_t>(list_.vertices.size() - 1);
}

void UIMesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // A triangle clear at every corner is clear all over and changes no pixel: left out, as the
    // rasteriser would still blend each of its pixels (an invisible panel can cover half the
    // screen). Hit tests do not read the draw list.
    const std::vector<UIVertex>& v = list_.vertices;
    if ((v[a].a | v[b].a | v[c].a) == 0) {
        return;
    }
    // Must come before the indices are pushed: a new command takes the current index count as its
    // firstIndex.
    UIDrawCommand& cmd = Current();
    list_.indices.push_back(a);
    list_.indices.push_back(b);
    list_.indices.push_back(c);
    cmd.indexCount += 3;
}

void UIMesh::AddQuad(const Vector2& min, const Vector2& max, const Vector2& uvMin, const Vector2& uvMax,
                     const Color& color) {
    std::uint32_t bl = AddVertex(min, uvMin, color);
    std::uint32_t tl = AddVertex({min.x, max.y}, {uvMin.x, uvMax.y}, color);
    std::uint32_t tr = AddVertex(max, uvMax, color);
    std::uint32_t br = AddVertex({max.x, min.y}, {uvMax.x, uvMin.y}, color);
    AddTriangle(bl, tl, tr);
    AddTriangle(tr, br, bl);
}

// Moves the translation column of the mesh's own matrix, so vertices added earlier stay put: a
// point landing at x = 10.3 shifts all later ones by -0.3.
void UIMesh::SnapToPixels(const Vector2& local) {
    Vector4 p = matrix_ * Vector4(local.x, local.y, 0.f, 1.f);
    matrix_[3].x += std::round(p.x) - p.x;
    matrix_[3].y += std::round(p.y) - p.y;
}

}  // namespace engine::ui
