// A tagged value: nothing, a double, a signed or unsigned 32-bit integer, a wide text or a vector.
#pragma once

#include "utility/vector_3d.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace utility {

class variant {
public:
    enum tag_type : std::int32_t {
        null_type = 0,
        double_type = 1,
        int_type = 2,
        unsigned_type = 3,
        string_type = 4,
        vector_type = 5,
    };

    variant() noexcept {}
    variant(std::nullptr_t) {}
    variant(const wchar_t* text);  // a null pointer gives the empty text
    variant(const std::wstring& text);
    variant(int value);
    variant(double value);
    variant(const variant& other);
    variant(variant&& other) noexcept;
    ~variant();

    variant& operator=(variant&& other) noexcept;
    variant& operator=(const variant& other);
    variant& operator=(const vector_3d& value);
    variant& operator=(const std::wstring& value);
    variant& operator=(const wchar_t* value);
    variant& operator=(unsigned value);
    variant& operator=(int value);
    variant& operator=(double value);
    variant& operator=(std::nullptr_t);

    // Same tag and the same value: doubles and vector components within 1e-9 (strictly),
    // integers bit for bit, texts character by character; two nulls are equal.
    bool operator==(const variant& other) const;
    bool operator!=(const variant& other) const;
    // Numbers only; false whenever a null, a text or a vector takes part. A double on the
    // left compares with the tolerance 1e-9, other left operands compare exactly.
    bool operator<(const variant& other) const;
    bool operator>(const variant& other) const;
    // Numbers only: double when either side is a double, int for two ints, unsigned for any
    // other integer pair (32-bit wrap-around); the int 0 when a null, a text or a vector takes part.
    variant operator+(const variant& other) const;
    variant operator-(const variant& other) const;

    tag_type type() const { return tag_; }
    bool is_null() const { return tag_ == null_type; }
    bool is_double() const { return tag_ == double_type; }
    bool is_int() const { return tag_ == int_type; }
    bool is_unsigned() const { return tag_ == unsigned_type; }
    bool is_string() const { return tag_ == string_type; }
    bool is_vector() const { return tag_ == vector_type; }

    void set_vector(const vector_3d& value);
    void set_string(const std::wstring& value);
    void set_unsigned(const unsigned& value);
    void set_int(const int& value);
    void set_double(const double& value);
    void set_null();

    // Texts are read as _wtof, _wtoi and wcstoul (base 0) read them in the C locale; a
    // null or a vector gives 0.
    double to_double() const;
    // Doubles are truncated toward zero (NaN and values outside the int range give
    // -2147483648, as the x86 conversion does); unsigned values are reinterpreted.
    int to_int() const;
    // Negative numbers and NaN give 0; doubles above the range give 4294967295.
    unsigned to_unsigned() const;
    // "%f" for doubles, decimal integers, the text, "(x, y, z)" in "%f", "null" for null.
    std::wstring to_wstring() const;
    // The vector; (0, 0, 0) for every other tag.
    vector_3d to_vector() const;

private:
    // The text lives in the union only while the tag is string_type.
    void destroy_text() noexcept;
    void copy_value(const variant& other);
    void move_value(variant&& other) noexcept;

    tag_type tag_ = null_type;
    union {
        double double_value_ = 0.0;
        std::int32_t int_value_;
        std::uint32_t unsigned_value_;
        std::wstring text_;
        vector_3d vector_;
    };
};

}  // namespace utility
