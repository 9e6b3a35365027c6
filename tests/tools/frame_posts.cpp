/*
 * Builds a scratch document in which the probing operations are repeated once per frame, posts it
 * in one host run and cuts the output at the separators' tool changes. The ids are handed out
 * before copying, so blocks, copies and frames share one index. The remaining functions serve
 * comparisons of NC text: one reduces a document to a single operation, one replaces numbers that
 * differ between copies, and two build expected text. Mismatches in counts or pieces are reported
 * as gtest failures without throwing, so callers still get a value back.
 */
#include "frame_posts.h"

#include "document_edits.h"
#include "host_run.h"
#include "stored_operations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace frame_posts {

namespace {

namespace fs = std::filesystem;

// The group of an operation record (int32 at 1048).
int group_of(const Json::Value& entry)
{
    return document_edits::record_field(entry, 1048);
}

// An entry with a record holds its id at offset 0 of it; other entries, such as the separators
// made below, hold a plain "id", and a missing one reads as 0.
int id_of(const Json::Value& entry)
{
    return entry.isMember("record") ? document_edits::record_field(entry, 0) : entry.get("id", 0).asInt();
}

Json::Value separator(int id, int group)
{
    Json::Value operation(Json::objectValue);
    operation["id"] = id;
    operation["type"] = 1;
    operation["group"] = group;
    operation["comment"] = "frame";
    operation["tool_number"] = 99;
    operation["selected"] = true;
    return operation;
}

// The text searched for in the output to find a separator's tool change. It must agree with the
// tool_number set in separator(), or no block is found.
const std::string separator_line = "T99 M6\n";

// At `at` a label "PRB_WORD_OP_..." of the Siemens and MillPlus branches, which holds the
// operation's id: the count of the id's digits, else 0.
std::size_t operation_in_label(const std::string& block, std::size_t at)
{
    if (block.compare(at, 4, "PRB_") != 0)
        return 0;
    std::size_t i = at + 4;
    while (i < block.size() && std::isupper(static_cast<unsigned char>(block[i])))
        ++i;
    // At least one capital letter must stand between "PRB_" and the next underscore.
    if (i == at + 4 || i >= block.size() || block[i] != '_')
        return 0;
    const std::size_t first = ++i;
    while (i < block.size() && std::isdigit(static_cast<unsigned char>(block[i])))
        ++i;
    // The digits count only when an underscore closes them: "PRB_WORD_12_3" gives 2, while
    // "PRB_WORD_12" at the end of the block gives 0.
    return i > first && i < block.size() && block[i] == '_' ? i - first : 0;
}

}  // namespace

// The document is taken by value, so the edits here do not reach the caller's copy.
framed_output post_in_frames(Json::Value document, const std::string& name, const std::vector<frame>& frames,
                             const fs::path& folder, const fs::path& shared, const fs::path& written_log)
{
    std::vector<int> probing;
    for (const auto& [id, text] : stored_operations::texts(document))
        probing.push_back(id);
    int group = 0;
    int next = 1;
    for (const Json::Value& entry : document["operations"]) {
        // Ends above the highest id of the listed operations, so that no separator or copy takes
        // an id in use.
        next = std::max(next, id_of(entry) + 1);
        // The separators go into the group of the first probing operation.
        if (entry.isMember("record") && id_of(entry) == probing.front())
            group = group_of(entry);
    }
    // Each frame's copies after a separator, in the frame's post state: the copies made in one
    // pass, then put in their places.
    framed_output output;
    std::vector<std::pair<int, int>> copied_ids;
    std::vector<int> separators;
    for (std::size_t f = 0; f < frames.size(); ++f) {
        // With two frames, probing operations 5 and 8 and next at 10, the separators get 10 and
        // 13, the copies 11, 12 and 14, 15, and the closing separator 16.
        separators.push_back(next++);
        std::vector<int>& copies = output.copies.emplace_back();
        for (const int id : probing) {
            copied_ids.emplace_back(id, next);
            copies.push_back(next++);
        }
    }
    std::vector<Json::Value> copied = document_edits::operation_copies(document, copied_ids);
    if (copied.size() != copied_ids.size()) {
        ADD_FAILURE() << "an operation to post is not in the document";
        return {};
    }
    Json::Value& listed = document["operations"];
    // c runs on through all frames, as the copies come in the order of copied_ids: frame by frame,
    // and within a frame in the order of probing.
    for (std::size_t f = 0, c = 0; f < frames.size(); ++f) {
        listed.append(separator(separators[f], group));
        for (std::size_t i = 0; i < probing.size(); ++i, ++c) {
            Json::Value state(Json::arrayValue);
            for (const std::string& line : frames[f])
                state.append(line);
            copied[c]["post_state"] = state;
            listed.append(std::move(copied[c]));
        }
    }
    // A closing separator ends the last frame's block, so that output after its tool change stays
    // out of it.
    listed.append(separator(next++, group));
    // The originals go only now, since the copies are made from them.
    for (const int id : probing)
        document_edits::remove_operation(document, id);

    const fs::path file = folder / name;
    document_edits::save(document, file);
    const host_run::host_output result = host_run::post_document(file, "--no-sequence-numbers", folder, shared, written_log);
    output.err = result.err;
    output.exit_code = result.exit_code;
    // Output before the first separator belongs to no frame and is dropped.
    std::size_t at = result.out.find(separator_line);
    for (std::size_t i = 0; i < frames.size() && at != std::string::npos; ++i) {
        const std::size_t begin = at + separator_line.size();
        // The next tool change ends this block and starts the following one. When there is none,
        // the block takes the rest of the output and the loop stops, leaving fewer blocks than
        // frames if frames remain.
        at = result.out.find(separator_line, begin);
        output.blocks.push_back(result.out.substr(begin, at == std::string::npos ? std::string::npos : at - begin));
    }
    // This does not stop the function: the caller gets the blocks that were found, with err and
    // the exit code.
    EXPECT_EQ(output.blocks.size(), frames.size()) << result.out << result.err;
    return output;
}

Json::Value one_operation(const std::string& example, int kept, const fs::path& folder,
                          const std::function<void(Json::Value& cycles)>& change)
{
    Json::Value document = document_edits::scratch_example(example, folder);
    for (const auto& [id, text] : stored_operations::texts(document))
        if (id != kept)
            document_edits::remove_operation(document, id);
    Json::Value data = stored_operations::parsed(stored_operations::texts(document).at(kept));
    // An empty function leaves the cycles as they are, but they are still parsed and written
    // again.
    if (change)
        change(data);
    stored_operations::replace(document, kept, stored_operations::written(data) + "\n");
    return document;
}

// Works in two passes: the first collects the labels defined at line starts, the second copies the
// text from left to right. Each replacement moves i past what it replaced, so replaced text is
// never looked at again.
std::string numbered(const std::string& block)
{
    const auto digits_at = [&block](std::size_t at) {
        std::size_t end = at;
        while (end < block.size() && std::isdigit(static_cast<unsigned char>(block[end])))
            ++end;
        return end - at;
    };
    // The labels the block defines ("N9001 (SCRAP)"), of any range.
    std::set<std::string> defined;
    for (std::size_t line = 0; line < block.size(); line = block.find('\n', line) + 1) {
        if (block[line] == 'N' && digits_at(line + 1) > 0)
            defined.insert(block.substr(line + 1, digits_at(line + 1)));
        // After the last line break find gives npos, and npos + 1 wraps to 0, which would start
        // the loop over.
        if (block.find('\n', line) == std::string::npos)
            break;
    }
    std::string text;
    std::map<std::string, int> labels;
    for (std::size_t i = 0; i < block.size();) {
        // Keeps a match from starting inside a longer number, such as at the 1999 of 21999001.
        const bool number_start = i == 0 || !std::isdigit(static_cast<unsigned char>(block[i - 1]));
        // A defined number is a label only after an N that starts a line or after "GOTO "; the
        // same digits elsewhere, as in a coordinate, stay as they are.
        const bool label_place = i > 0 && ((block[i - 1] == 'N' && (i == 1 || block[i - 2] == '\n')) ||
                                           (i >= 5 && block.compare(i - 5, 5, "GOTO ") == 0));
        if (const std::size_t n = digits_at(i);
            number_start && label_place && n > 0 && defined.count(block.substr(i, n)) > 0) {
            // A known label keeps its number, and a new one takes the map's size before the
            // insertion, so "GOTO 9001\nN9001 (SCRAP)" becomes "GOTO L0\nNL0 (SCRAP)".
            const auto found = labels.emplace(block.substr(i, n), static_cast<int>(labels.size())).first;
            text += "L" + std::to_string(found->second);
            i += n;
        } else if (number_start && block.compare(i, 4, "1999") == 0 && i + 7 <= block.size() &&
            std::all_of(block.begin() + static_cast<long>(i), block.begin() + static_cast<long>(i + 7),
                        [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) &&
            (i + 7 == block.size() || !std::isdigit(static_cast<unsigned char>(block[i + 7]))) &&
            block.compare(i, 7, "1999999") != 0) {
            const std::string label = block.substr(i, 7);
            // The same map as above, so both kinds of label share one count and a number gets the
            // same L wherever it stands.
            const auto found = labels.emplace(label, static_cast<int>(labels.size())).first;
            text += "L" + std::to_string(found->second);
            i += 7;
        } else if (const std::size_t digits = operation_in_label(block, i); digits > 0) {
            // The search starts after "PRB_" and finds the underscore before the id:
            // "PRB_WORD_12_3" becomes "PRB_WORD_N_3".
            const std::size_t end = block.find('_', i + 4);
            text += block.substr(i, end + 1 - i) + "N";
            i = end + 1 + digits;
        } else if (block[i] == '#' && block.compare(i + 1, 1, "6") == 0 && i + 4 <= block.size() &&
                   std::isdigit(static_cast<unsigned char>(block[i + 2])) &&
                   std::isdigit(static_cast<unsigned char>(block[i + 3])) &&
                   (i + 4 == block.size() || !std::isdigit(static_cast<unsigned char>(block[i + 4])))) {
            // Exactly three digits match: #612 becomes "#6..", while #6123 is copied unchanged.
            text += "#6..";
            i += 4;
        } else {
            text += block[i++];
        }
    }
    return text;
}

std::string substituted(const std::string& text, const std::vector<std::pair<std::string, std::string>>& pieces)
{
    // Each piece is found in the text as given, then all are replaced, so that one piece's
    // replacement never takes the place of another's.
    std::vector<std::pair<std::size_t, std::size_t>> places;  // at, piece
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        const std::string& from = pieces[p].first;
        const std::size_t at = text.find(from);
        // The second search starts one character on, so an overlapping repeat also counts as a
        // second place.
        if (at == std::string::npos || text.find(from, at + 1) != std::string::npos) {
            ADD_FAILURE() << "the piece\n" << from << "does not stand once in\n" << text;
            continue;
        }
        places.emplace_back(at, p);
    }
    // The pieces may be given in any order, but the result is built from left to right.
    std::sort(places.begin(), places.end());
    std::string result;
    std::size_t done = 0;
    for (const auto& [at, p] : places) {
        // A piece starting right where the last one ended is accepted; one starting inside it is
        // reported and left out, and the earlier replacement stands.
        if (at < done) {
            ADD_FAILURE() << "the piece\n" << pieces[p].first << "overlaps another";
            continue;
        }
        result += text.substr(done, at - done) + pieces[p].second;
        done = at + pieces[p].first.size();
    }
    return result + text.substr(done);
}

std::string refusal(const std::string& title, const std::string& operation, const std::string& reason, int id,
                    int cut)
{
    // The reason is put in as given with only a line break after it, so it must bring its own
    // closing punctuation.
    return "Torvane Probing: The cycle '" + title + "' of the operation '" + operation + "' writes no NC: " + reason +
           "\ntorvane-host: the call mode 1, OP_Id " + std::to_string(id) + ", Misc " + std::to_string(cut) +
           " writes no NC\n";
}

}  // namespace frame_posts
