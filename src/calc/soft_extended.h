#pragma once

#include <bit>
#include <cfloat>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <utility>

namespace kestrova::calc {

// The x87 80-bit extended format in software, for targets without an x87
// (WebAssembly): a sign, a 15-bit biased exponent and a 64-bit significand
// with its integer bit, exactly as the hardware keeps them. Every operation
// gives the x87's result with a 64-bit significand and rounding to nearest,
// ties to even, all faults masked: subnormal results, infinities on
// overflow and division by zero, the "indefinite" NaN for an invalid
// operation. Only a NaN's payload may differ from the hardware's.
class SoftExtended {
public:
    __extension__ typedef unsigned __int128 Wide;

    static constexpr int kBias = 16383;
    static constexpr std::uint16_t kMaxBiased = 0x7FFF;
    static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
    // The exponent of a subnormal's (and the smallest normal's) last bit.
    static constexpr int kLeastExponent = 1 - kBias - 63;

    constexpr SoftExtended() = default;

    template <std::signed_integral T>
    constexpr SoftExtended(T value) // NOLINT(google-explicit-constructor): used as long double is
        : SoftExtended(value < 0 ? fromMagnitude(true, 0 - static_cast<std::uint64_t>(value), 0)
                                 : fromMagnitude(false, static_cast<std::uint64_t>(value), 0))
    {
    }

    template <std::unsigned_integral T>
    constexpr SoftExtended(T value) // NOLINT(google-explicit-constructor)
        : SoftExtended(fromMagnitude(false, static_cast<std::uint64_t>(value), 0))
    {
    }

    constexpr SoftExtended(double value) // NOLINT(google-explicit-constructor)
        : SoftExtended(fromDouble(__builtin_bit_cast(std::uint64_t, value)))
    {
    }

#if LDBL_MANT_DIG == 113
    // A binary128 long double (WebAssembly's), rounded as the x87 rounds.
    constexpr SoftExtended(long double value) // NOLINT(google-explicit-constructor)
        : SoftExtended(fromQuad(__builtin_bit_cast(Wide, value)))
    {
    }
    // Exact: binary128 holds every extended value. A double is rounded
    // once from there.
    explicit operator long double() const
    {
        if (isNaN())
            return __builtin_nanl("");
        if (isInfinite())
            return negative() ? -__builtin_infl() : __builtin_infl();
        const long double magnitude = __builtin_ldexpl(static_cast<long double>(m_significand), exponentOfLastBit());
        return negative() ? -magnitude : magnitude;
    }
    explicit operator double() const { return static_cast<double>(static_cast<long double>(*this)); }
#elif LDBL_MANT_DIG == 64
    // The hardware's own value, bit for bit: for checking one against the other.
    SoftExtended(long double value) // NOLINT(google-explicit-constructor)
    {
        unsigned char bytes[sizeof(long double)] = {};
        std::memcpy(bytes, &value, sizeof value);
        std::memcpy(&m_significand, bytes, 8);
        std::memcpy(&m_signAndExponent, bytes + 8, 2);
    }
    explicit operator long double() const
    {
        unsigned char bytes[sizeof(long double)] = {};
        std::memcpy(bytes, &m_significand, 8);
        std::memcpy(bytes + 8, &m_signAndExponent, 2);
        long double value = 0;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }
#endif

    static constexpr SoftExtended fromBits(bool negative, std::uint16_t biasedExponent, std::uint64_t significand)
    {
        SoftExtended x;
        x.m_signAndExponent = static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (biasedExponent & kMaxBiased));
        x.m_significand = significand;
        return x;
    }
    static constexpr SoftExtended infinity(bool negative = false)
    {
        return fromBits(negative, kMaxBiased, kIntegerBit);
    }
    // The x87's "real indefinite", the result of every invalid operation.
    static constexpr SoftExtended indefinite() { return fromBits(true, kMaxBiased, 0xC000000000000000ULL); }

    constexpr bool negative() const { return (m_signAndExponent & 0x8000) != 0; }
    constexpr std::uint16_t biasedExponent() const { return m_signAndExponent & kMaxBiased; }
    constexpr std::uint64_t significand() const { return m_significand; }

    constexpr bool isNaN() const { return biasedExponent() == kMaxBiased && m_significand != kIntegerBit; }
    constexpr bool isInfinite() const { return biasedExponent() == kMaxBiased && m_significand == kIntegerBit; }
    constexpr bool isFinite() const { return biasedExponent() != kMaxBiased; }
    constexpr bool isZero() const { return biasedExponent() == 0 && m_significand == 0; }
    constexpr bool isNormal() const { return isFinite() && biasedExponent() != 0; }

    // |x| = significand x 2^exponent, for a finite x: exact.
    constexpr int exponentOfLastBit() const
    {
        return biasedExponent() == 0 ? kLeastExponent : biasedExponent() - kBias - 63;
    }

    // Truncated toward zero, as a cast of a long double in range converts.
    template <std::integral T> explicit constexpr operator T() const
    {
        const std::uint64_t magnitude = integerMagnitude(truncated());
        return negative() ? static_cast<T>(0 - magnitude) : static_cast<T>(magnitude);
    }

    constexpr SoftExtended operator-() const
    {
        SoftExtended x = *this;
        x.m_signAndExponent ^= 0x8000;
        return x;
    }

    friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) { return sum(a, b); }
    friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) { return sum(a, -b); }
    friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) { return product(a, b); }
    friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) { return quotient(a, b); }
    constexpr SoftExtended &operator+=(SoftExtended b) { return *this = *this + b; }
    constexpr SoftExtended &operator-=(SoftExtended b) { return *this = *this - b; }
    constexpr SoftExtended &operator*=(SoftExtended b) { return *this = *this * b; }
    constexpr SoftExtended &operator/=(SoftExtended b) { return *this = *this / b; }

    friend constexpr bool operator==(SoftExtended a, SoftExtended b) { return compare(a, b) == Order::Equal; }
    friend constexpr bool operator<(SoftExtended a, SoftExtended b) { return compare(a, b) == Order::Less; }
    friend constexpr bool operator>(SoftExtended a, SoftExtended b) { return compare(b, a) == Order::Less; }
    friend constexpr bool operator<=(SoftExtended a, SoftExtended b)
    {
        const Order order = compare(a, b);
        return order == Order::Less || order == Order::Equal;
    }
    friend constexpr bool operator>=(SoftExtended a, SoftExtended b) { return b <= a; }

    constexpr SoftExtended abs() const { return fromBits(false, biasedExponent(), m_significand); }

    constexpr SoftExtended squareRoot() const
    {
        if (isNaN())
            return quiet(*this);
        if (isZero())
            return *this; // sqrt(-0) is -0
        if (negative())
            return indefinite();
        if (isInfinite())
            return *this;
        // Normalised: the significand's top bit set, the exponent made even.
        std::uint64_t s = m_significand;
        int exponent = exponentOfLastBit();
        const int leading = std::countl_zero(s);
        s <<= leading;
        exponent -= leading;
        Wide m = s;
        if (exponent % 2 != 0) {
            m <<= 1;
            exponent -= 1;
        }
        // m in [2^126, 2^128): its root has exactly 64 bits.
        const int shift = m >> 64 != 0 ? 62 : 64;
        m <<= shift;
        Wide remainder = m;
        Wide root = 0;
        Wide bit = Wide{1} << 126;
        while (bit != 0) {
            if (remainder >= root + bit) {
                remainder -= root + bit;
                root = (root >> 1) + bit;
            } else {
                root >>= 1;
            }
            bit >>= 2;
        }
        // The true root lies in [root, root + 1): past the half exactly when
        // m > root^2 + root; never on it, as m is a whole number.
        if (remainder > root)
            ++root;
        return fromMagnitude(false, root, (exponent - shift) / 2);
    }

    // The nearest whole number, ties to even; the sign of a zero kept.
    constexpr SoftExtended roundedToInteger() const
    {
        if (!isFinite() || isZero())
            return isNaN() ? quiet(*this) : *this;
        const int last = exponentOfLastBit();
        if (last >= 0)
            return *this;
        const Wide whole = shiftRightToNearestEven(m_significand, -last);
        return whole == 0 ? fromBits(negative(), 0, 0) : fromMagnitude(negative(), whole, 0);
    }

    constexpr SoftExtended truncated() const
    {
        if (!isFinite() || isZero())
            return isNaN() ? quiet(*this) : *this;
        const int last = exponentOfLastBit();
        if (last >= 0)
            return *this;
        if (last <= -64)
            return fromBits(negative(), 0, 0);
        const std::uint64_t kept = m_significand & ~((std::uint64_t{1} << -last) - 1);
        return kept == 0 ? fromBits(negative(), 0, 0) : fromBits(negative(), biasedExponent(), kept);
    }

    constexpr SoftExtended floored() const
    {
        const SoftExtended whole = truncated();
        return negative() && isFinite() && !(whole == *this) ? whole - 1 : whole;
    }

    // value = sign x magnitude x 2^exponent, rounded once to the format.
    static constexpr SoftExtended fromMagnitude(bool negative, Wide magnitude, int exponent)
    {
        if (magnitude == 0)
            return fromBits(negative, 0, 0);
        const int top = 127 - countLeadingZeros(magnitude);
        const int topExponent = top + exponent; // the value lies in [2^topExponent, 2^(topExponent+1))
        int biased = topExponent + kBias;
        const int lastBit = biased >= 1 ? topExponent - 63 : kLeastExponent;
        const int drop = lastBit - exponent;
        Wide kept = drop <= 0 ? magnitude << -drop : shiftRightToNearestEven(magnitude, drop);
        if (biased >= 1) {
            if (kept >> 64 != 0) { // rounded up to the next power of two
                kept >>= 1;
                ++biased;
            }
        } else {
            biased = kept >> 63 != 0 ? 1 : 0; // a subnormal rounded up to the least normal
        }
        if (biased >= kMaxBiased)
            return infinity(negative);
        return fromBits(negative, static_cast<std::uint16_t>(biased), static_cast<std::uint64_t>(kept));
    }

private:
    enum class Order { Less, Equal, Greater, Unordered };

    static constexpr int countLeadingZeros(Wide x)
    {
        const auto high = static_cast<std::uint64_t>(x >> 64);
        return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(x));
    }

    // x / 2^n rounded to nearest, ties to even, for n >= 1.
    static constexpr Wide shiftRightToNearestEven(Wide x, int n)
    {
        if (n > 128)
            return 0;
        if (n == 128)
            return x > Wide{1} << 127 ? 1 : 0;
        const Wide kept = x >> n;
        const Wide rest = x & ((Wide{1} << n) - 1);
        const Wide half = Wide{1} << (n - 1);
        return rest > half || (rest == half && (kept & 1) != 0) ? kept + 1 : kept;
    }

    static constexpr std::uint64_t integerMagnitude(SoftExtended whole)
    {
        if (!whole.isFinite() || whole.isZero())
            return whole.isFinite() ? 0 : std::uint64_t{1} << 63;
        const int last = whole.exponentOfLastBit();
        if (last > 0)
            return std::uint64_t{1} << 63; // out of any 64-bit range, as the hardware's "integer indefinite"
        return whole.m_significand >> -last;
    }

    static constexpr SoftExtended quiet(SoftExtended nan)
    {
        return fromBits(nan.negative(), kMaxBiased, nan.m_significand | 0xC000000000000000ULL);
    }

    // The NaN an operation with a NaN operand gives: the one with the larger
    // significand, made quiet.
    static constexpr SoftExtended nanOf(SoftExtended a, SoftExtended b)
    {
        if (a.isNaN() && b.isNaN())
            return quiet(
                (a.m_significand | 0x4000000000000000ULL) >= (b.m_significand | 0x4000000000000000ULL) ? a : b);
        return quiet(a.isNaN() ? a : b);
    }

    static constexpr SoftExtended fromDouble(std::uint64_t bits)
    {
        const bool negative = bits >> 63 != 0;
        const auto exponent = static_cast<int>((bits >> 52) & 0x7FF);
        const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
        if (exponent == 0x7FF)
            return fraction == 0
                ? infinity(negative)
                : fromBits(negative, kMaxBiased, kIntegerBit | 0x4000000000000000ULL | (fraction << 11));
        if (exponent == 0)
            return fromMagnitude(negative, fraction, -1074);
        return fromMagnitude(negative, fraction | (std::uint64_t{1} << 52), exponent - 1075);
    }

    static constexpr SoftExtended fromQuad(Wide bits)
    {
        const bool negative = bits >> 127 != 0;
        const auto exponent = static_cast<int>((bits >> 112) & 0x7FFF);
        const Wide fraction = bits & ((Wide{1} << 112) - 1);
        if (exponent == 0x7FFF)
            return fraction == 0 ? infinity(negative)
                                 : fromBits(negative, kMaxBiased,
                                     kIntegerBit | 0x4000000000000000ULL | static_cast<std::uint64_t>(fraction >> 49));
        if (exponent == 0)
            return fromMagnitude(negative, fraction, -16382 - 112);
        return fromMagnitude(negative, fraction | (Wide{1} << 112), exponent - 16383 - 112);
    }

    static constexpr SoftExtended sum(SoftExtended a, SoftExtended b)
    {
        if (a.isNaN() || b.isNaN())
            return nanOf(a, b);
        if (a.isInfinite() || b.isInfinite()) {
            if (a.isInfinite() && b.isInfinite() && a.negative() != b.negative())
                return indefinite();
            return a.isInfinite() ? a : b;
        }
        if (a.isZero() && b.isZero())
            return fromBits(a.negative() && b.negative(), 0, 0);
        if (a.isZero())
            return b;
        if (b.isZero())
            return a;
        // The operand with the larger exponent first; the other's bits below
        // the 128 kept are folded into a sticky last bit, far below where
        // the result is rounded.
        if (a.exponentOfLastBit() < b.exponentOfLastBit())
            std::swap(a, b);
        const int apart = a.exponentOfLastBit() - b.exponentOfLastBit();
        const Wide big = Wide{a.m_significand} << 63;
        Wide small = Wide{b.m_significand} << 63;
        if (apart >= 127) {
            small = 1;
        } else if (apart > 0) {
            const bool lost = (small & ((Wide{1} << apart) - 1)) != 0;
            small = (small >> apart) | (lost ? 1 : 0);
        }
        const int exponent = a.exponentOfLastBit() - 63;
        if (a.negative() == b.negative())
            return fromMagnitude(a.negative(), big + small, exponent);
        if (big == small)
            return fromBits(false, 0, 0);
        return big > small ? fromMagnitude(a.negative(), big - small, exponent)
                           : fromMagnitude(b.negative(), small - big, exponent);
    }

    static constexpr SoftExtended product(SoftExtended a, SoftExtended b)
    {
        if (a.isNaN() || b.isNaN())
            return nanOf(a, b);
        const bool negative = a.negative() != b.negative();
        if (a.isInfinite() || b.isInfinite())
            return a.isZero() || b.isZero() ? indefinite() : infinity(negative);
        if (a.isZero() || b.isZero())
            return fromBits(negative, 0, 0);
        return fromMagnitude(
            negative, Wide{a.m_significand} * b.m_significand, a.exponentOfLastBit() + b.exponentOfLastBit());
    }

    static constexpr SoftExtended quotient(SoftExtended a, SoftExtended b)
    {
        if (a.isNaN() || b.isNaN())
            return nanOf(a, b);
        const bool negative = a.negative() != b.negative();
        if (a.isInfinite())
            return b.isInfinite() ? indefinite() : infinity(negative);
        if (b.isInfinite())
            return fromBits(negative, 0, 0);
        if (b.isZero())
            return a.isZero() ? indefinite() : infinity(negative);
        if (a.isZero())
            return fromBits(negative, 0, 0);
        std::uint64_t top = a.m_significand, bottom = b.m_significand;
        const int topShift = std::countl_zero(top), bottomShift = std::countl_zero(bottom);
        top <<= topShift;
        bottom <<= bottomShift;
        // 64 or 65 bits of quotient, two more, then whether anything remains.
        const Wide dividend = Wide{top} << 64;
        Wide q = dividend / bottom;
        Wide r = dividend % bottom;
        for (int i = 0; i < 2; ++i) {
            r <<= 1;
            q <<= 1;
            if (r >= bottom) {
                r -= bottom;
                q |= 1;
            }
        }
        q = (q << 1) | (r != 0 ? 1 : 0);
        const int exponent = (a.exponentOfLastBit() - topShift) - (b.exponentOfLastBit() - bottomShift) - 64 - 3;
        return fromMagnitude(negative, q, exponent);
    }

    static constexpr Order compare(SoftExtended a, SoftExtended b)
    {
        if (a.isNaN() || b.isNaN())
            return Order::Unordered;
        if (a.isZero() && b.isZero())
            return Order::Equal;
        if (a.negative() != b.negative())
            return a.negative() ? Order::Less : Order::Greater;
        const auto key = [](SoftExtended x) { return Wide{x.biasedExponent()} << 64 | x.m_significand; };
        if (key(a) == key(b))
            return Order::Equal;
        const bool aLarger = key(a) > key(b);
        return aLarger != a.negative() ? Order::Greater : Order::Less;
    }

    std::uint64_t m_significand = 0;
    std::uint16_t m_signAndExponent = 0;
};

} // namespace kestrova::calc
