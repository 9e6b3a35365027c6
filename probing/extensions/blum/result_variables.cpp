// The Blum result variables and the assignments of the measurement results to them.
#include "probing/extensions/blum/macro_output.h"

#include "probing/cnc_definition/fanuc_labels.h"
#include "probing/cnc_definition/posting_services.h"
#include "probing/output/probe_nci_writer.h"

namespace probing::third_party::blum {

namespace {

// Each block number names the variable that holds the block's base address, not the first result
// itself.
constexpr int feature_block = 111;
constexpr int feature_to_feature_block = 137;

}  // namespace

// On most kinds the address is indirect: block 111, slot 3 gives "#[#111+3]", which reads variable
// 111, adds 3 and reads the variable at that number. The okuma form does the same with VC. The
// fanuc form for version 2008 uses fixed numbers from 100 and ignores the block, so slot 3 gives
// "#103".
std::wstring BlumMacroOutput::result_variable(int block, int slot) const
{
    if (kind == 4)
        return L"VC[VC" + std::to_wstring(block) + L"+" + std::to_wstring(slot) + L"]";
    if (kind == 1 && macro_version == 2008)
        return L"#" + std::to_wstring(100 + slot);
    return L"#[#" + std::to_wstring(block) + L"+" + std::to_wstring(slot) + L"]";
}

// The nominal value is not stored by the macro, so it is worked out on the control as actual minus
// deviation. For kind 0 this gives "[#[#111+0]-#[#111+3]]"; the outer brackets keep the difference
// together when it is used inside a larger expression.
std::wstring BlumMacroOutput::nominal_x_expression() const
{
    return L"[" + result_variable(feature_block, 0) + L"-" + result_variable(feature_block, 3) + L"]";
}

std::wstring BlumMacroOutput::nominal_y_expression() const
{
    return L"[" + result_variable(feature_block, 1) + L"-" + result_variable(feature_block, 4) + L"]";
}

std::wstring BlumMacroOutput::nominal_z_expression() const
{
    return L"[" + result_variable(feature_block, 2) + L"-" + result_variable(feature_block, 5) + L"]";
}

std::wstring BlumMacroOutput::nominal_size_expression() const
{
    return L"[" + result_variable(feature_block, 6) + L"-" + result_variable(feature_block, 7) + L"]";
}

// A registered result is written even when it is not selected. The output must be set before this
// call, as the line is built from it.
void BlumMacroOutput::write_assignment(measurement_result& result) const
{
    if (!result.is_selected() && !result.registered)
        return;
    cnc_definition::write_line(writer, {result.value.to_wstring(), L"=", result.output,
                                        cnc_definition::fanuc_detail::comment(writer, result.label)});
    // Set only once the line is written, so a skipped result stays unmarked.
    result.assigned = true;
}

void BlumMacroOutput::write_result_assignments(const result_list& results, const variant& axis) const
{
    // A null axis becomes 0, which is not a known axis; results 0 to 2 then keep the output they
    // came with.
    const int a = axis.is_null() ? 0 : axis.to_int();
    const bool known_axis = a >= 1 && a <= 3;
    const auto slot = [this](int n) { return result_variable(feature_block, n); };
    for (const auto& result : results) {
        const int n = result->result_id;
        // Feature-to-feature results have ids from 24, so one list can go to both assignment
        // methods and each takes its own part.
        if (n < 0 || n > 23)
            continue;
        switch (n) {
        case 0:
            if (known_axis)
                result->set_output(a == 1   ? nominal_x_expression()
                                   : a == 2 ? nominal_y_expression()
                                            : nominal_z_expression());
            break;
        case 1:
            // Actual values sit in slots 0 to 2 and deviations in 3 to 5, in axis order. For axis
            // 2 this picks slot 1, and result 2 picks slot 4.
            if (known_axis)
                result->set_output(slot(a - 1));
            break;
        case 2:
            if (known_axis)
                result->set_output(slot(a + 2));
            break;
        case 3: result->set_output(nominal_x_expression()); break;
        case 4: result->set_output(slot(0)); break;
        case 5: result->set_output(slot(3)); break;
        case 6: result->set_output(nominal_y_expression()); break;
        case 7: result->set_output(slot(1)); break;
        case 8: result->set_output(slot(4)); break;
        case 9: result->set_output(nominal_z_expression()); break;
        case 10: result->set_output(slot(2)); break;
        case 11: result->set_output(slot(5)); break;
        // Three result ids share each size slot, so different kinds of size can have their own
        // label and variable over the same measured value.
        case 12:
        case 15:
        case 18: result->set_output(nominal_size_expression()); break;
        case 13:
        case 16:
        case 19: result->set_output(slot(6)); break;
        case 14:
        case 17:
        case 20: result->set_output(slot(7)); break;
        default: break;  // 21 to 23 keep their output
        }
        // Runs for every result in range. One that is neither selected nor registered still gets
        // its output above, but no line.
        write_assignment(*result);
    }
}

void BlumMacroOutput::write_feature_to_feature_assignments(const result_list& results) const
{
    // Results 24 to 31 by their slot in block 137.
    static const int slots[] = {9, 10, 11, 12, 13, 14, 8, 7};
    for (const auto& result : results) {
        const int n = result->result_id;
        // Also keeps the index into slots within its eight entries.
        if (n < 24 || n > 31)
            continue;
        // Result 30 takes index 6 and so slot 8, giving "#[#137+8]" in the common form.
        result->set_output(result_variable(feature_to_feature_block, slots[n - 24]));
        write_assignment(*result);
    }
}

}  // namespace probing::third_party::blum
