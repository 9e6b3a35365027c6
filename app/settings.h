// Everything the add-in takes from the current machine group's post processor.
#pragma once

#include "probing/custom_log.h"
#include "probing/post/post_file_info.h"
#include "utility/variant.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Json {
class Value;
}
namespace pugi {
class xml_node;
}

// The controller settings of the probing section.
struct PostSettings {
    std::wstring control_name;
    std::wstring control_sub_name;
    std::wstring machine_type;
    std::wstring control_version;
    std::wstring control_language;
    std::wstring macro_version;
    std::uint32_t tool_call_type = 0;  // 0 by number, 1 by name, 2 number as name
    bool use_plane_relative = false;
    bool use_label_numbers = false;
    bool dprint_on_probe_commands = false;
    std::uint32_t pre_position = 0;  // 0 feed/feed, 1 rapid/rapid, 2 rapid/feed
    utility::variant tooltip_center;
    // Which optional elements the section writer writes.
    bool has_tool_call_type = false;
    bool has_use_plane_relative = false;
    bool has_use_label_numbers = false;
    bool has_dprint_on_probe_commands = false;
    bool has_tooltip_center = false;
    bool has_simulation = false;
    bool has_pre_position = false;

    void reset();
    bool operator==(const PostSettings&) const = default;
};

// Number-format patterns of the NC output.
struct OutputFormats {
    std::wstring integer = L"+1.0";
    std::wstring real = L"+0.4";
    std::wstring coordinate = L"+0.4";
    std::wstring angle = L"+0.4";
    std::wstring vector = L"+0.8";

    void reset();
    bool operator==(const OutputFormats&) const = default;
};

// One range of variable numbers.
struct variable_range {
    std::int32_t min = 0;
    std::int32_t max = 2147483647;

    bool operator==(const variable_range&) const = default;
};

// Which entries of the probing section a posting reads besides its restart id range, whose
// calls tell by the labels they draw.
struct section_uses {
    bool simulation = false;       // MP6140, added to the Heidenhain cycles' safety distance
    bool variable_ranges = false;  // the controller was asked for a variable of them
    bool mill_turn = false;        // tool calibrations and axis combinations
};

struct ProbingAppSettings {
    double version = 0;
    std::string name = "probing_app_settings";
    PostFileInfo files;
    PostSettings post;
    double simulation_value = 0;
    OutputFormats formats;
    bool has_restart_id_range = false;
    std::uint32_t restart_id_min = 1999000;
    std::uint32_t restart_id_max = 1999999;
    // Why the post's RestartIdRange gives no labels (probing::label_range_problem, or a bound
    // that is no whole number); empty when it does, or when the control uses a range of its own
    // instead (Okuma). A posting call that draws a label refuses it by name, quoting the range
    // as the post holds it ("500 to 502", "500 to \"5 06\"").
    std::wstring restart_id_range_refusal;
    std::wstring restart_id_range_text;
    bool has_variable_range = false;
    std::vector<variable_range> variable_ranges;
    bool use_deviation_data_format = true;
    bool has_probe_on = false;
    bool has_probe_off = false;
    std::vector<std::wstring> probe_on;
    std::vector<std::wstring> probe_off;
    std::vector<std::wstring> custom_extensions;
    probing::custom_log surface_probing;
    std::vector<probing::custom_log> custom_logs;
    // Each taken log's element as it stands in the section (by the index of custom_logs): the
    // custom output writer writes an output the editor left as it was back so.
    std::vector<std::string> custom_log_xml;
    // The children of the custom output element the reader cannot take (a log without an id, a
    // second log of an id, another element): each as it stands in the section, written back so,
    // and what it is, for the editor's box. `id` is the id of a second log, which the log it
    // stands behind hides: it goes when no output of its id is left.
    struct unread_custom_log {
        std::string xml;
        std::wstring what;
        std::wstring id = {};
        bool operator==(const unread_custom_log&) const = default;
    };
    std::vector<unread_custom_log> unread_custom_logs;
    // The category and strategy names of the logs taken that name none, for the editor's box.
    std::vector<std::wstring> unread_custom_log_names;
    std::map<std::int32_t, std::int32_t> tool_calibrations;  // tool number to calibration
    std::map<std::wstring, std::int32_t> axis_combinations;  // combination name to work offset
    // The entries of the section whose numbers are not wholly numbers ("54.1", "5abc", "1,5", an
    // empty text): never read as their leading digits nor dropped, but kept as their texts
    // stand, written back so and refused by name when posting (posting_refusals). A pair holds
    // the texts of an entry's two children (a missing child an empty text): the minimum and
    // maximum, the tool number and calibration, the name and work offset.
    using unread_pair = std::pair<std::wstring, std::wstring>;
    std::vector<unread_pair> unread_variable_ranges;
    std::vector<unread_pair> unread_tool_calibrations;
    std::vector<unread_pair> unread_axis_combinations;
    std::optional<std::wstring> unread_simulation;  // the MP6140 text when it is no number

    ProbingAppSettings();
    // Back to the defaults, except variable_ranges, surface_probing and custom_logs.
    void reset();
    // Copies every field of `other`.
    void assign(const ProbingAppSettings& other);
    // Every field equal.
    bool operator==(const ProbingAppSettings&) const = default;

    // The boxes that posting shows for the section's settings it reads (`uses`) and cannot use:
    // each variable range that is reversed or negative, then each unread number above. Empty
    // when every setting it reads can be used. The restart id range is refused by the calls
    // that draw from it (restart_id_range_refusal).
    std::vector<std::wstring> posting_refusals(const section_uses& uses) const;

    // Resets the record and reads the probing section of the current machine group's post.
    bool load_from_post();
    // Reads a probing section (UTF-8) into the record; true when it parsed and a probing root
    // held a settings element. Presence flags of the writer are not touched.
    bool read_xml(const std::string& text);
    // The member "probing_app_settings" of test documents: "control_type", "postProcessorPath"
    // and the post's probing section as "xml" (read now). Always true.
    bool write_test_json(Json::Value& object) const;
    // False, unchanged, for an empty buffer, a text that does not parse, or no member or "xml";
    // otherwise what read_xml answers for the "xml" text.
    bool read_test_json(const std::vector<char>& buffer);
    // Readers of the section's elements; element names are compared lower-cased.
    bool read_settings(const pugi::xml_node& settings);
    void read_post_element(const pugi::xml_node& post);
    void read_simulation(const pugi::xml_node& simulation);
    void read_output_formats(const pugi::xml_node& formats);
    void read_restart_id_range(const pugi::xml_node& range);
    void read_variable_range(const pugi::xml_node& range);
    void read_tool_calibrations(const pugi::xml_node& calibrations);
    void read_axis_combinations(const pugi::xml_node& combinations);
    // Appends the entries of the "output" children; `joined`: the substrings of an output
    // become one entry, each followed by "\r\n", else an entry each. `empty_lines`: a joined
    // output without substrings is an empty entry (a custom output's empty line).
    void read_outputs(const pugi::xml_node& element, std::vector<std::wstring>& lines, bool joined,
                      bool empty_lines = false);
    void read_substrings(const pugi::xml_node& output, std::vector<std::wstring>& lines, bool joined,
                         bool empty_lines);
    void read_extensions(const pugi::xml_node& extensions);
    void read_surface_probing(const pugi::xml_node& surface);
    // Appends each log with an id not yet in custom_logs.
    void read_custom_logs(const pugi::xml_node& logs);
    // The control's sub name is exactly "Lathe".
    bool is_lathe_sub_control() const;

    // Rewrite the probing section of the post at files.post_path from the record (the
    // section writer) or from the application's custom_logs; false, after one message box,
    // when the section was not written (a post that can no longer be read names its cause).
    // write_to_post is also false for a section without a settings element holding a post
    // element. Only what differs from the section as the post holds it now is written: an
    // element whose value the record holds as the post does stays as it stands (its spelling,
    // its place, its duplicates), a changed one replaces every element the reader reads for
    // it, and when nothing differs the post is not written at all.
    bool write_to_post();
    // The box for the first stored text the writer would rewrite that holds a line break (an
    // axis combination's name, the control name ...), which the section could not hold as
    // stored; empty when there is none. write_to_post writes nothing while there is one.
    std::wstring stored_line_break() const;
    bool write_custom_logs_to_post();
    // Rewrites the controller children of one post element whose values differ from
    // `stored` (the section as the post holds it); true when one did.
    bool write_post_element(pugi::xml_node& post, const ProbingAppSettings& stored);
    // shared directory/backups/<post_name>/2026, created with its parents; empty without a
    // shared directory.
    std::wstring backup_folder() const;
};
