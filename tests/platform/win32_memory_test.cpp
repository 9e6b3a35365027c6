/*
 * Checks movable global memory blocks and the IStream laid over them. A block is reached by
 * locking its handle, and a stream reads, writes and grows the same block, which it frees on its
 * last release only if it was created as owner.
 */
#include <windows.h>
#include <win32_gdi_standin.h>

#include <gtest/gtest.h>

#include <cstring>

TEST(Win32Memory, BlocksLockUnlockAndFree) {
    // The count covers the whole process, so the checks compare with this starting value and not
    // with zero.
    std::size_t before = win32::live_global_blocks();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 8);
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(win32::live_global_blocks(), before + 1);
    EXPECT_EQ(GlobalSize(memory), 8u);
    auto* bytes = static_cast<char*>(GlobalLock(memory));
    ASSERT_NE(bytes, nullptr);
    // The handle is not the address of the data, so callers have to lock it to get at the bytes.
    EXPECT_NE(static_cast<void*>(bytes), memory);
    EXPECT_EQ(bytes[7], 0);
    std::memcpy(bytes, "abcdefgh", 8);
    // Locks nest: a second lock gives the same address and needs its own unlock.
    EXPECT_EQ(GlobalLock(memory), bytes);
    EXPECT_TRUE(GlobalUnlock(memory));   // still locked once
    EXPECT_FALSE(GlobalUnlock(memory));  // now unlocked
    EXPECT_FALSE(GlobalUnlock(memory));
    EXPECT_EQ(GlobalFree(memory), nullptr);
    EXPECT_EQ(win32::live_global_blocks(), before);
    EXPECT_EQ(GlobalLock(memory), nullptr);
    // GlobalFree reports failure by handing the handle back, and success by returning null.
    EXPECT_EQ(GlobalFree(memory), memory);
}

TEST(Win32Memory, StreamReadsAndWritesTheBlock) {
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, 5);
    std::memcpy(GlobalLock(memory), "hello", 5);
    GlobalUnlock(memory);
    IStream* stream = nullptr;
    ASSERT_EQ(CreateStreamOnHGlobal(memory, FALSE, &stream), S_OK);
    char buffer[8] = {};
    ULONG read = 0;
    EXPECT_EQ(stream->Read(buffer, 3, &read), S_OK);
    EXPECT_EQ(read, 3u);
    // Only 2 of the 5 bytes asked for are left, so the read is short: S_FALSE, with the count
    // saying how many arrived.
    EXPECT_EQ(stream->Read(buffer + 3, 5, &read), S_FALSE);
    EXPECT_EQ(read, 2u);
    EXPECT_STREQ(buffer, "hello");
    ULONG written = 0;
    // Reading left the position at 5, the end of the block, so the write appends and the block
    // grows to 7 bytes.
    EXPECT_EQ(stream->Write("!!", 2, &written), S_OK);
    EXPECT_EQ(GlobalSize(memory), 7u);
    EXPECT_EQ(stream->AddRef(), 2u);
    EXPECT_EQ(stream->Release(), 1u);
    EXPECT_EQ(stream->Release(), 0u);
    // Not deleted on release: the block is still there.
    EXPECT_EQ(std::memcmp(GlobalLock(memory), "hello!!", 7), 0);
    GlobalUnlock(memory);
    EXPECT_EQ(GlobalFree(memory), nullptr);
}

TEST(Win32Memory, StreamCanOwnItsBlock) {
    std::size_t before = win32::live_global_blocks();
    IStream* stream = nullptr;
    ASSERT_EQ(CreateStreamOnHGlobal(GlobalAlloc(GMEM_MOVEABLE, 4), TRUE, &stream), S_OK);
    EXPECT_EQ(win32::live_global_blocks(), before + 1);
    stream->Release();
    EXPECT_EQ(win32::live_global_blocks(), before);

    int not_a_block = 0;
    // The pointer still holds the released stream here, so the null check below proves that a
    // failed create clears it.
    EXPECT_EQ(CreateStreamOnHGlobal(&not_a_block, FALSE, &stream), E_INVALIDARG);
    EXPECT_EQ(stream, nullptr);
    EXPECT_EQ(CreateStreamOnHGlobal(nullptr, FALSE, nullptr), E_INVALIDARG);
}
