#pragma once

#include "shim_stock.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace kestrova::calc {

// How many of a blade an entry asks for: a whole number from 1 to
// kMostOfABlade, digits alone. Anything else is refused, never rounded or
// clamped into a count.
struct BladeCount {
    enum class Status { Read, NotACount, TooMany };
    Status status = Status::NotACount;
    int held = 0; // when read
};
BladeCount readBladeCount(std::u16string_view text);

// A change to how many of a blade a stock holds. The stock is left as it
// was unless the change is Done; a blade newly listed is put at the end.
struct StockChange {
    enum class Outcome {
        Done,
        HeldAlready, // setting the count the blade is held already
        TooMany,     // the blade would be held more than kMostOfABlade times
        Full,        // a new blade, and the stock lists as many as it may
    };
    Outcome outcome = Outcome::Done;
    int held = 0; // how many of the blade the stock holds now, or would have held
    bool operator==(const StockChange &) const = default;
};

// Adds `shim.held` of the blade to those the stock holds of it (the same
// unit and thickness), or lists it with that count.
StockChange addToStock(std::vector<StockShim> &stock, const StockShim &shim, std::size_t most);
// Makes the stock hold exactly `shim.held` of the blade, listing it if new.
StockChange setHeldInStock(std::vector<StockShim> &stock, const StockShim &shim, std::size_t most);

} // namespace kestrova::calc
