/*
 * Builds the ten records that stand in for an operation's NCI when it has none or it is out of
 * date. plane_of first gathers the plane's values, from the document's planes if the id is found
 * there and otherwise from the operation's own view record. plane_header then writes them into
 * zeroed records at fixed byte offsets, through the small set_ helpers. An operation that is not
 * listed gives an empty vector.
 */
#include "nci_header.h"

#include <torvane/op_list.h>
#include <torvane/planes.h>
#include <torvane/record_fields.h>
#include <torvane/views.h>

#include <cstring>
#include <string>

namespace host {
namespace {

constexpr std::size_t text_chars = 122;  // 121 characters and the terminating zero

struct header_plane {
    std::wstring name;
    std::wstring second_name;
    long id = 0;
    int work_offset = -1;
    int view = 1;
    Matrix33 matrix;
    P3D view_origin{};
};

header_plane plane_of(const operation& record)
{
    view_record view;
    std::memcpy(&view, record.views[0], sizeof view);
    header_plane result;
    TorvanePlanes& planes = Hvn::Globals::Planes::GetPlanes();
    // The listed plane wins over the copy in the view record, so later edits to the plane show up
    // in the header.
    if (const Plane* plane = planes.GetPlanePtrByID(view.plane_id)) {
        result.name = plane->GetName();
        result.second_name = plane->values().second_name;
        result.id = plane->GetLongID();
        result.work_offset = plane->GetWorkOffset();
        result.matrix = plane->GetMatrix33();
        // This lookup can add a view to the host's table when no known view has this matrix.
        result.view = planes.GetShortViewNo(result.matrix, true);
        result.view_origin = plane->GetOrigin().GetPointInViewCoordinates();
        return result;
    }
    // With no such plane the names stay empty, the id 0 and the work offset -1.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            result.matrix[r][c] = view.matrix[r][c];
    result.view = view.view;
    // Turns the world origin into view coordinates: with rows (1,0,0), (0,0,1), (0,-1,0), the
    // origin (1,2,3) becomes (1,3,-2).
    result.view_origin = result.matrix.times({view.origin[0], view.origin[1], view.origin[2]});
    return result;
}

nci_bin blank(int code, int operation_id)
{
    nci_bin record;
    // Zeroing first means that fields a caller does not set read as 0.
    std::memset(&record, 0, sizeof record);
    record.code = static_cast<std::int16_t>(code);
    record.op_id = operation_id;
    record.size = bnci_bytes(code, 0);
    return record;
}

void set_point(nci_bin& record, std::size_t offset, const P3D& point)
{
    for (int c = 0; c < 3; ++c)
        set_field<double>(&record, offset + 8 * static_cast<std::size_t>(c), point[c]);
}

void set_matrix(nci_bin& record, const Matrix33& matrix)
{
    // Rows start at bytes 32, 56 and 80, each holding three 8-byte doubles.
    for (int r = 0; r < 3; ++r)
        set_point(record, 32 + 24 * static_cast<std::size_t>(r), matrix[r]);
}

}  // namespace

std::vector<nci_bin> plane_header(int operation_id)
{
    const operation* record = Hvn::Globals::Database::MainOpMgr().GetMainOpList().OpByID(operation_id);
    if (record == nullptr)
        return {};
    const header_plane plane = plane_of(*record);
    std::vector<nci_bin> header;
    header.reserve(10);  // each record is some 6 KB: none is copied again as the header grows
    header.push_back(blank(1011, operation_id));

    nci_bin view = blank(1013, operation_id);
    set_field<std::int16_t>(&view, 58, static_cast<std::int16_t>(plane.view));
    set_point(view, 64, plane.view_origin);
    header.push_back(view);

    nci_bin matrix = blank(1014, operation_id);
    set_matrix(matrix, plane.matrix);
    header.push_back(matrix);

    nci_bin tool_plane = blank(1016, operation_id);
    set_field<std::int16_t>(&tool_plane, 40, static_cast<std::int16_t>(plane.view));
    set_point(tool_plane, 48, plane.view_origin);
    set_field<std::int16_t>(&tool_plane, 74, static_cast<std::int16_t>(plane.work_offset));
    set_field<std::int16_t>(&tool_plane, 112, static_cast<std::int16_t>(plane.id));
    header.push_back(tool_plane);

    // The 1014 record was pushed as a copy, so the same object can be relabelled and pushed again
    // with an equal matrix.
    matrix.code = 1017;
    matrix.size = bnci_bytes(1017, 0);
    header.push_back(matrix);

    for (const int code : {20010, 20011, 20012, 20013}) {
        nci_bin text = blank(code, operation_id);
        // Even codes (20010, 20012) carry the plane's name, odd ones (20011, 20013) its second
        // name.
        set_text_field(&text, 32, text_chars, code % 2 == 0 ? plane.name : plane.second_name);
        header.push_back(text);
    }
    header.push_back(blank(1002, operation_id));
    return header;
}

}  // namespace host
