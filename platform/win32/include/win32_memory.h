// Global memory blocks and streams over them, as the Win32 stand-in gives them (reached
// through <windows.h>).
//
// GlobalAlloc gives a handle to a heap block (GMEM_MOVEABLE or fixed; GMEM_ZEROINIT zeroes
// it, other blocks start zeroed too); GlobalLock gives its bytes and counts the lock,
// GlobalUnlock counts it down (FALSE once the count is 0); GlobalFree releases the block
// (null on success, the handle back when it is unknown). Unknown handles give null and 0.
// A stream reads from and writes to its block from a position that starts at 0; with
// delete_on_release the block is freed with the stream's last Release.
#pragma once

#include <windows.h>

using SIZE_T = std::size_t;
using ULONG = std::uint32_t;

constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
constexpr HRESULT S_FALSE = 1;

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
LPVOID GlobalLock(HGLOBAL memory);
BOOL GlobalUnlock(HGLOBAL memory);
HGLOBAL GlobalFree(HGLOBAL memory);
SIZE_T GlobalSize(HGLOBAL memory);

// The part of the COM stream interface that readers of images use.
struct IStream {
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;
    // Copies up to `size` bytes from the position on; S_FALSE when fewer were left.
    virtual HRESULT Read(void* buffer, ULONG size, ULONG* read) = 0;
    // Writes at the position, growing the block when needed.
    virtual HRESULT Write(const void* data, ULONG size, ULONG* written) = 0;

protected:
    ~IStream() = default;
};

// A stream over `memory` (a new empty block when null); E_INVALIDARG for an unknown block
// or a null out pointer.
HRESULT CreateStreamOnHGlobal(HGLOBAL memory, BOOL delete_on_release, IStream** stream);
