// Label and sequence numbers from one range, remembered by key.
//
// The pool hands out lower, lower + 1, ... up to upper - 2 and then starts again at lower;
// upper - 1 is never handed out and upper is the program-end label. After the restart a
// number may already belong to an older key: the pool does not check. A range that is
// reversed or negative is refused where it is typed, and by a posting call that reads it
// (label_range_problem, read_since_count); one that gives fewer labels than a posting call
// draws refuses that call (the count below).
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace probing {

// Why a restart-id range from `lower` to `upper` cannot give labels at all; empty when it can.
std::wstring label_range_problem(std::int64_t lower, std::int64_t upper);

class label_pool {
public:
    // The next free number, which is then used up.
    std::uint64_t next_label();
    // The number given to the key before, else the next free number, remembered for the key.
    std::uint64_t label_for(const std::wstring& key);
    // The current label, next, without using it up; it reads the range as a draw does.
    std::uint64_t current();
    // The program-end label, upper; it reads the range as a draw does.
    std::uint64_t end_label();
    // Forgets every key and restarts the range at `lower`.
    void reset(std::uint64_t lower, std::uint64_t upper);
    // How many numbers the range hands out before it starts again.
    std::uint64_t capacity() const;
    // Starts counting the distinct labels drawn: each number next_label hands out, and each key
    // label_for is asked for once.
    void begin_count();
    // Why the labels drawn since begin_count cannot all have numbers of their own ("it gives 4
    // labels where ... draws 5"), `drawer` naming who drew them; empty when they can.
    std::wstring shortage(const std::wstring& drawer) const;
    // Whether a label was drawn, or the current or the end label read, since begin_count.
    bool read_since_count() const;

    std::map<std::wstring, std::uint64_t> labels;
    std::uint64_t lower = 0;
    std::uint64_t upper = 999999999;
    std::uint64_t next = 0;

private:
    std::uint64_t drawn_ = 0;
    bool read_ = false;
    std::set<std::wstring> counted_keys_;
};

}  // namespace probing
