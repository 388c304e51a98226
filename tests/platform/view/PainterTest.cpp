/*
 * Renders small drawings held in memory and judges the images, either by counting pixels of a
 * colour in a box or by comparing whole images. Add puts an entity into the fixture's drawing and
 * hands it back open, and Count renders the drawing anew on each call, so a change made between
 * two counts shows in the second. The tests of tiles and dots compare two ways of reaching the
 * same picture, pixel for pixel. The last test checks the arithmetic of Viewport without painting.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <functional>

#include "platform/drawing/Entities.h"
#include "platform/view/Colors.h"
#include "platform/view/DrawingFont.h"
#include "platform/view/Picture.h"

namespace {

constexpr int kRed = 1, kGreen = 3;

// One drawing unit is one pixel, and the origin is at the bottom left.
class Painting : public testing::Test {
protected:
    // Runs after all members are initialised, so the font is installed when the QGuiApplication
    // already exists.
    Painting() { InstallDrawingFont(); }

    // The entity comes back open for writing. Callers that keep it in a variable call close() or
    // let it go out of scope before they render.
    template <class T, class... Arguments>
    Opened<T> Add(int color, Arguments&&... arguments) {
        auto entity = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        entity->setColorIndex(color);
        return OpenForWrite<T>(m_drawing.appendToModelSpace(std::move(entity)));
    }

    // How many pixels of the box are clearly of that colour.
    int Count(int color, const AcDbExtents& box) const {
        const QImage image = RenderDrawing(m_drawing, m_view);
        const QColor wanted(RgbOfColorIndex(color));
        int count = 0;
        // The box is half open: from 20 to 120 the loop visits the columns 20 to 119, which makes
        // 100. Image rows count downwards, so with a height of 100 the drawing's row 50 is read
        // from image row 49.
        for (int x = box.minPoint().x; x < box.maxPoint().x; ++x) {
            for (int y = box.minPoint().y; y < box.maxPoint().y; ++y) {
                const QColor pixel = image.pixelColor(x, m_view.height - 1 - y);
                // The brightness limit drops the faint edge pixels of smoothed shapes, and the hue
                // may be off by less than 20 degrees. The comparison is a bool, so each match adds
                // 1.
                count += pixel.value() > 128 && std::abs(pixel.hue() - wanted.hue()) < 20;
            }
        }
        return count;
    }

    const AcDbExtents kAll{{0, 0}, {200, 100}};
    // QGuiApplication keeps a reference to argc, so m_argc must be declared before it and outlive
    // it.
    int m_argc = 0;
    QGuiApplication m_application{m_argc, nullptr};
    AcDbDatabase m_drawing;
    Viewport m_view{200, 100, {100, 50}};
};

TEST_F(Painting, LayersGiveColourAndDashesAndCanBeOff) {
    const AcDbObjectId layer = m_drawing.layerTable().findOrAdd("管道");
    OpenForWrite<AcDbLayerTableRecord>(layer)->setColorIndex(kGreen);
    // The line reaches far beyond both sides of the view, and y = 50.5 is the middle of a pixel
    // row, so it covers one row of 200 pixels. Its colour is left to the layer, which is green.
    Add<AcDbLine>(kColorByLayer, AcGePoint3d(-1e6, 50.5), AcGePoint3d(1e6, 50.5))->setLayer(layer);
    EXPECT_NEAR(Count(kGreen, kAll), 200, 2);

    // Negative lengths are gaps: 15 drawn of every 20 leaves 200 * 15 / 20 = 150 pixels.
    OpenForWrite<AcDbLinetypeTableRecord>(m_drawing.linetypeTable().findOrAdd("虚线"))->setDashes({15, -5});
    OpenForWrite<AcDbLayerTableRecord>(layer)->setLinetype("虚线");
    EXPECT_NEAR(Count(kGreen, kAll), 150, 15);

    OpenForWrite<AcDbLayerTableRecord>(layer)->setIsOff(true);
    EXPECT_EQ(Count(kGreen, kAll), 0);
}

TEST_F(Painting, ADashedLineEndsWithADash) {
    OpenForWrite<AcDbLinetypeTableRecord>(m_drawing.linetypeTable().findOrAdd("虚线"))->setDashes({20, -20});
    // Laid plainly from the start at 10, the pattern would draw 10 to 30 and 50 to 70 and leave a
    // gap up to the end at 88. The second box, 80 to 87, wants 7 solid pixels there, while the
    // first still wants a clear gap.
    Add<AcDbLine>(kGreen, AcGePoint3d(10, 50.5), AcGePoint3d(88, 50.5))->setLinetype("虚线");
    EXPECT_EQ(Count(kGreen, {{32, 45}, {48, 55}}), 0);
    EXPECT_EQ(Count(kGreen, {{80, 45}, {87, 55}}), 7);
}

TEST_F(Painting, WidthsAndFillsCoverTheirArea) {
    Add<AcDbPolyline>(kRed, AcGePoint3dArray{{20, 20}, {120, 20}})->setConstantWidth(10);
    Add<AcDbSolid>(kGreen, AcGePoint3dArray{{150, 50}, {180, 50}, {180, 70}, {150, 70}});
    // A length of 100 and a width of 10 give 1000 pixels. The same count over the whole view shows
    // that nothing spills past the ends or sides; the solid is 30 by 20, thus 600.
    EXPECT_EQ(Count(kRed, {{20, 15}, {120, 25}}), 1000);
    EXPECT_EQ(Count(kRed, kAll), 1000);
    EXPECT_EQ(Count(kGreen, kAll), 600);
}

TEST_F(Painting, ChineseTextFillsItsExtentsAndMasksWhatIsBehind) {
    Add<AcDbLine>(kRed, AcGePoint3d(0, 50.5), AcGePoint3d(200, 50.5));
    auto text = Add<AcDbMText>(kGreen);
    text->setContents("卧室DN25");
    text->setTextHeight(20);
    text->setLocation({40, 60});
    text->setBackgroundFill(true);
    const AcDbExtents box = text->getGeomExtents();
    text.close();

    EXPECT_NEAR(MeasureText("卧室"), 2, 1e-6);
    // Equal counts mean that no glyph leaves the reported extents by more than 2 units. The next
    // check looks at the last 8 units on the right, so the extents may not be much too wide
    // either.
    EXPECT_EQ(Count(kGreen, box.expandedBy(2)), Count(kGreen, kAll));
    EXPECT_GT(Count(kGreen, {box.maxPoint() - AcGeVector3d(8, 20), box.maxPoint()}), 0);
    // The red line runs behind the text, so the background has to hide it within the box. The
    // count over the whole view shows that it was painted at all.
    EXPECT_EQ(Count(kRed, box), 0);
    EXPECT_GT(Count(kRed, kAll), 50);
}

TEST_F(Painting, ARiserStandsUprightInASideView) {
    Add<AcDbLine>(kRed, AcGePoint3d(500, 500, 0), AcGePoint3d(500, 500, 3000));
    // An odd width puts the centre of the view in the middle of column 100 instead of on the
    // border of two columns. The box takes that column and one on either side.
    m_view.width = 201;
    m_view.direction = {-1, -1, 1};
    m_view.Fit(m_drawing.extents());
    EXPECT_NEAR(Count(kRed, {{99, 0}, {102, 100}}), 92, 4);
}

// Wide pens, masked text, arcs and fills across the edges of the tiles, and lines of every slope through them.
TEST_F(Painting, TilesPaintWhatOnePainterPaints) {
    m_view = Viewport{700, 200, {60, 100}};  // a tile's left edge is at x = 250
    Add<AcDbPolyline>(kRed, AcGePoint3dArray{{10, 20}, {290, 180}, {150, 190}})->setConstantWidth(9);
    Add<AcDbSolid>(kGreen, AcGePoint3dArray{{30, 60}, {80, 60}, {80, 140}, {30, 140}});
    auto text = Add<AcDbMText>(kRed);
    text->setContents("卧室DN25 gjpq");
    text->setTextHeight(27);
    text->setLocation({60, 110});
    text->setBackgroundFill(true);
    text.close();
    for (int i = 0; i < 300; ++i) {
        // Starts off the pixel grid, angles of i radians, lengths from 4 to 63 and radii from 0.5
        // to 39.5 give a wide mix of crossings at the tile edges.
        const AcGePoint3d from(i * 37 % 300 + 0.3, i * 53 % 200 + 0.7);
        Add<AcDbLine>(1 + i % 7, from, from + AcGeVector3d(std::cos(i) * (4 + i % 60), std::sin(i) * (4 + i % 60)));
        Add<AcDbArc>(1 + i % 5, from, 0.5 + i % 40, 0.1 * i, 0.1 * i + 2);
    }
    // Dots of several colours on one another about a corner of four tiles; those of a true colour are known only by
    // opening them.
    for (int i = 0; i < 400; ++i) {
        // The dots are 0.9 apart, less than a pixel, so neighbours of different colours share
        // pixels and the order of painting shows. The places repeat after 144 dots: numbers 0, 144
        // and 288 have one centre, where 0 has a true colour and the other two colour index 1.
        auto dot = Add<AcDbCircle>(1 + i % 6, AcGePoint3d(250 + i % 12 * 0.9, 163 + i / 12 % 12 * 0.9), 0.3);
        if (i % 5 == 0) {
            EntityTraits traits = dot->traits();
            traits.trueColor = 0x40a0f0 + i;
            dot->setTraits(traits);
        }
    }

    QImage whole(m_view.width, m_view.height, QImage::Format_RGB32);
    // A new QImage has undefined pixels, and ModelSpace is called here directly, so the background
    // is laid first. The block ends the QPainter before the image is compared.
    whole.fill(QColor(kBackgroundRgb));
    {
        QPainter device(&whole);
        Painter(device, m_view, m_drawing).ModelSpace();
    }
    EXPECT_EQ(RenderDrawing(m_drawing, m_view), whole);
}

// Entities smaller than a pixel are painted from what the drawing keeps of them beside their boxes: after a change the
// picture is the one that a drawing made afresh in that state gives.
TEST_F(Painting, DotsFollowChangesOfTheirEntitiesAndLayers) {
    struct Plan {
        AcDbObjectId layer, otherLayer;
        AcDbObjectIdArray dots;
    };
    const auto draw = [&](AcDbDatabase& drawing) {
        Plan plan{drawing.layerTable().findOrAdd("风口"), drawing.layerTable().findOrAdd("水管"), {}};
        OpenForWrite<AcDbLayerTableRecord>(plan.layer)->setColorIndex(kRed);
        OpenForWrite<AcDbLayerTableRecord>(plan.otherLayer)->setColorIndex(5);
        for (int i = 0; i < 60; ++i) {
            const AcGePoint3d at(3 + i * 37 % 194, 3 + i * 53 % 94);
            // The line is 0.5 long, half a pixel, so it counts as a dot. Even ones take their
            // colour from the layer and odd ones have colour 4, so a change of the layer's colour
            // must reach only the even ones.
            auto line = std::make_unique<AcDbLine>(at, at + AcGeVector3d(0.4, 0.3));
            line->setColorIndex(i % 2 == 0 ? kColorByLayer : 4);
            line->setLayer(plan.layer);
            plan.dots.push_back(drawing.appendToModelSpace(std::move(line)));
        }
        return plan;
    };
    using Change = std::function<void(const Plan&)>;
    const auto eachDot = [](const Plan& plan, const std::function<void(AcDbEntity&)>& change) {
        // Every third dot makes 20 of the 60, half of them coloured by their layer. Moving these
        // to the other layer recolours ten dots and leaves ten as they look.
        for (size_t i = 0; i < plan.dots.size(); i += 3)
            change(*OpenForWrite<AcDbEntity>(plan.dots[i]));
    };
    const std::vector<std::pair<const char*, Change>> changes{
        {"entity colour", [&](const Plan& plan) { eachDot(plan, [](AcDbEntity& dot) { dot.setColorIndex(kGreen); }); }},
        {"entity layer",
         [&](const Plan& plan) { eachDot(plan, [&](AcDbEntity& dot) { dot.setLayer(plan.otherLayer); }); }},
        {"entity hidden", [&](const Plan& plan) { eachDot(plan, [](AcDbEntity& dot) { dot.setVisible(false); }); }},
        {"entity erased", [&](const Plan& plan) { eachDot(plan, [](AcDbEntity& dot) { dot.erase(); }); }},
        {"layer colour",
         [](const Plan& plan) { OpenForWrite<AcDbLayerTableRecord>(plan.layer)->setColorIndex(kGreen); }},
        {"layer frozen", [](const Plan& plan) { OpenForWrite<AcDbLayerTableRecord>(plan.layer)->setIsFrozen(true); }},
        {"layer off", [](const Plan& plan) { OpenForWrite<AcDbLayerTableRecord>(plan.layer)->setIsOff(true); }},
    };
    for (const auto& [name, change] : changes) {
        AcDbDatabase drawing, fresh;
        const Plan plan = draw(drawing);
        // Rendering before the change matters: whatever the drawing keeps for its dots is then in
        // place and has to be brought up to date. The fresh drawing is changed before its first
        // rendering.
        const QImage before = RenderDrawing(drawing, m_view);
        change(plan);
        change(draw(fresh));
        const QImage after = RenderDrawing(drawing, m_view);
        // Guards against a change that shows nothing, with which the comparison below would prove
        // little.
        EXPECT_NE(after, before) << name;
        EXPECT_EQ(after, RenderDrawing(fresh, m_view)) << name;
    }
}

TEST(Viewport, ZoomKeepsThePointUnderTheCursorAndPanFollowsTheMouse) {
    Viewport view{.center = {3e7, -2e6}, .pixelSize = 25};
    const AcGePoint3d anchor = view.PointAt(300, 200);
    // Zooming by 4 turns a pixel size of 25 into 6.25 and keeps the anchor at pixel (300, 200).
    // The pan by (10, -20) then carries it to (310, 180), also with coordinates in the tens of
    // millions.
    view.ZoomAt(300, 200, 4);
    view.Pan(10, -20);
    EXPECT_DOUBLE_EQ(view.pixelSize, 6.25);
    EXPECT_TRUE((view.WorldToPixels() * anchor).Equal2d({310, 180}));
}

}  // namespace
