/*
 * Checks the registry functions in memory and, when a root directory is set, in one .reg file per
 * hive. Values get in either through win32::set_registry_value or through the Reg calls, and the
 * query helper reads them back through the Reg calls. win32::reload_registry drops what is in
 * memory and reads the files again, which is how the tests tell stored data from remembered data.
 * Sizes passed to the Reg calls count UTF-16 bytes, two per character here, whatever the width of
 * wchar_t.
 */
#include "win32_fixture.h"

#include "support/file_size_limit.h"
#include "support/whole_file_temporaries.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

namespace win32_registry_test {

const wchar_t* const key_path = L"Software\\Torvane\\Probing";

// Opens, reads and closes in one go. A failure and an empty value both return an empty string, so
// a caller that must tell them apart passes status.
std::wstring query(HKEY hive, const std::wstring& sub_key, LPCWSTR name, LONG* status = nullptr) {
    HKEY key = nullptr;
    LONG result = RegOpenKeyExW(hive, sub_key.c_str(), 0, KEY_READ, &key);
    wchar_t buffer[512] = {};
    if (result == ERROR_SUCCESS) {
        // Counts two bytes per character, so up to 510 characters and a terminator (1022 bytes)
        // fit; a longer value ends in ERROR_MORE_DATA.
        DWORD size = 1023;
        DWORD type = REG_NONE;
        result = RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<LPBYTE>(buffer), &size);
        if (result == ERROR_SUCCESS) {
            // ASSERT_EQ would not compile here, since it returns without a value and this function
            // returns a string.
            EXPECT_EQ(type, REG_SZ);
        }
        RegCloseKey(key);
    }
    if (status) *status = result;
    return result == ERROR_SUCCESS ? buffer : L"";
}

// Returns the status of the first call that fails, so a refused key creation and a refused write
// look the same to the caller. The key is closed whether or not the write succeeds.
LONG set_through_api(HKEY hive, const std::wstring& sub_key, LPCWSTR name, const std::wstring& value) {
    HKEY key = nullptr;
    LONG result = RegCreateKeyExW(hive, sub_key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr);
    if (result != ERROR_SUCCESS) return result;
    result = RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                            static_cast<DWORD>((value.size() + 1) * 2));
    RegCloseKey(key);
    return result;
}

TEST_F(Win32Test, QueryCountsUtf16BytesAndRefusesValuesThatDoNotFit) {
    struct row {
        std::size_t length;
        LONG status;
        DWORD size_after;
    };
    // The rows sit on both sides of the limit of 1023 bytes: 510 characters need 1022 and fit,
    // while 511 need 1024 and don't.
    for (const row& r : {row{0, ERROR_SUCCESS, 2}, row{510, ERROR_SUCCESS, 1022}, row{511, ERROR_MORE_DATA, 1024},
                         row{2000, ERROR_MORE_DATA, 4002}}) {
        SCOPED_TRACE(r.length);
        std::wstring value(r.length, L'x');
        win32::set_registry_value(HKEY_LOCAL_MACHINE, key_path, L"Directory", value);
        HKEY key = nullptr;
        ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, key_path, 0, KEY_READ, &key), ERROR_SUCCESS);

        DWORD needed = 0;
        // With no data buffer the call only reports the size needed, terminator included, and
        // succeeds.
        EXPECT_EQ(RegQueryValueExW(key, L"Directory", nullptr, nullptr, nullptr, &needed), ERROR_SUCCESS);
        EXPECT_EQ(needed, (r.length + 1) * 2);

        // Filled with a marker, so reading the value back as a string relies on the terminator the
        // query wrote.
        std::vector<wchar_t> buffer(1023 / 2 + 1, L'#');
        DWORD size = 1023;
        EXPECT_EQ(RegQueryValueExW(key, L"Directory", nullptr, nullptr, reinterpret_cast<LPBYTE>(buffer.data()), &size),
                  r.status);
        // The size is updated on failure as well, to what the value needs, so a caller can
        // allocate that much and ask again.
        EXPECT_EQ(size, r.size_after);
        if (r.status == ERROR_SUCCESS) {
            EXPECT_EQ(std::wstring(buffer.data()), value);
        }
        RegCloseKey(key);
    }
}

TEST_F(Win32Test, WritesAreRefusedWhileDenied) {
    win32::set_registry_value(HKEY_LOCAL_MACHINE, key_path, L"Directory", L"/old");
    win32::set_registry_write_denied(true);
    for (REGSAM access : {KEY_SET_VALUE, KEY_WRITE, KEY_ALL_ACCESS, KEY_CREATE_SUB_KEY}) {
        // Starts as a non-null dummy, so the check below proves that a refused open clears the
        // handle.
        HKEY key = reinterpret_cast<HKEY>(1);
        EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, key_path, 0, access, &key), ERROR_ACCESS_DENIED) << access;
        EXPECT_EQ(key, nullptr);
    }
    EXPECT_EQ(set_through_api(HKEY_LOCAL_MACHINE, key_path, L"Directory", L"/new"), ERROR_ACCESS_DENIED);
    // Writing straight to the predefined hive handle, with no open before it, is refused as well.
    EXPECT_EQ(RegSetValueExW(HKEY_LOCAL_MACHINE, L"x", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"v"), 4),
              ERROR_ACCESS_DENIED);
    EXPECT_EQ(query(HKEY_LOCAL_MACHINE, key_path, L"Directory"), L"/old");  // reading still works

    win32::set_registry_write_denied(false);
    EXPECT_EQ(set_through_api(HKEY_LOCAL_MACHINE, key_path, L"Directory", L"/new"), ERROR_SUCCESS);
    EXPECT_EQ(query(HKEY_LOCAL_MACHINE, key_path, L"Directory"), L"/new");
}

TEST_F(Win32Test, SettingNeedsAKeyOpenedForWriting) {
    win32::set_registry_value(HKEY_LOCAL_MACHINE, key_path, L"Directory", L"/old");
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, key_path, 0, KEY_READ, &key), ERROR_SUCCESS);
    // Refused because of the access the key was opened with; the same call succeeds below on a
    // handle opened with KEY_SET_VALUE.
    EXPECT_EQ(RegSetValueExW(key, L"Directory", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"/new"), 10),
              ERROR_ACCESS_DENIED);
    RegCloseKey(key);
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, key_path, 0, KEY_SET_VALUE, &key), ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExW(key, L"Directory", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"/new"), 10), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    // The first close ends the handle, so closing it again is reported as an error.
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
    EXPECT_EQ(query(HKEY_LOCAL_MACHINE, key_path, L"Directory"), L"/new");
}

TEST_F(Win32Test, OpeningAMissingKeyForSettingValuesDoesNotCreateIt) {
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, key_path, 0, KEY_SET_VALUE, &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(key, nullptr);
    EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, key_path, 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    // The parent is missing too, so the failed open for writing left no part of the path behind.
    // Creating the key below makes the parents along with it.
    EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);

    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, key_path, 0, nullptr, 0, KEY_WRITE, nullptr, &key, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    RegCloseKey(key);
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, key_path, 0, nullptr, 0, KEY_WRITE, nullptr, &key, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    RegCloseKey(key);
    EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software", 0, KEY_READ, &key), ERROR_SUCCESS);  // parents exist
    RegCloseKey(key);
}

TEST_F(Win32Test, KeysAndNamesCompareWithoutCaseAndTheEmptyNameIsTheDefault) {
    win32::set_registry_value(HKEY_LOCAL_MACHINE, L"Software\\Torvane", L"Version", L"2.1");
    win32::set_registry_value(HKEY_LOCAL_MACHINE, L"Software\\Torvane", L"", L"default");
    EXPECT_EQ(query(HKEY_LOCAL_MACHINE, L"SOFTWARE\\torvane", L"VERSION"), L"2.1");
    // Leading, doubled and trailing backslashes are ignored when a path is split into keys.
    EXPECT_EQ(query(HKEY_LOCAL_MACHINE, L"\\software\\\\Torvane\\", L"version"), L"2.1");
    EXPECT_EQ(query(HKEY_LOCAL_MACHINE, L"Software\\Torvane", nullptr), L"default");
    EXPECT_EQ(query(HKEY_LOCAL_MACHINE, L"Software\\Torvane", L""), L"default");

    LONG status = ERROR_SUCCESS;
    query(HKEY_LOCAL_MACHINE, L"Software\\Torvane", L"Missing", &status);
    EXPECT_EQ(status, ERROR_FILE_NOT_FOUND);
    query(HKEY_CLASSES_ROOT, L"Software\\Torvane", L"Version", &status);  // hives are apart
    EXPECT_EQ(status, ERROR_FILE_NOT_FOUND);

    HKEY parent = nullptr, child = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"software", 0, KEY_READ, &parent), ERROR_SUCCESS);
    ASSERT_EQ(RegOpenKeyExW(parent, L"TORVANE", 0, KEY_READ, &child), ERROR_SUCCESS);  // relative to an open key
    wchar_t buffer[8];
    // With a wchar_t of 4 bytes the buffer takes 32 bytes, and half of that is 16, the UTF-16 size
    // of its 8 characters.
    DWORD size = sizeof buffer / 2;
    EXPECT_EQ(RegQueryValueExW(child, L"Version", nullptr, nullptr, reinterpret_cast<LPBYTE>(buffer), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(std::wstring(buffer), L"2.1");
    RegCloseKey(child);
    RegCloseKey(parent);
}

TEST_F(Win32Test, SetValueReadsUtf16ByteCounts) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, key_path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const wchar_t text[] = L"abcdef";
    // 8 bytes are 4 characters without a terminator, so "abcd" is stored. The 14 bytes below are
    // all 6 characters and the terminator, which doesn't become part of the value.
    EXPECT_EQ(RegSetValueExW(key, L"Cut", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), 8), ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExW(key, L"Whole", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), 14), ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExW(key, L"Binary", 0, REG_NONE, reinterpret_cast<const BYTE*>(text), 14),
              ERROR_INVALID_PARAMETER);
    RegCloseKey(key);
    EXPECT_EQ(query(HKEY_LOCAL_MACHINE, key_path, L"Cut"), L"abcd");
    EXPECT_EQ(query(HKEY_LOCAL_MACHINE, key_path, L"Whole"), L"abcdef");
}

// Gives each test a directory path of its own, with the process id in the name so that parallel
// runs don't collide. It doesn't make the directory or set it as the registry root; each test sets
// the root itself.
class Win32RegistryFiles : public Win32Test {
protected:
    void SetUp() override {
        Win32Test::SetUp();
        root = std::filesystem::temp_directory_path() / ("win32_registry_" + std::to_string(getpid()));
        // An earlier process with the same id may have left files that would be read as registry
        // values.
        std::filesystem::remove_all(root);
    }
    void TearDown() override {
        // The base class finishes first, while the directory still exists.
        Win32Test::TearDown();
        std::filesystem::remove_all(root);
    }
    std::filesystem::path root;
};

// A hive whose file cannot be written whole (a full disk) keeps its old file, and the value or
// new key that would change it answers ERROR_WRITE_FAULT and is not set or made.
TEST_F(Win32RegistryFiles, AHiveFileThatCannotBeWrittenKeepsItsOldBytesAndFailsTheWrite) {
    win32::set_registry_root(root);
    win32::set_registry_value(HKEY_LOCAL_MACHINE, key_path, L"Directory", L"/old");
    const std::filesystem::path file = root / "HKEY_LOCAL_MACHINE.reg";
    const auto bytes = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    };
    const std::string before = bytes();
    // The 200-character key name alone goes past the 100 spare bytes allowed below, so creating
    // the key must fail just as the 4000-character value does.
    const std::wstring long_key = std::wstring(L"Software\\") + std::wstring(200, L'k');
    {
        // Leaves room for the present file and 100 bytes more. The limit is tied to this block, so
        // the checks after it run without it.
        const torvane_test::file_size_limit limit(before.size() + 100);
        EXPECT_EQ(set_through_api(HKEY_LOCAL_MACHINE, key_path, L"Directory", std::wstring(4000, L'x')),
                  ERROR_WRITE_FAULT);
        HKEY key = reinterpret_cast<HKEY>(1);
        EXPECT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, long_key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                                  nullptr),
                  ERROR_WRITE_FAULT);
        EXPECT_EQ(key, nullptr);
    }
    EXPECT_EQ(bytes(), before);
    EXPECT_TRUE(torvane_test::whole_file_temporaries(file).empty());
    // The first round asks the hive in memory, the second the one read back from the file, so
    // neither may have taken up the failed changes.
    for (const bool reloaded : {false, true}) {
        if (reloaded) win32::reload_registry();
        EXPECT_EQ(query(HKEY_LOCAL_MACHINE, key_path, L"Directory"), L"/old") << reloaded;
        HKEY key = nullptr;
        EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, long_key.c_str(), 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND)
            << reloaded;
    }
}

// A hive's file with a second name that a kill cut part way through its write in place, its
// whole new bytes in the copy beside it, is finished from the copy when the hives are read:
// every value is there, the file whole under both names and the copy gone, where the values past
// the cut were lost.
TEST_F(Win32RegistryFiles, AHiveFileCutPartWayIsReadWholeFromTheCopyBesideIt) {
    win32::set_registry_root(root);
    win32::set_registry_value(HKEY_LOCAL_MACHINE, key_path, L"Directory", L"/data");
    win32::set_registry_value(HKEY_LOCAL_MACHINE, key_path, L"Language", L"de");
    const std::filesystem::path file = root / "HKEY_LOCAL_MACHINE.reg", team = root / "team.reg";
    const std::filesystem::path copy = file.string() + ".writing-whole";
    const auto bytes = [](const std::filesystem::path& name) {
        std::ifstream in(name, std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    };
    const std::string whole = bytes(file);
    // Cutting at this name keeps the start of the file and loses the value's name and everything
    // after it.
    const std::size_t cut = whole.find("Language");
    ASSERT_NE(cut, std::string::npos);
    std::filesystem::create_hard_link(file, team);
    std::filesystem::copy_file(file, copy);
    // The order matters: the copy is made while the file is whole. Resizing then works in place,
    // so the hard link shows the cut bytes too, while the separate copy keeps all of them.
    std::filesystem::resize_file(file, cut);

    win32::reload_registry();
    EXPECT_EQ(query(HKEY_LOCAL_MACHINE, key_path, L"Language"), L"de");
    EXPECT_EQ(query(HKEY_LOCAL_MACHINE, key_path, L"Directory"), L"/data");
    EXPECT_EQ(bytes(file), whole);
    // Both names must still lead to one file. Renaming the copy over it would restore the first
    // name but leave the second with the cut bytes.
    EXPECT_TRUE(std::filesystem::equivalent(file, team));
    EXPECT_FALSE(std::filesystem::exists(copy));
}

TEST_F(Win32RegistryFiles, ValuesSurviveAReload) {
    // Mixes backslashes, one of them last, with a tab, a newline, a quote and characters outside
    // ASCII, which a text file can only give back if they are escaped and encoded properly.
    const std::wstring awkward = L"C:\\Torvane\\Data\tä\n\"€\\";
    win32::set_registry_root(root);
    ASSERT_EQ(set_through_api(HKEY_LOCAL_MACHINE, key_path, L"Directory", awkward), ERROR_SUCCESS);
    ASSERT_EQ(set_through_api(HKEY_LOCAL_MACHINE, key_path, nullptr, L"default"), ERROR_SUCCESS);
    win32::set_registry_value(HKEY_CLASSES_ROOT, L"CLSID\\{x}", L"", L"class");
    // A key without values has to be stored as well, or it would be gone after the reload.
    HKEY empty_key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Empty", 0, nullptr, 0, KEY_WRITE, nullptr, &empty_key,
                              nullptr),
              ERROR_SUCCESS);
    RegCloseKey(empty_key);
    EXPECT_TRUE(std::filesystem::exists(root / "HKEY_LOCAL_MACHINE.reg"));
    EXPECT_TRUE(std::filesystem::exists(root / "HKEY_CLASSES_ROOT.reg"));

    win32::reload_registry();
    EXPECT_EQ(query(HKEY_LOCAL_MACHINE, key_path, L"directory"), awkward);
    EXPECT_EQ(query(HKEY_LOCAL_MACHINE, key_path, L""), L"default");
    EXPECT_EQ(query(HKEY_CLASSES_ROOT, L"clsid\\{X}", nullptr), L"class");
    EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Empty", 0, KEY_READ, &empty_key), ERROR_SUCCESS);
    RegCloseKey(empty_key);

    win32::set_registry_root(std::nullopt);  // memory only: the files' values are gone
    LONG status = ERROR_SUCCESS;
    query(HKEY_LOCAL_MACHINE, key_path, L"Directory", &status);
    EXPECT_EQ(status, ERROR_FILE_NOT_FOUND);
    // Written while no root is set, so it must not reach the file, and it is replaced once the
    // root is set again.
    win32::set_registry_value(HKEY_LOCAL_MACHINE, key_path, L"Directory", L"memory");
    win32::set_registry_root(root);  // setting the root reads the files again
    EXPECT_EQ(query(HKEY_LOCAL_MACHINE, key_path, L"Directory"), awkward);
}

TEST_F(Win32RegistryFiles, ClearingEmptiesTheFiles) {
    win32::set_registry_root(root);
    win32::set_registry_value(HKEY_LOCAL_MACHINE, key_path, L"Directory", L"/data");
    // Clearing must reach the file as well as memory, or the reload would bring "/data" back.
    win32::clear_registry();
    win32::reload_registry();
    LONG status = ERROR_SUCCESS;
    query(HKEY_LOCAL_MACHINE, key_path, L"Directory", &status);
    EXPECT_EQ(status, ERROR_FILE_NOT_FOUND);
}

TEST_F(Win32Test, WithoutRootAReloadForgetsEverything) {
    win32::set_registry_value(HKEY_LOCAL_MACHINE, key_path, L"Directory", L"/data");
    EXPECT_EQ(query(HKEY_LOCAL_MACHINE, key_path, L"Directory"), L"/data");
    // With no root there are no files to read from, so the reload leaves the hives empty.
    win32::reload_registry();
    LONG status = ERROR_SUCCESS;
    query(HKEY_LOCAL_MACHINE, key_path, L"Directory", &status);
    EXPECT_EQ(status, ERROR_FILE_NOT_FOUND);
}

}  // namespace win32_registry_test
