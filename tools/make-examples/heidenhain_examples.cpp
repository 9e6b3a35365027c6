#include "tools/make-examples/heidenhain_examples.h"

#include "tools/make-examples/example_document.h"

#include "operations/probing_operation.h"
#include "report/result_file.h"
#include "report/result_sets.h"
#include "utility/files.h"
#include "utility/guid.h"
#include "utility/text.h"

#include <torvane/machine_groups.h>
#include <torvane/op_list.h>
#include <torvane/record_fields.h>
#include <torvane/script.h>

#include <utime.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <stdexcept>

namespace make_examples {

namespace {

namespace fs = std::filesystem;

// Entities of the base document.
constexpr int edge_line = 1;  // the back edge of the block, along X
constexpr int bore_arc = 2;   // a bore of diameter 20
constexpr int ring_arc = 3;   // a calibration ring of diameter 50

// Controls of the operation panel the user acts on: OK, the page tabs, the geometry tree, and
// the inputs of the hole measurement's rows of set-up clearance (Q320) and clearance height (Q260).
constexpr int ok_button = 4;
constexpr int page_tabs = 1272;
constexpr int geometry_tree = 1971;
constexpr int setup_clearance_input = 11006;
constexpr int clearance_height_input = 11007;

// Controls of the custom output editor: the list page's add button, the new-output dialog's OK,
// the settings page's ID box, sequence choice, check lists, add-line button and the first two
// line boxes (ids the application counts out as the windows are made), the modal's OK.
constexpr int add_output_button = 5005;
constexpr int output_id_box = 294960004;
constexpr int sequence_choice = 294960006;
constexpr int category_list = 5006;
constexpr int strategy_list = 5007;
constexpr int add_line_button = 5008;
constexpr int first_line_box = 294960020;
constexpr int second_line_box = 294960024;
constexpr int modal_ok_button = 3523;

host::user_step menu_choice(const wchar_t* text) { return {.kind = "menu_choice", .text = text}; }
host::user_step on_control(const char* kind, int control, const wchar_t* text = L"")
{
    return {.kind = kind, .control = control, .text = text};
}

// What a user types after each pick: the clearance height above the part and a set-up
// clearance; for 421 the diameter's limits, for 412 the preset table row.
const parameter_entry clearance_height{L"Q260", utility::variant(20.0)};
const parameter_entry setup_clearance{L"Q320", utility::variant(2.0)};
host::user_step cell(int list, int row) { return {.kind = "click_cell", .control = list, .row = row, .column = 1}; }

// A new output "HOLE" without sequence numbers for datum and inspection cycles measuring a
// bore, with two lines; the second gets the operation id from the variable menu.
std::vector<host::user_step> custom_output_steps()
{
    return {on_control("click", add_output_button),
            on_control("click", ok_button),
            on_control("type", output_id_box, L"HOLE"),
            on_control("choose", sequence_choice, L"No"),
            cell(category_list, 1),
            cell(category_list, 0),
            cell(strategy_list, 12),
            on_control("click", add_line_button),
            on_control("click", add_line_button),
            on_control("type", first_line_box, L"; HOLE {op.cut_number} D{result.diameter_actual}"),
            on_control("type", second_line_box, L"; OPERATION "),
            on_control("right_click", second_line_box),
            menu_choice(L"Operation ID"),
            on_control("click", modal_ok_button),
            on_control("click", ok_button)};
}

void make_heidenhain_custom_output_example(const fs::path& folder, const char* base,
                                           const parameter_entry& clearance_height,
                                           const parameter_entry& setup_clearance)
{
    // The hole measurement enables the output "HOLE", which the script then creates with
    // `torvane-host run ... m_main_custom_log` on a scratch copy of the example and its post.
    make_document_on_post(folder, base, "../posts/Heidenhain TNC640 custom output.pst", "heidenhain_custom_output.json", [&] {
        const auto op = create_operation();
        cycle_recipe hole{L"TCH_PROBE_421", bore_arc, pick::circle, L"diameter_actual",
                          {clearance_height, setup_clearance, {L"Q275", utility::variant(20.1)},
                           {L"Q276", utility::variant(19.9)}}};
        hole.custom_logs = {L"HOLE"};
        add_cycle(*op, hole);
        save_operation(*op);
        for (const host::user_step& step : custom_output_steps())
            host::queue_user_step(step);
    });
}

}  // namespace

std::vector<cycle_recipe> heidenhain_rotation_cycles()
{
    return {{L"TCH_PROBE_400", edge_line, pick::line, nullptr, {clearance_height, setup_clearance}},
            {L"TCH_PROBE_421", bore_arc, pick::circle, L"diameter_actual",
             {clearance_height, setup_clearance, {L"Q275", utility::variant(20.1)}, {L"Q276", utility::variant(19.9)}}}};
}

void make_heidenhain_examples(const fs::path& folder)
{
    const char* const base = "sources/heidenhain.base.json";
    make_example(folder, base, "heidenhain_rotation.json", heidenhain_rotation_cycles());
    make_example(folder, base, "heidenhain_datum.json",
                 {{L"TCH_PROBE_412", bore_arc, pick::circle, nullptr,
                   {clearance_height, setup_clearance, {L"Q305", utility::variant(std::wstring(L"1"))}}}});
    make_example(folder, base, "heidenhain_measuring.json",
                 {{L"TCH_PROBE_462", ring_arc, pick::circle, nullptr, {clearance_height, setup_clearance}}});

    // No operation yet: the script makes the hole measurement on the bore as a user does it
    // with `torvane-host run ... m_main`.
    make_document(folder, base, "heidenhain_hole_command.json", [] {
        for (const host::user_step& step :
             {menu_choice(L"TCH PROBE 421 MEASURE HOLE"), on_control("tab", page_tabs, L"Cycle"),
              on_control("right_click", geometry_tree), menu_choice(L"Select arcs"),
              host::user_step{.kind = "pick_entity", .entity = bore_arc}, host::user_step{.kind = "pick_key", .key = 27},
              on_control("type", clearance_height_input, L"20"), on_control("type", setup_clearance_input, L"2"),
              on_control("click", ok_button)})
            host::queue_user_step(step);
    });

    // The probing settings panel's Preferences page, as `torvane-host run ... m_open_probing_settings`
    // plays it: test files switched on, the WCS origin switched off, OK.
    constexpr int use_wcs_origin_switch = 6409, generate_test_files_switch = 6413;
    make_document(folder, base, "heidenhain_probing_settings.json", [] {
        for (const host::user_step& step : {on_control("choose", generate_test_files_switch, L"True"),
                                            on_control("choose", use_wcs_origin_switch, L"False"),
                                            on_control("click", ok_button)})
            host::queue_user_step(step);
    });

    make_heidenhain_custom_output_example(folder, base, clearance_height, setup_clearance);

    // The operation of heidenhain_rotation.json on a machine group whose post prefix is the
    // posts folder, where posting writes the operation's test copy while "Generate test files"
    // is on; the script switches it on as heidenhain_probing_settings.json does.
    make_document(folder, base, "heidenhain_test_copy.json", [&] {
        Hvn::OpMgr::OpGroup* machine = Hvn::OpMgr::OpGroupsAPI::GetMachineGroupPtrs(false).front();
        host::set_text(machine->post_prefix, utility::path_text(fs::canonical(folder) / "posts") + L"/");
        const auto op = create_operation();
        for (const cycle_recipe& recipe : heidenhain_rotation_cycles())
            add_cycle(*op, recipe);
        op->comment = L"rotation";
        save_operation(*op);
        host::set_nc_file_name(op->id, L"heidenhain_test_copy");
        for (const host::user_step& step :
             {on_control("choose", generate_test_files_switch, L"True"), on_control("click", ok_button)})
            host::queue_user_step(step);
    });
}

namespace {

// The hole measurement of the result set examples, saved, with its machine result file written
// into results/; the data page's steps that load the file (the panel then reopens).
void queue_result_file_load(const fs::path& folder)
{
    // The data page's controls: the load button, the load dialog's file button, name edit and OK.
    constexpr int load_button = 5005, file_button = 5023, name_edit = 5027;
    const auto op = create_operation(0);
    add_cycle(*op, {L"TCH_PROBE_421", bore_arc, pick::circle, nullptr,
                    {{L"Q260", utility::variant(20.0)}, {L"Q320", utility::variant(2.0)},
                     {L"Q275", utility::variant(20.1)}, {L"Q276", utility::variant(19.9)}}});
    save_operation(*op);
    // What the machine printed for the hole: the centre's deviations in X and Y, the
    // diameter's deviation and its tolerance limits.
    fs::create_directories(folder / "results");
    std::ofstream results(folder / "results" / "heidenhain_hole.txt", std::ios::binary | std::ios::trunc);
    for (const auto& [cut, cycle] : op->cycles)
        results << op->id << ' ' << cut << " 0.0125 -0.0080 0.0420 0.1 -0.1\r\n";
    host::queue_answer({.kind = "file_dialog", .text = L"results/heidenhain_hole.txt"});
    for (const host::user_step& step :
         {on_control("click", load_button), on_control("click", file_button),
          on_control("type", name_edit, L"Bore check"), on_control("click", ok_button)})
        host::queue_user_step(step);
}

}  // namespace

void make_heidenhain_result_set_example(const fs::path& folder)
{
    const char* const base = "sources/heidenhain.base.json";
    make_document(folder, base, "heidenhain_result_set.json", [&] {
        queue_result_file_load(folder);
        host::queue_user_step(on_control("click", ok_button));
    });
}

void make_heidenhain_report_example(const fs::path& folder)
{
    // The panel's tab control, the generation page's header edit (the application's counter gives its
    // id) and print button.
    constexpr int tabs = 1599, header_edit = 294960099, print_button = 5026;
    const char* const base = "sources/heidenhain.base.json";
    make_document(folder, base, "heidenhain_report.json", [&] {
        queue_result_file_load(folder);
        for (const host::dialog_answer& answer :
             {host::dialog_answer{.kind = "print_dialog", .text = L"Microsoft Print to PDF"},
              host::dialog_answer{.kind = "file_dialog", .text = L"report.pdf"},
              host::dialog_answer{.kind = "message_box", .number = 1},
              host::dialog_answer{.kind = "file_dialog", .text = L"report.pdf"}})
            host::queue_answer(answer);
        for (const host::user_step& step :
             {// The narrow panel shows only the left part of the page's tab: a click there.
              host::user_step{.kind = "click", .control = tabs, .point = {330, 8}},
              on_control("type", header_edit, L"Bore check report"), on_control("click", print_button),
              on_control("click", ok_button)})
            host::queue_user_step(step);
    });
}

void make_heidenhain_measurement_display_example(const fs::path& folder)
{
    // The report panel's tabs, and the expand button of the first operation row as the display
    // page makes its rows anew when it is shown (its controls take the next ids of the run).
    constexpr int report_tabs = 1599, first_expand_button = 294960130;
    const char* const base = "sources/heidenhain.base.json";
    make_document(folder, base, "heidenhain_measurement_display.json", [&] {
        const auto hole = create_operation(0);
        add_cycle(*hole, {L"TCH_PROBE_421", bore_arc, pick::circle, nullptr,
                          {{L"Q260", utility::variant(20.0)}, {L"Q320", utility::variant(2.0)},
                           {L"Q275", utility::variant(20.1)}, {L"Q276", utility::variant(19.9)}}});
        save_operation(*hole);
        const auto edge = create_operation(0);
        add_cycle(*edge, {L"TCH_PROBE_400", edge_line, pick::line, nullptr, {clearance_height, setup_clearance}});
        save_operation(*edge);
        // A display state byte of the host's own on the hole's record, which the page clears
        // while it is shown and puts back.
        Hvn::Globals::Database::MainOpMgr().GetMainOpList().OpByID(hole->id)->state = 3;
        // A stored set of what the machine printed: the hole's centre and diameter deviations
        // (within its band) and the edge's deviation along Y (beyond its upper limit).
        const fs::path file = folder / "results" / "heidenhain_display.txt";
        fs::create_directories(file.parent_path());
        {
            std::ofstream results(file, std::ios::binary | std::ios::trunc);
            results << hole->id << " 1 0.0125 -0.0080 0.0420 0.1 -0.1\r\n"
                    << edge->id << " 1 2 1 0.0600 0.05 -0.05\r\n";
        }
        auto loaded = probing::measurement_results::read_result_file(utility::path_text(file), L"txt");
        if (!loaded)
            throw std::runtime_error("the display example's results do not read");
        Json::Value set = loaded->set;
        const std::string guid = "{8D1A37C2-5B0E-4C9A-9E61-2F4B7A0C5D13}";
        set["header"]["GUID"] = guid;
        set["header"]["name"] = "Bore and edge";
        set["header"]["date"] = "04-03-2026";
        set["header"]["time"] = "05:06:07";
        for (Json::ArrayIndex i = 0; i < set["data"].size(); ++i)
            set["data"][i]["GUID"] = "{8D1A37C2-5B0E-4C9A-9E61-2F4B7A0C5D2" + std::to_string(i) + "}";
        probing::measurement_results::write_result_set(set);
        probing::measurement_results::store_result_set_keys({utility::to_wstring(guid, CP_UTF8)});
        fs::remove(file);
        for (const host::user_step& step :
             {on_control("tab", report_tabs, L"Measurement Display"), on_control("click", first_expand_button),
              on_control("tab", report_tabs, L"Measurement Results"), on_control("click", ok_button)})
            host::queue_user_step(step);
    });
}

namespace {

// The document of the result annotations example: one operation of a hole, an edge, a pocket
// and a point with the set of their results stored and listed, and `steps` as its script.
void make_result_annotations_document(const fs::path& folder, const char* name,
                                      const std::vector<host::user_step>& steps)
{
    // Entities of heidenhain_results.base.json beyond those of the Heidenhain base: the pocket's
    // four sides, 40 x 30 about (50, -15) at Z -5, and a point on the top face.
    constexpr int pocket_front = 4, pocket_right = 5, pocket_back = 6, pocket_left = 7, top_point = 8;
    make_document(folder, "sources/heidenhain_results.base.json", name, [&] {
        const auto op = create_operation(0);
        add_cycle(*op, {L"TCH_PROBE_421", bore_arc, pick::circle, nullptr,
                        {clearance_height, setup_clearance, {L"Q275", utility::variant(20.1)},
                         {L"Q276", utility::variant(19.9)}}});
        add_cycle(*op, {L"TCH_PROBE_420", edge_line, pick::line, nullptr, {clearance_height, setup_clearance}});
        add_cycle(*op, {L"TCH_PROBE_423", pocket_front, pick::entities, nullptr, {clearance_height, setup_clearance},
                        0, {}, {}, {pocket_right, pocket_back, pocket_left}});
        add_cycle(*op, {L"TCH_PROBE_427", top_point, pick::point, nullptr, {clearance_height, setup_clearance}});
        save_operation(*op);
        // What the machine printed, cut by cut: the hole within its band, the edge below its
        // lower limit, the pocket in its warning band, the point above its upper limit.
        const char* const values[] = {"0.0125 -0.0080 0.0420 0.1 -0.1", "2 1 -0.0700 0.05 -0.05",
                                      "0.0100 -0.0200 0.0480 0.0150 0.05 -0.05", "3 1 0.0800 0.05 -0.05"};
        const fs::path file = folder / "results" / "heidenhain_annotations.txt";
        fs::create_directories(file.parent_path());
        {
            std::ofstream results(file, std::ios::binary | std::ios::trunc);
            int line = 0;
            for (const auto& [cut, cycle] : op->cycles)
                results << op->id << ' ' << cut << ' ' << values[line++] << "\r\n";
        }
        // The set's date and time: the file's last write, 2026-03-04 05:06:07 UTC, read in UTC.
        const utimbuf times{1772600767, 1772600767};
        if (::utime(file.c_str(), &times) != 0)
            throw std::runtime_error("the result file's time could not be set");
        const char* const zone = std::getenv("TZ");
        const std::string saved_zone = zone ? zone : "";
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        auto loaded = probing::measurement_results::read_result_file(utility::path_text(file), L"txt");
        zone ? ::setenv("TZ", saved_zone.c_str(), 1) : ::unsetenv("TZ");
        ::tzset();
        if (!loaded)
            throw std::runtime_error("the result file could not be read");
        loaded->set["header"]["name"] = "Block check";
        probing::measurement_results::write_result_set(loaded->set);
        probing::measurement_results::store_result_set_keys({utility::guid_to_string(loaded->guid)});
        for (const host::user_step& step : steps)
            host::queue_user_step(step);
    });
}

}  // namespace

void make_heidenhain_result_annotations_example(const fs::path& folder)
{
    constexpr int tab_control = 1599;
    // The user opens the display page and closes the panel.
    make_result_annotations_document(folder, "heidenhain_result_annotations.json",
                                     {on_control("tab", tab_control, L"Measurement Display"), on_control("click", ok_button)});
}

void make_heidenhain_tolerance_class_example(const fs::path& folder)
{
    // The display page's controls as it makes its rows anew when it is shown: the operation
    // row's expand button and upper tolerance edit, the Display check of its first result (the
    // hole's).
    constexpr int tab_control = 1599, expand_button = 294960157, first_result_display = 294960174,
                  upper_edit = 294960229;
    host::user_step metric_h7 = menu_choice(L"H7");
    metric_h7.path = {L"ISO Tolerances", L"Metric"};
    make_result_annotations_document(
        folder, "heidenhain_tolerance_class.json",
        {on_control("tab", tab_control, L"Measurement Display"), on_control("click", expand_button),
         on_control("click", first_result_display), on_control("right_click", upper_edit), metric_h7,
         on_control("click", ok_button)});
}

}  // namespace make_examples
