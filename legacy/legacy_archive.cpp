/*
 * Unzips one entry out of bytes held in memory by giving minizip callbacks that work on a
 * memory_archive instead of a file. extract_legacy_data_file checks the length prefix, opens the
 * archive over the caller's bytes without copying them, walks to the first entry with the wanted
 * name and has read_current_entry inflate it. The callbacks reach the memory_archive through a
 * plain pointer, so it must live until unzClose has returned. Failures give an empty vector, the
 * same result as an empty entry.
 */
#include "legacy/legacy_archive.h"

#include <unzip.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>

namespace legacy {

namespace {

// Deflate gives at most about 1032 bytes per compressed byte.
constexpr std::uint64_t deflate_ratio_limit = 1032;

// A view of the caller's bytes with a read position; it owns nothing.
struct memory_archive {
    const char* bytes;
    std::uint64_t size;
    std::uint64_t position = 0;
};

// The opaque pointer already is the memory_archive, so it serves as the stream and the name is
// ignored.
voidpf open_memory(voidpf opaque, const void*, int) { return opaque; }

uLong read_memory(voidpf, voidpf stream, void* buffer, uLong size)
{
    auto* archive = static_cast<memory_archive*>(stream);
    // The position is capped at the size so that the subtraction cannot wrap; at the end the count
    // is 0.
    const std::uint64_t available = archive->size - std::min(archive->position, archive->size);
    const std::uint64_t count = std::min<std::uint64_t>(size, available);
    std::memcpy(buffer, archive->bytes + archive->position, count);
    archive->position += count;
    return static_cast<uLong>(count);
}

uLong write_memory(voidpf, voidpf, const void*, uLong) { return 0; }

ZPOS64_T tell_memory(voidpf, voidpf stream) { return static_cast<memory_archive*>(stream)->position; }

long seek_memory(voidpf, voidpf stream, ZPOS64_T offset, int origin)
{
    auto* archive = static_cast<memory_archive*>(stream);
    std::uint64_t base = 0;
    if (origin == ZLIB_FILEFUNC_SEEK_CUR)
        base = archive->position;
    else if (origin == ZLIB_FILEFUNC_SEEK_END)
        base = archive->size;
    // The offset is tested alone first so that the sum cannot wrap. With size 100 and position 90,
    // a relative seek by 20 would reach 110 and fails, leaving the position as it was.
    if (offset > archive->size || base + offset > archive->size)
        return -1;
    archive->position = base + offset;
    return 0;
}

// Nothing to release: the bytes belong to the caller.
int close_memory(voidpf, voidpf) { return 0; }
int error_memory(voidpf, voidpf) { return 0; }

// The whole stored name must match, so an entry inside a folder is not found.
bool is_data_file_name(const char* name)
{
    constexpr char wanted[] = "data.dat";
    std::size_t i = 0;
    for (; name[i] != '\0' && wanted[i] != '\0'; ++i) {
        char c = name[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != wanted[i])
            return false;
    }
    return name[i] == '\0' && wanted[i] == '\0';
}

// Inflates the archive's current entry; no bytes when it fails or overruns its stated size.
std::vector<char> read_current_entry(unzFile archive, const unz_file_info64& info)
{
    const std::uint64_t size = info.uncompressed_size;
    const bool stored = info.compression_method == 0;
    // For 100 deflated bytes the limit is 100 * 1032 + 64 = 103264; a stored entry cannot exceed
    // its compressed size.
    const std::uint64_t reachable = stored ? info.compressed_size : info.compressed_size * deflate_ratio_limit + 64;
    if (size > legacy_entry_size_cap || size > reachable)
        return {};
    std::vector<char> bytes;
    try {
        bytes.resize(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        return {};
    }
    if (unzOpenCurrentFile(archive) != UNZ_OK)
        return {};
    const int read = size == 0 ? 0 : unzReadCurrentFile(archive, bytes.data(), static_cast<unsigned>(size));
    char extra = 0;
    // Asks for one byte more: 0 means the entry ends where its stated size says. Having read to
    // the end also lets unzCloseCurrentFile report a checksum mismatch.
    const int beyond = unzReadCurrentFile(archive, &extra, 1);
    const int closed = unzCloseCurrentFile(archive);
    if (read < 0 || static_cast<std::uint64_t>(read) != size || beyond != 0 || closed != UNZ_OK)
        return {};
    return bytes;
}

}  // namespace

std::vector<char> extract_legacy_data_file(const std::vector<char>& blob)
{
    if (blob.size() < 4)
        return {};
    std::uint32_t length = 0;
    // Lowest byte first: 10 02 00 00 (hex) gives 0x210, that is 528.
    for (int i = 3; i >= 0; --i)
        length = (length << 8) | static_cast<unsigned char>(blob[static_cast<std::size_t>(i)]);
    // The blob may be longer than the archive; bytes after the stated length are left out.
    if (length > blob.size() - 4)
        return {};
    memory_archive memory{blob.data() + 4, length};
    zlib_filefunc64_def functions{};
    functions.zopen64_file = open_memory;
    functions.zread_file = read_memory;
    functions.zwrite_file = write_memory;
    functions.ztell64_file = tell_memory;
    functions.zseek64_file = seek_memory;
    functions.zclose_file = close_memory;
    functions.zerror_file = error_memory;
    functions.opaque = &memory;
    unzFile archive = unzOpen2_64("", &functions);
    if (archive == nullptr)
        return {};
    std::vector<char> bytes;
    for (int status = unzGoToFirstFile(archive); status == UNZ_OK; status = unzGoToNextFile(archive)) {
        unz_file_info64 info{};
        char name[256] = {};
        if (unzGetCurrentFileInfo64(archive, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK)
            break;
        // minizip ends the name with a NUL only when it fits the buffer, so the length is tested
        // before the name is read.
        if (info.size_filename < sizeof name && is_data_file_name(name)) {
            bytes = read_current_entry(archive, info);
            // The first match decides, even when reading it failed.
            break;
        }
    }
    unzClose(archive);
    return bytes;
}

}  // namespace legacy
