/*
 * Reads the page's entries, builds JSON answers and turns exceptions into error answers. Entry
 * text goes through readEntry(), Entries remembers what was wrong with it, and Json puts the reply
 * together. Two globals outlive a call: g_format, which lengths are written with, and g_answer,
 * which holds the latest reply.
 */
#include "binding.h"

#include <calc_errors.h>
#include <utf8.h>

#include <new>

namespace kestrova::web {

namespace {
calc::NumberFormat g_format = calc::kPointFormat;
// Owns the text behind the pointer an export returns; the next answer() replaces it, and the old
// pointer must not be used after that.
std::string g_answer;
} // namespace

std::string quoted(std::string_view utf8)
{
    std::string out = "\"";
    for (const char c : utf8) {
        // Where char is signed, the bytes of a non-ASCII character are negative and would pass for
        // control characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            static const char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string quoted(std::u16string_view text) { return quoted(text::toUtf8(text)); }

std::string array(const std::vector<std::string> &items)
{
    std::string out = "[";
    // A length above 1 means that something follows the opening bracket, so the first item gets no
    // comma.
    for (const std::string &item : items)
        out += (out.size() > 1 ? "," : "") + item;
    return out + "]";
}

// Leaves the object ending in a colon, so the caller must append exactly one value before the next
// key or done(). Repeated names are not noticed.
Json &Json::key(std::string_view name)
{
    if (m_body.size() > 1)
        m_body += ',';
    m_body += quoted(name) + ':';
    return *this;
}

Json &Json::text(std::string_view name, std::string_view utf8)
{
    key(name).m_body += quoted(utf8);
    return *this;
}

// The parameter hides the method of the same name, hence this->; before :: only the namespace is
// found.
Json &Json::text(std::string_view name, std::u16string_view text) { return this->text(name, text::toUtf8(text)); }

Json &Json::flag(std::string_view name, bool value)
{
    key(name).m_body += value ? "true" : "false";
    return *this;
}

Json &Json::number(std::string_view name, std::int64_t value)
{
    key(name).m_body += std::to_string(value);
    return *this;
}

// The value goes in unescaped and unchecked, so it must be one complete JSON value.
Json &Json::raw(std::string_view name, std::string_view json)
{
    key(name).m_body += json;
    return *this;
}

const calc::NumberFormat &pageFormat() { return g_format; }

calc::Unit unitOf(int unitIndex) { return unitIndex == 0 ? calc::Unit::Inch : calc::Unit::Millimetre; }

std::u16string lengthWithMark(calc::TenThousandths count, calc::Unit unit)
{
    return calc::plainLengthWithMark(count, unit, g_format);
}

std::u16string lengthAlone(calc::TenThousandths count) { return calc::plainLengthText(count, g_format); }

Entry readEntry(const char *utf8)
{
    // A null pointer counts as an empty entry.
    const std::u16string text = text::fromUtf8(utf8 ? utf8 : "");
    if (text.empty())
        return {};
    const calc::PlainLength read = calc::readPlainLength(text);
    switch (read.status) {
    case calc::PlainLength::Status::Read: return {Entry::Status::Read, read.count};
    case calc::PlainLength::Status::TooLong: return {Entry::Status::TooLong, 0};
    case calc::PlainLength::Status::NotPlain: break;
    }
    return {Entry::Status::NotPlain, 0};
}

// For an entry that must be filled in. The 0 it gives for an empty or wrong entry is no
// measurement, so problem() has to be asked before the figures are used.
calc::TenThousandths Entries::operator()(std::string_view name, const char *utf8)
{
    const Entry entry = readEntry(utf8);
    // Noted here because optional() treats an empty entry as acceptable and records nothing.
    if (entry.status == Entry::Status::Empty)
        m_empty = true;
    return optional(name, utf8).value_or(0);
}

std::optional<calc::TenThousandths> Entries::optional(std::string_view name, const char *utf8)
{
    const Entry entry = readEntry(utf8);
    switch (entry.status) {
    case Entry::Status::Read: return entry.count;
    case Entry::Status::Empty: return std::nullopt;
    // emplace keeps the first reason if the same name is read twice.
    case Entry::Status::NotPlain: m_bad.emplace(name, "notPlain"); break;
    case Entry::Status::TooLong: m_bad.emplace(name, "tooLong"); break;
    }
    return std::nullopt;
}

std::optional<std::string> Entries::problem() const
{
    // A wrong entry is said even while another is still empty.
    if (!m_bad.empty()) {
        Json bad;
        // The map is sorted, so the names come in alphabetical order, not in the order they were
        // read.
        for (const auto &[name, why] : m_bad)
            bad.text(name, why);
        return Json().raw("bad", bad.done()).done();
    }
    if (m_empty)
        return Json().flag("empty", true).done();
    return std::nullopt;
}

const char *answer(std::string json)
{
    g_answer = std::move(json);
    return g_answer.c_str();
}

const char *errorAnswer()
{
    const auto error = [](std::string_view kind, std::u16string_view message) {
        return answer(Json().text("error", kind).text("message", calc::messageAsShown(std::u16string(message))).done());
    };
    try {
        // Throws the current exception again to sort it by type, so this may be called only while
        // one is being handled, as guarded() does; otherwise the program ends.
        throw;
    } catch (const calc::ConversionError &e) {
        return answer(Json().text("error", "conversion").text("text", e.text()).text("message", e.message()).done());
    } catch (const calc::InvalidOperationError &e) {
        return error("invalid", e.message());
    } catch (const calc::DivisionByZeroError &e) {
        return error("divide", e.message());
    } catch (const calc::OverflowError &e) {
        return error("overflow", e.message());
    } catch (const calc::CalcError &e) {
        return error("invalid", e.message());
    } catch (const std::bad_alloc &) {
        return error("memory", u"Out of memory");
    }
}

} // namespace kestrova::web

// The separators the page's language writes numbers with (UTF-16 code
// units); every length answered from then on is written with them.
KESTROVA_EXPORT void kestrova_set_format(int decimalSeparator, int thousandSeparator)
{
    // Affects only how lengths are written: readEntry() does not pass this format on.
    kestrova::web::g_format = {static_cast<char16_t>(decimalSeparator), static_cast<char16_t>(thousandSeparator)};
}
