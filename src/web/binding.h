#pragma once

// What every export of the browser's core shares. An export is a plain C
// function taking UTF-8 strings and numbers and answering with a JSON text
// (UTF-8) that stays valid until the next call: the page reads it at once.
//
// Conventions of the answers, so that the page handles them in one place:
//   {"empty":true}                   an entry needed is empty: nothing to show
//   {"bad":{"<entry>":"notPlain"}}   entries that are no length ("tooLong" past
//                                    99999999999.999), named as the page names them
//   {"error":"overflow","message":"..."}  the arithmetic failed ("invalid",
//                                    "divide", "overflow", "conversion"; "memory")
// and otherwise the export's own fields. Lengths come as the program writes
// them for the user: three decimals, the page's decimal separator, the mark.

#include <length_text.h>
#include <number_format.h>
#include <stored_lengths.h>
#include <tenthousandths.h>

#include <emscripten/emscripten.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#define KESTROVA_EXPORT extern "C" EMSCRIPTEN_KEEPALIVE

namespace kestrova::web {

// A JSON object built field by field; texts are escaped.
class Json {
public:
    Json &text(std::string_view name, std::string_view utf8);
    Json &text(std::string_view name, std::u16string_view text);
    Json &flag(std::string_view name, bool value);
    Json &number(std::string_view name, std::int64_t value);
    // A value that is JSON already (an array, an object).
    Json &raw(std::string_view name, std::string_view json);
    std::string done() const { return m_body + "}"; }

private:
    Json &key(std::string_view name);
    std::string m_body = "{";
};

std::string quoted(std::string_view utf8);
std::string quoted(std::u16string_view text);
// Items already JSON, as an array.
std::string array(const std::vector<std::string> &items);

// The separators the page writes numbers with (its language's).
const calc::NumberFormat &pageFormat();

calc::Unit unitOf(int unitIndex); // 0 inch, 1 mm, as the desktop's unit choice

// A length as the page shows it: "20.207mm" ("20,207mm" in German).
std::u16string lengthWithMark(calc::TenThousandths count, calc::Unit unit);
std::u16string lengthAlone(calc::TenThousandths count);

// An entry's text as the page hands it over: its decimal separator made
// '.', nothing else changed. Read as the command line reads a length.
struct Entry {
    enum class Status { Empty, Read, NotPlain, TooLong };
    Status status = Status::Empty;
    calc::TenThousandths count = 0;
};
Entry readEntry(const char *utf8);

// Reads the named entries; the answer to give instead when one is empty or
// no length ({"empty":true} before {"bad":...}), or nothing when all read.
class Entries {
public:
    calc::TenThousandths operator()(std::string_view name, const char *utf8);
    // An entry that may be left empty: nothing then.
    std::optional<calc::TenThousandths> optional(std::string_view name, const char *utf8);
    std::optional<std::string> problem() const;

private:
    bool m_empty = false;
    std::map<std::string, std::string, std::less<>> m_bad;
};

// Runs an export's work, turning the core's errors into answers, and keeps
// the answer for the page to read.
const char *answer(std::string json);
template <typename Work> const char *guarded(Work work);
const char *errorAnswer(); // of the exception being handled

template <typename Work> const char *guarded(Work work)
{
    try {
        return answer(work());
    } catch (...) {
        return errorAnswer();
    }
}

} // namespace kestrova::web
