#include "bench/bench_host.h"

#include "app/application.h"
#include "app/folders.h"
#include "app/module.h"
#include "app/resources.h"
#include "cam/entity_ref.h"
#include "commands/exports.h"
#include "commands/exports_post.h"
#include "commands/host_events.h"
#include "doubles/legacy_records.h"
#include "operations/probing_operation.h"
#include "probing/geometry/contour.h"
#include "tools/make-examples/example_document.h"
#include "tools/torvane-host/addin.h"
#include "utility/files.h"

#include <torvane/document.h>
#include <torvane/geometry_standin.h>
#include <torvane/host_standin.h>
#include <torvane/nci.h>
#include <torvane/op_list.h>
#include <torvane/ribbon.h>
#include <win32_standin.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace bench {

namespace {

namespace fs = std::filesystem;

struct installation {
    fs::path scratch;
    HMODULE module = nullptr;
    std::unique_ptr<loaded_addin> addin;
    std::string loaded;                  // the key of the document in the host, empty for none
    std::map<std::string, fs::path> built;  // documents built in this run, by key
};

// The record is made on first use and lives until the process ends, so uninstall resets the add-in
// in it explicitly while the module still exists.
installation& current()
{
    static installation instance;
    return instance;
}

// Written by counted_main_api and steered by the flags a benchmark sets through post_calls. The
// sums only grow here, so a benchmark that wants fresh figures has to clear them itself.
post_call_totals totals;

// Syncs the file or folder at `path`.
void force_to_disk(const fs::path& path)
{
    // Read access is enough for fsync, and it is the only access with which a folder can be
    // opened; this function is used for both.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        throw std::runtime_error("cannot open " + path.string());
    ::fsync(descriptor);
    ::close(descriptor);
}

// Stands in for m_main_api in the export table and passes its result on unchanged. Reading back
// wins over counting when both flags are set, so a call is either measured by its file or by its
// time, not both. With neither flag set it only forwards the call.
int counted_main_api(void* unused, const wchar_t* const* texts)
{
    if (totals.reading_back) {
        const int result = m_main_api(unused, texts);
        ++totals.calls_read;
        // A file that is not there adds no bytes and, since the stream then yields no characters,
        // no lines; the call itself is still counted in calls_read.
        std::error_code ignored;
        const auto size = fs::file_size(totals.file, ignored);
        if (!ignored)
            totals.bytes += static_cast<double>(size);
        std::ifstream written(totals.file, std::ios::binary);
        // Counts newline characters, so text after the last newline is not a line of its own:
        // "a\nb" adds 1.
        totals.lines += static_cast<double>(
            std::count(std::istreambuf_iterator<char>(written), std::istreambuf_iterator<char>(), '\n'));
        return result;
    }
    if (!totals.counting)
        return m_main_api(unused, texts);
    const thread_clock start = thread_clock::now();
    const int result = m_main_api(unused, texts);
    // The syncs sit between the two clock readings, so their cost becomes part of the call. The
    // folder is synced too because syncing a file does not by itself make its folder entry
    // durable.
    if (totals.forced) {
        force_to_disk(totals.file);
        force_to_disk(totals.file.parent_path());
    }
    totals.spent += thread_clock::now() - start;
    ++totals.calls;
    return result;
}

// The exports a post processor and the host's regeneration bind.
void* export_named(const std::string& name)
{
    // Every entry is the add-in's own function except m_main_api, which leads to the counting
    // wrapper; without that entry the totals would stay at zero.
    static const std::map<std::string, void*> exports = {
        {"m_version", reinterpret_cast<void*>(&m_version)},
        {"m_open", reinterpret_cast<void*>(&m_open)},
        {"m_notify", reinterpret_cast<void*>(&m_notify)},
        {"m_main", reinterpret_cast<void*>(&m_main)},
        {"m_main_api", reinterpret_cast<void*>(&counted_main_api)},
        {"m_mill_turn_post", reinterpret_cast<void*>(&m_mill_turn_post)},
        {"m_regen", reinterpret_cast<void*>(&m_regen)},
        {"m_regen_calibration", reinterpret_cast<void*>(&m_regen_calibration)},
        {"m_regen_surface", reinterpret_cast<void*>(&m_regen_surface)},
        {"m_regen_tool_setter", reinterpret_cast<void*>(&m_regen_tool_setter)},
    };
    // An unknown name gives null, as GetProcAddress does for a name a module does not export.
    const auto found = exports.find(name);
    return found == exports.end() ? nullptr : found->second;
}

// What a user types after each pick: the clearance height above the part and a set-up
// clearance.
const make_examples::parameter_entry clearance_height{L"Q260", utility::variant(20.0)};
const make_examples::parameter_entry setup_clearance{L"Q320", utility::variant(2.0)};

// Entities of the Heidenhain base document.
constexpr int edge_line = 1;
constexpr int bore_arc = 2;

// Loads the Heidenhain base document and lets `add_operations` build on it with the
// application acquired; the user folder is the run's scratch folder.
void build_on_base(const std::function<void()>& add_operations)
{
    // The host is emptied first so that nothing of the previous document mixes with the base. The
    // application is acquired only once the base document is loaded, and it is destroyed again
    // before use_document saves the result.
    host::reset();
    host::load_document(fs::path(TORVANE_SOURCE_DIR) / "examples" / "sources" / "heidenhain.base.json");
    host::settings().user_folder = utility::path_text(scratch() / "user") + L"/";
    if (!acquire_application(false))
        throw std::runtime_error("the add-in refused the machine group");
    add_operations();
    destroy_application();
}

// A new entity of the document with the next id.
int add_entity(const ent& record)
{
    // The id comes from the entry the host returns, not from the record passed in; cycles refer to
    // their geometry by this id.
    const DB_LIST_ENT* entry = host::insert_entity(record);
    if (entry == nullptr)
        throw std::runtime_error("the host refused an entity");
    return entry->e.h.id;
}

int add_point(double x, double y, double z)
{
    // The braces zero the whole record, so the fields not set here are zero rather than stray
    // memory.
    ent record{};
    record.h.type = host::entity_point;
    record.u.pt.position = {x, y, z};
    return add_entity(record);
}

int add_line(const P3D& start, const P3D& end)
{
    ent record{};
    record.h.type = host::entity_line;
    record.u.ln.start = start;
    record.u.ln.end = end;
    return add_entity(record);
}

// Builds the document of `key` once in this run and saves it in the scratch folder; the host
// loads that file whenever another document is in it, the first time too, so that it holds
// the document as one opened from its file (the machine groups' records after the entities).
void use_document(const std::string& key, const std::function<void()>& add_operations)
{
    // The callback runs only on the first use of a key, so the key must contain everything the
    // callback depends on: "datums-100" and "datums-100-old" are two documents. A key that left
    // out a parameter would hand back the document built for another value.
    installation& run = current();
    // Trusts the recorded key without looking at the host, so changes made to the loaded document
    // remain for the next call with the same key. forget_loaded_document forces a new load.
    if (run.loaded == key)
        return;
    // Cleared before any work, so that an exception while building or loading does not leave the
    // old key standing for a document the host no longer holds.
    run.loaded.clear();
    auto built = run.built.find(key);
    if (built == run.built.end()) {
        build_on_base(add_operations);
        const fs::path file = scratch() / "documents" / (key + ".json");
        fs::create_directories(file.parent_path());
        host::save_document(file);
        // Entered only after the save has returned; a build that throws leaves no entry and is
        // tried again on the next call.
        built = run.built.emplace(key, file).first;
    }
    host::reset();
    host::load_document(built->second);
    run.loaded = key;
    drop_host_records();
}

}  // namespace

// Takes three clocks one after the other. The readings have no useful zero point, so only the
// difference of two of them, taken on the same thread, means anything. The cpu figure already
// contains the system time; user time is cpu minus system.
thread_clock thread_clock::now()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    timespec wall{};
    clock_gettime(CLOCK_MONOTONIC, &wall);
    // Seconds and microseconds are joined into one number: 2 s and 500000 µs give 2.5.
    const double system = static_cast<double>(usage.ru_stime.tv_sec) + static_cast<double>(usage.ru_stime.tv_usec) * 1e-6;
    // The values follow the order of the fields in the struct: cpu, system, wall. Reordering the
    // fields would silently swap them.
    return {cpu_seconds(), system, static_cast<double>(wall.tv_sec) + static_cast<double>(wall.tv_nsec) * 1e-9};
}

thread_clock& thread_clock::operator+=(const thread_clock& other)
{
    cpu += other.cpu;
    system += other.system;
    wall += other.wall;
    return *this;
}

thread_clock thread_clock::operator-(const thread_clock& other) const
{
    return {cpu - other.cpu, system - other.system, wall - other.wall};
}

// Turns a sum into a mean per call. The divisor is not checked, so it must not be zero.
thread_clock thread_clock::operator/(double divisor) const
{
    return {cpu / divisor, system / divisor, wall / divisor};
}

double cpu_seconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

post_call_totals& post_calls() { return totals; }

// The folders and registry values come first, then the module and its resources, then the attach
// call, so that the add-in finds all of them when DllMain runs. The exports are bound last.
void install()
{
    installation& run = current();
    // The process id in the name keeps two runs at the same time out of each other's files.
    run.scratch = fs::temp_directory_path() / ("bench-probing-" + std::to_string(getpid()));
    fs::create_directories(run.scratch / "shared");
    fs::create_directories(run.scratch / "temp");
    fs::create_directories(run.scratch / "user");
    const wchar_t* key = probing::app_registry_key;
    win32::set_registry_value(HKEY_LOCAL_MACHINE, key, L"Directory",
                              utility::path_text(fs::path(TORVANE_BIN_DIR) / "data") + L"/");
    // The data folder is the one of the build, while the shared folder lies in scratch, so the
    // definitions that benchmarks write there vanish with the run.
    win32::set_registry_value(HKEY_LOCAL_MACHINE, key, L"SharedDirectory",
                              utility::path_text(run.scratch / "shared") + L"/");
    win32::set_temp_path(utility::path_text(run.scratch / "temp"));
    run.module = win32::create_module(L"TorvaneProbing");
    win32::register_resources(run.module, probing::resources::table_begin(), probing::resources::table_size());
    DllMain(run.module, DLL_PROCESS_ATTACH, nullptr);
    // The names are resolved through export_named, so calls made through this object reach the
    // counting wrapper as well.
    run.addin = std::make_unique<loaded_addin>(&export_named);
}

// Undoes install in reverse: the application and the bound exports go before the module is
// detached and released.
void uninstall()
{
    installation& run = current();
    destroy_application();
    run.addin.reset();
    DllMain(run.module, DLL_PROCESS_DETACH, nullptr);
    win32::release_module(run.module);
    host::reset();
    // With an error code, remove_all reports a file it cannot delete instead of throwing at the
    // end of the run.
    std::error_code ignored;
    fs::remove_all(run.scratch, ignored);
}

const fs::path& scratch() { return current().scratch; }

// Valid only between install and uninstall; outside that span the pointer is null.
loaded_addin& addin() { return *current().addin; }

void load_program(int operations)
{
    use_document("program-" + std::to_string(operations), [operations] {
        using make_examples::pick;
        const make_examples::cycle_recipe bore{L"TCH_PROBE_421", bore_arc, pick::circle, nullptr,
                                               {clearance_height, setup_clearance}};
        const make_examples::cycle_recipe edge{L"TCH_PROBE_400", edge_line, pick::line, nullptr,
                                               {clearance_height, setup_clearance}};
        // Even indexes take the bore and odd ones the edge, so five operations give three of cycle
        // 421 and two of cycle 400. Each is saved on its own.
        for (int i = 0; i < operations; ++i) {
            const auto op = make_examples::create_operation();
            make_examples::add_cycle(*op, i % 2 == 0 ? bore : edge);
            make_examples::save_operation(*op);
        }
    });
}

void load_touch_grid(int touches)
{
    use_document("touches-" + std::to_string(touches), [touches] {
        const auto op = make_examples::create_operation();
        for (int i = 0; i < touches; ++i) {
            // Twenty points to a row, 5 apart both ways, starting at (10, 10). Touch 19 lies at
            // (105, 10), touch 20 opens the next row at (10, 15), and touch 45 lies at (35, 20).
            const int point = add_point(10.0 + 5.0 * (i % 20), 10.0 + 5.0 * (i / 20), 0.0);
            make_examples::add_cycle(*op, {L"TCH_PROBE_427", point, make_examples::pick::point, nullptr,
                                           {clearance_height, setup_clearance}});
        }
        make_examples::save_operation(*op);
    });
}

namespace {

// The old data file of a 412 on the bore with the preset row 1, as earlier versions wrote it.
const char* const old_bore_datum = R"({
  "CycleHeader": {"AppType": 0, "CycleStrategy": 13, "ControlName": "Heidenhain", "CycleID": "TCH PROBE 412",
                  "ControlSubname": "TNC640", "ControlVersion": "2018"},
  "GeometryObjects": {"PlaneID": 1},
  "CycleParameters": [
    {"Value": 50.0}, {"Value": 30.0}, {"Value": 20.0}, {"Value": 0.0}, {"Value": 90.0}, {"Value": -10.0},
    {"Value": 2.0}, {"Value": 20.0}, {"Value": 1}, {"Value": "1"}, {"Value": 0.0}, {"Value": 0.0},
    {"Value": 0}, {"Value": 0}, {"Value": 0.0}, {"Value": 0.0}, {"Value": 0.0}, {"Value": 0}, {"Value": 4},
    {"Value": 1}]
})";

}  // namespace

void load_bore_datums(int cycles, bool old_form)
{
    use_document("datums-" + std::to_string(cycles) + (old_form ? "-old" : ""), [cycles, old_form] {
        const auto op = make_examples::create_operation();
        for (int i = 0; i < cycles; ++i)
            make_examples::add_cycle(*op, {L"TCH_PROBE_412", bore_arc, make_examples::pick::circle, nullptr,
                                           {clearance_height, setup_clearance,
                                            {L"Q305", utility::variant(std::wstring(L"1"))}}});
        // Both forms are saved the current way first, which gives them the same toolpath; the old
        // form then only exchanges the stored records.
        make_examples::save_operation(*op);
        if (!old_form)
            return;
        // The current records have to go before the old header and files are put in their place.
        probing::testing::remove_stored_records(op->id);
        probing::testing::set_legacy_header(op->id, "2.1\n321\n");
        const std::vector<char> file = probing::testing::legacy_data_file(old_bore_datum);
        // The keys count from 1, one for each cycle, and all of them get the same file contents,
        // which are made once above the loop.
        for (int key = 1; key <= cycles; ++key)
            probing::testing::store_legacy_blob(op->id, static_cast<std::uint32_t>(key), file);
    });
}

namespace {

// `lines` lines joined end to end, a zigzag along X; their ids in order.
std::vector<int> add_zigzag(int lines)
{
    std::vector<int> ids;
    // The end of each line is carried over as the start of the next, so neighbours meet exactly.
    // The path runs (0, 0), (0.5, 2), (1, 0), (1.5, 2) and so on at Z -5; zero lines give an empty
    // list.
    P3D previous{0, 0, -5};
    for (int i = 1; i <= lines; ++i) {
        const P3D next{0.5 * i, i % 2 == 0 ? 0.0 : 2.0, -5};
        ids.push_back(add_line(previous, next));
        previous = next;
    }
    return ids;
}

// The operation is returned unsaved: load_contour still replaces its geometry, while load_lines
// saves it at once.
std::shared_ptr<probing::operation> create_edge_operation()
{
    const auto op = make_examples::create_operation();
    make_examples::add_cycle(*op, {L"TCH_PROBE_400", edge_line, make_examples::pick::line, nullptr,
                                   {clearance_height, setup_clearance}});
    return op;
}

}  // namespace

void set_contour(probing::operation& op, const std::vector<int>& lines)
{
    // Has to stay alive until make_contour below has returned, so it is a named local and not a
    // temporary.
    const probing::cam::EntityLookupScope lookups;  // as the pick's command call has
    probing::geometry::pick_queue picks;
    // The picks are queued in the order of the ids, so the caller's order becomes the pick order.
    for (const int id : lines)
        picks.emplace_back(id, -1);
    // The pick replaces the geometry of the current cycle.
    op.fresh = true;
    int plane = 1, wcs = 1;
    op.set_geometry(probing::geometry::make_contour(picks), plane, wcs);
}

void load_contour(int points)
{
    use_document("contour-" + std::to_string(points), [points] {
        // A chain of n lines has n + 1 points, hence one line fewer than points: 100 points need
        // 99 lines.
        const std::vector<int> lines = add_zigzag(points - 1);
        const auto op = create_edge_operation();
        set_contour(*op, lines);
        make_examples::save_operation(*op);
    });
}

std::vector<int> load_lines(int lines)
{
    // Must outlive the call: the callback fills it only when the document is built, and later
    // calls for the same count read the ids from here. This relies on the ids being the same after
    // the document is saved and loaded.
    static std::map<int, std::vector<int>> built;  // the ids of each document built in this run
    use_document("lines-" + std::to_string(lines), [lines] {
        built[lines] = add_zigzag(lines);
        make_examples::save_operation(*create_edge_operation());
    });
    return built.at(lines);
}

// The saved files stay known, so the next loader call opens its file again without rebuilding the
// document.
void forget_loaded_document() { current().loaded.clear(); }

int first_operation_id()
{
    TpOpList& list = Hvn::Globals::Database::MainOpMgr().GetMainOpList();
    // An empty list is refused here, before the first element is read.
    if (list.GetSize() == 0)
        throw std::logic_error("the document has no operation");
    return list[0].op_id;
}

// Leaves the application acquired, since the returned operation belongs to its current state; the
// caller ends with destroy_application, as the bulk edit benchmark does.
std::shared_ptr<probing::operation> open_touch_grid(int touches)
{
    load_touch_grid(touches);
    if (!acquire_application(false))
        throw std::runtime_error("the add-in refused the machine group");
    ProbingApplication& app = *probing_app();
    // The current id is set before current_probing_operation is asked, because that call goes by
    // it. The check on the number of cycles then catches a wrong or incompletely read operation.
    app.operation_manager.current_id = first_operation_id();
    const auto operation = app.current_probing_operation();
    if (!operation || static_cast<int>(operation->cycles.size()) != touches)
        throw std::runtime_error("the touch grid operation is not current");
    return operation;
}

// Benchmarks call this with the timer paused, so the clearing does not count as work of the
// add-in.
void drop_host_records()
{
    win32::clear_debug_output();
    win32::clear_message_boxes();
    host::clear_ribbon_insertions();
    host::clear_nci_calls();
}

}  // namespace bench
