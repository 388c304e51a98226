/*
 * Helpers shared by the DXF tests: some run Python scripts on files in the scratch folder, the
 * others build DXF text from a shorthand and pick warnings or entities out of a result.
 */
#include "tests/platform/dxf/DxfTest.h"

CString DxfTest::MakeSample(const CString& version) {
    const CString path = m_home.Path(version + ".dxf");
    EXPECT_TRUE(RunPython({SCRIPT_FOLDER "make_sample.py", version, path}));
    return path;
}

CString DxfTest::Save(const AcDbDatabase& database) {
    // The name is fixed, so each call in a test replaces the file saved before.
    const CString path = m_home.Path("saved.dxf");
    EXPECT_EQ(SaveDxfFile(database, path), std::nullopt);
    return path;
}

testing::AssertionResult DxfTest::LostNothing(const CString& original, const CString& saved) {
    return RunPython({SCRIPT_FOLDER "compare.py", original, saved});
}

std::string Tags(const CString& shorthand) {
    // A space separates tags, so a value cannot contain one. Repeated spaces are skipped, which
    // lets FileOf join empty parts.
    CString text = Join(shorthand.SplitSkippingEmpty(" "), "\n") + "\n";
    text.Replace("|", "\n");
    return text.ToUtf8();
}

std::string FileOf(const CString& entities, const CString& blocks) {
    return Tags("0|SECTION 2|BLOCKS " + blocks + " 0|ENDSEC 0|SECTION 2|ENTITIES " + entities + " 0|ENDSEC 0|EOF");
}

std::string AllWarnings(const DxfReadResult& result) {
    return Join(result.warnings, "\n").ToUtf8();
}

AcDbObjectIdArray OfType(const AcDbDatabase& database, const CString& dxfName) {
    return database.entitiesOfType([&](const CString& name) { return name == dxfName; });
}
