// The feature-to-feature calls of the lathe macro output: a bare call before a cycle's
// output and the full call with the distances and angles to the feature posted before it.
#include "probing/lathe/macro_output.h"

#include "utility/vector_3d.h"
#include "probing/cycle/parameter.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/probe_cycle.h"
#include "probing/extensions/renishaw_lathe/output_settings.h"
#include "probing/extensions/renishaw_lathe/support.h"

#include <array>
#include <cmath>
#include <optional>

namespace probing::lathe {

namespace {

using namespace third_party::renishaw_lathe;

constexpr double degrees_per_radian = 57.29577951308232;
constexpr double zero_distance = 1e-9;

// The two feature positions when the cycle relates to a previous cycle that does not.
struct feature_pair {
    utility::vector_3d current;
    utility::vector_3d previous;
};

std::optional<feature_pair> feature_positions(probe_cycle& cycle)
{
    feature_pair pair;
    if (!cycle.on_enabled_feature_to_feature(&pair.current))
        return std::nullopt;
    const auto previous = cycle.reference_cycle.lock();
    if (!previous || previous->on_enabled_feature_to_feature(&pair.previous))
        return std::nullopt;
    return pair;
}

unsigned feature_program(int family, bool horizontal)
{
    if (family == family_haas)
        return 9318;
    return horizontal ? 9834 : 9634;
}

// The mode's values; null where the mode writes none.
struct mode_words {
    utility::variant a, d, x, y, z;
    bool tolerances = false;  // E, H, M, S and U
    bool print_data = false;  // W
    bool written = false;     // the mode writes its words at all
    bool z_before_y = false;  // mode 1 with the flag clear: Z = dx, then Y
};

mode_words words_of(int mode, bool horizontal, const feature_pair& pair)
{
    const double dx = pair.current.x() - pair.previous.x();
    const double dy = pair.current.y() - pair.previous.y();
    const double dz = pair.current.z() - pair.previous.z();
    const double d2 = std::sqrt(dx * dx + dy * dy);
    const double d3 = std::sqrt(dx * dx + dy * dy + dz * dz);
    const double sign = pair.previous.y() > pair.current.y() ? -1.0 : 1.0;
    mode_words words;
    switch (mode) {
    case 1:
        (horizontal ? words.x : words.z) = dx;
        words.y = dy;
        words.z_before_y = !horizontal;
        words.tolerances = words.print_data = words.written = true;
        break;
    case 2:
        if (d2 > zero_distance) {
            words.a = sign * std::acos(dx / d2) * degrees_per_radian;
            words.d = d2;
            words.tolerances = words.print_data = words.written = true;
        }
        break;
    case 3:
    case 4:
        if (d3 > zero_distance) {
            if (mode == 3)
                words.a = sign * std::acos(dx / d3) * degrees_per_radian;
            else
                words.d = d3;
            words.x = dz;
            if (horizontal)
                words.z = dz;
            words.print_data = words.written = true;
        }
        break;
    default:
        break;
    }
    return words;
}

}  // namespace

void LatheMacroOutput::write_bare_feature_to_feature_call(probe_cycle& cycle, bool horizontal)
{
    if (!feature_positions(cycle))
        return;
    const unsigned program = feature_program(controller_family, horizontal);
    writer->write_sequence_number();
    if (controller_family != family_siemens) {
        write_macro_call(program);
    } else if (const siemens_form form = current_siemens_form(); form == siemens_form::standard) {
        write_macro_call(program);
    } else if (form == siemens_form::hmi) {
        write_macro_call(program);
        writer->write_string(L"(,,,,,,,,,,,,,,,,)", true);
    }
    writer->end_line();
}

void LatheMacroOutput::write_feature_to_feature_call(bool horizontal, int mode, probe_cycle& cycle,
                                                     const parameter_ptr& experience, const parameter_ptr& tolerance,
                                                     const parameter_ptr& true_position,
                                                     const parameter_ptr& work_offset,
                                                     const parameter_ptr& upper_tolerance,
                                                     const parameter_ptr& print_data, const results& cycle_results)
{
    const auto pair = feature_positions(cycle);
    if (!pair)
        return;
    const unsigned program = feature_program(controller_family, horizontal);
    const mode_words words = words_of(mode, horizontal, *pair);
    const utility::variant e = cycle::active_value(experience);
    const utility::variant h = cycle::active_value(tolerance);
    const utility::variant m = cycle::active_value(true_position);
    const utility::variant s = cycle::active_value(work_offset);
    const utility::variant u = cycle::active_value(upper_tolerance);
    const utility::variant w = cycle::active_value(print_data);
    const auto write_words = [&] {
        write_argument_a(words.a);
        write_argument_d2(words.d);
        write_distance_x(words.x);
        if (words.z_before_y)
            write_distance_z(words.z);
        write_distance_y(words.y);
        if (!words.z_before_y)
            write_distance_z(words.z);
        if (words.tolerances) {
            write_argument_e(e);
            write_argument_h(h);
            write_argument_m(m);
            write_argument_s(s);
            write_argument_u(u);
        }
        if (words.print_data)
            write_argument_w(w);
    };
    const siemens_form form = current_siemens_form();
    if (controller_family != family_siemens) {
        writer->write_sequence_number();
        write_macro_call(program);
        write_words();
        writer->end_line();
    } else if (form == siemens_form::standard) {
        writer->write_sequence_number();
        write_words();
        write_macro_call(program);
        writer->end_line();
    } else if (form == siemens_form::hmi) {
        writer->write_sequence_number();
        write_macro_call(program);
        // Each position's value, format and role, as the macro words write them.
        struct place {
            utility::variant value;
            int format = 0;
            written_role role = written_role::none;
        };
        std::array<place, 17> positions;
        const auto fill = [&](std::size_t position, const utility::variant& value, int format,
                              written_role role = written_role::none) { positions[position - 1] = {value, format, role}; };
        if (words.written) {
            fill(1, words.a, 2, written_role::angle);
            fill(2, words.d, 2, written_role::value);
            // Modes 3 and 4 put dz into X with the flag clear, into Z with it set.
            fill(3, mode >= 3 && horizontal ? utility::variant() : words.x, 2, written_role::displacement_x);
            fill(4, words.y, 2, written_role::displacement_y);
            fill(5, words.z, 2, written_role::displacement_z);
            if (words.tolerances) {
                fill(8, e.is_null() ? e : utility::variant(e.to_double()), 2, written_role::value);
                fill(9, h, 4);
                fill(11, m, 4);
                fill(12, s.is_null() ? s : utility::variant(s.to_int()), 1);
                fill(15, u, 4);
            }
            fill(17, w, 4);
        }
        writer->write_string(L"(", true);
        if (words.written)
            for (std::size_t i = 0; i < positions.size(); ++i) {
                const std::size_t position = i + 1;
                const bool blank = (mode == 2 && position <= 5) || (mode == 3 && position == 1) ||
                                   (mode == 4 && position == 2);
                if (blank)
                    writer->write_string(L"", false);  // a blank before the place
                writer->write_word(L"", positions[i].value, positions[i].format, true, positions[i].role);
                if (position < positions.size())
                    writer->write_string(L",", true);
            }
        writer->write_string(L")", true);
        writer->end_line();
    }
    write_feature_to_feature_result_assignments(horizontal, cycle_results);
}

}  // namespace probing::lathe
