// The board from a finger: Qt's touch events reach the same gestures as the
// mouse (a tap selects, a drag moves or merges), with the thresholds in
// device-independent pixels.
#include <QPointingDevice>

#include "app_fixture.h"
#include "core/rules/gestures.h"

using namespace fief;
using namespace fief::app;
using namespace fief::app::test;

class TouchTest : public QObject {
    Q_OBJECT
  private slots:
    void tap_selects_and_drag_merges();

  private:
    QPointingDevice* device_ = QTest::createTouchDevice();
};

void TouchTest::tap_selects_and_drag_merges() {
    AppWorld w;
    QVERIFY(w.empty_board());
    w.put(0, 0, "PNo1", 1);
    w.put(2, 2, "PNo1", 1);
    w.settle();
    CellView* v = w.view(0, 0);
    QVERIFY(v);
    const QPoint at = w.centre(v);

    // A quick touch that barely moves is a tap.
    QTest::touchEvent(w.handle(), device_).press(0, at);
    w.clock.advance(60);
    QTest::touchEvent(w.handle(), device_).move(0, at + QPoint(3, 2));
    QTest::touchEvent(w.handle(), device_).release(0, at + QPoint(3, 2));
    w.settle();
    QVERIFY(v->selected());
    QCOMPARE(w.s().game.now_select_cell, v->cell());

    // A finger dragged past the threshold onto an equal building merges them.
    const QPoint from = w.centre(w.view(2, 2));
    const QPoint to = w.centre(w.view(0, 0));
    QTest::touchEvent(w.handle(), device_).press(0, from);
    for (int i = 1; i <= 8; ++i) QTest::touchEvent(w.handle(), device_).move(0, from + (to - from) * i / 8);
    QTest::touchEvent(w.handle(), device_).release(0, to);
    w.settle();
    QVERIFY(!w.s().tool_manager.module_at({2, 2}));
    auto merged = w.s().tool_manager.module_at({0, 0});
    QVERIFY(merged);
    QCOMPARE(merged->level, std::int64_t{2});
}

QTEST_MAIN(TouchTest)
#include "touch_test.moc"
