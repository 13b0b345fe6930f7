/*
 * Gives text access to QObject properties by name through Qt's meta-object system. FindComponent
 * picks the object; GetPropertyText and SetPropertyText then look the property up in the same way
 * and share one test for integers, so both treat a given property as the same kind. A write
 * converts the text first and only then runs the setter, through writePropertyCarrying(). Lookup
 * and conversion failures surface as PropertyError.
 */
#include "property_access.h"

#include "meta_call_bridge.h"
#include "user_number_format.h"
#include <ascii_case.h>

#include <calc_errors.h>
#include <decimal_text.h>

#include <QMetaProperty>

#include <cmath>
#include <limits>
#include <optional>

namespace kestrova::settings {

namespace {

// Derived classes come last in the meta-object, so the search runs
// backwards: TForm1's Width wins over QWidget's width.
std::optional<QMetaProperty> findProperty(const QObject *component, const QString &name)
{
    const QMetaObject *meta = component->metaObject();
    for (int i = meta->propertyCount() - 1; i >= 0; --i) {
        const QMetaProperty property = meta->property(i);
        if (sameNameIgnoringAsciiCase(QString::fromLatin1(property.name()), name))
            return property;
    }
    return std::nullopt;
}

QMetaProperty requireProperty(const QObject *component, const QString &name)
{
    if (const auto property = findProperty(component, name))
        return *property;
    throw PropertyError("no property " + name.toStdString());
}

// Enums count as integers and so travel as their number; flag types do not and take the general
// QVariant conversion.
bool isInteger(const QMetaProperty &property)
{
    const int type = property.metaType().id();
    return type == QMetaType::Int || type == QMetaType::Short || type == QMetaType::Long || type == QMetaType::LongLong
        || (property.isEnumType() && !property.isFlagType());
}

int integerFromText(const QString &text)
{
    long double value = 0;
    try {
        value = calc::ParseDecimalText(text.toStdU16String(), userNumberFormat());
    } catch (const calc::ConversionError &) {
        throw PropertyError("not a number");
    }
    // Truncation comes before the range check: "-3.7" gives -3, and "2147483647.9" still fits as
    // 2147483647.
    const long double whole = std::trunc(value);
    // Written as a negated "inside the range" test so that a NaN, for which every comparison is
    // false, is refused too.
    if (!(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max()))
        throw PropertyError("out of range");
    return static_cast<int>(whole);
}

} // namespace

bool sameNameIgnoringAsciiCase(const QString &a, const QString &b)
{
    // Component and property names compare as the store's names do.
    const auto view = [](const QString &text) {
        return std::u16string_view(
            reinterpret_cast<const char16_t *>(text.utf16()), static_cast<std::size_t>(text.size()));
    };
    return text::sameNameIgnoringAsciiCase(view(a), view(b));
}

QObject *FindComponent(const QObject *owner, const QString &name)
{
    if (owner == nullptr || name.isEmpty())
        return nullptr;
    // findChildren() searches recursively, so nested objects are found as well; the owner itself
    // is not among them, and the first match wins when names repeat.
    for (QObject *child : owner->findChildren<QObject *>()) {
        if (sameNameIgnoringAsciiCase(child->objectName(), name))
            return child;
    }
    return nullptr;
}

QString GetPropertyText(const QObject *component, const QString &propertyName)
{
    const QMetaProperty property = requireProperty(component, propertyName);
    const QVariant value = property.read(component);
    if (isInteger(property))
        return QString::number(value.toLongLong());
    if (value.metaType().id() == QMetaType::QString)
        return value.toString();
    if (!value.canConvert<QString>())
        throw PropertyError("no text form");
    return value.toString();
}

void SetPropertyText(QObject *component, const QString &propertyName, const QString &text)
{
    const QMetaProperty property = requireProperty(component, propertyName);
    if (!property.isWritable())
        throw PropertyError("read-only property");
    QVariant value;
    if (isInteger(property)) {
        value = integerFromText(text);
    } else {
        value = text;
        // A QString property takes the text as it is. For other types convert() changes value in
        // place, and a failure throws before the setter has run, leaving the object untouched.
        if (value.metaType() != property.metaType() && !value.convert(property.metaType()))
            throw PropertyError("no conversion");
    }
    if (!writePropertyCarrying(component, property, value))
        throw PropertyError("refused");
}

} // namespace kestrova::settings
