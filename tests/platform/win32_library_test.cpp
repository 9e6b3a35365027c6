/*
 * Checks module loading by name, function lookup and counted unloading against the system's math
 * library, along with the error text each load leaves behind. An entry function that counts its
 * calls shows whether a load ran it.
 */
#include "win32_fixture.h"

namespace win32_library_test {

// Shared by the whole program, so a test sets it to zero before relying on it.
int entry_calls = 0;
BOOL counting_entry(HINSTANCE, DWORD, LPVOID) {
    ++entry_calls;
    return TRUE;
}

TEST_F(Win32Test, MissingFilesAndUnknownModulesGiveNothing) {
    EXPECT_EQ(LoadLibraryW(L"/nonexistent/libTorvaneMissing.so"), nullptr);
    EXPECT_EQ(win32::library_load_error(),
              "/nonexistent/libTorvaneMissing.so: cannot open shared object file: No such file or directory");
    EXPECT_EQ(LoadLibraryW(L""), nullptr);
    EXPECT_EQ(win32::library_load_error(), "no file named");
    EXPECT_EQ(LoadLibraryW(nullptr), nullptr);
    EXPECT_EQ(GetProcAddress(nullptr, "m_version"), nullptr);
    EXPECT_EQ(FreeLibrary(nullptr), FALSE);
}

// A system library announces nothing: it loads without any entry, even when a stale
// announcement was left before the load.
TEST_F(Win32Test, ALibraryThatAnnouncesNothingLoadsWithoutEntry) {
    entry_calls = 0;
    win32::announce_module(counting_entry, nullptr, 0);
    HMODULE module = LoadLibraryW(L"libm.so.6");
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(win32::library_load_error(), "") << "a load that gives a module has no error";
    EXPECT_EQ(entry_calls, 0);
    EXPECT_NE(GetProcAddress(module, "cos"), nullptr);
    EXPECT_EQ(GetProcAddress(module, "no_such_function"), nullptr);
    EXPECT_EQ(GetProcAddress(module, nullptr), nullptr);

    wchar_t buffer[MAX_PATH];
    // The length leaves out the terminator, and the name is the one passed to the load, not a
    // resolved path.
    EXPECT_EQ(GetModuleFileNameW(module, buffer, MAX_PATH), 9u);
    EXPECT_EQ(std::wstring(buffer), L"libm.so.6");

    HMODULE again = LoadLibraryW(L"libm.so.6");  // counted load of the same module
    EXPECT_EQ(again, module);
    EXPECT_EQ(FreeLibrary(again), TRUE);
    // Two loads need two frees: the handle still works after the first and is dead after the
    // second, when a further free answers FALSE.
    EXPECT_NE(GetProcAddress(module, "cos"), nullptr);
    EXPECT_EQ(FreeLibrary(module), TRUE);
    EXPECT_EQ(GetProcAddress(module, "cos"), nullptr);
    EXPECT_EQ(FreeLibrary(module), FALSE);
    EXPECT_EQ(entry_calls, 0);
}

}  // namespace win32_library_test
