#include "nc_renderer.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

std::string own_comment(std::string text)
{
    for (char& c : text) {
        if (c == '\r' || c == '\n')
            c = ' ';
        else if (c == '(')
            c = '[';
        else if (c == ')')
            c = ']';
    }
    return "(" + text + ")";
}

std::vector<std::string> declaration_comments(const std::vector<prbnci_item>& items)
{
    std::vector<std::string> comments;
    std::string key, value, label;
    for (const prbnci_item& item : items) {
        if (item.status)
            continue;
        switch (item.code) {
        case 10500: key = value = label = ""; break;
        case 10503: key = item.value; break;
        case 10504: value = item.value; break;
        case 10505: label = item.value; break;
        case 10699: comments.push_back(own_comment("VAR " + key + " = " + value + " \"" + label + "\"")); break;
        default: break;
        }
    }
    return comments;
}

void nc_renderer::render(const std::vector<prbnci_item>& items)
{
    at_line_start_ = false;
    no_space_ = false;
    for (const prbnci_item& item : items) {
        if (item.status)
            continue;
        switch (item.code) {
        case 9200:
            if (sequence_numbers_) {
                line_ += "N" + std::to_string(next_number_++);
                numbered_ = true;
                at_line_start_ = false;
            } else {
                at_line_start_ = line_.empty();
            }
            line_open_ = true;
            break;
        case 9203: no_space_ = true; break;
        case 9205:
            at_line_start_ = false;
            line_open_ = true;
            break;
        case 9206: {
            const long blanks = std::strtol(std::string(item.value).c_str(), nullptr, 10);
            line_.append(static_cast<std::size_t>(std::max(0L, blanks)), ' ');
            line_open_ = true;
            break;
        }
        case 9207:
            if (!no_space_ && !at_line_start_)
                line_ += ' ';
            line_ += item.value;
            no_space_ = false;
            at_line_start_ = false;
            line_open_ = true;
            break;
        case 9204:
            emit();
            at_line_start_ = true;
            break;
        default: break;
        }
    }
    if (line_open_)
        emit();
}

void nc_renderer::own_line(const std::string& line)
{
    if (line_open_)
        emit();
    text_ += line + "\n";
}

std::string nc_renderer::number_clash() const
{
    const auto first = own_numbers_.begin();
    if (!sequence_numbers_ || first == own_numbers_.end() || first->first >= next_number_)
        return {};
    return "the sequence number N" + std::to_string(first->first) + " is the number of the block '" + first->second +
           "' as well: the sequence numbers run N1 to N" + std::to_string(next_number_ - 1);
}

void nc_renderer::emit()
{
    // A block's own number: "N" and digits after its blanks, then its end, a blank, "(" or ";".
    const std::size_t at = line_.find_first_not_of(' ');
    if (!numbered_ && at != std::string::npos && line_[at] == 'N') {
        const char* digits = line_.data() + at + 1;
        const char* end = line_.data() + line_.size();
        long number = 0;
        const auto [past, error] = std::from_chars(digits, end, number);
        if (error == std::errc() && *digits >= '0' && *digits <= '9' && (past == end || *past == ' ' || *past == '(' || *past == ';'))
            own_numbers_.try_emplace(number, line_.substr(at));
    }
    text_ += line_ + "\n";
    line_.clear();
    numbered_ = false;
    line_open_ = false;
}
