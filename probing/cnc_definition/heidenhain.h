// The Heidenhain controller: its models and software versions, the TCH PROBE cycles each
// offers, the Q-parameter catalogue, the measurement results, and the writers of the cycle
// block, the validation branches and the labels.
#pragma once

#include "probing/cnc_definition/heidenhain_style.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace probing {
// Forward declarations suffice here: the pool is used by reference and the results through
// shared_ptr, neither of which needs the full type. Code that reads a member of either must
// include its header.
class label_pool;
struct measurement_result;
}  // namespace probing

namespace probing::cycle {
// Named in this header only as a reference parameter of entry_action_writer, so the definition is
// not needed.
struct validation_entry;
}

namespace probing::cnc_definition {

// One Heidenhain control of a given model and software version. After construction, initialise has
// to succeed before the object holds a model, a version and its cycles. The block writers,
// parameter makers and result makers are static: they can be called without a controller object,
// and they cannot see the model, version or iso_dialect of one. A new cycle needs a class
// declaration and a maker here, a row in the creation table, and a count under its "TCH_PROBE_"
// key for each model and version that is to offer it.
class heidenhain : public heidenhain_style {
public:
    // The cycles are nested classes that are only declared here; each has a header of its own
    // under heidenhain/. Being nested, they can name the makers of this class without
    // qualification. The creation table reads cycle_number and parameter_list_length from each of
    // them, so a cycle class must provide both as static members.
    class Cycle_TCH_PROBE_400;
    class Cycle_TCH_PROBE_401;
    class Cycle_TCH_PROBE_402;
    class Cycle_TCH_PROBE_403;
    class Cycle_TCH_PROBE_404;
    class Cycle_TCH_PROBE_405;
    // The numbers are not contiguous: 406 and 407 have no class, nor do 428 and 429. A cycle
    // therefore cannot be found by counting from the first; the creation table carries its number
    // explicitly.
    class Cycle_TCH_PROBE_408;
    class Cycle_TCH_PROBE_409;
    class Cycle_TCH_PROBE_410;
    class Cycle_TCH_PROBE_411;
    class Cycle_TCH_PROBE_412;
    class Cycle_TCH_PROBE_413;
    class Cycle_TCH_PROBE_414;
    class Cycle_TCH_PROBE_415;
    class Cycle_TCH_PROBE_416;
    class Cycle_TCH_PROBE_417;
    class Cycle_TCH_PROBE_418;
    class Cycle_TCH_PROBE_419;
    class Cycle_TCH_PROBE_420;
    class Cycle_TCH_PROBE_421;
    class Cycle_TCH_PROBE_422;
    class Cycle_TCH_PROBE_423;
    class Cycle_TCH_PROBE_424;
    class Cycle_TCH_PROBE_425;
    class Cycle_TCH_PROBE_426;
    // This cycle and 444 are created twice, once for the surface list and once for the general
    // one.
    class Cycle_TCH_PROBE_427;
    class Cycle_TCH_PROBE_430;
    class Cycle_TCH_PROBE_431;
    class Cycle_TCH_PROBE_444;
    class Cycle_TCH_PROBE_1410;
    class Cycle_TCH_PROBE_1411;
    class Cycle_TCH_PROBE_1420;
    // From here to 463 the cycles go to the calibration list and do not appear among the general
    // cycles.
    class Cycle_TCH_PROBE_461;
    class Cycle_TCH_PROBE_462;
    class Cycle_TCH_PROBE_463;

    // What write_action needs of its branch.
    struct action_context {
        // Held by reference, as is the writer: a context must not outlive the pool and the writer
        // it was made from, and the reference members rule out assigning one context to another.
        label_pool& labels;
        bool use_label_numbers;
        probe_nci_writer& writer;
        // The two labels are the context's own strings, so they stay valid when the caller's texts
        // change.
        std::wstring continue_label;
        std::wstring end_label;
    };

    // Gives the object its id "heidenhain" and the plain display name; the model's suffix, for
    // instance " TNC640", follows in initialise.
    heidenhain();
    ~heidenhain() override;

    // Base test, then the lower-cased sub-control name equals `model` and the control version
    // equals `version` exactly.
    bool matches_control_definition(const ProbingAppSettings& settings) const override;
    // Reads the settings in scope; false (after one trace line) for an unknown model or version.
    bool initialise() override;
    // Has the parameters of the static write_tolerance_branch except for the entry_action_writer,
    // so a caller of the virtual function has no say in how the actions are written; a caller of
    // the static one chooses that itself.
    bool output_tolerance_branch(probe_nci_writer& writer, int operation_id, int cut_number,
                                 const cycle::validation_block& block, const std::wstring& condition,
                                 const std::wstring& second_condition) override;
    // Takes no condition texts, unlike the tolerance branch; the block is the only description of
    // the choice that it is given.
    bool output_goto_option_branch(probe_nci_writer& writer, int operation_id, int cut_number,
                                   const cycle::validation_block& block) override;

    // The model number of a model key (ASCII letters lower-cased, whole key); -1 when unknown.
    static int model_number(const std::wstring& key);

    // The NC of one validation action.
    static void write_action(const action_context& context, int action, int goto_id, std::wstring comment);
    // Writes one outcome's action of a tolerance branch.
    using entry_action_writer = void (*)(const action_context& context, const cycle::validation_entry& entry);
    // The FN 9 tolerance branch (the Roeders controller writes the same one); the actions of
    // entries 0 to 2 go through `write_entry_action`. True.
    static bool write_tolerance_branch(probe_nci_writer& writer, int operation_id, int cut_number,
                                       const cycle::validation_block& block, const std::wstring& condition,
                                       const std::wstring& second_condition, entry_action_writer write_entry_action);
    // The LBL lines that open a probing operation and close the program part; true.
    static bool write_operation_label(int operation_id, int operation_number, probe_nci_writer& writer);
    // Takes neither an operation id nor a number, in contrast to write_operation_label, as it
    // closes the program part and not one operation.
    static bool write_operation_end_label(probe_nci_writer& writer);

    // The whole TCH PROBE block of a cycle, ending with its controller's tolerance branch,
    // whose result it returns (false, after a trace line, when the cycle has no controller).
    static bool write_cycle_block(probe_cycle& cycle, probe_nci_writer& writer);
    // The block without the parameter rules, post messages and branch; true.
    static bool write_plain_cycle_block(probe_cycle& cycle, probe_nci_writer& writer);
    // One "L" line with the X, Y, Z and F words that are not null; nothing when all are null.
    static void write_linear_move(probe_nci_writer& writer, const utility::variant& x, const utility::variant& y,
                                  const utility::variant& z, const utility::variant& f);
    // For the rework jumps GotoGroup and GotoOperation: the tool of the group's first selected
    // operation, or of the operation, into the tool parameter by the tool-call style (a value
    // its range refuses is dropped); the parameter is switched off when no operation is found.
    // Other actions leave it alone.
    static void set_tool_parameter_from_selection(const cycle::validation_block& block,
                                                  const cycle::parameter_ptr& tool_parameter, int tool_call_style);
    // Cuts the label to the text after its first ";"; an empty pointer changes nothing.
    static void strip_label_key(cycle::parameter_ptr parameter);

    // The makers return the concrete type although the cycle class is incomplete here, which
    // shared_ptr allows in a declaration. Turning the result into a probe_cycle pointer needs the
    // full class, which is why heidenhain.cpp includes the header of each cycle. parameter_count
    // says how much of the cycle's parameter list is offered; initialise passes at least 1 and at
    // most the length of that list.
    static std::shared_ptr<Cycle_TCH_PROBE_400> make_cycle_tch_probe_400(std::uint64_t parameter_count, bool iso_dialect);
    // The makers are static and public because the creation table, which lies outside the class,
    // takes their addresses as template arguments. All must accept the same two arguments, since
    // the table calls them through one function type.
    static std::shared_ptr<Cycle_TCH_PROBE_401> make_cycle_tch_probe_401(std::uint64_t parameter_count, bool iso_dialect);
    static std::shared_ptr<Cycle_TCH_PROBE_402> make_cycle_tch_probe_402(std::uint64_t parameter_count, bool iso_dialect);
    static std::shared_ptr<Cycle_TCH_PROBE_403> make_cycle_tch_probe_403(std::uint64_t parameter_count, bool iso_dialect);
    static std::shared_ptr<Cycle_TCH_PROBE_404> make_cycle_tch_probe_404(std::uint64_t parameter_count, bool iso_dialect);
    static std::shared_ptr<Cycle_TCH_PROBE_405> make_cycle_tch_probe_405(std::uint64_t parameter_count, bool iso_dialect);
    static std::shared_ptr<Cycle_TCH_PROBE_408> make_cycle_tch_probe_408(std::uint64_t parameter_count, bool iso_dialect);
    // The two arguments are all that initialise tells a cycle about the model. For tnc640_iso the
    // flag is true, for the other model keys it stays at its default of false; the count is looked
    // up by model and version.
    static std::shared_ptr<Cycle_TCH_PROBE_409> make_cycle_tch_probe_409(std::uint64_t parameter_count, bool iso_dialect);
    static std::shared_ptr<Cycle_TCH_PROBE_410> make_cycle_tch_probe_410(std::uint64_t parameter_count, bool iso_dialect);
    static std::shared_ptr<Cycle_TCH_PROBE_411> make_cycle_tch_probe_411(std::uint64_t parameter_count, bool iso_dialect);
    static std::shared_ptr<Cycle_TCH_PROBE_412> make_cycle_tch_probe_412(std::uint64_t parameter_count, bool iso_dialect);
    static std::shared_ptr<Cycle_TCH_PROBE_413> make_cycle_tch_probe_413(std::uint64_t parameter_count, bool iso_dialect);
    static std::shared_ptr<Cycle_TCH_PROBE_414> make_cycle_tch_probe_414(std::uint64_t parameter_count, bool iso_dialect);
    static std::shared_ptr<Cycle_TCH_PROBE_415> make_cycle_tch_probe_415(std::uint64_t parameter_count, bool iso_dialect);
    static std::shared_ptr<Cycle_TCH_PROBE_416> make_cycle_tch_probe_416(std::uint64_t parameter_count, bool iso_dialect);
    static std::shared_ptr<Cycle_TCH_PROBE_417> make_cycle_tch_probe_417(std::uint64_t parameter_count, bool iso_dialect);
    static std::shared_ptr<Cycle_TCH_PROBE_418> make_cycle_tch_probe_418(std::uint64_t parameter_count, bool iso_dialect);
    static std::shared_ptr<Cycle_TCH_PROBE_419> make_cycle_tch_probe_419(std::uint64_t parameter_count, bool iso_dialect);
    static std::shared_ptr<Cycle_TCH_PROBE_420> make_cycle_tch_probe_420(std::uint64_t parameter_count, bool iso_dialect);
    static std::shared_ptr<Cycle_TCH_PROBE_421> make_cycle_tch_probe_421(std::uint64_t parameter_count, bool iso_dialect);
    static std::shared_ptr<Cycle_TCH_PROBE_422> make_cycle_tch_probe_422(std::uint64_t parameter_count, bool iso_dialect);
    static std::shared_ptr<Cycle_TCH_PROBE_423> make_cycle_tch_probe_423(std::uint64_t parameter_count, bool iso_dialect);
    static std::shared_ptr<Cycle_TCH_PROBE_424> make_cycle_tch_probe_424(std::uint64_t parameter_count, bool iso_dialect);
    static std::shared_ptr<Cycle_TCH_PROBE_425> make_cycle_tch_probe_425(std::uint64_t parameter_count, bool iso_dialect);
    static std::shared_ptr<Cycle_TCH_PROBE_426> make_cycle_tch_probe_426(std::uint64_t parameter_count, bool iso_dialect);
    // Run twice by initialise with equal arguments, for the surface list and for the general list;
    // the same goes for 444.
    static std::shared_ptr<Cycle_TCH_PROBE_427> make_cycle_tch_probe_427(std::uint64_t parameter_count, bool iso_dialect);
    static std::shared_ptr<Cycle_TCH_PROBE_430> make_cycle_tch_probe_430(std::uint64_t parameter_count, bool iso_dialect);
    static std::shared_ptr<Cycle_TCH_PROBE_431> make_cycle_tch_probe_431(std::uint64_t parameter_count, bool iso_dialect);
    static std::shared_ptr<Cycle_TCH_PROBE_444> make_cycle_tch_probe_444(std::uint64_t parameter_count, bool iso_dialect);
    // The four-digit cycles stand before 461 to 463 here and in the creation table. Only the
    // table's order has an effect, since it fixes the order in the lists.
    static std::shared_ptr<Cycle_TCH_PROBE_1410> make_cycle_tch_probe_1410(std::uint64_t parameter_count, bool iso_dialect);
    static std::shared_ptr<Cycle_TCH_PROBE_1411> make_cycle_tch_probe_1411(std::uint64_t parameter_count, bool iso_dialect);
    static std::shared_ptr<Cycle_TCH_PROBE_1420> make_cycle_tch_probe_1420(std::uint64_t parameter_count, bool iso_dialect);
    // initialise puts the results of this maker and the next two into calibration_cycles only.
    static std::shared_ptr<Cycle_TCH_PROBE_461> make_cycle_tch_probe_461(std::uint64_t parameter_count, bool iso_dialect);
    static std::shared_ptr<Cycle_TCH_PROBE_462> make_cycle_tch_probe_462(std::uint64_t parameter_count, bool iso_dialect);
    static std::shared_ptr<Cycle_TCH_PROBE_463> make_cycle_tch_probe_463(std::uint64_t parameter_count, bool iso_dialect);

    // The option functions return a vector by value, so a caller may drop or add choices without
    // touching the list of another parameter. They are static and take no arguments, so a choice
    // that depends on a controller's model or version has to be added or removed by the caller.
    static std::vector<cycle::parameter_option> options_no_yes();
    static std::vector<cycle::parameter_option> options_probing_direction();
    // The axis choice exists in two forms, xy and xyz, and the parameter Q272 has two makers as
    // well. With separate functions instead of a flag, the call itself shows which list is meant.
    static std::vector<cycle::parameter_option> options_measuring_axis_xy();
    static std::vector<cycle::parameter_option> options_measuring_axis_xyz();
    static std::vector<cycle::parameter_option> options_traverse_direction();
    static std::vector<cycle::parameter_option> options_compensation_axis();
    static std::vector<cycle::parameter_option> options_value_transfer();
    static std::vector<cycle::parameter_option> options_alignment();
    static std::vector<cycle::parameter_option> options_measuring_points();
    // Distinct from options_measuring_points in spite of the similar name; exchanging the two
    // still compiles, since both have the same type.
    static std::vector<cycle::parameter_option> options_probe_points();
    static std::vector<cycle::parameter_option> options_traverse_type();
    static std::vector<cycle::parameter_option> options_measuring_log();
    static std::vector<cycle::parameter_option> options_program_stop();
    static std::vector<cycle::parameter_option> options_error_reaction();
    static std::vector<cycle::parameter_option> options_corner();
    static std::vector<cycle::parameter_option> options_clearance_height_mode();
    static std::vector<cycle::parameter_option> options_align_rotary_axis();
    static std::vector<cycle::parameter_option> options_transfer_position();
    static std::vector<cycle::parameter_option> options_confirm_rotation();
    static std::vector<cycle::parameter_option> options_geometry_type();

    // The makers of the Q parameters share one signature: an image and a text go in, the pointer
    // to the parameter comes out. Both strings have the same type, so exchanging them compiles
    // without complaint. Some Q numbers have several makers, told apart by a suffix, and a cycle
    // has to name the right one. The signature has no ISO flag and no model, so whatever differs
    // by dialect has to be settled by the code that uses the parameter.
    static cycle::parameter_ptr make_parameter_q247(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q260(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q261(const std::wstring& image, const std::wstring& text);
    // A second maker for Q261, beside the plain one. The two have the same signature, so the
    // compiler cannot notice when a cycle takes the wrong one.
    static cycle::parameter_ptr make_parameter_q261_height_1(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q262(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q263(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q264(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q265(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q266(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q267(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q268(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q269(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q270(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q271(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q272(const std::wstring& image, const std::wstring& text);
    // A second maker for Q272. A change meant for Q272 as a whole has to be made in both, since
    // neither name covers the other.
    static cycle::parameter_ptr make_parameter_q272_xyz(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q273(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q274(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q275(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q276(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q277(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q278(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q279(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q280(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q281(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q282(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q283(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q284(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q285(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q286(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q287(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q288(const std::wstring& image, const std::wstring& text);
    // Q288 has three makers: the plain one, this one and the coordinate form that follows. Q289
    // has the same three, so a cycle that takes one form for Q288 finds the matching form for
    // Q289.
    static cycle::parameter_ptr make_parameter_q288_limit(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q288_limit_coordinate(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q289(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q289_limit(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q289_limit_coordinate(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q291(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q292(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q293(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q294(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q295(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q296(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q297(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q298(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q301(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q303(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q304(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q305(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q307(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q308(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q309(const std::wstring& image, const std::wstring& text);
    // A Q number does not identify one parameter across the cycles: Q309 has this maker and a
    // plain one, so code that goes by the number alone cannot tell which form it has.
    static cycle::parameter_ptr make_parameter_q309_error_reaction(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q311(const std::wstring& image, const std::wstring& text);
    // Q311 comes in three forms: plain, slot width and ridge width. A new cycle has to choose by
    // the form it needs, not by the number.
    static cycle::parameter_ptr make_parameter_q311_slot_width(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q311_ridge_width(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q312(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q313(const std::wstring& image, const std::wstring& text);
    // Stands after Q313; the order of these declarations has no effect, as the makers are found by
    // name.
    static cycle::parameter_ptr make_parameter_q310(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q314(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q315(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q316(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q317(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q318(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q319(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q320(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q321(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q322(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q323(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q324(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q325(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q326(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q327(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q328(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q329(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q331(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q332(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q333(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q337(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q365(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q372(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q380(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q381(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q382(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q383(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q384(const std::wstring& image, const std::wstring& text);
    // QS marks a string parameter on Heidenhain controls, whereas Q holds a number, and the
    // maker's name keeps that difference.
    static cycle::parameter_ptr make_parameter_qs400(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q402(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q405(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q407(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q423(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q423_probe_points(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q434(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q498(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q531(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q581(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q582(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q583(const std::wstring& image, const std::wstring& text);
    // From here the numbers have four digits. They are not continuous, for instance none lies
    // between 1108 and 1115, and a call for a number in such a gap fails to compile.
    static cycle::parameter_ptr make_parameter_q1100(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q1101(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q1102(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q1103(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q1104(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q1105(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q1106(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q1107(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q1108(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q1115(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q1116(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q1117(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q1119(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q1120(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q1121(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q1125(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_q1126(const std::wstring& image, const std::wstring& text);
    // 1 by name and 2 number as name give the text forms "QS330"; any other style "Q330".
    static cycle::parameter_ptr make_parameter_q330(const std::wstring& image, const std::wstring& text,
                                                    int tool_call_style);

    // The result makers take no arguments, so a caller cannot pass them the model or a cycle's
    // parameter values. They return a pointer to a type that is only declared here; a source file
    // can pass that pointer on as it is, but needs the full type to read the result.
    static std::shared_ptr<measurement_result> make_result_x_axis_setpoint();
    static std::shared_ptr<measurement_result> make_result_y_axis_setpoint();
    static std::shared_ptr<measurement_result> make_result_diameter_setpoint();
    static std::shared_ptr<measurement_result> make_result_width_setpoint();
    static std::shared_ptr<measurement_result> make_result_height_setpoint();
    // The centre has an actual value only. The two axes, the diameter, the width and the height
    // have a setpoint, an actual value and a deviation each.
    static std::shared_ptr<measurement_result> make_result_center_actual();
    static std::shared_ptr<measurement_result> make_result_x_axis_actual();
    static std::shared_ptr<measurement_result> make_result_y_axis_actual();
    static std::shared_ptr<measurement_result> make_result_diameter_actual();
    static std::shared_ptr<measurement_result> make_result_width_actual();
    static std::shared_ptr<measurement_result> make_result_height_actual();
    static std::shared_ptr<measurement_result> make_result_x_axis_deviation();
    static std::shared_ptr<measurement_result> make_result_y_axis_deviation();
    static std::shared_ptr<measurement_result> make_result_diameter_deviation();
    static std::shared_ptr<measurement_result> make_result_width_deviation();
    static std::shared_ptr<measurement_result> make_result_height_deviation();
    // Within tolerance, rework and scrap are three separate results and not one result with three
    // values. make_result_workpiece_status further down is another maker again, so a cycle has to
    // name the one it means.
    static std::shared_ptr<measurement_result> make_result_within_tolerance();
    static std::shared_ptr<measurement_result> make_result_rework_required();
    static std::shared_ptr<measurement_result> make_result_scrap();
    // Positions 1 and 2 each have a principal, a secondary and a tool result, and each of these
    // six has a counterpart ending in _error further down. The two rotation angles are paired in
    // the same way with the two angle deviations.
    static std::shared_ptr<measurement_result> make_result_position_1_principal();
    static std::shared_ptr<measurement_result> make_result_position_1_secondary();
    static std::shared_ptr<measurement_result> make_result_position_1_tool();
    static std::shared_ptr<measurement_result> make_result_position_2_principal();
    static std::shared_ptr<measurement_result> make_result_position_2_secondary();
    static std::shared_ptr<measurement_result> make_result_position_2_tool();
    static std::shared_ptr<measurement_result> make_result_angle_of_rotation_IPCS();
    static std::shared_ptr<measurement_result> make_result_angle_of_rotation_rotary_table();
    static std::shared_ptr<measurement_result> make_result_position_1_principal_error();
    static std::shared_ptr<measurement_result> make_result_position_1_secondary_error();
    static std::shared_ptr<measurement_result> make_result_position_1_tool_error();
    static std::shared_ptr<measurement_result> make_result_position_2_principal_error();
    static std::shared_ptr<measurement_result> make_result_position_2_secondary_error();
    static std::shared_ptr<measurement_result> make_result_position_2_tool_error();
    static std::shared_ptr<measurement_result> make_result_angle_deviation_IPCS();
    static std::shared_ptr<measurement_result> make_result_angle_deviation_rotary_table();
    static std::shared_ptr<measurement_result> make_result_workpiece_status();
    // Not the same maker as make_result_x_axis_setpoint, though the names differ by one word;
    // either compiles in the other's place.
    static std::shared_ptr<measurement_result> make_result_x_setpoint();

    // The lower-cased sub-control name, such as "tnc640_iso", and not the model number. It is
    // empty until initialise succeeds, and it has to stay in lower case, because
    // matches_control_definition lowers only the settings' text before comparing.
    std::wstring model;
    // Kept exactly as the settings gave it, so a difference in case or spacing makes the match
    // fail. initialise writes it only when the model's version list contains it.
    std::wstring version;
    // initialise sets this to true for the key tnc640_iso and otherwise leaves it alone. The
    // makers receive it by value while the lists are filled, so changing it afterwards does not
    // alter what the existing cycles were given.
    bool iso_dialect = false;
};

}  // namespace probing::cnc_definition
