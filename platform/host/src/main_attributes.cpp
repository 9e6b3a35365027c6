#include <torvane/main_attributes.h>

#include "geometry_reset.h"

unsigned char main_color = 10;
std::int32_t main_level = 1;
attributes main_attrib = {};

namespace host {
void reset_main_attributes()
{
    main_color = 10;
    main_level = 1;
    main_attrib = {};
}
}  // namespace host
