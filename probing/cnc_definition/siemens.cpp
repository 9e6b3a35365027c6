/*
 * Sets up the Siemens controller definition and writes its branches and work offset shifts.
 * initialise reads the settings of the open scope, picks the software version and fills the work
 * offsets, variable range and catalogue. The output methods run later and take labels and settings
 * from the posting services instead. Most of the writing is passed on to Siemens helpers, and the
 * offset shift to a Fanuc one.
 */
#include "probing/cnc_definition/siemens.h"

#include "app/settings.h"
#include "app/translator.h"
#include "probing/cnc_definition/fanuc_work_offset.h"
#include "probing/cnc_definition/posting_services.h"
#include "probing/cnc_definition/settings_scope.h"
#include "probing/cnc_definition/siemens/branches.h"
#include "probing/cnc_definition/siemens/catalogue.h"
#include "probing/log_format.h"
#include "utility/format.h"

namespace probing::cnc_definition {

namespace {

// The number is the value that is stored and later turned into offset words; the text is only what
// the list shows.
void append_work_offset(std::vector<cycle::parameter_option>& offsets, int value, const std::wstring& text)
{
    offsets.push_back({utility::variant(value), text, {}});
}

}  // namespace

siemens::siemens()
{
    id = L"siemens";
    display_name_ = L"Siemens";
    // Numbered labels "N5 ; …" or named ones "NAME:", as the post asks; both jump "GOTO 5", "GOTO NAME".
    nc_label_syntax = {{{L"N", L""}, {L"", L":"}}, {L"GOTO"}, L""};
}

siemens::~siemens() = default;

bool siemens::initialise()
{
    const ProbingAppSettings& settings = current_settings();
    version_index = software_versions(settings.post.control_version);
    // An unknown version stops here, before an offset or the catalogue has been added, so the
    // definition is not ready for use after a false result.
    if (version_index == -1) {
        log_format(L"Unsupported siemens software version '%s'\n", settings.post.control_version);
        return false;
    }
    set_stylus_radius_flag(true);

    const bool new_generation = version_index > 2;
    // Value 0 changes meaning with the version: the active offset when the index is above 2, no
    // automatic correction otherwise. Older versions get the active offset as 9999 at the end of
    // the list.
    append_work_offset(work_offsets, 0, translate(new_generation ? L"Active WO" : L"No automatic ZO correction"));
    // Values 1 to 4 become G54 to G57.
    for (int value = 1; value <= 4; ++value)
        append_work_offset(work_offsets, value, utility::format(L"G%d", value + 53));
    append_work_offset(work_offsets, 1000, translate(L"G500"));
    // The numbering goes on from the four above with another base: 5 becomes G505 and 99 becomes
    // G599. G500 has the separate value 1000 because 0 is already taken.
    for (int value = 5; value <= 99; ++value)
        append_work_offset(work_offsets, value, utility::format(L"G%d", value + 500));
    if (!new_generation)
        append_work_offset(work_offsets, 9999, translate(L"Active WO"));

    default_work_offset = 0;
    variable_prefix = L"R";
    set_variable_ranges({{30, 99}});
    siemens_detail::fill_catalogue(*this);
    return true;
}

bool siemens::output_tolerance_branch(probe_nci_writer& writer, int operation_id, int cut_number,
                                      const cycle::validation_block& block, const std::wstring& condition,
                                      const std::wstring& second_condition)
{
    siemens_detail::write_tolerance_branch(posting_labels(), posting_settings().post.use_label_numbers, writer,
                                           operation_id, cut_number, block, condition, second_condition);
    return true;
}

bool siemens::output_probe_triggered_branch(probe_nci_writer& writer, int, int, const cycle::validation_block& block,
                                            const std::wstring& condition, const std::wstring& second_condition)
{
    siemens_detail::write_probe_triggered_branch(posting_labels(), posting_settings().post.use_label_numbers, writer,
                                                 block, condition, second_condition);
    return true;
}

bool siemens::output_tool_tolerance_branch(probe_nci_writer&, int, int, const cycle::validation_block&,
                                           const std::wstring&, const std::wstring&)
{
    // Writes nothing and returns false, where the two branches above return true after writing.
    return false;
}

bool siemens::output_goto_option_branch(probe_nci_writer&, int, int, const cycle::validation_block&) { return false; }

bool siemens::output_work_offset_shift(probe_nci_writer& writer, bool flag, const utility::variant& work_offset,
                                       const cycle::macro_arguments& axes)
{
    // Expects the stored number of the offset, not its displayed text, since the variant is read
    // as an integer.
    return fanuc_detail::write_work_offset_shift(writer, flag, fanuc_detail::fanuc_offset_words(work_offset.to_int()),
                                                 axes);
}

}  // namespace probing::cnc_definition
