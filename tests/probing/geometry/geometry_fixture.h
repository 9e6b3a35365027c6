// Fixture for the geometry tests: an empty host document with helpers that add points, lines
// and arcs, and JSON helpers.
#pragma once

#include "cam/host_document_fixture.h"

#include "cam/entity_ref.h"
#include "probing/geometry/base.h"

#include <json/reader.h>
#include <json/value.h>

#include <cmath>
#include <string>

class GeometryTest : public HostDocument {
protected:
    static int add_line(const P3D& start, const P3D& end)
    {
        ent record = blank(host::entity_line);
        record.u.ln.start = start;
        record.u.ln.end = end;
        return add(record);
    }

    // An arc with its centre in the coordinates of `view`; angles in degrees.
    static int add_arc(const P3D& centre, double radius, double start_degrees, double sweep_degrees, int view = 1)
    {
        ent record = blank(host::entity_arc);
        record.u.arc.centre = centre;
        record.u.arc.radius = radius;
        record.u.arc.start_angle = host_radians(start_degrees);
        record.u.arc.sweep = host_radians(sweep_degrees);
        record.u.arc.view = view;
        return add(record);
    }

    // Degrees stored as the host's radians, so that they read back as the same degrees.
    static double host_radians(double degrees) { return degrees / 57.29577951308233; }

    static probing::cam::CamEntityRef ref(int id) { return probing::cam::CamEntityRef(id, -1); }

    static Json::Value parse(const std::string& text)
    {
        Json::Value value;
        Json::Reader().parse(text, value);
        return value;
    }

    static Json::Value json_of(const probing::geometry::base& geometry)
    {
        Json::Value out(Json::objectValue);
        return geometry.to_json(out);
    }
};

// Equal JSON values, reals within 1e-9; the failure names the first differing member.
inline ::testing::AssertionResult json_near(const Json::Value& a, const Json::Value& b, const std::string& path = "")
{
    if (a.isDouble() || b.isDouble()) {
        if (a.isNumeric() && b.isNumeric() && std::abs(a.asDouble() - b.asDouble()) < 1e-9)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << path << ": " << a.toStyledString() << " vs " << b.toStyledString();
    }
    if (a.type() != b.type() || a.size() != b.size())
        return ::testing::AssertionFailure() << path << ": " << a.toStyledString() << " vs " << b.toStyledString();
    if (a.isObject()) {
        if (a.getMemberNames() != b.getMemberNames())
            return ::testing::AssertionFailure() << path << ": other members";
        for (const std::string& name : a.getMemberNames())
            if (auto result = json_near(a[name], b[name], path + "/" + name); !result)
                return result;
        return ::testing::AssertionSuccess();
    }
    if (a.isArray()) {
        for (Json::ArrayIndex i = 0; i < a.size(); ++i)
            if (auto result = json_near(a[i], b[i], path + "/" + std::to_string(i)); !result)
                return result;
        return ::testing::AssertionSuccess();
    }
    if (a == b)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << path << ": " << a.toStyledString() << " vs " << b.toStyledString();
}

// Vectors compared component by component within 1e-9.
#define EXPECT_VEC(v, ex, ey, ez)          \
    do {                                   \
        const auto value_ = (v);           \
        EXPECT_NEAR(value_.x(), ex, 1e-9); \
        EXPECT_NEAR(value_.y(), ey, 1e-9); \
        EXPECT_NEAR(value_.z(), ez, 1e-9); \
    } while (false)
