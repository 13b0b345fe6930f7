#pragma once

#include "entry_editing.h"

#include <QLineEdit>

#include <functional>

namespace kestrova::ui {

// A right-aligned entry for a non-negative length with three decimals.
//
// Typing follows the rules of entry_editing.h; a paste is checked before it
// is taken. Whenever the program sets the text, and whenever the entry loses
// the focus, the text is re-rendered with exactly three decimals. OnChange
// runs after every change of the text, before the operation that changed it
// returns; never when the text stays the same, and never before a handler is
// attached (so loading the window definition runs nothing).
//
// An entry that keepsEmpty leaves an empty text empty (where a plain one
// shows 0.000): for windows where an empty entry means "not given yet".
class TDecimalEntry : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setTextByName USER true)
    Q_PROPERTY(bool keepsEmpty READ keepsEmpty WRITE setKeepsEmpty)

public:
    explicit TDecimalEntry(QWidget *parent = nullptr);

    // Re-renders the text with three decimals; runs OnChange when what the
    // entry shows changes. Exceptions of OnChange reach the caller. A text
    // set through QLineEdit::setText (a QLineEdit pointer, an accessibility
    // client) is rendered and notified the same way, its errors shown by
    // the error box.
    void setText(const QString &text);

    std::function<void()> OnChange;

    bool keepsEmpty() const { return m_keepsEmpty; }
    void setKeepsEmpty(bool keeps) { m_keepsEmpty = keeps; }

    // The grey cue shown while the entry is empty and not focused.
    static QString emptyText();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    EditState editState() const;
    void applyEdit(const EditState &state);
    void pasteFromClipboard();
    // Shows the text as given and runs OnChange if it differs from before.
    void showText(const QString &text);
    // setText for a write by name: its exception is carried past Qt's code.
    void setTextByName(const QString &text);
    void notifyChange();
    // The text as the entry shows it: three decimals, or empty where it keeps that.
    QString rendered(const QString &text) const;
    // A text that reached the line edit past setText: rendered, then notified.
    void adoptTextSetElsewhere();
    template <typename Edit> void asUserEdit(Edit &&edit)
    {
        const bool outer = m_editingByUser;
        m_editingByUser = true;
        edit();
        m_editingByUser = outer;
    }

    bool m_changingByProgram = false;
    bool m_editingByUser = false;
    bool m_keepsEmpty = false;
};

} // namespace kestrova::ui
