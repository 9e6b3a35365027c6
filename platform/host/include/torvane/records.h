// The host's entity records: the entity record `ent`, its first part `ent_tp`, the list node
// `DB_LIST_ENT`, the attribute record and the surface definition `surf_type`.
//
// All records are little-endian with native integer and real members (see operation.h);
// offsets are entity offsets (from the start of `ent`) unless named data offsets (from the
// start of the 12104-byte data area at entity offset 104). Fixed by the host's callers: the
// sizes, the type at 0, the association type at 44, the entity id at 52, the owning operation
// id at 80, the product number at 120 of type-24 records, the machine number at 6872 of type-22
// records and the axis-combination name at 104. Everything else is the stand-in's choice and
// is documented at its member.
#pragma once

#include <torvane/p3d.h>

#include <bit>
#include <cstddef>
#include <cstdint>

struct DB_LIST_ENT;

// Entity types (the int32 at entity offset 0).
namespace host {
constexpr std::int32_t entity_point = 1;
constexpr std::int32_t entity_line = 2;
constexpr std::int32_t entity_arc = 4;
constexpr std::int32_t entity_surface = 256;
constexpr std::int32_t entity_solid = 1024;        // stand-in's choice
constexpr std::int32_t entity_associated = 16384;  // records stored with store_ent_assoc
constexpr std::int32_t entity_operation = 32768;   // an operation's own record (DatabaseRetrieve); stand-in's choice

// Association types of the records the document itself holds (the int32 at entity offset 44).
constexpr std::int32_t association_machine_definition = 22;
constexpr std::int32_t association_control_kind = 24;
constexpr std::int32_t association_axis_combination = 26;

// Surface kinds (surf_type::kind).
constexpr std::int32_t surface_plane = 1;
constexpr std::int32_t surface_cylinder = 2;
// surf_type::flags: the normal is reversed (Sv × Su in place of Su × Sv).
constexpr std::uint32_t surface_reversed = 4;
}  // namespace host

// The host's attribute record of an entity (16 bytes): a real field (line width), a packed
// 32-bit field (line style) and a third field (point style). The stand-in only stores them.
struct attributes {
    double width;
    std::uint32_t style;
    std::int32_t point_style;
};
static_assert(sizeof(attributes) == 16);

// A surface definition.
//   plane:    S(u, v) = origin + u·u_axis + v·v_axis.
//   cylinder: S(u, v) = origin + radius·(cos u·u_axis + sin u·(v_axis × u_axis)) + v·v_axis, with
//             v_axis the unit axis direction, u_axis the unit direction of angle 0 (perpendicular to
//             the axis), u the angle in radians counter-clockwise about the axis and v the distance
//             along it. Su × Sv points away from the axis.
// The parameters are bounded by [umin, umax] × [vmin, vmax].
struct surf_type {
    std::uint32_t flags;  // host::surface_reversed
    std::int32_t kind;    // host::surface_plane or host::surface_cylinder
    double umin;
    double umax;
    double vmin;
    double vmax;
    P3D origin;
    P3D u_axis;
    P3D v_axis;
    double radius;  // cylinder only
};
static_assert(sizeof(surf_type) == 120);

// The 104-byte header of an entity record.
struct ent_header {
    std::int32_t type;          // 0: host::entity_*
    std::int16_t sub_type;      // 4: the short store_ent is given; an operation's own record: the operation type
    unsigned char color;        // 6
    unsigned char selection;    // 7: selection bits
    DB_LIST_ENT* eptr;          // 8: the record's entry in the entity list (null when not listed)
    std::int32_t level;         // 16
    unsigned char reserved_20[12];
    std::int64_t key;           // 32: a stable key: the entity id; an operation's own record: the operation id
    std::int32_t reserved_40;
    std::int32_t association;   // 44: association type; 0 for geometry
    std::int32_t reserved_48;
    std::int32_t id;            // 52: entity id, assigned when stored
    unsigned char reserved_56[24];
    std::int32_t owner;         // 80: owning operation id of an associated record (0: none)
    std::int32_t reserved_84;
    attributes attrib;          // 88
};
static_assert(sizeof(ent_header) == 104);
static_assert(offsetof(ent_header, type) == 0);
static_assert(offsetof(ent_header, association) == 44);
static_assert(offsetof(ent_header, id) == 52);
static_assert(offsetof(ent_header, owner) == 80);

// Geometry in the data area.
struct ent_point_data {
    P3D position;  // data 0, world coordinates
};
struct ent_line_data {
    P3D start;  // data 0
    P3D end;    // data 24
};
struct ent_arc_data {
    P3D centre;           // data 0, in the coordinates of the arc's view
    double radius;        // data 24
    double start_angle;   // data 32, radians, counter-clockwise in the view
    double sweep;         // data 40, radians
    std::int32_t view;    // data 48, view number
};
struct solid_face {
    std::int32_t tag;  // absolute face tag (the body tag plus the face's own number)
    std::int32_t reserved;
    surf_type surface;
};
// An edge of a solid: a line or an arc.
struct solid_edge {
    std::int32_t tag;   // absolute edge tag (the body tag plus the edge's own number)
    std::int32_t type;  // host::entity_line or host::entity_arc
    union {
        ent_line_data ln;
        ent_arc_data arc;
    } curve;
};
static_assert(sizeof(solid_edge) == 64);
// A solid's faces and edges; each tag is used once among both.
constexpr std::size_t solid_face_capacity = 64;
constexpr std::size_t solid_edge_capacity = 60;
struct ent_solid_data {
    std::int32_t body_tag;    // data 0
    std::int32_t face_count;  // data 4
    solid_face faces[solid_face_capacity];  // data 8
    std::int32_t edge_count;  // data 8200
    std::int32_t reserved;
    solid_edge edges[solid_edge_capacity];  // data 8208
};
// Type-22 record of a machine group.
struct machine_definition_data {
    std::int32_t group_id;             // data 0: the machine group's id
    std::int32_t reserved_4;
    char16_t description[256];         // data 8: the machine description
    char16_t control_definition[260];  // data 520: the control definition path
    unsigned char reserved_1040[5728];
    std::int32_t machine_number;       // data 6768 (entity 6872)
};
// Type-24 record of a machine group.
struct control_kind_data {
    unsigned char reserved_0[16];
    std::uint16_t product;  // data 16 (entity 120): the control kind
};
// Type-26 record of an axis combination.
struct axis_combination_data {
    char16_t name[128];  // data 0 (entity 104)
};

// The host entity record: the header and a 12104-byte data area, read through the member of
// its type (raw bytes for associated records).
struct ent {
    ent_header h;
    union {
        unsigned char bytes[12104];
        ent_point_data pt;
        ent_line_data ln;
        ent_arc_data arc;
        surf_type surf;
        ent_solid_data solid;
        machine_definition_data machine;
        control_kind_data control;
        axis_combination_data axis;
    } u;
};
static_assert(std::endian::native == std::endian::little, "members mirror the little-endian record");
static_assert(sizeof(ent) == 12208);
static_assert(offsetof(ent, u) == 104);
static_assert(offsetof(ent, u) + offsetof(machine_definition_data, machine_number) == 6872);
static_assert(offsetof(ent, u) + offsetof(control_kind_data, product) == 120);
static_assert(offsetof(ent, u) + offsetof(axis_combination_data, name) == 104);
static_assert(sizeof(ent_solid_data) <= 12104);

// The first 1672 bytes of an entity record: the header and the first 1568 data bytes.
struct ent_tp {
    ent_header h;
    unsigned char data[1568];
};
static_assert(sizeof(ent_tp) == 1672);

// A node of the entity list.
struct DB_LIST_ENT {
    ent e;
    DB_LIST_ENT* next;  // null at the end
};
