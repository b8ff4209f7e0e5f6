#pragma once

#include "engine/physics/shapes/Shape.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

// A convex shape with flat faces and no margin. The factories give null for one without volume.
class Polyhedron : public Shape {
public:
    // A box, or any slanted image of one, from its centre and the vectors from there to three faces that meet.
    static std::unique_ptr<Polyhedron> Box(Vec3 center, const std::array<Vec3, 3>& halfAxes);
    static std::unique_ptr<Polyhedron> Hull(std::vector<Vec3> points);

    explicit Polyhedron(std::vector<Vec3> points);

    Proximity Measure(Vec3 point, float exactWithin) const override;
    Vec3 Support(Vec3 direction) const override;

private:
    struct Face {
        Vec3 normal;
        Vec3 corner;

        float HeightOf(Vec3 point) const { return glm::dot(normal, point - corner); }
    };

    struct Edge {
        Vec3 start;
        Vec3 span;
    };

    // `loop` lists the face's corners in order, in either sense.
    void AddFace(std::span<const int> loop);
    bool HasVolume() const;
    Proximity MeasureToEdges(Vec3 point) const;

    std::vector<Vec3> corners;
    Vec3 middle;
    std::vector<Face> faces;
    std::vector<Edge> edges;
};

}  // namespace Engine
