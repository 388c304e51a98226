/*
 * Exercises the drawing database in memory: open modes and layer locks, undo and redo, xdata,
 * groups, inserted blocks, and the geometry and text layout of single entities. The fixture makes
 * its own database the working one, so free functions that take no database act on it. The undo
 * tests create their first line before they switch recording on; that line therefore stays out of
 * the history, and the starting drawing has state number 0. Lookups by point are used next to
 * direct reads, so that an index which did not follow a change shows up as well.
 */
#include <gmock/gmock.h>

#include <functional>

#include "platform/drawing/Entities.h"

using namespace testing;

namespace {

class Database : public Test {
protected:
    // The working database is global, and a new fixture is built for each test, so it has to be
    // set anew each time.
    Database() { SetWorkingDatabase(&db); }

    AcDbObjectId AddLine(AcGePoint3d from = {}, AcGePoint3d to = {10, 0}) {
        return AddToCurrentSpace(std::make_unique<AcDbLine>(from, to));
    }
    // Searches a small box instead of an exact point, so a line is found wherever it passes close
    // by, not just at its ends.
    AcDbObjectIdArray At(AcGePoint3d point) { return db.entitiesInBox(AcDbExtents::Around(point, 0.1)); }

    AcDbDatabase db;
};

TEST_F(Database, OpenModesExcludeEachOther) {
    const AcDbObjectId id = AddLine();
    // A wrong type is answered with a status on the handle, not with an exception.
    EXPECT_EQ(OpenForRead<AcDbArc>(id).status(), Acad::eWrongObjectType);
    {
        // Both handles live in this block, so its end closes whatever is still open; the opens
        // further down depend on that.
        auto first = OpenForRead<AcDbLine>(id), second = OpenForRead<AcDbLine>(id);
        // Readers may share an object, but a single reader is enough to keep a writer out.
        EXPECT_EQ(OpenForWrite<AcDbLine>(id).status(), Acad::eWasOpenForRead);
        // Only a sole reader can become the writer: the upgrade fails while `second` is open and
        // succeeds once it is closed.
        EXPECT_NE(first->upgradeOpen(), Acad::eOk);
        second.close();
        EXPECT_EQ(first->upgradeOpen(), Acad::eOk);
        // The handle is already a writer here, so asking again is not answered with eOk.
        EXPECT_EQ(first->upgradeOpen(), 83);
        EXPECT_FALSE(first->isReadEnabled());
        EXPECT_EQ(OpenForRead<AcDbLine>(id).status(), Acad::eWasOpenForWrite);
        // Upkeep gets through although a writer holds the line; an ordinary read was just refused.
        EXPECT_TRUE(OpenForUpkeep<AcDbLine>(id));
    }
    const AcDbObjectId erased = AddLine();
    // The handle is a temporary and closes at the end of the statement, so the opens that follow
    // meet an erased object and not one in use.
    OpenForWrite<AcDbLine>(erased)->erase();
    EXPECT_EQ(OpenForRead<AcDbLine>(erased).status(), Acad::eWasErased);
    EXPECT_EQ(OpenForWrite<AcDbLine>(erased).status(), Acad::eWasErased);
    // AddLine put the line on layer 0. Locking that layer stops writing but not reading: the line
    // still opens for read and fails only at the upgrade.
    OpenForWrite<AcDbLayerTableRecord>(db.layerTable().getAt("0"))->setIsLocked(true);
    EXPECT_EQ(OpenForWrite<AcDbLine>(id).status(), Acad::eOnLockedLayer);
    EXPECT_EQ(OpenForRead<AcDbLine>(id)->upgradeOpen(), Acad::eOnLockedLayer);
    // Opens that were refused with a status are no access faults; those come from using an object
    // without the right mode, as the next lines do.
    EXPECT_THAT(db.takeAccessFaults(), IsEmpty());

    auto leftOpen = OpenForRead<AcDbLine>(id);
    // Changing the line through a read handle is noted by the database; this one call leaves two
    // faults.
    leftOpen->setEndPoint({1, 1});
    EXPECT_THAT(db.takeAccessFaults(), SizeIs(2));
    const AcDbLine* const before = leftOpen.get();
    leftOpen.close();
    // Closing and opening again gives the same object in memory, so the address does not change.
    EXPECT_EQ(OpenForRead<AcDbLine>(id).get(), before);

    // An entity that belongs to no database has nobody to exclude: it stays writable after a
    // downgrade, and an upgrade reports that it is open for write already.
    AcDbLine loose;
    EXPECT_EQ(loose.downgradeOpen(), Acad::eOk);
    EXPECT_TRUE(loose.isWriteEnabled());
    EXPECT_EQ(loose.upgradeOpen(), Acad::eWasOpenForWrite);
}

TEST_F(Database, MarksUndoAndRedoKeepIdsAndIndexes) {
    UndoJournal& journal = db.undoJournal();
    const AcDbObjectId old = AddLine();
    journal.SetRecording(true);

    journal.BeginGroup();
    auto line = OpenForWrite<AcDbLine>(old);
    line->setEndPoint({20, 0});
    // Splits the group. The end point at x = 20 was set before the mark and must survive Back();
    // the one at x = 30, the erasing and the tentative line came after it and must go.
    journal.Mark();
    line->setEndPoint({30, 0});
    line->erase();
    line.close();
    const AcDbObjectId tentative = AddLine({0, 5}, {10, 5});
    // x = 15 lies on the line, but an erased entity may no longer be found by place.
    EXPECT_THAT(At({15, 0}), IsEmpty());
    ASSERT_TRUE(journal.Back());
    EXPECT_TRUE(tentative.isErased());
    EXPECT_THAT(At({15, 0}), ElementsAre(old));
    // x = 25 would be hit if the index still held the line at its length of 30.
    EXPECT_THAT(At({25, 0}), IsEmpty());
    const AcDbObjectId layer = db.layerTable().findOrAdd("管线");
    // Makes the new layer current, so that the line added next lies on it and redo has to restore
    // both together.
    db.setVariable("CLAYER", {8, "管线"});
    const AcDbObjectId kept = AddLine({0, 9}, {10, 9});
    journal.EndGroup();

    // Undo takes the whole group back, including what was done before the mark, so the end point
    // returns to 10 and not to 20.
    ASSERT_TRUE(journal.Undo());
    EXPECT_EQ(journal.StateNumber(), 0u);
    EXPECT_EQ(Peek<AcDbLine>(old)->endPoint(), AcGePoint3d(10, 0));
    EXPECT_FALSE(db.layerTable().has("管线"));
    EXPECT_THAT(db.entitiesOfClass(AcDbCurve::desc()), ElementsAre(old));
    // Back() worked inside the group and left no step of its own, so a second undo finds nothing.
    EXPECT_FALSE(journal.Undo());

    ASSERT_TRUE(journal.Redo());
    // `kept` and `layer` were obtained before the undo. Redo must bring the same ids back to life,
    // since other objects and callers may still hold them.
    EXPECT_THAT(At({5, 9}), ElementsAre(kept));
    EXPECT_EQ(Peek<AcDbLine>(kept)->layerId(), layer);
    EXPECT_EQ(db.clayer(), "管线");
    EXPECT_EQ(Peek<AcDbLine>(old)->endPoint(), AcGePoint3d(20, 0));
}

// What a cancelled command prepared, and what it drew and erased again, is no change of the drawing; anything else is.
TEST_F(Database, OnlyAStepThatLeftSomethingChangesTheState) {
    UndoJournal& journal = db.undoJournal();
    const AcDbObjectId old = AddLine();
    journal.SetRecording(true);
    // Runs the work as one group and tells whether the state number moved.
    const auto step = [&](const std::function<void()>& work) {
        const std::uint64_t before = journal.StateNumber();
        journal.BeginGroup();
        work();
        journal.EndGroup();
        return journal.StateNumber() != before;
    };
    // Leaves a new layer, an anonymous block without a reference, and a line that was drawn and
    // erased within the same group.
    const auto prepare = [&] {
        db.layerTable().findOrAdd("管线");
        const AcDbObjectId block = db.blockTable().add(std::make_unique<AcDbBlockTableRecord>("*U"));
        db.append(std::make_unique<AcDbLine>(AcGePoint3d{}, AcGePoint3d{1, 0}), block);
        OpenForWrite<AcDbLine>(AddLine({0, 5}, {10, 5}))->erase();
    };
    EXPECT_FALSE(step(prepare));
    EXPECT_TRUE(step([&] { AddLine({0, 9}, {10, 9}); }));
    // The layer is there since the first `prepare`. Creating it did not count, but switching it
    // off does.
    EXPECT_TRUE(step([&] { OpenForWrite<AcDbLayerTableRecord>(db.layerTable().getAt("管线"))->setIsOff(true); }));
    EXPECT_TRUE(step([&] { OpenForWrite<AcDbLine>(old)->erase(); }));

    const std::uint64_t saved = journal.StateNumber();
    EXPECT_FALSE(step(prepare));
    // The prepared group is still a step of its own: the first undo takes it back without moving
    // the state number, and the second takes back the erasing before it.
    ASSERT_TRUE(journal.Undo());
    EXPECT_EQ(journal.StateNumber(), saved);
    ASSERT_TRUE(journal.Undo());
    EXPECT_NE(journal.StateNumber(), saved);
    ASSERT_TRUE(journal.Redo());
    EXPECT_EQ(journal.StateNumber(), saved);
}

// An edit dialog that is cancelled leaves its entity opened for write and unchanged: no change, and no step to undo.
TEST_F(Database, AnObjectOnlyOpenedForWriteIsNoChange) {
    UndoJournal& journal = db.undoJournal();
    const AcDbObjectId line = AddLine();
    journal.SetRecording(true);
    const auto step = [&](const std::function<void(AcDbLine&)>& work) {
        journal.BeginGroup();
        // The handle is a temporary that lasts to the end of this statement, so the line is closed
        // again before EndGroup runs.
        work(*OpenForWrite<AcDbLine>(line));
        journal.EndGroup();
        return journal.StateNumber();
    };
    const std::uint64_t changed = step([](AcDbLine& opened) { opened.setEndPoint({20, 0}); });
    EXPECT_EQ(step([](AcDbLine&) {}), changed);
    journal.BeginGroup();
    // Getting write access by way of a read handle must count as little as opening for write
    // directly.
    OpenForRead<AcDbLine>(line)->upgradeOpen();
    journal.EndGroup();
    EXPECT_EQ(journal.StateNumber(), changed);
    // Had the two groups without a change been kept as steps, this undo would remove one of them
    // and the end point would still be at x = 20.
    ASSERT_TRUE(journal.Undo());
    EXPECT_EQ(Peek<AcDbLine>(line)->endPoint(), AcGePoint3d(10, 0)) << "the undo took back only an opening";
    EXPECT_EQ(journal.StateNumber(), 0u);
    // A new change after the undo needs a number other than 0, or the changed drawing would pass
    // for the starting one.
    EXPECT_NE(step([](AcDbLine& opened) { opened.setStartPoint({1, 0}); }), 0u);
}

TEST_F(Database, XDataIsKeptByApplicationAndNamesAreChecked) {
    auto line = std::make_unique<AcDbLine>();
    // Code 1001 names an application, and the values after it belong to that application until the
    // next 1001.
    line->setXData({{1001, "管径"}, {1000, "25"}, {1001, "B"}, {1070, 1}});
    const auto added = AddToCurrentSpaceAndKeepOpen(std::move(line));
    EXPECT_TRUE(db.regAppTable().has("管径"));
    // Only the applications named in the call are touched: 管径 gets its new value, and b, which has
    // no values, removes the section stored as B.
    added->setXData({{1001, "管径"}, {1000, "32"}, {1001, "b"}});
    EXPECT_EQ(added->xData(), (ResBufList{{1001, "管径"}, {1000, "32"}}));
    // A name with a forbidden character cannot be registered, so the data is refused with a
    // status.
    EXPECT_EQ(added->setXData({{1001, "a<b"}, {1000, "x"}}), Acad::eRegappIdNotFound);
    EXPECT_TRUE(db.layerTable().findOrAdd("a/b").isNull());
}

TEST_F(Database, AGroupUnderAnExistingNameReplacesIt) {
    const AcDbObjectId a = AddLine(), b = AddLine();
    const auto makeGroup = [&](const AcDbObjectIdArray& members) {
        auto group = std::make_unique<AcDbGroup>();
        for (AcDbObjectId id : members)
            group->append(id);
        // The same name G is used for each call, so the second group takes the place of the first.
        return OpenForWrite<AcDbDictionary>(db.groupDictionaryId())->setAt("G", std::move(group));
    };
    // Members keep the order in which they were appended, not that of their creation.
    EXPECT_THAT(Peek<AcDbGroup>(makeGroup({b, a}))->allEntityIds(), ElementsAre(b, a));
    const AcDbObjectId second = makeGroup({a});
    EXPECT_THAT(GroupsOf(a), ElementsAre(second));
    // The replaced group must also let go of its members, or b would still point to a group that
    // is gone.
    EXPECT_THAT(GroupsOf(b), IsEmpty());
    // A copy is no member of the group, so it may not inherit the link back to it.
    EXPECT_THAT(Peek<AcDbLine>(a)->clone()->persistentReactors(), IsEmpty());
}

TEST_F(Database, AnInsertedDrawingBringsItsBlocksAndLayers) {
    AcDbDatabase symbol;
    OpenForWrite<AcDbLayerTableRecord>(symbol.layerTable().findOrAdd("阀门"))->setColorIndex(3);
    const AcDbObjectId inner = symbol.blockTable().findOrAdd("柄");
    auto stem = std::make_unique<AcDbLine>(AcGePoint3d(0, 0), AcGePoint3d(2, 1));
    stem->setTraits({.layer = "阀门"});
    symbol.append(std::move(stem), inner);
    // Copying and drawing must both come to an end in spite of this loop.
    symbol.append(std::make_unique<AcDbBlockReference>(AcGePoint3d(), inner), inner);  // contains itself
    symbol.appendToModelSpace(std::make_unique<AcDbBlockReference>(AcGePoint3d(1, 0), inner));

    const AcDbObjectId block = db.insert("*U", symbol);
    // The name *U asks for a new anonymous block on each call, so the same drawing inserted twice
    // gives two blocks.
    EXPECT_NE(db.insert("*U", symbol), block);
    EXPECT_EQ(Peek<AcDbLayerTableRecord>(db.layerTable().getAt("阀门"))->colorIndex(), 3);

    auto reference = std::make_unique<AcDbBlockReference>(AcGePoint3d(100, 0), block);
    reference->transformBy(AcGeMatrix3d::mirroring({}, {1, 0}));
    // The mirroring shows as a negative x scale while the normal keeps pointing up, so the
    // reference is not turned over in space.
    EXPECT_EQ(reference->scaleFactors(), AcGeVector3d(-1, 1, 1));
    EXPECT_TRUE(reference->normal().isEqualTo(AcGeVector3d::kZAxis));
    // The stem runs from (1, 0) to (3, 1) within the block and from (101, 0) to (103, 1) once
    // placed. Mirrored at the x axis it ends at (103, -1), which makes (101, -1) the lower left
    // corner.
    EXPECT_TRUE(reference->getGeomExtents().minPoint().Equal3d({101, -1}));
    // The vertical line at x = 102 meets the stem at (102, -0.5), two block levels down.
    EXPECT_THAT(AcDbLine({102, 5}, {102, -5}).intersectWith(*reference), SizeIs(1));

    const AcDbObjectId id = AddToCurrentSpace(std::move(reference));
    EXPECT_THAT(Peek<AcDbBlockTableRecord>(block)->getBlockReferenceIds(), ElementsAre(id));
    EXPECT_THAT(At({151, 0}), IsEmpty());
    // The point goes into the nested block, not into the reference: 50, plus 1 for the inner
    // reference, plus 100 for the outer one, gives x = 151. The index entry of the outer reference
    // has to follow.
    db.append(std::make_unique<AcDbPoint>(AcGePoint3d(50, 0)), db.blockTable().getAt("柄"));
    EXPECT_THAT(At({151, 0}), ElementsAre(id));
}

TEST(Entities, TransformingAnEntityTransformsItsCourse) {
    AcDbPolyline polyline(KyGePolyline2d{{{{0, 0, 7}}, {{10, 0}, kHalfPi}, {{15, 5}}}});
    // The second arc has its normal reversed, so it runs the other way round when seen from above.
    AcDbArc arc({3, 4}, 2, 1, 5), flipped({3, 4}, 2, 1, 5, -AcGeVector3d::kZAxis);
    for (const AcGeMatrix3d& matrix : {AcGeMatrix3d::mirroring({1, 2}, {1, 3}), AcGeMatrix3d::scaling(2.5, {1, 1}),
                                       AcGeMatrix3d::rotation(1, {1, 0, 1}, {2, 2})}) {
        // The element type is spelled out because it cannot be deduced from pointers to two
        // different classes.
        for (const AcDbCurve* curve : std::initializer_list<const AcDbCurve*>{&polyline, &arc, &flipped}) {
            const auto moved = curve->clone();
            ASSERT_EQ(moved->transformBy(matrix), Acad::eOk);
            // Compares places on the curve instead of stored angles and normals, which may differ
            // for the same course after a mirroring or a tilted rotation.
            for (const AcGePoint3d& point : curve->path().Sample(1))
                EXPECT_TRUE(moved->getParamAtPoint(matrix * point)) << curve->dxfName() << point;
        }
    }
}

TEST(Entities, SplittingKeepsArcsAndData) {
    AcDbPolyline polyline(KyGePolyline2d{{{{0, 0}}, {{10, 0}, kPi}, {{10, 10}}}});
    polyline.setXData({{1001, "管径"}, {1000, "25"}});
    // The cuts come out of order. (0, 0) is the start and (99, 99) lies off the curve, so neither
    // cuts. (4, 0) and (15, 5) leave three pieces; the middle one is 6 of straight line plus a
    // quarter circle of radius 5.
    const auto pieces = polyline.getSplitCurves({{15, 5}, {0, 0}, {4, 0}, {99, 99}});
    ASSERT_THAT(pieces, SizeIs(3));
    EXPECT_NEAR(pieces[1]->getLength(), 6 + 5 * kHalfPi, 1e-9);
    EXPECT_EQ(pieces[2]->xData(), polyline.xData());
    // A closed curve has no ends of its own, so two cuts give two pieces, not three.
    EXPECT_THAT(AcDbCircle({}, 5).getSplitCurves({{0, 5}, {5, 0}}), SizeIs(2));
    // A polyline with a single vertex has no length, and nothing comes back.
    EXPECT_THAT(AcDbPolyline(AcGePoint3dArray{{1, 1}}).getSplitCurves({{1, 1}}), IsEmpty());
}

TEST(Entities, TextsObeyAlignmentAndFormatCodes) {
    AcDbText text({}, "%%c25 90%%d 5%%%", 300);
    text.alignAt({1000, 0}, AcDb::kTextCenter, AcDb::kTextVertMid);
    EXPECT_EQ(text.layOut().front().text, "φ25 90° 5%");
    EXPECT_TRUE(text.getGeomExtents().center().Equal3d({1000, 0}));

    AcDbMText paragraphs;
    // The height code makes 供水 and DN separate runs, and \\P begins a new paragraph. The character
    // code and the stacked fraction are resolved within the run they stand in, which gives 回水1/2.
    paragraphs.setContents("{\\fSimSun|b0;供水\\H2x;DN}\\P\\U+56DE水\\S1/2;");
    CStringArray shown;
    for (const TextRun& run : paragraphs.layOut())
        shown.push_back(run.text);
    EXPECT_THAT(shown, ElementsAre("供水", "DN", "回水1/2"));
}

}  // namespace
