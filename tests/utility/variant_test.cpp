#include "utility/variant.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

using utility::variant;
using utility::vector_3d;

namespace {

variant of_unsigned(unsigned value) {
    variant v;
    v = value;
    return v;
}

variant of_vector(double x, double y, double z) {
    variant v;
    v = vector_3d(x, y, z);
    return v;
}

std::string describe(const variant& v) {
    const std::wstring text = v.to_wstring();
    return std::to_string(v.type()) + ":" + std::string(text.begin(), text.end());
}

}  // namespace

TEST(Variant, EqualityNeedsTheSameTagAndValue) {
    struct row {
        variant a, b;
        bool equal;
    } rows[] = {
        {variant(1), variant(1.0), false},
        {variant(1.0), variant(1.0 + 5e-10), true},
        {variant(1.0), variant(1.0 + 2e-9), false},
        {variant(1), of_unsigned(1), false},
        {variant(-1), variant(-1), true},
        {of_unsigned(7), of_unsigned(7), true},
        {of_unsigned(7), of_unsigned(8), false},
        {variant(L"abc"), variant(L"abc"), true},
        {variant(L"abc"), variant(L"ABC"), false},
        {of_vector(1, 2, 3), of_vector(1, 2, 3 + 5e-10), true},
        {of_vector(1, 2, 3), of_vector(1, 2, 3 + 2e-9), false},
        {variant(), variant(), true},
        {variant(), variant(0), false},
        {variant(L""), variant(), false},
    };
    for (const row& r : rows) {
        EXPECT_EQ(r.a == r.b, r.equal) << describe(r.a) << " == " << describe(r.b);
        EXPECT_EQ(r.a != r.b, !r.equal) << describe(r.a) << " != " << describe(r.b);
    }
}

TEST(Variant, OrderingOverEveryPairOfNumberKinds) {
    struct row {
        variant a, b;
        bool less, greater;
    } rows[] = {
        // double on the left: tolerance 1e-9
        {variant(1.0), variant(1.0 + 5e-10), false, false},
        {variant(1.0), variant(1.0 + 2e-9), true, false},
        {variant(2.0), variant(1), false, true},
        {variant(1.0 + 5e-10), variant(1), false, false},
        {variant(-1.0), of_unsigned(0), true, false},
        {variant(4294967295.0), of_unsigned(4294967295u), false, false},
        // int on the left
        {variant(1), variant(1.0 + 5e-10), true, false},
        {variant(1), variant(1.0 - 5e-10), false, true},
        {variant(-2), variant(3), true, false},
        {variant(3), variant(-2), false, true},
        {variant(-3), of_unsigned(5), true, false},
        {variant(7), of_unsigned(4000000000u), true, false},
        {variant(2147483647), of_unsigned(2147483648u), true, false},
        {variant(9), of_unsigned(5), false, true},
        // unsigned on the left
        {of_unsigned(1), variant(1.0 + 5e-10), true, false},
        {of_unsigned(2), variant(1.5), false, true},
        {of_unsigned(5), variant(-3), false, true},
        {of_unsigned(4000000000u), variant(7), false, true},
        {of_unsigned(3), variant(7), true, false},
        {of_unsigned(3), of_unsigned(4), true, false},
        {of_unsigned(4000000000u), of_unsigned(4), false, true},
    };
    for (const row& r : rows) {
        EXPECT_EQ(r.a < r.b, r.less) << describe(r.a) << " < " << describe(r.b);
        EXPECT_EQ(r.a > r.b, r.greater) << describe(r.a) << " > " << describe(r.b);
    }
}

TEST(Variant, OrderingIsFalseWhenANonNumberTakesPart) {
    const variant others[] = {variant(), variant(L"5"), of_vector(1, 2, 3)};
    const variant numbers[] = {variant(1.0), variant(1), of_unsigned(1)};
    for (const variant& other : others) {
        for (const variant& number : numbers) {
            EXPECT_FALSE(other < number) << describe(other);
            EXPECT_FALSE(other > number) << describe(other);
            EXPECT_FALSE(number < other) << describe(other);
            EXPECT_FALSE(number > other) << describe(other);
        }
        EXPECT_FALSE(other < other);
        EXPECT_FALSE(other > other);
    }
}

TEST(Variant, SumAndDifferenceFollowTheResultKinds) {
    struct row {
        variant a, b;
        variant sum, difference;
    } rows[] = {
        {variant(2.5), variant(0.5), variant(3.0), variant(2.0)},
        {variant(2.5), variant(2), variant(4.5), variant(0.5)},
        {variant(2.5), of_unsigned(2), variant(4.5), variant(0.5)},
        {variant(2), variant(0.5), variant(2.5), variant(1.5)},
        {variant(2), variant(3), variant(5), variant(-1)},
        {variant(2147483647), variant(1), variant(-2147483647 - 1), variant(2147483646)},
        {variant(2), of_unsigned(3), of_unsigned(5), of_unsigned(4294967295u)},
        {variant(-1), of_unsigned(0), of_unsigned(4294967295u), of_unsigned(4294967295u)},
        {of_unsigned(3), variant(0.5), variant(3.5), variant(2.5)},
        {of_unsigned(3), variant(-4), of_unsigned(4294967295u), of_unsigned(7)},
        {of_unsigned(4294967295u), of_unsigned(2), of_unsigned(1), of_unsigned(4294967293u)},
    };
    for (const row& r : rows) {
        variant sum = r.a + r.b;
        variant difference = r.a - r.b;
        EXPECT_EQ(sum.type(), r.sum.type()) << describe(r.a) << " + " << describe(r.b);
        EXPECT_TRUE(sum == r.sum) << describe(r.a) << " + " << describe(r.b) << " = " << describe(sum);
        EXPECT_EQ(difference.type(), r.difference.type()) << describe(r.a) << " - " << describe(r.b);
        EXPECT_TRUE(difference == r.difference)
            << describe(r.a) << " - " << describe(r.b) << " = " << describe(difference);
    }
}

TEST(Variant, SumAndDifferenceOfNonNumbersAreTheIntZero) {
    const variant values[] = {variant(), variant(L"5"), of_vector(1, 2, 3), variant(2), variant(2.0), of_unsigned(2)};
    for (const variant& a : values) {
        for (const variant& b : values) {
            if ((a.is_int() || a.is_double() || a.is_unsigned()) && (b.is_int() || b.is_double() || b.is_unsigned()))
                continue;
            EXPECT_TRUE((a + b).is_int() && (a + b).to_int() == 0) << describe(a) << " + " << describe(b);
            EXPECT_TRUE((a - b).is_int() && (a - b).to_int() == 0) << describe(a) << " - " << describe(b);
        }
    }
}

TEST(Variant, TextForms) {
    EXPECT_EQ(variant().to_wstring(), L"null");
    EXPECT_EQ(variant(2.0).to_wstring(), L"2.000000");
    EXPECT_EQ(variant(-0.0).to_wstring(), L"-0.000000");
    EXPECT_EQ(variant(-1.2345678).to_wstring(), L"-1.234568");
    EXPECT_EQ(variant(-42).to_wstring(), L"-42");
    EXPECT_EQ(of_unsigned(4294967295u).to_wstring(), L"4294967295");
    EXPECT_EQ(of_vector(1, 2, 3).to_wstring(), L"(1.000000, 2.000000, 3.000000)");
    EXPECT_EQ(variant(L"text").to_wstring(), L"text");
}

// The six-decimal form rounds as "%f" does: halfway cases to even, large and tiny values in
// full, non-finite values as the C library spells them.
TEST(Variant, TextFormsOfEdgeNumbers) {
    const struct {
        variant value;
        const wchar_t* text;
    } cases[] = {
        {variant(0.0078125), L"0.007812"},   // exactly halfway: to even
        {variant(0.0234375), L"0.023438"},   // exactly halfway: to even
        {variant(-0.0000005), L"-0.000000"},  // just below halfway in binary
        {variant(999999.9999995), L"999999.999999"},
        {variant(0.9999996), L"1.000000"},
        {variant(1e20), L"100000000000000000000.000000"},
        {variant(-1e-300), L"-0.000000"},
        {variant(std::numeric_limits<double>::infinity()), L"inf"},
        {variant(-std::numeric_limits<double>::infinity()), L"-inf"},
        {variant(std::numeric_limits<double>::quiet_NaN()), L"nan"},
        {variant(std::numeric_limits<int>::min()), L"-2147483648"},
        {variant(0), L"0"},
        {of_unsigned(0u), L"0"},
        {of_vector(-0.5, 1e-7, 123456.0000005), L"(-0.500000, 0.000000, 123456.000001)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.to_wstring(), c.text) << describe(c.value);
}

TEST(Variant, TextFormsIgnoreTheProcessLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma";
    EXPECT_EQ(variant(2.5).to_wstring(), L"2.500000");
    EXPECT_DOUBLE_EQ(variant(L"2.5").to_double(), 2.5);
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(Variant, Conversions) {
    EXPECT_DOUBLE_EQ(variant(L"  3.5abc").to_double(), 3.5);
    EXPECT_DOUBLE_EQ(variant(L"abc").to_double(), 0.0);
    EXPECT_DOUBLE_EQ(variant(L"-1e3").to_double(), -1000.0);
    EXPECT_DOUBLE_EQ(variant(7).to_double(), 7.0);
    EXPECT_DOUBLE_EQ(of_unsigned(4294967295u).to_double(), 4294967295.0);
    EXPECT_DOUBLE_EQ(of_vector(1, 2, 3).to_double(), 0.0);
    EXPECT_DOUBLE_EQ(variant().to_double(), 0.0);

    EXPECT_EQ(variant(-2.7).to_int(), -2);
    EXPECT_EQ(variant(2.7).to_int(), 2);
    EXPECT_EQ(of_unsigned(4294967295u).to_int(), -1);
    EXPECT_EQ(variant(L" -12x").to_int(), -12);
    EXPECT_EQ(variant(L"99999999999").to_int(), 2147483647);
    EXPECT_EQ(variant(L"-99999999999").to_int(), -2147483647 - 1);
    EXPECT_EQ(variant(L"x1").to_int(), 0);
    EXPECT_EQ(of_vector(1, 2, 3).to_int(), 0);

    EXPECT_EQ(variant(-0.5).to_unsigned(), 0u);
    EXPECT_EQ(variant(std::numeric_limits<double>::quiet_NaN()).to_unsigned(), 0u);
    EXPECT_EQ(variant(3.9).to_unsigned(), 3u);
    EXPECT_EQ(variant(-3).to_unsigned(), 0u);
    EXPECT_EQ(variant(3).to_unsigned(), 3u);
    EXPECT_EQ(variant(L"0x10").to_unsigned(), 16u);
    EXPECT_EQ(variant(L"010").to_unsigned(), 8u);
    EXPECT_EQ(variant(L"42").to_unsigned(), 42u);
    EXPECT_EQ(variant(L"-1").to_unsigned(), 4294967295u);
    EXPECT_EQ(variant(L"4294967296").to_unsigned(), 4294967295u);
    EXPECT_EQ(variant(L"-4294967296").to_unsigned(), 4294967295u);
    EXPECT_EQ(variant(L"none").to_unsigned(), 0u);

    EXPECT_TRUE(of_vector(1, 2, 3).to_vector() == vector_3d(1, 2, 3));
    EXPECT_TRUE(variant(1.0).to_vector() == vector_3d());
}

TEST(Variant, TypeTestsAndSetters) {
    variant v;
    EXPECT_TRUE(v.is_null());
    v = 1.5;
    EXPECT_TRUE(v.is_double());
    v = 2;
    EXPECT_TRUE(v.is_int());
    v = 3u;
    EXPECT_TRUE(v.is_unsigned());
    v = std::wstring(L"t");
    EXPECT_TRUE(v.is_string());
    v = L"u";
    EXPECT_TRUE(v.is_string());
    v = vector_3d(1, 2, 3);
    EXPECT_TRUE(v.is_vector());
    v = nullptr;
    EXPECT_TRUE(v.is_null());
    EXPECT_EQ(v.type(), variant::null_type);
    EXPECT_TRUE(variant(nullptr).is_null());
    EXPECT_TRUE(variant(static_cast<const wchar_t*>(nullptr)) == variant(L""));
}

TEST(Variant, AssignmentsReplaceTextAndCopiesAreIndependent) {
    variant text(L"owned");
    text = 2.0;
    EXPECT_TRUE(text.is_double());
    EXPECT_EQ(text.to_wstring(), L"2.000000");

    variant original(L"abc");
    variant copy = original;
    copy.set_string(L"changed");
    EXPECT_EQ(original.to_wstring(), L"abc");
    EXPECT_EQ(copy.to_wstring(), L"changed");

    variant assigned;
    assigned = original;
    const variant& same = assigned;
    assigned = same;
    EXPECT_TRUE(assigned == original);

    variant moved(std::move(copy));
    EXPECT_EQ(moved.to_wstring(), L"changed");
    copy = variant(5);
    EXPECT_EQ(copy.to_int(), 5);
}

// Copying, moving and assigning between every pair of kinds: the value held afterwards is
// the source's, with nothing of the old value left, and a copied source is untouched.
TEST(Variant, CopiesAndMovesBetweenEveryPairOfKinds) {
    const std::wstring long_text(40, L'x');  // beyond the small-text room
    const variant kinds[] = {variant(), variant(1.25), variant(-7), of_unsigned(4000000000u),
                             variant(L"ab"), variant(long_text), of_vector(1, -2, 3.5)};
    for (const auto& from : kinds) {
        for (const auto& into : kinds) {
            const std::string pair = describe(from) + " into " + describe(into);
            variant copied = into;
            copied = from;
            EXPECT_EQ(describe(copied), describe(from)) << pair;
            EXPECT_TRUE(copied == from) << pair;

            variant source = from;
            variant moved = into;
            moved = std::move(source);
            EXPECT_EQ(describe(moved), describe(from)) << pair;
            source = into;  // a moved-from variant takes a new value
            EXPECT_EQ(describe(source), describe(into)) << pair;

            variant constructed(moved);
            variant taken(std::move(moved));
            EXPECT_EQ(describe(constructed), describe(from)) << pair;
            EXPECT_EQ(describe(taken), describe(from)) << pair;
        }
        variant self = from;
        const variant& alias = self;
        self = alias;
        EXPECT_EQ(describe(self), describe(from));
        variant& same = self;
        self = std::move(same);
        EXPECT_EQ(describe(self), describe(from));
    }
    variant text(long_text);
    text.set_vector(vector_3d(1, 2, 3));
    EXPECT_EQ(text.to_wstring(), L"(1.000000, 2.000000, 3.000000)");
    text.set_string(L"back");
    text.set_string(long_text);
    EXPECT_EQ(text.to_wstring(), long_text);
    text.set_null();
    EXPECT_EQ(text.to_vector(), vector_3d());
    EXPECT_EQ(text.to_wstring(), L"null");
}
