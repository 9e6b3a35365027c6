// The call head, tool calibration call, probe-on and probe-off blocks and protected move of
// the lathe macro output.
#include "probing/lathe/macro_output.h"

#include "app/application.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/extensions/renishaw_lathe/output_settings.h"
#include "probing/extensions/renishaw_lathe/support.h"

#include <string>
#include <vector>

namespace probing::lathe {

namespace {

using namespace third_party::renishaw_lathe;

constexpr unsigned tool_calibration_program = 9631;
constexpr unsigned probe_on_vertical = 9632;
constexpr unsigned probe_on_horizontal = 9832;

// Covers both orientations, on and off; the calibration and protected move programs are excluded,
// so they never get the W1. suffix.
bool is_probe_program(unsigned program)
{
    return program == 9632 || program == 9633 || program == 9832 || program == 9833;
}

// The probe-on program; probe-off is one more.
unsigned probe_on_program(int family, int orientation)
{
    // Mazak uses the horizontal program whatever the orientation. In mill-turn mode the
    // orientation is ignored as well, and only on a turning machine does it decide, with 1 meaning
    // vertical.
    if (family == family_mazak)
        return probe_on_horizontal;
    if (mill_turn_mode())
        return family == family_siemens ? probe_on_horizontal : probe_on_vertical;
    return orientation == 1 ? probe_on_vertical : probe_on_horizontal;
}

// Writes the probe-on or probe-off block between two marker codes. The lines from the settings
// replace the macro call; they are not added to it.
void write_probe_block(LatheMacroOutput& output, bool enabled, bool has_custom, const std::vector<std::wstring>& lines,
                       int before, int after, unsigned program)
{
    // A custom block that is switched on but has no lines suppresses everything, including the two
    // marker codes. This is how the settings can turn the probe command off.
    if (!enabled || (has_custom && lines.empty()))
        return;
    probe_nci_writer& writer = *output.writer;
    writer.write_code(before);
    if (has_custom) {
        for (const std::wstring& line : lines) {
            writer.write_sequence_number();
            writer.write_string(line, false);
            writer.end_line();
        }
    } else {
        writer.write_sequence_number();
        output.write_macro_call(program);
        writer.end_line();
    }
    writer.write_code(after);
}

}  // namespace

// Writes just the call words for program 9832, say: CALL O9832 on okuma, L9832 or RSP_9832 on
// siemens, G65 P9832 on an iso family. The caller adds the sequence number, the arguments and the
// end of line, and an unknown family gets nothing.
void LatheMacroOutput::write_macro_call(unsigned program)
{
    const std::wstring number = std::to_wstring(program);
    if (controller_family == family_okuma) {
        writer->write_string(L"CALL", false);
        writer->write_string(L"O" + number, false);
    } else if (controller_family == family_siemens) {
        writer->write_string((current_siemens_form() == siemens_form::hmi ? L"RSP_" : L"L") + number, false);
    } else if (is_iso_family(controller_family)) {
        const ProbingAppSettings* settings = current_settings();
        // Only probe-on and probe-off calls of an iso family carry the suffix, and only when the
        // settings ask for it.
        const bool suffix = settings && settings->post.dprint_on_probe_commands && is_probe_program(program);
        writer->write_string(L"G65", false);
        writer->write_string(L"P" + number + (suffix ? L" W1." : L""), false);
    }
}

// Does nothing outside mill-turn mode, without settings, or for a tool that has no entry in the
// calibration table.
void LatheMacroOutput::write_tool_calibration_call(int tool)
{
    const ProbingAppSettings* settings = current_settings();
    if (!mill_turn_mode() || !settings)
        return;
    const auto found = settings->tool_calibrations.find(tool);
    if (found == settings->tool_calibrations.end())
        return;
    write_macro_call(tool_calibration_program);
    write_argument_k(static_cast<int>(found->second));
    writer->end_line();
}

void LatheMacroOutput::write_probe_on(bool enabled)
{
    const ProbingAppSettings* settings = current_settings();
    // Stands in for the missing settings. The custom flag is then false, so the list is passed but
    // never read and the macro call is written.
    static const std::vector<std::wstring> none;
    write_probe_block(*this, enabled, settings && settings->has_probe_on, settings ? settings->probe_on : none, 9750,
                      9751, probe_on_program(controller_family, category.orientation));
}

void LatheMacroOutput::write_probe_off(bool enabled)
{
    const ProbingAppSettings* settings = current_settings();
    static const std::vector<std::wstring> none;
    // The off program is always the on program plus one, 9633 or 9833, so both blocks must be
    // written with the same family and orientation.
    write_probe_block(*this, enabled, settings && settings->has_probe_off, settings ? settings->probe_off : none, 9752,
                      9753, probe_on_program(controller_family, category.orientation) + 1);
}

// Writes one complete block for a move to the given axes. A feed alone is not a move, so the block
// is skipped when all three axes are null.
void LatheMacroOutput::write_protected_move(bool horizontal, const utility::variant& x, const utility::variant& y,
                                            const utility::variant& z, const utility::variant& feed)
{
    if (x.is_null() && y.is_null() && z.is_null())
        return;
    if (!is_supported_family(controller_family))
        return;
    // Haas has one program for both orientations.
    const unsigned program = controller_family == family_haas ? 9314 : (horizontal ? 9810 : 9610);
    // The order X, Y, Z, feed is shared by the formats and by each prefix table below, so all of
    // them must be changed together.
    const utility::variant* values[] = {&x, &y, &z, &feed};
    const int formats[] = {2, 2, 2, 4};
    writer->write_sequence_number();
    if (controller_family != family_siemens) {
        static const wchar_t* const iso[] = {L"X", L"Y", L"Z", L"F"};
        static const wchar_t* const okuma[] = {L"RENX=", L"RENY=", L"RENZ=", L"RENF="};
        const wchar_t* const* prefixes = controller_family == family_okuma ? okuma : iso;
        write_macro_call(program);
        for (int i = 0; i < 4; ++i)
            writer->write_word(prefixes[i], *values[i], formats[i]);
    } else if (current_siemens_form() == siemens_form::standard) {
        // The R parameters come before the call, because the subprogram reads them when it starts.
        static const wchar_t* const prefixes[] = {L"R24=", L"R25=", L"R26=", L"R9="};
        for (int i = 0; i < 4; ++i)
            writer->write_word(prefixes[i], *values[i], formats[i]);
        write_macro_call(program);
    } else if (current_siemens_form() == siemens_form::hmi) {
        // "(" X, Y, Z, an empty place, F and an empty place ")".
        write_macro_call(program);
        writer->write_string(L"(", true);
        for (int i = 0; i < 4; ++i) {
            // The extra comma makes the empty fourth place, so the feed lands in the fifth:
            // (X,Y,Z,,F,). Places are counted by commas, which is why they do not depend on the
            // values.
            if (i == 3)
                writer->write_string(L",", true);
            writer->write_word(L"", *values[i], formats[i], true);
            writer->write_string(L",", true);
        }
        writer->write_string(L")", true);
    }
    writer->end_line();
}

}  // namespace probing::lathe
