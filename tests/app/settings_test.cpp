/*
 * Checks the life of a settings record: its values when new, what a reset puts back and what it
 * leaves alone, and that an assigned copy is complete and independent. The reset and copy tests
 * both start from one filled record, so a field is only really tested there when its filled value
 * differs from its default. A new field therefore belongs in the filling function as well as in
 * the checks.
 */
#include "app/settings.h"

#include <gtest/gtest.h>

namespace settings_test {

// A record with every field away from its default.
ProbingAppSettings filled_record()
{
    ProbingAppSettings s;
    s.version = 2.3;
    s.files.kind = 2;
    s.files.machine_description = L"Mill";
    s.files.post_path = L"C:\\posts\\mill.pst";
    s.files.post_name = L"mill";
    // The first integer slot and the last real slot of the ten are changed, so the tests touch
    // both ends of the arrays.
    s.files.misc_integer_slots.texts[0] = L"Probe on";
    s.files.misc_integer_slots.values[0] = 7;
    s.files.misc_real_slots.enabled[9] = false;
    s.files.misc_real_slots.values[9] = 2.5;
    s.post.control_name = L"fanuc";
    s.post.control_sub_name = L"Lathe";
    s.post.machine_type = L"mill";
    s.post.control_version = L"31i";
    s.post.control_language = L"de";
    s.post.macro_version = L"2";
    s.post.tool_call_type = 2;
    s.post.use_plane_relative = true;
    s.post.use_label_numbers = true;
    s.post.dprint_on_probe_commands = true;
    s.post.pre_position = 1;
    s.post.tooltip_center = 1.5;
    // The has_ flags are stored apart from the values they go with, so a value and its flag have
    // to be set, reset and copied separately.
    s.post.has_tool_call_type = s.post.has_use_plane_relative = s.post.has_use_label_numbers = true;
    s.post.has_dprint_on_probe_commands = s.post.has_tooltip_center = true;
    s.post.has_simulation = s.post.has_pre_position = true;
    s.simulation_value = 1;
    s.formats.integer = L"+2.0";
    s.formats.vector = L"+0.6";
    s.has_restart_id_range = true;
    // Zero is a real lower bound here, different from the default 1999000, so a reset that skipped
    // the field would show.
    s.restart_id_min = 0;
    s.restart_id_max = 40000;
    s.has_variable_range = true;
    s.variable_ranges = {{100, 199}, {500, 599}};
    s.use_deviation_data_format = false;
    s.has_probe_on = s.has_probe_off = true;
    s.probe_on = {L"M19"};
    s.probe_off = {L"M20"};
    s.custom_extensions = {L"my_extension"};
    s.surface_probing.output_lines = {L"PRINT #1"};
    s.surface_probing.use_sequence_number = false;
    probing::custom_log log;
    log.id = L"log-1";
    log.cycle_ids = {L"bore"};
    log.output_lines = {L"DPRNT[X]"};
    s.custom_logs = {log};
    // Both are keyed tables: tool_calibrations gives 3 for key 1 and 4 for key 12, and
    // axis_combinations gives 54 for XY. The copy test looks them up by key.
    s.tool_calibrations = {{1, 3}, {12, 4}};
    s.axis_combinations = {{L"XY", 54}};
    return s;
}

TEST(SettingsTest, ANewRecordHasTheDefaults)
{
    const ProbingAppSettings s;
    EXPECT_EQ(s.name, "probing_app_settings");
    EXPECT_EQ(s.version, 0);
    EXPECT_EQ(s.formats.integer, L"+1.0");
    EXPECT_EQ(s.formats.real, L"+0.4");
    EXPECT_EQ(s.formats.coordinate, L"+0.4");
    EXPECT_EQ(s.formats.angle, L"+0.4");
    EXPECT_EQ(s.formats.vector, L"+0.8");
    EXPECT_EQ(s.restart_id_min, 1999000u);
    EXPECT_EQ(s.restart_id_max, 1999999u);
    // The default range is filled in although its flag is off, so the numbers alone don't tell
    // whether a range was given.
    EXPECT_FALSE(s.has_restart_id_range);
    EXPECT_TRUE(s.use_deviation_data_format);
    EXPECT_TRUE(s.surface_probing.use_sequence_number);
    EXPECT_TRUE(s.variable_ranges.empty());
    EXPECT_TRUE(s.custom_logs.empty());
    // Unset is a null variant and not 0, which keeps a missing value apart from a stored zero.
    EXPECT_TRUE(s.post.tooltip_center.is_null());
    EXPECT_EQ(s.post.tool_call_type, 0u);
    EXPECT_EQ(s.files.kind, -1);
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(s.files.misc_integer_slots.enabled[i]);
        EXPECT_TRUE(s.files.misc_real_slots.enabled[i]);
        EXPECT_EQ(s.files.misc_integer_slots.values[i], 0);
        EXPECT_EQ(s.files.misc_real_slots.values[i], 0.0);
    }
    // A range built without bounds runs from 0 to the largest signed 32-bit integer.
    const variable_range range;
    EXPECT_EQ(range.min, 0);
    EXPECT_EQ(range.max, 2147483647);
}

// The reset is partial. Custom logs, variable ranges, the surface probing block, the files' kind
// and their misc slots survive it, so code that needs an entirely new record can't rely on it.
TEST(SettingsTest, ResetRestoresTheDefaultsButKeepsCustomOutputsRangesAndSurfaceProbing)
{
    ProbingAppSettings s = filled_record();
    s.reset();
    const ProbingAppSettings fresh;
    EXPECT_EQ(s.version, 0);
    EXPECT_TRUE(s.files.machine_description.empty());
    EXPECT_TRUE(s.files.post_path.empty());
    EXPECT_TRUE(s.files.post_name.empty());
    // The files' kind and misc values are not the reset's.
    EXPECT_EQ(s.files.kind, 2);
    EXPECT_EQ(s.files.misc_integer_slots.texts[0], L"Probe on");
    EXPECT_EQ(s.files.misc_integer_slots.values[0], 7);
    EXPECT_FALSE(s.files.misc_real_slots.enabled[9]);
    for (const std::wstring* text : {&s.post.control_name, &s.post.control_sub_name, &s.post.machine_type,
                                     &s.post.control_version, &s.post.control_language, &s.post.macro_version})
        EXPECT_TRUE(text->empty());
    EXPECT_EQ(s.post.tool_call_type, 0u);
    EXPECT_FALSE(s.post.use_plane_relative || s.post.use_label_numbers || s.post.dprint_on_probe_commands);
    EXPECT_EQ(s.post.pre_position, 0u);
    EXPECT_TRUE(s.post.tooltip_center.is_null());
    EXPECT_FALSE(s.post.has_tool_call_type || s.post.has_use_plane_relative || s.post.has_use_label_numbers ||
                 s.post.has_dprint_on_probe_commands || s.post.has_tooltip_center || s.post.has_simulation ||
                 s.post.has_pre_position);
    EXPECT_EQ(s.simulation_value, 0);
    EXPECT_EQ(s.formats.integer, L"+1.0");
    EXPECT_EQ(s.formats.vector, L"+0.8");
    EXPECT_EQ(s.restart_id_min, 1999000u);
    EXPECT_EQ(s.restart_id_max, 1999999u);
    // The variable range flag goes off while the ranges themselves stay, as the size check further
    // down shows. Code reading the ranges after a reset has to look at the flag and not at whether
    // the list is empty.
    EXPECT_FALSE(s.has_restart_id_range || s.has_variable_range || s.has_probe_on || s.has_probe_off);
    EXPECT_TRUE(s.use_deviation_data_format);
    EXPECT_TRUE(s.probe_on.empty() && s.probe_off.empty() && s.custom_extensions.empty());
    EXPECT_TRUE(s.tool_calibrations.empty() && s.axis_combinations.empty());

    // The size is asserted, not just expected, because the next line indexes the list and would
    // read past its end if the reset had emptied it.
    ASSERT_EQ(s.custom_logs.size(), 1u);
    EXPECT_EQ(s.custom_logs[0].id, L"log-1");
    ASSERT_EQ(s.variable_ranges.size(), 2u);
    EXPECT_EQ(s.variable_ranges[1].max, 599);
    EXPECT_EQ(s.surface_probing.output_lines, std::vector<std::wstring>{L"PRINT #1"});
    EXPECT_FALSE(s.surface_probing.use_sequence_number);
}

TEST(SettingsTest, AssignCopiesEveryFieldAndTheCopyOwnsItsLists)
{
    const ProbingAppSettings source = filled_record();
    ProbingAppSettings copy;
    copy.assign(source);
    EXPECT_EQ(copy.version, 2.3);
    EXPECT_EQ(copy.files.kind, 2);
    EXPECT_EQ(copy.files.post_name, L"mill");
    EXPECT_EQ(copy.files.misc_real_slots.values[9], 2.5);
    EXPECT_EQ(copy.post.control_sub_name, L"Lathe");
    // The expected value is wrapped in a variant, so its type is compared along with the number.
    EXPECT_EQ(copy.post.tooltip_center, utility::variant(1.5));
    EXPECT_TRUE(copy.post.has_simulation && copy.post.has_pre_position);
    EXPECT_EQ(copy.formats.integer, L"+2.0");
    EXPECT_EQ(copy.restart_id_max, 40000u);
    EXPECT_FALSE(copy.use_deviation_data_format);
    ASSERT_EQ(copy.custom_logs.size(), 1u);
    EXPECT_EQ(copy.custom_logs[0].cycle_ids, std::vector<std::wstring>{L"bore"});
    EXPECT_EQ(copy.custom_logs[0].output_lines, std::vector<std::wstring>{L"DPRNT[X]"});
    EXPECT_EQ(copy.tool_calibrations.at(12), 4);
    EXPECT_EQ(copy.axis_combinations.at(L"XY"), 54);

    // From here only the copy is changed, once by adding to a list, once by emptying one, once
    // inside a nested log and once by a new key in a map. Each source container must keep its size
    // or content, which fails if the two records share storage.
    copy.probe_on.push_back(L"M21");
    copy.variable_ranges.clear();
    copy.custom_logs[0].output_lines.clear();
    // Indexing with an unknown key inserts it, so the copy now has three entries while the source
    // must keep two.
    copy.tool_calibrations[99] = 1;
    EXPECT_EQ(source.probe_on, std::vector<std::wstring>{L"M19"});
    EXPECT_EQ(source.variable_ranges.size(), 2u);
    EXPECT_EQ(source.custom_logs[0].output_lines.size(), 1u);
    EXPECT_EQ(source.tool_calibrations.size(), 2u);
}

}  // namespace settings_test
