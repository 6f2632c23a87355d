#include <gtest/gtest.h>

#include "engine/render/Primitives.h"

using namespace engine;

// Every primitive has the documented size and triangles that face the way their normals
// point (the renderer culls the other side).
TEST(Primitives, SizesAndOutwardWinding) {
    struct Case {
        PrimitiveType type;
        Vector3 extents;
    };
    const Case cases[] = {
        {PrimitiveType::Box, {0.5f, 0.5f, 0.5f}},     {PrimitiveType::Sphere, {0.5f, 0.5f, 0.5f}},
        {PrimitiveType::Cylinder, {0.5f, 1.f, 0.5f}}, {PrimitiveType::Capsule, {0.5f, 1.f, 0.5f}},
        {PrimitiveType::Cone, {0.5f, 0.5f, 0.5f}},    {PrimitiveType::Plane, {5.f, 0.f, 5.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Primitives::Name(c.type)));
        auto mesh = Primitives::Get(c.type);
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh, Primitives::Get(c.type)) << "shared";
        EXPECT_NEAR(math::Distance(mesh->bounds().extents, c.extents), 0.f, 1e-3f);
        EXPECT_NEAR(math::Magnitude(mesh->bounds().center), 0.f, 1e-3f);
        // Every level of detail winds the same way, is coarser than the one before, and
        // takes over at a smaller size.
        float previousBelow = 1e9f;
        for (const Mesh* level = mesh.get(); level; level = level->lowDetail().get()) {
            SCOPED_TRACE(level->indices().size() / 3);
            const auto& v = level->vertices();
            const auto& idx = level->indices();
            ASSERT_EQ(idx.size() % 3, 0u);
            ASSERT_FALSE(idx.empty());
            for (std::size_t i = 0; i < idx.size(); i += 3) {
                const Vertex& a = v[idx[i]];
                const Vertex& b = v[idx[i + 1]];
                const Vertex& d = v[idx[i + 2]];
                Vector3 face = math::Cross(b.position - a.position, d.position - a.position);
                ASSERT_GT(math::Dot(face, a.normal + b.normal + d.normal), 0.f) << "triangle " << i / 3;
                if (c.type != PrimitiveType::Plane) {
                    // Closed shapes: normals point away from the centre.
                    Vector3 centroid = (a.position + b.position + d.position) / 3.f;
                    ASSERT_GT(math::Dot(face, centroid), 0.f) << "triangle " << i / 3;
                }
            }
            if (const Mesh* next = level->lowDetail().get()) {
                EXPECT_LT(next->indices().size(), idx.size());
                EXPECT_LT(level->lowDetailBelowPixels(), previousBelow);
                // Coarser polygons sit inside the round shape, not far within.
                for (int axis = 0; axis < 3; ++axis) {
                    EXPECT_LE(next->bounds().extents[axis], c.extents[axis] + 1e-3f);
                    EXPECT_GE(next->bounds().extents[axis], 0.85f * c.extents[axis]);
                }
                previousBelow = level->lowDetailBelowPixels();
            }
        }
    }
}

// A point sees the front of a face when it lies on the side its plane's normal points to:
// from outside a box, the faces turned towards the point and no others.
TEST(Primitives, FacePlanesFaceOutwards) {
    auto box = Primitives::Get(PrimitiveType::Box);
    struct Case {
        Vector3 eye;
        int frontTriangles;
    };
    const Case cases[] = {
        {{5.f, 0.f, 0.f}, 2}, {{0.f, -5.f, 0.f}, 2}, {{5.f, 5.f, 0.f}, 4}, {{-5.f, 5.f, 5.f}, 6}};
    for (const Case& c : cases) {
        int front = 0;
        for (const Vector4& p : box->facePlanes()) {
            front += math::Dot(Vector3(p), c.eye) > p.w ? 1 : 0;
        }
        EXPECT_EQ(front, c.frontTriangles) << c.eye.x << "," << c.eye.y << "," << c.eye.z;
    }
    EXPECT_EQ(box->facePlanes().size(), box->indices().size() / 3);
}
