// The document's views: view numbers with their 3×3 matrices (rows are the view's x, y and z
// axes in world coordinates), and the 176-byte view record of an operation.
//
// The table always holds the seven standard views: 1 Top (identity), 2 Front, 3 Back,
// 4 Bottom, 5 Right, 6 Left and 7 Isometric (x (1, 1, 0)/√2, z (1, −1, 1)/√3). A document adds
// its own views from 8 on. A view number the table does not hold converts like Top.
#pragma once

#include <torvane/p3d.h>

#include <cstddef>
#include <cstdint>

// The matrix of a view; false (and the identity) for a number the table does not hold.
bool get_view_matrix(int view, Matrix33& matrix);
// A point given in the view's coordinates, turned in place into world coordinates: Mᵀ·p.
void view_to_world_pt(P3D& point, int view);
// A point in the coordinates of view `from`, in the coordinates of view `to`: M_to·M_fromᵀ·p.
void view_to_view(const P3D& point, int from, int to, P3D& result);

// The view record an operation carries at 2160, 2336 and 2512. Stand-in layout: view number,
// the id of the plane the record was made from (0 for none), the matrix rows and the world
// origin; the rest is zero.
struct view_record {
    std::int32_t view;       // 0
    std::int32_t plane_id;   // 4
    double matrix[3][3];     // 8: rows
    double origin[3];        // 80
    unsigned char reserved_104[72];
};
static_assert(sizeof(view_record) == 176);
static_assert(offsetof(view_record, matrix) == 8);
static_assert(offsetof(view_record, origin) == 80);

namespace host {
view_record make_view_record(int view, int plane_id, const Matrix33& matrix, const P3D& origin);
// Writes into a 176-byte field the record of a listed view (its matrix from the table) made
// from plane `plane_id`, with the origin given: (field, 1, 1) writes the view of a new operation.
void write_view_record(void* field, int view, int plane_id, const P3D& origin = P3D{});
}  // namespace host
