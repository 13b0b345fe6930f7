#include "decimal_entry.h"

#include "event_guard.h"

#include "user_number_format.h"
#include <meta_call_bridge.h>

#include <stored_lengths.h>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPointer>

namespace kestrova::ui {

using settings::toQString;
using settings::toU16;
using settings::userNumberFormat;

namespace {
constexpr QColor kCueColour{128, 128, 128};
constexpr int kCueLeft = 3;
constexpr int kCueTop = 2;

bool isUndoOrRedo(QKeyEvent *event) { return event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo); }
} // namespace

TDecimalEntry::TDecimalEntry(QWidget *parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // Every change of the text arrives here. The program's own changes
    // notify in showText; the user's edits notify at once; a text set from
    // outside (through QLineEdit::setText, by an accessibility client) is
    // rendered and notified as if the program had set it.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (m_changingByProgram)
            return;
        if (m_editingByUser)
            runGuarded([this] { notifyChange(); });
        else
            runGuarded([this] { adoptTextSetElsewhere(); });
    });
}

QString TDecimalEntry::emptyText() { return QStringLiteral("0.000"); }

QString TDecimalEntry::rendered(const QString &text) const
{
    if (m_keepsEmpty && text.isEmpty())
        return text;
    return toQString(calc::renderEntryText(toU16(text), userNumberFormat()));
}

void TDecimalEntry::setText(const QString &text) { showText(rendered(text)); }

void TDecimalEntry::setTextByName(const QString &text)
{
    settings::carryAcrossMetaCall([&] { setText(text); });
}

void TDecimalEntry::showText(const QString &text)
{
    if (text == QLineEdit::text())
        return;
    m_changingByProgram = true;
    QLineEdit::setText(text);
    m_changingByProgram = false;
    notifyChange();
}

void TDecimalEntry::adoptTextSetElsewhere()
{
    const QString text = rendered(QLineEdit::text());
    if (text != QLineEdit::text())
        showText(text); // notifies
    else
        notifyChange();
}

void TDecimalEntry::notifyChange()
{
    if (OnChange)
        OnChange();
}

EditState TDecimalEntry::editState() const
{
    EditState state;
    state.text = QLineEdit::text();
    state.cursor = cursorPosition();
    if (hasSelectedText()) {
        state.selectionStart = selectionStart();
        state.selectionLength = static_cast<int>(selectedText().size());
    }
    return state;
}

void TDecimalEntry::applyEdit(const EditState &state)
{
    if (state.text != QLineEdit::text()) {
        // A user edit: the textChanged connection runs OnChange, guarded.
        asUserEdit([&] { QLineEdit::setText(state.text); });
    }
    setCursorPosition(state.cursor);
}

void TDecimalEntry::pasteFromClipboard()
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    const auto text = pastedText(editState(), clipboard ? clipboard->text() : QString(), userNumberFormat());
    if (text)
        runGuarded([&] { setText(*text); });
}

void TDecimalEntry::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        pasteFromClipboard();
        return;
    }
    if (isUndoOrRedo(event))
        return;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape) {
        event->ignore(); // reaches the window, which has no default or cancel button
        return;
    }
    const QString typed = event->text();
    // Only Ctrl shortcuts reach the line edit's own handling: a key with Alt
    // (Alt+A, or Ctrl+Alt as AltGr) that produces text is typed like any other.
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool shortcut = (modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier);
    if (shortcut || typed.isEmpty() || typed.front().unicode() < 0x20 || typed.front().unicode() == 0x7F) {
        asUserEdit([&] { QLineEdit::keyPressEvent(event); }); // navigation, Backspace, Delete, Ctrl+A/C/X
        return;
    }
    // A refused character changes nothing and makes no sound.
    if (const auto edited = typeCharacter(editState(), typed.front(), userNumberFormat()))
        applyEdit(*edited);
}

void TDecimalEntry::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // A click places the caret where it lands; every other way in selects all.
    if (event->reason() != Qt::MouseFocusReason)
        selectAll();
}

void TDecimalEntry::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason)
        return; // the context menu keeps the entry's edit going
    QPointer<TDecimalEntry> self(this);
    runGuarded([&] { setText(QLineEdit::text()); });
    if (self)
        update();
}

void TDecimalEntry::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton)
        return; // no selection paste that would pass the checks by
    QLineEdit::mousePressEvent(event);
}

void TDecimalEntry::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton)
        return;
    QLineEdit::mouseReleaseEvent(event);
}

void TDecimalEntry::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction *action : menu->actions()) {
        const QString name = action->objectName();
        if (name == QLatin1String("edit-undo") || name == QLatin1String("edit-redo")) {
            menu->removeAction(action);
        } else if (name == QLatin1String("edit-paste")) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this] { pasteFromClipboard(); });
        } else if (name == QLatin1String("edit-cut")) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this] { asUserEdit([this] { cut(); }); });
        } else if (name == QLatin1String("edit-delete")) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this] { asUserEdit([this] { del(); }); });
        }
    }
    menu->popup(event->globalPos());
}

void TDecimalEntry::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (!QLineEdit::text().isEmpty() || hasFocus() || m_keepsEmpty)
        return;
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(kCueColour);
    const QRect area = rect().adjusted(kCueLeft, kCueTop, 0, 0);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop, emptyText());
}

} // namespace kestrova::ui
