/*
 * Turns typed text into a blade count and applies such counts to a stock list, either adding to
 * what is held or replacing it. Both changes first look the blade up by unit and count, and share
 * one path for a blade not listed yet. The returned outcome tells the caller whether the vector
 * was changed.
 */
#include "stock_counts.h"

#include <algorithm>

namespace kestrova::calc {

BladeCount readBladeCount(std::u16string_view text)
{
    const auto blank = [](char16_t c) { return c == u' ' || c == u'\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; }))
        return {};
    long long held = 0;
    for (const char16_t digit : text) {
        held = held * 10 + (digit - u'0');
        // Tested after each digit, so a long run of digits stops here before it can overflow.
        // Leading zeros do no harm: "007" reads as 7.
        if (held > kMostOfABlade)
            return {BladeCount::Status::TooMany, 0};
    }
    // "0" and "000" pass the digit test but are no count of blades.
    if (held < 1)
        return {};
    return {BladeCount::Status::Read, static_cast<int>(held)};
}

namespace {

using Outcome = StockChange::Outcome;

std::vector<StockShim>::iterator listed(std::vector<StockShim> &stock, const StockShim &shim)
{
    return std::find_if(stock.begin(), stock.end(),
        [&](const StockShim &stocked) { return stocked.unit == shim.unit && stocked.count == shim.count; });
}

StockChange listNew(std::vector<StockShim> &stock, const StockShim &shim, std::size_t most)
{
    // The limit concerns new blades alone; a full stock still takes changes to blades it lists.
    if (stock.size() >= most)
        return {Outcome::Full, shim.held};
    stock.push_back(shim);
    return {Outcome::Done, shim.held};
}

} // namespace

StockChange addToStock(std::vector<StockShim> &stock, const StockShim &shim, std::size_t most)
{
    const auto blade = listed(stock, shim);
    if (blade == stock.end())
        return listNew(stock, shim, most);
    const int held = blade->held + shim.held;
    // Tested before the write, so a refusal leaves the blade's count alone.
    if (held > kMostOfABlade)
        return {Outcome::TooMany, held};
    blade->held = held;
    return {Outcome::Done, held};
}

StockChange setHeldInStock(std::vector<StockShim> &stock, const StockShim &shim, std::size_t most)
{
    const auto blade = listed(stock, shim);
    if (blade == stock.end())
        return listNew(stock, shim, most);
    if (blade->held == shim.held)
        return {Outcome::HeldAlready, shim.held};
    blade->held = shim.held;
    return {Outcome::Done, shim.held};
}

} // namespace kestrova::calc
