#include "decimal_text.h"

#include "calc_errors.h"
#include "decimal_digits.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kestrova::calc {

namespace {

constexpr int kMaxExponentDigitsValue = 500;
// Beyond this the accumulated digits no longer change the extended value;
// further integer digits only raise the power of ten.
const Extended kAccumulationLimit = 0xd.1ba8323fe558c61p+13284L; // 10^4000
// 10^27 is the largest power of ten an extended value holds exactly.
constexpr int kExactPowers = 27;
// Larger powers than this overflow the extended range.
constexpr int kLargestFinitePower = 4932;

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

Extended exactPowerOfTen(int k)
{
    static const auto table = [] {
        std::array<Extended, kExactPowers + 1> powers{};
        powers[0] = 1;
        for (int i = 1; i <= kExactPowers; ++i)
            powers[i] = powers[i - 1] * 10;
        return powers;
    }();
    return table[static_cast<std::size_t>(k)];
}

// 10^k for 0 <= k <= kLargestFinitePower; exact up to 10^27, rounded beyond.
Extended powerOfTen(int k)
{
    if (k <= kExactPowers)
        return exactPowerOfTen(k);
    Extended result = 1;
    Extended square = 10;
    for (int rest = k; rest > 0; rest >>= 1) {
        if (rest & 1)
            result *= square;
        square *= square;
    }
    return result;
}

// mantissa x 10^exponent, with infinity for a number beyond the range.
Extended scale(Extended mantissa, long long exponent)
{
    if (mantissa == 0)
        return 0;
    if (exponent >= 0) {
        if (exponent > kLargestFinitePower)
            return ext::infinity();
        return mantissa * powerOfTen(static_cast<int>(exponent));
    }
    // Divide by exact powers where possible: 12.34565 is 1234565 / 10^5.
    // While the digits (at most 19 significant) and the power are both
    // exact, that one division gives the extended value nearest to the
    // number written. Past 19 significant digits the accumulated mantissa
    // is itself rounded at each further digit, and past 10^27 so is the
    // power, so such texts come out close to, but not always at, the
    // nearest value. Stored texts rely on exactly this behaviour.
    Extended value = mantissa;
    for (long long rest = -exponent; rest > 0 && value != 0;) {
        const int step = static_cast<int>(std::min<long long>(rest, kLargestFinitePower - 1));
        value /= powerOfTen(step);
        rest -= step;
    }
    return value;
}

void appendDigits(std::u16string &out, std::string_view digits)
{
    for (char c : digits)
        out += static_cast<char16_t>(c);
}

void appendDecimal(std::u16string &out, long long number) { appendDigits(out, std::to_string(number)); }

std::u16string scientific(const DecimalDigits &d, const NumberFormat &format)
{
    std::u16string out;
    if (d.negative)
        out += u'-';
    out += static_cast<char16_t>(d.digits[0]);
    if (d.digits.size() > 1) {
        out += format.decimalSeparator;
        appendDigits(out, std::string_view(d.digits).substr(1));
    }
    out += u'E';
    appendDecimal(out, static_cast<long long>(d.exponent) - 1);
    return out;
}

constexpr int kGeneralPrecision = 15;

} // namespace

Extended ParseDecimalText(std::u16string_view text, const NumberFormat &format)
{
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    Extended mantissa = 0;
    long long exponent = 0;
    bool anyDigit = false;
    bool separator = false;
    auto accumulate = [&](char16_t c, bool fraction) {
        anyDigit = true;
        if (mantissa < kAccumulationLimit) {
            mantissa = mantissa * 10 + static_cast<int>(c - u'0');
            if (fraction)
                --exponent;
        } else if (!fraction) {
            ++exponent;
        }
    };
    for (; i < n && isDigit(text[i]); ++i)
        accumulate(text[i], false);
    if (i < n && text[i] == format.decimalSeparator) {
        separator = true;
        for (++i; i < n && isDigit(text[i]); ++i)
            accumulate(text[i], true);
    }
    if (!anyDigit && !separator)
        throw ConversionError(text);

    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        ++i;
        bool exponentNegative = false;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            exponentNegative = text[i] == u'-';
            ++i;
        }
        // Digits are read only while the exponent so far is below 500; a
        // further digit stays unread and so makes the text invalid below.
        int written = 0;
        for (; i < n && isDigit(text[i]) && written < kMaxExponentDigitsValue; ++i)
            written = written * 10 + (text[i] - u'0');
        exponent += exponentNegative ? -written : written;
    }
    while (i < n && text[i] == u' ')
        ++i;
    if (i != n)
        throw ConversionError(text);

    const Extended value = scale(mantissa, exponent);
    if (ext::isInfinite(value))
        throw ConversionError(text);
    return negative ? -value : value;
}

std::u16string FormatGeneral(Extended value, const NumberFormat &format)
{
    const DecimalDigits d = decimalDigits(value, kGeneralPrecision, kUnlimitedDecimals);
    if (d.isZero())
        return u"0";
    if (d.exponent > kGeneralPrecision || d.exponent < -3)
        return scientific(d, format);

    std::u16string out;
    if (d.negative)
        out += u'-';
    const std::string_view digits = d.digits;
    if (d.exponent >= 1) {
        const auto whole = static_cast<std::size_t>(d.exponent);
        appendDigits(out, digits.substr(0, whole));
        out.append(whole > digits.size() ? whole - digits.size() : 0, u'0');
        if (digits.size() > whole) {
            out += format.decimalSeparator;
            appendDigits(out, digits.substr(whole));
        }
    } else {
        out += u'0';
        out += format.decimalSeparator;
        out.append(static_cast<std::size_t>(-d.exponent), u'0');
        appendDigits(out, digits);
    }
    return out;
}

std::u16string FormatFixed(Extended value, int precision, int digits, const NumberFormat &format)
{
    precision = std::clamp(precision, 2, 18);
    digits = std::clamp(digits, 0, 18);
    const DecimalDigits d = decimalDigits(value, precision, digits);
    if (d.exponent > precision)
        return scientific(d, format);

    std::u16string out;
    if (d.negative)
        out += u'-';
    const std::string_view all = d.digits;
    std::size_t used = 0;
    if (d.exponent <= 0) {
        out += u'0';
    } else {
        const auto whole = static_cast<std::size_t>(d.exponent);
        used = std::min(whole, all.size());
        appendDigits(out, all.substr(0, used));
        out.append(whole - used, u'0');
    }
    if (digits > 0) {
        out += format.decimalSeparator;
        const std::size_t start = out.size();
        if (d.exponent < 0)
            out.append(static_cast<std::size_t>(-d.exponent), u'0');
        appendDigits(out, all.substr(used));
        out.append(start + static_cast<std::size_t>(digits) - out.size(), u'0');
    }
    return out;
}

} // namespace kestrova::calc
