/*
 * Supplies the drawings that the product tests work on and a textual form in which two drawings
 * can be compared. PlayExample feeds a script to the working drawing; DrawEveryExample does so for
 * each example, keeps the results as separate databases and then lays them side by side in a new
 * drawing. Contents turns every entity into one line, with the fields of custom entities gathered
 * by FieldText.
 */
#include "tests/product/Building.h"

#include "platform/base/TextFiles.h"
#include "platform/drawing/KyDbEntity.h"
#include "platform/dxf/Dxf.h"
#include "platform/editor/Session.h"

namespace {

constexpr double kSheetPitch = 50000;

void CopySheet(const AcDbDatabase& sheet, const AcGeVector3d& offset) {
    AcDbDatabase& drawing = WorkingDatabase();
    const AcDbObjectIdArray ids = sheet.entitiesOfClass(AcDbEntity::desc());
    const AcDbIdMapping clones = drawing.deepCloneObjects(ids, drawing.modelSpaceId());
    for (AcDbObjectId id : ids)
        OpenForWrite<AcDbEntity>(clones.at(id))->transformBy(AcGeMatrix3d::translation(offset));
}

CString Text(const AcGePoint3d& point) {
    // Adding 0.0 turns a negative zero into a plain one. Without it -0.001 would print as -0.00
    // and differ from 0.00.
    const auto rounded = [](double value) { return std::round(value * 100) / 100 + 0.0; };
    return Format("(%.2f,%.2f,%.2f)", rounded(point.x), rounded(point.y), rounded(point.z));
}

// Receives the fields of a custom entity one at a time and appends each as " name=value". An
// object id becomes its handle, or nothing when it is not live.
class FieldText : public FieldTable {
public:
    CString text;

private:
    void Visit(const std::string& name, int& value) override { Add(name, Format("%d", value)); }
    // %g keeps six significant digits, so smaller differences between two drawings do not show in
    // Contents.
    void Visit(const std::string& name, double& value) override { Add(name, Format("%g", value)); }
    void Visit(const std::string& name, CString& value) override { Add(name, value); }
    void Visit(const std::string& name, AcGePoint3d& value) override { Add(name, Text(value)); }
    void Visit(const std::string& name, AcDbObjectId& id) override {
        Add(name, id.isLive() ? HandleToText(id.handle()) : "");
    }

    void Add(const std::string& name, const CString& value) { text += Format(" %s=%s", name, value); }
};

}  // namespace

// Each script with the plan on which it is played.
const std::vector<Building::Example>& Building::Examples() {
    static const std::vector<Example> examples = {
        {"apartment.dxf", "floor-heating.scr"},  {"apartment.dxf", "radiators.scr"},
        {"apartment.dxf", "multi-split.scr"},    {"line-drawn.dxf", "drafting.scr"},
        {"apartment.dxf", "fan-coils.scr"},      {nullptr, "riser-diagram.scr"},
        {"line-drawn.dxf", "material-list.scr"},
    };
    return examples;
}

Building::Building() {
    std::filesystem::current_path(HomePath("").ToUtf8());
}

void Building::DrawEveryExample() {
    std::vector<DxfReadResult> sheets;
    for (const auto& [plan, script] : Examples()) {
        plan ? Open(EXAMPLES_FOLDER + CString(plan)) : NewDrawing();
        PlayExample(script);
        // Writing and reading back gives a database of its own, which stays when the next example
        // replaces the working drawing.
        sheets.push_back(ReadDxf(WriteDxf(WorkingDatabase()), "sheet"));
    }
    NewDrawing();
    for (size_t i = 0; i < sheets.size(); ++i)
        Call([&] { CopySheet(*sheets[i].database, {i * kSheetPitch, 0}); });
}

void Building::PlayExample(const CString& script) {
    CStringArray lines;
    // A failed ASSERT leaves only this method; the caller goes on with the drawing as it is.
    ASSERT_TRUE(NT::ReadTextFile(EXAMPLES_FOLDER + script, lines)) << script;
    RunLines(lines);
}

CStringArray Building::Contents(const AcDbDatabase& drawing) {
    CStringArray lines;
    for (const AcDbObjectId id : drawing.entitiesOfClass(AcDbEntity::desc())) {
        const AcDbEntity* entity = Peek<AcDbEntity>(id);
        const AcDbExtents box = entity->getGeomExtents();
        FieldText fields;
        // The cast is null for entities of other classes, which then have no fields in their line.
        // VisitFields hands out references that may be written, hence the const_cast; FieldText
        // only reads them.
        if (const auto* custom = KyDbEntity::cast(entity))
            const_cast<KyDbEntity*>(custom)->VisitFields(fields);
        for (const resbuf& item : entity->xData())
            fields.text += " " + item.AsText();
        // The handle comes first, so an entity that looks the same under another handle counts as
        // a difference.
        lines.push_back(Format("%s %s %s %d %s %s%s", HandleToText(entity->handle()), entity->dxfName(),
                               entity->layer(), entity->colorIndex(), Text(box.minPoint()), Text(box.maxPoint()),
                               fields.text));
    }
    return lines;
}

CStringArray Building::DrawingCommands() {
    const CStringArray others = {"KNT_SYSCALCULATE", "U", "UNDO", "REDO", "TESTCALL"};
    CStringArray names;
    for (const KyCmdTable& command : AllCommands()) {
        if (std::find(others.begin(), others.end(), CString(command.name)) == others.end())
            names.push_back(command.name);
    }
    return names;
}
