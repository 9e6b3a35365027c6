// The host's NCI: per operation an ordered list of nci_bin records and a dirty mark.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

// One NCI record, 6368 bytes. Codes 0 to 3 are moves (0 rapid, 1 linear, 2 and 3 arcs); other
// codes are header records, which use the bytes from offset 32 on for their own fields (read
// them with host::get_field).
struct nci_bin {
    std::int16_t code;
    unsigned char reserved_2[2];
    std::int32_t op_id;
    unsigned char reserved_8[4];
    unsigned char byte_12;
    unsigned char reserved_13[11];
    std::int32_t size;      // bnci_bytes(code, 0)
    unsigned char reserved_28[4];
    std::int16_t word_32;
    std::int16_t word_34;
    unsigned char reserved_36[4];
    double end[3];          // x, y, z of a move's end point
    double params[4];       // 64: feed (rapid -2) or arc centre x; 72: 0 or centre y;
                            // 80: arc centre z; 88: arc feed
    std::int32_t word_96;
    unsigned char rest[6268];
};
static_assert(sizeof(nci_bin) == 6368);
static_assert(offsetof(nci_bin, code) == 0 && offsetof(nci_bin, op_id) == 4 && offsetof(nci_bin, byte_12) == 12);
static_assert(offsetof(nci_bin, size) == 24 && offsetof(nci_bin, word_32) == 32 && offsetof(nci_bin, word_34) == 34);
static_assert(offsetof(nci_bin, end) == 40 && offsetof(nci_bin, params) == 64 && offsetof(nci_bin, word_96) == 96);

// The size of a record of a code. Every code has the one record size, 6368.
int bnci_bytes(int code, int flag);

// An in-memory buffer of NCI records for one operation, owned by its maker; records added are
// never moved, however many there are.
class CBnciReadWrite {
public:
    explicit CBnciReadWrite(int operation_id) : operation_id_(operation_id) {}
    void Add(const nci_bin& record) { records_.push_back(record); }
    int GetSize() const { return static_cast<int>(records_.size()); }
    nci_bin GetAt(int index) const { return records_.at(static_cast<std::size_t>(index)); }
    int operation_id() const { return operation_id_; }

private:
    int operation_id_;
    std::deque<nci_bin> records_;
};

// Reads and writes an operation's NCI in sessions. `position` is the caller's cursor; `ok` the
// result. Functions:
//   3  begins a session: position 0, the pending buffer emptied, `record` kept as the
//      session's start record;
//   5, 2 do nothing (ok);
//   0  copies the next header record into `record` and moves on; ok tells whether there was
//      one. A read gives only the header: the records before the first move (codes 0 to 3),
//      so that rewriting what was read and new moves does not repeat old moves. An NCI that
//      is empty, or dirty (code 21 of operation_manager) since its last write, reads as the
//      fresh header of the operation's plane (below), so that a regeneration after a plane
//      change never reads a header that names the old plane;
//   11 ends a read (ok);
//   1  appends `record` to the pending buffer;
//   4  makes the pending buffer the operation's NCI and clears its dirty mark.
// Fails (ok false) for an operation that is not listed, an unknown function, or a write
// function (3, 1, 4) while host::fail_nci_writes is on.
//
// The fresh header (stand-in rule): the records 1011, 1013, 1014, 1016, 1017, 20010, 20011,
// 20012, 20013 and 1002, each with its code, the operation id and its size, made from the
// plane that the operation's view record at 2160 names (its plane id, views.h):
//   20010, 20012  the plane's name, 20011, 20013 its second text: UTF-16 at 32, up to 121
//                 characters and a zero;
//   1016          16-bit: plane id at 112, work offset at 74, view number at 40 (the view of
//                 the plane's matrix, TorvanePlanes::GetShortViewNo); doubles at 48, 56, 64:
//                 the origin in the plane's view coordinates;
//   1013          16-bit view number at 58; doubles at 64, 72, 80: the same origin;
//   1014, 1017    the plane's rows, nine doubles from 32, row by row.
// When the record names no listed plane, the header carries the view record's own view
// number, rows and origin (turned into its view coordinates), plane id 0, work offset -1 and
// empty texts. 1011 and 1002 carry nothing else.
void nci_manager(int operation_id, int function, nci_bin* record, long* position, bool* ok);

namespace host {

const std::vector<nci_bin>& nci_records(int operation_id);  // empty when none
void set_nci_records(int operation_id, std::vector<nci_bin> records);
bool nci_dirty(int operation_id);
void set_nci_dirty(int operation_id, bool dirty);
// The start record of the operation's last write session (zero when none).
nci_bin nci_session_start(int operation_id);
// Removes the operation's NCI, dirty mark and session.
void erase_nci(int operation_id);
// Operations that have NCI records, ascending.
std::vector<int> nci_operation_ids();
void fail_nci_writes(bool on);
// The function codes of every nci_manager call since the document was reset or the list
// emptied, in call order (failed calls too).
const std::vector<int>& nci_calls();
void clear_nci_calls();

}  // namespace host
