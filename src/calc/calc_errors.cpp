/*
 * Builds the error texts and keeps each in both encodings from construction on, so what() has
 * nothing to convert.
 */
#include "calc_errors.h"

#include <utf8.h>

#include <utility>

namespace kestrova::calc {

// The UTF-8 copy is made from the member, since the parameter has been moved from; m_message must
// stay declared before m_utf8.
CalcError::CalcError(std::u16string message) : m_message(std::move(message)), m_utf8(text::toUtf8(m_message)) { }

namespace {
std::u16string conversionMessage(std::u16string_view text)
{
    std::u16string message;
    // The added wording takes 38 characters, so 40 spare ones cover it.
    message.reserve(text.size() + 40);
    message += u'\'';
    message.append(text);
    message.append(u"' is not a valid floating point value");
    return message;
}
} // namespace

ConversionError::ConversionError(std::u16string_view text) : CalcError(conversionMessage(text)), m_text(text) { }

InvalidOperationError::InvalidOperationError() : CalcError(u"Invalid floating point operation") { }
DivisionByZeroError::DivisionByZeroError() : CalcError(u"Floating point division by zero") { }
OverflowError::OverflowError() : CalcError(u"Floating point overflow") { }

std::u16string messageAsShown(std::u16string message)
{
    constexpr char16_t kFullStop = u'.';
    if (!message.empty() && message.back() > kFullStop)
        message += kFullStop;
    return message;
}

} // namespace kestrova::calc
