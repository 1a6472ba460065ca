#include "PlayerList.h"
#include "WindowTable.h"

#include <QAccessible>
#include <QHeaderView>
#include <QTreeWidget>

// The game window's player list shows a name whole wherever the list has the
// room, cuts it at its end otherwise, and names it whole to a tooltip and a
// screen reader.
class PlayerListTest : public QObject
{
    Q_OBJECT

private slots:
    void namesShowWholeWhereTheyFit_data();
    void namesShowWholeWhereTheyFit();
    void showsWhatDiffersFromTheView();
};

void PlayerListTest::namesShowWholeWhereTheyFit_data()
{
    QTest::addColumn<QByteArray>("seat");
    QTest::addColumn<bool>("fits");
    QTest::newRow("short") << QByteArray("Ann;HUMAN;NORMAL") << true;
    QTest::newRow("wider than the design's column") << QByteArray("Compact Computer;COMPUTER;NORMAL") << true;
    QTest::newRow("wider than the list") << QByteArray("Wolfgang Maximilian Brunnhuber;HUMAN;NORMAL") << false;
}

void PlayerListTest::namesShowWholeWhereTheyFit()
{
    QFETCH(QByteArray, seat);
    QFETCH(bool, fits);
    WindowTable t{seat.constData(), kCid};
    QVERIFY(QTest::qWaitForWindowExposed(t.dlg.get()));
    QTreeWidget* list = t.dlg->PlayerList();
    const QString name = QString::fromUtf8(seat.left(seat.indexOf(';')));
    QTreeWidgetItem* row = list->topLevelItem(0);
    const QModelIndex index = list->indexFromItem(row, 0);
    const int nWanted = list->sizeHintForIndex(index).width();
    QCOMPARE(list->columnWidth(0) >= nWanted, fits);
    QCOMPARE(row->toolTip(0), fits ? QString() : name);
    QVERIFY(row->data(0, Qt::AccessibleTextRole).toString().startsWith(name + ','));
    // The Score column keeps its heading and a five-digit score whole.
    const int nScore = list->header()->sectionSize(1);
    QVERIFY(nScore >= list->header()->sectionSizeHint(1));
    QVERIFY(nScore >= list->fontMetrics().horizontalAdvance(QStringLiteral("10450")));
    QVERIFY(list->columnWidth(0) + nScore <= list->viewport()->width());
}

// The game tells the whole list each time; the rows stay and only what
// changed is redrawn, and the mark comes back wherever the keyboard took it.
void PlayerListTest::showsWhatDiffersFromTheView()
{
    WindowTable t{kAnn, kCid};
    auto* list = static_cast<CPlayerList*>(t.dlg->PlayerList());
    const std::vector<Player*>& rows = t.dlg->Game().Rows();
    QTreeWidgetItem* first = list->topLevelItem(0);

    rows[1]->m_nScore = 350;
    list->Show({rows, 0});
    QCOMPARE(list->topLevelItem(0), first);
    QCOMPARE(list->topLevelItem(1)->text(1), QString("350"));
    QCOMPARE(list->topLevelItem(1)->data(0, Qt::AccessibleTextRole).toString(), QString("Cid, 350 points"));
    QCOMPARE(list->selectedItems(), QList<QTreeWidgetItem*>{first});

    list->clearSelection();
    list->topLevelItem(1)->setSelected(true);
    list->Show({rows, 0});
    QCOMPARE(list->selectedItems(), QList<QTreeWidgetItem*>{first});
    list->Show({rows, -1});
    QVERIFY(list->selectedItems().isEmpty());

    rows[0]->SetType("COMPUTER");
    list->Show({rows, -1});
    QCOMPARE(list->topLevelItemCount(), 2);
    QVERIFY(list->topLevelItem(0) != first);
    QCOMPARE(list->topLevelItem(1)->text(1), QString("350"));
}

QTEST_MAIN(PlayerListTest)
#include "PlayerListTest.moc"
