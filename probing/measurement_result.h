// One value a cycle measures and the machine keeps in a controller variable.
#pragma once

#include "utility/variant.h"

#include <memory>
#include <string>

namespace probing {

struct measurement_result {
    int operation_id = -1;
    std::wstring cycle_id;
    int cut_number = -1;
    std::wstring key;
    // What the result list shows for a ticked result (the assigned variable text).
    utility::variant value = -1;
    std::wstring label;
    int result_id = 0;
    bool enabled = false;
    // A result that is not optional is always ticked and output, whatever `enabled` holds.
    bool optional = false;
    // The controller variable or expression that holds the result, such as "_OVR[6]".
    std::wstring output;
    // Given a variable of its own for a custom output's "{mapped.KEY}" placeholder: the cycle
    // assigns it as it assigns a ticked result.
    bool registered = false;
    // Set by the cycle's output once a line has assigned the result's variable.
    bool assigned = false;

    void set_output(const std::wstring& text);
    // The value is a text that is not empty.
    bool has_text_value() const;
    // Ticked, or not optional.
    bool is_selected() const;
    // Ticked, or named by a custom output's mapped placeholder: its variable gets a line.
    bool writes_line() const;
};

std::shared_ptr<measurement_result> make_measurement_result(int result_id, const std::wstring& key,
                                                            const std::wstring& label, bool optional);

}  // namespace probing
