#include <afx_standin.h>

namespace {
std::vector<HINSTANCE>& freed() {
    static std::vector<HINSTANCE> list;
    return list;
}
}  // namespace

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module) {
    if (module == nullptr) return FALSE;
    state.hModule = module;
    state.hResource = module;
    state.bInitialized = TRUE;
    return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL) { state = AFX_EXTENSION_MODULE{}; }

BOOL AfxFreeLibrary(HINSTANCE module) {
    freed().push_back(module);
    return TRUE;
}

namespace afx {
const std::vector<HINSTANCE>& freed_libraries() { return freed(); }
void clear_freed_libraries() { freed().clear(); }
}  // namespace afx
