// What the Okuma cycles share: identity and sections, the steps on their parameters, and the
// parameters, approach and retract of the centred features (width, rectangle, diameter).
#pragma once

#include "probing/cnc_definition/okuma.h"
#include "probing/cycle_values.h"
#include "probing/plane_adaptation.h"
#include "probing/probe_cycle.h"

#include <initializer_list>

namespace probing::okuma_detail {

using cnc_definition::okuma;
using cycle::parameter_ptr;
using value = utility::variant;

struct identity {
    const wchar_t* name;  // in the cycle key
    const wchar_t* display_name;
    int picture;
    const wchar_t* help_image;
    const wchar_t* help_text;
};
// Category, key, number, names, picture and help keys.
void apply_identity(probe_cycle& cycle, const CycleCategory& category, const identity& values);
// The full name from `text` and the category; toolpath and cycle output on, the result list
// hidden.
void set_sections(probe_cycle& cycle, const std::wstring& text);
bool is_inspection(const probe_cycle& cycle);
// The work offset with the choices and default of the cycle's controller.
parameter_ptr make_work_offset(const probe_cycle& cycle);

double probe_radius(const probe_cycle& cycle);
using cycle::clearance_above;
using cycle::integer;
using cycle::move_heights;
using cycle::real;
using cycle::set;

// The parameters of a feature measured about its centre.
struct feature_slots {
    parameter_ptr x, y, measuring_height, safety_distance, clearance_height, overtravel;
    parameter_ptr work_offset, center_error, distance_error, ignore_excessive_error;
};
// Centre x and y with the help images `image_stem` + "_x1_image" / "_y1_image".
void make_center(feature_slots& slots, const std::wstring& image_stem);
// Measuring height, safety distance, clearance height and overtravel.
void make_heights(feature_slots& slots);
// The list: the centre, `sizes`, the heights; then the three tolerances for inspection, else
// the work offset (the cycle appends its setpoints).
void build_feature_parameters(probe_cycle& cycle, feature_slots& slots, std::initializer_list<parameter_ptr> sizes);
// Refused by name where the frame takes the feature's `sides` off the machine's axes ("its
// sides", "its width along X"); else the centre and the heights moved into the frame. Answers
// whether the cycle posts.
bool prepare_refusing_skew(probe_cycle& cycle, const feature_slots& slots, const std::wstring& sides);
// The toolpath's safety distance: S + r outside, else `inside`.
double toolpath_safety(const probe_cycle& cycle, const feature_slots& slots, bool outside, double inside);
// Probe on, rapid above the centre, for a pocket the skip move to H - r; the depth of the
// calls: C - (H - r) outside, empty inside.
value write_approach(const probe_cycle& cycle, probe_nci_writer& writer, const feature_slots& slots, bool outside);
// S + r.
value approach_distance(const probe_cycle& cycle, const feature_slots& slots);
// The rapid to the clearance height and probe off.
void write_retract(probe_nci_writer& writer, const feature_slots& slots);

}  // namespace probing::okuma_detail
