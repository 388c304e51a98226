/*
 * Takes sample drawings written by ezdxf, and a few built in place, through reading, changing and
 * saving, and compares the files or has them audited. It covers what must stay as it came, such as
 * the version, the code page and unknown entities, and what must follow a change, such as links to
 * erased objects and handles of copies. The last tests cover library drawings, which are shared
 * between calls until their file changes.
 */
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/TextFiles.h"
#include "tests/platform/dxf/DxfTest.h"

using namespace testing;

namespace {

// Adds the DXF version as a parameter, so each TEST_P below runs once per version.
class RoundTrip : public DxfTest, public WithParamInterface<const char*> {};

TEST_P(RoundTrip, LosesNothingWhetherObjectsWereChangedOrNot) {
    const CString original = MakeSample(GetParam());
    const DxfReadResult drawing = ReadDxfFile(original);
    ASSERT_TRUE(drawing) << drawing.error;
    EXPECT_TRUE(drawing.database->layerTable().has("轴线"));
    // The text mixes Chinese, a euro sign and Korean, so it comes through only if characters
    // outside a single code page are decoded too.
    EXPECT_EQ(Peek<AcDbLine>(OfType(*drawing.database, "LINE")[0])->xData("PLAN")[1].AsText(), "卧室 €한");
    EXPECT_TRUE(LostNothing(original, Save(*drawing.database)));

    // Marks each object as changed without altering a value, so the second save must be as
    // complete as the first, which had untouched objects.
    for (const AcDbObjectId id : drawing.database->allObjectIds())
        OpenForUpkeep<AcDbObject>(id)->assertWriteEnabled();
    EXPECT_TRUE(LostNothing(original, Save(*drawing.database)));
}

TEST_P(RoundTrip, LibraryDrawingGoesIntoADrawingOfAnotherVersion) {
    DxfReadResult library = ReadDxfFile(MakeSample(GetParam()));
    // A drawing without entities whose version and code page differ from those of the library,
    // next to `fresh`, which was never read from a file.
    const DxfReadResult host =
        ReadDxf(Tags("0|SECTION 2|HEADER 9|$ACADVER 1|AC1015 9|$DWGCODEPAGE 3|ANSI_1252 0|ENDSEC 0|EOF"), "host");
    AcDbDatabase fresh;
    // Counted here because the library is gone by the time the saved files are checked.
    const size_t count = Peek<AcDbBlockTableRecord>(library.database->modelSpaceId())->entityIds().size();
    for (AcDbDatabase* target : {host.database.get(), &fresh})
        target->appendToModelSpace(
            std::make_unique<AcDbBlockReference>(AcGePoint3d(), target->insert("B", *library.database)));
    // The inserted block has to own whatever it needs; anything that still pointed into the
    // library would break in the save below.
    library.database.reset();

    for (const AcDbDatabase* target : {host.database.get(), &fresh}) {
        const CString path = Save(*target);
        // A dimension needs its picture block, which has to be brought along as well, and the
        // hatches may no longer claim a link to their boundaries.
        EXPECT_TRUE(PassesAudit(path, Format("block = doc.blocks['B']\nassert len(block) == %d\n"
                                             "assert len(block.query('DIMENSION')[0].get_geometry_block()) > 3\n"
                                             "assert not any(h.dxf.associative for h in block.query('HATCH'))",
                                             count)));
        const DxfReadResult again = ReadDxfFile(path);
        EXPECT_EQ(AllWarnings(again), "");
        EXPECT_TRUE(again.database->blockTable().has("门"));
        EXPECT_TRUE(again.database->extents().maxPoint().Equal2d(target->extents().maxPoint()));
    }
}

// The parameter serves as the test's name, so it may contain letters and digits only.
INSTANTIATE_TEST_SUITE_P(Versions, RoundTrip, Values("R12", "R2000", "R2018"),
                         [](const auto& info) { return info.param; });

TEST_F(DxfTest, KeepsVersionCodePageAndUnknownEntitiesAsTheyCame) {
    const CString original = MakeSample("R2000");
    const DxfReadResult drawing = ReadDxfFile(original);
    EXPECT_THAT(AllWarnings(drawing), HasSubstr("WALL_OBJECT"));
    // A line break, a caret and a Korean character each need an escape in this file.
    drawing.database->appendToModelSpace(std::make_unique<AcDbText>(AcGePoint3d(), "供水\n^ 한", 5));

    const std::string before = ReadWholeFile(original).bytes;
    // Cuts out the bytes from the unknown entity up to the next LINE; they must appear in the
    // saved file without any difference.
    const size_t start = before.find("  0\nWALL_OBJECT");
    const std::string saved = WriteDxf(*drawing.database);
    // 供水 is written in the file's own code page, the line break as ^J and the caret as ^ with a
    // space after it. The Korean character is missing from that code page and becomes \\U+D55C.
    EXPECT_THAT(saved, AllOf(HasSubstr(before.substr(start, before.find("  0\nLINE", start) - start)),
                             HasSubstr("AC1015"), HasSubstr("\xB9\xA9\xCB\xAE^J^  \\U+D55C\n")));
    const DxfReadResult again = ReadDxf(saved, "again");
    EXPECT_EQ(Peek<AcDbText>(OfType(*again.database, "TEXT").back())->textString(), "供水\n^ 한");
}

TEST_F(DxfTest, WesternFileTakesCodePage936OnlyIfItHadNoUseForItsOwn) {
    // Cafe reads the same in both code pages, so the file can switch. The byte E9 has its meaning
    // only in the western one, so that file must stay as it is.
    const std::pair<std::string, const char*> cases[] = {{"Cafe", "ANSI_936"}, {"Caf\xE9", "ANSI_1252"}};
    for (const auto& [layer, codePage] : cases) {
        // The layer is joined on outside Tags, which writes UTF-8 and would turn the single byte
        // E9 into two.
        const DxfReadResult drawing = ReadDxf(Tags("0|SECTION 2|HEADER 9|$ACADVER 1|AC1015 9|$DWGCODEPAGE 3|ANSI_1252 "
                                                   "0|ENDSEC 0|SECTION 2|ENTITIES 0|LINE 8") +
                                                  layer + "\n" + Tags("0|ENDSEC 0|EOF"),
                                              "plan.dxf");
        // Without text that needs another code page, both files keep the one they had.
        EXPECT_THAT(WriteDxf(*drawing.database), HasSubstr("ANSI_1252"));
        drawing.database->layerTable().findOrAdd("供水");
        const std::string saved = WriteDxf(*drawing.database);
        // The bytes of the old layer name must be found unchanged, whichever code page was chosen.
        EXPECT_THAT(saved, AllOf(HasSubstr(codePage), HasSubstr(layer)));
        EXPECT_TRUE(ReadDxf(saved, "again").database->layerTable().has("供水"));
    }
}

TEST_F(DxfTest, ErasingTakesAlongWhatTheEntityOwnedAndWhatPointedAtIt) {
    const DxfReadResult drawing = ReadDxfFile(MakeSample("R2018"));
    const AcDbObjectId boundary = OfType(*drawing.database, "LWPOLYLINE")[0];
    ASSERT_THAT(GroupsOf(boundary), SizeIs(1));
    // The polyline is a group member and the boundary of a hatch. The group keeps its other
    // member, and the hatch keeps both paths but no longer names the erased source.
    EraseObject(boundary);
    EXPECT_TRUE(PassesAudit(Save(*drawing.database),
                            "assert [e.dxftype() for e in doc.groups.get('组')] == ['LINE']\n"
                            "hatch = msp.query('HATCH')[0]\n"
                            "assert len(hatch.paths) == 2 and not hatch.paths[0].source_boundary_objects"));
    // The group is looked up through the line, so it has to go first.
    EraseObject(GroupsOf(OfType(*drawing.database, "LINE")[0])[0]);
    EraseObject(OfType(*drawing.database, "LINE")[0]);
    // With the line goes the record it owned, recognised by the text 记录.
    EXPECT_TRUE(
        PassesAudit(Save(*drawing.database),
                    "assert not doc.groups and not any('记录' in str(r.tags) for r in doc.objects.query('XRECORD'))"));
}

TEST_F(DxfTest, CopiesGetHandlesOfTheirOwnDownToVerticesAndAttributes) {
    const DxfReadResult drawing = ReadDxfFile(MakeSample("R2018"));
    AcDbDatabase& database = *drawing.database;
    // Copies the whole model space into itself, so each original stands next to its copy in the
    // saved file.
    database.deepCloneObjects(Peek<AcDbBlockTableRecord>(database.modelSpaceId())->entityIds(),
                              database.modelSpaceId());
    const CString path = Save(database);
    // A handle used twice would be renumbered on reading, with a warning that contains 句柄.
    EXPECT_THAT(AllWarnings(ReadDxfFile(path)), Not(HasSubstr("句柄")));
    EXPECT_TRUE(
        PassesAudit(path, "assert [a.dxf.text for r in msp.query('INSERT') for a in r.attribs] == ['M1', 'M1']"));
}

TEST_F(DxfTest, NewDrawingIsCompleteAndKeepsOnlyTheAnonymousBlocksInUse) {
    AcDbDatabase database, symbol;
    symbol.appendToModelSpace(std::make_unique<AcDbCircle>(AcGePoint3d(), 100000));
    // This block gets no reference and must be missing from the file; the second one, *U2, is in
    // use.
    database.insert("*U", symbol);
    const AcDbObjectId used =
        database.appendToModelSpace(std::make_unique<AcDbBlockReference>(AcGePoint3d(), database.insert("*U", symbol)));
    database.layerTable().findOrAdd("供水");
    database.setVariable("CLAYER", {0, "供水"});

    const CString path = Save(database);
    // Version, current layer and units must be written although the database never came from a
    // file.
    EXPECT_TRUE(PassesAudit(path,
                            "assert (doc.dxfversion, doc.header['$CLAYER'], doc.units) == ('AC1027', '供水', 4)\n"
                            "assert [b.name for b in doc.blocks if b.name.startswith('*U')] == ['*U2']"));
    const std::string bytes = ReadWholeFile(path).bytes;
    for (const char* wanted : {"\nLAYOUT\n", "\nVPORT\n", "\nUCS\n", "ACAD_PLOTSTYLENAME", "ACAD_GROUP"})
        EXPECT_THAT(bytes, HasSubstr(wanted));

    const DxfReadResult again = ReadDxfFile(path);
    // Here the only reference is erased, yet the block stays: it came from a file, unlike the
    // unused one of the new drawing above.
    EraseObject(again.database->getAcDbObjectId(used.handle()));
    EXPECT_THAT(WriteDxf(*again.database), HasSubstr("*U2"));
}

TEST_F(DxfTest, LibraryDrawingIsFoundByItsDwgNameAndReadAgainWhenItChanges) {
    const CString file = m_home.Path("Valve.dxf");
    CString error;
    // The file does not exist yet. The message has to name the drawing as it was asked for.
    EXPECT_FALSE(ReadLibraryDrawing(m_home.Path("valve.dwg"), &error));
    EXPECT_THAT(error.ToUtf8(), HasSubstr("valve.dwg"));

    ASSERT_TRUE(SaveWholeFile(file, FileOf("0|POINT")));
    // The file is found although the request has another extension and a small first letter.
    const auto first = ReadLibraryDrawing(m_home.Path("valve.dwg"));
    // Both names lead to the same drawing in memory, so it is not read twice.
    EXPECT_EQ(first, ReadLibraryDrawing(file));
    // The cached drawing must not be handed out once the file has changed.
    ASSERT_TRUE(SaveWholeFile(file, FileOf("0|POINT 0|POINT")));
    EXPECT_THAT(OfType(*ReadLibraryDrawing(file), "POINT"), SizeIs(2));
}

// Saved in a user's folder whose path is longer than the system takes whole, it is read from there as it was saved,
// and read again once it has changed.
TEST_F(DxfTest, ALibraryDrawingInAUsersFolderOfALongPathIsReadAndReadAgainWhenItChanges) {
    // The folder comes from the environment, so it has to be set before the first path is asked
    // for.
    setenv("TALMIRO_HOME", m_home.LongPath().ToUtf8().c_str(), 1);
    ASSERT_TRUE(SaveDataFile(NT::GetInstallPath() + "Own/Valve.dxf", FileOf("0|POINT")));
    // Here the folder's name differs in case too, Own against own.
    const auto drawing = ReadLibraryDrawing(NT::GetInstallPath() + "own/valve.dwg");
    ASSERT_TRUE(SaveDataFile(NT::GetInstallPath() + "Own/Valve.dxf", FileOf("0|POINT 0|POINT")));
    const auto changed = ReadLibraryDrawing(NT::GetInstallPath() + "own/valve.dwg");
    // Restored ahead of the assertions, since a failing ASSERT leaves the test at once and later
    // tests would inherit the long path.
    setenv("TALMIRO_HOME", m_home.Path("").ToUtf8().c_str(), 1);
    ASSERT_TRUE(drawing && changed);
    // The first result is still held and keeps its one point: reading again makes a new drawing
    // instead of changing the one in use.
    EXPECT_THAT(OfType(*drawing, "POINT"), SizeIs(1));
    EXPECT_THAT(OfType(*changed, "POINT"), SizeIs(2));
}

}  // namespace
