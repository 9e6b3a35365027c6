// The add-in library as a module of the host process.
#pragma once

#include <windows.h>

// The instance handle received at process attach; null before and after.
HMODULE module_handle();

// The library's entry point.
BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);
