#include "probing/plane_adaptation.h"

#include "app/application.h"
#include "app/translator.h"
#include "probing/cycle_values.h"

namespace probing::cycle {

void warn_plane_alignment(double degrees)
{
    if (!is_quarter_turn(degrees))
        show_message_box(L"Torvane Probing", translate(L"CyclePlaneAlignment"), MB_ICONERROR);
}

void show_plane_invalid()
{
    show_message_box(L"Torvane Probing", translate(L"CyclePlaneInvalid"), MB_ICONERROR);
}

}  // namespace probing::cycle
