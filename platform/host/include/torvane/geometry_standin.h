// Controls of the document's geometry for tests and the document loader: entities, views,
// levels, planes and the test switches of the entity and surface calls.
#pragma once

#include <torvane/planes.h>
#include <torvane/records.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace host {

// Appends a record as it stands. A positive id is kept (it must not be listed yet) and later
// ids follow it; id 0 or less gets the next id. The record's list-entry field is set.
DB_LIST_ENT* insert_entity(const ent& record);
// The first listed entity with that id, or null.
DB_LIST_ENT* find_entity(int id);
std::size_t entity_count();
// Puts the list in id order, the order the host stores entities in (the loader's last step).
void order_entities_by_id();

// Test switches, cleared by reset_geometry.
// The next store_ent fails (ok false, nothing stored).
void refuse_next_store_ent();
// The n-th store_ent_assoc from now (1: the next one) fails.
void refuse_store_ent_assoc(int nth);
// While set, eval_surf fails.
void fail_eval_surf(bool on);
// While set, ps_tag_to_tv_ents makes two entities for a face.
void split_solid_faces(bool on);
// While set, GetAllTpEntities gives the last record first, then the others in storage order
// (3, 1, 2 for three records).
void rotate_tp_entities(bool on);

// Views: the standard seven and the document's own, by number.
const std::map<int, Matrix33>& views();
// Adds or replaces a document view (number 8 or above; false, unchanged, for 1 to 7 or less).
bool set_view(int number, const Matrix33& matrix);
// Registers a new view after the highest number and returns its number.
int add_view(const Matrix33& matrix);
// Takes a document view (number 8 or above) out of the table; nothing for 1 to 7.
void remove_view(int number);

// Levels in creation order.
struct level {
    int number;
    std::wstring name;
    bool visible;
};
const std::vector<level>& levels();

// The document's planes.
struct planes_control {
    // Replaces the planes (host order); every type becomes active on the first plane, or on
    // nothing when `planes` is empty. Ids must be distinct.
    static void set_planes(std::vector<Plane> planes);
    // The seven standard planes, every type active on Top.
    static void set_standard_planes();
    // False (unchanged) for a type outside 0 to 3 or an id no listed plane has.
    static bool set_active(int type, long id);
    static long active(int type);
    static const std::list<Plane>& planes();
    // Sets the view number a plane carries.
    static void set_view(Plane& plane, int view);
    // Marks a plane as one of the document's mill-turn planes.
    static void set_mill_turn(Plane& plane);
};
// The seven standard planes 1 Top to 7 Isometric.
std::vector<Plane> standard_planes();

}  // namespace host
