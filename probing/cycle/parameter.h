// Cycle parameters: a value with either a closed list of choices or a numeric range.
#pragma once

#include "probing/nc_word.h"
#include "utility/shared_text.h"
#include "utility/variant.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Json {
class Value;
}

namespace probing::cycle {

// What choosing an option does to another parameter of a user-defined cycle.
struct linked_value_option {
    std::wstring id;  // the other parameter's key
    int index = -1;
    bool optional = false;
    bool enabled = false;
    bool visible = false;
};

struct parameter_option {
    utility::variant value;
    std::wstring name;  // English text, translated when shown
    std::vector<linked_value_option> linked_value_options;
};

// The five flags a parameter starts with, given together.
struct parameter_state {
    bool optional;
    bool enabled;
    bool automatic;
    bool visible;
    bool saved_as_default;
};

// The presets by their "state" names: "default", "optional", "optional_disabled",
// "disabled", "hidden", "hidden_disabled".
inline constexpr parameter_state state_default{false, true, false, true, true};
inline constexpr parameter_state state_optional{true, true, false, true, true};
inline constexpr parameter_state state_optional_disabled{true, false, false, true, true};
inline constexpr parameter_state state_disabled{false, false, false, true, true};
inline constexpr parameter_state state_hidden{false, true, false, false, true};
inline constexpr parameter_state state_hidden_disabled{false, false, false, false, true};

// The preset of a "state" name (exact); nothing for any other text.
std::optional<parameter_state> parameter_state_by_name(const std::wstring& name);

// Value kinds: 0 none, 1 integer, 2 coordinate, 3 angle, 4 real, 5 vector, 6 string.
// "None" ... "String"; "Unknown" for any other kind.
std::wstring value_kind_name(int value_kind);

// The axis a parameter's value is a position along (parameter::position).
enum class position_role { none, x, y, z, measuring_axis };

// A {min, max} pair for the limits constructor.
struct limits {
    utility::variant min;
    utility::variant max;

    static limits unbounded();     // -99999.9999 to 99999.9999
    static limits non_negative();  // 0 to 99999.9999
    static limits angle_360();     // -360 to 360
    static limits angle_180();     // -180 to 180
    static limits angle_45();      // -45 to 45
};

// Never assigned directly: every change passes `is_allowed`.
class parameter {
public:
    parameter(int id, std::wstring key, std::wstring label, const utility::variant& default_value,
              std::vector<parameter_option> options, int value_kind, const parameter_state& state,
              std::wstring help_image, std::wstring help_text, bool additional_input);
    parameter(int id, std::wstring key, std::wstring label, const utility::variant& default_value,
              const limits& range, int value_kind, const parameter_state& state, std::wstring help_image,
              std::wstring help_text, bool additional_input);

    // With options: one option's value equals the value as a number (numbers of any tag,
    // doubles within 1e-9) or, for texts and vectors, by the tagged equality. Without
    // options: neither below `min` nor above `max` in the tagged ordering.
    bool is_allowed(const utility::variant& value) const;
    // An allowed value moves the current one into previous_value; a refused one changes nothing.
    void set_value(const utility::variant& new_value);
    void set_help_keys(const std::wstring& image, const std::wstring& text);
    // A copy of the user-defined cycle's output conditions; null when none are set.
    Json::Value conditions() const;
    void set_conditions(const Json::Value& conditions);

    int id;
    std::wstring key;
    // Held once for all the parameters that carry the same text.
    utility::shared_text label;
    utility::variant previous_value;
    utility::variant value;
    std::vector<parameter_option> options;
    utility::variant min;
    utility::variant max;
    bool optional;
    bool enabled;
    bool automatic;  // stored as "auto"
    bool visible;
    bool saved_as_default;
    int value_kind;
    std::wstring custom_value_formatting;
    utility::shared_text help_image;
    utility::shared_text help_text;
    std::wstring formatting;
    bool excluded_from_cycle_lines = false;
    bool required = false;
    bool always_outputted = false;
    bool only_when_formatted = false;
    bool additional_input;
    // A text written into its NC block as one word of it (no quotes): a bare word or a variable of
    // the control (probing/nc_word.h), which the cycle checks (word_refusal); none for every
    // other parameter.
    nc_word_rule nc_word = nc_word_rule::none;
    // What the plane's frame does to the value, as the parameter's definition gives it: a
    // position along X, Y or Z, or along the axis the cycle measures on, is shifted, turned,
    // mirrored and scaled with the plane; any other value (a size, an angle, a datum value, a
    // switch) takes no offset.
    position_role position = position_role::none;

private:
    // Shared and never changed in place, so copies of a parameter stay independent.
    std::shared_ptr<const Json::Value> conditions_;

public:
    bool all_conditions_must_be_valid = false;
};

// A cycle's pointer to one of its parameters. While a parameter_copies lives, a pointer copied
// from one of its list's parameters points at that parameter's copy instead, so that a cycle
// copied member by member points at its own parameters (probe_cycle::exact_copy).
class parameter_ptr : public std::shared_ptr<parameter> {
public:
    using std::shared_ptr<parameter>::shared_ptr;
    parameter_ptr() noexcept = default;
    parameter_ptr(const std::shared_ptr<parameter>& p) noexcept : std::shared_ptr<parameter>(p) {}
    parameter_ptr(std::shared_ptr<parameter>&& p) noexcept : std::shared_ptr<parameter>(std::move(p)) {}
    parameter_ptr(const parameter_ptr& other);
    parameter_ptr(parameter_ptr&& other) noexcept = default;
    parameter_ptr& operator=(const parameter_ptr& other) = default;
    parameter_ptr& operator=(parameter_ptr&& other) noexcept = default;
    ~parameter_ptr() = default;
};

// A copy of each parameter of a list, in its order; while it lives, the parameter_ptr copies
// made are pointed at these copies. One at a time.
class parameter_copies {
public:
    explicit parameter_copies(const std::vector<std::shared_ptr<parameter>>& list);
    ~parameter_copies();
    parameter_copies(const parameter_copies&) = delete;
    parameter_copies& operator=(const parameter_copies&) = delete;

    // The copies, in the list's order.
    std::vector<std::shared_ptr<parameter>> take();
    // Pointers copied meanwhile that pointed at no parameter of the list (they keep it).
    std::size_t strays() const { return strays_; }

    // The copy of `p` while one lives; null when none lives or `p` is of no list.
    static const std::shared_ptr<parameter>* copy_of(const parameter* p);

private:
    std::vector<std::shared_ptr<parameter>> copies_;
    // The list's parameters by address, each with its place in the list.
    std::vector<std::pair<const parameter*, std::size_t>> places_;
    std::size_t strays_ = 0;
};

// While one lives, the first value parameter::set_value refuses (outside its limit, none of its
// options, or, while it lives, not a finite number) is kept with its parameter's key, so that a
// caller whose every assignment must hold (the frame a cycle posts in) sees the one it lost. One
// at a time.
class refused_value_watch {
public:
    refused_value_watch();
    ~refused_value_watch();
    refused_value_watch(const refused_value_watch&) = delete;
    refused_value_watch& operator=(const refused_value_watch&) = delete;

    bool refused() const { return refused_; }
    const std::wstring& key() const { return key_; }
    const utility::variant& value() const { return value_; }
    // "outside its limit", "none of its options" or "not a finite number".
    const wchar_t* why() const { return why_; }

    // Whether `value` stands: on its refusal the first one is kept while a watch lives.
    static bool admits(const parameter& p, const utility::variant& value);

private:
    bool refused_ = false;
    std::wstring key_;
    utility::variant value_;
    const wchar_t* why_ = L"";
};

// Not optional, or optional and enabled.
bool is_active(const parameter& p);
// The value of an active parameter that holds one; the empty variant otherwise (also for
// an empty pointer).
utility::variant active_value(const parameter_ptr& p);
// An active parameter whose value reads as the integer 1 ("Yes").
bool is_yes(const parameter_ptr& p);
// An active parameter with a value that reads as the integer 3 (the Z axis).
bool is_axis_z(const parameter_ptr& p);

}  // namespace probing::cycle
