/*
 * Holds one value whose type can change: null, double, int, unsigned, text or vector. The tag says
 * which member is live. The text is built and destroyed by hand, so a held text is either reused
 * or destroyed before another value takes its place. Ordering and arithmetic first check that both
 * tags are numeric and otherwise yield false or the int 0. The conversions switch on the tag and
 * hand texts to the readers in number_text.
 */
#include "utility/variant.h"

#include "utility/format.h"
#include "utility/number_text.h"

#include <charconv>
#include <cmath>
#include <new>
#include <utility>

namespace utility {

namespace variant_local {

// An absolute distance, not scaled to the size of the numbers compared.
constexpr double tolerance = 1e-9;

// Goes by the tag alone: a text such as "5" is no number here, although to_double can read it.
bool is_number(variant::tag_type tag) {
    return tag == variant::double_type || tag == variant::int_type || tag == variant::unsigned_type;
}

// An integer variant's value as the number it stands for.
std::int64_t integer_value(const variant& v) {
    // 64 bits hold both 32-bit ranges, so int -1 and unsigned 4294967295 stay different numbers.
    return v.is_int() ? std::int64_t{v.to_int()} : std::int64_t{v.to_unsigned()};
}

}  // namespace variant_local

// A null pointer gives an empty text, not the null value.
variant::variant(const wchar_t* text) : tag_(string_type) { new (&text_) std::wstring(text ? text : L""); }
variant::variant(const std::wstring& text) : tag_(string_type) { new (&text_) std::wstring(text); }
variant::variant(int value) : tag_(int_type), int_value_(value) {}
variant::variant(double value) : tag_(double_type), double_value_(value) {}

variant::variant(const variant& other) { copy_value(other); }
variant::variant(variant&& other) noexcept { move_value(std::move(other)); }
variant::~variant() { destroy_text(); }

variant& variant::operator=(const variant& other) {
    if (this == &other) return *this;
    // Two texts use the string's own assignment, which needs no destroy and rebuild.
    if (tag_ == string_type && other.tag_ == string_type) {
        text_ = other.text_;
        return *this;
    }
    // The old text must end before its storage is reused. destroy_text also sets the tag to null,
    // so if copying a text throws, this variant is left null and its destructor does not touch a
    // text that was never built.
    destroy_text();
    copy_value(other);
    return *this;
}

variant& variant::operator=(variant&& other) noexcept {
    // Without this test, a self-move would destroy the text and then move from it.
    if (this == &other) return *this;
    destroy_text();
    move_value(std::move(other));
    return *this;
}

// May be called in any state: it does nothing unless a text is held, and the null tag it leaves
// makes a second call harmless.
void variant::destroy_text() noexcept {
    if (tag_ != string_type) return;
    text_.~basic_string();
    tag_ = null_type;
    double_value_ = 0.0;
}

// Called with no text held.
void variant::copy_value(const variant& other) {
    switch (other.tag_) {
    case string_type: new (&text_) std::wstring(other.text_); break;
    case vector_type: vector_ = other.vector_; break;
    case double_type: double_value_ = other.double_value_; break;
    case int_type: int_value_ = other.int_value_; break;
    case unsigned_type: unsigned_value_ = other.unsigned_value_; break;
    case null_type: break;
    }
    // Set last, so the tag does not claim a text before its construction has succeeded.
    tag_ = other.tag_;
}

// Called with no text held; the moved-from variant keeps an empty text.
void variant::move_value(variant&& other) noexcept {
    if (other.tag_ != string_type) {
        copy_value(other);  // nothing to allocate
        return;
    }
    // The source keeps its string tag, so its own destructor still ends the emptied text.
    new (&text_) std::wstring(std::move(other.text_));
    tag_ = string_type;
}

variant& variant::operator=(const vector_3d& value) {
    set_vector(value);
    return *this;
}

variant& variant::operator=(const std::wstring& value) {
    set_string(value);
    return *this;
}

// A null wchar_t pointer stores an empty text, whereas assigning a literal nullptr picks the
// overload below that stores null.
variant& variant::operator=(const wchar_t* value) {
    set_string(value ? value : L"");
    return *this;
}

variant& variant::operator=(unsigned value) {
    set_unsigned(value);
    return *this;
}

variant& variant::operator=(int value) {
    set_int(value);
    return *this;
}

variant& variant::operator=(double value) {
    set_double(value);
    return *this;
}

variant& variant::operator=(std::nullptr_t) {
    set_null();
    return *this;
}

// Tags must match before values are compared, so int 1 and double 1.0 are unequal. Two nulls are
// equal.
bool variant::operator==(const variant& other) const {
    if (tag_ != other.tag_) return false;
    switch (tag_) {
    // 1.0 and 1.0000000005 count as equal, being 5e-10 apart.
    case double_type: return std::fabs(double_value_ - other.double_value_) < variant_local::tolerance;
    case int_type: return int_value_ == other.int_value_;
    case unsigned_type: return unsigned_value_ == other.unsigned_value_;
    case string_type: return text_ == other.text_;
    case vector_type: return vector_ == other.vector_;
    case null_type: break;
    }
    return true;
}

bool variant::operator!=(const variant& other) const { return !(*this == other); }

// Two integers compare as the numbers they stand for; the tables' mixed-sign rules come to that.
bool variant::operator<(const variant& other) const {
    if (!variant_local::is_number(tag_) || !variant_local::is_number(other.tag_)) return false;
    // A double on the left must be smaller by more than the tolerance, so values that == treats as
    // equal are not ordered.
    if (tag_ == double_type) return double_value_ - other.to_double() < -variant_local::tolerance;
    if (other.tag_ == double_type) return other.double_value_ > to_double();
    // Widening first puts int -1 below unsigned 1; a plain C++ comparison of the two would turn -1
    // into 4294967295.
    return variant_local::integer_value(*this) < variant_local::integer_value(other);
}

bool variant::operator>(const variant& other) const {
    if (!variant_local::is_number(tag_) || !variant_local::is_number(other.tag_)) return false;
    if (tag_ == double_type) return double_value_ - other.to_double() > variant_local::tolerance;
    if (other.tag_ == double_type) return to_double() > other.double_value_;
    return variant_local::integer_value(*this) > variant_local::integer_value(other);
}

// A double on either side makes the result a double, two ints give an int, and any other pair of
// integers gives an unsigned. If either side is not a number, the result is the int 0.
variant variant::operator+(const variant& other) const {
    variant result(0);
    if (!variant_local::is_number(tag_) || !variant_local::is_number(other.tag_)) return result;
    if (tag_ == double_type || other.tag_ == double_type) return variant(to_double() + other.to_double());
    // The sum is formed in 64 bits, where it cannot overflow, then reduced modulo 2^32: int
    // 2147483647 plus int 1 gives -2147483648, and int -1 plus unsigned 3 gives unsigned 2.
    auto sum = static_cast<std::uint32_t>(variant_local::integer_value(*this) + variant_local::integer_value(other));
    if (tag_ == int_type && other.tag_ == int_type)
        result.set_int(static_cast<int>(sum));
    else
        result.set_unsigned(sum);
    return result;
}

variant variant::operator-(const variant& other) const {
    variant result(0);
    if (!variant_local::is_number(tag_) || !variant_local::is_number(other.tag_)) return result;
    if (tag_ == double_type || other.tag_ == double_type) return variant(to_double() - other.to_double());
    // Wraps in the same way: unsigned 2 minus int 5 gives unsigned 4294967293.
    auto difference = static_cast<std::uint32_t>(variant_local::integer_value(*this) - variant_local::integer_value(other));
    if (tag_ == int_type && other.tag_ == int_type)
        result.set_int(static_cast<int>(difference));
    else
        result.set_unsigned(difference);
    return result;
}

void variant::set_vector(const vector_3d& value) {
    destroy_text();
    tag_ = vector_type;
    vector_ = value;
}

void variant::set_string(const std::wstring& value) {
    if (tag_ == string_type) {
        text_ = value;
        return;
    }
    // No text is live here, so one is constructed in place; assigning to text_ would use a string
    // that does not exist. The tag follows only once construction has succeeded.
    new (&text_) std::wstring(value);
    tag_ = string_type;
}

void variant::set_unsigned(const unsigned& value) {
    destroy_text();
    tag_ = unsigned_type;
    unsigned_value_ = value;
}

void variant::set_int(const int& value) {
    destroy_text();
    tag_ = int_type;
    int_value_ = value;
}

void variant::set_double(const double& value) {
    destroy_text();
    tag_ = double_type;
    double_value_ = value;
}

void variant::set_null() {
    destroy_text();
    tag_ = null_type;
    double_value_ = 0.0;
}

// A text is read by its leading number, so "2.5 mm" gives 2.5. Null and vectors give 0.
double variant::to_double() const {
    switch (tag_) {
    case double_type: return double_value_;
    case int_type: return int_value_;
    case unsigned_type: return unsigned_value_;
    case string_type: return text_to_double(text_);
    case null_type:
    case vector_type: break;
    }
    return 0.0;
}

int variant::to_int() const {
    switch (tag_) {
    case double_type:
        // Converting a double outside the int range is undefined in C++, so those values give
        // INT32_MIN. The negated test catches NaN too, as it fails both comparisons. The lower
        // bound lies one below the minimum because the cast truncates: -2147483648.5 still fits.
        if (!(double_value_ > -2147483649.0 && double_value_ < 2147483648.0)) return INT32_MIN;
        return static_cast<int>(double_value_);
    case int_type: return int_value_;
    // Keeps the 32 bits: 4294967295 becomes -1.
    case unsigned_type: return static_cast<int>(unsigned_value_);
    case string_type: return text_to_int(text_);
    case null_type:
    case vector_type: break;
    }
    return 0;
}

unsigned variant::to_unsigned() const {
    switch (tag_) {
    case double_type:
        // Written as a negation so that NaN gives 0 along with the negative numbers.
        if (!(double_value_ >= 0.0)) return 0;
        if (double_value_ >= 4294967296.0) return UINT32_MAX;
        return static_cast<unsigned>(double_value_);
    // A negative int clamps to 0, unlike the text "-1", which text_to_unsigned wraps to
    // 4294967295.
    case int_type: return int_value_ < 0 ? 0u : static_cast<unsigned>(int_value_);
    case unsigned_type: return unsigned_value_;
    case string_type: return text_to_unsigned(text_);
    case null_type:
    case vector_type: break;
    }
    return 0;
}

namespace {

// What "%d" and "%u" give.
template <class Integer>
std::wstring variant_decimal_text(Integer value) {
    // The longest 32-bit value, "-2147483648", takes 11 characters, so the conversion cannot run
    // out of room.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::wstring(digits, end);
}

}  // namespace

// Doubles and vector parts carry six decimals: 2.5 gives "2.500000". A null gives the word "null",
// the same as a text holding that word.
std::wstring variant::to_wstring() const {
    switch (tag_) {
    case double_type: return utility::fixed_text(double_value_, 6);
    case int_type: return variant_decimal_text(int_value_);
    case unsigned_type: return variant_decimal_text(unsigned_value_);
    case string_type: return text_;
    case vector_type: {
        std::wstring text = L"(";
        text += utility::fixed_text(vector_.x(), 6);
        text += L", ";
        text += utility::fixed_text(vector_.y(), 6);
        text += L", ";
        text += utility::fixed_text(vector_.z(), 6);
        return text + L")";
    }
    case null_type: break;
    }
    return L"null";
}

// Nothing is converted: a number or a text such as "(1, 2, 3)" gives a default vector_3d.
vector_3d variant::to_vector() const { return tag_ == vector_type ? vector_ : vector_3d(); }

}  // namespace utility
