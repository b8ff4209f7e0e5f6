/*
 * Declares a sphere and an upright cylinder, each held by a centre and its sizes and answering the
 * distance and support queries on which the base class builds its sweep and overlap tests.
 */
#pragma once

#include "engine/physics/shapes/Shape.h"

namespace Engine {

class SphereShape : public Shape {
public:
    SphereShape(Vec3 center, float radius);

    Proximity Measure(Vec3 point, float exactWithin) const override;
    Vec3 Support(Vec3 direction) const override;

private:
    Vec3 center;
    float radius;
};

// A cylinder whose axis points up.
class CylinderShape : public Shape {
public:
    CylinderShape(Vec3 center, float radius, float height);

    Proximity Measure(Vec3 point, float exactWithin) const override;
    Vec3 Support(Vec3 direction) const override;

private:
    Vec3 center;
    float radius;
    float halfHeight;
};

}  // namespace Engine
