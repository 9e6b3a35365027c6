// The parameter rows and words that several Renishaw feature cycles build alike.
#pragma once

#include "probing/cycle/parameter.h"
#include "probing/cycle_category.h"

#include <array>
#include <memory>

namespace probing {
class probe_cycle;
namespace cnc_definition {
class base;
}
}  // namespace probing

namespace probing::third_party::renishaw {
class macro_call_writer;
}

namespace probing::third_party::renishaw::cycles {

using cycle::parameter_ptr;

bool in_category(const probe_cycle& cycle, const CycleCategory& category);
// Stores the parameter in its handle and appends it to the cycle's list.
void add_row(probe_cycle& cycle, parameter_ptr& handle, parameter_ptr made);

// The measuring height, the safety distance (optional as asked) and the clearance height,
// with the shared help keys.
void add_height_rows(probe_cycle& cycle, parameter_ptr& meas_height, parameter_ptr& safety_distance,
                     parameter_ptr& clearance_height, bool optional_safety);
// The probe overtravel (0 by default) and print data, with the shared help keys.
void add_overtravel_and_print_rows(probe_cycle& cycle, parameter_ptr& overtravel, parameter_ptr& print_data);
// The detection alarm: M1 alone on controller kind 5, else M1 or M2.
void add_alarm_row(probe_cycle& cycle, parameter_ptr& alarm);
// The X and Y datum setpoints, with the shared help keys.
void add_datum_setpoint_rows(probe_cycle& cycle, parameter_ptr& x, parameter_ptr& y);

// The tolerance and tool-adjustment rows in their order: upper limit, feedback, zone, the zone
// value (only with `with_zone_value`), dimension, position, tool offset.
struct tolerance_rows {
    parameter_ptr& upper;
    parameter_ptr& feedback;
    parameter_ptr& zone;
    parameter_ptr& zone_value;
    parameter_ptr& dimension;
    parameter_ptr& center;
    parameter_ptr& tool_offset;
};
// `upper` is made by the cycle with the shared help keys and the additional-input flag.
void add_tolerance_rows(probe_cycle& cycle, const tolerance_rows& rows, parameter_ptr upper, bool additional,
                        bool with_zone_value);
const std::wstring& upper_tolerance_image();
const std::wstring& upper_tolerance_text();
const std::wstring& dimension_tolerance_image();
const std::wstring& dimension_tolerance_text();
// The pieces of those rows for the cycles that put their size tolerances first: feedback,
// zone and (with `with_zone_value`) the zone value; then position and tool offset.
void add_adjustment_rows(probe_cycle& cycle, const tolerance_rows& rows, bool additional, bool with_zone_value);
void add_position_and_tool_rows(probe_cycle& cycle, const tolerance_rows& rows, bool additional);

void add_feature_to_feature_mode_row(probe_cycle& cycle, parameter_ptr& mode);
// Angle tolerance, the eight and print data, without help keys.
void add_feature_to_feature_rows(probe_cycle& cycle, const std::shared_ptr<cnc_definition::base>& definition,
                                 parameter_ptr& angle_tolerance, std::array<parameter_ptr, 8>& tolerances,
                                 parameter_ptr& print_data);
// The datum work offset with the controller's choices.
parameter_ptr make_work_offset(const std::shared_ptr<cnc_definition::base>& definition);
// The same, optional and switched off.
parameter_ptr make_optional_work_offset(const std::shared_ptr<cnc_definition::base>& definition);

// The words after a measuring call's target: H, M, Q, S, the custom tool number or T, F, U,
// V and W, each only when active.
struct measuring_words {
    parameter_ptr dimension;
    parameter_ptr center;
    parameter_ptr overtravel;
    parameter_ptr work_offset;
    parameter_ptr custom_tool_number;
    parameter_ptr tool_offset;
    parameter_ptr feedback;
    parameter_ptr upper;
    parameter_ptr zone;
    parameter_ptr print_data;
};
void write_measuring_words(const macro_call_writer& out, const measuring_words& words);

}  // namespace probing::third_party::renishaw::cycles
