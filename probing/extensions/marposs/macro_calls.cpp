/*
 * Builds the call heads, probe switching blocks and protected moves in the dialect of the
 * context's controller family. The call head writer is the shared base: it appends to an open
 * line, while the probe blocks and moves add the sequence number, their words and the line end
 * around it. Family checks come before any output, so an unknown family leaves no half-written
 * line.
 */
#include "app/settings.h"
#include "probing/cnc_definition/posting_services.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/extensions/marposs/macro_writer.h"

namespace probing::third_party::marposs {

namespace {

bool is_okuma(const LatheMacroOutput& ctx)
{
    return ctx.controller_family == 3;
}

bool is_known_family(const LatheMacroOutput& ctx)
{
    return ctx.controller_family >= 0 && ctx.controller_family <= 3;
}

// Lines from the settings replace the macro call altogether. They are handled before the family
// check, so they are written for an unknown family as well.
void write_probe_block(LatheMacroOutput& ctx, bool enabled, bool custom, const std::vector<std::wstring>& lines,
                       int program, int begin_code, int end_code)
{
    if (!enabled)
        return;
    if (custom) {
        cnc_definition::write_framed_lines(*ctx.writer, lines, begin_code, end_code);
        return;
    }
    // Has to precede the begin record; otherwise an unknown family would get a frame with an empty
    // call line inside.
    if (!is_known_family(ctx))
        return;
    ctx.writer->write_code(begin_code);
    ctx.writer->write_sequence_number();
    write_macro_call(ctx, program);
    ctx.writer->end_line();
    ctx.writer->write_code(end_code);
}

}  // namespace

int macro_variable_dialect()
{
    return cnc_definition::posting_settings().post.control_version == L"NGC" ? 0 : -1;
}

// Leaves the line open so that callers can append argument words; they must end it themselves.
// Program 9216 becomes G65 P9216, or CALL O9216 on okuma.
void write_macro_call(LatheMacroOutput& ctx, int program)
{
    if (!is_known_family(ctx))
        return;
    const std::wstring number = std::to_wstring(program);
    ctx.writer->write_string(is_okuma(ctx) ? L"CALL" : L"G65", false);
    ctx.writer->write_string((is_okuma(ctx) ? L"O" : L"P") + number, false);
}

void write_probe_on(LatheMacroOutput& ctx, bool enabled)
{
    const ProbingAppSettings& settings = cnc_definition::posting_settings();
    write_probe_block(ctx, enabled, settings.has_probe_on, settings.probe_on, 9209, 9750, 9751);
}

void write_probe_off(LatheMacroOutput& ctx, bool enabled)
{
    const ProbingAppSettings& settings = cnc_definition::posting_settings();
    write_probe_block(ctx, enabled, settings.has_probe_off, settings.probe_off, 9210, 9752, 9753);
}

void write_protected_move(LatheMacroOutput& ctx, CycleCategory, const value& x, const value& y, const value& z,
                          const value& f)
{
    // A feedrate alone does not make a move, so the line is dropped before its sequence number is
    // written.
    if ((x.is_null() && y.is_null() && z.is_null()) || !is_known_family(ctx))
        return;
    probe_nci_writer& writer = *ctx.writer;
    const bool okuma = is_okuma(ctx);
    writer.write_sequence_number();
    write_macro_call(ctx, ctx.controller_family == 1 ? 9211 : 9011);
    // Holds pointers to the caller's values, which outlive this call. Array order fixes the word
    // order X, Y, Z, and a null axis is skipped: a move with only Z and F on okuma has just RENZ=
    // and RENF= after the call head.
    const std::pair<const value*, const wchar_t*> axes[] = {
        {&x, okuma ? L"RENX=" : L"X"}, {&y, okuma ? L"RENY=" : L"Y"}, {&z, okuma ? L"RENZ=" : L"Z"}};
    for (const auto& [axis, address] : axes)
        if (!axis->is_null())
            writer.write_word(address, *axis, 2);
    if (!f.is_null())
        writer.write_word(okuma ? L"RENF=" : L"F", f, 4);
    writer.end_line();
}

}  // namespace probing::third_party::marposs
