// The layouts of a probing operation's stored data: the header in the operation record's
// hookin area and the data area of the chunk and geometry records.
#pragma once

#include <torvane/operation.h>
#include <torvane/records.h>

#include <cstddef>
#include <cstdint>

namespace probing::cam {

// Written into bytes 0 to 447 of the 470-byte hookin area; the rest of the area is zero.
struct ProbingDataHeader {
    std::int32_t kind = -1;          // 2
    std::int32_t operation_id = -1;  // the operation whose data this is
    std::int32_t anchor_id = -1;     // entity id of the anchor point; -1 when none
    std::int32_t version[4] = {-1, -1, -1, -1};  // 25, 7, 3, 2018
    unsigned char reserved[420] = {};
};
static_assert(sizeof(ProbingDataHeader) == 448);
static_assert(offsetof(ProbingDataHeader, anchor_id) == 8 && offsetof(ProbingDataHeader, reserved) == 28);
static_assert(sizeof(::operation::hookin_data) == 470);

constexpr std::int32_t probing_data_kind = 2;
constexpr std::int32_t probing_data_version[4] = {25, 7, 3, 2018};
constexpr std::int32_t stored_data_association = 2;
constexpr std::int16_t chunk_record_kind = 36;
constexpr std::int16_t geometry_record_kind = 9;
constexpr std::size_t chunk_payload_size = 742;

// The first 1568 data bytes of a chunk record (a geometry record has no index and payload).
struct ChunkRecord {
    std::int32_t operation_id;    // 0
    std::int32_t entity_id;       // 4: the anchor's, or the referenced point's
    unsigned char zero_8[4];
    std::int32_t entity_type;     // 12: first int32 of that entity's record
    std::int32_t zero_16;
    unsigned char zero_20[4];
    DB_LIST_ENT* entity_entry;    // 24: zero, never read: a saved record holds no memory address
    unsigned char operation_bytes[8];  // 32: bytes 32 to 39 of the operation's own entity record
    std::int16_t record_kind;     // 40: 36 chunk, 9 geometry
    unsigned char zero_42[22];
    std::uint64_t index;          // 64: 1 for the first chunk
    unsigned char payload[chunk_payload_size];  // 72: zero after the chunk's text
    unsigned char zero_814[754];
};
static_assert(sizeof(DB_LIST_ENT*) == 8);
static_assert(sizeof(ChunkRecord) == 1568 && sizeof(ChunkRecord) == sizeof(ent_tp::data));
static_assert(offsetof(ChunkRecord, entity_type) == 12 && offsetof(ChunkRecord, entity_entry) == 24);
static_assert(offsetof(ChunkRecord, operation_bytes) == 32 && offsetof(ChunkRecord, record_kind) == 40);
static_assert(offsetof(ChunkRecord, index) == 64 && offsetof(ChunkRecord, payload) == 72);
static_assert(offsetof(ChunkRecord, zero_814) == 814);

}  // namespace probing::cam
