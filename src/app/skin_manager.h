#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace kestrova::app {

// The look of every window and message box: a skin is a style sheet over
// Qt's Fusion style. Two skins are built in, one style sheet with each
// skin's colours filled in; a skin file "<name>.qss" in the skin folder
// takes precedence over the built-in skin of that name, as it stands.
class SkinManager {
public:
    struct Fill {
        QString placeholder; // "@window-gradient@"
        QString text;
    };
    struct Skin {
        QString name;
        QString resource; // the style sheet's resource path
        QList<Fill> fills;
    };

    SkinManager();

    static QString defaultSkinDirectory();
    void setSkinDirectory(const QString &folder) { m_skinDirectory = folder; }
    void setBuiltInSkins(QList<Skin> skins) { m_builtIn = std::move(skins); }

    // Applies the named skin to the whole application. A name that matches
    // no skin takes the first built-in one; with none at all the program is
    // shown unskinned. A skin that fails to load leaves the previous one and
    // its error goes to reportError. Returns the name of the skin in use,
    // empty when unskinned.
    QString activate(const QString &name, const std::function<void(const QString &)> &reportError);

    QString activeSkin() const { return m_active; }

private:
    QString m_skinDirectory;
    QList<Skin> m_builtIn;
    QString m_active;
};

inline const QString kDefaultSkinName = QStringLiteral("Aluminium (internal)");

} // namespace kestrova::app
