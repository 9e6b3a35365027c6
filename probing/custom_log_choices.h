// The categories and strategies the custom output editor offers, each a key and its text (a
// translation key), in the order shown.
#pragma once

#include <span>
#include <string>

namespace probing {

struct custom_log_choice {
    const wchar_t* key;
    const wchar_t* text;
};

std::span<const custom_log_choice> custom_log_category_choices();
std::span<const custom_log_choice> custom_log_strategy_choices();

// The strategy's text; empty for a key the editor does not offer.
std::wstring custom_log_strategy_text(const std::wstring& key);

}  // namespace probing
