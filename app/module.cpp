/*
 * Holds the library's module handle from process attach to detach, and ties the MFC extension
 * module and the process-wide objects to that span.
 */
#include "app/module.h"

#include "app/gate_controller.h"
#include "app/translator.h"

#include <afxwin.h>

namespace {

AFX_EXTENSION_MODULE extension_module;
HMODULE held_module = nullptr;

}  // namespace

HMODULE module_handle() { return held_module; }

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        if (!instance || !AfxInitExtensionModule(extension_module, instance))
            return FALSE;
        held_module = instance;
        return TRUE;
    case DLL_PROCESS_DETACH:
        // The controller and the translator are released first, while the extension module is
        // still initialised and the handle still set.
        forget_gate_controller();
        probing::delete_global_translator();
        if (held_module) {
            AfxFreeLibrary(held_module);
            held_module = nullptr;
        }
        AfxTermExtensionModule(extension_module);
        return TRUE;
    default:
        return TRUE;
    }
}
