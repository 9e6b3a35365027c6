/*
 * Records temporary graphics in a list instead of drawing them. The add calls fill an item and
 * pass it to one function that gives it an id; later calls find the item by that id to change or
 * remove it. Lookups of unknown ids and repaint requests are counted, so a caller can inspect both
 * afterwards.
 */
#include <torvane/temp_graphics.h>

#include <algorithm>

namespace host::temp_graphics {
namespace {

struct recorder {
    std::vector<item> shown;  // in id order: ids grow, items are appended and removed in place
    int next_id = 1;
    int repaint_count = 0;
    int stray_count = 0;
    bool refusing = false;
};

recorder& state()
{
    static recorder instance;
    return instance;
}

// Returns -1 while refusing and uses up no id. Ids are not reused after a removal; only a reset
// starts them at 1 again.
int add(item entry)
{
    recorder& r = state();
    if (r.refusing)
        return -1;
    entry.id = r.next_id++;
    r.shown.push_back(std::move(entry));
    return r.shown.back().id;
}

// The binary search relies on the list staying in id order. A miss counts as a stray call,
// whichever function asked. The pointer holds only until the list next changes.
item* find(int id)
{
    auto& shown = state().shown;
    const auto it = std::lower_bound(shown.begin(), shown.end(), id, [](const item& entry, int key) { return entry.id < key; });
    if (it != shown.end() && it->id == id)
        return &*it;
    ++state().stray_count;
    return nullptr;
}

}  // namespace

const std::vector<item>& items() { return state().shown; }
int repaints() { return state().repaint_count; }
int stray_calls() { return state().stray_count; }
void set_refuse(bool refuse) { state().refusing = refuse; }
void reset() { state() = recorder{}; }

}  // namespace host::temp_graphics

namespace tg = host::temp_graphics;

int GrTempAddLine(const GrTempLine& line)
{
    tg::item entry;
    entry.kind = tg::kind::line;
    entry.points = {line.p1, line.p2};
    return tg::add(entry);
}

int GrTempAddArc(const GrTempArc& arc)
{
    tg::item entry;
    entry.kind = tg::kind::arc;
    entry.points = {arc.p1, arc.p2, arc.center};
    entry.view = arc.view;
    entry.radius = arc.radius;
    entry.start_angle = arc.start_angle;
    entry.sweep = arc.sweep;
    return tg::add(entry);
}

int GrTempAddArrow(const P3D& point, const P3D& direction, bool, double size, int style, bool, bool, char)
{
    tg::item entry;
    entry.kind = tg::kind::arrow;
    entry.points = {point};
    entry.direction = direction;
    entry.size = size;
    entry.style = style;
    return tg::add(entry);
}

bool GrTempUpdateArrow(int id, const P3D& point, const P3D& direction, bool, double size, int style, bool, bool,
                       char)
{
    tg::item* entry = tg::find(id);
    // An id of another kind fails here without counting as stray, because the item does exist.
    if (!entry || entry->kind != tg::kind::arrow)
        return false;
    entry->points = {point};
    entry->direction = direction;
    entry->size = size;
    entry->style = style;
    return true;
}

bool GrTempRemove(int id, bool)
{
    tg::item* entry = tg::find(id);
    if (!entry)
        return false;
    auto& shown = tg::state().shown;
    // The pointer's distance from the start gives the index: with ids 1, 4 and 6 shown, id 4 is at
    // index 1. Erasing in place keeps the id order.
    shown.erase(shown.begin() + (entry - shown.data()));
    return true;
}

// Clears the items but keeps the counters, the refusal switch and the next id.
void GrTempRemoveAll() { tg::state().shown.clear(); }

bool GrTempSetAttribs(int id, const GrTempAttribs& attribs)
{
    tg::item* entry = tg::find(id);
    if (entry)
        entry->attribs = attribs;
    return entry != nullptr;
}

bool GrTempSetColor(int id, int colour)
{
    tg::item* entry = tg::find(id);
    if (entry)
        entry->colour = colour;
    return entry != nullptr;
}

void RepaintGraphics(bool) { ++tg::state().repaint_count; }
