// The creators of the Heidenhain cycle classes.
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_400.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_401.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_402.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_403.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_404.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_405.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_408.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_409.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_410.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_411.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_412.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_413.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_414.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_415.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_416.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_417.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_418.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_419.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_420.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_421.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_422.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_423.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_424.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_425.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_426.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_427.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_430.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_431.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_444.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_1410.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_1411.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_1420.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_461.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_462.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_463.h"

namespace probing::cnc_definition {

// All creators here have one shape: they hand both arguments to the constructor unchanged and
// return a new object on each call, so two calls never share a cycle. The pointer is never null;
// if the allocation or the constructor throws, the exception passes to the caller.
// std::make_shared needs the complete class, which is why the cycle headers are included here.
std::shared_ptr<heidenhain::Cycle_TCH_PROBE_400> heidenhain::make_cycle_tch_probe_400(std::uint64_t parameter_count,
                                                                                  bool iso_dialect)
{
    // The count goes first and the dialect flag second. The two types convert into each other
    // without a cast, so swapped arguments would still compile: a count of 12 with false would
    // arrive as a count of 0 with true.
    return std::make_shared<Cycle_TCH_PROBE_400>(parameter_count, iso_dialect);
}

// The return type stands before the function name and so needs the heidenhain qualifier; inside
// the body the class name is found without it. On the control, 401 takes the rotation from two
// holes and 402 from two studs.
std::shared_ptr<heidenhain::Cycle_TCH_PROBE_401> heidenhain::make_cycle_tch_probe_401(std::uint64_t parameter_count,
                                                                                  bool iso_dialect)
{
    return std::make_shared<Cycle_TCH_PROBE_401>(parameter_count, iso_dialect);
}

std::shared_ptr<heidenhain::Cycle_TCH_PROBE_402> heidenhain::make_cycle_tch_probe_402(std::uint64_t parameter_count,
                                                                                  bool iso_dialect)
{
    return std::make_shared<Cycle_TCH_PROBE_402>(parameter_count, iso_dialect);
}

// The count is not checked at this level: zero or a number above the length of the list reaches
// the constructor as it is.
std::shared_ptr<heidenhain::Cycle_TCH_PROBE_403> heidenhain::make_cycle_tch_probe_403(std::uint64_t parameter_count,
                                                                                  bool iso_dialect)
{
    return std::make_shared<Cycle_TCH_PROBE_403>(parameter_count, iso_dialect);
}

// On the control this cycle sets a basic rotation to a given value, where its neighbours measure
// one.
std::shared_ptr<heidenhain::Cycle_TCH_PROBE_404> heidenhain::make_cycle_tch_probe_404(std::uint64_t parameter_count,
                                                                                  bool iso_dialect)
{
    return std::make_shared<Cycle_TCH_PROBE_404>(parameter_count, iso_dialect);
}

std::shared_ptr<heidenhain::Cycle_TCH_PROBE_405> heidenhain::make_cycle_tch_probe_405(std::uint64_t parameter_count,
                                                                                  bool iso_dialect)
{
    return std::make_shared<Cycle_TCH_PROBE_405>(parameter_count, iso_dialect);
}

// 408 and 409 are a pair on the control: the datum in the centre of a slot and in the centre of a
// ridge. Their creators differ in nothing but the number, so check it when choosing between them.
std::shared_ptr<heidenhain::Cycle_TCH_PROBE_408> heidenhain::make_cycle_tch_probe_408(std::uint64_t parameter_count,
                                                                                  bool iso_dialect)
{
    return std::make_shared<Cycle_TCH_PROBE_408>(parameter_count, iso_dialect);
}

std::shared_ptr<heidenhain::Cycle_TCH_PROBE_409> heidenhain::make_cycle_tch_probe_409(std::uint64_t parameter_count,
                                                                                  bool iso_dialect)
{
    return std::make_shared<Cycle_TCH_PROBE_409>(parameter_count, iso_dialect);
}

// 410 sets the datum from the inside of a rectangle, 411 from the outside.
std::shared_ptr<heidenhain::Cycle_TCH_PROBE_410> heidenhain::make_cycle_tch_probe_410(std::uint64_t parameter_count,
                                                                                  bool iso_dialect)
{
    return std::make_shared<Cycle_TCH_PROBE_410>(parameter_count, iso_dialect);
}

std::shared_ptr<heidenhain::Cycle_TCH_PROBE_411> heidenhain::make_cycle_tch_probe_411(std::uint64_t parameter_count,
                                                                                  bool iso_dialect)
{
    return std::make_shared<Cycle_TCH_PROBE_411>(parameter_count, iso_dialect);
}

// 412 sets the datum in a bore and 413 on a boss, the two circle datum cycles. The side is fixed
// by the choice of class; no argument here selects it.
std::shared_ptr<heidenhain::Cycle_TCH_PROBE_412> heidenhain::make_cycle_tch_probe_412(std::uint64_t parameter_count,
                                                                                  bool iso_dialect)
{
    return std::make_shared<Cycle_TCH_PROBE_412>(parameter_count, iso_dialect);
}

std::shared_ptr<heidenhain::Cycle_TCH_PROBE_413> heidenhain::make_cycle_tch_probe_413(std::uint64_t parameter_count,
                                                                                  bool iso_dialect)
{
    return std::make_shared<Cycle_TCH_PROBE_413>(parameter_count, iso_dialect);
}

// 414 works on an outside corner and 415 on an inside one.
std::shared_ptr<heidenhain::Cycle_TCH_PROBE_414> heidenhain::make_cycle_tch_probe_414(std::uint64_t parameter_count,
                                                                                  bool iso_dialect)
{
    return std::make_shared<Cycle_TCH_PROBE_414>(parameter_count, iso_dialect);
}

std::shared_ptr<heidenhain::Cycle_TCH_PROBE_415> heidenhain::make_cycle_tch_probe_415(std::uint64_t parameter_count,
                                                                                  bool iso_dialect)
{
    return std::make_shared<Cycle_TCH_PROBE_415>(parameter_count, iso_dialect);
}

// The returned pointer has the concrete type, so a caller can reach the members of this class
// without a cast.
std::shared_ptr<heidenhain::Cycle_TCH_PROBE_416> heidenhain::make_cycle_tch_probe_416(std::uint64_t parameter_count,
                                                                                  bool iso_dialect)
{
    return std::make_shared<Cycle_TCH_PROBE_416>(parameter_count, iso_dialect);
}

std::shared_ptr<heidenhain::Cycle_TCH_PROBE_417> heidenhain::make_cycle_tch_probe_417(std::uint64_t parameter_count,
                                                                                  bool iso_dialect)
{
    return std::make_shared<Cycle_TCH_PROBE_417>(parameter_count, iso_dialect);
}

// On the control this datum comes from four holes, while 416 uses a bolt-hole circle.
std::shared_ptr<heidenhain::Cycle_TCH_PROBE_418> heidenhain::make_cycle_tch_probe_418(std::uint64_t parameter_count,
                                                                                  bool iso_dialect)
{
    return std::make_shared<Cycle_TCH_PROBE_418>(parameter_count, iso_dialect);
}

std::shared_ptr<heidenhain::Cycle_TCH_PROBE_419> heidenhain::make_cycle_tch_probe_419(std::uint64_t parameter_count,
                                                                                  bool iso_dialect)
{
    return std::make_shared<Cycle_TCH_PROBE_419>(parameter_count, iso_dialect);
}

// From 420 to 431 the control's cycles measure the workpiece and report results, where 408 to 419
// set a datum. Creation is the same for both groups.
std::shared_ptr<heidenhain::Cycle_TCH_PROBE_420> heidenhain::make_cycle_tch_probe_420(std::uint64_t parameter_count,
                                                                                  bool iso_dialect)
{
    return std::make_shared<Cycle_TCH_PROBE_420>(parameter_count, iso_dialect);
}

// 421 measures a hole and 422 a boss from the outside, the two uses of the circle measuring code.
std::shared_ptr<heidenhain::Cycle_TCH_PROBE_421> heidenhain::make_cycle_tch_probe_421(std::uint64_t parameter_count,
                                                                                  bool iso_dialect)
{
    return std::make_shared<Cycle_TCH_PROBE_421>(parameter_count, iso_dialect);
}

std::shared_ptr<heidenhain::Cycle_TCH_PROBE_422> heidenhain::make_cycle_tch_probe_422(std::uint64_t parameter_count,
                                                                                  bool iso_dialect)
{
    return std::make_shared<Cycle_TCH_PROBE_422>(parameter_count, iso_dialect);
}

// 423 measures a rectangular pocket, 424 a rectangular stud.
std::shared_ptr<heidenhain::Cycle_TCH_PROBE_423> heidenhain::make_cycle_tch_probe_423(std::uint64_t parameter_count,
                                                                                  bool iso_dialect)
{
    return std::make_shared<Cycle_TCH_PROBE_423>(parameter_count, iso_dialect);
}

std::shared_ptr<heidenhain::Cycle_TCH_PROBE_424> heidenhain::make_cycle_tch_probe_424(std::uint64_t parameter_count,
                                                                                  bool iso_dialect)
{
    return std::make_shared<Cycle_TCH_PROBE_424>(parameter_count, iso_dialect);
}

// 425 measures a width from the inside, such as a slot; 426 measures one from the outside, such as
// a ridge.
std::shared_ptr<heidenhain::Cycle_TCH_PROBE_425> heidenhain::make_cycle_tch_probe_425(std::uint64_t parameter_count,
                                                                                  bool iso_dialect)
{
    return std::make_shared<Cycle_TCH_PROBE_425>(parameter_count, iso_dialect);
}

std::shared_ptr<heidenhain::Cycle_TCH_PROBE_426> heidenhain::make_cycle_tch_probe_426(std::uint64_t parameter_count,
                                                                                  bool iso_dialect)
{
    return std::make_shared<Cycle_TCH_PROBE_426>(parameter_count, iso_dialect);
}

std::shared_ptr<heidenhain::Cycle_TCH_PROBE_427> heidenhain::make_cycle_tch_probe_427(std::uint64_t parameter_count,
                                                                                  bool iso_dialect)
{
    return std::make_shared<Cycle_TCH_PROBE_427>(parameter_count, iso_dialect);
}

// The third cycle, besides the hole and the boss, that reports through the circle result
// expressions.
std::shared_ptr<heidenhain::Cycle_TCH_PROBE_430> heidenhain::make_cycle_tch_probe_430(std::uint64_t parameter_count,
                                                                                  bool iso_dialect)
{
    return std::make_shared<Cycle_TCH_PROBE_430>(parameter_count, iso_dialect);
}

std::shared_ptr<heidenhain::Cycle_TCH_PROBE_431> heidenhain::make_cycle_tch_probe_431(std::uint64_t parameter_count,
                                                                                  bool iso_dialect)
{
    return std::make_shared<Cycle_TCH_PROBE_431>(parameter_count, iso_dialect);
}

// make_shared constructs the object from outside the class, so the constructor has to be public;
// the same holds for each cycle created here.
std::shared_ptr<heidenhain::Cycle_TCH_PROBE_444> heidenhain::make_cycle_tch_probe_444(std::uint64_t parameter_count,
                                                                                  bool iso_dialect)
{
    return std::make_shared<Cycle_TCH_PROBE_444>(parameter_count, iso_dialect);
}

// When a creator is copied for a new cycle, the number must change in the return type, the
// function name and the body. The compiler rejects a body that builds an unrelated class, but not
// a function name that disagrees with the other two.
std::shared_ptr<heidenhain::Cycle_TCH_PROBE_1410> heidenhain::make_cycle_tch_probe_1410(std::uint64_t parameter_count,
                                                                                  bool iso_dialect)
{
    return std::make_shared<Cycle_TCH_PROBE_1410>(parameter_count, iso_dialect);
}

std::shared_ptr<heidenhain::Cycle_TCH_PROBE_1411> heidenhain::make_cycle_tch_probe_1411(std::uint64_t parameter_count,
                                                                                  bool iso_dialect)
{
    return std::make_shared<Cycle_TCH_PROBE_1411>(parameter_count, iso_dialect);
}

// 1420 probes a plane on the control, as 431 does, but it is a separate class with its own
// creator, so the two cannot stand in for each other.
std::shared_ptr<heidenhain::Cycle_TCH_PROBE_1420> heidenhain::make_cycle_tch_probe_1420(std::uint64_t parameter_count,
                                                                                  bool iso_dialect)
{
    return std::make_shared<Cycle_TCH_PROBE_1420>(parameter_count, iso_dialect);
}

// 461 to 463 calibrate the touch probe itself instead of measuring a workpiece; 461 deals with its
// length.
std::shared_ptr<heidenhain::Cycle_TCH_PROBE_461> heidenhain::make_cycle_tch_probe_461(std::uint64_t parameter_count,
                                                                                  bool iso_dialect)
{
    return std::make_shared<Cycle_TCH_PROBE_461>(parameter_count, iso_dialect);
}

// 462 calibrates in a ring, so it touches from the inside; 463 uses a pin and touches from the
// outside.
std::shared_ptr<heidenhain::Cycle_TCH_PROBE_462> heidenhain::make_cycle_tch_probe_462(std::uint64_t parameter_count,
                                                                                  bool iso_dialect)
{
    return std::make_shared<Cycle_TCH_PROBE_462>(parameter_count, iso_dialect);
}

std::shared_ptr<heidenhain::Cycle_TCH_PROBE_463> heidenhain::make_cycle_tch_probe_463(std::uint64_t parameter_count,
                                                                                  bool iso_dialect)
{
    // The object and its reference counts share one allocation. The cycle is destroyed with its
    // last shared_ptr, but a remaining weak_ptr keeps the memory reserved.
    return std::make_shared<Cycle_TCH_PROBE_463>(parameter_count, iso_dialect);
}

}  // namespace probing::cnc_definition
