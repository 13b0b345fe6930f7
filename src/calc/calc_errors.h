#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace kestrova::calc {

// Base of every error the calculation raises. The message is kept in UTF-16
// (the form the windows show) and in UTF-8 for what().
class CalcError : public std::exception {
public:
    explicit CalcError(std::u16string message);
    const std::u16string &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.c_str(); }

private:
    std::u16string m_message;
    std::string m_utf8;
};

// A text that is not a number: "'<text>' is not a valid floating point value".
class ConversionError : public CalcError {
public:
    explicit ConversionError(std::u16string_view text);
    // The text that is not a number, for a window that words the message itself.
    const std::u16string &text() const noexcept { return m_text; }

private:
    std::u16string m_text;
};

// The three floating-point faults that end a calculation. Underflow and
// inexact results are never errors.
class InvalidOperationError : public CalcError {
public:
    InvalidOperationError();
};

class DivisionByZeroError : public CalcError {
public:
    DivisionByZeroError();
};

class OverflowError : public CalcError {
public:
    OverflowError();
};

// A message as the program shows it: a full stop is added when the last
// character comes after "." in character order (a letter, a digit, a
// closing quote), so a message already ending in ".", "!", ")" or a blank
// is left as it is.
std::u16string messageAsShown(std::u16string message);

} // namespace kestrova::calc
