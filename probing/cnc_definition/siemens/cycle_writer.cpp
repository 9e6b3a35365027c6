/*
 * Writes the short blocks around the controller calls: probe switching, rotation and moves. A move
 * or rotation numbers its block, adds its words and ends it before returning, so blocks appear in
 * the order of the calls. Null means "not given" throughout, and a move without an axis leaves no
 * trace.
 */
#include "probing/cnc_definition/siemens/cycle_writer.h"

#include "app/settings.h"
#include "probing/cnc_definition/posting_services.h"
#include "probing/cnc_definition/siemens/call_support.h"
#include "probing/output/probe_nci_writer.h"

namespace probing::cnc_definition {

using siemens_detail::angle_format;
using siemens_detail::coordinate_format;
using siemens_detail::integer_format;
using siemens_detail::real_format;

namespace {

// The order is X, Y, Z whatever was given. Only null drops an axis; a zero is a real coordinate
// and is written.
void write_axes(probe_nci_writer& writer, const utility::variant& x, const utility::variant& y,
                const utility::variant& z)
{
    if (!x.is_null())
        writer.write_word(L"X", x, coordinate_format);
    if (!y.is_null())
        writer.write_word(L"Y", y, coordinate_format);
    if (!z.is_null())
        writer.write_word(L"Z", z, coordinate_format);
}

// Lets the moves stop before they take a sequence number, which would otherwise leave a numbered
// block without a target.
bool no_axis(const utility::variant& x, const utility::variant& y, const utility::variant& z)
{
    return x.is_null() && y.is_null() && z.is_null();
}

}  // namespace

void siemens::cycle_writer::write_probe_on()
{
    const ProbingAppSettings& settings = posting_settings();
    if (settings.has_probe_on)
        write_framed_lines(nc_writer, settings.probe_on, 9750, 9751);
}

void siemens::cycle_writer::write_probe_off()
{
    const ProbingAppSettings& settings = posting_settings();
    if (settings.has_probe_off)
        write_framed_lines(nc_writer, settings.probe_off, 9752, 9753);
}

void siemens::cycle_writer::write_rotation(double angle)
{
    nc_writer.write_sequence_number();
    nc_writer.write_string(L"ROT", false);
    nc_writer.write_word(L"RPL=", utility::variant(angle), angle_format);
    nc_writer.end_line();
}

void siemens::cycle_writer::write_rapid(const value& x, const value& y, const value& z)
{
    if (no_axis(x, y, z))
        return;
    nc_writer.write_sequence_number();
    nc_writer.write_string(L"G0", false);
    write_axes(nc_writer, x, y, z);
    nc_writer.end_line();
}

void siemens::cycle_writer::write_linear(const value& x, const value& y, const value& z, const value& feed,
                                         const value& m_code)
{
    // This also discards a feed or M code that comes without an axis.
    if (no_axis(x, y, z))
        return;
    nc_writer.write_sequence_number();
    nc_writer.write_string(L"G1", false);
    write_axes(nc_writer, x, y, z);
    if (!feed.is_null())
        nc_writer.write_word(L"F", feed, real_format);
    if (!m_code.is_null())
        nc_writer.write_word(L"M", m_code, integer_format);
    nc_writer.end_line();
}

// Neither numbers nor ends a block; the caller does both.
void siemens::cycle_writer::write_cycle_word(int cycle_number)
{
    nc_writer.write_string(L"CYCLE" + std::to_wstring(cycle_number), false);
}

}  // namespace probing::cnc_definition
