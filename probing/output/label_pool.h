// Label and sequence numbers from one range, remembered by key.
//
// The pool hands out lower, lower + 1, ... up to upper - 2 and then starts again at lower;
// upper - 1 is never handed out and upper is the program-end label. After the restart a
// number may already belong to an older key: the pool does not check. A range too narrow for
// one block's labels is refused where it is typed and where it is read for posting
// (label_range_problem).
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace probing {

// A branch block draws its outcome labels and its continue label together (four at most) and
// may jump back to its operation's label: a range must hand out this many numbers for none of
// them to share one.
inline constexpr std::int64_t labels_a_block_needs = 5;

// Why a restart-id range from `lower` to `upper` cannot give a block's labels; empty when it
// can.
std::wstring label_range_problem(std::int64_t lower, std::int64_t upper);

class label_pool {
public:
    // The next free number, which is then used up.
    std::uint64_t next_label();
    // The number given to the key before, else the next free number, remembered for the key.
    std::uint64_t label_for(const std::wstring& key);
    // Forgets every key and restarts the range at `lower`.
    void reset(std::uint64_t lower, std::uint64_t upper);

    std::map<std::wstring, std::uint64_t> labels;
    std::uint64_t lower = 0;
    std::uint64_t upper = 999999999;
    std::uint64_t next = 0;
};

}  // namespace probing
