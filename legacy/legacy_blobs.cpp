/*
 * Takes the old data out of an operation record: the version and format from a short header text,
 * and the zipped data files as raw bytes by key. The two blob readers fill the same kind of map,
 * one from records associated with the operation, the other from a fixed area of the record;
 * choosing between them is left to the caller. The entity reader appends to a key's existing
 * bytes, while the block reader replaces those of key 1.
 */
#include "legacy/legacy_blobs.h"

#include "cam/probing_data_header.h"

#include <torvane/entities.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

namespace legacy {

namespace {

// The legacy records share the current chunks' layout, with key and sequence in place of the index.
constexpr std::size_t key_offset = offsetof(probing::cam::ChunkRecord, index);
constexpr std::size_t sequence_offset = key_offset + 4;
constexpr std::size_t payload_offset = offsetof(probing::cam::ChunkRecord, payload);
constexpr std::size_t payload_size = probing::cam::chunk_payload_size;
// Stored records keep their old layout, so a change to ChunkRecord that moves or resizes the
// payload must stop the build here.
static_assert(payload_offset == sequence_offset + 4 && payload_size == 742);

// Copies the bytes because the offset need not be aligned for a 32-bit read.
std::uint32_t read_uint32(const unsigned char* bytes)
{
    std::uint32_t value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// Text after the number is accepted, and version is left alone on failure.
bool parse_version(const std::string& line, double& version)
{
    const char* start = line.c_str();
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(start, &end);
    if (end == start || errno == ERANGE)
        return false;
    version = value;
    return true;
}

// long can be wider than int, hence the range test before the cast.
bool parse_format(const std::string& line, int& format)
{
    const char* start = line.c_str();
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(start, &end, 10);
    if (end == start || errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return false;
    format = static_cast<int>(value);
    return true;
}

}  // namespace

legacy_header read_legacy_header(const ::operation& record)
{
    legacy_header header;
    const unsigned char* area = record.legacy_header;
    const unsigned char* end = std::find(area, area + sizeof record.legacy_header, 0);
    std::string line;
    bool first = true;
    // The first line is the version and each later one the format, the last winning. "2.5\n321\n"
    // gives 2.5 and 321; without the final newline the format stays 0. A line that does not parse
    // ends the reading and keeps what was read before.
    for (const unsigned char* byte = area; byte != end; ++byte) {
        if (*byte != '\n') {
            line.push_back(static_cast<char>(*byte));
            continue;
        }
        const bool parsed = first ? parse_version(line, header.version) : parse_format(line, header.format);
        if (!parsed)
            break;
        first = false;
        line.clear();
    }
    return header;
}

void read_legacy_entity_blobs(const ::operation& record, legacy_blobs& blobs)
{
    ent scratch;
    std::memset(&scratch, 0, sizeof scratch);
    // The ordered maps do the sorting, so the records may arrive in any order.
    std::map<std::uint32_t, std::map<std::uint32_t, std::vector<char>>> groups;
    for (const ent_tp& entity : GetAllTpEntities(record.op_id, &scratch, true)) {
        probing::cam::ChunkRecord data;
        std::memcpy(&data, entity.data, sizeof data);
        if (entity.h.association != probing::cam::stored_data_association ||
            data.record_kind != probing::cam::chunk_record_kind)
            continue;
        std::vector<char>& part = groups[read_uint32(entity.data + key_offset)][read_uint32(entity.data + sequence_offset)];
        // Payloads go in whole, including whatever fills the last one; the length at the start of
        // the blob marks the real end.
        part.insert(part.end(), entity.data + payload_offset, entity.data + payload_offset + payload_size);
    }
    for (const auto& [key, parts] : groups) {
        std::vector<char>& blob = blobs[key];
        for (const auto& [sequence, part] : parts)
            blob.insert(blob.end(), part.begin(), part.end());
    }
}

void read_legacy_block_blob(const ::operation& record, legacy_blobs& blobs)
{
    blobs[1].assign(record.ancient_data, record.ancient_data + sizeof record.ancient_data);
}

}  // namespace legacy
