#pragma once

#include <length_text.h>
#include <stored_lengths.h>

#include <string>

namespace kestrova::cli {

// How the command line writes lengths, with '.' whatever the locale.

// A result of packing and offset, as the calculator's result label shows it.
std::string resultWithMark(calc::TenThousandths count, calc::Unit unit);
// Any other length (charts, limits), every digit written, so that it reads
// back as the length it stands for.
std::string number(calc::TenThousandths count);
std::string numberWithMark(calc::TenThousandths count, calc::Unit unit);
std::string nameOf(calc::Unit unit);

} // namespace kestrova::cli
