/*
 * Finds a PNG resource, copies its bytes into global memory, and has GDI+ decode them through a
 * stream into an icon. GDI+ must already be started when load_png_icon is called.
 */
#include "app/icons.h"

#include <gdiplus.h>

#include <cstring>

namespace utility {

namespace {

// The bytes of a resource, or null.
const void* resource_bytes(HMODULE module, UINT id, DWORD& size) {
    HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(id), L"PNG");
    if (!resource) return nullptr;
    HGLOBAL data = LoadResource(module, resource);
    if (!data) return nullptr;
    size = SizeofResource(module, resource);
    // The pointer refers to the module's own image: it is not freed, and holds only while the
    // module stays loaded.
    return LockResource(data);
}

// A picture decoder reads from a stream over movable global memory.
bool icon_from_bytes(const void* bytes, DWORD size, HICON& icon) {
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!memory) return false;
    void* target = GlobalLock(memory);
    if (!target) {
        GlobalFree(memory);
        return false;
    }
    std::memcpy(target, bytes, size);
    GlobalUnlock(memory);

    Gdiplus::Status status = Gdiplus::GenericError;
    IStream* stream = nullptr;
    // FALSE keeps the memory ours when the stream is released, hence the GlobalFree below on every
    // path.
    if (CreateStreamOnHGlobal(memory, FALSE, &stream) == S_OK) {
        Gdiplus::GpBitmap* bitmap = nullptr;
        status = GdipCreateBitmapFromStream(stream, &bitmap);
        if (status == Gdiplus::Ok) {
            HICON made = nullptr;
            status = GdipCreateHICONFromBitmap(bitmap, &made);
            if (status == Gdiplus::Ok) icon = made;
            // The bitmap may read from the stream as long as it lives, so it goes first, then the
            // stream, then the memory.
            GdipDisposeImage(bitmap);
        }
        stream->Release();
    }
    GlobalFree(memory);
    return status == Gdiplus::Ok;
}

}  // namespace

bool load_png_icon(HMODULE module, UINT id, HICON& icon) {
    if (!module) return false;
    DWORD size = 0;
    const void* bytes = resource_bytes(module, id, size);
    return bytes && icon_from_bytes(bytes, size, icon);
}

}  // namespace utility
