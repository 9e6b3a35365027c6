/*
 * Builds the parameters that centred features share and writes the probe moves before and after
 * their measuring call. A cycle takes its identity first, because the full name and the choice
 * between tolerances and work offset read the category stored with it. The parameters are then
 * held twice: in named slots for the code that posts, and in the cycle's ordered list. When
 * posting, the approach either takes the probe down itself or hands back a depth for the call, and
 * the retract closes the sequence.
 */
#include "probing/cnc_definition/okuma/cycle_support.h"

#include "app/application.h"
#include "app/translator.h"
#include "probing/parameter_rotation.h"


namespace probing::okuma_detail {

void apply_identity(probe_cycle& cycle, const CycleCategory& category, const identity& values)
{
    cycle.category = category;
    cycle.id = okuma::cycle_type_key(values.name, category);
    // The number is looked up from the key just built, so a name and category without an entry in
    // the table leave the cycle with -1.
    cycle.number = okuma::cycle_type_id(cycle.id);
    cycle.display_name_ = values.display_name;
    cycle.picture_id_ = values.picture;
    cycle.help_image = values.help_image;
    cycle.help_text = values.help_text;
}

void set_sections(probe_cycle& cycle, const std::wstring& text)
{
    // Reads the category stored in the cycle, so apply_identity has to run before this.
    cycle.full_name_ = category_cycle_name(text, cycle.category);
    cycle.uses_plane = true;
    cycle.output_after_coordinates = true;
    cycle.results_shown = false;
}

bool is_inspection(const probe_cycle& cycle)
{
    // Categories are compared by key, so a copy of the inspection category counts as inspection
    // too.
    return cycle.category.key == CycleCategory::inspection().key;
}

parameter_ptr make_work_offset(const probe_cycle& cycle)
{
    // Stands in for the controller's choices while the cycle has no controller; the offset then
    // gets an empty list and an empty default.
    static const okuma::options none;
    const cnc_definition_ptr controller = cycle.cnc_definition();
    return okuma::make_parameter_work_offset(L"generic_workoffset_generic_image", L"generic_workoffset_text",
                                             controller ? controller->work_offsets : none,
                                             controller ? controller->default_work_offset : value());
}

double probe_radius(const probe_cycle& cycle)
{
    return cycle.operation_tool.effective_radius();
}

void make_center(feature_slots& slots, const std::wstring& image_stem)
{
    slots.x = okuma::make_parameter_x_axis(image_stem + L"_x1_image", L"generic_center_x_text");
    slots.y = okuma::make_parameter_y_axis(image_stem + L"_y1_image", L"generic_center_y_text");
}

void make_heights(feature_slots& slots)
{
    slots.measuring_height = okuma::make_parameter_meas_height(L"generic_measuring_height_generic_image",
                                                               L"generic_measuring_height_text");
    slots.safety_distance = okuma::make_parameter_safety_distance(L"generic_safety_distance_generic_image",
                                                                  L"generic_safety_distance_text");
    slots.clearance_height = okuma::make_parameter_clearance_height(L"generic_clearance_height_generic_image",
                                                                    L"generic_clearance_height_text");
    slots.overtravel = okuma::make_parameter_probe_overtravel(L"generic_probe_overtravel_generic_image",
                                                              L"generic_probe_overtravel_text");
}

void build_feature_parameters(probe_cycle& cycle, feature_slots& slots, std::initializer_list<parameter_ptr> sizes)
{
    // The heights are made before the list is put together, because the list takes the slots as
    // they are at that moment. The centre has to be in its slots already, so make_center comes
    // before this function.
    make_heights(slots);
    cycle.parameters = {slots.x, slots.y};
    cycle.parameters.insert(cycle.parameters.end(), sizes.begin(), sizes.end());
    for (const parameter_ptr& p : {slots.measuring_height, slots.safety_distance, slots.clearance_height,
                                   slots.overtravel})
        cycle.parameters.push_back(p);
    // One branch runs, and the slots of the other are left as they were. A caller that builds
    // again has to clear its slots first, or old tolerances or an old work offset would stay in
    // them.
    if (is_inspection(cycle)) {
        slots.center_error = okuma::make_parameter_permissible_center_error(L"generic_corrections_image",
                                                                            L"generic_center_error_text");
        slots.distance_error = okuma::make_parameter_permissible_distance_error(L"generic_corrections_image",
                                                                                L"generic_distance_error_text");
        slots.ignore_excessive_error = okuma::make_parameter_ignore_excessive_error(
            L"generic_corrections_image", L"generic_ignore_excessive_error_text");
        for (const parameter_ptr& p : {slots.center_error, slots.distance_error, slots.ignore_excessive_error})
            cycle.parameters.push_back(p);
    } else {
        slots.work_offset = make_work_offset(cycle);
        cycle.parameters.push_back(slots.work_offset);
    }
}

bool prepare_refusing_skew(probe_cycle& cycle, const feature_slots& slots, const std::wstring& sides)
{
    const post_frame frame = cycle.output_frame();
    // The frame is tested before anything moves, so a refused cycle keeps its centre and heights
    // unchanged.
    if (!frame.keeps_axes())
        return cycle::refuse_frame(cycle, frame, sides + L" off the machine's axes");
    cycle::move_point(frame, slots.x, slots.y, {slots.measuring_height, slots.clearance_height});
    return true;
}

double toolpath_safety(const probe_cycle& cycle, const feature_slots& slots, bool outside, double inside)
{
    // With a safety distance of 5 and a probe radius of 3 the outside value is 8; the caller works
    // out the inside value from the feature's size.
    return outside ? real(slots.safety_distance) + probe_radius(cycle) : inside;
}

value write_approach(const probe_cycle& cycle, probe_nci_writer& writer, const feature_slots& slots, bool outside)
{
    const double r = probe_radius(cycle);
    okuma::write_probe_on_block(writer);
    okuma::write_rapid_position(writer, slots.x->value, slots.y->value, slots.clearance_height->value);
    // A boss is left with the probe still at the clearance height, and the call gets the way down
    // as a depth. With clearance 50, measuring height -10 and radius 3 that is 50 - (-13) = 63.
    if (outside)
        return real(slots.clearance_height) - (real(slots.measuring_height) - r);
    // In a pocket the probe goes down at the centre before the call, with a skip move instead of a
    // rapid. The empty result tells the caller that no depth is left to travel.
    okuma::write_skip_move(writer, {}, {}, real(slots.measuring_height) - r, cycle.operation_tool.feedrate_transitioning);
    return {};
}

value approach_distance(const probe_cycle& cycle, const feature_slots& slots)
{
    return real(slots.safety_distance) + probe_radius(cycle);
}

void write_retract(probe_nci_writer& writer, const feature_slots& slots)
{
    // The probe is lifted out before it is switched off.
    okuma::write_rapid_position(writer, {}, {}, slots.clearance_height->value);
    okuma::write_probe_off_block(writer);
}

}  // namespace probing::okuma_detail
