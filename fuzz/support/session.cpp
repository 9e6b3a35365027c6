#include "support/session.h"

#include "app/application.h"
#include "app/module.h"
#include "app/resources.h"
#include "app/translator.h"
#include "commands/exports.h"
#include "utility/files.h"

#include <afx_standin.h>
#include <torvane/addin_registry.h>
#include <torvane/chains.h>
#include <torvane/document.h>
#include <torvane/host_standin.h>
#include <torvane/machine_groups.h>
#include <win32_standin.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace fuzz {

namespace {

// A memory file system when there is one: the add-in writes, truncates and flushes its files
// on every post call, which costs a disk far more than the input's own work.
std::filesystem::path scratch_root()
{
    std::error_code ignored;
    // With the error_code a missing /dev/shm counts as no folder instead of throwing; one that
    // exists but cannot be written falls through to the ordinary temporary folder.
    if (std::filesystem::is_directory("/dev/shm", ignored) && ::access("/dev/shm", W_OK) == 0)
        return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

struct session {
    session()
    {
        win32::reset();
        host::reset();
        afx::clear_freed_libraries();
        afx::set_main_window(&main_window);
        AfxSetResourceHandle(nullptr);
        // The process id keeps parallel runs apart: process 4711 works in torvane-fuzz-4711. Ids
        // are reused, so whatever a killed run left under the same name is removed first.
        path = scratch_root() / ("torvane-fuzz-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path / "temp");
        win32::set_temp_path(utility::path_text(path / "temp"));
        std::filesystem::create_directories(path / "install" / "translation");
        std::filesystem::create_directories(path / "shared");
        std::ofstream(path / "install" / "translation" / "en.json", std::ios::binary) << "{}";
        const wchar_t* key = L"SOFTWARE\\Vandrel\\Torvane Probing 2026";
        win32::set_registry_value(HKEY_LOCAL_MACHINE, key, L"Directory", utility::path_text(path / "install") + L"/");
        win32::set_registry_value(HKEY_LOCAL_MACHINE, key, L"SharedDirectory", utility::path_text(path / "shared"));
        module = win32::create_module(L"TorvaneProbing");
        win32::register_resources(module, probing::resources::table_begin(), probing::resources::table_size());
        DllMain(module, DLL_PROCESS_ATTACH, nullptr);
        probing::load_translator();
    }
    ~session()
    {
        destroy_application();
        DllMain(module, DLL_PROCESS_DETACH, nullptr);
        win32::release_module(module);
        afx::set_main_window(nullptr);
        host::reset();
        win32::reset();
        // An exception leaving a destructor would terminate the process, so a failed removal is
        // ignored and the folder stays behind.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path path;
    HMODULE module = nullptr;
    CWnd main_window;
};

}  // namespace

const std::filesystem::path& folder()
{
    static session the_session;
    return the_session.path;
}

std::filesystem::path install_folder() { return folder() / "install"; }
std::filesystem::path shared_folder() { return folder() / "shared"; }

std::filesystem::path source_folder() { return TORVANE_SOURCE_DIR; }

void next_input()
{
    // Called for its side effect: the session must be built before the logs are cleared, so that
    // messages from its start do not count towards the first input.
    folder();
    win32::clear_message_boxes();
    win32::clear_debug_output();
    host::clear_chain_calls();
}

void write_file(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::string read_file(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void use_machine_with_post(const std::filesystem::path& post)
{
    // Clearing first keeps one group in the list, however many inputs came before.
    host::clear_groups();
    host::machine_group_config group;
    group.name = L"Machine Group-1";
    group.machine_type = host::machine_mill;
    group.product_number = 0;
    group.post_file = utility::path_text(post);
    group.machine_definition_path = L"C:\\machines\\Mill 3X.mmd";
    group.control_definition_path = L"C:\\controls\\Fanuc.control";
    group.description = L"Three axis mill";
    host::set_active_group(host::add_machine_group(group));
}

int example_probing_operation()
{
    // The static runs the set-up once. Its order matters: the entry point is registered before the
    // document loads, the user folder is set before the application starts, and the list is
    // refreshed before its ids are read.
    static const int id = [] {
        host::register_addin(L"TorvaneProbing.dll", [](const std::string& name) -> host::addin_entry {
            return name == "m_regen" ? &m_regen : nullptr;
        });
        host::load_document(source_folder() / "examples" / "heidenhain_rotation.json");
        host::settings().user_folder = utility::path_text(folder() / "user") + L"/";
        std::filesystem::create_directories(folder() / "user" / "Mill" / "NCI");
        check(acquire_application(false), "the example document does not start the add-in");
        ProbingApplication& app = *probing_app();
        app.operation_manager.refresh(true);
        for (const int listed : app.operation_manager.operation_ids())
            if (app.operation_manager.find_probing(listed))
                return listed;
        check(false, "the example document has no probing operation");
        return 0;
    }();
    return id;
}

std::pair<int, int> example_result_operations()
{
    // Asking for the probing operation first starts the application used here. Being static, the
    // pair adds one tool-setting operation per process, not one per input.
    static const std::pair<int, int> ids = [] {
        const int probing = example_probing_operation();
        ProbingApplication& app = *probing_app();
        check(app.operation_manager.create_operation(3), "no tool-setting operation can be made");
        return std::pair<int, int>{probing, app.operation_manager.current_id};
    }();
    return ids;
}

// Aborting also works where assert is compiled out, and libFuzzer reports it as a crash and keeps
// the input.
void check(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

}  // namespace fuzz
