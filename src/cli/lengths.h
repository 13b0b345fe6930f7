#pragma once

#include <length_text.h>
#include <stored_lengths.h>

#include <string>

namespace kestrova::cli {

// How the command line writes lengths, with '.' whatever the locale.

// Every length, results, charts and limits alike, with every digit
// written, so that it reads back as the length it stands for and two
// commands asked the same question print the same number.
std::string number(calc::TenThousandths count);
std::string numberWithMark(calc::TenThousandths count, calc::Unit unit);
std::string nameOf(calc::Unit unit);

} // namespace kestrova::cli
