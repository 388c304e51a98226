#include <QCoreApplication>
#include <QPainter>

#include "platform/editor/Screen.h"
#include "platform/ui/ScreenPainter.h"
#include "tests/support/CommandTest.h"

namespace {

class ScreenPainting : public CommandTest {
protected:
    static QImage Shown(ScreenPainter& painter) {
        const Viewport& view = CurrentScreen().view;
        QImage image(view.width, view.height, QImage::Format_RGB32);
        QPainter device(&image);
        painter.Paint(device, CurrentScreen(), QPointF(120, 80), false);
        return image;
    }

    static void Settle(ScreenPainter& painter) {
        // The bound of 1000 turns makes a paint that never ends fail at the check after Settle
        // instead of hanging the test.
        for (int turn = 0; painter.IsPainting() && turn < 1000; ++turn)
            QCoreApplication::processEvents();
    }
};

// A wheel step and a pan show the last picture moved at once; the picture at rest is what a fresh paint shows, also
// when the drawing changed while it was being painted.
TEST_F(ScreenPainting, AfterTheStandInComesExactlyTheFullPaint) {
    AcDbObjectIdArray ids;
    for (int i = 0; i < 60; ++i) {
        const AcGePoint3d at(i * 370 % 3000, i * 530 % 2000);
        ids.push_back(Add<AcDbLine>(at, at + AcGeVector3d(40 + i * 13 % 500, 300 - i * 7 % 600)));
        ids.push_back(Add<AcDbCircle>(at, 20.0 + i * 11 % 200));
    }
    Screen& screen = CurrentScreen();
    screen.view = Viewport{.width = 320, .height = 200};
    screen.view.Fit(WorkingDatabase().extents());
    screen.highlighted = {ids[3], ids[40]};
    ScreenPainter painter(WorkingDatabase());
    Shown(painter);

    const std::vector<std::pair<std::function<void()>, bool>> steps = {
        {[&] { screen.view.ZoomAt(100, 60, 1.25); }, false},
        {[&] { screen.view.Pan(37, -21); }, true},
    };
    for (const auto& [step, erasing] : steps) {
        step();
        Shown(painter);
        EXPECT_TRUE(painter.IsPainting());
        if (erasing)
            EraseObject(ids[7]);
        Settle(painter);
        EXPECT_FALSE(painter.IsPainting());
        ScreenPainter fresh(WorkingDatabase());
        EXPECT_EQ(Shown(painter), Shown(fresh)) << erasing;
    }
}

}  // namespace
