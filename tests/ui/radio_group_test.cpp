// The unit choice: ItemIndex and when the click handler runs.

#include <event_guard.h>
#include <radio_group.h>

#include <QRadioButton>
#include <QTest>

#include <stdexcept>

using kestrova::ui::TRadioGroup;

namespace {
// Each test builds its own Units, so it starts with mm (index 1) selected and no clicks recorded,
// then changes the selection by program or mouse and compares ItemIndex, the buttons and the list.
struct Units {
    TRadioGroup group;
    QList<int> clicks; // ItemIndex as the handler saw it

    Units()
    {
        group.setGeometry(0, 0, 105, 36);
        group.setItems({QStringLiteral("Inch"), QStringLiteral("mm")});
        group.setColumns(2);
        group.setItemIndex(1); // as designed, before the handler is attached
        // The lambda holds a pointer to this object, so a Units must not be copied or moved. It
        // reads ItemIndex while the handler runs, which shows whether the new index is already in
        // place by then.
        group.OnClick = [this] { clicks.append(group.ItemIndex()); };
        group.show();
    }

    int checkedCount() const
    {
        // Counts the buttons themselves, so two checked at once would show even if ItemIndex were
        // right.
        return static_cast<int>(group.button(0)->isChecked()) + static_cast<int>(group.button(1)->isChecked());
    }
};
} // namespace

class RadioGroupTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void settingItemIndex_data();
    void settingItemIndex();
    void optionsSideBySide();
    void clickingTheOtherOptionRunsTheHandlerOnce();
    void clickingTheSelectedOptionRunsNothing();
    void fromNoSelectionToAnItemRunsTheHandler();
    void handlerErrorsOfAProgramSetReachTheCaller();
};

void RadioGroupTest::settingItemIndex_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<int>>("clicks");

    QTest::newRow("same") << 1 << 1 << QList<int>{};
    QTest::newRow("other") << 0 << 0 << QList<int>{0};
    QTest::newRow("none") << -1 << -1 << QList<int>{};
    QTest::newRow("below -1 counts as -1") << -5 << -1 << QList<int>{};
    // 7 becomes 1, which is already selected, so no click is expected.
    QTest::newRow("beyond the last counts as the last") << 7 << 1 << QList<int>{};
}

void RadioGroupTest::settingItemIndex()
{
    QFETCH(int, value);
    QFETCH(int, index);
    QFETCH(QList<int>, clicks);

    Units units;
    units.group.setItemIndex(value);
    QCOMPARE(units.group.ItemIndex(), index);
    QCOMPARE(units.clicks, clicks);
    QCOMPARE(units.checkedCount(), index < 0 ? 0 : 1);
    // With -1 there is no button to ask for.
    if (index >= 0)
        QVERIFY(units.group.button(index)->isChecked());
}

void RadioGroupTest::optionsSideBySide()
{
    Units units;
    // These follow from the 105 by 36 group in Units: the second option starts where the first
    // ends, 8 + 47 = 55.
    QCOMPARE(units.group.button(0)->geometry(), QRect(8, 14, 47, 18));
    QCOMPARE(units.group.button(1)->geometry(), QRect(55, 14, 47, 18));
}

void RadioGroupTest::clickingTheOtherOptionRunsTheHandlerOnce()
{
    Units units;
    QTest::mouseClick(units.group.button(0), Qt::LeftButton);
    QCOMPARE(units.group.ItemIndex(), 0);
    QCOMPARE(units.clicks, QList<int>{0});
}

void RadioGroupTest::clickingTheSelectedOptionRunsNothing()
{
    Units units;
    QTest::mouseClick(units.group.button(1), Qt::LeftButton);
    QCOMPARE(units.group.ItemIndex(), 1);
    QVERIFY(units.clicks.isEmpty());
}

void RadioGroupTest::fromNoSelectionToAnItemRunsTheHandler()
{
    Units units;
    // Clearing comes first because index 1 is already selected; setting it directly would run
    // nothing.
    units.group.setItemIndex(-1);
    units.group.setItemIndex(1);
    QCOMPARE(units.clicks, QList<int>{1});
}

void RadioGroupTest::handlerErrorsOfAProgramSetReachTheCaller()
{
    Units units;
    units.group.OnClick = [] { throw std::runtime_error("handler failed"); };
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, units.group.setItemIndex(0));
    // The new index stays although the handler threw.
    QCOMPARE(units.group.ItemIndex(), 0);
}

QTEST_MAIN(RadioGroupTest)
#include "radio_group_test.moc"
