// Label and sequence numbers from one range, remembered by key.
//
// The pool hands out lower, lower + 1, ... up to upper - 2 and then starts again at lower;
// upper - 1 is never handed out and upper is the program-end label (0 neither, where the
// control reserves it). A program gives each label number once: one that draws more labels
// than the range gives refuses the call that draws past it (program_shortage), so the start
// again never reaches a number the program holds. A range that is reversed or negative is
// refused where it is typed, and by a posting call that reads it (label_range_problem,
// read_since_count); one that gives fewer labels than a posting call draws refuses that call
// (the count below).
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace probing {

// Why a restart-id range from `lower` to `upper` cannot give labels at all; empty when it can.
std::wstring label_range_problem(std::int64_t lower, std::int64_t upper);

class label_pool {
public:
    // The next free number, which is then used up: a label of the program.
    std::uint64_t next_label();
    // The next number of the range as next_label gives it, counted as no label of the program
    // (a named label's suffix, a preview's sequence number).
    std::uint64_t next_number();
    // The number given to the key before, else the next free number, remembered for the key.
    std::uint64_t label_for(const std::wstring& key);
    // The current label, next, without using it up; it reads the range as a draw does.
    std::uint64_t current();
    // The program-end label, upper; it reads the range as a draw does.
    std::uint64_t end_label();
    // Forgets every key and restarts the range at `lower`.
    void reset(std::uint64_t lower, std::uint64_t upper);
    // A new program: forgets every key and starts counting the program's labels.
    void begin_program();
    // How many numbers the range hands out before it starts again.
    std::uint64_t capacity() const;
    // "500 to 505".
    std::wstring range_text() const;
    // Starts counting the distinct labels drawn: each number next_label hands out, and each key
    // label_for is asked for once.
    void begin_count();
    // Why the labels drawn since begin_count cannot all have numbers of their own ("it gives 4
    // labels where ... draws 5"), `drawer` naming who drew them; empty when they can.
    std::wstring shortage(const std::wstring& drawer) const;
    // Whether a label was drawn, or the current or the end label read, since begin_count.
    bool read_since_count() const;
    // Takes back what was drawn since begin_count, for a call whose output is left out: its
    // numbers are handed out again and its keys forgotten.
    void give_back();
    // Why the labels the program has drawn cannot all have numbers of their own ("it gives 4
    // labels where the program draws 5 with ..."), `drawer` naming the last; empty when they can.
    std::wstring program_shortage(const std::wstring& drawer) const;

    std::map<std::wstring, std::uint64_t> labels;
    std::uint64_t lower = 0;
    std::uint64_t upper = 999999999;
    std::uint64_t next = 0;
    // The control gives label 0 a meaning of its own (the end of a subprogram): never handed out.
    bool zero_reserved = false;

private:
    std::uint64_t drawn_ = 0;
    std::uint64_t program_drawn_ = 0;
    std::uint64_t next_at_count_ = 0;
    std::uint64_t program_drawn_at_count_ = 0;
    std::vector<std::wstring> keys_since_count_;
    bool read_ = false;
    std::set<std::wstring> counted_keys_;
};

}  // namespace probing
