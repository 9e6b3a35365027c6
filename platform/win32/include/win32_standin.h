// Controls of the Win32 stand-in for hosts and tests: module announcement, resource
// registration, scripted answers, recorders and roots. Nothing here exists on Windows.
#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace win32 {

// One resource compiled into a library. `name` is null when the resource has a numeric id.
// The bytes are not copied: they must live as long as the module (static data of the library).
// A string-table entry (type "#6") holds its wchar_t characters without terminator, `size`
// counting bytes. Registering the same (type, name) again replaces the earlier entry.
struct resource_blob {
    const wchar_t* type;  // "JSON", "PNG", ... or "#6" for string tables
    const wchar_t* name;
    UINT id;
    const void* data;
    std::size_t size;
};

using entry_point = BOOL (*)(HINSTANCE, DWORD, LPVOID);

// Called by a library while it loads (a static initialiser): LoadLibraryW picks the
// announcement up, registers the resources under the new handle and calls the entry.
void announce_module(entry_point entry, const resource_blob* resources, std::size_t count);

// A module handle for code linked into the process (tests of a statically linked add-in).
HMODULE create_module(const std::wstring& name);
void register_resources(HMODULE module, const resource_blob* resources, std::size_t count);
void release_module(HMODULE module);  // drops a create_module handle and its resources
// Why the calling thread's last LoadLibraryW gave no module: the loader's message (dlerror's,
// which starts with the file it names), or that the module's entry refused to attach; empty
// after a load that gave one.
std::string library_load_error();

// Registry: persisted under `root` (one file per hive); in memory only while no root is set.
// The files are "<root>/HKEY_LOCAL_MACHINE.reg" and "<root>/HKEY_CLASSES_ROOT.reg", UTF-8, one
// line each: "K<TAB>sub-key" starts a key, "V<TAB>name<TAB>text" is a value of that key, with
// backslash, tab, line feed and carriage return escaped as \\ \t \n \r. A hive's file is
// rewritten on every change. Setting the root (also to nullopt) then reads the files, as
// reload_registry does; open key handles stay valid across it and name the same sub-key.
void set_registry_root(const std::optional<std::filesystem::path>& root);
void reload_registry();  // forgets memory and reads the files again (empty when no root)
void clear_registry();   // empties memory, and the files when a root is set
void set_registry_write_denied(bool denied);  // opening for write answers ERROR_ACCESS_DENIED
void set_registry_value(HKEY hive, const std::wstring& sub_key, const std::wstring& name,
                        const std::wstring& value);  // creates the key

// Temp folder and clocks.
// Temp folder: by default $TMPDIR (when set and not empty) or "/tmp/". set_temp_path gives a
// folder ('/' appended when missing); nullopt or an empty text makes it unavailable.
void set_temp_path(const std::optional<std::wstring>& folder);
void use_default_temp_path();
void set_local_time(const std::optional<SYSTEMTIME>& time);     // nullopt: the real clock
void set_local_time_fails(bool fails);  // localtime_s fails while set; GetLocalTime cannot fail
void set_ticks(const std::optional<std::int64_t>& ticks);       // nullopt: a real monotonic clock

// File times: while unavailable GetFileTime fails for every handle; a fixed path (compared as
// given to CreateFileW) answers the given ticks in place of the file system's.
void set_file_times_unavailable(bool unavailable);
struct file_times {
    std::uint64_t creation = 0, last_write = 0;  // 100-nanosecond ticks since 1601
};
void set_file_times(const std::wstring& path, const std::optional<file_times>& times);  // nullopt: the real ones
void clear_file_times();  // every fixed time dropped, times available

// Debug output capture.
std::wstring debug_output();
void clear_debug_output();
void set_debug_listener(std::function<void(const std::wstring&)> listener);

// Message boxes. A box returns one of the buttons of its style (MB_OK: OK; MB_OKCANCEL: OK,
// Cancel; MB_ABORTRETRYIGNORE, MB_YESNOCANCEL, MB_YESNO, MB_RETRYCANCEL, MB_CANCELTRYCONTINUE):
// the next scripted answer, or with none left its default button (MB_DEFBUTTONn, the first
// without one). A scripted answer that is no button of the box that takes it is refused: the box
// gives its default button and the refusal is kept (take_refused_message_box_answers).
struct message_box_call {
    HWND owner;
    std::wstring text;
    std::wstring caption;
    UINT style;
    bool main_window_enabled;  // state of the host main window at that moment
};
// The recorders (message boxes, shell calls) are meant for one thread.
const std::vector<message_box_call>& message_boxes();
void clear_message_boxes();
void script_message_box_answers(std::vector<int> answers);  // consumed in order, then the default button
// The answers refused since the last call, oldest first, each a line naming the answer (its place
// among the scripted answers and its number), the box and the box's buttons; kept through reset.
std::vector<std::string> take_refused_message_box_answers();
// Tells the recorder whether the host main window is enabled; set by the window layer.
void set_main_window_state_query(std::function<bool()> query);
void set_message_box_listener(std::function<void(const message_box_call&)> listener);

// GUIDs: a deterministic sequence when on, random otherwise. The n-th GUID after switching on
// (n = 1, 2, 3 ...) is zero except Data4, which holds n big-endian, so the first one reads
// "{00000000-0000-0000-0000-000000000001}". Every call restarts the count.
void set_deterministic_guids(bool on);

// Shell.
struct shell_call {
    HWND owner;
    std::wstring verb, file, parameters, folder;
    int show;
};
const std::vector<shell_call>& shell_calls();
void clear_shell_calls();
void script_shell_result(INT_PTR result);

// Back to the start state: no registry root (memory emptied, files untouched), writes allowed, file times real and available,
// default temp folder, real clocks that do not fail, empty recorders and captures, no scripts, queries or
// listeners, random GUIDs, shell result 42. Loaded and created modules stay.
void reset();

}  // namespace win32
