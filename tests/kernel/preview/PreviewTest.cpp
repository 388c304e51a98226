#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "kernel/preview/CQvAcGsPreviewCtrl.h"
#include "kernel/preview/KyUiHvacDialog.h"
#include "kernel/select/OrvoSelect.h"
#include "tests/support/CommandTest.h"

namespace {

class Preview : public CommandTest {
protected:
    using Command = CQvAcGsPreviewCtrl::Command;

    Preview() {
        m_control.Size(400, 300).Widget().setMaximumSize(400, 300);
        auto drawing = std::make_unique<AcDbDatabase>();
        m_line = drawing->appendToModelSpace(std::make_unique<AcDbLine>(AcGePoint3d(0, 0), AcGePoint3d(4000, 0)));
        m_control.init(std::move(drawing));
        m_dialog.SetLayout({m_control});
        m_dialog.Create();
        Picture();
    }

    QImage Picture() { return m_control.Widget().grab().toImage(); }
    const Viewport& View() const { return m_control.GetGsView(); }

    void Drag(QPointF from, QPointF to, Qt::MouseButton button = Qt::LeftButton) {
        for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease}) {
            const QPointF where = type == QEvent::MouseButtonPress ? from : to;
            QMouseEvent event(type, where, where, button, button, Qt::NoModifier);
            QApplication::sendEvent(&m_control.Widget(), &event);
        }
    }

    KyUiHvacDialog m_dialog{"预览"};
    CQvAcGsPreviewCtrl& m_control = m_dialog.Add<CQvAcGsPreviewCtrl>(335);
    AcDbObjectId m_line;
};

TEST_F(Preview, TheMouseZoomsPansAndOrbits) {
    const Viewport initial = View();
    EXPECT_THAT(initial.center, IsAt({2000, 0}));
    EXPECT_NEAR(initial.pixelSize, 11, 1e-9);

    Drag({200, 100}, {300, 200});
    EXPECT_THAT(View().center, IsAt({2550, 0}));
    EXPECT_NEAR(View().pixelSize, 11.0 / 3, 1e-9);

    m_control.OnCommandBtn(Command::InitialView);
    Drag({100, 100}, {110, 120}, Qt::MiddleButton);
    EXPECT_THAT(View().center, IsAt({1890, 220}));

    m_control.OnCommandBtn(Command::RealTimeZoom);
    Drag({100, 100}, {150, 100});
    EXPECT_NEAR(View().pixelSize, 10, 1e-9);

    // Half the ball's radius to the right turns the front of the model 30 degrees that way.
    m_control.SetCtrlStyle(CQvAcGsPreviewCtrl::kOrbit);
    Drag({200, 150}, {260, 150});
    EXPECT_NEAR(View().direction.x, -0.5, 0.01);
    EXPECT_NEAR(View().right.z, 0.5, 0.01);

    Drag({1, 1}, {1, 1}, Qt::RightButton);
    EXPECT_EQ(View(), initial);
}

TEST_F(Preview, AHighlightIsShownAndTakenBackEvenWhenListedTwice) {
    const QImage plain = Picture();
    EXPECT_TRUE(m_control.HighLight({m_line, m_line}));
    EXPECT_NE(Picture(), plain);
    EXPECT_TRUE(m_control.HighLight({}));
    EXPECT_EQ(Picture(), plain);

    m_control.clearAll();
    EXPECT_NE(Picture(), plain);
    EXPECT_FALSE(m_control.flush(true) || m_control.HighLight({}));
}

TEST_F(Preview, APanelsMessagesAddUpAndEndTheWaitingPrompt) {
    Call([&] {
        m_dialog.SendDlgMessage(1);
        m_dialog.SendDlgMessage(4);
        AcGePoint3d point;
        EXPECT_EQ(OrvoSelect::GetInstance()->SelectPoint("", point), SelectStatus::None);
    });
    EXPECT_EQ(m_dialog.GetDlgMessage(), 5u);
}

}  // namespace
