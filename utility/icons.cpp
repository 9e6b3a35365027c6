#include "utility/icons.h"

#include "utility/resource_bytes.h"

#include <cstring>

namespace utility {

bool with_png_resource(HMODULE module, const wchar_t* name, const std::function<bool(Gdiplus::GpBitmap*)>& use) {
    DWORD size = 0;
    const void* bytes = resource_bytes(module, name, L"PNG", size);
    if (!bytes) return false;
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!memory) return false;
    void* target = GlobalLock(memory);
    if (!target) {
        GlobalFree(memory);
        return false;
    }
    std::memcpy(target, bytes, size);
    GlobalUnlock(memory);

    bool used = false;
    IStream* stream = nullptr;
    if (CreateStreamOnHGlobal(memory, FALSE, &stream) == S_OK) {
        Gdiplus::GpBitmap* bitmap = nullptr;
        if (GdipCreateBitmapFromStream(stream, &bitmap) == Gdiplus::Ok) {
            used = use(bitmap);
            GdipDisposeImage(bitmap);
        }
        stream->Release();
    }
    GlobalFree(memory);
    return used;
}

bool load_png_icon(HMODULE module, UINT id, HICON& icon) {
    if (!module) return false;
    return with_png_resource(module, MAKEINTRESOURCEW(id), [&icon](Gdiplus::GpBitmap* bitmap) {
        HICON made = nullptr;
        if (GdipCreateHICONFromBitmap(bitmap, &made) != Gdiplus::Ok) return false;
        icon = made;
        return true;
    });
}

}  // namespace utility
