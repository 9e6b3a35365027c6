// The host's event wait: scripted host events, the wake message and the window layer's pump.
#include <torvane/entities.h>
#include <torvane/event.h>
#include <torvane/geometry_standin.h>
#include <torvane/graphics_view.h>

#include <ui_standin.h>
#include <windows.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <deque>
#include <optional>

namespace {

struct scripted {
    int kind;
    int key;
    P3D position;
    std::vector<long> ids;
    long tag;
    bool abort;
    int face_kind = 0;
    std::optional<P3D> maps_to{};      // cursor moves
    std::optional<bool> result_flag{}; // in place of the kind's
    int abort_answer = 1;
};

std::deque<scripted> queue;
std::vector<host::events::wait_call> wait_calls;
std::vector<std::wstring> shown_prompts;
std::vector<host::events::highlight_call> highlight_calls;
std::vector<host::events::cursor_mapping_call> mapping_calls;
// The last delivered cursor move: its screen point and the 3-D point it carried.
P3D cursor_screen{0, 0, 0};
std::optional<P3D> cursor_point;
// The work centre and the linear view mapping (off at 0 units per pixel).
double work_center[2] = {0, 0};
double units_per_pixel = 0;
bool mapping_fails = false;

DB_LIST_ENT* entry_of(long id) {
    return id >= INT_MIN && id <= INT_MAX ? host::find_entity(static_cast<int>(id)) : nullptr;
}

bool carries_pick(int kind) {
    return kind == event_position || kind == event_entity || kind == event_window_selection ||
           kind == event_solid_face || kind == event_solid_pick;
}

// How deep the running get_event calls are nested (0: none runs). The window layer stamps every
// thread message with it, so a wake message knows the depth of the wait it belongs to; one posted
// while none runs belongs to the next call, which runs at depth 1.
int wait_depth = 0;

struct nested_wait {
    nested_wait() { ui::set_thread_message_stamp(static_cast<std::uint64_t>(++wait_depth)); }
    ~nested_wait() { ui::set_thread_message_stamp(static_cast<std::uint64_t>(--wait_depth)); }
    nested_wait(const nested_wait&) = delete;
    nested_wait& operator=(const nested_wait&) = delete;
};

// The first queued wake message that belongs to a wait at this depth: one stamped with this depth
// or a deeper one (an inner wait that has returned). Wake messages of outer waits are passed and
// stay queued in their order; other thread messages are dropped on the way. When the mask lacks
// 512 the walk stops at the first one that belongs here.
bool take_wake(int mask, long& value) {
    const std::uint64_t depth = static_cast<std::uint64_t>(wait_depth);
    MSG msg;
    const bool taken = ui::take_thread_message(
        [&](const MSG& queued, std::uint64_t stamp) {
            if (queued.message != wake_message) return ui::thread_message_choice::drop;
            if (std::max<std::uint64_t>(stamp, 1) < depth) return ui::thread_message_choice::keep;
            return mask & event_wake ? ui::thread_message_choice::take : ui::thread_message_choice::stop;
        },
        msg);
    if (taken) value = static_cast<long>(msg.wParam);
    return taken;
}

}  // namespace

int get_event(const wchar_t* prompt, TvEvent* event, int mask, int filter, int flag, bool* result_flag,
              event_callback callback) {
    const nested_wait nesting;
    const std::wstring text = prompt ? prompt : L"";
    wait_calls.push_back({text, mask, filter, flag, callback != nullptr});
    shown_prompts.push_back(text);
    if (result_flag) *result_flag = false;
    for (;;) {
        ui::pump();
        long value = 0;
        if (take_wake(mask, value)) {
            CleanEvent(event);
            event->type = event_wake;
            event->value = value;
            return 0;
        }
        for (auto at = queue.begin(); at != queue.end(); ++at) {
            if (at->abort) {
                const int answer = at->abort_answer;
                queue.erase(at);
                return answer;
            }
            if (!(mask & at->kind)) continue;
            const scripted next = *at;
            queue.erase(at);
            CleanEvent(event);
            event->type = next.kind;
            event->key = next.key;
            event->position = next.position;
            event->tag = next.tag;
            event->face_kind = next.face_kind;
            if (next.kind == event_cursor_move) {
                SetCursorPos(static_cast<int>(next.position.x), static_cast<int>(next.position.y));
                cursor_screen = next.position;
                cursor_point = next.maps_to;
            }
            if (next.kind == event_window_selection)
                for (long id : next.ids)
                    if (DB_LIST_ENT* entry = entry_of(id)) event->entries.push_back(entry);
            if (!next.ids.empty() && next.kind != event_window_selection) event->eptr = entry_of(next.ids.front());
            if (result_flag) *result_flag = next.result_flag.value_or(carries_pick(next.kind));
            return 0;
        }
        if (!ui::run_idle_step()) return 1;
    }
}

void CleanEvent(TvEvent* event) {
    if (event) *event = TvEvent{};
}

void FreeEvent(TvEvent* event) { CleanEvent(event); }

void TvEvent::HighlightTag(bool on) {
    highlight_calls.push_back({eptr ? long(eptr->e.h.id) : 0, tag, face_kind, on});
}

void clearprompt() { shown_prompts.emplace_back(); }

double constr_depth = 0;

void get_wk_center(double center[2]) {
    center[0] = work_center[0];
    center[1] = work_center[1];
}

void scrn_to_uu(const P3D& screen, P3D& uu) {
    if (units_per_pixel <= 0) {
        uu = P3D{screen.x, screen.y, 0};
        return;
    }
    RECT view{};
    if (const GraphicsView* current = get_CurrentGraphicsView()) current->GetWindowRect(&view);
    const double half_width = (view.right - view.left) / 2.0, half_height = (view.bottom - view.top) / 2.0;
    uu = P3D{work_center[0] + (screen.x - half_width) * units_per_pixel,
             work_center[1] + (screen.y - half_height) * units_per_pixel, 0};
}

bool map_cursor_to_3d(const P3D& uu, int view, double depth, bool, P3D& point) {
    mapping_calls.push_back({view, depth});
    if (units_per_pixel > 0) {
        if (mapping_fails) return false;
        point = P3D{uu.x, uu.y, depth};
        return true;
    }
    if (!cursor_point || uu.x != cursor_screen.x || uu.y != cursor_screen.y) return false;
    point = *cursor_point;
    return true;
}

namespace host::events {

void push_position(double x, double y, double z) { queue.push_back({event_position, 0, {x, y, z}, {}, 0, false}); }
void push_entity(long id) { queue.push_back({event_entity, 0, {0, 0, 0}, {id}, 0, false}); }
void push_face(long id, long tag, int kind, int face_kind) {
    queue.push_back({kind, 0, {0, 0, 0}, {id}, tag, false, face_kind});
}
void push_key(int key) { queue.push_back({event_key, key, {0, 0, 0}, {}, 0, false}); }
void push_window_selection(const std::vector<long>& ids) { queue.push_back({event_window_selection, 0, {0, 0, 0}, ids, 0, false}); }
void push_cursor_move(int x, int y) { queue.push_back({event_cursor_move, 0, {double(x), double(y), 0}, {}, 0, false}); }
void push_cursor_move(int x, int y, const P3D& maps_to) {
    queue.push_back({event_cursor_move, 0, {double(x), double(y), 0}, {}, 0, false, 0, maps_to});
}
void push_abort(int answer) {
    scripted abort{0, 0, {0, 0, 0}, {}, 0, true};
    abort.abort_answer = answer;
    queue.push_back(abort);
}
void set_last_result_flag(bool flag) {
    if (!queue.empty()) queue.back().result_flag = flag;
}
std::size_t pending() { return queue.size(); }
const std::vector<wait_call>& waits() { return wait_calls; }
const std::vector<std::wstring>& prompts() { return shown_prompts; }
const std::vector<highlight_call>& highlights() { return highlight_calls; }
bool highlighted(long tag) {
    for (auto at = highlight_calls.rbegin(); at != highlight_calls.rend(); ++at)
        if (at->tag == tag) return at->on;
    return false;
}
const std::vector<cursor_mapping_call>& cursor_mappings() { return mapping_calls; }
void reset() {
    queue.clear();
    wait_calls.clear();
    shown_prompts.clear();
    highlight_calls.clear();
    mapping_calls.clear();
    cursor_screen = P3D{0, 0, 0};
    cursor_point.reset();
    constr_depth = 0;
    work_center[0] = work_center[1] = 0;
    units_per_pixel = 0;
    mapping_fails = false;
}

void set_work_center(double x, double y) {
    work_center[0] = x;
    work_center[1] = y;
}
void set_view_mapping(double units) { units_per_pixel = units; }
double view_mapping() { return units_per_pixel; }
void set_mapping_fails(bool fails) { mapping_fails = fails; }

}  // namespace host::events
