// Why a cycle makes no toolpath, in words for the user: the check that refuses it notes the
// reason while the operation builds the cycle's section inside a toolpath_refusal, and the
// operation keeps it for the box that says why it cannot be saved.
#pragma once

#include <string>

namespace probing {
namespace cycle {
class parameter;
}

class toolpath_refusal {
public:
    toolpath_refusal();
    ~toolpath_refusal();
    toolpath_refusal(const toolpath_refusal&) = delete;
    toolpath_refusal& operator=(const toolpath_refusal&) = delete;

    // The first reason noted while this was the innermost one; empty when none was.
    const std::wstring& why() const { return why_; }

private:
    friend void note_toolpath_refusal(const std::wstring& why);
    std::wstring why_;
    toolpath_refusal* outer_;
};

// Keeps `why` in the innermost toolpath_refusal unless it holds a reason already; nothing
// outside one.
void note_toolpath_refusal(const std::wstring& why);
// The note of a clearance height not above the measuring height: both labels and values.
void note_clearance_refusal(const cycle::parameter& measuring, const cycle::parameter& clearance);
// The note of a distance not above 0: its label and value.
void note_distance_refusal(const cycle::parameter& distance);
// The note of two rows whose values `why` refuses: both labels and values, then `why`.
void note_rows_refusal(const cycle::parameter& first, const cycle::parameter& second, const std::wstring& why);

}  // namespace probing
