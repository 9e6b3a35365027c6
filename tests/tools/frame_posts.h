// One torvane-host post of a scratch copy of an example in several frames: each probing operation
// copied once for each frame, the copies posted with that frame's post state, and an operation of
// the tool 99 before each frame's copies, so that one host run gives every frame's NC and its
// output splits into one block per frame.
#pragma once

#include <json/value.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace frame_posts {

// The lines of the post state, one frame.
using frame = std::vector<std::string>;

struct framed_output {
    // One per frame, in order: the NC lines of its copies after the separator's tool change.
    std::vector<std::string> blocks;
    std::string err;
    int exit_code = 0;
    // The copies of the document's probing operation `id` posted in frame `f`: their ids, one a
    // frame, each probing operation's after the other in the document's order.
    std::vector<std::vector<int>> copies;
};

// `document` (a scratch copy, its posts and machines beside it in `folder`) saved as `name` and
// posted with the frames; its own probing operations are removed, their copies posted. `shared`:
// the run's shared folder (none: the one the test runs with). With `written_log`: posted with
// the test variant, which logs the NC text it writes there (host_run::post_document).
framed_output post_in_frames(Json::Value document, const std::string& name, const std::vector<frame>& frames,
                             const std::filesystem::path& folder, const std::filesystem::path& shared = {},
                             const std::filesystem::path& written_log = {});

// The bundled example `example` copied into `folder` with only its probing operation `kept`, the
// stored cycles of that operation changed by `change`.
Json::Value one_operation(const std::string& example, int kept, const std::filesystem::path& folder,
                          const std::function<void(Json::Value& cycles)>& change = {});

// The block with each label number of the range 1999000 to 1999998, and each label it defines
// (a line "N9001 ..."), written L0, L1, ... in the order of its first use, each result variable #600 to #699 written #6.. and the operation id in
// a branch label "PRB_WORD_ID_..." written N, so that the copies of one operation post the same
// text.
std::string numbered(const std::string& block);

// The text with each piece replaced: `from` must stand in the text as given exactly once (a
// whole line or more), the pieces apart; a failure names the piece.
std::string substituted(const std::string& text, const std::vector<std::pair<std::string, std::string>>& pieces);

// "Torvane Probing: The cycle 'TITLE' of the operation 'OPERATION' writes no NC: REASON", then
// "torvane-host: the call mode 1, OP_Id ID, Misc CUT writes no NC", each ending its line.
std::string refusal(const std::string& title, const std::string& operation, const std::string& reason, int id,
                    int cut);

}  // namespace frame_posts
