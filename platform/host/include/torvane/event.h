// The host's event wait and its event record, with the scripted host events of the stand-in.
//
// get_event(prompt, event, mask, filter, flag, result flag, callback) records the prompt and
// waits for the next event whose kind the mask admits (a mask is the sum of the kinds):
// 1 position pick, 2 entity pick, 8 key (27 Escape, 13 Enter), 32 window selection, 256 cursor
// move, 512 wake value, 8192 and 16384 picks on solids. While it waits it pumps the window
// layer's messages, pre-translation included, and then looks at the thread messages in order:
// a posted 32808 (a wake message) that belongs to this call becomes an event of kind 512 whose
// value is its wParam, when the mask admits 512 (else it stays queued, with all behind it);
// other thread messages it comes to are dropped. Each pass then delivers the first scripted host
// event the mask admits; events it does not admit stay queued, in their order.
//
// Which call a wake message belongs to: calls nest when a handler run by a wait's pump waits
// itself (a pick started from a panel that waits). A wake message belongs to the innermost call
// that is running when it is posted, or to the next call when none runs. A call nested deeper
// than its owner does not take it; once the owner has returned, the next call at the owner's
// depth or an outer one takes it. A call takes the first queued wake message that belongs to it
// and passes those of outer calls, which stay queued in their order. So a wake code posted before
// an inner wait starts stays for the outer one; one posted while the inner wait runs (from a
// window it pumps) ends the inner wait, and what is posted with it reaches the outer wait next;
// two calls one after the other at one depth see the codes posted during the first in order.
// The call's depth travels on each thread message as the window layer's thread message stamp
// (ui::set_thread_message_stamp), which get_event sets as it enters and leaves. When nothing
// is pending it runs the next idle step of the window layer. When both are exhausted it answers
// 1 (the stand-in's choice: "no event will come"), so no test hangs; a scripted abort answers
// its own value (1 unless given); 0 when an event was delivered. A cursor move also moves the window layer's cursor. The
// result flag is set for an event that carries a pick (kinds 1, 2, 32, 8192, 16384), cleared
// otherwise, unless the script says otherwise for that event. A delivered cursor move also sets
// the 3-D point the cursor maps to (see scrn_to_uu and map_cursor_to_3d below). Filter, flag and
// callback are recorded, not used.
#pragma once

#include <torvane/p3d.h>
#include <torvane/records.h>

#include <cstdint>
#include <string>
#include <vector>

constexpr int event_position = 1;
constexpr int event_entity = 2;
constexpr int event_key = 8;
constexpr int event_window_selection = 32;
constexpr int event_cursor_move = 256;
constexpr int event_wake = 512;
constexpr int event_solid_face = 8192;
constexpr int event_solid_pick = 16384;
constexpr unsigned wake_message = 32808;

struct TvEvent {
    int type = 0;                          // the kind
    int key = 0;                           // kind 8
    long value = 0;                        // kind 512: the wake value
    P3D position{0, 0, 0};                 // kinds 1, 256 and picks
    DB_LIST_ENT* eptr = nullptr;           // the picked entity's entry (kinds 2, 8192, 16384)
    long tag = 0;                          // the solid face's absolute tag (body tag + face tag)
    int face_kind = 0;                     // kinds 8192 and 16384: the kind of face picked
    std::vector<DB_LIST_ENT*> entries;     // kind 32: the window selection

    // Marks (true) or unmarks (false) the face the event names; the stand-in records it.
    void HighlightTag(bool on);
};

using event_callback = void*;
int get_event(const wchar_t* prompt, TvEvent* event, int mask, int filter, int flag, bool* result_flag,
              event_callback callback);
void CleanEvent(TvEvent* event);  // back to an empty record
void FreeEvent(TvEvent* event);   // releases what the event holds: back to an empty record
void clearprompt();

// Cursor mapping. scrn_to_uu turns a screen point into user units: (x, y, 0) in the stand-in.
// map_cursor_to_3d gives the 3-D point that the last delivered scripted cursor move carried,
// when `uu` is that move's screen point; false (the point untouched) when the move carried none
// or the cursor has moved elsewhere since. Both record what they were given.
// While a linear view mapping is on (host::events::set_view_mapping with units per pixel above
// 0), scrn_to_uu takes a point in view pixels (x from the graphics view window's left edge, y
// upwards from its bottom edge) to the work centre + (point - half the view window's size) x
// units per pixel, and map_cursor_to_3d gives that point with the depth as its z; false while
// host::events::set_mapping_fails is on.
void scrn_to_uu(const P3D& screen, P3D& uu);
bool map_cursor_to_3d(const P3D& uu, int view, double depth, bool flag, P3D& point);
extern double constr_depth;  // the construction depth; 0 by default and after host::events::reset
// The work centre of the graphics view (x, y); (0, 0) until set.
void get_wk_center(double center[2]);

namespace host::events {

// The scripted host events, consumed by get_event in order.
void push_position(double x, double y, double z);
void push_entity(long id);                    // an entity pick of the document's entity `id`
// A pick on a solid's face: the solid's entity id and the face's absolute tag.
void push_face(long id, long tag, int kind = event_solid_pick, int face_kind = 4);
void push_key(int key);
void push_window_selection(const std::vector<long>& ids);
void push_cursor_move(int x, int y);          // screen point of the window layer's cursor
// The same with the 3-D point the cursor maps to there.
void push_cursor_move(int x, int y, const P3D& maps_to);
// The wait answers `answer` (not 0) when it comes to it.
void push_abort(int answer = 1);
// The result flag of the last event pushed, in place of the one its kind gives.
void set_last_result_flag(bool flag);
std::size_t pending();

struct wait_call {
    std::wstring prompt;
    int mask, filter, flag;
    bool callback;
};
const std::vector<wait_call>& waits();
const std::vector<std::wstring>& prompts();  // every prompt shown; clearprompt adds ""

// Every HighlightTag call, in order.
struct highlight_call {
    long entity_id;  // of the event's entry; 0 for none
    long tag;
    int face_kind;
    bool on;
};
const std::vector<highlight_call>& highlights();
// Whether the last HighlightTag call for that absolute tag marked it.
bool highlighted(long tag);

struct cursor_mapping_call {
    int view;
    double depth;
};
const std::vector<cursor_mapping_call>& cursor_mappings();  // every map_cursor_to_3d call

// The work centre get_wk_center gives.
void set_work_center(double x, double y);
// The linear view mapping: on with units per pixel above 0, off with 0.
void set_view_mapping(double units_per_pixel);
double view_mapping();  // its units per pixel; 0 while off
// While on, map_cursor_to_3d fails under the linear view mapping.
void set_mapping_fails(bool fails);

// Empties the script and every record, sets constr_depth back to 0, the work centre to (0, 0),
// and the view mapping off.
void reset();

}  // namespace host::events
