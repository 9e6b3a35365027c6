// The add-in linked into the benchmark binary and installed as the host installs it, and the
// documents the benchmarks work on, built through the add-in's own API.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class loaded_addin;
namespace probing {
class operation;
}

namespace bench {

// Installs the add-in in a scratch folder (registry folders, temp folder, module, resources)
// and registers its exports with the host; undone by uninstall.
void install();
void uninstall();

// The scratch folder of this run.
const std::filesystem::path& scratch();
// The add-in as the post processor binds it.
loaded_addin& addin();

// A document of `operations` probing operations on the Heidenhain TNC640 post, alternating
// cycle 421 on the bore and 400 on the edge, one cycle each.
void load_program(int operations);
// A document of one operation of `touches` cycles 427, one touch each, on a grid of points.
void load_touch_grid(int touches);
// A document of one operation of `cycles` cycles 412 on the bore (datum inside circle, preset
// row 1), in the current form or stored as earlier versions stored it (`old_form`: the header
// lines and one zipped old data file a cycle), with the same toolpath.
void load_bore_datums(int cycles, bool old_form);
// A document of one operation whose cycle has a contour of `points` points (a polyline of
// picked lines).
void load_contour(int points);
// A document of `lines` lines joined end to end and one operation of cycle 400 on the base
// document's edge; the lines' ids in order.
std::vector<int> load_lines(int lines);
// The pick of those lines as the contour of the operation's current cycle, as a user's pick
// replaces its geometry.
void set_contour(probing::operation& op, const std::vector<int>& lines);
// The touch grid loaded, the application acquired and the grid's operation made current.
std::shared_ptr<probing::operation> open_touch_grid(int touches);
// Writes a user custom control `id` of `cycles` cycles made by the cycle templates; its folder.
std::filesystem::path write_custom_control(const std::string& id, int cycles);
// Tells the cache that the host holds a document of its own now.
void forget_loaded_document();
// The id of the first operation of the loaded document.
int first_operation_id();

// Empties what the stand-ins record of the calls they took (debug output, message boxes, the
// ribbon tabs every m_open inserts, the NCI calls), which would otherwise grow with every call.
void drop_host_records();

}  // namespace bench

namespace bench {

// The calling thread's CPU time (user and system), its system time alone and the wall clock,
// in seconds.
struct thread_clock {
    double cpu = 0;
    double system = 0;
    double wall = 0;

    static thread_clock now();
    thread_clock& operator+=(const thread_clock& other);
    thread_clock operator-(const thread_clock& other) const;
    thread_clock operator/(double divisor) const;
};

// What the post processor's m_main_api calls cost, summed while `counting` is set, and what
// they write, read back from their files while `reading_back` is set (in a post of its own,
// whose calls are not timed).
struct post_call_totals {
    bool counting = false;
    bool reading_back = false;
    // Each timed call's file is then forced to the disk within the call, as a forced whole
    // write would: the file synced, then its folder.
    bool forced = false;
    std::filesystem::path file;  // the intermediate file each call writes
    long calls = 0;
    thread_clock spent;          // inside the calls
    long calls_read = 0;
    double bytes = 0;            // of the files of the calls read back
    double lines = 0;
};
post_call_totals& post_calls();

// Thread CPU time in seconds.
double cpu_seconds();

}  // namespace bench
