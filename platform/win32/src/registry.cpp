// Registry: an in-memory tree per hive, written to one UTF-8 file per hive when a root is set.
#include "internal.h"

#include <win32_standin.h>
#include <torvane/whole_file.h>

#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <vector>

namespace {

struct value_entry {
    std::wstring name;  // as first written
    std::wstring data;
};

struct key_entry {
    std::wstring path;                         // as first written, components joined by '\'
    std::map<std::wstring, value_entry> values;  // by upper-cased name
};

// Keys by upper-cased path; "" is the hive's own key. Every prefix of a key exists too.
using hive_tree = std::map<std::wstring, key_entry>;

struct open_key {
    HKEY hive;
    std::wstring path;  // as written
    bool writable;
};

struct hive_info {
    HKEY handle;
    const char* file;
};
const hive_info hives[] = {{HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE.reg"}, {HKEY_CLASSES_ROOT, "HKEY_CLASSES_ROOT.reg"}};

std::mutex mutex;
std::map<HKEY, hive_tree> trees;
std::map<HKEY, open_key> open_keys;
ULONG_PTR last_key = 0x20000;
std::optional<std::filesystem::path> root;
bool write_denied = false;

bool is_hive(HKEY key) {
    for (const auto& hive : hives)
        if (hive.handle == key) return true;
    return false;
}

// Splits a sub-key at backslashes, dropping empty components.
std::vector<std::wstring> components(const std::wstring& path) {
    std::vector<std::wstring> parts;
    std::wstring part;
    for (wchar_t c : path + L'\\') {
        if (c != L'\\') {
            part += c;
        } else if (!part.empty()) {
            parts.push_back(std::move(part));
            part.clear();
        }
    }
    return parts;
}

std::wstring join(const std::wstring& base, const std::wstring& sub) {
    if (base.empty()) return sub;
    return sub.empty() ? base : base + L'\\' + sub;
}

// Resolves (key, sub_key) to a hive and a full sub-key as written; false for an unknown key.
bool resolve(HKEY key, LPCWSTR sub_key, HKEY& hive, std::wstring& path) {
    std::wstring base;
    if (is_hive(key)) {
        hive = key;
    } else {
        auto found = open_keys.find(key);
        if (found == open_keys.end()) return false;
        hive = found->second.hive;
        base = found->second.path;
    }
    std::wstring joined;
    for (const auto& part : components(join(base, win32::detail::text_or_empty(sub_key))))
        joined = join(joined, part);
    path = joined;
    return true;
}

key_entry& create_key(HKEY hive, const std::wstring& path) {
    hive_tree& tree = trees[hive];
    std::wstring written;
    key_entry* entry = &tree[L""];
    for (const auto& part : components(path)) {
        written = join(written, part);
        entry = &tree[win32::detail::upper_ascii(written)];
        if (entry->path.empty()) entry->path = written;
    }
    return *entry;
}

HKEY add_open_key(HKEY hive, const std::wstring& path, bool writable) {
    last_key += 0x10;
    HKEY handle = reinterpret_cast<HKEY>(last_key);
    open_keys[handle] = {hive, path, writable};
    return handle;
}

bool asks_write(REGSAM access) { return (access & (KEY_SET_VALUE | KEY_CREATE_SUB_KEY)) != 0; }

// File format, one line each: "K<TAB>path" starts a key, "V<TAB>name<TAB>data" is a value of it.
// Backslash, tab, line feed and carriage return are escaped as \\ \t \n \r.
std::string escape(const std::wstring& text) {
    std::string out;
    for (char c : win32::detail::to_utf8(text)) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

std::wstring unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        char c = text[++i];
        out += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
    }
    return win32::detail::from_utf8(out);
}

std::vector<std::string> split_tabs(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, '\t')) fields.push_back(field);
    if (!line.empty() && line.back() == '\t') fields.emplace_back();
    return fields;
}

// False when the hive's file could not be written (it keeps its old bytes).
bool write_hive(const hive_info& hive) {
    if (!root) return true;
    std::error_code error;
    std::filesystem::create_directories(*root, error);
    std::ostringstream out;
    for (const auto& [upper, key] : trees[hive.handle]) {
        out << "K\t" << escape(key.path) << '\n';
        for (const auto& [name, value] : key.values)
            out << "V\t" << escape(value.name) << '\t' << escape(value.data) << '\n';
    }
    // Whole or not at all: a hive that cannot be written keeps its old file.
    return host::write_whole_file(*root / hive.file, out.str(), host::disk_sync::forced).failure == 0;
}

// Writes the hive's file after a change of its tree; when the file cannot be written the
// tree is given back `before`, so memory and file agree, and false.
bool write_hive(HKEY handle, hive_tree before) {
    for (const auto& hive : hives)
        if (hive.handle == handle && !write_hive(hive)) {
            trees[handle] = std::move(before);
            return false;
        }
    return true;
}

void read_hives() {
    trees.clear();
    if (!root) return;
    for (const auto& hive : hives) {
        // A write in place of the hive's file that a kill cut part way is finished first.
        std::ifstream in(host::whole_file_to_read(*root / hive.file), std::ios::binary);
        key_entry* key = nullptr;
        std::string line;
        while (std::getline(in, line)) {
            auto fields = split_tabs(line);
            if (fields.size() == 2 && fields[0] == "K") {
                key = &create_key(hive.handle, unescape(fields[1]));
            } else if (fields.size() == 3 && fields[0] == "V" && key) {
                std::wstring name = unescape(fields[1]);
                key->values[win32::detail::upper_ascii(name)] = {name, unescape(fields[2])};
            }
        }
    }
}

// False, the value as it was, when the hive's file cannot be written.
bool set_value(HKEY hive, const std::wstring& path, const std::wstring& name, const std::wstring& data) {
    hive_tree before = trees[hive];
    key_entry& key = create_key(hive, path);
    auto& value = key.values[win32::detail::upper_ascii(name)];
    if (value.name.empty()) value.name = name;
    value.data = data;
    return write_hive(hive, std::move(before));
}

}  // namespace

namespace win32 {

void set_registry_root(const std::optional<std::filesystem::path>& folder) {
    std::lock_guard lock(mutex);
    root = folder;
    read_hives();
}

void reload_registry() {
    std::lock_guard lock(mutex);
    read_hives();
}

void clear_registry() {
    std::lock_guard lock(mutex);
    trees.clear();
    for (const auto& hive : hives) write_hive(hive);
}

void set_registry_write_denied(bool denied) {
    std::lock_guard lock(mutex);
    write_denied = denied;
}

void set_registry_value(HKEY hive, const std::wstring& sub_key, const std::wstring& name, const std::wstring& value) {
    std::lock_guard lock(mutex);
    if (is_hive(hive)) set_value(hive, sub_key, name, value);
}

}  // namespace win32

LSTATUS RegOpenKeyExW(HKEY key, LPCWSTR sub_key, DWORD options, REGSAM access, PHKEY result) {
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    std::lock_guard lock(mutex);
    HKEY hive;
    std::wstring path;
    if (!resolve(key, sub_key, hive, path)) return ERROR_INVALID_HANDLE;
    if (asks_write(access) && write_denied) return ERROR_ACCESS_DENIED;
    if (!path.empty() && !trees[hive].count(win32::detail::upper_ascii(path))) return ERROR_FILE_NOT_FOUND;
    *result = add_open_key(hive, path, asks_write(access));
    return ERROR_SUCCESS;
}

LSTATUS RegCreateKeyExW(HKEY key, LPCWSTR sub_key, DWORD reserved, LPWSTR cls, DWORD options, REGSAM access,
                        void* security, PHKEY result, LPDWORD disposition) {
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    std::lock_guard lock(mutex);
    HKEY hive;
    std::wstring path;
    if (!resolve(key, sub_key, hive, path)) return ERROR_INVALID_HANDLE;
    if (write_denied) return ERROR_ACCESS_DENIED;
    bool existed = path.empty() || trees[hive].count(win32::detail::upper_ascii(path));
    if (!existed) {
        hive_tree before = trees[hive];
        create_key(hive, path);
        if (!write_hive(hive, std::move(before))) return ERROR_WRITE_FAULT;
    }
    if (disposition) *disposition = existed ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
    *result = add_open_key(hive, path, asks_write(access));
    return ERROR_SUCCESS;
}

LSTATUS RegQueryValueExW(HKEY key, LPCWSTR value_name, LPDWORD reserved, LPDWORD type, LPBYTE data,
                         LPDWORD data_size) {
    std::lock_guard lock(mutex);
    HKEY hive;
    std::wstring path;
    if (!resolve(key, nullptr, hive, path)) return ERROR_INVALID_HANDLE;
    hive_tree& tree = trees[hive];
    auto found_key = tree.find(win32::detail::upper_ascii(path));
    if (found_key == tree.end()) return ERROR_FILE_NOT_FOUND;
    auto& values = found_key->second.values;
    auto found = values.find(win32::detail::upper_ascii(win32::detail::text_or_empty(value_name)));
    if (found == values.end()) return ERROR_FILE_NOT_FOUND;
    const std::wstring& text = found->second.data;
    DWORD needed = static_cast<DWORD>((text.size() + 1) * 2);
    if (type) *type = REG_SZ;
    if (!data) {
        if (data_size) *data_size = needed;
        return ERROR_SUCCESS;
    }
    if (!data_size) return ERROR_INVALID_PARAMETER;
    if (*data_size < needed) {
        *data_size = needed;
        return ERROR_MORE_DATA;
    }
    auto* out = reinterpret_cast<wchar_t*>(data);
    text.copy(out, text.size());
    out[text.size()] = L'\0';
    *data_size = needed;
    return ERROR_SUCCESS;
}

LSTATUS RegSetValueExW(HKEY key, LPCWSTR value_name, DWORD reserved, DWORD type, const BYTE* data, DWORD data_size) {
    if (type != REG_SZ || (!data && data_size)) return ERROR_INVALID_PARAMETER;
    std::lock_guard lock(mutex);
    HKEY hive;
    std::wstring path;
    if (!resolve(key, nullptr, hive, path)) return ERROR_INVALID_HANDLE;
    bool writable = is_hive(key) ? !write_denied : open_keys[key].writable;
    if (!writable) return ERROR_ACCESS_DENIED;
    std::wstring text;
    if (data) {
        auto* chars = reinterpret_cast<const wchar_t*>(data);
        for (DWORD i = 0; i < data_size / 2 && chars[i]; ++i) text += chars[i];
    }
    return set_value(hive, path, win32::detail::text_or_empty(value_name), text) ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
}

LSTATUS RegCloseKey(HKEY key) {
    if (is_hive(key)) return ERROR_SUCCESS;
    std::lock_guard lock(mutex);
    return open_keys.erase(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}
