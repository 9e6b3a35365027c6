// Every frame kind on a document's probing operations, lathes included: the plane's offsets, its
// turns 90, 180 and -90, each axis mirrored alone, X and Y mirrored together and every axis scaled
// by 2, each kind posted with the offsets 0, o and 2o (o = (3, 20, 100)), with every tolerance
// switched on, every validation condition each cycle offers given an action (so its branch and
// update lines post) and every result it offers ticked (so its result lines post), as the program
// says what each stored cycle offers (its control made from the example's post, the cycle from its
// stored data). The law needs no word table: each number of each line is affine in the offset;
// under the plain offsets it moves by 0 or by one axis's offset, which names the axis of a
// position; in every other kind it moves as the kind takes that axis's offset (turned, then times
// the factors; times their signs alone for a cycle the program says takes no axis factors, as the
// mill cycles), or, where the control turns its own plane or takes the shift alone, as under the
// plain offsets; at a quarter turn a line's two words along the plane may trade the move as the
// pair turned; a number that does not move under the plain offsets moves in no kind. A kind that
// cannot set a value refuses the cycle by name: the reason names the kind (or the shift), the post
// exits 1, the same cycles are refused at each offset, and the kind posts what the document
// without those cycles posts but the host's own moves.
#pragma once

#include <json/value.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace frame_kinds {

struct switched_counts {
    int cycles = 0;
    int made = 0;          // made by the program, their validation and results switched as it offers them
    int conditions = 0;    // validation conditions given an action
    int results = 0;       // results ticked
    int shift_alone = 0;   // cycles whose control takes the frame's shift alone
    int axis_factors = 0;  // cycles that take the axis factors' scale (the lathes')
    int offering = 0;      // sweeps whose cycles offer validation or results
    int posting = 0;       // of those, the sweeps whose validation and results post lines of their own
};

struct law_counts {
    int lines = 0;
    int numbers = 0;
    int positions = 0;     // numbers that move under the plain offsets
    int compared = 0;      // numbers of a kind compared with the plain offsets'
    std::map<std::string, int> moved;  // by kind, the positions compared
    std::set<std::string> refusing;    // the kinds that refused a cycle by name
    int refused = 0;       // cycles refused by name, with the kind's NC checked without them
};

// The kinds but the plain offsets, by name.
std::vector<std::string> framed_kinds();

// The probing operations of `document` (a scratch copy of the bundled example `example`, its
// posts and machines beside it in `folder`) switched on and posted in every kind, held to the law;
// `shared`: the runs' shared folder (none: the one the test runs with).
void sweep(Json::Value document, const std::string& example, const std::filesystem::path& folder,
           const std::filesystem::path& shared, law_counts& counts, switched_counts& switched);

// The new operations `document` holds, made from the menus of the machine of the bundled example
// `example` (one of `machines`), swept as `sweep` does: every kind posts or refuses by name, and
// some position is compared; two operations a post. Under the sanitizers one post of one machine
// in 9 of `machines`.
void sweep_new_operations(const Json::Value& document, const std::string& example,
                          const std::vector<std::string>& machines, const std::filesystem::path& folder,
                          const std::filesystem::path& shared);

}  // namespace frame_kinds
