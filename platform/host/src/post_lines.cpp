/*
 * Keeps post state lines per operation id in one process-wide map; storing an empty list erases
 * the entry, so readers see it like an id that was never set.
 */
#include "document_parts.h"

#include <torvane/post_lines.h>

#include <map>

namespace host {
namespace {

std::map<int, std::vector<std::string>>& lines_by_operation()
{
    static std::map<int, std::vector<std::string>> lines;
    return lines;
}

}  // namespace

const std::vector<std::string>& post_state_lines(int operation_id)
{
    // Static, so the reference returned for an unknown id outlives the call.
    static const std::vector<std::string> none;
    const auto found = lines_by_operation().find(operation_id);
    return found == lines_by_operation().end() ? none : found->second;
}

void set_post_state_lines(int operation_id, std::vector<std::string> lines)
{
    if (lines.empty())
        lines_by_operation().erase(operation_id);
    else
        lines_by_operation()[operation_id] = std::move(lines);
}

void reset_post_lines() { lines_by_operation().clear(); }

}  // namespace host
