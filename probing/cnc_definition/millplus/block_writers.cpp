// The probe-on, probe-off and positioning blocks of the MillPlus cycles.
#include "probing/cnc_definition/millplus.h"

#include "app/settings.h"
#include "probing/cnc_definition/posting_services.h"
#include "probing/output/probe_nci_writer.h"

namespace probing::cnc_definition {

namespace {

// The lines between the two marks; nothing while the switch is off or no line is set.
void write_probe_lines(probe_nci_writer& writer, bool on, const std::vector<std::wstring>& lines, int first_mark)
{
    // Checked before the first mark, so that a probe without lines leaves no empty pair of marks.
    if (!on || lines.empty())
        return;
    // The closing mark is the opening one plus 1, so callers pass just the first code of a pair.
    writer.write_code(first_mark);
    for (const std::wstring& line : lines)
        write_line(writer, {line});
    writer.write_code(first_mark + 1);
}

}  // namespace

// The probe-on lines lie between the codes 9750 and 9751.
void millplus::write_probe_on_block(probe_nci_writer& writer)
{
    const ProbingAppSettings& settings = posting_settings();
    write_probe_lines(writer, settings.has_probe_on, settings.probe_on, 9750);
}

// The probe-off lines take the next pair, 9752 and 9753.
void millplus::write_probe_off_block(probe_nci_writer& writer)
{
    const ProbingAppSettings& settings = posting_settings();
    write_probe_lines(writer, settings.has_probe_off, settings.probe_off, 9752);
}

void millplus::write_rapid_position(cycle_writer& context, const utility::variant& x, const utility::variant& y,
                                    const utility::variant& z, bool force_rapid_word)
{
    // Returns before the sequence number is written, since the block would otherwise hold no axis
    // word.
    if (x.is_null() && y.is_null() && z.is_null())
        return;
    probe_nci_writer& writer = context.writer;
    writer.write_sequence_number();
    // G0 goes out once per context; later blocks rely on it unless the caller forces the word.
    if (force_rapid_word || !context.rapid_word_written)
        writer.write_string(L"G0", false);
    // Null coordinates are skipped one by one, so x and y null with z = 50 gives a block with Z
    // alone.
    const std::pair<const wchar_t*, const utility::variant*> axes[] = {{L"X", &x}, {L"Y", &y}, {L"Z", &z}};
    for (const auto& [address, value] : axes)
        if (!value->is_null())
            writer.write_word(address, *value, 2);
    writer.end_line();
    context.rapid_word_written = true;
}

}  // namespace probing::cnc_definition
