#pragma once
// The procedural primitives every model is built from, centred on the origin:
//   Box       1 × 1 × 1
//   Sphere    diameter 1
//   Cylinder  diameter 1, height 2 (along y)
//   Capsule   diameter 1, height 2 (along y), hemispherical ends
//   Cone      base diameter 1 at y = -0.5, apex at y = +0.5
//   Plane     10 × 10 on y = 0, facing up
// Curved surfaces are smooth-shaded; flat faces keep hard edges.

#include <memory>
#include <string_view>

#include "engine/render/Mesh.h"

namespace engine {

enum class PrimitiveType { Box, Sphere, Cylinder, Capsule, Cone, Plane };

namespace Primitives {

// The shared mesh of a primitive (built once per process).
std::shared_ptr<const Mesh> Get(PrimitiveType type);
std::string_view Name(PrimitiveType type);

std::shared_ptr<Mesh> MakeBox();
std::shared_ptr<Mesh> MakeSphere(int segments = 20, int rings = 12);
std::shared_ptr<Mesh> MakeCylinder(int segments = 20);
std::shared_ptr<Mesh> MakeCapsule(int segments = 20, int ringsPerCap = 5);
std::shared_ptr<Mesh> MakeCone(int segments = 20);
std::shared_ptr<Mesh> MakePlane(int subdivisions = 1);

}  // namespace Primitives
}  // namespace engine
