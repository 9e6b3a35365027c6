/*
 * Writes the argument words of a macro call, spelled for the controller family: a letter for
 * families 0 to 2, a named word for family 3 and nothing for other numbers. The small functions
 * fix the letter, name, format and role, and leave the rest to write_argument, which skips null
 * values, so an unset argument can be passed straight in. write_argument_pw works apart from them,
 * since its number also depends on the family and is recorded in the writer.
 */
#include "utility/format.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/extensions/marposs/macro_writer.h"

namespace probing::third_party::marposs {

namespace {

// The letter on fanuc, haas and mazak, the named word on okuma.
void write_argument(LatheMacroOutput& ctx, const value& v, const wchar_t* letter, const wchar_t* named, int format,
                    written_role role = written_role::none)
{
    if (v.is_null())
        return;
    switch (ctx.controller_family) {
    case 0:
    case 1:
    case 2: ctx.writer->write_word(letter, v, format, false, role); break;
    case 3: ctx.writer->write_word(named, v, format, false, role); break;
    default: break;
    }
}

}  // namespace

void write_argument_px(LatheMacroOutput& ctx, const value& v) { write_argument(ctx, v, L"X", L"PX=", 2); }
void write_argument_py(LatheMacroOutput& ctx, const value& v) { write_argument(ctx, v, L"Y", L"PY=", 2); }
void write_argument_pz(LatheMacroOutput& ctx, const value& v) { write_argument(ctx, v, L"Z", L"PZ=", 2); }
// Gives the same word as write_argument_px but marks it with a size role; the distance functions
// use displacement roles. The role goes to the writer with the value, so the three are not
// interchangeable.
void write_size_px(LatheMacroOutput& ctx, const value& v)
{
    write_argument(ctx, v, L"X", L"PX=", 2, written_role::size_x);
}
void write_size_py(LatheMacroOutput& ctx, const value& v)
{
    write_argument(ctx, v, L"Y", L"PY=", 2, written_role::size_y);
}
void write_size_pz(LatheMacroOutput& ctx, const value& v)
{
    write_argument(ctx, v, L"Z", L"PZ=", 2, written_role::size_z);
}
void write_distance_px(LatheMacroOutput& ctx, const value& v)
{
    write_argument(ctx, v, L"X", L"PX=", 2, written_role::displacement_x);
}
void write_distance_py(LatheMacroOutput& ctx, const value& v)
{
    write_argument(ctx, v, L"Y", L"PY=", 2, written_role::displacement_y);
}
void write_distance_pz(LatheMacroOutput& ctx, const value& v)
{
    write_argument(ctx, v, L"Z", L"PZ=", 2, written_role::displacement_z);
}

void write_argument_pi(LatheMacroOutput& ctx, const value& v)
{
    // Family 2 takes the letter K where families 0 and 1 take I; family 3 ignores the letter and
    // gets "PI=".
    write_argument(ctx, v, ctx.controller_family == 2 ? L"K" : L"I", L"PI=", 2);
}

void write_argument_pd(LatheMacroOutput& ctx, const value& v) { write_argument(ctx, v, L"D", L"PD=", 4); }
// On the lettered families this is the same D word as PD, so a call there cannot tell the two
// apart. U and M are shared in the same way by PU and RENU, and by PM and RENM.
void write_argument_rend(LatheMacroOutput& ctx, const value& v) { write_argument(ctx, v, L"D", L"REND=", 4); }
void write_argument_rena(LatheMacroOutput& ctx, const value& v)
{
    write_argument(ctx, v, L"A", L"RENA=", 3, written_role::angle);
}
void write_argument_pu(LatheMacroOutput& ctx, const value& v) { write_argument(ctx, v, L"U", L"PU=", 4); }
void write_argument_renm(LatheMacroOutput& ctx, const value& v) { write_argument(ctx, v, L"M", L"RENM=", 4); }
void write_argument_renu(LatheMacroOutput& ctx, const value& v) { write_argument(ctx, v, L"U", L"RENU=", 4); }
void write_argument_pr(LatheMacroOutput& ctx, const value& v) { write_argument(ctx, v, L"R", L"PR=", 4); }
void write_argument_ps(LatheMacroOutput& ctx, const value& v) { write_argument(ctx, v, L"S", L"PS=", 4); }
void write_argument_pt(LatheMacroOutput& ctx, const value& v) { write_argument(ctx, v, L"T", L"PT=", 4); }

void write_argument_renf(LatheMacroOutput& ctx, const value& v)
{
    // The value is divided by 100, so 50 is written as 0.5. The null test comes first because the
    // conversion to double happens before write_argument can check.
    if (!v.is_null())
        write_argument(ctx, value(v.to_double() / 100.0), L"F", L"RENF=", 4);
}

void write_argument_renv(LatheMacroOutput& ctx, const value& v) { write_argument(ctx, v, L"V", L"RENV=", 4); }

void write_argument_pq(LatheMacroOutput& ctx, const value& v)
{
    // Zero counts as unset here, unlike in the other functions, where a zero is written.
    if (!v.is_null() && v.to_int() != 0)
        write_argument(ctx, v, L"Q", L"PQ=", 4);
}

void write_argument_rene(LatheMacroOutput& ctx, const value& v) { write_argument(ctx, v, L"E", L"RENE=", 4); }
void write_argument_pm(LatheMacroOutput& ctx, const value& v) { write_argument(ctx, v, L"M", L"PM=", 4); }
void write_argument_pc(LatheMacroOutput& ctx, const value& v) { write_argument(ctx, v, L"C", L"PC=", 1); }

void write_argument_pw(LatheMacroOutput& ctx, const value& v)
{
    // Null leaves the writer's datum and work-offset records as they were, and so does an unknown
    // family through the default case.
    if (v.is_null())
        return;
    probe_nci_writer& writer = *ctx.writer;
    const int n = v.to_int();
    std::wstring address = L"W";
    std::wstring number;
    switch (ctx.controller_family) {
    // Offsets from 7 up are moved to 101 and on (7 + 94 = 101); lower ones are written unchanged.
    case 0: number = writer.format_value(n >= 7 ? value(n + 94) : v, 4); break;
    // Offsets from 7 up become a two-digit suffix, so 7 gives "154.01" and 16 gives "154.10"; text
    // is used because the zeros matter.
    case 1: number = n >= 7 ? utility::format(L"154.%02d", n - 6) : writer.format_value(v, 4); break;
    case 2: number = writer.format_value(n > 8 ? value(n) : v, 4); break;
    case 3:
        address = L"PW=";
        number = std::to_wstring(n);
        break;
    default: return;
    }
    writer.write_string(address + number, false);
    // The datum record holds the number as written, without its address, while the work-offset
    // record holds the caller's value: for 7 on family 1, "154.01" and 7.
    writer.set_datum_updated(value(number));
    writer.set_work_offset_updated(v);
}

}  // namespace probing::third_party::marposs
