// A sweep over every bundled example of the Heidenhain (the DMG MORI Heidenhain cycles with
// them), MillPlus, Roeders, Renishaw mill (Fanuc macro), Siemens, DMG MORI (ISO), KineticControl
// and Okuma controls: each posted through torvane-host (frame_posts) at frame 0 and under
// the plane's offsets (10, 20, 0), (0, 0, 20) and (10, 20, 30), and every word of every line
// checked against the frame. What each word is comes from the program: the format and role its
// writer writes it in (the test variant's log), and the Heidenhain Q parameters' positions from
// their definitions; a control's table adds only the geometry a word cannot carry. A position on
// X, Y or Z takes the offset on its axis; every other word (a size, an angle, a distance, a
// number, a direction) posts as at frame 0, and so does every line the table does not read (the
// host's own moves, the branches, the titles). The same frames take every entry of
// these machines' cycle menus, made as a user makes it, but the few listed with why; the menus
// are read to show that none is left out. Every example and every menu entry is turned besides,
// the sizes along X and Y trading axes at a quarter turn and every other word checked as the
// turn writes it (an axis it names, a variable of an axis, a direction code, a setpoint, an
// angle; the same where it stays), and the lathes' mirrored in each axis and scaled (the
// positions scaled, no size, each level the same distance off its scaled face, the probe's
// radius read from a post with wider probes); a mill's menu entries also take its axis factors
// (X and Y mirrored as the half turn, each axis mirrored alone refused by name, a scale left out).
#include <gtest/gtest.h>

#include <json/value.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <vector>

#include "app/settings.h"
#include "document_edits.h"
#include "frame_kinds.h"
#include "frame_posts.h"
#include "host_run.h"
#include "new_operations.h"
#include "probing/cnc_definition/base.h"
#include "probing/cycle/parameter.h"
#include "probing/output/written_observer.h"
#include "probing/probe_cycle.h"
#include "probing/probing_extension/base.h"
#include "probing/registry.h"
#include "script_steps.h"
#include "stored_operations.h"
#include "support/test_paths.h"
#include "tolerance_bands.h"
#include "window_run.h"

namespace frame_offset_sweep_test {

// The axis (0 X, 1 Y, 2 Z) a word is a position on, or -1 for a word that stays.
constexpr int stays = -1;

// A line cut into its words: the text between the numbers, and each number with its address
// (the letters, digits and '=' before it, "X1=" or "Q263") and the axis the table gives it.
struct word {
    std::string address;
    std::string number;
    int axis = stays;
    int sign = 1;  // -1 for a word written as the opposite of its coordinate (a vertical lathe's Y)
    bool displacement = false;  // along `axis`, no position: the factor moves it, the offset not
    bool angle = false;         // a direction in the plane, in degrees
    double below = 0;           // a face at this distance below its feature's position along `axis`
    // The distance between two positions along this axis (the C-axis touches'), no position:
    // the factor's size scales it, a mirror and the offset not.
    int distance_along = stays;
    bool keeps_address = false;  // a one-letter address that names no axis (Makino's H)
    // A size along one axis (a corner's spacing I or J): in a turn the same number, which
    // before_turn puts in the word of the axis the turn takes it to.
    bool size = false;
    probing::written_role role = probing::written_role::none;  // as its writer gives it (take_roles)
};
struct cut_line {
    std::vector<std::string> texts;  // one more than the words: before, between and after them
    std::vector<word> words;
};

bool starts_number(const std::string& line, std::size_t i)
{
    const auto digit = [&](std::size_t at) {
        return at < line.size() && std::isdigit(static_cast<unsigned char>(line[at]));
    };
    const auto unsigned_number = [&](std::size_t at) {
        return digit(at) || (at < line.size() && line[at] == '.' && digit(at + 1));  // "12.5", ".0000"
    };
    return unsigned_number(i) || ((line[i] == '-' || line[i] == '+') && unsigned_number(i + 1));
}

// The numbers of a line, each with the letters (and digits before '=') just before it; a digit
// run that ends at '=' belongs to the address ("X1=", "S1=").
cut_line cut(const std::string& line)
{
    cut_line result;
    std::string text, address;
    for (std::size_t i = 0; i < line.size();) {
        if (std::isalpha(static_cast<unsigned char>(line[i])) || line[i] == '=' || line[i] == '$') {
            address += line[i];
            text += line[i++];
            continue;
        }
        if (!address.empty() && std::isdigit(static_cast<unsigned char>(line[i]))) {
            std::size_t end = i;
            while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end])))
                ++end;
            if (end < line.size() && line[end] == '=') {
                address += line.substr(i, end - i);
                text += line.substr(i, end - i);
                i = end;
                continue;
            }
        }
        if (starts_number(line, i)) {
            std::size_t end = i + 1;
            while (end < line.size() && (std::isdigit(static_cast<unsigned char>(line[end])) || line[end] == '.'))
                ++end;
            result.texts.push_back(text);
            result.words.push_back({address, line.substr(i, end - i)});
            text.clear();
            address.clear();
            i = end;
            continue;
        }
        address.clear();
        text += line[i++];
    }
    result.texts.push_back(text);
    return result;
}

int letter_axis(char letter)
{
    switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'X': return 0;
    case 'Y': return 1;
    case 'Z': return 2;
    default: return stays;
    }
}

// A Heidenhain position along the axis the cycle measures on (Q272), as the program names it.
constexpr int on_measuring_axis = 3;

int axis_of(probing::cycle::position_role role)
{
    switch (role) {
    case probing::cycle::position_role::x: return 0;
    case probing::cycle::position_role::y: return 1;
    case probing::cycle::position_role::z: return 2;
    case probing::cycle::position_role::measuring_axis: return on_measuring_axis;
    default: return stays;
    }
}

// The text of a tag of a post file's probing section ("<controlname>heidenhain</controlname>").
std::wstring tag_text(const std::string& post, const std::string& tag)
{
    const std::string open = "<" + tag + ">";
    const std::size_t from = post.find(open);
    const std::size_t to = from == std::string::npos ? from : post.find("</" + tag + ">", from);
    if (to == std::string::npos)
        return {};
    const std::string text = post.substr(from + open.size(), to - from - open.size());
    return {text.begin(), text.end()};
}

// Which Q parameter of a Heidenhain cycle is a position, as the program says: each parameter's
// position role from its definition, read from the cycles of every controller an example's
// Heidenhain post names (with its extension's cycles), by cycle number and by key ("Q263").
struct program_positions {
    std::map<int, std::map<std::wstring, int>> by_cycle;
    std::map<std::wstring, std::set<int>> by_key;  // every answer the cycles holding the key give
};

const program_positions& heidenhain_positions()
{
    static const program_positions positions = [] {
        program_positions made;
        const std::filesystem::path posts = std::filesystem::path(torvane_test::source_dir()) / "examples" / "posts";
        for (const auto& entry : std::filesystem::directory_iterator(posts)) {
            const std::string post = host_run::slurp(entry.path());
            ProbingAppSettings settings;
            settings.post.control_name = tag_text(post, "controlname");
            if (!settings.post.control_name.starts_with(L"heidenhain"))
                continue;
            settings.post.control_sub_name = tag_text(post, "controlsubname");
            settings.post.control_version = tag_text(post, "controlversion");
            std::shared_ptr<probing::cnc_definition::base> controller;
            EXPECT_TRUE(probing::create_cnc_definition(settings, controller)) << entry.path();
            if (!controller)
                continue;
            // Each prototype's working cycle, as a new operation makes it: its parameters are the
            // ones it posts.
            std::vector<std::pair<std::wstring, const probing::probing_extension::prototype_list*>> lists = {
                {L"", &controller->cycles}, {L"", &controller->surface_cycles}, {L"", &controller->calibration_cycles}};
            for (const auto& extension : controller->extensions)
                for (const auto* list :
                     {&extension->cycles(), &extension->surface_cycles(), &extension->calibration_cycles()})
                    lists.emplace_back(extension->id(), list);
            for (const auto& [definition_id, list] : lists)
                for (const auto& prototype : *list) {
                    std::shared_ptr<probing::probe_cycle> cycle;
                    probing::create_cycle(controller, cycle, definition_id, prototype->id, 0);
                    if (!cycle)
                        continue;
                    for (const auto& parameter : cycle->parameters)
                        if (parameter->key.starts_with(L"Q")) {
                            made.by_cycle[cycle->number][parameter->key] = axis_of(parameter->position);
                            made.by_key[parameter->key].insert(axis_of(parameter->position));
                        }
                }
        }
        EXPECT_FALSE(made.by_cycle.empty()) << "no Heidenhain cycle from the examples' posts";
        return made;
    }();
    return positions;
}

// The axis the program says the Q parameter `key` of the cycle is a position along (its cycle's
// answer; for a line of no known cycle, the one answer of every cycle holding the key), or stays.
int heidenhain_axis(int cycle, const std::string& key)
{
    const program_positions& positions = heidenhain_positions();
    const std::wstring wide(key.begin(), key.end());
    if (const auto found = positions.by_cycle.find(cycle); found != positions.by_cycle.end())
        if (const auto in_cycle = found->second.find(wide); in_cycle != found->second.end())
            return in_cycle->second;
    const auto answers = positions.by_key.find(wide);
    if (answers == positions.by_key.end())
        return stays;
    EXPECT_EQ(answers->second.size(), 1u) << key << " of no cycle the program gives, after cycle " << cycle;
    return *answers->second.begin();
}

std::vector<std::string> lines_of(const std::string& block);

// What the program says of each word it writes: the format id it writes the word in
// (probing/output/written_observer.h: 2 a coordinate, 3 an angle, 4 a real, ...; 0 a word of a
// text it writes as it is), read from the test variant's log of a post. Kept for the lines of
// frame 0's blocks, by the line as `numbered` writes it; a word of such a line the add-in did not
// write (the host's) is not_written.
constexpr int not_written = -1;
constexpr int coordinate_format = 2;

struct written_words {
    std::map<std::string, std::vector<int>> formats;  // of each word of the line
    // The role its writer gives each word of the line (written_observer.h), none for a word it
    // gave none or did not write.
    std::map<std::string, std::vector<probing::written_role>> roles;
    std::set<std::string> twofold;  // lines written twice with other formats or roles
};
written_words program_words;

// The text a cut line was cut from.
std::string joined(const cut_line& line)
{
    std::string text = line.texts[0];
    for (std::size_t i = 0; i < line.words.size(); ++i)
        text += line.words[i].number + line.texts[i + 1];
    return text;
}

// The post's log (host_run::post_document) read against frame 0's blocks, the first the post
// writes: their lines aligned with the lines the add-in wrote (the longest run of the same words in
// order, so that a host's move written as the add-in's next one is not taken for it), each
// aligned line's words taking their formats; a line of none (the host's) takes no format.
void learn_written(const std::filesystem::path& log, const std::vector<std::string>& blocks)
{
    program_words = {};
    // The add-in's lines, each as its words' texts ("X20."), formats and roles.
    struct written_word {
        std::string text;
        int format = 0;
        probing::written_role role = probing::written_role::none;
    };
    std::vector<std::vector<written_word>> written(1);
    std::istringstream in(host_run::slurp(log));
    std::vector<written_word> pieces;
    for (std::string line; std::getline(in, line);) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos)
            continue;
        const int format = std::atoi(line.c_str());
        if (tab + 1 != line.size()) {
            pieces.push_back({line.substr(tab + 1)});
        } else if (format != 0 && !pieces.empty()) {
            // The piece before was a word in this format, with the role after it ("4 1").
            pieces.back().format = format;
            if (const std::size_t blank = line.find(' '); blank < tab)
                pieces.back().role = static_cast<probing::written_role>(std::atoi(line.c_str() + blank + 1));
        } else if (format == 0) {
            // A word whose value is a variable or an expression ("X#135") is a text. A number
            // written with no address after a text ending in letters is glued to them: the
            // custom cycles write a template's "X" as a text, then its group's number; Makino's
            // bands "#120GT" and their bound. So is the sign a text ends in ("90.-" and "50."
            // read "90." and "-50."), unless the number has a sign of its own.
            std::string letters;
            for (const written_word& each : pieces) {
                const cut_line piece = cut(each.text);
                const bool one =
                    piece.words.size() == 1 && piece.words[0].address + piece.words[0].number == each.text;
                for (const word& w : piece.words) {
                    std::string glued = one && each.format != 0 && w.address.empty() ? letters : "";
                    if (!glued.empty() && (glued.back() == '-' || glued.back() == '+') &&
                        (w.number[0] == '-' || w.number[0] == '+'))
                        glued.clear();
                    written.back().push_back({glued + w.address + w.number, one ? each.format : 0,
                                              one ? each.role : probing::written_role::none});
                }
                const cut_line tail = cut(each.text + "0");
                const std::string& last = tail.words.back().number;
                letters = each.format != 0                  ? ""
                          : last == "0"                     ? tail.words.back().address
                          : last == "-0" || last == "+0" ? tail.words.back().address + last.substr(0, 1)
                                                            : "";
            }
            pieces.clear();
            written.emplace_back();
        }
    }
    EXPECT_GT(written.size(), 1u) << "no line in the add-in's log " << log;
    // Frame 0's lines, each as its words' texts and its line as numbered.
    std::vector<std::vector<std::string>> posted;
    std::vector<std::string> names;
    for (const std::string& block : blocks) {
        const std::vector<std::string> raw = lines_of(block), numbered = lines_of(frame_posts::numbered(block));
        for (std::size_t l = 0; l < raw.size() && l < numbered.size(); ++l) {
            posted.emplace_back();
            for (const word& w : cut(raw[l]).words)
                posted.back().push_back(w.address + w.number);
            names.push_back(numbered[l]);
        }
    }
    const auto same = [&](std::size_t p, std::size_t w) {
        return !posted[p].empty() && written[w].size() == posted[p].size() &&
               std::equal(posted[p].begin(), posted[p].end(), written[w].begin(),
                          [](const std::string& t, const written_word& piece) { return t == piece.text; });
    };
    // The longest common run of the posted and the written lines, from the end.
    const std::size_t n = posted.size(), m = written.size();
    std::vector<std::uint32_t> longest((n + 1) * (m + 1), 0);
    const auto at = [&](std::size_t p, std::size_t w) -> std::uint32_t& { return longest[p * (m + 1) + w]; };
    for (std::size_t p = n; p-- > 0;)
        for (std::size_t w = m; w-- > 0;)
            at(p, w) = same(p, w) ? at(p + 1, w + 1) + 1 : std::max(at(p + 1, w), at(p, w + 1));
    for (std::size_t p = 0, w = 0; p < n; ++p) {
        std::vector<int> formats(posted[p].size(), not_written);
        std::vector<probing::written_role> roles(posted[p].size(), probing::written_role::none);
        // Written lines skipped while that keeps the longest run; a posted line left is the host's.
        while (w < m && !same(p, w) && at(p, w + 1) >= at(p + 1, w))
            ++w;
        if (w < m && same(p, w)) {
            for (std::size_t i = 0; i < formats.size(); ++i) {
                formats[i] = written[w][i].format;
                roles[i] = written[w][i].role;
            }
            ++w;
        }
        if (cut(names[p]).words.size() != formats.size())
            continue;
        // A host's line of the same text as one the add-in writes takes the add-in's formats.
        const auto host = [](const std::vector<int>& f) {
            return std::all_of(f.begin(), f.end(), [](int each) { return each == not_written; });
        };
        const auto [found, added] = program_words.formats.emplace(names[p], formats);
        std::vector<probing::written_role>& kept = program_words.roles[names[p]];
        if (added || host(found->second)) {
            found->second = formats;
            kept = roles;
        } else if (!host(formats) && (found->second != formats || kept != roles)) {
            program_words.twofold.insert(names[p]);
        }
    }
}

// The program's format of each word of a line of frame 0's block; a failure when it gave none.
const std::vector<int>* written_formats(const cut_line& line)
{
    const std::string text = joined(line);
    const auto found = program_words.formats.find(text);
    if (found == program_words.formats.end() || program_words.twofold.contains(text)) {
        ADD_FAILURE() << "the program gave no one format for the words of " << text;
        return nullptr;
    }
    return &found->second;
}

// The role its writer gives each word of a line of frame 0's block (written_formats must have
// found the line).
const std::vector<probing::written_role>& written_roles(const cut_line& line)
{
    return program_words.roles.at(joined(line));
}

// The axis a word the program writes as a coordinate is a position along: its letter's; K, the
// macros' measuring height, along Z. Any other word stays; a word the program did not write fails.
int program_axis(const cut_line& line, std::size_t w, const std::vector<int>& formats)
{
    const word& each = line.words[w];
    if (formats[w] == not_written) {
        ADD_FAILURE() << "the program wrote no word " << each.address << each.number << " of " << joined(line);
        return stays;
    }
    // A coordinate its writer says is a size, a displacement, an angle or a plain value is none.
    if (formats[w] != coordinate_format || written_roles(line).at(w) != probing::written_role::none)
        return stays;
    const int axis = each.address == "K" ? 2 : each.address.size() == 1 ? letter_axis(each.address[0]) : stays;
    EXPECT_NE(axis, stays) << "a coordinate on no axis: " << each.address << " of " << joined(line);
    return axis;
}

// The words of a line from the `from`th on, as their writer gives their roles: a size marked (a
// turn trades it: trade_written_sizes), a displacement along its axis (no offset moves it, a turn
// turns it, a factor scales it), a direction angle.
void take_roles(cut_line& line, std::size_t from)
{
    using probing::written_role;
    const std::vector<written_role>& roles = written_roles(line);
    for (std::size_t i = from; i < line.words.size() && i < roles.size(); ++i) {
        word& w = line.words[i];
        w.role = roles[i];
        switch (w.role) {
        case written_role::size_x:
        case written_role::size_y:
        case written_role::size_z: w.size = true; break;
        case written_role::displacement_x:
        case written_role::displacement_y:
        case written_role::displacement_z:
            w.axis = static_cast<int>(w.role) - static_cast<int>(written_role::displacement_x);
            w.displacement = true;
            break;
        case written_role::angle: w.angle = true; break;
        case written_role::value:
        case written_role::none: break;
        }
    }
}

// The words of a line from the `from`th on as the program writes them: a coordinate with no role
// a position (program_axis), every word its writer's role (take_roles); false where the program
// gave no formats for the line.
bool read_program_words(cut_line& line, std::size_t from)
{
    const std::vector<int>* formats = written_formats(line);
    if (!formats)
        return false;
    for (std::size_t i = from; i < line.words.size(); ++i)
        line.words[i].axis = program_axis(line, i, *formats);
    take_roles(line, from);
    return true;
}

// A quarter turn's trade of the sizes the program wrote along X and Y: the two trade their
// numbers, one written alone moves to the word of the other axis (`letters`: each pair of the
// addresses of a size along X and along Y).
void trade_written_sizes(cut_line& line, int a, const std::vector<std::pair<std::string, std::string>>& letters)
{
    using probing::written_role;
    if (a == 180)
        return;
    word *along_x = nullptr, *along_y = nullptr;
    for (word& w : line.words) {
        if (w.role == written_role::size_x && !along_x)
            along_x = &w;
        if (w.role == written_role::size_y && !along_y)
            along_y = &w;
    }
    if (along_x && along_y) {
        std::swap(along_x->number, along_y->number);
        return;
    }
    word* alone = along_x ? along_x : along_y;
    if (!alone)
        return;
    const auto pair = std::find_if(letters.begin(), letters.end(), [&](const auto& each) {
        return each.first == alone->address || each.second == alone->address;
    });
    if (pair == letters.end()) {
        ADD_FAILURE() << "no word for the size " << alone->address << " along the other axis in " << joined(line);
        return;
    }
    alone->address = alone->address == pair->first ? pair->second : pair->first;
    alone->role = alone->role == written_role::size_x ? written_role::size_y : written_role::size_x;
}

// The program of a macro call "G65 P9810 ...", or 0 for any other line.
int macro_program(const cut_line& line)
{
    if (line.words.size() < 2 || line.texts[0] != "G" || line.words[0].number != "65" || line.words[1].address != "P")
        return 0;
    return std::atoi(line.words[1].number.c_str());
}

// The place (from 1) of each word after a call's first in its list "NAME(a,b,,c)"; 0 for the first.
std::vector<int> places_of(const cut_line& line)
{
    std::vector<int> places(line.words.size(), 0);
    int place = 1;
    for (std::size_t i = 1; i < line.words.size(); ++i) {
        for (const char c : line.texts[i])
            place += c == ',' ? 1 : 0;
        places[i] = place;
    }
    return places;
}

// The turn a (a quarter or half turn) of the vector (x, y).
std::array<double, 2> turned(int a, double x, double y)
{
    const int c = a == 180 ? -1 : 0;
    const int s = a == 90 ? 1 : a == -90 ? -1 : 0;
    return {c * x - s * y, s * x + c * y};
}

// The angle a (degrees) in (-180, 180].
double within_half_turn(double a)
{
    while (a > 180)
        a -= 360;
    while (a <= -180)
        a += 360;
    return a;
}

// The turn a takes the axis (0 X, 1 Y) onto the opposite direction of the axis it lands on.
bool turn_reverses(int axis, int a)
{
    const std::array<double, 2> p = axis == 0 ? turned(a, 1, 0) : turned(a, 0, 1);
    return p[a == 180 ? axis : 1 - axis] < 0;
}

// The line's first word of the address; null when it has none.
word* word_of(cut_line& line, const std::string& address)
{
    const auto found =
        std::find_if(line.words.begin(), line.words.end(), [&](const word& w) { return w.address == address; });
    return found == line.words.end() ? nullptr : &*found;
}

// A number as a word of a line holds it.
std::string number_text(double value)
{
    std::ostringstream out;
    out << std::setprecision(12) << value;
    return out.str();
}

// A turn's change of a displacement that a word along one axis holds (`axis` 0 X, 1 Y): the
// turned value, written on the word of the axis the turn takes it to, `x` or `y`.
void turn_alone(word& w, int axis, int a, const std::string& x, const std::string& y)
{
    const double value = std::atof(w.number.c_str());
    const std::array<double, 2> p = axis == 0 ? turned(a, value, 0.0) : turned(a, 0.0, value);
    const int onto = a == 180 ? axis : 1 - axis;
    w.address = onto == 0 ? x : y;
    w.number = number_text(p[onto]);
}

// A turn's change of the displacements the program wrote along X and Y (take_roles), each pair of
// addresses in `letters` (along X, along Y) one vector, one written alone on the word of the
// axis the turn takes it to; each then as the turn writes it, no more a displacement to move.
void turn_written_displacements(cut_line& line, int a, const std::vector<std::pair<std::string, std::string>>& letters)
{
    for (const auto& [x, y] : letters) {
        word *along_x = nullptr, *along_y = nullptr;
        for (word& w : line.words)
            if (w.displacement && (w.axis == 0 || w.axis == 1)) {
                if (w.address == x || w.address == y)
                    (w.axis == 0 ? along_x : along_y) = &w;
            }
        if (along_x && along_y) {
            const std::array<double, 2> p =
                turned(a, std::atof(along_x->number.c_str()), std::atof(along_y->number.c_str()));
            along_x->number = number_text(p[0]);
            along_y->number = number_text(p[1]);
        } else if (along_x || along_y) {
            word& alone = along_x ? *along_x : *along_y;
            turn_alone(alone, alone.axis, a, x, y);
        }
        for (word* w : {along_x, along_y})
            if (w) {
                w->axis = stays;
                w->displacement = false;
            }
    }
}

// A quarter turn's trade of the two words (an axis's letter, variable or code) `x` and `y`
// of the word: the one becomes the other.
void trade_at_quarter_turn(std::string& text, int a, const std::string& x, const std::string& y)
{
    if (a != 180 && (text == x || text == y))
        text = text == x ? y : x;
}

// A quarter turn's trade of the variables `x` and `y` (each a whole name, "#140", "#[#111+3]")
// in a line; the axis (0 X, 1 Y) of the first the line names, or stays.
int trade_variables(std::string& line, int a, const std::string& x, const std::string& y)
{
    int axis = stays;
    std::string traded;
    for (std::size_t at = 0; at < line.size();) {
        const bool is_x = line.compare(at, x.size(), x) == 0, is_y = line.compare(at, y.size(), y) == 0;
        const std::size_t end = at + (is_x ? x.size() : y.size());
        if ((is_x || is_y) && (end >= line.size() || !std::isdigit(static_cast<unsigned char>(line[end])))) {
            if (axis == stays)
                axis = is_x ? 0 : 1;
            traded += a == 180 ? (is_x ? x : y) : (is_x ? y : x);
            at = end;
            continue;
        }
        traded += line[at++];
    }
    line = traded;
    return axis;
}

// A branch on a deviation along an axis the turn reverses: "IF [#140 GT 0.05]" is then
// "IF [#140 LT -0.05]", and the other way round.
void reverse_branch(std::string& line)
{
    const std::size_t jump = line.rfind(" GOTO");
    const std::size_t gt = line.find("GT"), lt = line.find("LT");
    const std::size_t op = std::min(gt, lt);
    if (line.rfind("IF [", 0) != 0 || jump == std::string::npos || op > jump)
        return;
    line.replace(op, 2, op == gt ? "LT" : "GT");
    std::size_t number = op + 2;
    while (number < line.size() && line[number] == ' ')
        ++number;
    if (line[number] == '-')
        line.erase(number, 1);
    else
        line.insert(number, "-");
}

// One control's reading of a block, line by line: the axis of each word of a line it reads.
class word_table {
public:
    virtual ~word_table() = default;
    // Fills in each word's axis of a line of one word or more; false for a line the table does
    // not read (it must stay).
    virtual bool read(cut_line& line) = 0;
    // The control turns its own plane: its cycles take the frame's shift alone in a turn.
    virtual bool takes_shift_alone() const { return false; }
    // The cycles of the block must write the control's own rotation about their positions in a
    // turned plane, in lines rotation_line reads (`angle` the turn a line sets, where it holds one).
    virtual bool posts_own_rotation(const std::vector<std::string>& /*block*/) const { return false; }
    virtual bool rotation_line(const std::string&, std::optional<double>&) const { return false; }
    // The address of an angle a read call leaves out at 0 and writes once it is turned off 0.
    virtual std::string angle_left_out(const cut_line&) const { return {}; }
    // A read line of a call that chooses its measuring axis, made ready for the turn a: the words
    // put in the places the call writes them once the turn has chosen its axis, and each word
    // that stays but names an axis, its variable or a direction written as the turn writes it.
    virtual void before_turn(cut_line& /*line*/, int /*a*/) const {}
    // A posted line in the form the table reads its lines in.
    virtual void normalise(cut_line& /*posted*/) const {}
    // A line the table does not read (a result's assignment, a branch on it), as the turn a
    // writes it: the variables of an axis it names on the axis the turn takes theirs to; the same
    // where it names none.
    virtual void turn_unread(std::string& /*line*/, int /*a*/) const {}
    // Frame 0's block in the order the cycles write its lines in once the turn a has traded
    // their axes.
    virtual void order_for_turn(std::vector<std::string>& /*block*/, int /*a*/) const {}
    // Sees the whole block before its lines are read, for a table whose reading of a line
    // depends on a call after it.
    virtual void look_ahead(const std::vector<std::string>& /*lines*/) {}
};

// Heidenhain: " Q263  =       +10. ;1ST POINT 1ST AXIS ~" (the value is the number after '=';
// the Q number and the comment stay), and the cycles' own moves "L X+150. Y+30. Z-5. F+2000.".
class heidenhain_table : public word_table {
public:
    bool read(cut_line& line) override
    {
        if (line.texts[0] == "TCH PROBE ")
            cycle_ = std::atoi(line.words[0].number.c_str());
        if (line.texts[0] == "L X") {
            for (word& w : line.words)
                w.axis = w.address.size() == 1 ? letter_axis(w.address[0]) : stays;
            return true;
        }
        if (line.words.size() < 2 || (line.words[0].address != "Q" && line.words[0].address != "QS") ||
            line.texts[1].find('=') == std::string::npos)
            return false;
        const int q = std::atoi(line.words[0].number.c_str());
        if (q == 272)
            measuring_axis_ = std::atoi(line.words[1].number.c_str()) - 1;
        const int axis = heidenhain_axis(cycle_, line.words[0].address + line.words[0].number);
        line.words[1].axis = axis == on_measuring_axis ? measuring_axis_ : axis;
        return true;
    }

    bool posts_own_rotation(const std::vector<std::string>&) const override { return true; }
    // "CYCL DEF 10.0 ROTATION", "CYCL DEF 10.1 ROT+90." (or "PLANE RELATIV SPC+90. STAY").
    bool rotation_line(const std::string& line, std::optional<double>& angle) const override
    {
        if (line == "CYCL DEF 10.0 ROTATION")
            return true;
        for (const std::string head : {"CYCL DEF 10.1 ROT", "PLANE RELATIV SPC"})
            if (line.rfind(head, 0) == 0) {
                angle = std::atof(line.c_str() + head.size());
                return true;
            }
        return false;
    }

private:
    int cycle_ = 0;  // the number of the last "TCH PROBE" line
    int measuring_axis_ = stays;
};

// A line the add-in wrote: the program's formats of its words; null for the host's line.
const std::vector<int>* added_line(const cut_line& line)
{
    const std::vector<int>* formats = written_formats(line);
    if (formats && std::all_of(formats->begin(), formats->end(), [](int f) { return f == not_written; }))
        return nullptr;
    return formats;
}

// MillPlus: the add-in's lines, each word's position as the program writes it: a word in the
// coordinate format (program_axis) on its address's first letter's axis ("X", "X=", "X1=" to
// "Z4="), the probe's positioning "X20.000 Y20.000 Z20.000" and "G0 Z20.000" and the cycle blocks
// G620 to G634 alike. The control takes its distances, sizes and E numbers in the coordinate
// format too (C1=, L2=, R=, B1= to B4=, D1=, O1=): on no axis's letter, they stay. The geometry
// the formats do not carry: G621's B1= the target on its measuring axis I1= (a coordinate); a
// datum's targets, I5=1, the values its zero gives the feature, stay as typed; and the tolerance
// branch "If E11 > 150.05 || E12 > 40.05 Then", whose bands lie about the targets of the measured
// values O1= (X) and O2= (Y), or G621's O1= on its axis.
class millplus_table : public word_table {
public:
    bool read(cut_line& line) override
    {
        if (line.texts[0].rfind("If ", 0) == 0) {
            // "If E11 > 150.05 ...": each band after the E number it bounds.
            for (std::size_t i = 0; i + 1 < line.words.size(); ++i)
                if (line.words[i].address == "E") {
                    const auto found = measured_.find(std::atoi(line.words[i].number.c_str()));
                    line.words[i + 1].axis = found == measured_.end() ? stays : found->second;
                }
            return true;
        }
        // Its labels and jumps hold no position.
        const std::string& first = line.words[0].address;
        if (first != "G" && (first.size() != 1 || letter_axis(first[0]) == stays))
            return false;
        const std::vector<int>* formats = added_line(line);
        if (!formats)
            return false;
        const bool block = first == "G" && line.words[0].number.size() == 3 && line.words[0].number[0] == '6';
        if (block)
            measured_.clear();
        int i1 = 0;
        for (const word& w : line.words)
            if (w.address == "I1=")
                i1 = std::abs(std::atoi(w.number.c_str()));
        const bool point = block && line.words[0].number == "621";
        bool datum = false;
        for (const word& w : line.words)
            datum = datum || (block && w.address == "I5=" && w.number == "1" && line.words[0].number != "634");
        for (std::size_t i = 0; i < line.words.size(); ++i) {
            word& w = line.words[i];
            const std::string& a = w.address;
            const bool coordinate = (*formats)[i] == coordinate_format;
            if (!coordinate || a.size() == 1)
                w.axis = program_axis(line, i, *formats);
            else if (a.back() == '=' && (a.size() == 2 || (a.size() == 3 && std::isdigit(static_cast<unsigned char>(a[1])))))
                w.axis = letter_axis(a[0]);
            if (point && a == "B1=") {
                EXPECT_TRUE(coordinate) << "the target B1= not written as a coordinate: " << joined(line);
                w.axis = i1 - 1;
            }
            if (datum && (a == "B1=" || a == "X1=" || a == "Y1=" || a == "Z1="))
                w.axis = stays;
            if (a == "O1=")
                measured_[std::atoi(w.number.c_str())] = point ? i1 - 1 : 0;
            if (a == "O2=" && !point)
                measured_[std::atoi(w.number.c_str())] = 1;
        }
        return true;
    }
    bool takes_shift_alone() const override { return true; }

private:
    std::map<int, int> measured_;  // E number: axis of the target it is compared with
};

// Roeders: the add-in's lines, each word's position as the program writes it: a word in the
// coordinate format on the axis of its address's last letter, the probe's own positioning
// " G0 X10.000 Y65.000 Z23.000", the commands' points "-S1=x10.000;y65.000;z-5.000;" (the slot's
// "-S1=x=20.000;...", its x the slot's X1 along either axis, the dashed "-S1=-x=10.000;..."),
// nominals "-Y=60.000" and the 3-D point's start "X70.000Y20.000Z0.000"; its direction I J K and
// distance D, the widths, depths, offsets and angles, coordinates their writers give a role, stay.
class roeders_table : public word_table {
public:
    bool read(cut_line& line) override
    {
        const std::vector<int>* formats = added_line(line);
        if (!formats)
            return false;
        for (std::size_t i = 0; i < line.words.size(); ++i) {
            word& w = line.words[i];
            const std::size_t letter = w.address.find_last_not_of('=');
            // A coordinate its writer gives a role (a width, a depth, a direction) is none.
            if ((*formats)[i] != coordinate_format || letter == std::string::npos ||
                written_roles(line).at(i) != probing::written_role::none) {
                w.axis = program_axis(line, i, *formats);
                continue;
            }
            w.axis = letter_axis(w.address[letter]);
            EXPECT_NE(w.axis, stays) << "a coordinate on no axis: " << w.address << " of " << joined(line);
        }
        return true;
    }
    bool takes_shift_alone() const override { return true; }
};

// The Renishaw mill macros' calls "G65 P9810 X20. Y10. Z20. F2000.": which of a call's words are
// positions, as the program writes them (program_axis), and which are sizes along X or Y,
// displacements and direction angles, as their writers give them (take_roles); every other word
// (F, S, D, R, H, ...) stays. In a turn: the displacements (the feature-to-feature distances of
// P9834) turn as one vector; the angles turn with the plane, an edge's (P9843) as a line, from
// -90 to 90; the sizes (the width of P9812, the corner's spacings, the angle call's distance)
// trade axes at a quarter turn, and so do the angle call's axis K (3 along Y, 4 along X) and a
// move to the measured position (#135 X, #136 Y).
class renishaw_table : public word_table {
public:
    bool read(cut_line& line) override
    {
        const int program = macro_program(line);
        if (program == 0)
            return false;
        // The positions, sizes, displacements and angles as their writers give them; an edge's
        // angle turns as a line (turn_stays).
        if (!read_program_words(line, 2))
            return false;
        for (word& w : line.words)
            w.angle = w.angle && program != 9843;
        return true;
    }
    // The PCD's first angle, switched off at 0, written once a turn takes it off 0 ("A180.").
    std::string angle_left_out(const cut_line& line) const override { return macro_program(line) == 9819 ? "A" : ""; }
    // A quarter turn trades the angle's measuring axis (K 3 and 4): the X word, which held the
    // distance along the edge, then holds the position, and the Y word the distance. It trades
    // every size the program writes along X or Y (a width, the corner's spacings I and J, that
    // distance).
    void before_turn(cut_line& line, int a) const override
    {
        turn_stays(line, a);
        if (a == 180)
            return;
        word *x = word_of(line, "X"), *y = word_of(line, "Y"), *k = word_of(line, "K");
        if (macro_program(line) == 9818 && x && y && k &&
            (std::atoi(k->number.c_str()) == 3 || std::atoi(k->number.c_str()) == 4)) {
            EXPECT_NE(x->size, y->size) << "the edge's distance and position not one size and one coordinate: "
                                        << joined(line);
            std::swap(*x, *y);
            k->number = std::atoi(k->number.c_str()) == 3 ? "4." : "3.";
        }
        trade_written_sizes(line, a, {{"X", "Y"}, {"I", "J"}});
    }

private:
    static void turn_stays(cut_line& line, int a)
    {
        const int program = macro_program(line);
        for (std::size_t i = 2; i < line.words.size(); ++i) {
            word& w = line.words[i];
            if (w.role == probing::written_role::angle && program == 9843) {
                const double angle = std::remainder(std::atof(w.number.c_str()) + a, 180.0);
                w.number = number_text(angle <= -90 ? angle + 180 : angle);
            }
            if (line.texts[i].ends_with('#'))
                trade_at_quarter_turn(w.number, a, "135", "136");
        }
    }
};

// Siemens: the probe's own moves "G0 X20.000 Y118.000 Z20.000" and the measuring cycles' calls
// "CYCLE978(100,1,,1,-5.000,...)", their positions as the program writes them (program_axis: the
// moves' words; a call's list place written as a coordinate). What the format cannot carry is the
// axis of a list place: CYCLE978's set value (5) on the measuring axis its place 8 names,
// CYCLE979's centre (8 and 9) on X and Y; and two positions the calls write as reals (their
// positional forms write every number but the angles so): CYCLE961's start point (8 and 9; its
// nominals 12 and 13 are the datum's values) and CYCLE973's set values (3 and 4), the
// calibration's heights; and CYCLE977's infeed depth (11), the depth from the approach to the
// measuring height, which the call writes as a coordinate and no frame moves. Each is checked
// against the program's format; a coordinate at any other place fails. CYCLE977 and CYCLE998
// measure from the position the moves reach.
class siemens_table : public word_table {
    // About its measuring cycles' calls; a block of the probe's own moves alone may turn the moves
    // themselves instead.
    bool posts_own_rotation(const std::vector<std::string>& block) const override
    {
        return std::any_of(block.begin(), block.end(),
                           [](const std::string& line) { return line.rfind("CYCLE", 0) == 0; });
    }
    // "ROT RPL=90.000"
    bool rotation_line(const std::string& line, std::optional<double>& angle) const override
    {
        if (line.rfind("ROT RPL=", 0) != 0)
            return false;
        angle = std::atof(line.c_str() + 8);
        return true;
    }

    bool read(cut_line& line) override
    {
        const bool move = line.texts[0] == "G" && (line.words[0].number == "0" || line.words[0].number == "1");
        if (!move && line.texts[0] != "CYCLE")
            return false;
        const std::vector<int>* formats = written_formats(line);
        if (!formats || std::all_of(formats->begin(), formats->end(), [](int f) { return f == not_written; }))
            return false;  // the host's own move
        if (move) {
            for (std::size_t i = 1; i < line.words.size(); ++i)
                line.words[i].axis = program_axis(line, i, *formats);
            return true;
        }
        // A list place that is a position: its axis (on_measuring_axis: the one place 8 names) and
        // the format the call writes it in.
        struct list_position {
            int place;
            int axis;
            int format;
        };
        constexpr int real_format = 4;
        static const std::map<std::string, std::vector<list_position>> positions = {
            {"978", {{5, on_measuring_axis, coordinate_format}}},
            {"979", {{8, 0, coordinate_format}, {9, 1, coordinate_format}}},
            {"961", {{8, 0, real_format}, {9, 1, real_format}}},
            {"973", {{3, 2, real_format}, {4, 2, real_format}}},
            {"977", {{11, stays, coordinate_format}}}};
        const std::vector<int> places = places_of(line);
        int measuring_axis = stays;
        for (std::size_t i = 1; i < line.words.size(); ++i)
            if (places[i] == 8)
                measuring_axis = std::atoi(line.words[i].number.c_str()) - 1;
        const auto found = positions.find(line.words[0].number);
        for (std::size_t i = 1; i < line.words.size(); ++i) {
            const list_position* position = nullptr;
            if (found != positions.end())
                for (const list_position& each : found->second)
                    position = each.place == places[i] ? &each : position;
            if (!position) {
                line.words[i].axis = program_axis(line, i, *formats);  // a coordinate here fails
                continue;
            }
            EXPECT_EQ((*formats)[i], position->format)
                << "the program writes place " << places[i] << " of " << joined(line) << " in the format "
                << (*formats)[i];
            line.words[i].axis = position->axis == on_measuring_axis ? measuring_axis : position->axis;
        }
        return true;
    }
};

// The work offset's shift "G10 L2 P1 X30. Y20." (after "G91" too): its X, Y and Z words a
// displacement along their axis; false for any other line.
bool read_offset_shift(cut_line& line)
{
    const std::size_t g10 = line.words.size() > 1 && line.words[0].number == "91" ? 1 : 0;
    if (line.texts[0] != "G" || line.words.size() < g10 + 3 || line.words[g10].number != "10" ||
        line.words[g10 + 1].address != "L" || line.words[g10 + 1].number != "2")
        return false;
    for (std::size_t i = g10 + 3; i < line.words.size(); ++i)
        if (line.words[i].address.size() == 1 && letter_axis(line.words[i].address[0]) != stays) {
            line.words[i].axis = letter_axis(line.words[i].address[0]);
            line.words[i].displacement = true;
        }
    return true;
}

// DMG MORI (ISO): the probe's own moves "G01 X120. Y30. Z20. F2000." and the cycle calls G320,
// G321 and G370, their positions as the program writes them (program_axis: the moves' words, the
// measuring heights Z and K), and their U and V the sizes along X and Y. The point's start
// distance (X or Y) and its datum setpoint (A or B) along its measuring axis are displacements: a
// turn writes them on the axis it takes them to. The diameters (D) and every other word stay.
class dmg_mori_table : public word_table {
public:
    bool read(cut_line& line) override
    {
        if (line.texts[0] != "G")
            return false;
        if (read_offset_shift(line))
            return true;
        const std::string& g = line.words[0].number;
        const bool move = g == "01";
        if (!move && g != "320" && g != "321" && g != "370")
            return false;
        return read_program_words(line, 1);
    }
    // A quarter turn trades the sizes U and V; a turn turns the displacements: the point's
    // distance X or Y and the datum setpoints A (along X) and B (along Y).
    void before_turn(cut_line& line, int a) const override
    {
        trade_written_sizes(line, a, {{"U", "V"}});
        turn_written_displacements(line, a, {{"X", "Y"}, {"A", "B"}});
    }
};

// The Renishaw lathe macros, in the Fanuc form "G65 P9610 X20. Y-10. Z60. F2000." and the
// Siemens HMI form "RSP_9810(20.,10.,20.,,2000.,)": the horizontal programs (98xx) write the
// plane's X, Y and Z on their own words; the vertical ones (96xx) the height on X, the opposite of
// Y on Y and X on Z. The Fanuc form's positions as the program writes them (program_axis: the
// protected moves' three words, the level of a bore, boss or width, the point's position on its
// axis, the C-axis touch level); the Siemens HMI form's too, each place written as a coordinate on
// the machine axis its place holds: the protected moves' three, the level of a bore, boss or
// width (Z or, vertical, X), the point's position on its axis, the C-axis touch level (the X of
// P9818, the plane's X; of P9618, the height). The angles of the
// three-point touches, of the
// point at an angle (P9821, P9621, which carry no coordinate) and of the angled width turn with a
// mirror; the work offset's shift (G10 L2) is a displacement; the feature-to-feature distances
// (P9834) are displacements; the diameters (D), widths (the other axis word of P9612, P9812,
// P9618, P9818, the D of P9622, P9822) and distances stay. The Fanuc form's angles, sizes and
// displacements are the program's (take_roles).
class renishaw_lathe_table : public word_table {
public:
    bool read(cut_line& line) override
    {
        if (line.texts[0] == "RSP_") {
            // The HMI form: places counted from 1 after the program number. Its positions as the
            // program writes them (a place written as a coordinate), each on the machine axis
            // its place holds by program, where no letter names it: the protected moves' and
            // the point's X, Y and Z, the levels, the C-axis touch level; a coordinate at any
            // other place fails.
            static const std::map<int, std::map<int, int>> hmi_letters = {
                {9810, {{1, 0}, {2, 1}, {3, 2}}}, {9610, {{1, 0}, {2, 1}, {3, 2}}},
                {9811, {{1, 0}, {2, 1}, {3, 2}}}, {9611, {{1, 0}, {2, 1}, {3, 2}}},
                {9812, {{3, 2}}}, {9612, {{1, 0}}}, {9814, {{2, 2}}}, {9614, {{2, 0}}}, {9822, {{5, 2}}},
                {9622, {{3, 0}}}, {9823, {{5, 2}}}, {9623, {{5, 0}}}, {9850, {{8, 2}}},
                {9818, {{1, 0}}}, {9618, {{1, 0}}}, {9821, {}}, {9621, {}},
                {9832, {}}, {9833, {}}, {9632, {}}, {9633, {}}};
            const int program = std::atoi(line.words[0].number.c_str());
            const auto found = hmi_letters.find(program);
            if (found == hmi_letters.end()) {
                ADD_FAILURE() << "no row for the program " << program;
                return false;
            }
            const std::vector<int>* formats = written_formats(line);
            if (!formats)
                return false;
            const bool vertical = program / 100 == 96;
            const std::vector<int> places = places_of(line);
            for (std::size_t i = 1; i < line.words.size(); ++i) {
                const int place = places[i];
                const auto letter = found->second.find(place);
                if (letter == found->second.end()) {
                    line.words[i].axis = program_axis(line, i, *formats);  // a coordinate here fails
                } else {
                    EXPECT_EQ((*formats)[i], coordinate_format)
                        << "place " << place << " of " << joined(line) << " is no coordinate";
                    line.words[i].axis = vertical ? 2 - letter->second : letter->second;  // vertical: X the height
                    line.words[i].sign = vertical && letter->second == 1 ? -1 : 1;      // and -Y
                }
                line.words[i].angle = ((program == 9823 || program == 9623) && place <= 3) ||
                                      ((program == 9822 || program == 9622 || program == 9821 || program == 9621) &&
                                       place == 1);
                if ((program == 9818 || program == 9618) && place == 2)
                    line.words[i].distance_along = 1;
            }
            return true;
        }
        if (line.words.size() >= 4 && line.texts[0] == "G" && line.words[0].number == "91" &&
            line.words[1].number == "10" && line.words[2].address == "L" && line.words[2].number == "2") {
            // The work offset's shift "G91 G10 L2 P1 X0.5": a displacement along its axis.
            for (std::size_t i = 4; i < line.words.size(); ++i)
                if (line.words[i].address.size() == 1 && letter_axis(line.words[i].address[0]) != stays) {
                    line.words[i].axis = letter_axis(line.words[i].address[0]);
                    line.words[i].displacement = true;
                }
            return true;
        }
        const int program = macro_program(line);
        if (program == 0)
            return false;
        const bool vertical = program / 100 == 96;
        // The words that are positions, as the program writes them (program_axis), and the
        // angles, sizes and displacements as their writers give them (take_roles), each along its
        // letter's machine axis (vertical: X the height, Z the plane's X). The distance between the
        // C-axis touches, a size along the plane's Y made from its two scaled touches, takes the
        // factor's size; the widths and diameters, sizes as typed, take none.
        const std::vector<int>* formats = written_formats(line);
        if (!formats)
            return false;
        take_roles(line, 2);
        for (std::size_t i = 2; i < line.words.size(); ++i) {
            word& w = line.words[i];
            if (w.displacement) {
                w.axis = vertical ? 2 - w.axis : w.axis;
                continue;
            }
            if (w.role == probing::written_role::size_y && (program == 9818 || program == 9618))
                w.distance_along = 1;
            const int letter = program_axis(line, i, *formats);
            if (letter == stays)
                continue;
            w.axis = vertical ? 2 - letter : letter;  // vertical: X the height, Z the plane's X
            w.sign = vertical && letter == 1 ? -1 : 1;
        }
        return true;
    }
};

// KineticControl: the subroutine calls "o<protected-move> call [50.] [40.] [20.] [2000.]", their
// positions the bracketed words the program writes as coordinates. No letter names their axis:
// the coordinates of a call lie on its axes in order (the protected move's X, Y and Z; the
// corner's X and Y; the single-axis touch's its axis; any other call's the measuring height Zm,
// which a boss, an island or a wall always writes and a hole or channel when approached from a
// safety distance), and a coordinate past them, or fewer than the call always writes, fails; a
// coordinate its writer gives a role (a wall's size, a rectangle's width and height) is none. A
// rectangle's width and height are sizes along X and Y, and so are its two tolerances and their
// switches, and a corner's spacings. A partial circle's three touch angles are angles, written as
// angles. Every other word stays.
class kinetic_control_table : public word_table {
public:
    bool read(cut_line& line) override
    {
        if (read_offset_shift(line))
            return true;
        const std::string& head = line.texts[0];
        if (head.rfind("o<", 0) != 0 || head.find('>') == std::string::npos)
            return false;
        const std::string name = head.substr(2, head.find('>') - 2);
        const std::optional<coordinate_axes> axes = axes_of(name);
        if (!axes) {
            ADD_FAILURE() << "no row for the subroutine " << name;
            return true;
        }
        if (name == "protected-move") {
            EXPECT_EQ(line.words.size(), 4u) << "a protected move of X, Y, Z and F";
        }
        const std::vector<int>* formats = written_formats(line);
        if (!formats)
            return false;
        std::size_t coordinates = 0;
        for (std::size_t i = 0; i < line.words.size(); ++i) {
            if ((*formats)[i] == not_written)
                ADD_FAILURE() << "the program wrote no argument " << i + 1 << " of " << joined(line);
            // A coordinate its writer gives a role (a wall's or a rectangle's size) is none.
            if ((*formats)[i] != coordinate_format || written_roles(line).at(i) != probing::written_role::none)
                continue;
            if (coordinates < axes->along.size())
                line.words[i].axis = axes->along[coordinates];
            else
                ADD_FAILURE() << "a coordinate on no axis: argument " << i + 1 << " of " << joined(line);
            ++coordinates;
        }
        EXPECT_GE(coordinates, axes->always) << "the positions the call always writes, as coordinates: "
                                             << joined(line);
        for (const auto& [x, y] : rectangle_sizes(name))
            if (static_cast<std::size_t>(y) <= line.words.size())
                line.words[x - 1].size = line.words[y - 1].size = true;
        if (name.find("-circular-partial-") != std::string::npos)
            for (std::size_t i = 0; i < 3 && i < line.words.size(); ++i) {
                line.words[i].angle = true;
                EXPECT_EQ((*formats)[i], angle_format) << "a touch angle as an angle: " << joined(line);
            }
        return true;
    }
    // A point's deviation along X (#140) and Y (#141).
    void turn_unread(std::string& line, int a) const override
    {
        if (const int axis = trade_variables(line, a, "#140", "#141"); axis != stays && turn_reverses(axis, a))
            reverse_branch(line);
    }
    void before_turn(cut_line& line, int a) const override
    {
        const std::string& head = line.texts[0];
        if (a == 180 || head.rfind("o<", 0) != 0 || head.find('>') == std::string::npos)
            return;
        for (const auto& [x, y] : rectangle_sizes(head.substr(2, head.find('>') - 2)))
            if (static_cast<std::size_t>(y) <= line.words.size())
                std::swap(line.words[x - 1].number, line.words[y - 1].number);
    }

private:
    static constexpr int angle_format = 3;
    // The axes of a call's coordinates in order, and how many of them it always writes.
    struct coordinate_axes {
        std::vector<int> along;
        std::size_t always;
    };
    static std::optional<coordinate_axes> axes_of(const std::string& name)
    {
        if (name == "protected-move")
            return coordinate_axes{{0, 1, 2}, 3};
        if (name == "probing-xy-outer-corner" || name == "probing-xy-inner-corner")
            return coordinate_axes{{0, 1}, 2};
        if (name == "probing-x" || name == "probing-y" || name == "probing-z")
            return coordinate_axes{{letter_axis(name.back())}, 1};
        if (name == "probing-xy-circular-boss" || name == "probing-xy-circular-hole-with-island" ||
            name == "probing-xy-circular-partial-boss" || name == "probing-xy-circular-partial-hole-with-island" ||
            name == "probing-xy-rectangular-boss" || name == "probing-xy-rectangular-hole-with-island" ||
            name.find("-wall") != std::string::npos || name.find("-channel-with-island") != std::string::npos)
            return coordinate_axes{{2}, 1};
        if (name == "probing-xy-circular-hole" || name == "probing-xy-circular-partial-hole" ||
            name == "probing-xy-rectangular-hole" || name.find("-channel") != std::string::npos)
            return coordinate_axes{{2}, 0};
        return std::nullopt;
    }
    // The places (from 1) of a rectangle's sizes along X and Y: the width and height, then each
    // tolerance's switch and value, after the measuring height and the safety distance of a boss;
    // a corner's spacings after its position.
    static std::vector<std::pair<int, int>> rectangle_sizes(const std::string& name)
    {
        if (name == "probing-xy-rectangular-hole")
            return {{1, 2}, {4, 6}, {5, 7}};
        if (name == "probing-xy-rectangular-boss" || name == "probing-xy-rectangular-hole-with-island")
            return {{1, 2}, {6, 8}, {7, 9}};
        if (name == "probing-xy-outer-corner" || name == "probing-xy-inner-corner")
            return {{3, 4}};
        return {};
    }
};

// Okuma: the probe's own moves ("G0 X70.000 Y20.000 Z20.000", the skip move "G31 Z5.000
// F2000.000") and the measuring call OO10, their positions as the program writes them
// (program_axis; OO10's PEI= the point's position on its axis PMOD=, 1 X, 2 Y, 3 Z); the angle's ATAN2 of the touches' nominal positions, coordinates, across that axis. The
// widths (PELI=, sizes as the program writes them), diameters (PDI=), distances and errors stay.
// In a turn the axis PMOD= (for a width, the axis of its size) and the ATAN2's touch variables
// trade at a quarter turn, and the work offset's setpoints (OO20's PX= and PY=, displacements as
// the program writes them) turn as one vector.
class okuma_table : public word_table {
    bool read(cut_line& line) override
    {
        if (angle_line(line)) {
            // "VC53 = ATAN2[VC52-VC51,90.000-50.000]": the touches' positions, as the program writes
            // them, on the axis across the one they measure along (touched along X: y1 - y2; along
            // Y: x2 - x1), the second subtracted.
            const std::vector<int>* formats = written_formats(line);
            normalise(line);
            for (const std::size_t i : {4u, 5u}) {
                const bool coordinate = formats && (*formats)[i] == coordinate_format;
                EXPECT_TRUE(coordinate) << "the angle's touch position not written as a coordinate: " << joined(line);
                line.words[i].axis = coordinate ? (measuring_axis_ == 0 ? 1 : 0) : stays;
            }
            return true;
        }
        const bool call = line.texts[0] == "CALL OO";
        if (!call && line.texts[0] != "G")
            return false;
        const std::vector<int>* formats = written_formats(line);
        if (!formats || std::all_of(formats->begin(), formats->end(), [](int f) { return f == not_written; }))
            return false;  // the host's own move
        if (!call) {
            for (std::size_t i = 1; i < line.words.size(); ++i)
                line.words[i].axis = program_axis(line, i, *formats);
            return true;
        }
        // The width, the depth and error bands and the work offset's setpoints, as their writers
        // give them.
        take_roles(line, 1);
        // A call's coordinate PEI= is the point's position on its axis PMOD=.
        int axis = stays;
        for (const word& w : line.words)
            if (w.address == "PMOD=" && std::atoi(w.number.c_str()) >= 1 && std::atoi(w.number.c_str()) <= 3)
                axis = std::atoi(w.number.c_str()) - 1;
        for (std::size_t i = 1; i < line.words.size(); ++i) {
            word& w = line.words[i];
            if ((*formats)[i] != coordinate_format || written_roles(line).at(i) != probing::written_role::none)
                continue;
            EXPECT_EQ(w.address, "PEI=") << "a coordinate on no axis: " << w.address << " of " << joined(line);
            w.axis = axis;
            measuring_axis_ = axis;
        }
        return true;
    }

    static bool angle_line(const cut_line& line)
    {
        return line.texts[0] == "VC" && line.words.size() == 6 && line.words[1].address == "ATAN";
    }
    // The angle's second position as a number of its own: "90.000-50.000" read as 90 minus 50.
    void normalise(cut_line& line) const override
    {
        if (!angle_line(line))
            return;
        std::string& number = line.words[5].number;
        if (number[0] == '-' && (line.texts[5].empty() || line.texts[5].back() != '-')) {
            line.texts[5] += '-';
            number.erase(0, 1);
        }
    }
    // A quarter turn trades the measuring axis: the touches along Y (x2 - x1) are then touched
    // along X (y1 - y2), the first touch's position first.
    void before_turn(cut_line& line, int a) const override
    {
        if (angle_line(line) && a != 180) {
            std::swap(line.words[4].number, line.words[5].number);
            std::swap(line.words[2].number, line.words[3].number);
        }
        if (line.texts[0] != "CALL OO")
            return;
        if (word* mode = word_of(line, "PMOD=")) {
            trade_at_quarter_turn(mode->number, a, "1", "2");  // a point along X, Y
            // A width along X (11) or Y (12), the axis the program says its size PELI= is along.
            if (const word* width = word_of(line, "PELI=")) {
                using probing::written_role;
                EXPECT_TRUE(width->role == written_role::size_x || width->role == written_role::size_y) << joined(line);
                EXPECT_EQ(mode->number, width->role == written_role::size_x ? "11" : "12") << joined(line);
                trade_at_quarter_turn(mode->number, a, "11", "12");
            }
        }
        turn_written_displacements(line, a, {{"PX=", "PY="}});
    }

    // The touches' measured values along X (VS28) and Y (VS29).
    void turn_unread(std::string& line, int a) const override { trade_variables(line, a, "VS28", "VS29"); }

    int measuring_axis_ = stays;  // the axis of the last touch OO10
};

// Blum (Fanuc): the positioning calls "G65 P9703 X70. Y20. Z20. M1." and the measuring calls "G65
// P9700 A1. X90. M3.": their positions as the program writes them (program_axis: the point's
// target, the corner moved into the material, the angle's touches, the measuring depth; not the
// width's axis "X1." or "Y1."). In a turn the width's axis word names the axis the turn takes it to, and the touch
// angles H, U and V (angles as the program writes them) turn with the plane (written from -360 to 360), and so do
// the datum setpoints I and J (displacements as the program writes them; K stays). Every other
// word (the mode A and M, the full turn D, the work offset W, the tolerance T, the tool offset E,
// the distance R) stays.
class blum_table : public word_table {
public:
    bool read(cut_line& line) override
    {
        const int program = macro_program(line);
        if (program != 9700 && program != 9703)
            return false;
        // The touch angles as the program writes them, turned from -360 to 360, and the datum
        // setpoints I, J and K, displacements (before_turn).
        if (!read_program_words(line, 2))
            return false;
        for (word& w : line.words)
            w.angle = false;
        return true;
    }
    // The results of the measured axis: its actual value (#[#111+0] X, +1 Y) and its deviation
    // (+3 X, +4 Y).
    void turn_unread(std::string& line, int a) const override
    {
        trade_variables(line, a, "#[#111+0]", "#[#111+1]");
        if (const int axis = trade_variables(line, a, "#[#111+3]", "#[#111+4]");
            axis != stays && turn_reverses(axis, a))
            reverse_branch(line);
    }
    void before_turn(cut_line& line, int a) const override
    {
        if (macro_program(line) != 9700)
            return;
        turn_written_displacements(line, a, {{"I", "J"}});
        for (word& w : line.words) {
            if (w.axis == stays)
                trade_at_quarter_turn(w.address, a, "X", "Y");
            if (w.role == probing::written_role::angle)
                w.number = number_text(std::fmod(std::atof(w.number.c_str()) + a, 360.0));
        }
    }
};

// Makino: the positions of the cycles' moves "G0 X50. Y30. Z20.", "G1 Z-13. F2000." and calls
// ("G65 P9703 I20. J1. K-28. U0. V120. W-120. X20. Y80. Z-8. S3.": the centre and the measuring
// height) as the program writes them (program_axis); the angle calls "G65 P9730 D1. H50. Y80. S5.", whose H is the points' midpoint on the
// axis the D code measures along (1 and 2 X, 3 and 4 Y; 5, the 4th axis, the measuring height on
// Z) and whose axis word is the points' distance; and the checks "IF [[#120GT49.9] AND
// [#120LT50.1]] GOTO1999001", whose bounds the program writes as positions (coordinates of no
// role) lie about the centre on X (#120) or Y (#121) or, after the point call P9728, the measuring
// height on Z (#122), as a point's nominal, a real, in the tool offset update "G65 P9760 A0.1
// B-0.1 X1. D[[#120-[50.]]/2.] S1. T5" lies on its axis word's axis. In a turn the measured variables (#120 X, #121 Y; a rectangle's width #122 and
// height #123), the update's axis word and the point's and angle call's direction D (1 +X, 2 -X,
// 3 +Y, 4 -Y) follow the axis the turn takes theirs to, and a point's update band reverses with
// its axis. The sizes U and V of P9712 and P9713, the angles U, V and W of P9703 and P9730's
// distance along the edge (a displacement) are the program's (take_roles), and so are the
// bounds of a size and the work offset's setpoints in "G90 G10 L2 P1 X[#124-[0.]]" (datum values
// along their letter's axis), which stay. The other macro words (the diameter I, the heights'
// distance K, the switches J and Q, the overtravel S) and the tool offset's other words stay.
class makino_table : public word_table {
public:
    bool read(cut_line& line) override
    {
        const bool move = line.texts[0] == "G" && (line.words[0].number == "0" || line.words[0].number == "1");
        if (move && !probe_on_)
            return false;  // the host's own move
        const std::vector<int>* formats = move || macro_program(line) != 0 ? written_formats(line) : nullptr;
        if (formats) {
            if (std::all_of(formats->begin(), formats->end(), [](int f) { return f == not_written; }))
                return false;  // the host's own move
            // The angle call's H, a coordinate, is on the axis its D code measures along, and the
            // tool offset update's nominal on the axis of its axis word (below).
            const bool angle_call = macro_program(line) == 9730;
            const bool update = macro_program(line) == 9760;
            for (std::size_t i = move ? 1 : 2; i < line.words.size(); ++i)
                if ((!angle_call || line.words[i].address != "H") && (!update || !line.words[i].address.empty()))
                    line.words[i].axis = program_axis(line, i, *formats);
            if (move)
                return true;
            // The sizes, angles and the angle call's distance as their writers give them.
            take_roles(line, 2);
        } else if (move) {
            return false;
        }
        if (line.texts[0] == "IF [[#") {
            // The bounds the program writes as positions are on the axis of the variable they
            // bound: #120 X, #121 Y, after the point call #122 Z; a width's (#122) and a rectangle's
            // height (#123) bounds are the sizes their writer says, along X and along Y.
            const std::string* band = band_name(line);
            const std::string& variable = line.words[0].number;
            const int axis = variable == "120" ? 0 : variable == "121" ? 1 : variable == "122" && point_ ? 2 : stays;
            const bool size = !point_ && (variable == "122" || variable == "123");
            for (std::size_t i = 0; band && i < line.words.size(); ++i) {
                word& w = line.words[i];
                if (w.address != "GT" && w.address != "LT")
                    continue;
                using probing::written_role;
                const written_role role = program_words.roles.at(*band).at(i);
                const bool position = program_words.formats.at(*band).at(i) == coordinate_format && role == written_role::none;
                EXPECT_TRUE(!position || axis != stays) << "a coordinate bound of no axis: " << joined(line);
                EXPECT_TRUE(!size || role == (variable == "122" ? written_role::size_x : written_role::size_y))
                    << "a size's bound not written as a size along its axis: " << joined(line);
                w.axis = position ? axis : stays;
                w.size = size;
            }
            return true;
        }
        if (line.texts[0] == "G" && line.words.size() > 1 && line.words[0].number == "90" &&
            line.words[1].address == "G" && line.words[1].number == "10") {
            // "G90 G10 L2 P1 X[#124-[0.]]": a setpoint the program writes as a position would be on the
            // axis of the letter before its bracket; a datum value along that axis stays.
            const std::vector<int>* setpoints = written_formats(line);
            for (std::size_t i = 1; setpoints && i < line.words.size(); ++i) {
                const std::string& before = line.texts[i - 1];
                if (!line.words[i].address.empty() || before.size() < 3 || !before.ends_with("[#"))
                    continue;
                const int letter = letter_axis(before[before.size() - 3]);
                const probing::written_role role = written_roles(line).at(i);
                if ((*setpoints)[i] == coordinate_format && role == probing::written_role::none)
                    line.words[i].axis = letter;
                else
                    EXPECT_EQ(static_cast<int>(role) - static_cast<int>(probing::written_role::displacement_x), letter)
                        << "a setpoint not written as a datum value along its axis: " << joined(line);
            }
            return true;
        }
        const int program = macro_program(line);
        if (program == 0)
            return false;
        if (program == 9738 || program == 9739)
            probe_on_ = program == 9738;
        if (program != 9738 && program != 9739 && program != 9750 && program != 9760 && program != 8500)
            point_ = program == 9728;  // the cycle's own call
        if (program == 9760) {
            // "G65 P9760 A0.1 B-0.1 X1. D[[#120-[50.]]/2.] S1. T5": the nominal, a real the program
            // writes, is a point's position on the axis of the X1., Y1. or Z1. word before it.
            constexpr int real_format = 4;
            int axis = stays;
            for (std::size_t i = 2; formats && i < line.words.size(); ++i) {
                if (line.words[i].address.size() == 1 && letter_axis(line.words[i].address[0]) != stays)
                    axis = letter_axis(line.words[i].address[0]);
                if (line.words[i].address.empty() && line.texts[i].ends_with("-[")) {
                    EXPECT_EQ((*formats)[i], real_format) << "the nominal not written as a real: " << joined(line);
                    EXPECT_NE(axis, stays) << "a nominal of no axis: " << joined(line);
                    if (point_)
                        line.words[i].axis = axis;
                }
            }
        }
        if (program == 9730 && line.words.size() >= 4 && line.words[2].address == "D") {
            const int code = std::atoi(line.words[2].number.c_str());
            // H the edge's midpoint on the measuring axis, the axis word the distance along the edge.
            for (std::size_t i = 0; i < line.words.size(); ++i) {
                word& w = line.words[i];
                const bool coordinate = formats && (*formats)[i] == coordinate_format;
                if (w.address == "H") {
                    EXPECT_TRUE(coordinate) << "the midpoint H not written as a coordinate: " << joined(line);
                    w.axis = code <= 2 ? 0 : code <= 4 ? 1 : 2;
                    w.keeps_address = true;
                }
                if ((w.address == "X" || w.address == "Y") && code <= 4) {
                    EXPECT_TRUE(coordinate && w.displacement && w.axis == letter_axis(w.address[0]))
                        << "the distance along the edge not written as a displacement along its axis: " << joined(line);
                }
            }
        }
        return true;
    }

    // The bands on X (#120) and Y (#121), and a rectangle's on its width (#122) and height
    // (#123), written in that order (each with its alarm), trade places at a quarter turn, and so
    // do a rectangle's two tool offset updates.
    void order_for_turn(std::vector<std::string>& block, int a) const override
    {
        const auto update = [&](std::size_t i, const std::string& variable) {
            return block[i].rfind("G65 P9760 ", 0) == 0 && block[i].find("D[[#" + variable) != std::string::npos;
        };
        for (std::size_t i = 0; a != 180 && i < block.size(); ++i)
            for (std::size_t next = i + 1; update(i, "122") && next < block.size(); ++next)
                if (update(next, "123")) {
                    std::swap(block[i], block[next]);
                    break;
                }
        const auto band = [&](std::size_t i, const std::string& variable) {
            return block[i].rfind("IF [[#" + variable, 0) == 0;
        };
        for (const auto& [x, y] : {std::pair<std::string, std::string>{"120", "121"}, {"122", "123"}})
            for (std::size_t i = 0; a != 180 && i < block.size(); ++i) {
                if (!band(i, x))
                    continue;
                std::size_t next = i + 1;
                while (next < block.size() && !band(next, ""))
                    ++next;
                if (next < block.size() && band(next, y)) {
                    std::swap(block[i], block[next]);
                    // Each jump keeps its label: the labels follow the lines' order.
                    const std::size_t first = block[i].rfind(" GOTO"), second = block[next].rfind(" GOTO");
                    if (first != std::string::npos && second != std::string::npos) {
                        const std::string label = block[i].substr(first);
                        block[i] = block[i].substr(0, first) + block[next].substr(second);
                        block[next] = block[next].substr(0, second) + label;
                    }
                }
            }
    }
    // A quarter turn trades a width's and a rectangle's sizes U and V. A turn that takes a band's
    // axis onto the opposite direction of the other trades its bounds: the lower one is then the
    // turned upper one.
    void before_turn(cut_line& line, int a) const override
    {
        trade_written_sizes(line, a, {{"U", "V"}});
        turn_stays(line, a);
        if (line.texts[0] != "IF [[#")
            return;
        word *above = word_of(line, "GT"), *below = word_of(line, "LT");
        if (above && below && above->axis == below->axis && (above->axis == 0 || above->axis == 1) &&
            turn_reverses(above->axis, a))
            std::swap(above->number, below->number);
    }

    // A width's or rectangle's measured sizes (#122, #123) in its results and branches; a line
    // of both (a diameter, their mean) stays.
    void turn_unread(std::string& line, int a) const override
    {
        if (!point_ && (line.find("#122") == std::string::npos) != (line.find("#123") == std::string::npos))
            trade_variables(line, a, "#122", "#123");
    }

private:
    // The line of frame 0 the program wrote a band as, whose label a turn's order may have traded.
    static const std::string* band_name(const cut_line& line)
    {
        const std::string text = joined(line);
        const std::string head = text.substr(0, text.rfind(" GOTO") + 5);
        for (const auto& each : program_words.formats)
            if (each.first.starts_with(head) && !program_words.twofold.contains(each.first))
                return &each.first;
        ADD_FAILURE() << "the program gave no one format for the words of " << text;
        return nullptr;
    }

    void turn_stays(cut_line& line, int a) const
    {
        for (std::size_t i = 0; i < line.words.size(); ++i)
            if (line.texts[i].ends_with('#')) {
                trade_at_quarter_turn(line.words[i].number, a, "120", "121");
                if (!point_)  // after the point call #122 is its height
                    trade_at_quarter_turn(line.words[i].number, a, "122", "123");
            }
        const int program = macro_program(line);
        if (program == 9730 || program == 9728)
            if (word* d = word_of(line, "D"); d && std::atoi(d->number.c_str()) >= 1 && std::atoi(d->number.c_str()) <= 4) {
                const int code = std::atoi(d->number.c_str());
                const std::array<double, 2> p =
                    turned(a, code == 1 ? 1 : code == 2 ? -1 : 0, code == 3 ? 1 : code == 4 ? -1 : 0);
                d->number = std::to_string(p[0] > 0.5 ? 1 : p[0] < -0.5 ? 2 : p[1] > 0.5 ? 3 : 4) + ".";
            }
        if (program != 9760)
            return;
        for (word& w : line.words)
            if (w.axis == stays && (w.address == "X" || w.address == "Y")) {
                // A point's band about its position reverses where the turn reverses its axis.
                if (point_ && turn_reverses(letter_axis(w.address[0]), a))
                    if (word *above = word_of(line, "A"), *below = word_of(line, "B"); above && below) {
                        const double upper = std::atof(above->number.c_str());
                        above->number = number_text(-std::atof(below->number.c_str()));
                        below->number = number_text(-upper);
                    }
                trade_at_quarter_turn(w.address, a, "X", "Y");
                break;
            }
    }

    bool probe_on_ = false;  // between the probe on (P9738) and off (P9739)
    bool point_ = false;     // the last call was the point cycle's
};

// Marposs (Fanuc): the protected moves "G65 P9011 X23. Y-15. Z50. F2000." and the measuring calls,
// read by the program of the cycle they belong to (its first call after the probe on, P9209). The
// horizontal cycles write the plane's X, Y and Z on their own words; the vertical ones (the width
// 9612, the point 9104 and the groove calibration 9101) the height on X, Y and the plane's X on
// Z, their Y the opposite of the plane's Y, except in the groove calibration's moves. The
// measuring calls' positions: the width's height (X of 9612, Z of 9812), the bore's and boss's
// height I (9216, 9217), the point's target on its axis word (9102; 9104 vertically), the
// groove's near side on Z (the plane's X) and the horizontal point calibration's level on Z
// (9101). The widths (the other axis words of 9612 and 9812), the diameters D, the distances R,
// the strategy S, the tolerances, work offsets and switches and the feature-to-feature calls stay;
// the work offset's shift is a displacement.
class marposs_table : public word_table {
public:
    void look_ahead(const std::vector<std::string>& lines) override
    {
        bool on = false;
        for (const std::string& text : lines) {
            const cut_line line = cut(text);
            const int program = line.words.empty() ? 0 : macro_program(line);
            if (program == 9209)
                on = true;
            else if (on && program != 0 && program != 9011) {
                cycles_.push_back({program, program == 9101 && line.words.size() > 3});
                on = false;
            }
        }
    }

    bool read(cut_line& line) override
    {
        if (read_offset_shift(line))
            return true;
        const int program = macro_program(line);
        if (program == 0)
            return false;
        if (program == 9209) {
            ++cycle_;
            return true;
        }
        if (cycle_ < 0 || cycle_ >= static_cast<int>(cycles_.size())) {
            ADD_FAILURE() << "a Marposs call outside a cycle";
            return false;
        }
        const int measuring = cycles_[cycle_].first;
        const bool groove = cycles_[cycle_].second;
        const bool vertical = measuring == 9612 || measuring == 9104 || groove;
        // The plane's axis of each letter, and the sign of Y.
        const auto place = [&](word& w, int y_sign) {
            const int letter = letter_axis(w.address[0]);
            w.axis = vertical ? 2 - letter : letter;
            w.sign = vertical && letter == 1 ? y_sign : 1;
        };
        // The positions as the program writes them (program_axis), and a bore's or boss's height
        // I, a coordinate along the plane's Z.
        const std::vector<int>* formats = written_formats(line);
        if (!formats)
            return false;
        const int y_sign = program == 9011 && groove ? 1 : -1;
        // The sizes, angles and the feature-to-feature displacements as their writers give them,
        // each displacement along its letter's axis as a position on it.
        take_roles(line, 2);
        for (std::size_t i = 2; i < line.words.size(); ++i) {
            word& w = line.words[i];
            if (w.address == "I" && (*formats)[i] == coordinate_format) {
                w.axis = 2;
            } else if (w.displacement) {
                const int letter = letter_axis(w.address.back() == '=' ? w.address[1] : w.address[0]);
                EXPECT_EQ(w.axis, letter) << "a displacement off its word's axis: " << w.address << " of " << joined(line);
                place(w, y_sign);
            } else if (program_axis(line, i, *formats) != stays) {
                place(w, y_sign);
            }
        }
        // The groove's near side lies half its width below the groove's centre: R, or D halved.
        if (program == 9101 && groove)
            for (word& w : line.words)
                if (w.address == "Z")
                    for (const word& half : line.words)
                        if (half.address == "R" || half.address == "D")
                            w.below = std::atof(half.number.c_str()) / (half.address == "D" ? 2 : 1);
        return true;
    }

private:
    std::vector<std::pair<int, bool>> cycles_;  // each cycle's measuring program, and whether it is the groove's
    int cycle_ = -1;
};

// The delivered user-defined controls, as their definitions write their cycles: the point cycles'
// call "G65 P9811 X60. Y15. Z-5. A3 D-1 S2. H20. R0.1 T0" (Shop Control's Point Check, Gauge Cell
// Cycles' Bore Depth) and the Point Check's manual entry "(CHECK Z AT X60. Y15.)", their positions
// as the program writes them (program_axis: a number of a group that names a parameter the
// strategy moves as a position is a coordinate of no role, on the axis its letter names; H, the
// clearance height, along Z where it is one). The measuring axis A, the direction D, the distance
// S, the tolerance R and the tool offset T stay. The Toolpath Cells' calls (P9830) write the
// cycle's own parameters (the probe depth Z, the feed F), which its strategy leaves where they are.
class custom_cycles_table : public word_table {
public:
    bool read(cut_line& line) override
    {
        if (line.texts[0].rfind("(CHECK Z AT ", 0) != 0 && macro_program(line) == 0)
            return false;
        const std::vector<int>* formats = written_formats(line);
        if (!formats)
            return false;
        for (std::size_t i = 0; i < line.words.size(); ++i) {
            word& w = line.words[i];
            const bool position =
                (*formats)[i] == coordinate_format && written_roles(line).at(i) == probing::written_role::none;
            w.axis = w.address == "H" && position ? 2 : program_axis(line, i, *formats);
        }
        return true;
    }
};

using offset = std::array<double, 3>;

std::string unpadded(std::string text)
{
    std::erase(text, ' ');
    return text;
}

struct sweep_counts {
    int lines = 0;
    int words = 0;
    int positions = 0;
};

// The lines of a block.
std::vector<std::string> lines_of(const std::string& block)
{
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < block.size();) {
        const std::size_t end = block.find('\n', at);
        lines.push_back(block.substr(at, end - at));
        at = end == std::string::npos ? block.size() : end + 1;
    }
    return lines;
}

// A frame of the sweep: an offset, or axis factors (each position on an axis times its factor;
// a level off a face mirrors with it, the same distance off it).
struct sweep_frame {
    offset o = {0, 0, 0};
    std::array<double, 3> factors = {1, 1, 1};
};

// Frame 0's block again with every probe 1 larger in radius (with_wider_probes), and the probes'
// radius: the part of a word that is a level off a face by the probe's radius is its change
// times the radius.
struct probe_levels {
    std::string wider;
    double radius = 0;
};

// The document with every probe of its tool library 1 larger in radius.
Json::Value with_wider_probes(Json::Value document)
{
    for (Json::Value& assembly : document["tools"]["assemblies"]) {
        Json::Value& tool = assembly["mill_tool"];
        tool["diameter"] = tool["diameter"].asDouble() + 2;
        tool["corner_radius"] = tool["corner_radius"].asDouble() + 1;
    }
    return document;
}

// The probes' radius of the document (each probe of the same).
double probe_radius(const Json::Value& document)
{
    const Json::Value& assemblies = document["tools"]["assemblies"];
    EXPECT_FALSE(assemblies.empty());
    for (const Json::Value& assembly : assemblies)
        EXPECT_EQ(assembly["mill_tool"]["corner_radius"], assemblies[0]["mill_tool"]["corner_radius"]);
    return assemblies.empty() ? 0 : assemblies[0]["mill_tool"]["corner_radius"].asDouble();
}

// The distances besides the probe's radius a scaled lathe's level may lie off its face, which no
// factor scales: none, and the safety or start distance 2 of the examples' and the menu's cycles;
// each along its axis, or along the line's one direction (an angled move's).
const std::vector<double> stand_offs = {0, 2};

bool stand_off(double d)
{
    // Within the posted precision 0.0001 of the line's words, times the radius they are taken off.
    return std::any_of(stand_offs.begin(), stand_offs.end(),
                       [d](double each) { return std::fabs(std::fabs(d) - each) < 1e-3; });
}

// A direction under the factors: 180 - a where X alone is mirrored, -a where Y is, a + 180
// where both are, in (-180, 180].
double mirrored_angle(double a, const std::array<double, 3>& factors)
{
    if (factors[0] < 0 && factors[1] < 0)
        a += 180;
    else if (factors[0] < 0)
        a = 180 - a;
    else if (factors[1] < 0)
        a = -a;
    while (a > 180)
        a -= 360;
    while (a <= -180)
        a += 360;
    return a;
}

// Frame 0's block and the block of the same copies in `frame`, line by line: the same lines, each
// read line's positions moved by the frame on their axis, every other word and line as at frame 0.
void expect_moved_by(const std::string& base, const std::string& moved, const sweep_frame& frame,
                     word_table& table, sweep_counts& counts, const probe_levels* probes = nullptr)
{
    const std::vector<std::string> from = lines_of(base), to = lines_of(moved);
    ASSERT_EQ(from.size(), to.size()) << moved;
    const std::vector<std::string> wider = probes ? lines_of(probes->wider) : std::vector<std::string>{};
    ASSERT_TRUE(!probes || wider.size() == from.size()) << probes->wider;
    table.look_ahead(from);
    for (std::size_t i = 0; i < from.size(); ++i) {
        SCOPED_TRACE(from[i]);
        cut_line line = cut(from[i]);
        cut_line posted = cut(to[i]);
        table.normalise(posted);
        ++counts.lines;
        if (line.words.empty() || !table.read(line) || line.words.size() != posted.words.size()) {
            EXPECT_EQ(to[i], from[i]);
            continue;
        }
        // The text between the words, without the padding a number's width changes.
        for (std::size_t t = 0; t < line.texts.size(); ++t)
            EXPECT_EQ(unpadded(posted.texts[t]), unpadded(line.texts[t]));
        // Under a scale, the line's levels: each position's distance off its scaled face, which
        // no factor scales (x' = f (x - d) + d for the factor f > 0): the probe's radius where it
        // takes the probe's (probes), and then a stand-off, each or their length.
        std::vector<double> levels;
        const cut_line widened = probes ? cut(wider[i]) : cut_line{};
        EXPECT_TRUE(!probes || widened.words.size() == line.words.size()) << wider[i];
        for (std::size_t w = 0; w < line.words.size(); ++w) {
            ++counts.words;
            const word& each = line.words[w];
            const double value = std::atof(each.number.c_str()), got = std::atof(posted.words[w].number.c_str());
            double framed = value;
            if (each.angle)
                framed = mirrored_angle(value, frame.factors);
            else if (each.distance_along != stays)
                framed = std::fabs(frame.factors[each.distance_along]) * value;
            else if (each.axis != stays)  // shifted, then times the factor
                framed = frame.factors[each.axis] *
                             (value + each.below + (each.displacement ? 0.0 : each.sign * frame.o[each.axis])) -
                         each.below;
            const double f = each.axis == stays ? 1.0 : frame.factors[each.axis];
            if (each.axis != stays && !each.displacement && !each.angle && f > 0 && f != 1.0) {
                double level = (framed - got) / (f - 1.0);
                if (probes && w < widened.words.size())
                    level -= (std::atof(widened.words[w].number.c_str()) - value) * probes->radius;
                levels.push_back(level);
                framed = got;
            }
            counts.positions += each.axis != stays && !each.displacement ? 1 : 0;
            EXPECT_EQ(posted.words[w].address, each.address);
            EXPECT_NEAR(got, framed, 1e-6) << each.address << " of " << to[i];
        }
        double length = 0;
        for (const double d : levels)
            length += d * d;
        EXPECT_TRUE(std::all_of(levels.begin(), levels.end(), stand_off) || stand_off(std::sqrt(length)))
            << "levels " << ::testing::PrintToString(levels) << " off their faces besides the probe's radius in "
            << to[i];
    }
}

template <typename table>
std::unique_ptr<word_table> make_table()
{
    return std::make_unique<table>();
}

// The maker of a control's word table (a table reads one block).
using table_maker = std::unique_ptr<word_table> (*)();

// The plane's offsets of the sweep: 11003 is the plane's origin, the positions move by its
// opposite.
const std::vector<std::pair<std::string, offset>> offsets = {
    {"11003: -10 -20 0", {10, 20, 0}}, {"11003: 0 0 -20", {0, 0, 20}}, {"11003: -10 -20 -30", {10, 20, 30}}};

// Frame 0, then each offset.
std::vector<frame_posts::frame> offset_frames()
{
    std::vector<frame_posts::frame> frames = {{"11005: 0"}};
    for (const auto& [state, o] : offsets)
        frames.push_back({state});
    return frames;
}

// Each frame's block after frame 0's, checked against its offset.
void expect_offsets(const frame_posts::framed_output& out, table_maker make, sweep_counts& counts)
{
    ASSERT_EQ(out.blocks.size(), offsets.size() + 1);
    const std::string base = frame_posts::numbered(out.blocks[0]);
    for (std::size_t f = 0; f < offsets.size(); ++f) {
        SCOPED_TRACE(offsets[f].first);
        const std::unique_ptr<word_table> table = make();
        expect_moved_by(base, frame_posts::numbered(out.blocks[f + 1]), {offsets[f].second}, *table, counts);
    }
}

// frame_posts::post_in_frames with the program's words of frame 0's block learnt (learn_written).
frame_posts::framed_output posted_in_frames(const Json::Value& document, const std::string& name,
                                            const std::vector<frame_posts::frame>& frames,
                                            const std::filesystem::path& folder,
                                            const std::filesystem::path& shared = {})
{
    const std::filesystem::path log = folder / "written.log";
    std::filesystem::remove(log);
    frame_posts::framed_output out = frame_posts::post_in_frames(document, name, frames, folder, shared, log);
    if (!out.blocks.empty())
        learn_written(log, {out.blocks[0]});
    return out;
}

// The bundled example posted from its own folder under `folder` in the frames; every copy posts.
frame_posts::framed_output example_in_frames(const std::string& example, const std::vector<frame_posts::frame>& frames,
                                             const std::filesystem::path& folder)
{
    const std::filesystem::path sub = folder / example.substr(0, example.find('.'));
    std::filesystem::create_directories(sub);
    frame_posts::framed_output out = posted_in_frames(document_edits::scratch_example(example, sub), example, frames, sub);
    EXPECT_EQ(out.blocks.size(), frames.size());
    EXPECT_EQ(out.exit_code, 0) << out.err;
    return out;
}


// A line the table reads, posted in the plane turned by a (90, 180 or -90) with the offset o:
// each X/Y pair of positions of the line at R(a)(p + o), of displacements at R(a) d; a position
// or displacement along X or Y alone on the axis the turn takes it to (a one-letter address
// with it); a Z position + o, an angle + a; every other word as before_turn writes it (the same
// where it stays). A line the table does not read is as turn_unread writes it. An angle a call
// leaves out at 0 (angle_left_out) is written at its turn a or left out.
void expect_line_turned(const std::string& from, const std::string& to, int a, const offset& o, word_table& table,
                        sweep_counts& counts)
{
    SCOPED_TRACE(from);
    cut_line line = cut(from);
    cut_line posted = cut(to);
    ++counts.lines;
    if (line.words.empty() || !table.read(line)) {
        std::string turned_line = from;
        table.turn_unread(turned_line, a);
        EXPECT_EQ(to, turned_line);
        return;
    }
    table.normalise(posted);
    table.before_turn(line, a);
    if (const std::string angle = table.angle_left_out(line); !angle.empty() && posted.words.size() == line.words.size() + 1)
        for (std::size_t w = 0; w < posted.words.size(); ++w)
            if (posted.words[w].address == angle) {
                ++counts.words;
                EXPECT_NEAR(std::atof(posted.words[w].number.c_str()), within_half_turn(a), 1e-6) << to;
                posted.words.erase(posted.words.begin() + static_cast<std::ptrdiff_t>(w));
                posted.texts[w] += posted.texts[w + 1];
                posted.texts.erase(posted.texts.begin() + static_cast<std::ptrdiff_t>(w) + 1);
                break;
            }
    ASSERT_EQ(posted.words.size(), line.words.size()) << to;
    // The coordinate a word writes (a word's sign undone), the offset added to a position.
    const auto coordinate = [&](const word& w) {
        return w.sign * std::atof(w.number.c_str()) + (w.displacement ? 0.0 : o[w.axis]);
    };
    const auto expect_word = [&](std::size_t w, const std::string& address, double value) {
        ++counts.words;
        counts.positions += line.words[w].axis != stays && !line.words[w].displacement ? 1 : 0;
        EXPECT_EQ(posted.words[w].address, address) << to;
        EXPECT_NEAR(std::atof(posted.words[w].number.c_str()), value, 1e-6) << address << " of " << to;
    };
    // The line's X words and Y words, positions [0] and displacements [1], each in order: the
    // k-th X with the k-th Y of its kind a pair.
    std::array<std::vector<std::size_t>, 2> along_x, along_y;
    for (std::size_t w = 0; w < line.words.size(); ++w) {
        const word& each = line.words[w];
        if (each.angle)
            expect_word(w, each.address, within_half_turn(std::atof(each.number.c_str()) + a));
        else if (each.size)
            expect_word(w, each.address, std::atof(each.number.c_str()));
        else if (each.axis == 2)
            expect_word(w, each.address, each.sign * coordinate(each));
        else if (each.axis != stays)
            (each.axis == 0 ? along_x : along_y)[each.displacement ? 1 : 0].push_back(w);
        else
            expect_word(w, each.address, std::atof(each.number.c_str()));  // as before_turn wrote it
    }
    for (std::size_t kind = 0; kind < 2; ++kind) {
        const std::vector<std::size_t>&xs = along_x[kind], &ys = along_y[kind];
        const std::size_t pairs = std::min(xs.size(), ys.size());
        for (std::size_t k = 0; k < pairs; ++k) {
            const word &x = line.words[xs[k]], &y = line.words[ys[k]];
            const std::array<double, 2> p = turned(a, coordinate(x), coordinate(y));
            expect_word(xs[k], x.address, x.sign * p[0]);
            expect_word(ys[k], y.address, y.sign * p[1]);
        }
        // A word along one axis alone lands on the axis the turn takes it to.
        for (const std::vector<std::size_t>* alone : {&xs, &ys})
            for (std::size_t k = pairs; k < alone->size(); ++k) {
                const word& each = line.words[(*alone)[k]];
                const std::array<double, 2> p =
                    each.axis == 0 ? turned(a, coordinate(each), 0.0) : turned(a, 0.0, coordinate(each));
                const int onto = a == 180 ? each.axis : 1 - each.axis;
                std::string address = each.address;
                if (address.size() == 1 && !each.keeps_address)
                    address = onto == 0 ? "X" : "Y";
                expect_word((*alone)[k], address, each.sign * p[onto]);
            }
    }
}

// The block turned by a with the offset o against frame 0's. The lines of the control's own
// rotation are taken out, each rotation to a followed by its rotation back to 0; between them
// the cycle's lines take the offset alone, as under the offset without a turn, and so do all
// lines of a control that takes the shift alone; every other line turns (expect_line_turned).
void expect_turned_by(const std::string& base, const std::string& moved, int a, const offset& o,
                      word_table& table, sweep_counts& counts, int& rotations)
{
    std::vector<std::string> from = lines_of(base);
    table.order_for_turn(from, a);
    std::vector<std::string> to;
    std::vector<bool> inside;
    bool rotated = false;
    const int before = rotations;
    for (const std::string& line : lines_of(moved)) {
        std::optional<double> angle;
        if (!table.rotation_line(line, angle)) {
            to.push_back(line);
            inside.push_back(rotated);
            continue;
        }
        if (!angle)
            continue;
        EXPECT_NEAR(*angle, rotated ? 0.0 : a, 1e-9) << line;
        rotations += rotated ? 0 : 1;
        rotated = !rotated;
    }
    EXPECT_FALSE(rotated) << "a rotation not set back to 0";
    if (table.posts_own_rotation(from)) {
        EXPECT_GT(rotations, before) << "the control's rotation in\n" << moved;
    }
    ASSERT_EQ(to.size(), from.size()) << moved;
    for (std::size_t i = 0; i < from.size(); ++i) {
        if (inside[i] || table.takes_shift_alone())
            expect_moved_by(from[i], to[i], {o}, table, counts);
        else
            expect_line_turned(from[i], to[i], a, o, table, counts);
    }
}

// The turns of the sweep, each about the plane shifted by (10, 20, 30).
const std::vector<int> turned_frames = {90, 180, -90};

// The blocks after frame 0's and the offsets' (offset_frames), posted in the `turns`, checked
// against frame 0's block and taken out of `out`.
void expect_turns(frame_posts::framed_output& out, const std::vector<int>& turns, table_maker make,
                  sweep_counts& counts, int& rotations)
{
    ASSERT_EQ(out.blocks.size(), offsets.size() + 1 + turns.size());
    const std::string base = frame_posts::numbered(out.blocks[0]);
    for (std::size_t f = 0; f < turns.size(); ++f) {
        SCOPED_TRACE(turns[f]);
        const std::unique_ptr<word_table> table = make();
        expect_turned_by(base, frame_posts::numbered(out.blocks[offsets.size() + 1 + f]), turns[f], {10, 20, 30},
                         *table, counts, rotations);
    }
    out.blocks.resize(offsets.size() + 1);
}

class FrameOffsetSweep : public host_run::folder_test {};

// Every example posted at frame 0, under each offset and in each turn, in one host run.
TEST_F(FrameOffsetSweep, EveryPositionOfEveryExampleMovesWithThePlanesOffsetAndTurn)
{
    // Each example with the maker of its control's word table.
    const std::vector<std::pair<std::string, table_maker>> examples = {
        {"dmg_mori_heidenhain.json", make_table<heidenhain_table>},
        {"heidenhain_custom_output.json", make_table<heidenhain_table>},
        {"heidenhain_datum.json", make_table<heidenhain_table>},
        {"heidenhain_edit_bulk.json", make_table<heidenhain_table>},
        {"heidenhain_edit_cancel.json", make_table<heidenhain_table>},
        {"heidenhain_edit_geometry.json", make_table<heidenhain_table>},
        {"heidenhain_edit_ok.json", make_table<heidenhain_table>},
        {"heidenhain_edit_results.json", make_table<heidenhain_table>},
        {"heidenhain_edit_tolerance.json", make_table<heidenhain_table>},
        {"heidenhain_measurement_display.json", make_table<heidenhain_table>},
        {"heidenhain_measuring.json", make_table<heidenhain_table>},
        {"heidenhain_report.json", make_table<heidenhain_table>},
        {"heidenhain_result_annotations.json", make_table<heidenhain_table>},
        {"heidenhain_result_set.json", make_table<heidenhain_table>},
        {"heidenhain_rotation.json", make_table<heidenhain_table>},
        {"heidenhain_test_copy.json", make_table<heidenhain_table>},
        {"heidenhain_tolerance_class.json", make_table<heidenhain_table>},
        {"legacy_heidenhain.json", make_table<heidenhain_table>},
        {"millplus_datum_inspection.json", make_table<millplus_table>},
        {"millplus_pattern.json", make_table<millplus_table>},
        {"roeders_rms6.json", make_table<roeders_table>},
        {"probing_mill.json", make_table<renishaw_table>},
        {"renishaw_alignment.json", make_table<renishaw_table>},
        {"renishaw_calibration.json", make_table<renishaw_table>},
        {"renishaw_edit_overtravel.json", make_table<renishaw_table>},
        {"renishaw_edit_tool_setter.json", make_table<renishaw_table>},
        {"renishaw_features.json", make_table<renishaw_table>},
        {"renishaw_surface.json", make_table<renishaw_table>},
        {"siemens_angle.json", make_table<siemens_table>},
        {"siemens_calibration.json", make_table<siemens_table>},
        {"siemens_hole.json", make_table<siemens_table>},
        {"siemens_point.json", make_table<siemens_table>},
        {"dmg_mori_fanuc.json", make_table<dmg_mori_table>},
        {"kinetic_control_boss_corner_bore.json", make_table<kinetic_control_table>},
        {"kinetic_control_web_point.json", make_table<kinetic_control_table>},
        {"okuma_osp.json", make_table<okuma_table>},
        {"xml_configuration.json", make_table<heidenhain_table>},
        {"xml_configuration_post.json", make_table<heidenhain_table>},
        {"probing_mill_turn.json", make_table<renishaw_table>},
        {"blum_fanuc.json", make_table<blum_table>},
        {"blum_fanuc_features.json", make_table<blum_table>},
        {"makino_bore_web.json", make_table<makino_table>},
        {"marposs_fanuc_lathe.json", make_table<marposs_table>},
        {"shop_control_point.json", make_table<custom_cycles_table>},
        {"gauge_cell_cycles_point.json", make_table<custom_cycles_table>},
    };
    // The bundled examples not swept here, each with why: every other one must be above.
    const char* const no_operation = "it holds no probing operation to post";
    const char* const script_alone = "an example of a script alone, with no probing operation to post";
    const char* const lathe = "a Renishaw lathe, swept with its offsets, mirrors and scales (TheLathePositions...)";
    const std::map<std::string, const char*> not_swept = {
        {"toolpath_cells_toolpath.json",
         "its user strategy custom_geometry has no frame row (its toolpath measures at absolute places): every "
         "offset and turn refuses it by name (FrameHeights.AStrategyWithNoFrameRowIsRefusedInEveryOffsetAndTurn)"},
        {"mill_turn_axis_combination.json", no_operation},
        {"xml_configuration_mill_turn.json", no_operation},
        {"custom_control_bounds.json", script_alone},
        {"custom_control_builder.json", script_alone},
        {"custom_cycle_builder.json", script_alone},
        {"custom_cycle_lists_command.json", script_alone},
        {"custom_cycle_parameters_command.json", script_alone},
        {"custom_cycle_preview_command.json", script_alone},
        {"custom_toolpath_builder.json", script_alone},
        {"heidenhain_hole_command.json", script_alone},
        {"heidenhain_probing_settings.json", script_alone},
        {"renishaw_fanuc_lathe.json", lathe},
        {"renishaw_lathe_fanuc.json", lathe},
        {"renishaw_lathe_siemens_hmi.json", lathe},
    };
    const std::filesystem::path bundled = std::filesystem::path(torvane_test::source_dir()) / "examples";
    for (const auto& file : std::filesystem::directory_iterator(bundled)) {
        const std::string name = file.path().filename().string();
        if (file.path().extension() != ".json")
            continue;
        const bool swept =
            std::any_of(examples.begin(), examples.end(), [&](const auto& e) { return e.first == name; });
        EXPECT_NE(swept, not_swept.contains(name))
            << name << (swept ? ": swept and listed unswept" : ": a bundled example neither swept nor listed unswept");
    }
    // The turns a cycle refuses, left out of its example: the Renishaw 4th-axis alignment in any
    // turned frame, the 5-point rectangle at the quarter turns; the lathe takes mirrors, not turns.
    const std::map<std::string, std::vector<int>> refused_turns = {
        {"renishaw_alignment.json", {}}, {"renishaw_features.json", {180}}, {"marposs_fanuc_lathe.json", {}}};
    sweep_counts counts, turned_counts;
    int rotations = 0;
    for (const auto& [example, make] : examples) {
        SCOPED_TRACE(example);
        const auto refused = refused_turns.find(example);
        const std::vector<int>& turns = refused == refused_turns.end() ? turned_frames : refused->second;
        std::vector<frame_posts::frame> frames = offset_frames();
        for (const int a : turns)
            frames.push_back({"11003: -10 -20 -30", "11005: " + std::to_string(a)});
        frame_posts::framed_output out = example_in_frames(example, frames, folder);
        const int before = turned_counts.positions, shifted = counts.positions;
        expect_turns(out, turns, make, turned_counts, rotations);
        expect_offsets(out, make, counts);
        // An example that posts a position posts it turned too.
        EXPECT_TRUE(turns.empty() || counts.positions == shifted || turned_counts.positions > before)
            << "no turned position read";
    }
    std::cout << "examples " << examples.size() << ", frames " << offsets.size() << ", lines " << counts.lines
              << ", words " << counts.words << ", positions " << counts.positions << "\n";
    std::cout << "turned " << turned_frames.size() << " ways: lines " << turned_counts.lines << ", words "
              << turned_counts.words << ", positions " << turned_counts.positions << ", control rotations "
              << rotations << "\n";
    EXPECT_GT(counts.positions, 0);
}

// A new operation made from an entry of a bundled machine's cycle menu as a user makes it (the
// features picked or chained, the clearance height the box names typed as 20 and any other row
// its box asks for, OK), saved, then posted as its own block at frame 0 and under the offsets:
// every word its control's table reads moves with the frame, and at least one of them is a
// position. The picks take the features new_operations::add_features adds; the chain is the
// rectangle's four sides.
struct feature_pick {
    const char* menu;
    std::vector<int> entities;
};
const feature_pick point = {"Select points", {901}}, two_points = {"Select points", {901, 902}},
                   three_points = {"Select points", {901, 902, 903}}, two_lines = {"Select lines", {911, 912}},
                   corner_lines = {"Select lines", {911, 914}}, arc = {"Select arcs", {921}},
                   apart_points = {"Select points", {901, 903}}, rectangle = {"Select lines", {931, 932, 933, 934}},
                   two_arcs = {"Select arcs", {922, 923}}, four_arcs = {"Select arcs", {921, 922, 923, 924}},
                   point_and_arc = {"Select point and arc", {901, 921}},
                   three_point_pick = {"Select 3 Points", {901, 902, 903}},
                   chain = {"Select chain", {931, 932, 933, 934}},
                   // The surface menus' pick: the point (50, 60) on the plane face 941
                   // (add_surface_face), Enter ending it.
                   surface_point = {"Select surface points, then press enter", {941}},
                   // A tool setter's entry, which picks nothing: its box opens as it comes.
                   no_pick = {nullptr, {}};

// The corner's second leg 914, from (40, 20) to (40, 75) at Z-5: longer than its first (911, 40
// along X), so that a corner whose spacings trade axes shows.
void add_corner_leg(Json::Value& document)
{
    document["entities"].append(document_edits::line_entity(914, 40, 20, 40, 75, -5));
}

// The plane face 941 at Z-5, 120 by 120 from the origin, that the surface picks take.
void add_surface_face(Json::Value& document)
{
    Json::Value face = document_edits::entity(941, "surface");
    Json::Value& surface = face["surface"];
    surface["kind"] = "plane";
    for (const double v : {0.0, 0.0, -5.0})
        surface["origin"].append(v);
    for (const char* range : {"u", "v"}) {
        surface[range].append(0.0);
        surface[range].append(120.0);
    }
    for (const double v : {1.0, 0.0, 0.0})
        surface["u_axis"].append(v);
    for (const double v : {0.0, 1.0, 0.0})
        surface["v_axis"].append(v);
    document["entities"].append(face);
}

struct menu_entry {
    const char* example;
    const char* cycle;
    const feature_pick& pick;
    int clearance_row;  // 11000 plus the row's index; 0: the entry saves as it comes
    table_maker make;
    // The submenu that holds the entry; none: the first entry of its text in the menu.
    const char* submenu = nullptr;
    // Other rows typed after the clearance, each with its text, where the entry's box asks for them.
    std::vector<std::pair<int, const char*>> typed = {};
    // The ribbon command whose menu holds the entry.
    const char* command = "m_main";
};

const char* const calibration_menu = "m_main_calibration";
const char* const surface_menu = "m_main_surface";
const char* const tool_setter_menu = "m_main_tool_setter";

// The entries of the machines whose controls have a table; the first of a text, or the one of its
// submenu.
const std::vector<menu_entry> menu_entries = {
    {"heidenhain_datum.json", "TCH PROBE 421 MEASURE HOLE", arc, 11007, make_table<heidenhain_table>},
    {"heidenhain_datum.json", "TCH PROBE 425 MEASURE INSIDE WIDTH", two_lines, 11005, make_table<heidenhain_table>},
    {"heidenhain_datum.json", "TCH PROBE 431 MEASURE PLANE", three_points, 11010, make_table<heidenhain_table>},
    {"okuma_osp.json", "Angle measurement in the X/Y plane", two_points, 11008, make_table<okuma_table>},
    {"okuma_osp.json", "Point One Axis", point, 11006, make_table<okuma_table>},
    {"okuma_osp.json", "Width Inside", two_lines, 11006, make_table<okuma_table>},
    {"okuma_osp.json", "Width Outside", two_lines, 11006, make_table<okuma_table>},
    {"okuma_osp.json", "Diameter Inside", arc, 11005, make_table<okuma_table>},
    {"okuma_osp.json", "Diameter Outside", arc, 11005, make_table<okuma_table>},
    {"kinetic_control_web_point.json", "Width Inside", two_lines, 11006, make_table<kinetic_control_table>},
    {"kinetic_control_web_point.json", "Width Outside", two_lines, 11006, make_table<kinetic_control_table>},
    {"kinetic_control_web_point.json", "Diameter Inside 4-Points", arc, 11005, make_table<kinetic_control_table>},
    {"kinetic_control_web_point.json", "Diameter Outside 4-Points", arc, 11005, make_table<kinetic_control_table>},
    {"kinetic_control_web_point.json", "Diameter Inside 3-Points", arc, 11008, make_table<kinetic_control_table>},
    {"kinetic_control_web_point.json", "Diameter Outside 3-Points", arc, 11008, make_table<kinetic_control_table>},
    {"kinetic_control_web_point.json", "Corner Inside", corner_lines, 11007, make_table<kinetic_control_table>},
    {"kinetic_control_web_point.json", "Corner Outside", corner_lines, 11007, make_table<kinetic_control_table>},
    {"kinetic_control_web_point.json", "Point One Axis", point, 11006, make_table<kinetic_control_table>},
    {"probing_mill.json", "Angle measurement in the X/Y plane A-D (O9843)",
     two_points, 11008, make_table<renishaw_table>},
    {"probing_mill.json", "Angle measurement in the X/Y plane K (O9818)",
     two_points, 11008, make_table<renishaw_table>},
    {"probing_mill.json", "Two Points One Axis (O9811)", two_points, 11009, make_table<renishaw_table>},
    {"probing_mill.json", "Width Inside (O9812)", two_lines, 11006, make_table<renishaw_table>},
    {"probing_mill.json", "Width Outside (O9812)", two_lines, 11006, make_table<renishaw_table>},
    {"probing_mill.json", "Angled Width Inside (O9822)", two_lines, 11006, make_table<renishaw_table>},
    {"probing_mill.json", "Angled Width Outside (O9822)", two_lines, 11006, make_table<renishaw_table>},
    {"probing_mill.json", "Diameter Inside 4-Points (O9814)", arc, 11006, make_table<renishaw_table>},
    {"probing_mill.json", "Diameter Outside 4-Points (O9814)", arc, 11005, make_table<renishaw_table>},
    {"probing_mill.json", "Diameter Inside 3-Points (O9823)", arc, 11008, make_table<renishaw_table>},
    {"probing_mill.json", "Diameter Outside 3-Points (O9823)", arc, 11008, make_table<renishaw_table>},
    {"probing_mill.json", "Corner Inside (O9815)", corner_lines, 11007, make_table<renishaw_table>},
    {"probing_mill.json", "Corner Outside (O9816)", corner_lines, 11007, make_table<renishaw_table>},
    {"probing_mill.json", "Point One Axis (O9811)", point, 11006, make_table<renishaw_table>},
    {"probing_mill.json", "Angled surface point (O9821)", two_points, 0, make_table<renishaw_table>},
    {"siemens_hole.json", "Align edge", two_points, 11008, make_table<siemens_table>},
    {"siemens_hole.json", "Align plane", three_points, 11007, make_table<siemens_table>},
    {"siemens_hole.json", "Groove", two_lines, 11006, make_table<siemens_table>},
    {"siemens_hole.json", "Rib", two_lines, 11006, make_table<siemens_table>},
    {"siemens_hole.json", "Hole", arc, 11005, make_table<siemens_table>},
    {"siemens_hole.json", "Hole segment", arc, 11005, make_table<siemens_table>},
    {"siemens_hole.json", "Right-Angled Corner Inside", corner_lines, 11008, make_table<siemens_table>},
    {"siemens_hole.json", "Right-Angled Corner Outside", corner_lines, 11008, make_table<siemens_table>},
    {"siemens_hole.json", "Corner 4-Points Inside", corner_lines, 11011, make_table<siemens_table>},
    {"siemens_hole.json", "Corner 4-Points Outside", corner_lines, 11011, make_table<siemens_table>},
    {"siemens_hole.json", "Point One Axis", point, 11006, make_table<siemens_table>},
    {"siemens_hole.json", "Inspect edge", two_points, 11008, make_table<siemens_table>},
    {"siemens_hole.json", "Inspect plane", three_points, 11007, make_table<siemens_table>},
    {"dmg_mori_fanuc.json", "Width Inside", two_lines, 11006, make_table<dmg_mori_table>},
    {"dmg_mori_fanuc.json", "Width Outside", two_lines, 11006, make_table<dmg_mori_table>},
    {"dmg_mori_fanuc.json", "Diameter Inside 4-Points", arc, 11004, make_table<dmg_mori_table>},
    {"dmg_mori_fanuc.json", "Diameter Outside 4-Points", arc, 11004, make_table<dmg_mori_table>},
    {"dmg_mori_fanuc.json", "Diameter Inside 3-Points", arc, 11005, make_table<dmg_mori_table>},
    {"dmg_mori_fanuc.json", "Point One Axis", point, 11006, make_table<dmg_mori_table>},
    {"millplus_datum_inspection.json", "G620 Angle Measurement", two_points, 11008, make_table<millplus_table>},
    {"millplus_datum_inspection.json", "G621 Position measurement", point, 11006, make_table<millplus_table>},
    {"millplus_datum_inspection.json", "G622 Corner Outside Measurement",
     corner_lines, 11006, make_table<millplus_table>},
    {"millplus_datum_inspection.json", "G623 Corner Inside Measurement",
     corner_lines, 11006, make_table<millplus_table>},
    {"millplus_datum_inspection.json", "G628 Circle Measurement Outside", arc, 11007, make_table<millplus_table>},
    {"millplus_datum_inspection.json", "G629 Circle Measurement Inside", arc, 11007, make_table<millplus_table>},
    {"roeders_rms6.json", "SPOINT", point, 0, make_table<roeders_table>},
    {"roeders_rms6.json", "SLINE", two_points, 0, make_table<roeders_table>},
    {"roeders_rms6.json", "SPLANE", three_points, 11012, make_table<roeders_table>},
    {"roeders_rms6.json", "SCDRILL", arc, 11004, make_table<roeders_table>},
    {"renishaw_lathe_fanuc.json", "Width Inside (O9612)", two_lines, 11006, make_table<renishaw_lathe_table>},
    {"renishaw_lathe_fanuc.json", "Width Outside (O9612)", two_lines, 11006, make_table<renishaw_lathe_table>},
    {"renishaw_lathe_fanuc.json", "Angled Width Inside (O9622)", two_lines, 11006, make_table<renishaw_lathe_table>},
    {"renishaw_lathe_fanuc.json", "Angled Width Outside (O9622)", two_lines, 11006, make_table<renishaw_lathe_table>},
    {"renishaw_lathe_fanuc.json", "Diameter Inside 4-points (O9614)", arc, 11005, make_table<renishaw_lathe_table>},
    {"renishaw_lathe_fanuc.json", "Diameter Outside 4-points (O9614)", arc, 11005, make_table<renishaw_lathe_table>},
    {"renishaw_lathe_fanuc.json", "Diameter Inside 3-points (O9623)", arc, 11008, make_table<renishaw_lathe_table>},
    {"renishaw_lathe_fanuc.json", "Diameter Outside 3-points (O9623)", arc, 11008, make_table<renishaw_lathe_table>},
    {"renishaw_lathe_fanuc.json", "Point One Axis (O9611)", point, 11006, make_table<renishaw_lathe_table>},
    {"renishaw_lathe_fanuc.json", "Width Inside (O9812)", two_lines, 11006, make_table<renishaw_lathe_table>},
    {"renishaw_lathe_fanuc.json", "Width Outside (O9812)", two_lines, 11006, make_table<renishaw_lathe_table>},
    {"renishaw_lathe_fanuc.json", "Angled Width Inside (O9822)", two_lines, 11006, make_table<renishaw_lathe_table>},
    {"renishaw_lathe_fanuc.json", "Angled Width Outside (O9822)", two_lines, 11006, make_table<renishaw_lathe_table>},
    {"renishaw_lathe_fanuc.json", "Diameter Inside 4-points (O9814)", arc, 11005, make_table<renishaw_lathe_table>},
    {"renishaw_lathe_fanuc.json", "Diameter Outside 4-points (O9814)", arc, 11005, make_table<renishaw_lathe_table>},
    {"renishaw_lathe_fanuc.json", "Diameter Inside 3-points (O9823)", arc, 11008, make_table<renishaw_lathe_table>},
    {"renishaw_lathe_fanuc.json", "Diameter Outside 3-points (O9823)", arc, 11008, make_table<renishaw_lathe_table>},
    {"renishaw_lathe_fanuc.json", "Point One Axis (O9811)", point, 11006, make_table<renishaw_lathe_table>},
    {"renishaw_lathe_siemens_hmi.json", "Width Inside (O9612)", two_lines, 11006, make_table<renishaw_lathe_table>},
    {"renishaw_lathe_siemens_hmi.json", "Width Outside (O9612)", two_lines, 11006, make_table<renishaw_lathe_table>},
    {"renishaw_lathe_siemens_hmi.json", "Angled Width Inside (O9622)",
     two_lines, 11006, make_table<renishaw_lathe_table>},
    {"renishaw_lathe_siemens_hmi.json", "Angled Width Outside (O9622)",
     two_lines, 11006, make_table<renishaw_lathe_table>},
    {"renishaw_lathe_siemens_hmi.json", "Diameter Inside 4-points (O9614)",
     arc, 11005, make_table<renishaw_lathe_table>},
    {"renishaw_lathe_siemens_hmi.json", "Diameter Outside 4-points (O9614)",
     arc, 11005, make_table<renishaw_lathe_table>},
    {"renishaw_lathe_siemens_hmi.json", "Diameter Inside 3-points (O9623)",
     arc, 11008, make_table<renishaw_lathe_table>},
    {"renishaw_lathe_siemens_hmi.json", "Diameter Outside 3-points (O9623)",
     arc, 11008, make_table<renishaw_lathe_table>},
    {"renishaw_lathe_siemens_hmi.json", "Point One Axis (O9611)", point, 11006, make_table<renishaw_lathe_table>},
    {"renishaw_lathe_siemens_hmi.json", "Width Inside (O9812)", two_lines, 11006, make_table<renishaw_lathe_table>},
    {"renishaw_lathe_siemens_hmi.json", "Width Outside (O9812)", two_lines, 11006, make_table<renishaw_lathe_table>},
    {"renishaw_lathe_siemens_hmi.json", "C Find Width Outside (O9850)",
     two_lines, 11006, make_table<renishaw_lathe_table>},
    {"renishaw_lathe_siemens_hmi.json", "C Find Width Inside (O9850)",
     two_lines, 11005, make_table<renishaw_lathe_table>},
    {"renishaw_lathe_siemens_hmi.json", "Angled Width Inside (O9822)",
     two_lines, 11006, make_table<renishaw_lathe_table>},
    {"renishaw_lathe_siemens_hmi.json", "Angled Width Outside (O9822)",
     two_lines, 11006, make_table<renishaw_lathe_table>},
    {"renishaw_lathe_siemens_hmi.json", "Diameter Inside 4-points (O9814)",
     arc, 11005, make_table<renishaw_lathe_table>},
    {"renishaw_lathe_siemens_hmi.json", "Diameter Outside 4-points (O9814)",
     arc, 11005, make_table<renishaw_lathe_table>},
    {"renishaw_lathe_siemens_hmi.json", "Diameter Inside 3-points (O9823)",
     arc, 11008, make_table<renishaw_lathe_table>},
    {"renishaw_lathe_siemens_hmi.json", "Diameter Outside 3-points (O9823)",
     arc, 11008, make_table<renishaw_lathe_table>},
    {"renishaw_lathe_siemens_hmi.json", "Point One Axis (O9811)", point, 11006, make_table<renishaw_lathe_table>},
    {"heidenhain_datum.json", "TCH PROBE 400 BASIC ROTATION",
     two_points, 11008, make_table<heidenhain_table>, "Workpiece Alignment"},
    {"heidenhain_datum.json", "TCH PROBE 1410 PROBING ON EDGE",
     two_points, 0, make_table<heidenhain_table>, "Workpiece Alignment"},
    {"heidenhain_datum.json", "TCH PROBE 1420 PROBING IN PLANE",
     three_points, 0, make_table<heidenhain_table>, "Workpiece Alignment"},
    {"heidenhain_datum.json", "TCH PROBE 408 SLOT CENTER REF PT ",
     two_lines, 11006, make_table<heidenhain_table>, "Workpiece Datum"},
    {"heidenhain_datum.json", "TCH PROBE 409 SLOT CENTER RIDGE",
     two_lines, 11006, make_table<heidenhain_table>, "Workpiece Datum"},
    {"heidenhain_datum.json", "TCH PROBE 412 DATUM INSIDE CIRCLE",
     arc, 11007, make_table<heidenhain_table>, "Workpiece Datum"},
    {"heidenhain_datum.json", "TCH PROBE 413 DATUM OUTSIDE CIRCLE",
     arc, 11007, make_table<heidenhain_table>, "Workpiece Datum"},
    {"heidenhain_datum.json", "TCH PROBE 414 DATUM OUTSIDE CORNER",
     corner_lines, 11008, make_table<heidenhain_table>, "Workpiece Datum"},
    {"heidenhain_datum.json", "TCH PROBE 417 DATUM IN TS AXIS",
     point, 11004, make_table<heidenhain_table>, "Workpiece Datum"},
    {"heidenhain_datum.json", "TCH PROBE 419 DATUM IN ONE AXIS",
     point, 11004, make_table<heidenhain_table>, "Workpiece Datum"},
    {"heidenhain_datum.json", "TCH PROBE 420 MEASURE ANGLE",
     two_points, 11008, make_table<heidenhain_table>, "Workpiece Inspection"},
    {"heidenhain_datum.json", "TCH PROBE 422 MEAS. CIRCLE OUTSIDE",
     arc, 11007, make_table<heidenhain_table>, "Workpiece Inspection"},
    {"heidenhain_datum.json", "TCH PROBE 426 MEASURE RIDGE WIDTH",
     two_lines, 11007, make_table<heidenhain_table>, "Workpiece Inspection"},
    {"heidenhain_datum.json", "TCH PROBE 427 MEASURE COORDINATE",
     point, 11006, make_table<heidenhain_table>, "Workpiece Inspection"},
    {"okuma_osp.json", "Point One Axis", point, 11006, make_table<okuma_table>, "Workpiece Inspection"},
    {"okuma_osp.json", "Width Inside", two_lines, 11006, make_table<okuma_table>, "Workpiece Inspection"},
    {"okuma_osp.json", "Width Outside", two_lines, 11006, make_table<okuma_table>, "Workpiece Inspection"},
    {"okuma_osp.json", "Diameter Inside", arc, 11005, make_table<okuma_table>, "Workpiece Inspection"},
    {"okuma_osp.json", "Diameter Outside", arc, 11005, make_table<okuma_table>, "Workpiece Inspection"},
    {"kinetic_control_web_point.json", "Width Inside",
     two_lines, 11006, make_table<kinetic_control_table>, "Workpiece Inspection"},
    {"kinetic_control_web_point.json", "Width Outside",
     two_lines, 11006, make_table<kinetic_control_table>, "Workpiece Inspection"},
    {"kinetic_control_web_point.json", "Diameter Inside 4-Points",
     arc, 11005, make_table<kinetic_control_table>, "Workpiece Inspection"},
    {"kinetic_control_web_point.json", "Diameter Outside 4-Points",
     arc, 11005, make_table<kinetic_control_table>, "Workpiece Inspection"},
    {"kinetic_control_web_point.json", "Diameter Inside 3-Points",
     arc, 11008, make_table<kinetic_control_table>, "Workpiece Inspection"},
    {"kinetic_control_web_point.json", "Diameter Outside 3-Points",
     arc, 11008, make_table<kinetic_control_table>, "Workpiece Inspection"},
    {"kinetic_control_web_point.json", "Corner Inside",
     corner_lines, 11007, make_table<kinetic_control_table>, "Workpiece Inspection"},
    {"kinetic_control_web_point.json", "Corner Outside",
     corner_lines, 11007, make_table<kinetic_control_table>, "Workpiece Inspection"},
    {"kinetic_control_web_point.json", "Point One Axis",
     point, 11006, make_table<kinetic_control_table>, "Workpiece Inspection"},
    {"probing_mill.json", "Angle measurement in the X/Y plane A-D (O9843)",
     two_points, 11008, make_table<renishaw_table>, "Workpiece Inspection"},
    {"probing_mill.json", "Angle measurement in the X/Y plane K (O9818)",
     two_points, 11008, make_table<renishaw_table>, "Workpiece Inspection"},
    {"probing_mill.json", "Width Inside (O9812)", two_lines, 11006, make_table<renishaw_table>, "Workpiece Inspection"},
    {"probing_mill.json", "Width Outside (O9812)",
     two_lines, 11006, make_table<renishaw_table>, "Workpiece Inspection"},
    {"probing_mill.json", "Angled Width Inside (O9822)",
     two_lines, 11006, make_table<renishaw_table>, "Workpiece Inspection"},
    {"probing_mill.json", "Angled Width Outside (O9822)",
     two_lines, 11006, make_table<renishaw_table>, "Workpiece Inspection"},
    {"probing_mill.json", "Diameter Inside 4-Points (O9814)",
     arc, 11006, make_table<renishaw_table>, "Workpiece Inspection"},
    {"probing_mill.json", "Diameter Outside 4-Points (O9814)",
     arc, 11005, make_table<renishaw_table>, "Workpiece Inspection"},
    {"probing_mill.json", "Diameter Inside 3-Points (O9823)",
     arc, 11008, make_table<renishaw_table>, "Workpiece Inspection"},
    {"probing_mill.json", "Diameter Outside 3-Points (O9823)",
     arc, 11008, make_table<renishaw_table>, "Workpiece Inspection"},
    {"probing_mill.json", "Corner Inside (O9815)",
     corner_lines, 11007, make_table<renishaw_table>, "Workpiece Inspection"},
    {"probing_mill.json", "Corner Outside (O9816)",
     corner_lines, 11007, make_table<renishaw_table>, "Workpiece Inspection"},
    {"probing_mill.json", "Point One Axis (O9811)", point, 11006, make_table<renishaw_table>, "Workpiece Inspection"},
    {"probing_mill.json", "Two Points One Axis (O9811)",
     two_points, 11009, make_table<renishaw_table>, "Workpiece Inspection"},
    {"siemens_hole.json", "Groove", two_lines, 11006, make_table<siemens_table>, "Workpiece Inspection"},
    {"siemens_hole.json", "Rib", two_lines, 11006, make_table<siemens_table>, "Workpiece Inspection"},
    {"siemens_hole.json", "Hole", arc, 11005, make_table<siemens_table>, "Workpiece Inspection"},
    {"siemens_hole.json", "Hole segment", arc, 11005, make_table<siemens_table>, "Workpiece Inspection"},
    {"siemens_hole.json", "Right-Angled Corner Inside",
     corner_lines, 11008, make_table<siemens_table>, "Workpiece Inspection"},
    {"siemens_hole.json", "Right-Angled Corner Outside",
     corner_lines, 11008, make_table<siemens_table>, "Workpiece Inspection"},
    {"siemens_hole.json", "Corner 4-Points Inside",
     corner_lines, 11011, make_table<siemens_table>, "Workpiece Inspection"},
    {"siemens_hole.json", "Corner 4-Points Outside",
     corner_lines, 11011, make_table<siemens_table>, "Workpiece Inspection"},
    {"siemens_hole.json", "Point One Axis", point, 11006, make_table<siemens_table>, "Workpiece Inspection"},
    {"siemens_hole.json", "Groove", two_lines, 11006, make_table<siemens_table>, "Probe Detection"},
    {"siemens_hole.json", "Rib", two_lines, 11006, make_table<siemens_table>, "Probe Detection"},
    {"siemens_hole.json", "Hole", arc, 11005, make_table<siemens_table>, "Probe Detection"},
    {"siemens_hole.json", "Hole segment", arc, 11005, make_table<siemens_table>, "Probe Detection"},
    {"siemens_hole.json", "Point One Axis", point, 11006, make_table<siemens_table>, "Probe Detection"},
    {"dmg_mori_fanuc.json", "Width Inside", two_lines, 11006, make_table<dmg_mori_table>, "Workpiece Inspection"},
    {"dmg_mori_fanuc.json", "Width Outside", two_lines, 11006, make_table<dmg_mori_table>, "Workpiece Inspection"},
    {"dmg_mori_fanuc.json", "Diameter Inside 4-Points", arc, 11004, make_table<dmg_mori_table>, "Workpiece Inspection"},
    {"dmg_mori_fanuc.json", "Diameter Outside 4-Points",
     arc, 11004, make_table<dmg_mori_table>, "Workpiece Inspection"},
    {"dmg_mori_fanuc.json", "Diameter Inside 3-Points", arc, 11005, make_table<dmg_mori_table>, "Workpiece Inspection"},
    {"dmg_mori_fanuc.json", "Point One Axis", point, 11006, make_table<dmg_mori_table>, "Workpiece Inspection"},
    {"millplus_datum_inspection.json", "G620 Angle Measurement",
     two_points, 11008, make_table<millplus_table>, "Workpiece Inspection"},
    {"millplus_datum_inspection.json", "G621 Position measurement",
     point, 11006, make_table<millplus_table>, "Workpiece Inspection"},
    {"millplus_datum_inspection.json", "G622 Corner Outside Measurement",
     corner_lines, 11006, make_table<millplus_table>, "Workpiece Inspection"},
    {"millplus_datum_inspection.json", "G623 Corner Inside Measurement",
     corner_lines, 11006, make_table<millplus_table>, "Workpiece Inspection"},
    {"millplus_datum_inspection.json", "G628 Circle Measurement Outside",
     arc, 11007, make_table<millplus_table>, "Workpiece Inspection"},
    {"millplus_datum_inspection.json", "G629 Circle Measurement Inside",
     arc, 11007, make_table<millplus_table>, "Workpiece Inspection"},
    {"roeders_rms6.json", "SPOINT", point, 0, make_table<roeders_table>, "Workpiece Inspection"},
    {"roeders_rms6.json", "SCDRILL", arc, 11004, make_table<roeders_table>, "Workpiece Inspection"},
    {"roeders_rms6.json", "SLINE", two_points, 0, make_table<roeders_table>, "Workpiece Inspection"},
    {"roeders_rms6.json", "SPLANE", three_points, 11012, make_table<roeders_table>, "Workpiece Inspection"},
    {"renishaw_lathe_fanuc.json", "Width Inside (O9612)",
     two_lines, 11006, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_fanuc.json", "Width Outside (O9612)",
     two_lines, 11006, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_fanuc.json", "Angled Width Outside (O9622)",
     two_lines, 11006, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_fanuc.json", "Angled Width Inside (O9622)",
     two_lines, 11006, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_fanuc.json", "Diameter Inside 4-points (O9614)",
     arc, 11005, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_fanuc.json", "Diameter Outside 4-points (O9614)",
     arc, 11005, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_fanuc.json", "Diameter Inside 3-points (O9623)",
     arc, 11008, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_fanuc.json", "Diameter Outside 3-points (O9623)",
     arc, 11008, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_fanuc.json", "Point One Axis (O9611)",
     point, 11006, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_fanuc.json", "Width Inside (O9812)",
     two_lines, 11006, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_fanuc.json", "Width Outside (O9812)",
     two_lines, 11006, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_fanuc.json", "Angled Width Inside (O9822)",
     two_lines, 11006, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_fanuc.json", "Angled Width Outside (O9822)",
     two_lines, 11006, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_fanuc.json", "Diameter Inside 4-points (O9814)",
     arc, 11005, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_fanuc.json", "Diameter Outside 4-points (O9814)",
     arc, 11005, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_fanuc.json", "Diameter Inside 3-points (O9823)",
     arc, 11008, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_fanuc.json", "Diameter Outside 3-points (O9823)",
     arc, 11008, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_fanuc.json", "Point One Axis (O9811)",
     point, 11006, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_siemens_hmi.json", "Width Inside (O9612)",
     two_lines, 11006, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_siemens_hmi.json", "Width Outside (O9612)",
     two_lines, 11006, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_siemens_hmi.json", "Angled Width Outside (O9622)",
     two_lines, 11006, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_siemens_hmi.json", "Angled Width Inside (O9622)",
     two_lines, 11006, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_siemens_hmi.json", "Diameter Inside 4-points (O9614)",
     arc, 11005, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_siemens_hmi.json", "Diameter Outside 4-points (O9614)",
     arc, 11005, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_siemens_hmi.json", "Diameter Inside 3-points (O9623)",
     arc, 11008, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_siemens_hmi.json", "Diameter Outside 3-points (O9623)",
     arc, 11008, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_siemens_hmi.json", "Point One Axis (O9611)",
     point, 11006, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_siemens_hmi.json", "Width Inside (O9812)",
     two_lines, 11006, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_siemens_hmi.json", "Width Outside (O9812)",
     two_lines, 11006, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_siemens_hmi.json", "C Find Width Outside (O9850)",
     two_lines, 11006, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_siemens_hmi.json", "C Find Width Inside (O9850)",
     two_lines, 11005, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_siemens_hmi.json", "Angled Width Inside (O9822)",
     two_lines, 11006, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_siemens_hmi.json", "Angled Width Outside (O9822)",
     two_lines, 11006, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_siemens_hmi.json", "Diameter Inside 4-points (O9814)",
     arc, 11005, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_siemens_hmi.json", "Diameter Outside 4-points (O9814)",
     arc, 11005, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_siemens_hmi.json", "Diameter Inside 3-points (O9823)",
     arc, 11008, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_siemens_hmi.json", "Diameter Outside 3-points (O9823)",
     arc, 11008, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_siemens_hmi.json", "Point One Axis (O9811)",
     point, 11006, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"heidenhain_datum.json", "TCH PROBE 401 ROT OF 2 HOLES",
     two_arcs, 11005, make_table<heidenhain_table>, "Workpiece Alignment"},
    {"heidenhain_datum.json", "TCH PROBE 1411 PROBING TWO CIRCLES",
     two_arcs, 0, make_table<heidenhain_table>, "Workpiece Alignment"},
    {"heidenhain_datum.json", "TCH PROBE 410 DATUM INSIDE RECTANGLE",
     rectangle, 11006, make_table<heidenhain_table>, "Workpiece Datum"},
    {"heidenhain_datum.json", "TCH PROBE 403 ROT IN C-AXIS",
     two_points, 11008, make_table<heidenhain_table>, "Workpiece Alignment"},
    {"heidenhain_datum.json", "TCH PROBE 411 DATUM OUTSIDE RECTANGLE",
     rectangle, 11006, make_table<heidenhain_table>, "Workpiece Datum"},
    {"heidenhain_datum.json", "TCH PROBE 405 ROT IN C-AXIS",
     arc, 11007, make_table<heidenhain_table>, "Workpiece Alignment"},
    {"heidenhain_datum.json", "TCH PROBE 416 DATUM CIRCLE CENTER",
     four_arcs, 11007, make_table<heidenhain_table>, "Workpiece Datum"},
    {"heidenhain_datum.json", "TCH PROBE 423 MEAS. RECTAN. INSIDE",
     rectangle, 11006, make_table<heidenhain_table>, "Workpiece Inspection"},
    {"heidenhain_datum.json", "TCH PROBE 424 MEAS. RECTAN. OUTSIDE",
     rectangle, 11006, make_table<heidenhain_table>, "Workpiece Inspection"},
    {"okuma_osp.json", "Rectangle Inside", rectangle, 11006, make_table<okuma_table>, "Workpiece Datum"},
    {"heidenhain_datum.json", "TCH PROBE 444 MEASURE 3D POINT",
     two_points, 0, make_table<heidenhain_table>, "Workpiece Inspection"},
    {"okuma_osp.json", "Rectangle Outside", rectangle, 11006, make_table<okuma_table>, "Workpiece Datum"},
    {"okuma_osp.json", "Rectangle Inside", rectangle, 11006, make_table<okuma_table>, "Workpiece Inspection"},
    {"okuma_osp.json", "Rectangle Outside", rectangle, 11006, make_table<okuma_table>, "Workpiece Inspection"},
    {"kinetic_control_web_point.json", "Rectangle Inside",
     rectangle, 11006, make_table<kinetic_control_table>, "Workpiece Datum"},
    {"kinetic_control_web_point.json", "Rectangle Outside",
     rectangle, 11006, make_table<kinetic_control_table>, "Workpiece Datum"},
    {"kinetic_control_web_point.json", "Rectangle Inside",
     rectangle, 11006, make_table<kinetic_control_table>, "Workpiece Inspection"},
    {"kinetic_control_web_point.json", "Rectangle Outside",
     rectangle, 11006, make_table<kinetic_control_table>, "Workpiece Inspection"},
    {"heidenhain_datum.json", "TCH PROBE 430 MEAS. BOLT HOLE CIRCLE",
     four_arcs, 11007, make_table<heidenhain_table>, "Workpiece Inspection"},
    {"probing_mill.json", "Rectangle Inside (O9812)", rectangle, 11006, make_table<renishaw_table>, "Workpiece Datum"},
    {"probing_mill.json", "Rectangle Outside (O9812)", rectangle, 11006, make_table<renishaw_table>, "Workpiece Datum"},
    {"probing_mill.json", "4th axis X measurement (O9818)",
     two_points, 11007, make_table<renishaw_table>, "Workpiece Alignment"},
    {"probing_mill.json", "Rectangle 5 Point Inside (O9817)",
     rectangle, 11006, make_table<renishaw_table>, "Workpiece Datum"},
    {"probing_mill.json", "4th axis Y measurement (O9818)",
     two_points, 11007, make_table<renishaw_table>, "Workpiece Alignment"},
    {"probing_mill.json", "Rectangle 5 Point Outside (O9817)",
     rectangle, 11006, make_table<renishaw_table>, "Workpiece Datum"},
    {"probing_mill.json", "Point At Angle (O9821)", point, 11007, make_table<renishaw_table>, "Workpiece Datum"},
    {"probing_mill.json", "Rectangle Inside (O9812)",
     rectangle, 11006, make_table<renishaw_table>, "Workpiece Inspection"},
    {"probing_mill.json", "Rectangle Outside (O9812)",
     rectangle, 11006, make_table<renishaw_table>, "Workpiece Inspection"},
    {"probing_mill.json", "4th axis X measurement (O9818)",
     two_points, 11007, make_table<renishaw_table>, "Workpiece Inspection"},
    {"probing_mill.json", "Rectangle 5 Point Inside (O9817)",
     rectangle, 11006, make_table<renishaw_table>, "Workpiece Inspection"},
    {"probing_mill.json", "4th axis Y measurement (O9818)",
     two_points, 11007, make_table<renishaw_table>, "Workpiece Inspection"},
    {"probing_mill.json", "Rectangle 5 Point Outside (O9817)",
     rectangle, 11006, make_table<renishaw_table>, "Workpiece Inspection"},
    {"probing_mill.json", "Point At Angle (O9821)", point, 11007, make_table<renishaw_table>, "Workpiece Inspection"},
    {"probing_mill.json", "PCD Bore (O9819)", point_and_arc, 11008, make_table<renishaw_table>, "Workpiece Inspection"},
    {"probing_mill.json", "PCD Boss (O9819)", point_and_arc, 11008, make_table<renishaw_table>, "Workpiece Inspection"},
    {"probing_mill.json", "Width Inside (O9810)", two_lines, 11006, make_table<renishaw_table>, "Probe Detection"},
    {"probing_mill.json", "Width Outside (O9810)", two_lines, 11006, make_table<renishaw_table>, "Probe Detection"},
    {"probing_mill.json", "Angled Width Inside (O9810)",
     two_lines, 11006, make_table<renishaw_table>, "Probe Detection"},
    {"probing_mill.json", "Angled Width Outside (O9810)",
     two_lines, 11006, make_table<renishaw_table>, "Probe Detection"},
    {"probing_mill.json", "Diameter Inside 4-Points (O9810)",
     arc, 11006, make_table<renishaw_table>, "Probe Detection"},
    {"probing_mill.json", "Diameter Outside 4-Points (O9810)",
     arc, 11005, make_table<renishaw_table>, "Probe Detection"},
    {"probing_mill.json", "Point One Axis (O9810)", point, 11006, make_table<renishaw_table>, "Probe Detection"},
    {"probing_mill.json", "Diameter Inside 3-Points (O9810)",
     arc, 11008, make_table<renishaw_table>, "Probe Detection"},
    {"probing_mill.json", "Diameter Outside 3-Points (O9810)",
     arc, 11008, make_table<renishaw_table>, "Probe Detection"},
    {"probing_mill.json", "Point At Angle (O9810)", point, 11007, make_table<renishaw_table>, "Probe Detection"},
    {"siemens_hole.json", "Rectangular pocket", rectangle, 11006, make_table<siemens_table>, "Workpiece Datum"},
    {"siemens_hole.json", "Rectangular spigot", rectangle, 11006, make_table<siemens_table>, "Workpiece Datum"},
    {"siemens_hole.json", "Rectangular pocket", rectangle, 11006, make_table<siemens_table>, "Workpiece Inspection"},
    {"siemens_hole.json", "Rectangular spigot", rectangle, 11006, make_table<siemens_table>, "Workpiece Inspection"},
    {"siemens_hole.json", "Circular spigot", arc, 11005, make_table<siemens_table>, "Workpiece Datum"},
    {"siemens_hole.json", "Circular segment spigot", arc, 11005, make_table<siemens_table>, "Workpiece Datum"},
    {"siemens_hole.json", "Circular spigot", arc, 11005, make_table<siemens_table>, "Workpiece Inspection"},
    {"siemens_hole.json", "Circular segment spigot", arc, 11005, make_table<siemens_table>, "Workpiece Inspection"},
    {"siemens_hole.json", "Circular spigot", arc, 11005, make_table<siemens_table>, "Probe Detection"},
    {"dmg_mori_fanuc.json", "Rectangle Inside", rectangle, 11006, make_table<dmg_mori_table>, "Workpiece Datum"},
    {"dmg_mori_fanuc.json", "Rectangle Outside", rectangle, 11006, make_table<dmg_mori_table>, "Workpiece Datum"},
    {"siemens_hole.json", "Circular segment spigot", arc, 11005, make_table<siemens_table>, "Probe Detection"},
    {"dmg_mori_fanuc.json", "Rectangle Inside", rectangle, 11006, make_table<dmg_mori_table>, "Workpiece Inspection"},
    {"millplus_datum_inspection.json", "G633 Angle Measurement Two Holes",
     two_arcs, 0, make_table<millplus_table>, "Workpiece Alignment"},
    {"dmg_mori_fanuc.json", "Rectangle Outside", rectangle, 11006, make_table<dmg_mori_table>, "Workpiece Inspection"},
    {"millplus_datum_inspection.json", "G626 Outside Rectangle",
     rectangle, 11007, make_table<millplus_table>, "Workpiece Datum"},
    {"millplus_datum_inspection.json", "G626 Outside Rectangle",
     rectangle, 11007, make_table<millplus_table>, "Workpiece Inspection"},
    {"millplus_datum_inspection.json", "G634 Measurement Center 4 Holes",
     four_arcs, 0, make_table<millplus_table>, "Workpiece Datum"},
    {"millplus_datum_inspection.json", "G633 Angle Measurement Two Holes",
     two_arcs, 0, make_table<millplus_table>, "Workpiece Inspection"},
    {"millplus_datum_inspection.json", "G634 Measurement Center 4 Holes",
     four_arcs, 0, make_table<millplus_table>, "Workpiece Inspection"},
    {"roeders_rms6.json", "SCTDRILLS", two_arcs, 0, make_table<roeders_table>, "Workpiece Alignment"},
    {"roeders_rms6.json", "SRAWBLOCK", rectangle, 11006, make_table<roeders_table>, "Workpiece Datum"},
    {"roeders_rms6.json", "SPIN", two_arcs, 0, make_table<roeders_table>, "Workpiece Datum"},
    {"roeders_rms6.json", "SRAWBLOCK", rectangle, 11006, make_table<roeders_table>, "Workpiece Inspection"},
    {"roeders_rms6.json", "SCTDRILLS", two_arcs, 0, make_table<roeders_table>, "Workpiece Inspection"},
    {"roeders_rms6.json", "SPIN", two_arcs, 0, make_table<roeders_table>, "Workpiece Inspection"},
    {"roeders_rms6.json", "POINT3D", two_points, 0, make_table<roeders_table>, "Workpiece Inspection"},
    {"dmg_mori_heidenhain.json", "CYCL DEF 393 TPC MEASURE CENTER OF ROTATION",
     arc, 11005, make_table<heidenhain_table>, "Kinematic Calibration"},
    {"renishaw_lathe_fanuc.json", "Rectangle Inside (O9612)",
     rectangle, 11006, make_table<renishaw_lathe_table>, "Workpiece Datum"},
    {"renishaw_lathe_fanuc.json", "Rectangle Outside (O9612)",
     rectangle, 11006, make_table<renishaw_lathe_table>, "Workpiece Datum"},
    {"renishaw_lathe_fanuc.json", "Rectangle Inside (O9812)",
     rectangle, 11006, make_table<renishaw_lathe_table>, "Workpiece Datum"},
    {"renishaw_lathe_fanuc.json", "Rectangle Outside (O9812)",
     rectangle, 11006, make_table<renishaw_lathe_table>, "Workpiece Datum"},
    {"renishaw_lathe_fanuc.json", "Point At Angle (O9821)",
     point, 11007, make_table<renishaw_lathe_table>, "Workpiece Datum"},
    {"renishaw_lathe_fanuc.json", "Rectangle Inside (O9612)",
     rectangle, 11006, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_fanuc.json", "Rectangle Outside (O9612)",
     rectangle, 11006, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_fanuc.json", "Rectangle Inside (O9812)",
     rectangle, 11006, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_fanuc.json", "Rectangle Outside (O9812)",
     rectangle, 11006, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_fanuc.json", "Point At Angle (O9821)",
     point, 11007, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_siemens_hmi.json", "Rectangle Inside (O9612)",
     rectangle, 11006, make_table<renishaw_lathe_table>, "Workpiece Datum"},
    {"renishaw_lathe_siemens_hmi.json", "Rectangle Outside (O9612)",
     rectangle, 11006, make_table<renishaw_lathe_table>, "Workpiece Datum"},
    {"renishaw_lathe_siemens_hmi.json", "Rectangle Inside (O9812)",
     rectangle, 11006, make_table<renishaw_lathe_table>, "Workpiece Datum"},
    {"renishaw_lathe_siemens_hmi.json", "Rectangle Outside (O9812)",
     rectangle, 11006, make_table<renishaw_lathe_table>, "Workpiece Datum"},
    {"renishaw_lathe_siemens_hmi.json", "Rectangle Inside (O9612)",
     rectangle, 11006, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_siemens_hmi.json", "Rectangle Outside (O9612)",
     rectangle, 11006, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_siemens_hmi.json", "Rectangle Inside (O9812)",
     rectangle, 11006, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_siemens_hmi.json", "Rectangle Outside (O9812)",
     rectangle, 11006, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"millplus_datum_inspection.json", "G631 Obliqueness Measurement",
     three_point_pick, 0, make_table<millplus_table>, "Workpiece Alignment"},
    {"renishaw_lathe_fanuc.json", "C-Axis Measurement (O9618)",
     apart_points, 11004, make_table<renishaw_lathe_table>, "Workpiece Alignment"},
    {"probing_mill.json", "Contour (O9810)", chain, 11006, make_table<renishaw_table>, "Probe Detection"},
    {"siemens_hole.json", "Contour", chain, 11006, make_table<siemens_table>, "Probe Detection"},
    {"heidenhain_datum.json", "TCH PROBE 402 ROT OF 2 STUDS",
     two_arcs, 11009, make_table<heidenhain_table>, "Workpiece Alignment"},
    {"heidenhain_datum.json", "TCH PROBE 418 DATUM FROM 4 HOLES",
     four_arcs, 11009, make_table<heidenhain_table>, "Workpiece Datum"},
    // Its box asks for a set-up clearance Q320 above 0.
    {"heidenhain_datum.json", "TCH PROBE 415 DATUM INSIDE CORNER",
     corner_lines, 11007, make_table<heidenhain_table>, "Workpiece Datum", {{11006, "2"}}},
    // Its box asks for a set-up clearance Q320 above 0.
    // Its box asks for a set-up clearance Q320 above 0.
    {"roeders_rms6.json", "SCINSIDE", two_lines, 11005, make_table<roeders_table>, "Workpiece Datum"},
    {"roeders_rms6.json", "SCINSIDE", two_lines, 11005, make_table<roeders_table>, "Workpiece Inspection"},
    {"renishaw_lathe_fanuc.json", "Point At Angle (O9621)",
     point, 11007, make_table<renishaw_lathe_table>, "Workpiece Datum"},
    {"renishaw_lathe_siemens_hmi.json", "Point At Angle (O9621)",
     point, 11007, make_table<renishaw_lathe_table>, "Workpiece Datum"},
    {"renishaw_lathe_siemens_hmi.json", "Point At Angle (O9821)",
     point, 11007, make_table<renishaw_lathe_table>, "Workpiece Datum"},
    {"renishaw_lathe_fanuc.json", "Point At Angle (O9621)",
     point, 11007, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_siemens_hmi.json", "Point At Angle (O9621)",
     point, 11007, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_siemens_hmi.json", "Point At Angle (O9821)",
     point, 11007, make_table<renishaw_lathe_table>, "Workpiece Inspection"},
    {"renishaw_lathe_siemens_hmi.json", "C-Axis Measurement (O9618)",
     apart_points, 11004, make_table<renishaw_lathe_table>, "Workpiece Alignment"},
    // Its box asks for a clearance above the points' X 50.
    {"renishaw_lathe_fanuc.json", "C-Axis Measurement (O9818)",
     apart_points, 0, make_table<renishaw_lathe_table>, "Workpiece Alignment", {{11004, "100"}}},
    // Its box asks for a clearance above the points' X 50.
    // Its box asks for a clearance above the points' X 50.
    {"renishaw_lathe_siemens_hmi.json", "C-Axis Measurement (O9818)",
     apart_points, 0, make_table<renishaw_lathe_table>, "Workpiece Alignment", {{11004, "100"}}},
    // Its box asks for a distance to corner above the safety distance.
    {"millplus_datum_inspection.json", "G627 Inside Rectangle",
     rectangle, 11007, make_table<millplus_table>, "Workpiece Datum", {{11005, "10"}}},
    // Its box asks for a distance to corner above the safety distance.
    {"millplus_datum_inspection.json", "G627 Inside Rectangle",
     rectangle, 11007, make_table<millplus_table>, "Workpiece Inspection", {{11005, "10"}}},
    // The Blum, Makino, Marposs and user-defined machines.
    {"blum_fanuc.json", "Angle measurement in the X/Y plane", two_points, 11008, make_table<blum_table>},
    {"blum_fanuc.json", "Point One Axis", point, 11006, make_table<blum_table>},
    {"blum_fanuc.json", "Corner in 2 axes", corner_lines, 11005, make_table<blum_table>},
    {"blum_fanuc.json", "Corner in 3 axes", corner_lines, 11005, make_table<blum_table>},
    {"blum_fanuc.json", "Width Inside", two_lines, 11006, make_table<blum_table>},
    {"blum_fanuc.json", "Width Outside", two_lines, 11006, make_table<blum_table>},
    {"blum_fanuc.json", "Diameter Inside", arc, 11005, make_table<blum_table>},
    {"blum_fanuc.json", "Diameter Outside", arc, 11005, make_table<blum_table>},
    {"blum_fanuc.json", "Diameter 3-Points Inside", arc, 11008, make_table<blum_table>},
    {"blum_fanuc.json", "Diameter 3-Points Outside", arc, 11008, make_table<blum_table>},
    {"makino_bore_web.json", "Angle measurement in the X/Y plane", two_points, 11008, make_table<makino_table>},
    {"makino_bore_web.json", "4th axis X measurement", two_points, 11005, make_table<makino_table>},
    {"makino_bore_web.json", "4th axis Y measurement", two_points, 11005, make_table<makino_table>},
    {"makino_bore_web.json", "Width Inside", two_lines, 11008, make_table<makino_table>},
    {"makino_bore_web.json", "Width Outside", two_lines, 11007, make_table<makino_table>},
    {"makino_bore_web.json", "Diameter Inside 4-Points", arc, 11007, make_table<makino_table>},
    {"makino_bore_web.json", "Diameter Outside 4-Points", arc, 11006, make_table<makino_table>},
    {"makino_bore_web.json", "Diameter Inside 3-Points", arc, 11009, make_table<makino_table>},
    {"makino_bore_web.json", "Diameter Outside 3-Points", arc, 11008, make_table<makino_table>},
    {"makino_bore_web.json", "Point One Axis", point, 11006, make_table<makino_table>},
    {"marposs_fanuc_lathe.json", "Width Inside (O9612)", two_lines, 11006, make_table<marposs_table>},
    {"marposs_fanuc_lathe.json", "Width Outside (O9612)", two_lines, 11006, make_table<marposs_table>},
    {"marposs_fanuc_lathe.json", "SINGLE TOUCH IN Z (O9104)", point, 11006, make_table<marposs_table>},
    {"marposs_fanuc_lathe.json", "Width Inside (O9812)", two_lines, 11006, make_table<marposs_table>},
    {"marposs_fanuc_lathe.json", "Width Outside (O9812)", two_lines, 11006, make_table<marposs_table>},
    {"marposs_fanuc_lathe.json", "Diameter X Inside 2-points (O9216)", arc, 11005, make_table<marposs_table>},
    {"marposs_fanuc_lathe.json", "Diameter Y Inside 2-points (O9217)", arc, 11005, make_table<marposs_table>},
    {"marposs_fanuc_lathe.json", "Diameter X and Y Inside 4-points (O9216 & O9217)",
     arc, 11005, make_table<marposs_table>},
    {"marposs_fanuc_lathe.json", "Diameter X Outside 2-points (O9216)", arc, 11005, make_table<marposs_table>},
    {"marposs_fanuc_lathe.json", "Diameter Y Outside 2-points (O9217)", arc, 11005, make_table<marposs_table>},
    {"marposs_fanuc_lathe.json", "Diameter X and Y Outside 4-points (O9216 & O9217)",
     arc, 11005, make_table<marposs_table>},
    {"marposs_fanuc_lathe.json", "SINGLE TOUCH IN Z (O9102)", point, 11006, make_table<marposs_table>},
    {"marposs_fanuc_lathe.json", "SINGLE TOUCH IN X (O9102)", point, 11006, make_table<marposs_table>},
    {"marposs_fanuc_lathe.json", "SINGLE TOUCH IN Y (O9102)", point, 11006, make_table<marposs_table>},
    {"blum_fanuc.json", "Point One Axis",
     point, 11006, make_table<blum_table>, "Workpiece Inspection"},
    {"blum_fanuc.json", "Corner in 2 axes",
     corner_lines, 11005, make_table<blum_table>, "Workpiece Inspection"},
    {"blum_fanuc.json", "Corner in 3 axes",
     corner_lines, 11005, make_table<blum_table>, "Workpiece Inspection"},
    {"blum_fanuc.json", "Width Inside",
     two_lines, 11006, make_table<blum_table>, "Workpiece Inspection"},
    {"blum_fanuc.json", "Width Outside",
     two_lines, 11006, make_table<blum_table>, "Workpiece Inspection"},
    {"blum_fanuc.json", "Diameter Inside",
     arc, 11005, make_table<blum_table>, "Workpiece Inspection"},
    {"blum_fanuc.json", "Diameter Outside",
     arc, 11005, make_table<blum_table>, "Workpiece Inspection"},
    {"blum_fanuc.json", "Diameter 3-Points Inside",
     arc, 11008, make_table<blum_table>, "Workpiece Inspection"},
    {"blum_fanuc.json", "Diameter 3-Points Outside",
     arc, 11008, make_table<blum_table>, "Workpiece Inspection"},
    {"makino_bore_web.json", "Rectangle Inside",
     rectangle, 11008, make_table<makino_table>, "Workpiece Datum"},
    {"makino_bore_web.json", "Rectangle Outside",
     rectangle, 11007, make_table<makino_table>, "Workpiece Datum"},
    {"makino_bore_web.json", "Angle measurement in the X/Y plane",
     two_points, 11008, make_table<makino_table>, "Workpiece Inspection"},
    {"makino_bore_web.json", "Width Inside",
     two_lines, 11008, make_table<makino_table>, "Workpiece Inspection"},
    {"makino_bore_web.json", "Width Outside",
     two_lines, 11007, make_table<makino_table>, "Workpiece Inspection"},
    {"makino_bore_web.json", "Rectangle Inside",
     rectangle, 11008, make_table<makino_table>, "Workpiece Inspection"},
    {"makino_bore_web.json", "Rectangle Outside",
     rectangle, 11007, make_table<makino_table>, "Workpiece Inspection"},
    {"makino_bore_web.json", "Diameter Inside 4-Points",
     arc, 11007, make_table<makino_table>, "Workpiece Inspection"},
    {"makino_bore_web.json", "Diameter Outside 4-Points",
     arc, 11006, make_table<makino_table>, "Workpiece Inspection"},
    {"makino_bore_web.json", "Diameter Inside 3-Points",
     arc, 11009, make_table<makino_table>, "Workpiece Inspection"},
    {"makino_bore_web.json", "Diameter Outside 3-Points",
     arc, 11008, make_table<makino_table>, "Workpiece Inspection"},
    {"makino_bore_web.json", "Point One Axis",
     point, 11006, make_table<makino_table>, "Workpiece Inspection"},
    {"marposs_fanuc_lathe.json", "Width Inside (O9612)",
     two_lines, 11006, make_table<marposs_table>, "Workpiece Inspection"},
    {"marposs_fanuc_lathe.json", "Width Outside (O9612)",
     two_lines, 11006, make_table<marposs_table>, "Workpiece Inspection"},
    {"marposs_fanuc_lathe.json", "SINGLE TOUCH IN Z (O9104)",
     point, 11006, make_table<marposs_table>, "Workpiece Inspection"},
    {"marposs_fanuc_lathe.json", "Width Inside (O9812)",
     two_lines, 11006, make_table<marposs_table>, "Workpiece Inspection"},
    {"marposs_fanuc_lathe.json", "Width Outside (O9812)",
     two_lines, 11006, make_table<marposs_table>, "Workpiece Inspection"},
    {"marposs_fanuc_lathe.json", "Diameter X Inside 2-points (O9216)",
     arc, 11005, make_table<marposs_table>, "Workpiece Inspection"},
    {"marposs_fanuc_lathe.json", "Diameter Y Inside 2-points (O9217)",
     arc, 11005, make_table<marposs_table>, "Workpiece Inspection"},
    {"marposs_fanuc_lathe.json", "Diameter X and Y Inside 4-points (O9216 & O9217)",
     arc, 11005, make_table<marposs_table>, "Workpiece Inspection"},
    {"marposs_fanuc_lathe.json", "Diameter X Outside 2-points (O9216)",
     arc, 11005, make_table<marposs_table>, "Workpiece Inspection"},
    {"marposs_fanuc_lathe.json", "Diameter Y Outside 2-points (O9217)",
     arc, 11005, make_table<marposs_table>, "Workpiece Inspection"},
    {"marposs_fanuc_lathe.json", "Diameter X and Y Outside 4-points (O9216 & O9217)",
     arc, 11005, make_table<marposs_table>, "Workpiece Inspection"},
    {"marposs_fanuc_lathe.json", "SINGLE TOUCH IN Z (O9102)",
     point, 11006, make_table<marposs_table>, "Workpiece Inspection"},
    {"marposs_fanuc_lathe.json", "SINGLE TOUCH IN X (O9102)",
     point, 11006, make_table<marposs_table>, "Workpiece Inspection"},
    {"marposs_fanuc_lathe.json", "SINGLE TOUCH IN Y (O9102)",
     point, 11006, make_table<marposs_table>, "Workpiece Inspection"},
    {"shop_control_point.json", "Point Check", point, 0, make_table<custom_cycles_table>},
    // The calibration menus.
    {"heidenhain_datum.json", "TCH PROBE 461 CALIBRATE TS LENGTH", point, 11006, make_table<heidenhain_table>,
     "Tool Calibration", {}, calibration_menu},
    {"heidenhain_datum.json", "TCH PROBE 462 CALIBRATE TS RADIUS INSIDE", arc, 11005, make_table<heidenhain_table>,
     "Tool Calibration", {}, calibration_menu},
    {"heidenhain_datum.json", "TCH PROBE 463 CALIBRATE TS RADIUS OUTSIDE", arc, 11005, make_table<heidenhain_table>,
     "Tool Calibration", {}, calibration_menu},
    {"siemens_hole.json", "Length on Surface", point, 0, make_table<siemens_table>, "Probe Calibration", {},
     calibration_menu},
    {"siemens_hole.json", "Radius in Ring", arc, 0, make_table<siemens_table>, "Probe Calibration", {},
     calibration_menu},
    {"siemens_hole.json", "Radius on Edge", point, 0, make_table<siemens_table>, "Probe Calibration", {},
     calibration_menu},
    {"siemens_hole.json", "Radius and Length on Sphere", arc, 0, make_table<siemens_table>, "Probe Calibration", {},
     calibration_menu},
    {"probing_mill.json", "Calibrating the probe's length (O9801K=1)", point, 11003, make_table<renishaw_table>,
     "Probe Calibration", {}, calibration_menu},
    {"probing_mill.json", "Calibrating the stylus X and Y offsets inside (O9801 K=2)", arc, 11005,
     make_table<renishaw_table>, "Probe Calibration", {}, calibration_menu},
    {"probing_mill.json", "Calibrating the stylus X and Y offsets outside (O9801 K=2)", arc, 11005,
     make_table<renishaw_table>, "Probe Calibration", {}, calibration_menu},
    {"probing_mill.json", "Calibrating the stylus ball radius inside (O9801K=3)", arc, 11005, make_table<renishaw_table>,
     "Probe Calibration", {}, calibration_menu},
    {"probing_mill.json", "Calibrating the stylus ball radius outside (O9801K=3)", arc, 11005, make_table<renishaw_table>,
     "Probe Calibration", {}, calibration_menu},
    {"probing_mill.json", "Calibrating the vector stylus ball radius inside (O9801K=4)", arc, 11005,
     make_table<renishaw_table>, "Probe Calibration", {}, calibration_menu},
    {"probing_mill.json", "Calibrating the vector stylus ball radius outside (O9801K=4)", arc, 11005,
     make_table<renishaw_table>, "Probe Calibration", {}, calibration_menu},
    {"marposs_fanuc_lathe.json", "Calibrating the Z axis Outside (O9101)", two_lines, 11006, make_table<marposs_table>,
     "Probe Calibration", {}, calibration_menu},
    {"marposs_fanuc_lathe.json", "Calibrating the Z axis (O9101)", point, 11006, make_table<marposs_table>,
     "Probe Calibration", {}, calibration_menu},
    // The surface menus.
    {"heidenhain_datum.json", "TCH PROBE 427 MEASURE COORDINATE", point, 11006, make_table<heidenhain_table>,
     "Workpiece Inspection", {}, surface_menu},
    {"heidenhain_datum.json", "TCH PROBE 444 MEASURE 3D POINT", surface_point, 11007, make_table<heidenhain_table>,
     "Workpiece Inspection", {}, surface_menu},
    {"okuma_osp.json", "Point One Axis", surface_point, 11006, make_table<okuma_table>, "Workpiece Inspection", {},
     surface_menu},
    {"probing_mill.json", "Point One Axis (O9811)", surface_point, 11006, make_table<renishaw_table>, "Workpiece Inspection",
     {}, surface_menu},
    {"probing_mill.json", "Angled surface point (O9821)", surface_point, 11007, make_table<renishaw_table>,
     "Workpiece Inspection", {}, surface_menu},
    {"siemens_hole.json", "Point One Axis", point, 11006, make_table<siemens_table>, "Workpiece Inspection", {},
     surface_menu},
    {"dmg_mori_fanuc.json", "Point One Axis", surface_point, 11006, make_table<dmg_mori_table>, "Workpiece Inspection", {},
     surface_menu},
    {"roeders_rms6.json", "POINT3D", surface_point, 0, make_table<roeders_table>, "Workpiece Inspection", {},
     surface_menu},
    {"blum_fanuc.json", "Point One Axis", surface_point, 11006, make_table<blum_table>, "Workpiece Inspection", {},
     surface_menu},
    {"makino_bore_web.json", "Point One Axis", surface_point, 11006, make_table<makino_table>, "Workpiece Inspection", {},
     surface_menu},
    // The tool setter menus.
    {"probing_mill.json", "Automatic length and diameter (O9857)", no_pick, 0, make_table<renishaw_table>,
     "Tool Setting", {}, tool_setter_menu},
    {"probing_mill.json", "Automatic length and diameter (O9858)", no_pick, 0, make_table<renishaw_table>,
     "Tool Breakage", {}, tool_setter_menu},
};

// The menu of a ribbon command as the sweep names its entries: the cycle menu's plainly, any other's
// after "COMMAND: ".
std::string command_prefix(const std::string& command)
{
    return command == "m_main" ? std::string() : command + ": ";
}

// The entry as the menu shows it, with its submenu when it names one.
std::string entry_name(const menu_entry& e)
{
    return command_prefix(e.command) + (e.submenu ? std::string(e.submenu) + " > " + e.cycle : std::string(e.cycle));
}

// Machines that offer another machine's menu, swept with its entries (and their own, if any).
const std::map<std::string, std::string> shared_menus = {
    {"xml_configuration.json", "heidenhain_datum.json"},
    {"xml_configuration_post.json", "heidenhain_datum.json"},
    {"heidenhain_custom_output.json", "heidenhain_datum.json"},
    {"dmg_mori_heidenhain.json", "heidenhain_datum.json"},
    {"renishaw_fanuc_lathe.json", "renishaw_lathe_fanuc.json"}};

// The entries the machine of `example` is swept with.
std::vector<const menu_entry*> entries_of(const std::string& example)
{
    const auto shared = shared_menus.find(example);
    std::vector<const menu_entry*> entries;
    for (const menu_entry& e : menu_entries)
        if (e.example == example || (shared != shared_menus.end() && e.example == shared->second))
            entries.push_back(&e);
    return entries;
}

// The machines of the menu entries, in the order of their first entry, and those sharing a menu.
std::vector<std::string> menu_machines()
{
    std::vector<std::string> machines;
    for (const menu_entry& e : menu_entries)
        if (std::find(machines.begin(), machines.end(), e.example) == machines.end())
            machines.push_back(e.example);
    for (const auto& [machine, menu] : shared_menus)
        if (std::find(machines.begin(), machines.end(), machine) == machines.end())
            machines.push_back(machine);
    return machines;
}

// Each machine's entries are made on one scratch copy, one run each, and their new operations
// gathered into one document posted once: each after a tool change of its own, so that its NC in
// each frame is its own block. One test per machine, so that the shards share them.
class CycleMenuSweep : public host_run::folder_test, public ::testing::WithParamInterface<std::string> {};

// The mill-turn machine's axis combination picker, which opens with each feature pick: the
// first combination taken, which ends a pick of features (its Escape left out); a surface pick
// still ends with its Enter.
Json::Value with_axis_combination(const Json::Value& picked, const char* pick)
{
    Json::Value steps(Json::arrayValue);
    for (const Json::Value& step : picked) {
        if (step["kind"] == "pick_key" && step["key"] == 27)
            continue;
        steps.append(step);
        if (pick && step["kind"] == "menu_choice" && step["text"] == pick) {
            Json::Value first = script_steps::on_control("click_cell", 8051);
            first["row"] = 0;
            first["column"] = 0;
            steps.append(first);
            steps.append(script_steps::on_control("click", 1));
        }
    }
    return steps;
}

// Whether operation `id` of `document` is the companion record a mill-turn machine saves with each
// new probing operation: the post makes a companion of its own for each copy of the probing
// operation, which posts that operation's cycles.
bool is_companion(const Json::Value& document, int id)
{
    for (const Json::Value& entry : document["operations"])
        if (entry.isMember("record") && document_edits::record_field(entry, 0) == id)
            return document_edits::record_field<std::int16_t>(entry, 4) == 19;
    return false;
}

// The entry's chain pick: "Select chain", which the host's chaining answers with the chain's
// entities in their order; the chain ends the pick.
Json::Value chained(const menu_entry& e)
{
    Json::Value steps(Json::arrayValue);
    for (const Json::Value& step : new_operations::picked(e.cycle, e.pick.menu, {}, e.submenu))
        if (step["kind"] != "pick_key")
            steps.append(step);
    Json::Value answer(Json::objectValue);
    answer["kind"] = "chain";
    for (const int entity : e.pick.entities)
        answer["values"].append(entity);
    steps.append(answer);
    return steps;
}

// The entry chosen and its features picked as its pick asks: the geometry tree's menu for
// points, lines and arcs, the chain, a point on the face for a surface pick, nothing for
// a tool setter.
Json::Value entry_steps(const menu_entry& e)
{
    if (&e.pick == &chain)
        return chained(e);
    if (&e.pick == &no_pick) {
        Json::Value steps(Json::arrayValue);
        steps.append(e.submenu ? script_steps::menu_choice(e.cycle, {e.submenu}) : script_steps::menu_choice(e.cycle));
        return steps;
    }
    if (&e.pick != &surface_point)
        return new_operations::picked(e.cycle, e.pick.menu, e.pick.entities, e.submenu);
    Json::Value steps(Json::arrayValue);
    steps.append(e.submenu ? script_steps::menu_choice(e.cycle, {e.submenu}) : script_steps::menu_choice(e.cycle));
    steps.append(script_steps::on_control("tab", 1272, "Cycle"));
    steps.append(script_steps::on_control("right_click", 1971));
    steps.append(script_steps::menu_choice(e.pick.menu));
    Json::Value face(Json::objectValue);
    face["kind"] = "pick_entity";
    face["entity"] = e.pick.entities.front();
    steps.append(face);
    Json::Value at(Json::objectValue);
    at["kind"] = "pick_position";
    for (const double v : {50.0, 60.0, -5.0})
        at["position"].append(v);
    steps.append(at);
    Json::Value enter(Json::objectValue);
    enter["kind"] = "pick_key";
    enter["key"] = 13;
    steps.append(enter);
    return steps;
}

// The lathe's axis factors: each axis mirrored alone, then every axis scaled by 2 after the
// plane's offset (the shifted positions and the shifts scaled, no size, and a level off a face the
// same distance off the scaled face).
const std::vector<std::pair<frame_posts::frame, sweep_frame>> lathe_factors = {
    {{"11010: -1"}, {{0, 0, 0}, {-1, 1, 1}}},
    {{"11011: -1"}, {{0, 0, 0}, {1, -1, 1}}},
    {{"11012: -1"}, {{0, 0, 0}, {1, 1, -1}}},
    {{"11003: -10 -20 -30", "11010: 2", "11011: 2", "11012: 2"}, {{10, 20, 30}, {2, 2, 2}}}};

// Whether the table is a lathe control's, whose frames are mirrors rather than turns.
bool lathe_table(table_maker make)
{
    return make == make_table<renishaw_lathe_table> || make == make_table<marposs_table>;
}

// The entries of `machine` made on a scratch copy of `example` (the machine's own example, or one
// of another machine that offers the same menu), their tolerances switched on, checked in the
// offsets and besides, in the same post, turned at 90, 180 and -90 about the offset (10, 20, 30)
// on a mill, mirrored in each axis on a lathe, and on a mill under its axis factors
// (mill_factors); `in` the test's folder. A turn an entry's cycle is refused in (refused_turns)
// and each single mirror must be refused by name, and nothing else.
// The turns a new operation's cycle is refused by name in, each with its reason: the 4th-axis
// alignments in every turn (their touches would leave the plane they were set in), the 5-point
// rectangles at the quarter turns (their width would leave the machine's X axis).
std::map<int, std::string> refused_turns(const menu_entry& e)
{
    const std::string cycle = e.cycle;
    std::map<int, std::string> refused;
    for (const int a : turned_frames) {
        const std::string turn = "the plane's turn of " + std::to_string(a) + " degrees ";
        if (cycle.rfind("4th axis", 0) == 0)
            refused[a] = turn + "takes the touches of its rotary axis alignment out of the plane they were set in";
        if (cycle.rfind("Rectangle 5 Point", 0) == 0 && a != 180)
            refused[a] = turn + "takes its width off the machine's X axis";
    }
    return refused;
}

// A cycle's name as the sweep compares it: lower case, without the blanks at its ends (a menu
// entry's text and the cycle's name differ there: "Hole segment", "Hole Segment").
std::string compared_name(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    name.erase(0, name.find_first_not_of(' '));
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

// The cycles a post's messages refuse ("The cycle 'C' of the operation ... writes no NC: why"),
// by cycle (compared_name) and reason, each as often as named.
std::multiset<std::pair<std::string, std::string>> refused_cycles(const std::string& err)
{
    std::multiset<std::pair<std::string, std::string>> refused;
    std::istringstream lines(err);
    const std::string head = "The cycle '", why = "writes no NC: ";
    for (std::string line; std::getline(lines, line);) {
        const std::size_t at = line.find(head), end = line.find("' of the operation '"), by = line.find(why);
        if (at != std::string::npos && end != std::string::npos && by != std::string::npos)
            refused.emplace(compared_name(line.substr(at + head.size(), end - at - head.size())),
                            line.substr(by + why.size()));
    }
    return refused;
}

// A mill's axis factors, after its turns: X and Y both mirrored (the half turn about the plane's
// origin), each axis mirrored alone (refused by name for a cycle that probes in its plane, left
// to the control by one whose control turns its plane), and every axis scaled by 2 (left out: the
// cycles post as at frame 0).
const std::vector<frame_posts::frame> mill_factors = {
    {"11010: -1", "11011: -1"}, {"11010: -1"}, {"11011: -1"}, {"11012: -1"}, {"11010: 2", "11011: 2", "11012: 2"}};
// The single mirrors of mill_factors, from its second, with their refusals.
const std::vector<std::string> single_mirrors = {
    "the axis factor X -1 is no turn of its plane, and it posts only in a turned plane",
    "the axis factor Y -1 is no turn of its plane, and it posts only in a turned plane",
    "the axis factor Z -1 is no turn of its plane, and it posts only in a turned plane"};

void sweep_menu(const std::string& machine, const std::string& example, bool axis_combination,
                const std::filesystem::path& in)
{
    const bool lathe = lathe_table(entries_of(machine).front()->make);
    std::vector<frame_posts::frame> frames = offset_frames();
    if (lathe)
        for (const auto& [state, mirror] : lathe_factors)
            frames.push_back(state);
    else
        for (const int a : turned_frames)
            frames.push_back({"11003: -10 -20 -30", "11005: " + std::to_string(a)});
    if (!lathe)
        frames.insert(frames.end(), mill_factors.begin(), mill_factors.end());
    sweep_counts counts, framed_counts;
    int rotations = 0;
    const std::filesystem::path at = in / "machine";
    std::filesystem::create_directories(at);
    // The example without its own operations, which the runs would load and save each time.
    Json::Value base = document_edits::scratch_example(example, at);
    base.removeMember("script");
    for (const auto& [id, text] : stored_operations::texts(base))
        document_edits::remove_operation(base, id);
    new_operations::add_features(base);
    add_corner_leg(base);
    add_surface_face(base);
    Json::Value document = base;
    std::vector<const menu_entry*> made;
    std::vector<int> operations;
    for (const menu_entry* entry : entries_of(machine)) {
        const menu_entry& e = *entry;
        Json::Value steps = entry_steps(e);
        if (axis_combination)
            steps = with_axis_combination(steps, e.pick.menu);
        if (e.clearance_row != 0) {
            steps.append(script_steps::on_control("click", e.clearance_row));
            steps.append(script_steps::on_control("type", e.clearance_row, "20"));
        }
        for (const auto& [row, text] : e.typed) {
            steps.append(script_steps::on_control("click", row));
            steps.append(script_steps::on_control("type", row, text));
        }
        steps.append(script_steps::on_control("click", 4));
        const host_run::host_output ran = window_run::run(at, example, base, steps, e.command, at / "shared");
        if (ran.exit_code != 0 || !ran.err.empty()) {
            ADD_FAILURE() << entry_name(e) << ": not saved: " << ran.err;
            continue;
        }
        const Json::Value saved = host_run::read_json(at / "OUT.json");
        std::vector<int> added = new_operations::added_operations(base, saved);
        if (axis_combination)
            std::erase_if(added, [&](int id) { return is_companion(saved, id); });
        if (added.size() != 1) {
            ADD_FAILURE() << entry_name(e) << ": " << added.size() << " new operations saved";
            continue;
        }
        // The planes a run on the mill-turn machine adds (its axis combination's among them), which
        // its operation names.
        if (saved.isMember("planes"))
            document["planes"] = saved["planes"];
        // The view of the plane a surface pick turns the graphics view on.
        if (saved.isMember("views"))
            document["views"] = saved["views"];
        made.push_back(&e);
        operations.push_back(new_operations::adopt_operation(document, saved, added.front()));
        tolerance_bands::switch_on(document, operations.back());
    }
    ASSERT_FALSE(operations.empty());
    // Every frame kind again, with every validation action and every result the cycles offer.
    if (!axis_combination)
        frame_kinds::sweep_new_operations(document, example, menu_machines(), at, at / "shared");
    std::multiset<std::pair<std::string, std::string>> refusals;
    for (const menu_entry* e : made) {
        if (lathe)
            continue;
        for (const auto& [a, why] : refused_turns(*e))
            refusals.emplace(compared_name(e->cycle), why);
        // The half turn's refusal, as the factors give it.
        if (refused_turns(*e).count(180))
            refusals.emplace(compared_name(e->cycle),
                             "the axis factors X -1 and Y -1 take the touches of its rotary axis alignment out of "
                             "the plane they were set in");
        if (&e->pick != &no_pick && !e->make()->takes_shift_alone())
            for (const std::string& why : single_mirrors)
                refusals.emplace(compared_name(e->cycle), why);
    }
    const std::filesystem::path log = at / "written.log";
    std::filesystem::remove(log);
    const new_operations::posted out = new_operations::one_by_one_in_each_frame(
        document, std::vector<std::vector<int>>(frames.size(), operations), frames, example, at, at / "shared", log);
    if (!out.blocks.empty())
        learn_written(log, out.blocks[0]);
    EXPECT_EQ(out.exit_code, refusals.empty() ? 0 : 1) << out.err;
    // A lathe's entries at frame 0 again with wider probes, which show each level's radius.
    const new_operations::posted wider =
        lathe ? new_operations::one_by_one_in_each_frame(with_wider_probes(document), {operations}, {{"11005: 0"}},
                                                         example, at, at / "shared")
              : new_operations::posted{};
    ASSERT_TRUE(!lathe || wider.blocks.size() == 1u) << wider.err;
    const std::multiset<std::pair<std::string, std::string>> named = refused_cycles(out.err);
    std::vector<std::pair<std::string, std::string>> unexpected, missing;
    std::set_difference(named.begin(), named.end(), refusals.begin(), refusals.end(), std::back_inserter(unexpected));
    std::set_difference(refusals.begin(), refusals.end(), named.begin(), named.end(), std::back_inserter(missing));
    for (const auto& [cycle, why] : unexpected)
        ADD_FAILURE() << "refused: " << cycle << ": " << why;
    for (const auto& [cycle, why] : missing)
        ADD_FAILURE() << "not refused: " << cycle << ": " << why;
    for (std::size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(entry_name(*made[i]));
        frame_posts::framed_output own;
        for (std::size_t f = 0; f < out.blocks.size(); ++f)
            if (i < out.blocks[f].size())
                own.blocks.push_back(out.blocks[f][i]);
        const int before = counts.positions, framed_before = framed_counts.positions;
        if (!lathe) {
            ASSERT_EQ(own.blocks.size(), frames.size());
            const std::string base = frame_posts::numbered(own.blocks[0]);
            const auto factored = [&](std::size_t k) {
                return frame_posts::numbered(own.blocks[frames.size() - mill_factors.size() + k]);
            };
            // Mirrored in X and Y: the half turn about the plane's origin, but where the half
            // turn is refused.
            if (!refused_turns(*made[i]).count(180)) {
                SCOPED_TRACE("X and Y mirrored");
                const std::unique_ptr<word_table> table = made[i]->make();
                expect_turned_by(base, factored(0), 180, {0, 0, 0}, *table, framed_counts, rotations);
            }
            // An axis mirrored alone: a cycle with positions refused (its message checked above),
            // a tool setter's and one whose control turns its plane as at frame 0; scaled: as at
            // frame 0.
            if (&made[i]->pick == &no_pick || made[i]->make()->takes_shift_alone()) {
                for (std::size_t k = 1; k <= single_mirrors.size(); ++k) {
                    EXPECT_EQ(factored(k), base) << "mirrored alone, " << k;
                }
            }
            EXPECT_EQ(factored(single_mirrors.size() + 1), base) << "scaled by 2";
            own.blocks.resize(frames.size() - mill_factors.size());
        }
        // The turns the cycle is refused in are checked by their messages above.
        std::vector<int> turns;
        const std::map<int, std::string> refused = lathe ? std::map<int, std::string>{} : refused_turns(*made[i]);
        for (std::size_t t = 0, f = offsets.size() + 1; t < turned_frames.size() && !lathe; ++t)
            if (!refused.count(turned_frames[t])) {
                turns.push_back(turned_frames[t]);
                ++f;
            } else if (f < own.blocks.size()) {
                own.blocks.erase(own.blocks.begin() + static_cast<std::ptrdiff_t>(f));
            }
        if (lathe) {
            ASSERT_EQ(own.blocks.size(), offsets.size() + 1 + lathe_factors.size());
            ASSERT_LT(i, wider.blocks[0].size());
            const std::string base = frame_posts::numbered(own.blocks[0]);
            const probe_levels probes{frame_posts::numbered(wider.blocks[0][i]), probe_radius(document)};
            for (std::size_t f = 0; f < lathe_factors.size(); ++f) {
                SCOPED_TRACE(::testing::PrintToString(lathe_factors[f].first));
                const std::unique_ptr<word_table> table = made[i]->make();
                expect_moved_by(base, frame_posts::numbered(own.blocks[offsets.size() + 1 + f]),
                                lathe_factors[f].second, *table, framed_counts, &probes);
            }
            own.blocks.resize(offsets.size() + 1);
        } else {
            expect_turns(own, turns, made[i]->make, framed_counts, rotations);
        }
        expect_offsets(own, made[i]->make, counts);
        // A tool setter measures the tool at the machine's tool setter: no position of the part,
        // its NC the same in every frame.
        if (&made[i]->pick != &no_pick) {
            EXPECT_GT(counts.positions, before) << entry_name(*made[i]) << ": no position read";
            EXPECT_TRUE((!lathe && turns.empty()) || framed_counts.positions > framed_before)
                << entry_name(*made[i]) << (lathe ? ": no mirrored position read" : ": no turned position read");
        }
    }
    std::cout << example << ": menu entries " << made.size() << "; frames " << offsets.size() << ", lines "
              << counts.lines << ", words " << counts.words << ", positions " << counts.positions << "; "
              << (lathe ? "mirrored and scaled " : "turned and mirrored ")
              << (lathe ? lathe_factors.size() : turned_frames.size() + 1) << " ways: lines " << framed_counts.lines
              << ", words " << framed_counts.words << ", positions " << framed_counts.positions << "\n";
}

TEST_P(CycleMenuSweep, EveryPositionOfANewOperationFromTheCycleMenuMovesWithTheOffsets)
{
    sweep_menu(GetParam(), GetParam(), false, folder);
}

INSTANTIATE_TEST_SUITE_P(FrameOffsetSweep, CycleMenuSweep, ::testing::ValuesIn(menu_machines()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param.substr(0, info.param.find('.'));
                         });

// The entries of those machines' cycle menus the sweep does not make, each with why.
struct unswept_entry {
    const char* example;
    const char* entry;  // "SUBMENU > ENTRY"
    const char* reason;
};
const std::vector<unswept_entry> unswept_entries = {
    {"heidenhain_datum.json", "Workpiece Alignment > TCH PROBE 404 BASIC ROTATION",
     "it touches nothing and posts no position: it sets a basic rotation from the angle typed"},
    {"xml_configuration.json", "Workpiece Alignment > TCH PROBE 404 BASIC ROTATION",
     "it touches nothing and posts no position: it sets a basic rotation from the angle typed"},
    {"xml_configuration_post.json", "Workpiece Alignment > TCH PROBE 404 BASIC ROTATION",
     "it touches nothing and posts no position: it sets a basic rotation from the angle typed"},
    {"heidenhain_custom_output.json", "Workpiece Alignment > TCH PROBE 404 BASIC ROTATION",
     "it touches nothing and posts no position: it sets a basic rotation from the angle typed"},
    {"dmg_mori_heidenhain.json", "Workpiece Alignment > TCH PROBE 404 BASIC ROTATION",
     "it touches nothing and posts no position: it sets a basic rotation from the angle typed"},
    {"toolpath_cells_toolpath.json", "Workpiece Inspection > Edge Find",
     "made with its circle and a position picked (its point item takes a position), it posts \"G65 P9830 Z-5. F20. "
     "M1\" at frame 0 and is refused by name under every offset and turn: the depth Z and the feed F are parameters "
     "of the user's own, which no frame row of a custom geometry cycle moves"},
    {"toolpath_cells_toolpath.json", "Workpiece Inspection > Ring Check",
     "its definition selects no geometry, and made without a pick it is not saved (\"it has no tool plane: pick its "
     "feature or its tool plane\"); it writes no call of its own, and its depth Z is a parameter of the user's own, "
     "no position"},
    {"gauge_cell_cycles_point.json", "Workpiece Inspection > Bore Depth",
     "made with a point picked and 20 typed into its clearance row 11005, it posts \"G65 P9811 M1\" in every frame: "
     "its control leaves \"Always output required parameters\" off, so that its parameters write no words"},
};

// The commands the add-in exports whose name begins "m_main" that open no cycle menu, each with
// why.
const std::map<std::string, const char*> commands_without_cycle_menu = {
    {"m_main_api", "the post processor's call, no command"},
    {"m_main_custom_cycle_builder", "it opens the custom cycle builder window"},
    {"m_main_custom_log", "it opens the custom output window"},
    {"m_main_measurement_report", "it opens the measurement report window"},
    {"m_main_xml_configuration", "it opens the XML configuration window"},
};

// The add-in's exported commands (commands/exports.txt, its version script's list) that open a
// cycle menu: every one whose name begins "m_main" but those listed above.
std::vector<std::string> menu_commands()
{
    std::vector<std::string> commands;
    const std::filesystem::path list = std::filesystem::path(torvane_test::source_dir()) / "commands" / "exports.txt";
    std::istringstream exports(host_run::slurp(list));
    std::set<std::string> listed;
    for (std::string name; std::getline(exports, name);)
        if (name.starts_with("m_main")) {
            if (commands_without_cycle_menu.contains(name))
                listed.insert(name);
            else
                commands.push_back(name);
        }
    EXPECT_EQ(listed.size(), commands_without_cycle_menu.size()) << "a command listed without a menu is not exported";
    EXPECT_FALSE(commands.empty());
    return commands;
}

// Each machine's cycle menu, read through torvane-host run as a user reads it: every entry is
// swept or listed above, so that a new entry cannot pass unswept. A machine none of whose entries
// is swept is read too.
// The cycle menu and the calibration menu of the bundled example's machine (entry_name's names),
// read on a scratch copy in `at` without its operations.
std::vector<std::string> machine_menu(const std::string& example, const std::filesystem::path& at)
{
    std::filesystem::create_directories(at);
    Json::Value document = document_edits::scratch_example(example, at);
    document.removeMember("script");
    for (const auto& [id, text] : stored_operations::texts(document))
        document_edits::remove_operation(document, id);
    std::vector<std::string> menu;
    for (const std::string& command : menu_commands())
        for (const std::string& entry :
             new_operations::cycle_menu(at, example, document, at / "shared", command.c_str()))
            menu.push_back(command_prefix(command) + entry);
    return menu;
}

TEST_F(FrameOffsetSweep, EveryEntryOfTheSweptMachinesCycleMenusIsSweptOrListed)
{
    std::vector<std::string> machines = menu_machines();
    for (const unswept_entry& u : unswept_entries)
        if (std::find(machines.begin(), machines.end(), u.example) == machines.end())
            machines.push_back(u.example);
    std::size_t read = 0;
    for (std::size_t m = 0; m < machines.size(); ++m) {
        const std::string& example = machines[m];
        SCOPED_TRACE(example);
        const std::vector<std::string> menu = machine_menu(example, folder / ("menu" + std::to_string(m)));
        read += menu.size();
        const auto listed = [&](const std::string& entry) {
            return std::find(menu.begin(), menu.end(), entry) != menu.end();
        };
        std::set<std::string> taken;
        for (const menu_entry* swept : entries_of(example)) {
            const menu_entry& e = *swept;
            // Without a submenu the menu choice takes the first entry of its text.
            const std::string prefix = command_prefix(e.command);
            const auto first = std::find_if(menu.begin(), menu.end(), [&](const std::string& entry) {
                return entry == prefix + e.cycle ||
                       (entry.starts_with(prefix) && entry.ends_with(std::string(" > ") + e.cycle) &&
                        (!prefix.empty() || entry.find(": ") == std::string::npos));
            });
            const std::string entry = e.submenu ? entry_name(e) : first != menu.end() ? *first : e.cycle;
            EXPECT_TRUE(listed(entry)) << entry << ": swept, but not in the menu";
            EXPECT_TRUE(taken.insert(entry).second) << entry << ": swept twice";
        }
        for (const unswept_entry& u : unswept_entries) {
            if (u.example != example)
                continue;
            EXPECT_TRUE(listed(u.entry)) << u.entry << ": listed unswept, but not in the menu";
            EXPECT_TRUE(taken.insert(u.entry).second) << u.entry << ": swept and listed unswept";
        }
        for (const std::string& entry : menu)
            EXPECT_TRUE(taken.contains(entry)) << entry << ": neither swept nor listed unswept";
    }
    // The mill-turn machines offer the mill's menu, whose entries are swept on
    // mill_turn_axis_combination.json (probing_mill_turn.json's machine lists no axis combination).
    const std::vector<std::string> mill = machine_menu("probing_mill.json", folder / "mill");
    for (const char* mill_turn :
         {"mill_turn_axis_combination.json", "probing_mill_turn.json", "xml_configuration_mill_turn.json"})
        EXPECT_EQ(machine_menu(mill_turn, folder / mill_turn), mill) << mill_turn;
    std::cout << "machines " << machines.size() << ", menu entries " << read << ", unswept "
              << unswept_entries.size() << "\n";
}

// The built-in controllers (the registry's keys) and extensions no swept machine's post names,
// each with why.
const std::map<std::string, const char*> unswept_controllers = {
    {"brother", "no bundled example's post names it (a Fanuc macro control, as the swept fanuc)"},
    {"doosan", "no bundled example's post names it (a Fanuc macro control, as the swept fanuc)"},
    {"giddingslewis", "no bundled example's post names it (a Fanuc macro control, as the swept fanuc)"},
    {"haas", "no bundled example's post names it (a Fanuc macro control, as the swept fanuc)"},
    {"hurco", "no bundled example's post names it (a Fanuc macro control, as the swept fanuc)"},
    {"matsuura", "no bundled example's post names it (a Fanuc macro control, as the swept fanuc)"},
    {"mazak", "no bundled example's post names it (a Fanuc macro control, as the swept fanuc)"},
    {"milltronics", "no bundled example's post names it (a Fanuc macro control, as the swept fanuc)"},
    {"mitsubishi", "no bundled example's post names it (a Fanuc macro control, as the swept fanuc)"},
};

// The lower-cased id of the controller and the registry's keys of the extensions the example's
// post names, as the program makes them from it; none for a post whose probing section names no control by name
// (an XML configuration's).
std::set<std::string> controllers_of(const std::string& example)
{
    const std::filesystem::path examples = std::filesystem::path(torvane_test::source_dir()) / "examples";
    const std::string document = host_run::slurp(examples / example);
    const std::size_t end = document.find(".pst\"");
    const std::size_t start = end == std::string::npos ? end : document.rfind("\"posts/", end);
    if (start == std::string::npos)
        return {};
    const std::string post = host_run::slurp(examples / document.substr(start + 1, end + 4 - start - 1));
    ProbingAppSettings settings;
    settings.post.control_name = tag_text(post, "controlname");
    settings.post.control_sub_name = tag_text(post, "controlsubname");
    settings.post.control_version = tag_text(post, "controlversion");
    std::shared_ptr<probing::cnc_definition::base> controller;
    if (settings.post.control_name.empty() || !probing::create_cnc_definition(settings, controller) || !controller)
        return {};
    const auto lowered = [](const std::wstring& id) {
        std::string text;
        for (const wchar_t c : id)
            text += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    std::set<std::string> ids = {lowered(controller->id)};
    // An extension by the registry's key that makes one of its kind.
    for (const auto& extension : controller->extensions)
        for (const std::wstring& key : probing::builtin_extension_keys()) {
            std::shared_ptr<probing::cnc_definition::base> other;
            probing::create_cnc_definition(settings, other);
            other->extensions.clear();
            probing::create_extension(other, key);
            if (other->extensions.empty())
                continue;
            const probing::probing_extension::base& made = *other->extensions.back();
            const probing::probing_extension::base& named = *extension;
            if (typeid(made) == typeid(named))
                ids.insert(lowered(key));
        }
    return ids;
}

// Every built-in controller and extension the registry makes is one a swept machine's post
// names, or listed with why: a new one cannot pass unswept.
TEST_F(FrameOffsetSweep, EveryControllerTheRegistryMakesIsSweptOrListed)
{
    std::set<std::string> swept;
    for (const std::string& machine : menu_machines())
        swept.merge(controllers_of(machine));
    std::vector<std::wstring> keys = probing::builtin_controller_keys();
    for (const std::wstring& key : probing::builtin_extension_keys())
        keys.push_back(key);
    for (const std::wstring& wide : keys) {
        const std::string key(wide.begin(), wide.end());
        EXPECT_NE(swept.contains(key), unswept_controllers.contains(key))
            << key << (swept.contains(key) ? ": swept and listed unswept" : ": neither swept nor listed unswept");
    }
    for (const auto& [key, why] : unswept_controllers)
        EXPECT_TRUE(std::find(keys.begin(), keys.end(), std::wstring(key.begin(), key.end())) != keys.end())
            << key << ": listed unswept, but no key of the registry";
    std::cout << "controllers and extensions " << keys.size() << ", swept " << swept.size() << "\n";
}

// The mill-turn machine offers the Renishaw mill cycles of probing_mill.json's menu; each pick
// goes through the axis combination picker, which takes the first combination, and ends with it.
// The entries are made on mill_turn_axis_combination.json, whose machine lists the combination
// "Main spindle": the machine of probing_mill_turn.json lists none, so its picker offers nothing
// to take ("Missing or invalid axis combinations in probing xml section") and no entry saves.
TEST_F(FrameOffsetSweep, EveryPositionOfANewMillTurnOperationMovesWithTheOffsets)
{
    sweep_menu("probing_mill.json", "mill_turn_axis_combination.json", true, folder);
}

// The Renishaw mill examples turned a quarter or half turn with the offset (10, 20, 30): each
// protected move, point, angled point, bore and calibration call (P9810, P9811, P9821, P9814,
// P9801) posts its X/Y positions at R(a)(p + o), a position along one axis on the axis the turn
// takes it to, its Z + 30, and every other word as at frame 0.
TEST_F(FrameOffsetSweep, TheRenishawMillPositionsTurnAboutTheShiftedPlane)
{
    // The exceptions the frame gives: renishaw_alignment.json's 4th-axis alignment is refused in
    // any turned frame, renishaw_features.json's five-point rectangle at the quarter turns.
    const std::vector<int> all = {90, 180, -90};
    const std::vector<std::pair<std::string, std::vector<int>>> examples = {
        {"probing_mill.json", all},      {"renishaw_calibration.json", all}, {"renishaw_features.json", {180}},
        {"renishaw_edit_overtravel.json", all}, {"renishaw_surface.json", all}};
    const offset o = {10, 20, 30};
    int checked = 0;
    for (const auto& [example, turns] : examples) {
        SCOPED_TRACE(example);
        std::vector<frame_posts::frame> frames = {{"11005: 0"}};
        for (const int a : turns)
            frames.push_back({"11003: -10 -20 -30", "11005: " + std::to_string(a)});
        const frame_posts::framed_output out = example_in_frames(example, frames, folder);
        ASSERT_EQ(out.blocks.size(), frames.size());
        const std::vector<std::string> base = lines_of(frame_posts::numbered(out.blocks[0]));
        for (std::size_t f = 0; f < turns.size(); ++f) {
            SCOPED_TRACE(turns[f]);
            const std::vector<std::string> turned = lines_of(frame_posts::numbered(out.blocks[f + 1]));
            ASSERT_EQ(turned.size(), base.size());
            // (x, y) -> (x cos a - y sin a, x sin a + y cos a) at the quarter and half turns.
            const int c = turns[f] == 180 ? -1 : 0;
            const int s = turns[f] == 90 ? 1 : turns[f] == -90 ? -1 : 0;
            for (std::size_t i = 0; i < base.size(); ++i) {
                cut_line line = cut(base[i]);
                renishaw_table table;
                if (line.words.empty() || !table.read(line))
                    continue;
                const int program = std::atoi(line.words[1].number.c_str());
                if (program != 9810 && program != 9811 && program != 9821 && program != 9814 && program != 9801)
                    continue;
                SCOPED_TRACE(base[i]);
                std::map<std::string, double> expected, posted;
                std::map<char, double> plane;  // the shifted X and Y positions the line writes
                for (std::size_t w = 2; w < line.words.size(); ++w) {
                    const word& each = line.words[w];
                    const double value = std::atof(each.number.c_str());
                    if (each.axis == 0 || each.axis == 1)
                        plane[each.address[0]] = value + o[each.axis];
                    else
                        expected[each.address] = value + (each.axis == 2 ? o[2] : 0.0);
                }
                if (plane.count('X') && plane.count('Y')) {
                    expected["X"] = c * plane['X'] - s * plane['Y'];
                    expected["Y"] = s * plane['X'] + c * plane['Y'];
                } else if (plane.count('X')) {
                    expected[s != 0 ? "Y" : "X"] = s != 0 ? s * plane['X'] : c * plane['X'];
                } else if (plane.count('Y')) {
                    expected[s != 0 ? "X" : "Y"] = s != 0 ? -s * plane['Y'] : c * plane['Y'];
                }
                const cut_line moved = cut(turned[i]);
                for (std::size_t w = 2; w < moved.words.size(); ++w)
                    posted[moved.words[w].address] = std::atof(moved.words[w].number.c_str());
                ASSERT_EQ(posted.size(), expected.size()) << turned[i];
                for (const auto& [address, value] : expected) {
                    ASSERT_EQ(posted.count(address), 1u) << address << " in " << turned[i];
                    EXPECT_NEAR(posted[address], value, 1e-6) << address << " in " << turned[i];
                    ++checked;
                }
            }
        }
    }
    std::cout << "turned words " << checked << "\n";
    EXPECT_GT(checked, 0);
}

// The words whose axis or place a call's own choice fixes, each case's call pinned at frame 0:
// the lathe point along X, Y or Z (its measured coordinate on that machine axis, a vertical
// call's Y the opposite way), upright and on its side, and the lathe's angled widths (their
// direction A), in the Fanuc and the Siemens HMI form, under the offset and the mirrors; the
// KineticControl bores approached from a safety distance (the measuring height after the
// diameter, or after the three angles and the diameter) and the Okuma angle touched along X (its
// ATAN2 of the touches' Y positions) under the offsets.
TEST_F(FrameOffsetSweep, TheWordsWhoseAxisTheCallChoosesMoveOnThatAxis)
{
    const std::vector<std::pair<std::string, sweep_frame>> frames = {{"11003: -10 -20 -30", {{10, 20, 30}}},
                                                                     {"11010: -1", {{0, 0, 0}, {-1, 1, 1}}},
                                                                     {"11011: -1", {{0, 0, 0}, {1, -1, 1}}},
                                                                     {"11012: -1", {{0, 0, 0}, {1, 1, -1}}}};
    std::vector<frame_posts::frame> states = {{"11005: 0"}};
    for (const auto& [state, frame] : frames)
        states.push_back({state});
    // renishaw_lathe_fanuc.json's point (90, 20) along X (cut 5), put in place of the cuts of an
    // operation: each cut's orientation and measuring axis (1 X, 2 Y), and the calls they post.
    using point_cuts = std::map<std::string, std::pair<std::string, int>>;
    struct lathe_case {
        std::string example;
        point_cuts cuts;
        std::vector<std::string> calls;
    };
    std::filesystem::create_directories(folder / "point");
    const Json::Value point = stored_operations::parsed(stored_operations::texts(frame_posts::one_operation(
        "renishaw_lathe_fanuc.json", 1, folder / "point")).at(1))["5"];
    const std::vector<lathe_case> cases = {
        {"renishaw_lathe_fanuc.json",
         {{"1", {"Horizontal", 2}}, {"2", {"Vertical", 1}}, {"3", {"Vertical", 2}}},
         {"G65 P9811 Y20. S1.", "G65 P9611 Z90. S1.", "G65 P9611 Y-20. S1."}},
        {"renishaw_lathe_siemens_hmi.json",
         {{"1", {"Horizontal", 1}}, {"2", {"Horizontal", 2}}},
         {"RSP_9811(90.,,,,,,,,,1,,,,,)", "RSP_9811(,20.,,,,,,,,1,,,,,)"}},
        {"renishaw_lathe_siemens_hmi.json",
         {{"1", {"Vertical", 1}}, {"2", {"Vertical", 2}}},
         {"RSP_9611(,,90.,,,,,,,1,,,,,)", "RSP_9611(,-20.,,,,,,,,1,,,,,)"}}};
    sweep_counts counts;
    for (std::size_t c = 0; c < cases.size(); ++c) {
        const lathe_case& each = cases[c];
        const std::string& example = each.example;
        SCOPED_TRACE(example + ", " + each.cuts.begin()->second.first);
        const std::filesystem::path at = folder / ("lathe" + std::to_string(c));
        std::filesystem::create_directories(at);
        const Json::Value document = frame_posts::one_operation(example, 1, at, [&](Json::Value& cycles) {
            for (const auto& [cut, orientation_axis] : each.cuts) {
                const Json::Value controller = cycles[cut]["cnc_definition"];
                cycles[cut] = point;
                cycles[cut]["cnc_definition"] = controller;
                cycles[cut]["id"] = "renishaw_lathe_point_datum_" + orientation_axis.first;
                cycles[cut]["parameters"]["meas_axis_3d"]["value"] = orientation_axis.second;
            }
        });
        const frame_posts::framed_output out = posted_in_frames(document, example, states, at);
        ASSERT_EQ(out.blocks.size(), states.size());
        EXPECT_EQ(out.exit_code, 0) << out.err;
        const std::string base = frame_posts::numbered(out.blocks[0]);
        for (const std::string& call : each.calls)
            EXPECT_NE(base.find("\n" + call + "\n"), std::string::npos) << call << " in " << base;
        for (std::size_t f = 0; f < frames.size(); ++f) {
            SCOPED_TRACE(frames[f].first);
            renishaw_lathe_table table;
            expect_moved_by(base, frame_posts::numbered(out.blocks[f + 1]), frames[f].second, table, counts);
        }
    }
    // The KineticControl bore of kinetic_control_boss_corner_bore.json (cut 3), and the same as a
    // three-point bore in place of the corner (cut 2), approached from a safety distance: their
    // measuring heights after the diameter, and after the angles and the diameter.
    {
        const std::filesystem::path at = folder / "kinetic_control";
        std::filesystem::create_directories(at);
        const Json::Value document =
            frame_posts::one_operation("kinetic_control_boss_corner_bore.json", 1, at, [](Json::Value& cycles) {
                cycles["2"] = cycles["3"];
                cycles["2"]["id"] = "kinetic_control_circle_segment_inside_inspection";
                for (const char* cut : {"2", "3"}) {
                    cycles[cut]["parameters"]["safety_distance"]["value"] = 2.0;
                    cycles[cut]["parameters"]["safety_distance"]["enabled"] = true;
                }
            });
        const frame_posts::framed_output out =
            posted_in_frames(document, "kinetic_control_boss_corner_bore.json", offset_frames(), at);
        EXPECT_EQ(out.exit_code, 0) << out.err;
        EXPECT_NE(out.blocks.front().find("o<probing-xy-circular-hole-with-island> call [20.] [-13.]"),
                  std::string::npos)
            << out.blocks.front();
        EXPECT_NE(out.blocks.front().find(
                      "o<probing-xy-circular-partial-hole-with-island> call [0.] [120.] [-120.] [20.] [-13.]"),
                  std::string::npos)
            << out.blocks.front();
        expect_offsets(out, make_table<kinetic_control_table>, counts);
    }
    // A new operation made from the cycle menu on the features of new_operations (the clearance
    // height in the row `clearance_row` typed as 20), alone in the saved document.
    const auto from_menu = [](const std::string& example, const char* cycle, const feature_pick& pick,
                              int clearance_row, const std::filesystem::path& at) {
        std::filesystem::create_directories(at);
        Json::Value document = document_edits::scratch_example(example, at);
        document.removeMember("script");
        new_operations::add_features(document);
        Json::Value steps = new_operations::picked(cycle, pick.menu, pick.entities);
        steps.append(script_steps::on_control("click", clearance_row));
        steps.append(script_steps::on_control("type", clearance_row, "20"));
        steps.append(script_steps::on_control("click", 4));
        const host_run::host_output ran = window_run::run(at, example, document, steps, "m_main", at / "shared");
        EXPECT_EQ(ran.exit_code, 0) << ran.err;
        Json::Value saved = host_run::read_json(at / "OUT.json");
        saved.removeMember("script");
        for (const auto& [id, text] : stored_operations::texts(document))
            document_edits::remove_operation(saved, id);
        return saved;
    };
    // The lathe's angled widths across the lines along X (at Y 20 and 40): the direction A in the
    // plane, mirrored with X or Y.
    const std::vector<std::tuple<std::string, const char*, std::string>> angled = {
        {"renishaw_lathe_fanuc.json", "Angled Width Outside (O9622)", "G65 P9622 A180. D20. X-5. R3. S1."},
        {"renishaw_lathe_fanuc.json", "Angled Width Outside (O9822)", "G65 P9822 A180. D20. Z-5. R3. S1."},
        {"renishaw_lathe_siemens_hmi.json", "Angled Width Outside (O9822)",
         "RSP_9822(180.,20.,,,-5.,,,,,,,3.,1,,,,,)"}};
    for (std::size_t a = 0; a < angled.size(); ++a) {
        const auto& [example, cycle, call] = angled[a];
        SCOPED_TRACE(example + ", " + cycle);
        const std::filesystem::path at = folder / ("angled" + std::to_string(a));
        const frame_posts::framed_output out =
            posted_in_frames(from_menu(example, cycle, two_lines, 11006, at), example, states, at, at / "shared");
        EXPECT_EQ(out.exit_code, 0) << out.err;
        const std::string base = frame_posts::numbered(out.blocks[0]);
        EXPECT_NE(base.find("\n" + call + "\n"), std::string::npos) << call << " in " << base;
        for (std::size_t f = 0; f < frames.size(); ++f) {
            SCOPED_TRACE(frames[f].first);
            renishaw_lathe_table table;
            expect_moved_by(base, frame_posts::numbered(out.blocks[f + 1]), frames[f].second, table, counts);
        }
    }
    // The Okuma angle on the points (50, 60) and (70, 90), touched along X.
    const std::filesystem::path at = folder / "okuma";
    const frame_posts::framed_output out = posted_in_frames(
        from_menu("okuma_osp.json", "Angle measurement in the X/Y plane", {"Select points", {901, 903}}, 11008, at),
        "okuma_osp.json", offset_frames(), at, at / "shared");
    EXPECT_EQ(out.exit_code, 0) << out.err;
    EXPECT_NE(out.blocks.front().find("CALL OO10 PMOD=1 PEI=50.000"), std::string::npos) << out.blocks.front();
    EXPECT_NE(out.blocks.front().find("ATAN2[VC51-VC52,60.000-90.000]"), std::string::npos) << out.blocks.front();
    expect_offsets(out, make_table<okuma_table>, counts);
    std::cout << "lines " << counts.lines << ", words " << counts.words << ", positions " << counts.positions << "\n";
}

// The Renishaw and Marposs lathe examples under the offsets, each axis mirrored and every axis
// scaled: every position word moves with the frame on its axis (a vertical call's Y the opposite
// way), the levels r off a face mirroring with it, every other word as at frame 0.
TEST_F(FrameOffsetSweep, TheLathePositionsTakeTheOffsetsAndTheMirrors)
{
    std::vector<std::pair<frame_posts::frame, sweep_frame>> frames;
    for (const auto& [state, o] : offsets)
        frames.push_back({{state}, {o}});
    frames.insert(frames.end(), lathe_factors.begin(), lathe_factors.end());
    std::vector<frame_posts::frame> states = {{"11005: 0"}};
    for (const auto& [state, frame] : frames)
        states.push_back(state);
    sweep_counts counts;
    const std::vector<std::pair<std::string, table_maker>> examples = {
        {"renishaw_lathe_fanuc.json", make_table<renishaw_lathe_table>},
        {"renishaw_fanuc_lathe.json", make_table<renishaw_lathe_table>},
        {"renishaw_lathe_siemens_hmi.json", make_table<renishaw_lathe_table>},
        {"marposs_fanuc_lathe.json", make_table<marposs_table>}};
    for (const auto& [example, make] : examples) {
        SCOPED_TRACE(example);
        const frame_posts::framed_output out = example_in_frames(example, states, folder);
        ASSERT_EQ(out.blocks.size(), states.size());
        const std::string base = frame_posts::numbered(out.blocks[0]);
        const std::filesystem::path sub = folder / "wider" / example.substr(0, example.find('.'));
        std::filesystem::create_directories(sub);
        const Json::Value document = document_edits::scratch_example(example, sub);
        const frame_posts::framed_output wider =
            frame_posts::post_in_frames(with_wider_probes(document), example, {{"11005: 0"}}, sub);
        ASSERT_EQ(wider.blocks.size(), 1u) << wider.err;
        const probe_levels probes{frame_posts::numbered(wider.blocks[0]), probe_radius(document)};
        for (std::size_t f = 0; f < frames.size(); ++f) {
            SCOPED_TRACE(::testing::PrintToString(frames[f].first));
            const std::unique_ptr<word_table> table = make();
            expect_moved_by(base, frame_posts::numbered(out.blocks[f + 1]), frames[f].second, *table, counts, &probes);
        }
    }
    std::cout << "lathe lines " << counts.lines << ", words " << counts.words << ", positions " << counts.positions
              << "\n";
    EXPECT_GT(counts.positions, 0);
}

}  // namespace frame_offset_sweep_test
