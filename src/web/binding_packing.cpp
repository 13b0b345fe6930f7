// The calculator and the offset from a packing, as the command line works
// them out: the same core functions, so the same figures.
#include "binding.h"

#include <chuck.h>
#include <stored_lengths.h>
#include <utf8.h>

using namespace kestrova;
using web::Json;

namespace {

// The length found, or the fall-through warning with the largest value of
// the tool's own entry that still holds the part.
template <typename Limit>
std::string lengthOrFallThrough(
    const std::optional<calc::TenThousandths> &found, const calc::PartInJaws &part, calc::Unit unit, Limit limitOf)
{
    if (found)
        return Json().text("result", web::lengthWithMark(*found, unit)).done();
    return Json()
        .flag("fallThrough", true)
        .text("limit", web::lengthWithMark(limitOf(calc::fallThroughLimit(part)), unit))
        .done();
}

} // namespace

// The packing thickness for an offset: {"result":"1.545mm"}, or
// {"fallThrough":true,"limit":"<the largest offset that holds the part>"}.
KESTROVA_EXPORT const char *kestrova_packing(const char *diameter, const char *offset, const char *width, int unit)
{
    return web::guarded([&] {
        web::Entries entries;
        const calc::PartInJaws part{entries("diameter", diameter), entries("width", width)};
        const calc::TenThousandths e = entries("offset", offset);
        if (const auto problem = entries.problem())
            return *problem;
        return lengthOrFallThrough(calc::packingFor(part, e), part, web::unitOf(unit),
            [](const calc::FallThroughLimit &limit) { return limit.offset; });
    });
}

// The offset a packing gives: {"result":...}, or the fall-through warning
// with the thickest packing that holds the part.
KESTROVA_EXPORT const char *kestrova_offset(const char *diameter, const char *packing, const char *width, int unit)
{
    return web::guarded([&] {
        web::Entries entries;
        const calc::PartInJaws part{entries("diameter", diameter), entries("width", width)};
        const calc::TenThousandths p = entries("packing", packing);
        if (const auto problem = entries.problem())
            return *problem;
        return lengthOrFallThrough(calc::offsetFor(part, p), part, web::unitOf(unit),
            [](const calc::FallThroughLimit &limit) { return limit.thickestPacking; });
    });
}

// The calculator's three entries as its set-up card writes them, each
// with its unit's mark: {"diameter":"50.000mm","offset":...,"width":...},
// or the answer of an empty entry or one that is no length.
KESTROVA_EXPORT const char *kestrova_packing_entries(
    const char *diameter, const char *offset, const char *width, int unit)
{
    return web::guarded([&] {
        web::Entries entries;
        const calc::TenThousandths d = entries("diameter", diameter);
        const calc::TenThousandths e = entries("offset", offset);
        const calc::TenThousandths w = entries("width", width);
        if (const auto problem = entries.problem())
            return *problem;
        const calc::Unit u = web::unitOf(unit);
        return Json()
            .text("diameter", web::lengthWithMark(d, u))
            .text("offset", web::lengthWithMark(e, u))
            .text("width", web::lengthWithMark(w, u))
            .done();
    });
}

// An entry's text when the unit is switched, as the desktop's entries show
// it then: the length in the old unit converted to the new one, with three
// decimals and '.'. {"text":""} for an empty entry; a text that is no
// length is kept as it is.
KESTROVA_EXPORT const char *kestrova_convert(const char *text, int newUnit)
{
    return web::guarded([&] {
        const web::Entry entry = web::readEntry(text);
        if (entry.status != web::Entry::Status::Read)
            return Json().text("text", std::string_view(text ? text : "")).done();
        const std::u16string switched = calc::unitSwitchText(entry.count, newUnit, calc::kPointFormat);
        return Json().text("text", calc::renderEntryText(switched, calc::kPointFormat)).done();
    });
}
