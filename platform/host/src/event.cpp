// The host's event wait: scripted host events, the wake message and the window layer's pump.
#include <torvane/entities.h>
#include <torvane/event.h>

#include <ui_standin.h>
#include <windows.h>

#include <deque>

namespace {

struct scripted {
    int kind;
    int key;
    P3D position;
    std::vector<long> ids;
    long tag;
    bool abort;
};

std::deque<scripted> queue;
std::vector<host::events::wait_call> wait_calls;
std::vector<std::wstring> shown_prompts;

DB_LIST_ENT* entry_of(long id) {
    for (DB_LIST_ENT* entry = Hvn::Globals::Database::DbStart(); entry; entry = entry->next)
        if (entry->e.h.id == id) return entry;
    return nullptr;
}

bool carries_pick(int kind) {
    return kind == event_position || kind == event_entity || kind == event_window_selection ||
           kind == event_solid_face || kind == event_solid_pick;
}

// A posted wake message the mask admits; other thread messages are dropped on the way.
bool take_wake(int mask, long& value) {
    MSG msg;
    while (PeekMessageW(&msg, reinterpret_cast<HWND>(-1), 0, 0, PM_NOREMOVE)) {
        if (msg.message != wake_message) {
            PeekMessageW(&msg, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE);
            continue;
        }
        if (!(mask & event_wake)) return false;
        PeekMessageW(&msg, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE);
        value = static_cast<long>(msg.wParam);
        return true;
    }
    return false;
}

}  // namespace

int get_event(const wchar_t* prompt, TvEvent* event, int mask, int filter, int flag, bool* result_flag,
              event_callback callback) {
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
                queue.erase(at);
                return 1;
            }
            if (!(mask & at->kind)) continue;
            const scripted next = *at;
            queue.erase(at);
            CleanEvent(event);
            event->type = next.kind;
            event->key = next.key;
            event->position = next.position;
            event->tag = next.tag;
            if (next.kind == event_cursor_move)
                SetCursorPos(static_cast<int>(next.position.x), static_cast<int>(next.position.y));
            if (next.kind == event_window_selection)
                for (long id : next.ids)
                    if (DB_LIST_ENT* entry = entry_of(id)) event->entries.push_back(entry);
            if (!next.ids.empty() && next.kind != event_window_selection) event->eptr = entry_of(next.ids.front());
            if (result_flag) *result_flag = carries_pick(next.kind);
            return 0;
        }
        if (!ui::run_idle_step()) return 1;
    }
}

void CleanEvent(TvEvent* event) {
    if (event) *event = TvEvent{};
}

void clearprompt() { shown_prompts.emplace_back(); }

namespace host::events {

void push_position(double x, double y, double z) { queue.push_back({event_position, 0, {x, y, z}, {}, 0, false}); }
void push_entity(long id) { queue.push_back({event_entity, 0, {0, 0, 0}, {id}, 0, false}); }
void push_face(long id, long tag, int kind) { queue.push_back({kind, 0, {0, 0, 0}, {id}, tag, false}); }
void push_key(int key) { queue.push_back({event_key, key, {0, 0, 0}, {}, 0, false}); }
void push_window_selection(const std::vector<long>& ids) { queue.push_back({event_window_selection, 0, {0, 0, 0}, ids, 0, false}); }
void push_cursor_move(int x, int y) { queue.push_back({event_cursor_move, 0, {double(x), double(y), 0}, {}, 0, false}); }
void push_abort() { queue.push_back({0, 0, {0, 0, 0}, {}, 0, true}); }
std::size_t pending() { return queue.size(); }
const std::vector<wait_call>& waits() { return wait_calls; }
const std::vector<std::wstring>& prompts() { return shown_prompts; }
void reset() {
    queue.clear();
    wait_calls.clear();
    shown_prompts.clear();
}

}  // namespace host::events
