/*
 * Keeps one process-wide table of numbered view matrices, and uses it to convert points and fill
 * view records. Numbers 1 to 7 are built in and change only through reset_views putting them back;
 * 8 and above can be set, added and removed. Transposed multiplication takes view coordinates to
 * world, plain multiplication takes them back.
 */
#include <torvane/geometry_standin.h>
#include <torvane/views.h>

#include "geometry_reset.h"

#include <cmath>
#include <cstring>

namespace host {
namespace {

std::map<int, Matrix33> standard_views()
{
    const double s2 = 1.0 / std::sqrt(2.0);
    const double s3 = 1.0 / std::sqrt(3.0);
    const double s6 = 1.0 / std::sqrt(6.0);
    return {
        {1, Matrix33()},
        {2, Matrix33({1, 0, 0}, {0, 0, 1}, {0, -1, 0})},
        {3, Matrix33({-1, 0, 0}, {0, 0, 1}, {0, 1, 0})},
        {4, Matrix33({1, 0, 0}, {0, -1, 0}, {0, 0, -1})},
        {5, Matrix33({0, 1, 0}, {0, 0, 1}, {1, 0, 0})},
        {6, Matrix33({0, -1, 0}, {0, 0, 1}, {-1, 0, 0})},
        {7, Matrix33({s2, s2, 0}, {-s6, s6, 2 * s6}, {s3, -s3, s3})},
    };
}

std::map<int, Matrix33>& table()
{
    static std::map<int, Matrix33> views = standard_views();
    return views;
}

const Matrix33& matrix_of(int view)
{
    // Static because a reference to it is returned; an unknown view therefore acts as world
    // coordinates.
    static const Matrix33 identity;
    const auto found = table().find(view);
    return found != table().end() ? found->second : identity;
}

}  // namespace

void reset_views() { table() = standard_views(); }

const std::map<int, Matrix33>& views() { return table(); }

bool set_view(int number, const Matrix33& matrix)
{
    if (number < 8)
        return false;
    table()[number] = matrix;
    return true;
}

int add_view(const Matrix33& matrix)
{
    // The table is never empty, since views 1 to 7 cannot be removed. Gaps are not filled: with 8
    // and 12 present the next number is 13.
    const int number = table().rbegin()->first + 1;
    table()[number] = matrix;
    return number;
}

void remove_view(int number)
{
    if (number >= 8)
        table().erase(number);
}

view_record make_view_record(int view, int plane_id, const Matrix33& matrix, const P3D& origin)
{
    view_record record;
    // Clears padding too, as write_view_record copies the record out as raw bytes.
    std::memset(&record, 0, sizeof record);
    record.view = view;
    record.plane_id = plane_id;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            record.matrix[r][c] = matrix[r][c];
    for (int c = 0; c < 3; ++c)
        record.origin[c] = origin[c];
    return record;
}

void write_view_record(void* field, int view, int plane_id, const P3D& origin)
{
    const view_record record = make_view_record(view, plane_id, matrix_of(view), origin);
    std::memcpy(field, &record, sizeof record);
}

}  // namespace host

bool get_view_matrix(int view, Matrix33& matrix)
{
    // An unknown view returns false but still sets the matrix to identity.
    matrix = host::matrix_of(view);
    return host::views().count(view) != 0;
}

void view_to_world_pt(P3D& point, int view) { point = host::matrix_of(view).transposed_times(point); }

void view_to_view(const P3D& point, int from, int to, P3D& result)
{
    // Goes through world: (1, 2, 3) in view 2 is (1, -3, 2) in world and (-3, 2, 1) in view 5.
    result = host::matrix_of(to).times(host::matrix_of(from).transposed_times(point));
}
