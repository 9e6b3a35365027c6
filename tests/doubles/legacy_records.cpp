/*
 * Turns a JSON text into the old stored form and puts it into the host's records. The text is
 * zipped in memory through minizip's file callbacks, gets its length in front, and is cut into
 * payload-sized parts, each stored as an associated record of an operation. The header text goes
 * separately into the operation's own record, which must exist by then. What cannot be written or
 * does not fit throws std::runtime_error, so a test does not go on with half its data.
 */
#include "doubles/legacy_records.h"

#include "cam/probing_data_header.h"

#include <torvane/entities.h>
#include <torvane/op_list.h>

#include <zip.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace probing::testing {

namespace {

// The callbacks below treat this as an open file. The position may stand past the end: a read
// there gives 0 bytes, and a write first grows the vector, with zeros in the gap.
struct memory_file {
    std::vector<char> bytes;
    std::size_t position = 0;
};

// minizip passes the stream returned here to the other callbacks, so handing back `opaque` makes
// them all work on the one memory_file; file name and mode are ignored.
voidpf open_file(voidpf opaque, const void*, int) { return opaque; }
uLong read_file(voidpf, voidpf stream, void* buffer, uLong size)
{
    auto* file = static_cast<memory_file*>(stream);
    // The inner min keeps the unsigned subtraction from wrapping: with 10 bytes and position 12 it
    // gives 10 - 10 = 0.
    const std::size_t count = std::min<std::size_t>(size, file->bytes.size() - std::min(file->position, file->bytes.size()));
    std::memcpy(buffer, file->bytes.data() + file->position, count);
    file->position += count;
    return static_cast<uLong>(count);
}
uLong write_file(voidpf, voidpf stream, const void* buffer, uLong size)
{
    auto* file = static_cast<memory_file*>(stream);
    // Grows only when the write passes the end. minizip seeks back to complete an entry's local
    // header, and that write must replace bytes in place and keep those after it.
    if (file->bytes.size() < file->position + size)
        file->bytes.resize(file->position + size);
    std::memcpy(file->bytes.data() + file->position, buffer, size);
    file->position += size;
    return size;
}
ZPOS64_T tell_file(voidpf, voidpf stream) { return static_cast<memory_file*>(stream)->position; }
long seek_file(voidpf, voidpf stream, ZPOS64_T offset, int origin)
{
    auto* file = static_cast<memory_file*>(stream);
    const std::size_t base = origin == ZLIB_FILEFUNC_SEEK_CUR   ? file->position
                             : origin == ZLIB_FILEFUNC_SEEK_END ? file->bytes.size()
                                                                : 0;
    file->position = base + offset;
    return 0;
}
// Nothing to release: the memory_file belongs to zip_archive, which still reads its bytes after
// the archive is closed.
int close_file(voidpf, voidpf) { return 0; }
int error_file(voidpf, voidpf) { return 0; }

}  // namespace

std::vector<char> zip_archive(const std::vector<std::pair<std::string, std::string>>& entries)
{
    memory_file file;
    zlib_filefunc64_def functions{};
    functions.zopen64_file = open_file;
    functions.zread_file = read_file;
    functions.zwrite_file = write_file;
    functions.ztell64_file = tell_file;
    functions.zseek64_file = seek_file;
    functions.zclose_file = close_file;
    functions.zerror_file = error_file;
    functions.opaque = &file;
    zipFile archive = zipOpen2_64("", APPEND_STATUS_CREATE, nullptr, &functions);
    if (archive == nullptr)
        throw std::runtime_error("zip_archive: cannot open");
    for (const auto& [name, bytes] : entries) {
        // A zeroed info takes no time from the clock, so the same entries give the same archive
        // bytes.
        zip_fileinfo info{};
        if (zipOpenNewFileInZip64(archive, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                  Z_DEFAULT_COMPRESSION, 0) != ZIP_OK ||
            zipWriteInFileInZip(archive, bytes.data(), static_cast<unsigned>(bytes.size())) != ZIP_OK ||
            zipCloseFileInZip(archive) != ZIP_OK)
            throw std::runtime_error("zip_archive: cannot write " + name);
    }
    // Closing writes the central directory, so the bytes make a complete archive only after this
    // call.
    zipClose(archive, nullptr);
    return file.bytes;
}

std::vector<char> framed(const std::vector<char>& archive)
{
    // A length of 300 (0x12C) becomes the bytes 2C 01 00 00.
    const std::uint32_t length = static_cast<std::uint32_t>(archive.size());
    std::vector<char> blob(4 + archive.size());
    for (std::size_t i = 0; i < 4; ++i)
        blob[i] = static_cast<char>((length >> (8 * i)) & 0xFF);
    std::copy(archive.begin(), archive.end(), blob.begin() + 4);
    return blob;
}

std::vector<char> legacy_data_file(const std::string& text) { return framed(zip_archive({{"Data.dat", text}})); }

void set_legacy_header(int operation_id, const std::string& text)
{
    ::operation* record = Hvn::Globals::Database::MainOpMgr().GetMainOpList().OpByID(operation_id);
    // A text exactly as long as the area is accepted and then has no zero after it.
    if (record == nullptr || text.size() > sizeof record->legacy_header)
        throw std::runtime_error("set_legacy_header: no record or text too long");
    std::memset(record->legacy_header, 0, sizeof record->legacy_header);
    std::memcpy(record->legacy_header, text.data(), text.size());
}

void store_legacy_part(int operation_id, std::uint32_t key, std::uint32_t sequence, const std::vector<char>& payload)
{
    using probing::cam::ChunkRecord;
    if (payload.size() > probing::cam::chunk_payload_size)
        throw std::runtime_error("store_legacy_part: payload too long");
    ent record;
    std::memset(&record, 0, sizeof record);
    record.h.type = host::entity_associated;
    record.h.owner = operation_id;
    ChunkRecord data;
    std::memset(&data, 0, sizeof data);
    data.operation_id = operation_id;
    data.record_kind = probing::cam::chunk_record_kind;
    const std::uint32_t key_and_sequence[2] = {key, sequence};
    // Key and sequence are copied as one block over `index`, the key first in memory.
    std::memcpy(&data.index, key_and_sequence, sizeof data.index);
    std::memcpy(data.payload, payload.data(), payload.size());
    std::memcpy(record.u.bytes, &data, sizeof data);
    DB_LIST_ENT* entry = nullptr;
    bool ok = false;
    store_ent_assoc(&record, &entry, probing::cam::stored_data_association, &ok);
    if (!ok)
        throw std::runtime_error("store_legacy_part: not stored");
}

void store_legacy_blob(int operation_id, std::uint32_t key, const std::vector<char>& blob,
                       const std::vector<std::uint32_t>& order)
{
    const std::size_t size = probing::cam::chunk_payload_size;
    // Rounds up: with parts of 742 bytes, a blob of 1500 gives 2241 / 742 = 3 parts, one of 742
    // gives 1, and an empty one gives 0, so nothing is stored.
    const std::uint32_t parts = static_cast<std::uint32_t>((blob.size() + size - 1) / size);
    std::vector<std::uint32_t> sequences = order;
    if (sequences.empty())
        for (std::uint32_t i = 0; i < parts; ++i)
            sequences.push_back(i);
    for (const std::uint32_t sequence : sequences) {
        // Both ends are clamped to the blob: of 1500 bytes, sequence 2 takes 1484 to 1500, 16
        // bytes. A sequence number beyond the blob stores a part with an empty payload.
        const std::size_t start = std::min(blob.size(), sequence * size);
        const std::size_t end = std::min(blob.size(), start + size);
        store_legacy_part(operation_id, key, sequence, std::vector<char>(blob.begin() + start, blob.begin() + end));
    }
}

void remove_stored_records(int operation_id) { tp_del_all(operation_id, false, false); }

}  // namespace probing::testing
