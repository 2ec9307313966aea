/*
 * Returns copies of a vector with one component replaced: WithY of (1, 2, 3) and 5 gives (1, 5,
 * 3), and the caller's vector is unchanged.
 */
#pragma once
// A vector with one component replaced.
#include "engine/core/Math.h"

class Vector3Extentions {
public:
    static vantage::Vec3 WithX(vantage::Vec3 vector3, float x) { return {x, vector3.y, vector3.z}; }
    static vantage::Vec3 WithY(vantage::Vec3 vector3, float y) { return {vector3.x, y, vector3.z}; }
    static vantage::Vec3 WithZ(vantage::Vec3 vector3, float z) { return {vector3.x, vector3.y, z}; }
};
