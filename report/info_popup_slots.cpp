#include "report/info_popup_slots.h"

namespace probing::measurement_results {

std::vector<popup_slot> info_popup_slots(int x, int y, int width, int height)
{
    constexpr long long step_x = 290, step_y = 200;
    constexpr int dx[] = {1, 0, -1, 0};
    constexpr int dy[] = {0, 1, 0, -1};
    // 64-bit offsets: a huge area cannot overflow the bounds.
    long long left = 0, top = 0;
    long long right = static_cast<long long>(width) - popup_slot_width;
    long long bottom = static_cast<long long>(height) - popup_slot_height;
    long long c = 0, d = 0;
    int direction = 0;
    std::vector<popup_slot> slots;
    while (left <= right && top <= bottom) {
        slots.push_back({static_cast<int>(x + c), static_cast<int>(y + d), popup_slot_width, popup_slot_height});
        const long long next_c = c + dx[direction] * step_x;
        const long long next_d = d + dy[direction] * step_y;
        if (left <= next_c && next_c <= right && top <= next_d && next_d <= bottom) {
            c = next_c;
            d = next_d;
            continue;
        }
        switch (direction) {
        case 0: top += step_y; break;
        case 1: right -= step_x; break;
        case 2: bottom -= step_y; break;
        default: left += step_x; break;
        }
        direction = (direction + 1) % 4;
        c += dx[direction] * step_x;
        d += dy[direction] * step_y;
    }
    return slots;
}

}  // namespace probing::measurement_results
