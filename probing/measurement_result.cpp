#include "probing/measurement_result.h"

namespace probing {

void measurement_result::set_output(const std::wstring& text) {
    output = text;
}

bool measurement_result::has_text_value() const {
    return value.is_string() && !value.to_wstring().empty();
}

bool measurement_result::is_selected() const {
    return enabled || !optional;
}

bool measurement_result::writes_line() const {
    return enabled || registered;
}

std::shared_ptr<measurement_result> make_measurement_result(int result_id, const std::wstring& key,
                                                            const std::wstring& label, bool optional) {
    auto result = std::make_shared<measurement_result>();
    result->key = key;
    result->label = label;
    result->result_id = result_id;
    result->optional = optional;
    return result;
}

}  // namespace probing
