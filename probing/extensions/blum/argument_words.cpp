// The word family of the Blum macro calls.
#include "probing/extensions/blum/macro_output.h"

#include "probing/output/probe_nci_writer.h"

#include <cmath>

namespace probing::third_party::blum {

namespace {

constexpr int coordinate_format = 2;
constexpr int angle_format = 3;
constexpr int real_format = 4;
// Also the highest kind that writes_calls accepts, so a further kind needs that range widened as
// well as its own spelling.
constexpr int okuma = 4;

variant negated(const variant& value)
{
    return variant(0) - value;
}

// The magnitude decides: -2.5 passes as 2.5 does, while null and values within 1e-9 of zero do
// not.
bool above_zero(const variant& value)
{
    return !value.is_null() && std::fabs(value.to_double()) > 1e-9;
}

}  // namespace

BlumMacroOutput::BlumMacroOutput(probe_nci_writer& writer, int kind, int macro_version)
    : writer(writer), kind(kind), macro_version(macro_version)
{
}

bool BlumMacroOutput::writes_calls() const
{
    // Outside 0 to 4 no word leaves this family: write_value, write_fixed, write_macro_call and
    // write_argument_w each ask here before they touch the writer.
    return kind >= 0 && kind <= okuma;
}

std::wstring BlumMacroOutput::prefix(const wchar_t* letter) const
{
    // The letter X becomes "PX=" for okuma and stays "X" for the other kinds.
    return kind == okuma ? L"P" + std::wstring(letter) + L"=" : std::wstring(letter);
}

void BlumMacroOutput::write_value(const wchar_t* letter, const variant& value, int format_id,
                                  written_role role) const
{
    // A null value drops the whole word, letter included, so callers pass an empty variant for an
    // argument the call is to go without.
    if (writes_calls() && !value.is_null())
        writer.write_word(prefix(letter), value, format_id, false, role);
}

void BlumMacroOutput::write_fixed(const wchar_t* iso, const wchar_t* okuma_word) const
{
    // Both texts are complete words, since prefix is not applied here.
    if (writes_calls())
        writer.write_string(kind == okuma ? okuma_word : iso, false);
}

void BlumMacroOutput::write_macro_call(int program) const
{
    if (!writes_calls())
        return;
    // Program 100 gives "G65" and "P100", or "CALL" and "O100" for okuma; the argument words
    // belong after these two.
    writer.write_string(kind == okuma ? L"CALL" : L"G65", false);
    writer.write_string((kind == okuma ? L"O" : L"P") + std::to_wstring(program), false);
}

void BlumMacroOutput::write_argument_a1() const
{
    write_fixed(L"A1.", L"PA=1");
}

void BlumMacroOutput::write_argument_d_full_turn() const
{
    write_fixed(L"D-360.", L"PD=-360.");
}

void BlumMacroOutput::write_argument_m(int mode) const
{
    static const wchar_t* const iso[] = {L"M1.", L"M2.", L"M3."};
    static const wchar_t* const okuma_words[] = {L"PM=1", L"PM=2", L"PM=3"};
    // The range test also guards the array index; a mode outside 0 to 2 writes nothing.
    if (mode >= 0 && mode <= 2)
        write_fixed(iso[mode], okuma_words[mode]);
}

void BlumMacroOutput::write_argument_x(const variant& value) const
{
    write_value(L"X", value, coordinate_format);
}

void BlumMacroOutput::write_argument_y(const variant& value) const
{
    write_value(L"Y", value, coordinate_format);
}

void BlumMacroOutput::write_argument_z(const variant& value) const
{
    write_value(L"Z", value, coordinate_format);
}

void BlumMacroOutput::write_argument_i(const variant& value) const
{
    // A zero displacement is left out, not written as I0; J and K follow the same rule.
    if (above_zero(value))
        write_value(L"I", value, coordinate_format, written_role::displacement_x);
}

void BlumMacroOutput::write_argument_j(const variant& value) const
{
    if (above_zero(value))
        write_value(L"J", value, coordinate_format, written_role::displacement_y);
}

void BlumMacroOutput::write_argument_k(const variant& value) const
{
    if (above_zero(value))
        write_value(L"K", value, coordinate_format, written_role::displacement_z);
}

void BlumMacroOutput::write_argument_t(const variant& value) const
{
    write_value(L"T", value, coordinate_format, written_role::value);
}

void BlumMacroOutput::write_argument_t_signed(const variant& value, const variant& direction) const
{
    // A direction of 0 counts as negative, a null one leaves the sign alone: 0.05 with direction
    // -1 is written as -0.05. A null value is not negated, so that it still drops the word.
    const bool negative = !direction.is_null() && direction.to_int() <= 0;
    write_value(L"T", negative && !value.is_null() ? negated(value) : value, coordinate_format,
                written_role::value);
}

void BlumMacroOutput::write_argument_r(const variant& value, bool positive) const
{
    // Without `positive` the sign is turned, 5 becoming -5; null passes through untouched and
    // drops the word.
    write_value(L"R", positive || value.is_null() ? value : negated(value), real_format);
}

void BlumMacroOutput::write_argument_s(double value) const
{
    write_value(L"S", value, real_format);
}

void BlumMacroOutput::write_argument_e(const variant& value) const
{
    // For okuma the number goes out under format 1 instead of real_format.
    write_value(L"E", value, kind == okuma ? 1 : real_format);
}

void BlumMacroOutput::write_arguments_huv(double h, double u, double v) const
{
    write_value(L"H", h, angle_format, written_role::angle);
    write_value(L"U", u, angle_format, written_role::angle);
    write_value(L"V", v, angle_format, written_role::angle);
}

void BlumMacroOutput::write_argument_w(const variant& work_offset) const
{
    if (!writes_calls() || work_offset.is_null())
        return;
    const int n = work_offset.to_int();
    if (kind == okuma) {
        writer.write_string(L"PW=" + std::to_wstring(n), false);
    } else {
        // Offsets 1 to 6 become 54 to 59; from 7 on the number runs negative, 7 giving -1 and 10
        // giving -4.
        const variant w = n < 7 ? n + 53 : 6 - n;
        writer.write_word(L"W", w, real_format);
        writer.set_datum_updated(w);
    }
    // The writer is told the offset as the parameter holds it, for both spellings; the converted W
    // number goes to set_datum_updated in the other branch only.
    writer.set_work_offset_updated(work_offset);
}

void BlumMacroOutput::write_argument_d(double value) const
{
    write_value(L"D", value, real_format);
}

void BlumMacroOutput::write_argument_a(double value) const
{
    // The sign is turned here, so callers pass 30 to have -30 written.
    write_value(L"A", -value, angle_format);
}

}  // namespace probing::third_party::blum
