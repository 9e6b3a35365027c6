// The host's operation record and the posting globals.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

// Host operation record, 12104 bytes. The members below are the fields the add-in reads or
// writes, at their fixed offsets; every other byte is `reserved_*`. Members are native
// integers, which is the records' little-endian layout (asserted below); fields that lie inside
// a larger area (the tool block, the view records) are read with host::get_field at their
// offset (tool_number_offset and the others below).
struct operation {
    std::int32_t op_id;            // assigned by operation_manager code 2
    std::int16_t type;             // 16 add-in record, 19 companion, 17 manual entry, ...
    char16_t comment[120];
    unsigned char reserved_246[18];
    std::int32_t stored_records;   // counts chunk and geometry records written
    unsigned char reserved_268[8];
    unsigned char flag_276;
    unsigned char selected;
    unsigned char reserved_278;
    unsigned char flag_279;
    unsigned char reserved_280[49];
    unsigned char new_mark;        // 1 from creation until the first save
    unsigned char reserved_330[14];
    unsigned char state;           // the host's display state byte
    unsigned char reserved_345[15];
    unsigned char has_companion;
    unsigned char reserved_361[681];
    unsigned char host_flag;
    unsigned char reserved_1043;
    unsigned char tip_flag;
    unsigned char reserved_1045[3];
    std::int32_t group_id;         // the operation group holding the record
    unsigned char reserved_1052[62];
    unsigned char flag_1114;
    unsigned char reserved_1115[13];
    unsigned char tool_block[1024];  // first int32: tool number
    std::int16_t word_2152;
    unsigned char reserved_2154[6];
    unsigned char views[3][176];   // view records; layout in views.h
    unsigned char misc_values_manual;  // the automatic misc values flag, inverted
    unsigned char reserved_2689[3];
    std::int32_t misc_integers[10];
    unsigned char reserved_2732[4];
    double misc_reals[10];
    unsigned char reserved_2816[104];
    unsigned char flag_2920;
    unsigned char reserved_2921[241];
    std::int16_t word_3162;
    unsigned char reserved_3164[828];
    unsigned char work_type;
    unsigned char reserved_3993[295];
    std::uint64_t change_stamp;    // raised by every store (operation_manager code 2)
    unsigned char reserved_4296[1488];
    unsigned char tool_assembly[16];  // GUID of the probe tool's assembly
    unsigned char reserved_5800[6];
    unsigned char flag_5806;
    unsigned char reserved_5807[13];
    std::int32_t axis_combination_id;
    char16_t name[60];
    char16_t addin_file[40];       // "TorvaneProbing.dll" on the add-in's records
    char16_t parameter_entry[20];
    char16_t reserved_entry_6064[20];
    char16_t geometry_entry[20];
    char16_t reserved_entry_6144[20];
    char16_t regenerate_entry[20];  // empty: the host regenerates the operation itself
    unsigned char hookin_data[470];
    unsigned char reserved_6694[42];
    unsigned char legacy_header[147];
    unsigned char reserved_6883[82];
    unsigned char link_json[215];
    unsigned char ancient_data[3000];
    unsigned char reserved_10180[1924];
};

namespace host {
// Fields inside the tool block and the view records.
constexpr std::size_t tool_number_offset = 1128;
constexpr std::size_t diameter_offset_number_offset = 1168;
constexpr std::size_t length_offset_number_offset = 1172;
constexpr std::size_t tool_block_word_1200_offset = 1200;
constexpr std::size_t companion_plane_field_offsets[] = {2264, 2306, 2440, 2482, 2616};
// The operation's plane number (int16) inside the first view record.
constexpr std::size_t plane_number_offset = 2264;
}  // namespace host

static_assert(std::endian::native == std::endian::little, "members mirror the little-endian record");
static_assert(sizeof(operation) == 12104);
static_assert(offsetof(operation, op_id) == 0);
static_assert(offsetof(operation, type) == 4);
static_assert(offsetof(operation, comment) == 6);
static_assert(offsetof(operation, stored_records) == 264);
static_assert(offsetof(operation, flag_276) == 276);
static_assert(offsetof(operation, state) == 344);
static_assert(offsetof(operation, selected) == 277);
static_assert(offsetof(operation, flag_279) == 279);
static_assert(offsetof(operation, new_mark) == 329);
static_assert(offsetof(operation, has_companion) == 360);
static_assert(offsetof(operation, host_flag) == 1042);
static_assert(offsetof(operation, tip_flag) == 1044);
static_assert(offsetof(operation, group_id) == 1048);
static_assert(offsetof(operation, flag_1114) == 1114);
static_assert(offsetof(operation, tool_block) == 1128 && sizeof(operation::tool_block) == 1024);
static_assert(offsetof(operation, word_2152) == 2152);
static_assert(offsetof(operation, views) == 2160 && sizeof(operation::views[0]) == 176);
static_assert(offsetof(operation, views) + 176 == 2336 && offsetof(operation, views) + 352 == 2512);
static_assert(host::plane_number_offset >= offsetof(operation, views) &&
              host::plane_number_offset + 2 <= offsetof(operation, views) + 176);
static_assert(offsetof(operation, misc_values_manual) == 2688);
static_assert(offsetof(operation, misc_integers) == 2692);
static_assert(offsetof(operation, misc_reals) == 2736);
static_assert(offsetof(operation, flag_2920) == 2920);
static_assert(offsetof(operation, word_3162) == 3162);
static_assert(offsetof(operation, work_type) == 3992);
static_assert(offsetof(operation, change_stamp) == 4288);
static_assert(offsetof(operation, tool_assembly) == 5784);
static_assert(offsetof(operation, flag_5806) == 5806);
static_assert(offsetof(operation, axis_combination_id) == 5820);
static_assert(offsetof(operation, name) == 5824 && sizeof(operation::name) == 120);
static_assert(offsetof(operation, addin_file) == 5944 && sizeof(operation::addin_file) == 80);
static_assert(offsetof(operation, parameter_entry) == 6024);
static_assert(offsetof(operation, reserved_entry_6064) == 6064);
static_assert(offsetof(operation, geometry_entry) == 6104);
static_assert(offsetof(operation, reserved_entry_6144) == 6144);
static_assert(offsetof(operation, regenerate_entry) == 6184 && sizeof(operation::regenerate_entry) == 40);
static_assert(offsetof(operation, hookin_data) == 6224);
static_assert(offsetof(operation, reserved_6694) == 6694);
static_assert(offsetof(operation, legacy_header) == 6736);
static_assert(offsetof(operation, link_json) == 6965);
static_assert(offsetof(operation, ancient_data) == 7180 && sizeof(operation::ancient_data) == 3000);

// Non-zero while the host posts.
extern std::int16_t post_mode;
// Rows of 256 wide characters: mode, operation id, Misc.
constexpr std::size_t post_arg_rows = 3;
constexpr std::size_t post_arg_length = 256;
extern wchar_t post_args[post_arg_rows][post_arg_length];
static_assert(sizeof(post_args[0]) == post_arg_length * sizeof(wchar_t));
// The host's current operation.
extern operation cur_op;
