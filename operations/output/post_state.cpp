// Mode 4: the post's view of the machine from Probing.PrbCfg.
//
// Choices of this implementation:
// - A line whose text before the first ":" is not a whole decimal integer is ignored, and
//   so is a line whose values cannot be read (no blank within the first 256 characters, or
//   fewer numbers than its code needs).
// - Line 11009 takes a word of the language table, else the word itself only when it is
//   one of the add-in's language codes or has the form "xx" or "xx-YY" (lower-case
//   letters, then any two letters); any other word keeps the language and writes a trace
//   line, so a word can never become a path.
// - Lines 11003 to 11005 and 11010 to 11012 whose values cannot be read as the numbers their
//   code needs, or hold one that is not finite or above 1e9 in magnitude (with a trace line),
//   refuse the cycle's output by name (post_state_refusal); the values before the line stay.
// - The controller is recreated into a slot of its own and replaces the application's only
//   on success, so a failed recreation keeps the working controller.
// - After the controller is recreated, the operation list is refreshed with the force flag
//   off before the cycle is looked up again. Cycles keep the controller they were made
//   with, so the new controller reaches only cycles made after it.
#include "operations/output/output_generation.h"
#include "probing/stored_real_bound.h"

#include "app/application.h"
#include "app/folders.h"
#include "app/translator.h"
#include "cam/host_folders.h"
#include "cam/host_planes.h"
#include "probing/angle_units.h"
#include "probing/probe_cycle.h"
#include "probing/registry.h"
#include "utility/coordinate_system.h"
#include "utility/debug_log.h"
#include "utility/files.h"
#include "utility/text.h"

#include <array>
#include <cmath>
#include <fstream>
#include <iostream>
#include <iterator>
#include <locale>
#include <map>
#include <optional>
#include <sstream>

namespace probing {

namespace {

std::wstring state_file_path(bool mill_turn)
{
    if (mill_turn)
        return join_path(cam::GetNcFolder(), {L"Probing", L"Probing.PrbCfg"});
    return join_path(cam::GetNciFolder(), {L"Probing.PrbCfg"});
}

// The file's lines, one character per byte, without their line ends.
std::optional<std::vector<std::wstring>> read_lines(const std::wstring& path)
{
    std::ifstream file(utility::file_system_path(path), std::ios::binary);
    if (!file.is_open())
        return std::nullopt;
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::wstring> lines(1);
    for (char byte : bytes) {
        if (byte == '\n')
            lines.emplace_back();
        else if (byte != '\r')
            lines.back().push_back(static_cast<wchar_t>(static_cast<unsigned char>(byte)));
    }
    return lines;
}

std::wistringstream c_stream(const std::wstring& text)
{
    std::wistringstream in(text);
    in.imbue(std::locale::classic());
    return in;
}

std::optional<int> read_code(const std::wstring& text)
{
    auto in = c_stream(text);
    int code = 0;
    if (!(in >> code))
        return std::nullopt;
    in >> std::ws;
    if (!in.eof())
        return std::nullopt;
    return code;
}

// The line's first N numbers; nothing when they cannot be read, or, after a trace line, when
// one is not a sane stored real: then the cycle's output is refused, naming the line.
template <std::size_t N>
std::optional<std::array<double, N>> read_reals(const std::wstring& line, int code, const std::wstring& values,
                                                probe_cycle& cycle)
{
    const auto refuse = [&] {
        if (cycle.post_state_refusal.empty())
            cycle.post_state_refusal =
                L"the post state line \"" + line + L"\" is not " +
                (N == 1 ? std::wstring(L"one finite number") : std::to_wstring(N) + L" finite numbers") +
                L" of at most 1e9";
        return std::nullopt;
    };
    auto in = c_stream(values);
    std::array<double, N> numbers{};
    for (double& number : numbers)
        if (!(in >> number))
            return refuse();
    for (double number : numbers)
        if (!is_sane_stored_real(number)) {
            utility::write_log(L"Post state: line " + std::to_wstring(code) + L" refused, a value is not finite or "
                               L"above 1e9: " + values + L"\n");
            return refuse();
        }
    return numbers;
}

std::optional<std::wstring> read_word(const std::wstring& values)
{
    auto in = c_stream(values);
    std::wstring word;
    if (!(in >> word))
        return std::nullopt;
    return word;
}

// The language code for a word of line 11009; empty when the word is not accepted.
std::wstring language_of_word(const std::wstring& word)
{
    static const std::map<std::wstring, std::wstring> words = {
        {L"english", L"en"}, {L"dansk", L"da"},    {L"deutsch", L"de"},
        {L"svenska", L"sv"}, {L"francais", L"fr"}, {L"russian", L"ru"},
    };
    if (auto found = words.find(utility::to_lower(word)); found != words.end())
        return found->second;
    return is_language_code(word) ? word : std::wstring();
}

// R = multiply(G, multiply(W, P)); the rotation about its z axis, snapped to a multiple of
// 90 degrees when it lies that close. Unchanged, after an error line, when R's z axis is not
// the z axis.
void rotation_from_matrix(const std::array<double, 9>& m, const probe_cycle& cycle, double& rotation)
{
    const utility::coordinate_system g({m[0], m[1], m[2]}, {m[3], m[4], m[5]}, {m[6], m[7], m[8]}, {});
    const auto w = cam::GetPlaneCoordinateSystem(cycle.wcs_id);
    const auto p = cam::GetPlaneCoordinateSystem(cycle.plane_id());
    const auto r = utility::coordinate_system::multiply(g, utility::coordinate_system::multiply(w, p));
    if (std::abs(r.z_axis().z() - 1.0) > 1e-6) {
        std::cerr << __FILE__ << "(" << __LINE__ << "): Error: plane doesn't match." << std::endl;
        return;
    }
    double angle = std::atan2(r.x_axis().y(), r.x_axis().x()) * degrees_per_radian;
    const double multiple = std::round(angle / 90.0) * 90.0;
    if (std::abs(angle - multiple) <= 5.729577951308232e-5)
        angle = multiple;
    rotation = angle;
}

utility::vector_3d local_origin(const probe_cycle& cycle)
{
    const auto p = cam::GetPlaneCoordinateSystem(cycle.plane_id());
    const auto w = cam::GetPlaneCoordinateSystem(cycle.wcs_id);
    const utility::vector_3d difference = p.origin() - w.origin();
    return {difference.dot(p.x_axis()), difference.dot(p.y_axis()), difference.dot(p.z_axis())};
}

}  // namespace

bool output_generation::read_post_state(int operation_id, int misc)
{
    ProbingApplication* app = probing_app();
    const cycle_entry* entry = find_entry(operation_id, misc);
    auto cycle = cycle_of_entry(operation_id, entry);
    if (!app || !cycle)
        return false;
    cycle->post_state_refusal.clear();
    const auto lines = read_lines(state_file_path(app->mill_turn));
    if (!lines)
        return false;
    double rotation = 0.0;
    utility::vector_3d offset;
    bool controller_changed = false;
    for (const std::wstring& line : *lines) {
        const std::size_t colon = line.find(L':');
        if (colon == std::wstring::npos)
            continue;
        const auto code = read_code(line.substr(0, colon));
        const std::size_t blank = line.substr(0, 256).find(L' ');
        if (!code || blank == std::wstring::npos)
            continue;
        const std::wstring values = line.substr(blank + 1);
        switch (*code) {
        case 11003:
            if (const auto xyz = read_reals<3>(line, *code, values, *cycle))
                offset = local_origin(*cycle) - utility::vector_3d((*xyz)[0], (*xyz)[1], (*xyz)[2]);
            break;
        case 11004:
            if (const auto matrix = read_reals<9>(line, *code, values, *cycle))
                rotation_from_matrix(*matrix, *cycle, rotation);
            break;
        case 11005:
            if (const auto value = read_reals<1>(line, *code, values, *cycle))
                rotation = (*value)[0];
            break;
        case 11007:
        case 11008:
            if (const auto word = read_word(values)) {
                (*code == 11007 ? app->settings.post.control_sub_name : app->settings.post.control_version) = *word;
                controller_changed = true;
            }
            break;
        case 11009:
            if (const auto word = read_word(values)) {
                const std::wstring language = language_of_word(*word);
                if (language.empty()) {
                    utility::write_log(L"Post state: language '" + *word + L"' ignored\n");
                    break;
                }
                const std::wstring previous = app->settings.post.control_language;
                app->settings.post.control_language = language;
                if (!writer.translator.load(language))
                    app->settings.post.control_language = previous;
            }
            break;
        case 11010:
        case 11011:
        case 11012:
            if (const auto value = read_reals<1>(line, *code, values, *cycle))
                cycle->post_factors[static_cast<std::size_t>(*code - 11010)] = (*value)[0];
            break;
        default:
            break;
        }
    }
    if (controller_changed) {
        std::shared_ptr<cnc_definition::base> recreated;
        if (!create_cnc_definition(app->settings, recreated))
            return false;
        app->controller = std::move(recreated);
        app->operation_manager.refresh(false);
        cycle = cycle_of_entry(operation_id, entry);
        if (!cycle)
            return false;
    }
    cycle->tool_plane_rotation = rotation;
    cycle->tool_plane_offset = offset;
    return true;
}

}  // namespace probing
