/*
 * Generates the primitive meshes in code. Every Make function fills a local MeshBuilder, which
 * normalises normals and settles each triangle's winding, then moves its buffers into a Mesh.
 * Sphere, capsule and cylinder side are profiles that Revolve sweeps around y; discs close the
 * cylinder and cone. Get builds them all on its first call and keeps them, with the curved ones
 * linked to coarser versions by Levels.
 */
#include "engine/render/Primitives.h"

#include <array>
#include <cmath>

namespace engine::Primitives {
namespace {

constexpr float kPi = 3.14159265358979f;

// Collects vertices and triangles; every triangle is wound so that its face normal agrees
// with its vertex normals (the renderer's front-face rule relies on it).
class MeshBuilder {
  public:
    // Vertices aren't merged: a corner shared by faces with different normals is added once per
    // face, which keeps those edges hard. The normal may have any length, as it is normalised
    // here.
    std::uint32_t Add(const Vector3& p, const Vector3& n) {
        vertices_.push_back({p, math::Normalized(n)});
        return static_cast<std::uint32_t>(vertices_.size() - 1);
    }
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vector3& pa = vertices_[a].position;
        Vector3 face = glm::cross(vertices_[b].position - pa, vertices_[c].position - pa);
        // The squared length of the cross product is four times the squared area, so this drops
        // triangles smaller than about 5e-7 square units.
        if (glm::dot(face, face) < 1e-12f) {
            return;  // degenerate (a pole)
        }
        // Only the sign of the dot product matters, so the sum needn't be normalised. Callers may
        // therefore pass corners in either direction, but their normals must point outwards.
        Vector3 reference = vertices_[a].normal + vertices_[b].normal + vertices_[c].normal;
        if (glm::dot(face, reference) < 0.f) {
            std::swap(b, c);
        }
        indices_.insert(indices_.end(), {a, b, c});
    }
    // The split runs from a to c, so the corners must follow the outline; a crosswise order would
    // give overlapping triangles.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // A flat disc facing `normal` at height y.
    void Disc(float y, float radius, int segments, const Vector3& normal) {
        std::uint32_t centre = Add({0.f, y, 0.f}, normal);
        std::uint32_t first = static_cast<std::uint32_t>(vertices_.size());
        for (int i = 0; i < segments; ++i) {
            float t = 2.f * kPi * i / segments;
            Add({std::cos(t) * radius, y, std::sin(t) * radius}, normal);
        }
        // The remainder closes the rim: with 20 segments the last triangle joins rim vertex 19 to
        // vertex 0.
        for (int i = 0; i < segments; ++i) {
            Triangle(centre, first + i, first + (i + 1) % segments);
        }
    }
    // Moves the buffers out, so a builder makes one mesh.
    std::shared_ptr<Mesh> Build(std::string_view name) {
        return std::make_shared<Mesh>(std::string(name), std::move(vertices_), std::move(indices_));
    }

  private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

// A smooth surface of revolution: rows of (radius, y, normal radial part, normal y).
struct ProfilePoint {
    float radius;
    float y;
    float nr;
    float ny;
};

// Each row has segments + 1 vertices, the last at the first one's place, so the strip closes
// without wrapping indices. Consecutive profile points are always joined, in the order given.
void Revolve(MeshBuilder& mb, const std::vector<ProfilePoint>& profile, int segments) {
    std::vector<std::uint32_t> previous;
    std::vector<std::uint32_t> current;
    for (const ProfilePoint& p : profile) {
        current.clear();
        for (int i = 0; i <= segments; ++i) {
            float t = 2.f * kPi * i / segments;
            float c = std::cos(t);
            float s = std::sin(t);
            current.push_back(mb.Add({c * p.radius, p.y, s * p.radius}, {c * p.nr, p.ny, s * p.nr}));
        }
        if (!previous.empty()) {
            for (int i = 0; i < segments; ++i) {
                mb.Quad(previous[i], previous[i + 1], current[i + 1], current[i]);
            }
        }
        // The finished row becomes the previous one, and the old row's storage is reused for the
        // next.
        std::swap(previous, current);
    }
}

}  // namespace

std::shared_ptr<Mesh> MakeBox() {
    MeshBuilder mb;
    const std::array<Vector3, 6> normals = {math::kRight, math::kLeft,    math::kUp,
                                            math::kDown,  math::kForward, math::kBack};
    for (const Vector3& n : normals) {
        // u must not be parallel to n, or the cross product would be zero and the face would
        // collapse. The up and down faces therefore take right, the others up.
        Vector3 u = std::fabs(n.y) > 0.5f ? math::kRight : math::kUp;
        Vector3 v = glm::cross(n, u);
        Vector3 c = n * 0.5f;
        u *= 0.5f;
        v *= 0.5f;
        mb.Quad(mb.Add(c - u - v, n), mb.Add(c + u - v, n), mb.Add(c + u + v, n), mb.Add(c - u + v, n));
    }
    return mb.Build("Box");
}

std::shared_ptr<Mesh> MakeSphere(int segments, int rings) {
    MeshBuilder mb;
    std::vector<ProfilePoint> profile;
    for (int r = 0; r <= rings; ++r) {
        // The angle runs from 0 at the top pole to pi at the bottom. On a sphere the unit normal
        // is the direction from the centre, so (s, c) serves as both normal and position, the
        // latter scaled by 0.5.
        float phi = kPi * r / rings;
        float s = std::sin(phi);
        float c = std::cos(phi);
        profile.push_back({0.5f * s, 0.5f * c, s, c});
    }
    Revolve(mb, profile, segments);
    return mb.Build("Sphere");
}

std::shared_ptr<Mesh> MakeCylinder(int segments) {
    MeshBuilder mb;
    // The side has only radial normals. The discs add rim vertices of their own with vertical
    // normals, which keeps the edge between side and cap hard.
    Revolve(mb, {{0.5f, 1.f, 1.f, 0.f}, {0.5f, -1.f, 1.f, 0.f}}, segments);
    mb.Disc(1.f, 0.5f, segments, math::kUp);
    mb.Disc(-1.f, 0.5f, segments, math::kDown);
    return mb.Build("Cylinder");
}

std::shared_ptr<Mesh> MakeCapsule(int segments, int ringsPerCap) {
    MeshBuilder mb;
    std::vector<ProfilePoint> profile;
    // The top cap ends at radius 0.5, y = 0.5 and the bottom cap starts at radius 0.5, y = -0.5,
    // both with a purely radial normal. Revolve joins those two rows like any others, and that
    // band is the straight wall. ringsPerCap must be at least 1, as it divides the angle.
    for (int r = 0; r <= ringsPerCap; ++r) {
        float phi = 0.5f * kPi * r / ringsPerCap;
        profile.push_back({0.5f * std::sin(phi), 0.5f + 0.5f * std::cos(phi), std::sin(phi), std::cos(phi)});
    }
    for (int r = 0; r <= ringsPerCap; ++r) {
        float phi = 0.5f * kPi + 0.5f * kPi * r / ringsPerCap;
        profile.push_back({0.5f * std::sin(phi), -0.5f + 0.5f * std::cos(phi), std::sin(phi), std::cos(phi)});
    }
    Revolve(mb, profile, segments);
    return mb.Build("Capsule");
}

std::shared_ptr<Mesh> MakeCone(int segments) {
    MeshBuilder mb;
    // The side normal leans out by the slope: radius 0.5 over height 1.
    Vector3 n = math::Normalized({1.f, 0.5f, 0.f});
    // The apex is split per segment so its normals follow the side.
    std::uint32_t firstBase = 0;
    // The rim vertices must be added in one unbroken run, because the loop below finds them as
    // firstBase + i. The last repeats the first one's place to close the seam.
    for (int i = 0; i <= segments; ++i) {
        float t = 2.f * kPi * i / segments;
        float c = std::cos(t);
        float s = std::sin(t);
        std::uint32_t base = mb.Add({0.5f * c, -0.5f, 0.5f * s}, {c * n.x, n.y, s * n.x});
        if (i == 0) {
            firstBase = base;
        }
    }
    for (int i = 0; i < segments; ++i) {
        // The half step aims each apex normal at the middle of its segment, between the normals of
        // its two rim corners.
        float t = 2.f * kPi * (i + 0.5f) / segments;
        std::uint32_t apex = mb.Add({0.f, 0.5f, 0.f}, {std::cos(t) * n.x, n.y, std::sin(t) * n.x});
        mb.Triangle(firstBase + i, firstBase + i + 1, apex);
    }
    mb.Disc(-0.5f, 0.5f, segments, math::kDown);
    return mb.Build("Cone");
}

std::shared_ptr<Mesh> MakePlane(int subdivisions) {
    MeshBuilder mb;
    int n = subdivisions < 1 ? 1 : subdivisions;
    std::vector<std::uint32_t> ids;
    for (int z = 0; z <= n; ++z) {
        for (int x = 0; x <= n; ++x) {
            ids.push_back(mb.Add({-5.f + 10.f * x / n, 0.f, -5.f + 10.f * z / n}, math::kUp));
        }
    }
    for (int z = 0; z < n; ++z) {
        for (int x = 0; x < n; ++x) {
            // Vertices lie row by row, n + 1 to a row. With n = 2, the cell at x = 1, z = 0 uses
            // vertices 1, 2, 5 and 4.
            std::uint32_t a = ids[z * (n + 1) + x];
            std::uint32_t b = ids[z * (n + 1) + x + 1];
            std::uint32_t c = ids[(z + 1) * (n + 1) + x + 1];
            std::uint32_t d = ids[(z + 1) * (n + 1) + x];
            mb.Quad(a, b, c, d);
        }
    }
    return mb.Build("Plane");
}

std::string_view Name(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Box:
            return "Box";
        case PrimitiveType::Sphere:
            return "Sphere";
        case PrimitiveType::Cylinder:
            return "Cylinder";
        case PrimitiveType::Capsule:
            return "Capsule";
        case PrimitiveType::Cone:
            return "Cone";
        case PrimitiveType::Plane:
            return "Plane";
    }
    return "Mesh";
}

namespace {

// Five levels: fine from `fineFrom` pixels up (72 unless given), medium from 28, coarse from
// 10, a six-sided speck from 4, and a four-sided dot below (the minimap, small shadows).
std::shared_ptr<const Mesh> Levels(std::shared_ptr<Mesh> fine, std::shared_ptr<Mesh> medium,
                                   std::shared_ptr<Mesh> coarse, std::shared_ptr<Mesh> speck,
                                   std::shared_ptr<Mesh> dot, float fineFrom = 72.f) {
    // Linked from the coarsest up: each pointer is moved into the next finer mesh, so it must have
    // received its own lower level before that.
    speck->SetLowDetail(std::move(dot), 4.f);
    coarse->SetLowDetail(std::move(speck), 10.f);
    medium->SetLowDetail(std::move(coarse), 28.f);
    fine->SetLowDetail(std::move(medium), fineFrom);
    return fine;
}

}  // namespace

std::shared_ptr<const Mesh> Get(PrimitiveType type) {
    // The entries must stay in the order of PrimitiveType, whose value is the index. Box and plane
    // have no coarser levels.
    static const std::array<std::shared_ptr<const Mesh>, 6> cache = {
        MakeBox(),
        Levels(MakeSphere(), MakeSphere(12, 8), MakeSphere(8, 5), MakeSphere(6, 4), MakeSphere(4, 2)),
        Levels(MakeCylinder(), MakeCylinder(12), MakeCylinder(8), MakeCylinder(6), MakeCylinder(4)),
        Levels(MakeCapsule(), MakeCapsule(12, 3), MakeCapsule(8, 2), MakeCapsule(6, 1), MakeCapsule(4, 1)),
        // A cone's fan of normals shows its facets sooner; its fine version is cheap.
        Levels(MakeCone(), MakeCone(12), MakeCone(8), MakeCone(6), MakeCone(4), 36.f), MakePlane()};
    return cache[static_cast<int>(type)];
}

}  // namespace engine::Primitives
