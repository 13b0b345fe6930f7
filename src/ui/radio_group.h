#pragma once

#include <QGroupBox>
#include <QStringList>

#include <functional>

class QButtonGroup;
class QRadioButton;

namespace kestrova::ui {

// A titled frame with one option button per item, laid out in columns.
// ItemIndex is the selected item (-1 for none). OnClick runs once after each
// change of the selection, by the user or by setting ItemIndex; selecting
// the selected item, or clearing the selection, runs nothing.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QStringList Items READ Items WRITE setItems)
    Q_PROPERTY(int Columns READ Columns WRITE setColumns)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE setItemIndexByName)

public:
    explicit TRadioGroup(QWidget *parent = nullptr);

    QStringList Items() const { return m_items; }
    void setItems(const QStringList &items);
    int Columns() const { return m_columns; }
    void setColumns(int columns);
    int ItemIndex() const { return m_itemIndex; }
    // Clamped to -1 .. item count - 1. Exceptions of OnClick reach the caller.
    void setItemIndex(int index);

    QRadioButton *button(int index) const;

    std::function<void()> OnClick;

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // setItemIndex for a write by name: its exception is carried past Qt's code.
    void setItemIndexByName(int index);
    void rebuildButtons();
    void layoutButtons();
    void showSelection();
    void userSelected(int index);

    QStringList m_items;
    int m_columns = 1;
    int m_itemIndex = -1;
    QButtonGroup *m_buttons;
};

} // namespace kestrova::ui
