/*
 * Keeps a row of radio buttons in step with a list of items and one selected index. The button
 * group gives each button its item's index as id, so a user's click arrives as an id in
 * userSelected, while code goes through setItemIndex. Both store the new index before running
 * OnClick, so the handler already reads the new selection.
 */
#include "radio_group.h"

#include "event_guard.h"

#include <meta_call_bridge.h>

#include <QButtonGroup>
#include <QEvent>
#include <QRadioButton>

#include <algorithm>

namespace kestrova::ui {

namespace {
// The options sit below the caption, inset from the frame.
constexpr int kInsetLeft = 8;
constexpr int kInsetRight = 3;
constexpr int kInsetTop = 14;
constexpr int kInsetBottom = 4;
constexpr int kOptionHeight = 18;
} // namespace

TRadioGroup::TRadioGroup(QWidget *parent) : QGroupBox(parent), m_buttons(new QButtonGroup(this))
{
    // Moving the selection toggles two buttons, the old one off and the new one on; only the one
    // switched on counts.
    connect(m_buttons, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            userSelected(id);
    });
}

void TRadioGroup::setItems(const QStringList &items)
{
    m_items = items;
    rebuildButtons();
}

void TRadioGroup::setColumns(int columns)
{
    m_columns = std::max(1, columns);
    layoutButtons();
}

QRadioButton *TRadioGroup::button(int index) const { return qobject_cast<QRadioButton *>(m_buttons->button(index)); }

void TRadioGroup::rebuildButtons()
{
    for (QAbstractButton *old : m_buttons->buttons()) {
        m_buttons->removeButton(old);
        delete old;
    }
    for (int i = 0; i < m_items.size(); ++i) {
        auto *option = new QRadioButton(m_items[i], this);
        option->setAccessibleName(m_items[i]);
        option->setFont(font());
        m_buttons->addButton(option, i);
        option->show();
    }
    // A shorter list moves the selection to its last item, an empty one to -1, without running
    // OnClick.
    m_itemIndex = std::min(m_itemIndex, static_cast<int>(m_items.size()) - 1);
    layoutButtons();
    showSelection();
}

void TRadioGroup::layoutButtons()
{
    // Rounded up, and filled down each column first: 5 items in 2 columns give 3 rows, so item 3
    // starts the second column.
    const int rows = (static_cast<int>(m_items.size()) + m_columns - 1) / std::max(1, m_columns);
    const int columnWidth = (width() - kInsetLeft - kInsetRight) / m_columns;
    const int rowHeight =
        rows > 0 ? std::max(kOptionHeight, (height() - kInsetTop - kInsetBottom) / rows) : kOptionHeight;
    for (int i = 0; i < m_items.size(); ++i) {
        const int column = i / std::max(1, rows);
        const int row = i % std::max(1, rows);
        button(i)->setGeometry(
            kInsetLeft + column * columnWidth, kInsetTop + row * rowHeight, columnWidth, kOptionHeight);
    }
}

void TRadioGroup::changeEvent(QEvent *event)
{
    QGroupBox::changeEvent(event);
    // Under a style sheet a child keeps the application's font, not its
    // parent's: the options are given the group's font themselves.
    if (event->type() == QEvent::FontChange) {
        for (QAbstractButton *option : m_buttons->buttons())
            option->setFont(font());
    }
}

void TRadioGroup::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    layoutButtons();
}

void TRadioGroup::showSelection()
{
    // Blocked, the group sends no idToggled, so a selection set by code does not come back through
    // userSelected.
    const QSignalBlocker quiet(m_buttons);
    // An exclusive group does not let its checked button be unchecked, so index -1 could not be
    // shown without lifting this.
    m_buttons->setExclusive(false);
    for (int i = 0; i < m_items.size(); ++i)
        button(i)->setChecked(i == m_itemIndex);
    m_buttons->setExclusive(true);
}

void TRadioGroup::setItemIndex(int index)
{
    index = std::clamp(index, -1, static_cast<int>(m_items.size()) - 1);
    if (index == m_itemIndex)
        return;
    m_itemIndex = index;
    showSelection();
    if (index >= 0 && OnClick)
        OnClick();
}

void TRadioGroup::setItemIndexByName(int index)
{
    settings::carryAcrossMetaCall([&] { setItemIndex(index); });
}

void TRadioGroup::userSelected(int index)
{
    if (index == m_itemIndex)
        return;
    m_itemIndex = index;
    runGuarded([this] {
        if (OnClick)
            OnClick();
    });
}

} // namespace kestrova::ui
