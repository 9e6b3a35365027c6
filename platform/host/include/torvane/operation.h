// The host's operation record and the posting globals.
#pragma once

#include <cstddef>
#include <cstdint>

// Host operation record: 12104 bytes; the operation id is the first 32-bit field.
// Only the id is read so far; the rest is opaque bytes.
struct operation {
    std::int32_t op_id;
    unsigned char rest[12100];
};
static_assert(sizeof(operation) == 12104);
static_assert(offsetof(operation, op_id) == 0);

// Non-zero while the host posts.
extern std::int16_t post_mode;
// Rows of 256 wide characters: mode, operation id, Misc.
constexpr std::size_t post_arg_rows = 3;
constexpr std::size_t post_arg_length = 256;
extern wchar_t post_args[post_arg_rows][post_arg_length];
static_assert(sizeof(post_args[0]) == post_arg_length * sizeof(wchar_t));
// The host's current operation.
extern operation cur_op;
