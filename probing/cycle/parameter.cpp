/*
 * Builds cycle parameters, guards changes to their values, and redirects pointers when a cycle is
 * copied. set_value goes through refused_value_watch::admits, which asks is_allowed and, while a
 * watch lives, records the first refusal. parameter_copies builds its copies and then registers
 * itself, so that the parameter_ptr copy constructor can find the replacement through copy_of.
 * Both helpers are reached through file-level pointers and take effect only between their
 * construction and destruction.
 */
#include "probing/cycle/parameter.h"

#include <json/value.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace probing::cycle {

namespace {

// The add-in runs on the host's one thread; a copy is made within one call.
parameter_copies* active_copies = nullptr;
refused_value_watch* active_watch = nullptr;

}  // namespace

parameter_copies::parameter_copies(const std::vector<std::shared_ptr<parameter>>& list)
{
    copies_.reserve(list.size());
    places_.reserve(list.size());
    for (std::size_t at = 0; at < list.size(); ++at) {
        // A null entry keeps its place as a null copy, so index n here is still entry n of the
        // list. It is left out of places_, as it has no address to look up.
        copies_.push_back(list[at] ? std::make_shared<parameter>(*list[at]) : nullptr);
        if (list[at])
            places_.emplace_back(list[at].get(), at);
    }
    // copy_of uses a binary search by address, which needs this order. Registration comes last,
    // once both tables are complete.
    std::sort(places_.begin(), places_.end());
    active_copies = this;
}

// Clears the pointer instead of restoring an earlier one, so a second object nested in the first
// would leave the first one inactive.
parameter_copies::~parameter_copies()
{
    active_copies = nullptr;
}

// Leaves copies_ empty while places_ keeps its indexes, so the parameter_ptr copies must be made
// before this call.
std::vector<std::shared_ptr<parameter>> parameter_copies::take()
{
    return std::move(copies_);
}

const std::shared_ptr<parameter>* parameter_copies::copy_of(const parameter* p)
{
    parameter_copies* const copies = active_copies;
    if (copies == nullptr || p == nullptr)
        return nullptr;
    const auto found = std::lower_bound(copies->places_.begin(), copies->places_.end(), p,
                                        [](const auto& place, const parameter* key) { return place.first < key; });
    // lower_bound gives the first address not below p, so equality still has to be checked. A null
    // p has returned earlier and is not counted as a stray.
    if (found == copies->places_.end() || found->first != p) {
        ++copies->strays_;
        return nullptr;
    }
    return &copies->copies_[found->second];
}

// Picks the source before the base is built. Only copy construction redirects; assignment and
// moves keep the pointer they are given.
parameter_ptr::parameter_ptr(const parameter_ptr& other)
    : std::shared_ptr<parameter>([&other]() -> const std::shared_ptr<parameter>& {
          const std::shared_ptr<parameter>* copy = parameter_copies::copy_of(other.get());
          return copy ? *copy : other;
      }())
{
}

namespace {

bool is_number(const utility::variant& v) {
    return v.is_double() || v.is_int() || v.is_unsigned();
}

// Numbers of any tag compare as numbers; everything else by the tagged equality.
bool option_matches(const utility::variant& option, const utility::variant& value) {
    // An integer 1 matches 1.0000000005, a difference of 5e-10, but not 1.000001.
    if (is_number(option) && is_number(value))
        return std::fabs(option.to_double() - value.to_double()) < 1e-9;
    return option == value;
}

}  // namespace

std::optional<parameter_state> parameter_state_by_name(const std::wstring& name) {
    static const std::pair<const wchar_t*, parameter_state> presets[] = {
        {L"default", state_default},   {L"optional", state_optional}, {L"optional_disabled", state_optional_disabled},
        {L"disabled", state_disabled}, {L"hidden", state_hidden},     {L"hidden_disabled", state_hidden_disabled},
    };
    for (const auto& [preset_name, state] : presets)
        if (name == preset_name)
            return state;
    return std::nullopt;
}

std::wstring value_kind_name(int value_kind) {
    static const wchar_t* const names[] = {L"None", L"Integer", L"Coordinate", L"Angle",
                                           L"Real", L"Vector",  L"String"};
    // The range check comes before the indexing, so -1 and 7 give "Unknown".
    return value_kind >= 0 && value_kind < 7 ? names[value_kind] : L"Unknown";
}

limits limits::unbounded() {
    return {-99999.9999, 99999.9999};
}

limits limits::non_negative() {
    return {0.0, 99999.9999};
}

limits limits::angle_360() {
    return {-360.0, 360.0};
}

limits limits::angle_180() {
    return {-180.0, 180.0};
}

limits limits::angle_45() {
    return {-45.0, 45.0};
}

parameter::parameter(int id, std::wstring key, std::wstring label, const utility::variant& default_value,
                     std::vector<parameter_option> options, int value_kind, const parameter_state& state,
                     std::wstring help_image, std::wstring help_text, bool additional_input)
    : id(id),
      key(std::move(key)),
      label(label),
      previous_value(default_value),
      value(default_value),
      options(std::move(options)),
      optional(state.optional),
      enabled(state.enabled),
      automatic(state.automatic),
      visible(state.visible),
      saved_as_default(state.saved_as_default),
      value_kind(value_kind),
      help_image(help_image),
      help_text(help_text),
      additional_input(additional_input) {}

parameter::parameter(int id, std::wstring key, std::wstring label, const utility::variant& default_value,
                     const limits& range, int value_kind, const parameter_state& state, std::wstring help_image,
                     std::wstring help_text, bool additional_input)
    : parameter(id, std::move(key), std::move(label), default_value, std::vector<parameter_option>(), value_kind,
                state, std::move(help_image), std::move(help_text), additional_input) {
    // A delegating constructor cannot initialize members itself, so the limits are assigned in the
    // body.
    min = range.min;
    max = range.max;
}

bool parameter::is_allowed(const utility::variant& candidate) const {
    if (!options.empty()) {
        for (const auto& option : options)
            if (option_matches(option.value, candidate))
                return true;
        return false;
    }
    // Both ends are allowed: with angle_45, 45.0 passes and 45.1 does not.
    return !(candidate < min) && !(candidate > max);
}

refused_value_watch::refused_value_watch()
{
    active_watch = this;
}

refused_value_watch::~refused_value_watch()
{
    active_watch = nullptr;
}

bool refused_value_watch::admits(const parameter& p, const utility::variant& value)
{
    // Without a watch the finite test is skipped and is_allowed alone decides.
    const bool finite = !active_watch || !value.is_double() || std::isfinite(value.to_double());
    if (finite && p.is_allowed(value))
        return true;
    if (active_watch && !active_watch->refused_) {
        active_watch->refused_ = true;
        active_watch->key_ = p.key;
        active_watch->value_ = value;
        active_watch->why_ = !finite ? L"not a finite number" : p.options.empty() ? L"outside its limit"
                                                                                  : L"none of its options";
    }
    return false;
}

void parameter::set_value(const utility::variant& new_value) {
    if (!refused_value_watch::admits(*this, new_value))
        return;
    // Must run before the next line, or the old value is lost.
    previous_value = value;
    value = new_value;
}

void parameter::set_help_keys(const std::wstring& image, const std::wstring& text) {
    help_image = image;
    help_text = text;
}

Json::Value parameter::conditions() const {
    return conditions_ ? *conditions_ : Json::Value();
}

void parameter::set_conditions(const Json::Value& conditions) {
    // Replaces the shared object rather than editing it, so copies of this parameter still see the
    // old conditions.
    conditions_ = std::make_shared<const Json::Value>(conditions);
}

bool is_active(const parameter& p) {
    return !p.optional || p.enabled;
}

utility::variant active_value(const parameter_ptr& p) {
    // An optional parameter that is switched off counts as having no value, even though its value
    // member still holds one.
    if (p && !p->value.is_null() && is_active(*p))
        return p->value;
    return utility::variant();
}

bool is_yes(const parameter_ptr& p) {
    return p && is_active(*p) && p->value.to_int() == 1;
}

bool is_axis_z(const parameter_ptr& p) {
    // The null test runs before to_int, so an empty value is not read as a number.
    return p && !p->value.is_null() && is_active(*p) && p->value.to_int() == 3;
}

}  // namespace probing::cycle
