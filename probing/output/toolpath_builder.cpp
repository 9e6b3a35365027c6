// Tool, feedrates and the four basic moves.
#include "probing/output/toolpath.h"

#include "utility/debug_log.h"

#include <torvane/machine_groups.h>

namespace {

constexpr double millimetres_per_inch = 25.4;

// Takes a rate per minute in millimetres and converts it for an inch document: 1000 becomes about
// 39.37 and 250 about 9.84.
double document_default(double metric_value)
{
    return IsMetric() ? metric_value : metric_value / millimetres_per_inch;
}

}  // namespace

bool toolpath::set_tool(const probing_cam_tool& probe_tool)
{
    if (probe_tool.id == Hvn::Tool::TlID::EmptyID) {
        utility::write_log(L"toolpath::set_tool() - Invalid tool!\n");
        return false;
    }
    // Only the toolpath's own tool changes; each section holds a separate copy, which is the one
    // used for its display points.
    tool = probe_tool;
    return true;
}

void toolpath::set_feedrate(double value)
{
    // NaN fails this comparison as well, so it takes the default just as zero and negative values
    // do.
    if (value > 1e-9) {
        feedrate = value;
        return;
    }
    utility::write_log(L"toolpath::set_feedrate() - Feedrate is zero!\n");
    // The units are read at this call; the stored number is not converted if they change later.
    feedrate = document_default(1000.0);
}

void toolpath::set_measurement_feedrate(double value)
{
    if (value > 1e-9) {
        meas_feedrate = value;
        return;
    }
    utility::write_log(L"toolpath::set_feedrate() - Measurement feedrate is zero!\n");
    meas_feedrate = document_default(250.0);
}

bool toolpath::add_rapid(const utility::vector_3d& position)
{
    if (sections.empty()) {
        utility::write_log(L"toolpath::add_rapid() - No sections!\n");
        return false;
    }
    // back() is undefined on an empty vector, so the check above has to come first. A rapid
    // carries no rate, hence no feedrate check here.
    sections.back().add_entity(std::make_shared<probing::toolpath_entity::rapid>(position));
    return true;
}

namespace {

// The checks of the feed moves; each failing one is traced.
bool feed_checks_pass(bool has_sections, double rate, const wchar_t* rate_text)
{
    if (!has_sections)
        utility::write_log(L"toolpath::add_measurement() - No sections!\n");
    // Both rates start at -2.0, so one that was never set is caught here.
    if (rate <= 0)
        utility::write_log(rate_text);
    return has_sections && rate > 0;
}

}  // namespace

bool toolpath::add_linear(const utility::vector_3d& position)
{
    if (!feed_checks_pass(!sections.empty(), feedrate, L"toolpath::add_measurement() - Feedrate not specified\n"))
        return false;
    // The entity copies the feedrate of this moment; a later set_feedrate affects only moves added
    // after it.
    sections.back().add_entity(std::make_shared<probing::toolpath_entity::linear>(position, feedrate));
    return true;
}

bool toolpath::add_circular(const utility::vector_3d& position, const utility::vector_3d& center, bool ccw)
{
    if (!feed_checks_pass(!sections.empty(), feedrate, L"toolpath::add_measurement() - Feedrate not specified\n"))
        return false;
    // The centre is a position in the section's plane like the end point, not an offset from the
    // start. The start is not stored: it is the end of the entity before.
    sections.back().add_entity(std::make_shared<probing::toolpath_entity::circular>(position, center, ccw, feedrate));
    return true;
}

bool toolpath::add_measurement(const utility::vector_3d& position, const utility::vector_3d& direction)
{
    if (!feed_checks_pass(!sections.empty(), meas_feedrate,
                          L"toolpath::add_measurement() - Measurement feedrate not specified\n"))
        return false;
    // The direction is stored as given, and display_point and tip_point multiply it by the radius,
    // so callers must pass a unit vector: one of length 2 would shift the ball by two radii.
    sections.back().add_entity(
        std::make_shared<probing::toolpath_entity::measurement>(position, direction, meas_feedrate));
    return true;
}
