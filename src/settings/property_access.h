#pragma once

#include <QObject>
#include <QString>

namespace kestrova::settings {

// Property access by name, on Qt's meta-object system. Names compare
// without regard to the case of the letters A to Z.

// The named object among those the owner holds; null for none or an empty name.
QObject *FindComponent(const QObject *owner, const QString &name);

// The property's value as text: an integer in plain decimal digits, a text
// unchanged. Throws PropertyError when there is no such property or its
// value has no text form.
QString GetPropertyText(const QObject *component, const QString &propertyName);

// Assigns through the property's own setter, so the object reacts as to an
// assignment in code. An integer property takes a decimal number in the
// user's number format, its fraction dropped toward zero, within 32 bits.
// Throws PropertyError when the property or the text does not fit; an
// exception raised by a handler that the setter runs passes through.
void SetPropertyText(QObject *component, const QString &propertyName, const QString &text);

class PropertyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

bool sameNameIgnoringAsciiCase(const QString &a, const QString &b);

} // namespace kestrova::settings
