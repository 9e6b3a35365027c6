/*
 * Turns a probe toolpath into NCI records and hands them to the host one at a time through
 * nci_manager. WriteProbingNci drives the work: the first section with entities gets its header by
 * reading the operation, which also fills the header cache. Later sections get theirs from that
 * cache, after its plane fields and start point are changed. The move records of a section follow
 * its header. The order matters, because the cache is emptied when a write starts and holds
 * nothing to patch until ReadOperationNci has run.
 */
#include "operations/nci_toolpath.h"

#include "app/application.h"
#include "cam/current_probing_operation.h"
#include "cam/host_planes.h"
#include "probing/output/probe_position.h"
#include "probing/output/toolpath.h"
#include "utility/debug_log.h"

#include <torvane/planes.h>
#include <torvane/record_fields.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace probing::cam {
namespace {

constexpr std::size_t plane_text_chars = 122;  // 121 characters and the terminating zero
// Goes into params[0] of a rapid, the slot where a linear move has its feedrate.
constexpr double rapid_feed = -2.0;

// The cached codes, in the order the header is written.
constexpr std::array<int, 25> header_order{999,   1011,  1012,  1013,  1014,  1016,  1017,  950,  1025,
                                           1027,  1028,  1029,  1020,  20010, 20011, 20012, 20013, 20014,
                                           20015, 20016, 20017, 20018, 20019, 20800, 1002};

std::map<int, nci_bin>& cache()
{
    static std::map<int, nci_bin> records;
    return records;
}

// The cached record of a code; a zero record (code 0) when the cache held none.
nci_bin& cached(int code)
{
    // try_emplace leaves a record that is already cached as it is. References into the map stay
    // valid while other codes are added, so a caller may hold one and ask for another.
    return cache().try_emplace(code, nci_bin{}).first->second;
}

nci_bin zero_record(int code, int operation_id)
{
    nci_bin record;
    std::memset(&record, 0, sizeof record);
    record.code = static_cast<std::int16_t>(code);
    record.op_id = operation_id;
    // The size depends on the code, so a record whose code is changed later needs it worked out
    // again, as the derived 999 record does.
    record.size = bnci_bytes(code, 0);
    return record;
}

void set_point(nci_bin& record, std::size_t offset, const utility::vector_3d& point)
{
    host::set_field<double>(&record, offset, point.x());
    host::set_field<double>(&record, offset + 8, point.y());
    host::set_field<double>(&record, offset + 16, point.z());
}

void set_end(nci_bin& record, const utility::vector_3d& point)
{
    record.end[0] = point.x();
    record.end[1] = point.y();
    record.end[2] = point.z();
}

nci_bin rapid_record(int operation_id, const utility::vector_3d& point)
{
    nci_bin record = zero_record(0, operation_id);
    set_end(record, point);
    record.params[0] = rapid_feed;
    return record;
}

bool lathe_control()
{
    const ProbingApplication* app = probing_app();
    return app && app->settings.is_lathe_sub_control();
}

// The move record of an entity; false for a type that has none.
bool move_record(int operation_id, const probing::toolpath_entity::base& entity, double radius, bool tip,
                 nci_bin& record)
{
    namespace te = probing::toolpath_entity;
    const double tip_value = tip ? 1.0 : 0.0;
    switch (entity.type) {
    case 1:
        record = rapid_record(operation_id, entity.display_point(radius, tip_value));
        return true;
    case 2: {
        const auto& line = static_cast<const te::linear&>(entity);
        record = zero_record(1, operation_id);
        set_end(record, ProbePosition(line.position, radius, tip));
        record.params[0] = line.feedrate;
        return true;
    }
    case 3: {
        const auto& arc = static_cast<const te::circular&>(entity);
        // Code 3 is counter-clockwise, 2 clockwise. The centre supplies just x and y; params[2]
        // takes the z of the end point, and the feedrate moves to params[3].
        record = zero_record(arc.ccw ? 3 : 2, operation_id);
        const utility::vector_3d end = ProbePosition(arc.position, radius, tip);
        const utility::vector_3d center = ProbePosition(arc.center, radius, tip);
        set_end(record, end);
        record.params[0] = center.x();
        record.params[1] = center.y();
        record.params[2] = end.z();
        record.params[3] = arc.feedrate;
        return true;
    }
    case 4: {
        const auto& touch = static_cast<const te::measurement&>(entity);
        record = zero_record(1, operation_id);
        set_end(record, touch.display_point(radius, tip_value));
        record.params[0] = touch.feedrate;
        return true;
    }
    default:
        // The record is left untouched here and still holds the previous one, so the caller must
        // not write it.
        return false;
    }
}

}  // namespace

const std::map<int, nci_bin>& nci_header_cache() { return cache(); }

void CacheNciHeaderRecord(const nci_bin& record)
{
    const int code = record.code;
    // A code outside the list is not cached, though ReadOperationNci still appends it to the
    // header it returns.
    if (std::find(header_order.begin(), header_order.end(), code) == header_order.end())
        return;
    cached(code) = record;
    if (code != 1002)
        return;
    // Starting from a copy keeps the fields that are not set below. The result replaces a 999
    // record cached earlier, and a 999 record read later replaces it in turn.
    nci_bin derived = record;
    derived.code = 999;
    host::set_field<std::int16_t>(&derived, 32, static_cast<std::int16_t>(record.op_id));
    host::set_field<std::int16_t>(&derived, 36, 16);
    host::set_field<std::int16_t>(&derived, 38, 0);
    derived.size = bnci_bytes(999, 0);
    cached(999) = derived;
}

void ReadOperationNci(int operation_id, const utility::vector_3d& start, std::vector<nci_bin>& header)
{
    nci_bin record = zero_record(0, operation_id);
    set_end(record, start);
    long position = 0;
    bool ok = false;
    // The calls share record, position and ok, so their order counts. The 0 call comes last
    // because it supplies the first record for the loop, which then repeats it until ok turns
    // false.
    for (const int function : {3, 5, 2, 0})
        nci_manager(operation_id, function, &record, &position, &ok);
    const bool lathe = lathe_control();
    while (ok) {
        // Changed before the record is cached and appended, so this header and those built later
        // from the cache carry the same spindle and turret. Without a current operation the record
        // stays as read.
        if (record.code == 1016 && lathe) {
            if (const auto values = current_probing_operation_values()) {
                host::set_field<std::int16_t>(&record, 80, static_cast<std::int16_t>(values->active_spindle));
                host::set_field<std::int16_t>(&record, 100, static_cast<std::int16_t>(values->active_turret));
            }
        }
        CacheNciHeaderRecord(record);
        header.push_back(record);
        nci_manager(operation_id, 0, &record, &position, &ok);
    }
    nci_manager(operation_id, 11, &record, &position, &ok);
}

void WriteNciHeaderRecords(int, const utility::vector_3d& start, std::vector<nci_bin>& header)
{
    // Works on the cached copy, so each later section replaces the start point of the one before.
    set_point(cached(1002), 88, start);
    for (const int code : header_order) {
        const nci_bin& record = cached(code);
        // -1 marks a record the host does not want; code 0 a code the NCI did not hold.
        if (record.code != -1 && record.code != 0)
            header.push_back(record);
    }
}

void FillNciPlaneRecords(long plane_id)
{
    TorvanePlanes& planes = Hvn::Globals::Planes::GetPlanes();
    const Plane* plane = planes.GetPlanePtrByID(plane_id);
    if (plane == nullptr) {
        utility::write_log(L"SetOperationPlane - Plane is nullptr!\n");
        return;
    }
    // Codes missing from the cache get a zero entry here. Its code stays 0 even with the text
    // filled in, so WriteNciHeaderRecords still leaves it out.
    for (const int code : {20010, 20012})
        host::set_text_field(&cached(code), 32, plane_text_chars, plane->GetName());
    for (const int code : {20011, 20013})
        host::set_text_field(&cached(code), 32, plane_text_chars, plane->values().second_name);

    const Matrix33& matrix = plane->GetMatrix33();
    const short view = planes.GetShortViewNo(matrix, true);
    const utility::vector_3d origin = from_host_point(plane->GetOrigin().GetPointInViewCoordinates());

    // Only the plane fields change; the spindle and turret values at offsets 80 and 100 stay as
    // they were cached.
    nci_bin& tool_plane = cached(1016);
    host::set_field<std::int16_t>(&tool_plane, 112, static_cast<std::int16_t>(plane_id));
    host::set_field<std::int16_t>(&tool_plane, 74, static_cast<std::int16_t>(plane->GetWorkOffset()));
    host::set_field<std::int16_t>(&tool_plane, 40, view);
    set_point(tool_plane, 48, origin);

    nci_bin& view_origin = cached(1013);
    host::set_field<std::int16_t>(&view_origin, 58, view);
    set_point(view_origin, 64, origin);

    // Both records hold the matrix as three rows of three doubles: row 0 at byte 32, row 1 at 56
    // and row 2 at 80.
    for (const int code : {1014, 1017})
        for (int row = 0; row < 3; ++row)
            set_point(cached(code), 32 + 24 * static_cast<std::size_t>(row), from_host_point(matrix[row]));
}

bool WriteProbingNci(int operation_id, const toolpath& path)
{
    // Remains the start point when no section has entities; otherwise the first section that has
    // some replaces it before the session begins.
    utility::vector_3d start(9999, 9999, 9999);
    // Codes left from an earlier write could otherwise turn up in this operation's headers.
    cache().clear();
    // The write session begins after the header is read, from a rapid at the first section's
    // start; each record goes to the host as it is made, the header's after their read.
    nci_bin record;
    long position = 0;
    bool ok = false;
    bool begun = false;
    bool written = true;
    // Overwrites the shared record, so it must run before a record is filled for writing. The flag
    // makes repeated calls do nothing.
    const auto begin = [&] {
        if (begun)
            return;
        begun = true;
        record = rapid_record(operation_id, start);
        nci_manager(operation_id, 3, &record, &position, &ok);
        written = ok;
    };
    const auto write = [&] {
        nci_manager(operation_id, 1, &record, &position, &ok);
        // A refused write does not stop the loop, but it is remembered, so a later success cannot
        // turn the result back to true.
        written = written && ok;
    };
    std::vector<nci_bin> header;
    header.reserve(header_order.size());
    const auto write_header = [&] {
        begin();
        for (const nci_bin& each : header) {
            record = each;
            write();
        }
        // Emptied for the next section, which appends to the same vector and would otherwise send
        // this header again.
        header.clear();
    };
    if (path.sections.empty()) {
        ReadOperationNci(operation_id, start, header);
        write_header();
        record = rapid_record(operation_id, start);
        write();
    } else {
        const bool tip = application_tip_value() != 0.0;
        bool first = true;
        for (const toolpath::section& section : path.sections) {
            if (section.entities.empty())
                continue;
            const double radius = section.tool.effective_radius();
            const utility::vector_3d point = section.entities.front()->display_point(radius, tip ? 1.0 : 0.0);
            // With three sections of which the first is empty, the second takes this branch and
            // reads the header, and the third builds its header from the cache.
            if (first) {
                start = point;
                SetOperationPlane(operation_id, section.plane_id, section.wcs_id);
                ReadOperationNci(operation_id, point, header);
                first = false;
            } else {
                FillNciPlaneRecords(section.plane_id);
                WriteNciHeaderRecords(operation_id, point, header);
            }
            write_header();
            for (const auto& entity : section.entities)
                if (move_record(operation_id, *entity, radius, tip, record))
                    write();
        }
    }
    // Does nothing after a header was written. When sections exist but all are empty, it opens the
    // session that the closing call 4 ends.
    begin();
    nci_manager(operation_id, 4, &record, &position, &ok);
    return written && ok;
}

}  // namespace probing::cam
