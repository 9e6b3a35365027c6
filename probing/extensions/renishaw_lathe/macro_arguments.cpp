// The argument words of the lathe macro output.
#include "probing/lathe/macro_output.h"

#include "utility/format.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/extensions/renishaw_lathe/output_settings.h"
#include "probing/extensions/renishaw_lathe/support.h"

namespace probing::lathe {

namespace {

using namespace third_party::renishaw_lathe;

// These values reach the writer as its format argument. The same numbers are written out as plain
// literals in the protected move, so both places must change together.
constexpr int integer_format = 1;
constexpr int coordinate_format = 2;
constexpr int angle_format = 3;
constexpr int real_format = 4;

// A letter argument in its three syntaxes; a null siemens prefix has no siemens form.
struct argument_form {
    // Each prefix is written directly in front of the value, so it must include its own equals
    // sign where the controller's syntax needs one.
    const wchar_t* iso;
    const wchar_t* okuma;
    const wchar_t* siemens;
    int format;
    // Kept apart from the common format because one letter, A, is written differently on siemens.
    int siemens_format;
};

// Builds the usual case, where siemens shares the format of the other families. An argument that
// differs there has to be initialised member by member, as arg_a is.
constexpr argument_form form(const wchar_t* letter, const wchar_t* okuma, const wchar_t* siemens, int format)
{
    return {letter, okuma, siemens, format, format};
}

constexpr argument_form arg_x = form(L"X", L"RENX=", L"R24=", coordinate_format);
constexpr argument_form arg_y = form(L"Y", L"RENY=", L"R25=", coordinate_format);
constexpr argument_form arg_z = form(L"Z", L"RENZ=", L"R26=", coordinate_format);
// As an angle for iso and okuma, but in coordinate format when it goes into R1 on siemens.
constexpr argument_form arg_a = {L"A", L"RENA=", L"R1=", angle_format, coordinate_format};
// Without a siemens prefix, a call that passes this argument on a siemens controller writes
// nothing and reports nothing. The same holds for C, K and the _no_siemens forms.
constexpr argument_form arg_b = form(L"B", L"RENB=", nullptr, angle_format);
constexpr argument_form arg_c = form(L"C", L"RENC=", nullptr, angle_format);
constexpr argument_form arg_d = form(L"D", L"REND=", L"R7=", real_format);
constexpr argument_form arg_e = form(L"E", L"RENE=", L"R8=", real_format);
constexpr argument_form arg_f = form(L"F", L"RENF=", L"R9=", real_format);
// The same iso and okuma words as arg_f. It is a separate form so that a cycle can leave F out on
// siemens without testing the family itself.
constexpr argument_form arg_f_no_siemens = form(L"F", L"RENF=", nullptr, real_format);
constexpr argument_form arg_h = form(L"H", L"RENH=", L"R11=", real_format);
constexpr argument_form arg_j = form(L"J", L"RENJ=", L"R5=", integer_format);
constexpr argument_form arg_j_no_siemens = form(L"J", L"RENJ=", nullptr, integer_format);
constexpr argument_form arg_k = form(L"K", L"RENK=", nullptr, integer_format);
constexpr argument_form arg_m = form(L"M", L"RENM=", L"R13=", real_format);
constexpr argument_form arg_q = form(L"Q", L"RENQ=", L"R17=", real_format);
constexpr argument_form arg_r = form(L"R", L"RENR=", L"R18=", real_format);
constexpr argument_form arg_t = form(L"T", L"RENT=", L"R20=", real_format);
constexpr argument_form arg_u = form(L"U", L"RENU=", L"R21=", real_format);
constexpr argument_form arg_v = form(L"V", L"RENV=", L"R22=", real_format);
constexpr argument_form arg_w = form(L"W", L"RENW=", L"R23=", real_format);

// All letter arguments except S pass through here. The controller family picks the prefix and the
// format, and the role goes on to the writer unchanged, so it has no influence on that choice.
void write_argument(LatheMacroOutput& output, const argument_form& argument, const utility::variant& value,
                    written_role role = written_role::none)
{
    // Null means that the parameter is not given, and the word is left out altogether. A zero is a
    // value and is written.
    if (value.is_null())
        return;
    const int family = output.controller_family;
    // Stays null for an unknown family and for an argument without a siemens form; both then end
    // without output.
    const wchar_t* prefix = nullptr;
    int format = argument.format;
    if (is_iso_family(family))
        prefix = argument.iso;
    else if (family == family_okuma)
        prefix = argument.okuma;
    else if (family == family_siemens) {
        prefix = argument.siemens;
        format = argument.siemens_format;
    }
    if (prefix)
        output.writer->write_word(prefix, value, format, false, role);
}

// A null value stays null; any other becomes a real, divided by `divisor`.
utility::variant real_value(const utility::variant& value, double divisor = 1.0)
{
    // Null has to be tested first, since converting it to a real would turn a missing argument
    // into a written one.
    return value.is_null() ? value : utility::variant(value.to_double() / divisor);
}

}  // namespace

void LatheMacroOutput::write_argument_x(const utility::variant& value) { write_argument(*this, arg_x, value); }
void LatheMacroOutput::write_argument_y(const utility::variant& value) { write_argument(*this, arg_y, value); }
void LatheMacroOutput::write_argument_z(const utility::variant& value) { write_argument(*this, arg_z, value); }
// The size and distance methods write the same words as the plain X, Y and Z arguments. They
// differ in the role handed to the writer, so choosing the wrong one leaves the prefix and format
// intact but labels the value wrongly.
void LatheMacroOutput::write_size_x(const utility::variant& value)
{
    write_argument(*this, arg_x, value, written_role::size_x);
}
void LatheMacroOutput::write_size_y(const utility::variant& value)
{
    write_argument(*this, arg_y, value, written_role::size_y);
}
void LatheMacroOutput::write_size_z(const utility::variant& value)
{
    write_argument(*this, arg_z, value, written_role::size_z);
}
void LatheMacroOutput::write_distance_x(const utility::variant& value)
{
    write_argument(*this, arg_x, value, written_role::displacement_x);
}
void LatheMacroOutput::write_distance_y(const utility::variant& value)
{
    write_argument(*this, arg_y, value, written_role::displacement_y);
}
void LatheMacroOutput::write_distance_z(const utility::variant& value)
{
    write_argument(*this, arg_z, value, written_role::displacement_z);
}
// A, B and C are always passed with the angle role, also on siemens, where A has the coordinate
// format.
void LatheMacroOutput::write_argument_a(const utility::variant& value)
{
    write_argument(*this, arg_a, value, written_role::angle);
}
void LatheMacroOutput::write_argument_b(const utility::variant& value)
{
    write_argument(*this, arg_b, value, written_role::angle);
}
void LatheMacroOutput::write_argument_c(const utility::variant& value)
{
    write_argument(*this, arg_c, value, written_role::angle);
}
void LatheMacroOutput::write_argument_d(const utility::variant& value) { write_argument(*this, arg_d, value); }
// Writes the same word as write_argument_d, so one macro call should use one of the two, not both.
// The same goes for write_argument_r and write_argument_r2.
void LatheMacroOutput::write_argument_d2(const utility::variant& value) { write_argument(*this, arg_d, value); }
void LatheMacroOutput::write_argument_e(const utility::variant& value) { write_argument(*this, arg_e, value); }

void LatheMacroOutput::write_argument_f_percent_no_siemens(const utility::variant& value)
{
    // The parameter is a percentage and the macro word a fraction: 50 is written as 0.5.
    write_argument(*this, arg_f_no_siemens, real_value(value, 100.0));
}

// Dividing by the default 1.0 keeps the amount and changes the type, so an integer 3 reaches the
// writer as the real 3.0.
void LatheMacroOutput::write_argument_f(const utility::variant& value) { write_argument(*this, arg_f, real_value(value)); }
void LatheMacroOutput::write_argument_h(const utility::variant& value) { write_argument(*this, arg_h, value); }
void LatheMacroOutput::write_argument_j(const utility::variant& value) { write_argument(*this, arg_j, value); }

void LatheMacroOutput::write_argument_j_no_siemens(const utility::variant& value)
{
    write_argument(*this, arg_j_no_siemens, value);
}

void LatheMacroOutput::write_argument_k(const utility::variant& value) { write_argument(*this, arg_k, value); }
void LatheMacroOutput::write_argument_m(const utility::variant& value) { write_argument(*this, arg_m, value); }
void LatheMacroOutput::write_argument_q(const utility::variant& value) { write_argument(*this, arg_q, value); }
void LatheMacroOutput::write_argument_r(const utility::variant& value) { write_argument(*this, arg_r, value); }
void LatheMacroOutput::write_argument_r2(const utility::variant& value) { write_argument(*this, arg_r, value); }
void LatheMacroOutput::write_argument_t(const utility::variant& value) { write_argument(*this, arg_t, value); }
void LatheMacroOutput::write_argument_u(const utility::variant& value) { write_argument(*this, arg_u, value); }
void LatheMacroOutput::write_argument_v(const utility::variant& value) { write_argument(*this, arg_v, value); }

// Unlike the other letters, W is also left out when its integer value is 0, so a zero cannot be
// sent to the macro through this method.
void LatheMacroOutput::write_argument_w(const utility::variant& value)
{
    if (!value.is_null() && value.to_int() != 0)
        write_argument(*this, arg_w, value);
}

// The text is written as it stands, without a prefix, so the value must already be a complete word
// for the controller in use.
void LatheMacroOutput::write_tool_update_type(const utility::variant& value)
{
    if (!value.is_null() && is_supported_family(controller_family))
        writer->write_string(value.to_wstring(), false);
}

// Writes the work offset to update and tells the writer which one it was. S has its own method
// because its number depends on the controller family as well as its prefix.
void LatheMacroOutput::write_argument_s(const utility::variant& value)
{
    if (value.is_null() || !is_supported_family(controller_family))
        return;
    const int n = value.to_int();
    std::wstring reported;
    std::wstring word;
    // Okuma and siemens take the plain offset number: 7 becomes RENS=7 or R19=7.
    if (controller_family == family_okuma || controller_family == family_siemens) {
        reported = std::to_wstring(n);
        word = (controller_family == family_okuma ? L"RENS=" : L"R19=") + reported;
    } else {
        // The first six offsets keep their number in every family of this branch. From 7 on, haas
        // counts from 154.01, so 7 gives 154.01 and 12 gives 154.06; mazak keeps the number; the
        // others add 94, so 7 gives 101. The order of the tests matters, as the third one would
        // otherwise catch mazak too.
        if (controller_family == family_haas && n > 6)
            reported = utility::format(L"154.%02d", n - 6);
        else if (controller_family == family_mazak)
            reported = writer->format_value(n > 8 ? utility::variant(n) : value, real_format);
        else if (controller_family != family_haas && n > 6)
            reported = writer->format_value(n + 94, real_format);
        else
            reported = writer->format_value(value, real_format);
        word = L"S" + reported;
    }
    writer->write_string(word, false);
    // The writer receives the number as the controller sees it, without its prefix, and next to it
    // the original parameter value. For offset 7 on haas these are 154.01 and 7.
    writer->set_datum_updated(reported);
    writer->set_work_offset_updated(value);
}

}  // namespace probing::lathe
