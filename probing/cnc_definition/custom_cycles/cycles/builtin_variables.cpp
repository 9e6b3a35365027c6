/*
 * Turns the name of a built-in template variable into the text that takes its place. The names
 * fall into groups: tool data, the rotation of the output frame, constants, label numbers and
 * components of the vector between two points. Tool, rotation and vector numbers go through the
 * writer's number format 2, while constants and labels are written without it. Label names work on
 * the shared posting label pool, so reading one can change what later reads give. A name that no
 * group knows ends as the empty text.
 */
#include "probing/cnc_definition/custom_cycles/cycles/builtin_variables.h"

#include "probing/cnc_definition/custom_cycles/cycles/custom_cycle.h"
#include "probing/cnc_definition/posting_services.h"
#include "probing/output/label_pool.h"
#include "probing/output/probe_nci_writer.h"
#include "utility/number_format.h"
#include "utility/text.h"

#include <numbers>

namespace probing::cnc_definition::custom_cycles {

const std::array<std::string_view, 26>& builtin_variable_names()
{
    // The array size is fixed: one name more does not compile, and one name less leaves an empty
    // name at the end. A new name also needs its own branch in builtin_variable, except a vector
    // name built on the same pattern.
    static const std::array<std::string_view, 26> names{
        "Cycle_Tool_EffectiveRadius",
        "Cycle_Tool_EffectiveDiameter",
        "Cycle_Tool_Feedrate",
        "Cycle_Tool_Plungerate",
        "Cycle_Post_Rotation",
        "Cycle_Constant_Degree_To_Rad",
        "Cycle_Constant_Pi",
        "Cycle_Constant_Rad_To_Degree",
        "Cycle_Constant_Epsilon",
        "Cycle_Next_Label_Number",
        "Cycle_Current_Label_Number",
        "Cycle_Next_Label_Number_As_String",
        "Cycle_Current_Label_Number_As_String",
        "Cycle_Output_Next_Label_Number",
        "Cycle_Vector_X_Component_Magnitude_Positive",
        "Cycle_Vector_Y_Component_Magnitude_Positive",
        "Cycle_Vector_Z_Component_Magnitude_Positive",
        "Cycle_Vector_X_Component_Normalized_Positive",
        "Cycle_Vector_Y_Component_Normalized_Positive",
        "Cycle_Vector_Z_Component_Normalized_Positive",
        "Cycle_Vector_X_Component_Magnitude_Negative",
        "Cycle_Vector_Y_Component_Magnitude_Negative",
        "Cycle_Vector_Z_Component_Magnitude_Negative",
        "Cycle_Vector_X_Component_Normalized_Negative",
        "Cycle_Vector_Y_Component_Normalized_Negative",
        "Cycle_Vector_Z_Component_Normalized_Negative",
    };
    return names;
}

namespace cycles {

namespace {

std::string in_format_2(double value, const probe_nci_writer& writer)
{
    return utility::to_utf8(writer.number_formats.format(utility::variant(value).to_wstring(), 2));
}

// A parameter the cycle does not have counts as 0, so a missing coordinate does not stop the
// calculation.
double parameter_number(const probe_cycle& cycle, const wchar_t* key)
{
    const cycle::parameter_ptr p = cycle.find_parameter(key);
    return p ? p->value.to_double() : 0.0;
}

// The component of a vector variable: "Cycle_Vector_" axis "_Component_" kind "_" sign.
std::string vector_variable(std::string_view name, const probe_nci_writer& writer, const probe_cycle& cycle)
{
    // The name is cut by position without any check, so it must be one of the listed vector names.
    // For "Cycle_Vector_Y_Component_Normalized_Positive" the rest starts with "Y", which gives
    // axis 1, the index into the difference below.
    const std::string_view rest = name.substr(std::string_view("Cycle_Vector_").size());
    const int axis = rest[0] - 'X';
    const bool normalized = rest.find("_Normalized_") != std::string_view::npos;
    const bool positive = rest.ends_with("_Positive");
    // Other strategies get a formatted 0 rather than an empty text, so an expression around the
    // variable still has a number.
    if (cycle.strategy().first != measure_type::point_3d)
        return in_format_2(0.0, writer);
    const utility::vector_3d p1(parameter_number(cycle, L"x1_axis"), parameter_number(cycle, L"y1_axis"),
                                parameter_number(cycle, L"z1_axis"));
    const utility::vector_3d p2(parameter_number(cycle, L"x2_axis"), parameter_number(cycle, L"y2_axis"),
                                parameter_number(cycle, L"z2_axis"));
    // Positive runs from the second point to the first, negative the other way. With p1 (10, 0, 0)
    // and p2 (4, 0, 8) the positive difference is (6, 0, -8) of length 10: X gives 6 as magnitude
    // and 0.6 normalized, and the negative forms give -6 and -0.6. A magnitude therefore keeps its
    // sign.
    utility::vector_3d difference = positive ? p1 - p2 : p2 - p1;
    if (normalized)
        difference = utility::normalized(difference);
    return in_format_2(difference[axis], writer);
}

}  // namespace

std::string custom_cycle::label_number_text(const std::string& name)
{
    // Uses the same pool as the names without "_As_String", so both spellings share one run of
    // numbers.
    if (name == "Cycle_Next_Label_Number_As_String")
        return std::to_string(posting_labels().next_label());
    if (name == "Cycle_Current_Label_Number_As_String")
        return std::to_string(posting_labels().current());
    return std::string();
}

std::string custom_cycle::builtin_variable(const std::string& name, const probe_nci_writer& writer,
                                           const probe_cycle& cycle)
{
    const double radius = cycle.operation_tool.effective_radius();
    if (name == "Cycle_Tool_EffectiveRadius")
        return in_format_2(radius, writer);
    if (name == "Cycle_Tool_EffectiveDiameter")
        return in_format_2(2.0 * radius, writer);
    if (name == "Cycle_Tool_Feedrate")
        return in_format_2(cycle.operation_tool.feedrate_measuring, writer);
    if (name == "Cycle_Tool_Plungerate")
        return in_format_2(cycle.operation_tool.feedrate_transitioning, writer);
    if (name == "Cycle_Post_Rotation")
        return in_format_2(cycle.output_frame().turn(), writer);
    // Constants bypass number format 2, whose rounding could cost them their digits. With ten
    // decimals this one reads 0.0174532925, and the epsilon below still shows as 0.0000000010.
    if (name == "Cycle_Constant_Degree_To_Rad")
        return utility::to_fixed_string(std::numbers::pi / 180.0);
    if (name == "Cycle_Constant_Pi")
        return utility::to_fixed_string(std::numbers::pi);
    if (name == "Cycle_Constant_Rad_To_Degree")
        return utility::to_fixed_string(180.0 / std::numbers::pi);
    if (name == "Cycle_Constant_Epsilon")
        return utility::to_fixed_string(1e-9);
    // Each read takes a label from the pool, so expanding the same text twice gives two different
    // numbers. Expand a template that holds this name just once for each label wanted.
    if (name == "Cycle_Next_Label_Number")
        return std::to_string(posting_labels().next_label());
    if (name == "Cycle_Current_Label_Number")
        return std::to_string(posting_labels().current());
    if (name.starts_with("Cycle_Vector_")) {
        // The match against the list protects vector_variable, which indexes by the axis letter. A
        // name with the right start but another axis, such as "W", finds no match and ends as the
        // empty text.
        for (const std::string_view known : builtin_variable_names())
            if (known == name)
                return vector_variable(known, writer, cycle);
    }
    return label_number_text(name);
}

}  // namespace cycles

}  // namespace probing::cnc_definition::custom_cycles
