/*
 * Spells macro calls and protected moves for each controller kind and sends them to the shared
 * writer. The probe on and off methods meet in one block writer, which emits either the lines from
 * the posting settings or a macro call of its own. Sequence number, call words, a move's address
 * words and end_line must come in that order, because write_macro_call adds words to the current
 * line and never ends it.
 */
#include "probing/extensions/renishaw/macro_call_writer.h"

#include "app/settings.h"
#include "probing/cnc_definition/posting_services.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/extensions/renishaw/program_numbers.h"

namespace probing::third_party::renishaw {

// The writer is kept by reference, so it must outlive this record.
macro_call_writer::macro_call_writer(probe_nci_writer& writer, int controller_kind, int dialect,
                                     int control_version, int plane_id)
    : writer(writer),
      controller_kind(controller_kind),
      dialect(dialect),
      control_version(control_version),
      plane_id(plane_id)
{
}

bool macro_call_writer::is_known_kind() const
{
    return controller_kind >= 0 && controller_kind <= 9;
}

void macro_call_writer::write_macro_call(int program) const
{
    const std::wstring number = std::to_wstring(program);
    // Kinds 7 and 8 also pass is_known_kind, so they must be tested before the G65 branch. Program
    // 9832 gives CALL and O9832 for kind 7, M165 and P9832 for kind 8.
    if (controller_kind == 7) {
        writer.write_string(L"CALL", false);
        writer.write_string(L"O" + number, false);
    } else if (controller_kind == 8) {
        writer.write_string(L"M165", false);
        writer.write_string(L"P" + number, false);
    } else if (is_known_kind()) {
        // Needs both the setting and one of the two programs: 9832 then becomes "P9832 W1.", while
        // 9834 stays "P9834".
        const bool dprint =
            cnc_definition::posting_settings().post.dprint_on_probe_commands && (program == 9832 || program == 9833);
        writer.write_string(L"G65", false);
        writer.write_string(L"P" + number + (dprint ? L" W1." : L""), false);
    }
}

void macro_call_writer::write_probe_block(bool wanted, bool configured, const std::vector<std::wstring>& lines,
                                          int begin_code, int end_code, int family) const
{
    if (!wanted)
        return;
    // The flag decides, not the list: once it is set the macro call is skipped, even if lines is
    // empty.
    if (configured) {
        cnc_definition::write_framed_lines(writer, lines, begin_code, end_code);
        return;
    }
    // Every kind but brother and matsuura calls the 98nn program.
    const int kind = controller_kind == 0 || controller_kind == 9 ? controller_kind : 1;
    writer.write_code(begin_code);
    writer.write_sequence_number();
    write_macro_call(program_number(kind, family));
    writer.end_line();
    writer.write_code(end_code);
}

void macro_call_writer::write_probe_on(bool wanted) const
{
    const ProbingAppSettings& settings = cnc_definition::posting_settings();
    write_probe_block(wanted, settings.has_probe_on, settings.probe_on, 9750, 9751, family_probe_on);
}

void macro_call_writer::write_probe_off(bool wanted) const
{
    const ProbingAppSettings& settings = cnc_definition::posting_settings();
    write_probe_block(wanted, settings.has_probe_off, settings.probe_off, 9752, 9753, family_probe_off);
}

void macro_call_writer::write_protected_move(const variant& x, const variant& y, const variant& z,
                                             const variant& feed) const
{
    // A default variant is null, so the M word is left out.
    write_protected_move_with_m(x, y, z, feed, variant());
}

void macro_call_writer::write_protected_move_with_m(const variant& x, const variant& y, const variant& z,
                                                    const variant& feed, const variant& m) const
{
    // m is not part of this test, so an M value alone writes no line.
    if (x.is_null() && y.is_null() && z.is_null() && feed.is_null())
        return;
    writer.write_sequence_number();
    write_macro_call(program_number_9810(controller_kind));
    write_x(x);
    write_y(y);
    write_z(z);
    write_address(feed, L"F", 4);
    write_address(m, L"M", 4);
    writer.end_line();
}

}  // namespace probing::third_party::renishaw
