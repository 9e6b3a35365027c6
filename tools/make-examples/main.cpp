// make-examples EXAMPLES_DIR [TEST_DOCUMENTS_DIR]: builds the probing operations of the example
// documents through the add-in's own API (create, insert cycles, pick geometry, choose the
// probe, save) on top of the hand-written base documents, and saves the documents beside them.
// The posting tests' documents of the test-double controller go to TEST_DOCUMENTS_DIR
// (EXAMPLES_DIR/../tests/tools/documents by default). Paths inside a folder are written
// relative to it.
#include "app/application.h"
#include "app/module.h"
#include "app/resources.h"
#include "commands/exports.h"
#include "doubles/double_control.h"
#include "operations/probing_operation.h"
#include "probing/geometry/point.h"
#include "tools/make-examples/blum_examples.h"
#include "tools/make-examples/custom_cycle_builder_examples.h"
#include "tools/make-examples/custom_toolpath_examples.h"
#include "tools/make-examples/dmg_mori_examples.h"
#include "tools/make-examples/edit_examples.h"
#include "tools/make-examples/example_document.h"
#include "tools/make-examples/gauge_cell_cycles_examples.h"
#include "tools/make-examples/heidenhain_examples.h"
#include "tools/make-examples/kinetic_control_examples.h"
#include "tools/make-examples/legacy_examples.h"
#include "tools/make-examples/makino_examples.h"
#include "tools/make-examples/marposs_examples.h"
#include "tools/make-examples/millplus_examples.h"
#include "tools/make-examples/okuma_examples.h"
#include "tools/make-examples/renishaw_examples.h"
#include "tools/make-examples/renishaw_lathe_examples.h"
#include "tools/make-examples/renishaw_lathe_width_examples.h"
#include "tools/make-examples/roeders_examples.h"
#include "tools/make-examples/shop_control_examples.h"
#include "tools/make-examples/siemens_examples.h"
#include "tools/make-examples/toolpath_cells_examples.h"
#include "tools/make-examples/xml_configuration_examples.h"
#include "utility/files.h"
#include "utility/text.h"

#include <torvane/addin_registry.h>
#include <win32_standin.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct cycle_recipe {
    const wchar_t* cycle_id;
    int point_entity;      // 0: no geometry
    bool jumps = false;    // tolerance conditions: Scrap jumps to operation 1, ReMachining to the end
    const wchar_t* result = nullptr;  // a result switched on, so that posting declares its variable
};

struct example {
    const char* base;
    const char* output;
    std::vector<std::vector<cycle_recipe>> operations;
};

// The test-double documents of the posting tests.
const example test_documents[] = {
    {"sources/probing_mill.base.json", "probing_mill.json",
     {{{L"double_tool_change", 1, true}}, {{L"double_setup", 0}, {L"double_point", 2, false, L"z"}}}},
    {"sources/probing_mill_turn.base.json", "probing_mill_turn.json", {{{L"double_tool_change", 1}}, {{L"double_point", 2}}}},
};

fs::path executable_folder()
{
    char self[PATH_MAX] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
    return length > 0 ? fs::path(std::string(self, static_cast<std::size_t>(length))).parent_path()
                      : fs::current_path();
}

// A folder's wide text, read as UTF-8 whatever the process locale; throws when its bytes are
// not UTF-8 (no wide text would name it).
std::wstring folder_text(const fs::path& folder)
{
    const std::wstring text = utility::path_text(folder);
    if (utility::to_utf8(text) != folder.native())
        throw std::runtime_error("the path '" + folder.string() + "' is not UTF-8");
    return text;
}

void install_folders(const fs::path& scratch)
{
    const std::wstring data = folder_text(executable_folder() / "data") + L"/";
    const std::wstring shared = folder_text(scratch / "shared") + L"/";
    const std::wstring temp = folder_text(scratch / "temp");
    const wchar_t* key = L"SOFTWARE\\Vandrel\\Torvane Probing 2026";
    win32::set_registry_value(HKEY_LOCAL_MACHINE, key, L"Directory", data);
    win32::set_registry_value(HKEY_LOCAL_MACHINE, key, L"SharedDirectory", shared);
    fs::create_directories(scratch / "shared");
    win32::set_temp_path(temp);
    fs::create_directories(scratch / "temp");
}

void add_operation(const std::vector<cycle_recipe>& cycles)
{
    const auto op = make_examples::create_operation();
    for (const cycle_recipe& recipe : cycles) {
        op->insert_cycle(probing::testing::double_control::make_cycle(recipe.cycle_id));
        if (recipe.point_entity > 0) {
            // The pick goes to the cycle just inserted, not to a duplicate of it.
            op->fresh = true;
            int plane = 1, wcs = 1;
            op->set_geometry(std::make_shared<probing::geometry::point>(
                                 probing::cam::CamEntityRef(recipe.point_entity, -1)),
                             plane, wcs);
        }
        if (recipe.result)
            op->set_meas_result_enabled(recipe.result, true);
        if (recipe.jumps) {
            op->set_validation_expanded(true);
            op->set_validation_action(0, 3);
            op->set_validation_goto_id(0, 1);
            op->set_validation_action(1, 4);
        }
    }
    make_examples::save_operation(*op);
}

void make(const example& recipe, const fs::path& folder)
{
    make_examples::make_document(folder, recipe.base, recipe.output, [&] {
        for (const auto& cycles : recipe.operations)
            add_operation(cycles);
    });
}

// Makes every example and test document; 1 after a message when one cannot be made.
int make_all(const fs::path& folder, const fs::path& test_folder)
{
    const fs::path scratch = fs::temp_directory_path() / ("make-examples-" + std::to_string(getpid()));
    install_folders(scratch);
    // GUIDs from a counted sequence: two runs on one tree write the same bytes.
    win32::set_deterministic_guids(true);
    HMODULE module = win32::create_module(L"TorvaneProbing");
    win32::register_resources(module, probing::resources::table_begin(), probing::resources::table_size());
    DllMain(module, DLL_PROCESS_ATTACH, nullptr);
    // Saving a new operation regenerates it through the host, which calls the add-in's entry.
    host::register_addin(L"TorvaneProbing.dll", [](const std::string& name) -> host::addin_entry {
        const std::pair<const char*, host::addin_entry> entries[] = {{"m_regen", m_regen},
                                                                     {"m_regen_surface", m_regen_surface},
                                                                     {"m_regen_calibration", m_regen_calibration},
                                                                     {"m_regen_tool_setter", m_regen_tool_setter}};
        for (const auto& [entry_name, entry] : entries)
            if (name == entry_name)
                return entry;
        return nullptr;
    });
    int result = 0;
    try {
        for (const example& recipe : test_documents)
            make(recipe, test_folder);
        make_examples::make_renishaw_examples(folder);
        make_examples::make_heidenhain_examples(folder);
        make_examples::make_heidenhain_result_set_example(folder);
        make_examples::make_heidenhain_report_example(folder);
        make_examples::make_heidenhain_result_annotations_example(folder);
        make_examples::make_heidenhain_tolerance_class_example(folder);
        make_examples::make_heidenhain_measurement_display_example(folder);
        make_examples::make_legacy_examples(folder);
        make_examples::make_makino_examples(folder);
        make_examples::make_okuma_examples(folder);
        make_examples::make_roeders_examples(folder);
        make_examples::make_millplus_examples(folder);
        make_examples::make_siemens_examples(folder);
        make_examples::make_dmg_mori_examples(folder);
        make_examples::make_shop_control_examples(folder);
        make_examples::make_kinetic_control_examples(folder);
        make_examples::make_blum_examples(folder);
        make_examples::make_marposs_examples(folder);
        make_examples::make_renishaw_lathe_examples(folder);
        make_examples::make_renishaw_lathe_width_examples(folder);
        make_examples::make_custom_cycle_builder_examples(folder);
        make_examples::make_custom_cycle_lists_examples(folder);
        make_examples::make_custom_toolpath_examples(folder);
        make_examples::make_xml_configuration_examples(folder);
        make_examples::make_gauge_cell_cycles_examples(folder);
        make_examples::make_toolpath_cells_examples(folder);
        make_examples::make_edit_examples(folder);
    } catch (const std::exception& error) {
        std::cerr << "make-examples: " << error.what() << "\n" << utility::to_utf8(win32::debug_output()) << "\n";
        result = 1;
    }
    destroy_application();
    DllMain(module, DLL_PROCESS_DETACH, nullptr);
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    return result;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: make-examples EXAMPLES_DIR [TEST_DOCUMENTS_DIR]\n";
        return 2;
    }
    try {
        const fs::path folder = fs::canonical(argv[1]);
        const fs::path test_folder =
            fs::canonical(argc == 3 ? fs::path(argv[2]) : folder / ".." / "tests" / "tools" / "documents");
        // The documents' relative paths are resolved as wide text inside these folders.
        folder_text(folder);
        folder_text(test_folder);
        return make_all(folder, test_folder);
    } catch (const std::exception& error) {
        std::cerr << "make-examples: " << error.what() << "\n";
        return 1;
    }
}
