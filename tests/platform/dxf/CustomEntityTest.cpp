/*
 * Checks that a custom entity survives a DXF file, where it stands as a block reference with its
 * fields in the TALMIRO xdata. Markers are added to the fixture's database, written, and read into
 * a second one, directly or after a Python script has edited the file. Originals and copies are
 * matched by handle, because an object id belongs to one database. Where the record can't be
 * understood, the plain reference has to stay with its picture and data.
 */
#include "tests/platform/dxf/DxfTest.h"
#include "tests/platform/dxf/Marker.h"

using namespace testing;

namespace {

class CustomEntity : public DxfTest {
protected:
    // The returned handle keeps the marker open for write for as long as the test holds it.
    Opened<Marker> Add() { return OpenForWrite<Marker>(m_database.appendToModelSpace(std::make_unique<Marker>())); }

    // The drawing after another program has changed its first reference, `ref`, and that one's `tags`.
    DxfReadResult EditedElsewhere(const CString& statements) {
        // The script overwrites the saved file. `tags` is written back after the statements, so a
        // statement may simply change the list.
        const CString path = Save(m_database);
        EXPECT_TRUE(EzdxfAgrees(path, "ref = msp[0]\ntags = list(ref.get_xdata('TALMIRO'))\n" + statements +
                                          "\nref.set_xdata('TALMIRO', tags)\ndoc.save()"));
        return ReadDxfFile(path);
    }

    static const Marker* Find(const DxfReadResult& drawing, AcDbHandle handle) {
        return Peek<Marker>(drawing.database->getAcDbObjectId(handle));
    }

    AcDbDatabase m_database;
};

TEST_F(CustomEntity, ComesBackWithEveryFieldAndSavesTheSameAgain) {
    AcDbDatabase symbol;
    symbol.appendToModelSpace(std::make_unique<Marker>());
    const auto first = Add(), second = Add(), erased = Add();
    // The sum has no short decimal form, so a number written with too few digits would not compare
    // equal.
    first->size = 0.1 + 0.2;
    // 300 characters of three bytes each exceed what one xdata string can hold, so the note must
    // be split and joined again; the line break and the outer spaces must survive too.
    first->note = CString(u'暖', 300) + "\n end ";
    first->partner = second->objectId();
    first->block = m_database.insert("*U", symbol);
    first->SetFieldsValue("RISERTYPE", "1");
    first->setColorIndex(3);
    first->setXData({{1001, "PLAN"}, {1070, 7}});
    // The partner is erased below, so this link has to come back as null and not as a dangling
    // handle.
    second->partner = erased->objectId();
    erased->erase();

    // To ezdxf the marker is a reference whose block shows what Explode2d yields: the line and,
    // since `block` is set, a nested reference.
    EXPECT_TRUE(PassesAudit(Save(m_database),
                            "assert msp[0].get_xdata('TALMIRO')[0].value == 'TEST_MARKER' and '轴线' in doc.layers\n"
                            "assert [e.dxftype() for e in msp[0].virtual_entities()] == ['LINE', 'INSERT']"));
    // The file has this layer because the exploded line lies on it. Adding it here gives both
    // databases the same layers for the comparison of the written text at the end.
    m_database.layerTable().findOrAdd("轴线");
    const DxfReadResult drawing = ReadDxf(WriteDxf(m_database), "plan.dxf");
    EXPECT_EQ(AllWarnings(drawing), "");
    const Marker* read = Find(drawing, first->handle());
    ASSERT_TRUE(read);
    EXPECT_EQ(std::tie(read->size, read->note, read->traits(), read->xData()),
              std::tie(first->size, first->note, first->traits(), first->xData()));
    EXPECT_EQ(read->GetFieldsValue("RISERTYPE"), "1");
    EXPECT_EQ(read->partner.handle(), second->handle());
    EXPECT_TRUE(Peek<Marker>(read->partner)->partner.isNull());
    // The inserted block contains a marker itself, which must also come back as one.
    EXPECT_TRUE(Peek<Marker>(Peek<AcDbBlockTableRecord>(read->block)->entityIds().at(0)));
    // The blocks written as pictures of the markers must not turn into blocks of the drawing when
    // it is read.
    EXPECT_THAT(drawing.database->blockTable().ids(), SizeIs(3));
    EXPECT_EQ(WriteDxf(*drawing.database), WriteDxf(m_database));
}

TEST_F(CustomEntity, FieldsBeyondTheLimitOfXDataGoIntoAnXrecord) {
    const auto plain = Add(), withDictionary = Add();
    // 2000 numbers don't fit into the xdata of one entity. The two markers differ in whether an
    // extension dictionary with a foreign entry is there already.
    plain->numbers = withDictionary->numbers = std::vector(2000, 42);
    withDictionary->createExtensionDictionary();
    OpenForWrite<AcDbDictionary>(withDictionary->extensionDictionary())
        ->setAt("OTHER", std::make_unique<AcDbXrecord>());

    const DxfReadResult drawing = ReadDxf(WriteDxf(m_database), "plan.dxf");
    EXPECT_EQ(Find(drawing, plain->handle())->numbers, plain->numbers);
    EXPECT_EQ(Find(drawing, withDictionary->handle())->numbers, plain->numbers);
    // This drawing was read and then saved again, so a record left behind from the first writing
    // would show as an extra entry. One entry for the first marker and two for the second make
    // three XRECORDs.
    EXPECT_TRUE(PassesAudit(Save(*drawing.database),
                            "assert sum(2 + len(str(t.value)) * 2 for t in msp[0].get_xdata('TALMIRO')) < 16383\n"
                            "assert [len(r.get_extension_dict()) for r in msp] == [1, 2]\n"
                            "assert len(doc.objects.query('XRECORD')) == 3"));
}

TEST_F(CustomEntity, FollowsWhatAnotherProgramDidToItsReference) {
    const AcDbHandle handle = Add()->handle();
    const DxfReadResult drawing = EditedElsewhere(
        "ref.dxf.insert, ref.dxf.rotation, ref.dxf.xscale, ref.dxf.layer = (50, 60), 90, -1, 'NEW'\n"
        "msp.add_entity(ref.copy())");
    ASSERT_TRUE(Find(drawing, handle));
    // The end (1000, 0) becomes (-1000, 0) by the scale, (0, -1000) by the turn of 90 degrees and
    // (50, -940) by the insertion point.
    EXPECT_TRUE(Find(drawing, handle)->end.Equal3d({50, -940}));
    EXPECT_EQ(Find(drawing, handle)->layer(), "NEW");
    // The copy made by ezdxf carries the same xdata and is read as a marker of its own.
    EXPECT_THAT(OfType(*drawing.database, "TEST_MARKER"), SizeIs(2));
}

TEST_F(CustomEntity, DamagedOrNewerRecordStaysAPlainReferenceWithItsData) {
    Add();
    const std::pair<const char*, const char*> cases[] = {
        {"tags[1] = (1070, 99)", "更新的版本"},
        {"tags[0] = (1000, 'LINE')", "LINE 无法识别"},
        {"del tags[-4:]", "已损坏"},
        {"del tags[4:6]", "已损坏"},
        {"tags[5] = (1000, 'no point')", "已损坏"},
        {"tags[3] = (1071, 2000000000)", "已损坏"},
    };
    for (const auto& [damage, message] : cases) {
        SCOPED_TRACE(damage);
        const DxfReadResult drawing = EditedElsewhere(damage);
        EXPECT_THAT(AllWarnings(drawing), HasSubstr(message));
        // Writing and reading once more shows that the record is kept by the writer too, not just
        // by the first reader.
        const DxfReadResult again = ReadDxf(WriteDxf(*drawing.database), "again");
        const auto* reference = Peek<AcDbBlockReference>(OfType(*again.database, "INSERT").at(0));
        EXPECT_THAT(reference->xData("TALMIRO"), SizeIs(Gt(10)));
        // The reference still shows the line from 0 to 1000, so the user goes on seeing the
        // entity.
        EXPECT_EQ(reference->getGeomExtents().size().x, 1000);
    }
}

}  // namespace
