// Fixture for the add-in's host utilities: the host geometry fixture with helpers that put
// points, surfaces and solids into the document.
#pragma once

#include "platform/host_geometry_fixture.h"

#include <torvane/geometry_standin.h>

#include <numbers>

class HostDocument : public HostGeometry {
protected:
    // Lists a record and returns its id.
    static int add(const ent& record) { return host::insert_entity(record)->e.h.id; }

    static int add_point(const P3D& at)
    {
        ent record = blank(host::entity_point);
        record.u.pt.position = at;
        return add(record);
    }

    // The plane z = height over [0, 10] × [0, 10].
    static surf_type flat(double height = 0)
    {
        surf_type s{};
        s.kind = host::surface_plane;
        s.umax = 10;
        s.vmax = 10;
        s.origin = {0, 0, height};
        s.u_axis = {1, 0, 0};
        s.v_axis = {0, 1, 0};
        return s;
    }

    // A cylinder of radius 2 about the x axis, angle 0 towards +z, angles [-π, π], length [0, 10].
    static surf_type pipe()
    {
        surf_type s{};
        s.kind = host::surface_cylinder;
        s.umin = -std::numbers::pi;
        s.umax = std::numbers::pi;
        s.vmax = 10;
        s.u_axis = {0, 0, 1};
        s.v_axis = {1, 0, 0};
        s.radius = 2;
        return s;
    }

    static int add_surface(const surf_type& s)
    {
        ent record = blank(host::entity_surface);
        record.u.surf = s;
        return add(record);
    }

    // A solid whose faces 1, 2, ... have the surfaces given; body tags are 100 apart.
    static int add_solid(std::initializer_list<surf_type> faces)
    {
        ent record = blank(host::entity_solid);
        record.u.solid.body_tag = 100 * static_cast<std::int32_t>(host::entity_count() + 1);
        for (const surf_type& s : faces) {
            solid_face& face = record.u.solid.faces[record.u.solid.face_count++];
            face.tag = record.u.solid.body_tag + record.u.solid.face_count;
            face.surface = s;
        }
        return add(record);
    }
};
