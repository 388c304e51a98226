/*
 * Builds table records and objects for the drawing from the tags of one record, choosing the class
 * by the type name. A table type that is not tested for becomes an application record, and an
 * unknown object a proxy, so neither reader fails on its type. Nothing is kept between calls, and
 * XData is attached by a separate one.
 */
#include "platform/dxf/read/ObjectReader.h"

#include "platform/dxf/tags/Flags.h"

namespace dxf {
namespace {

std::unique_ptr<AcDbLayerTableRecord> NewLayer(const TagList& body) {
    auto layer = std::make_unique<AcDbLayerTableRecord>(body.Text(kName));
    // The sign says whether the layer is off: -3 gives colour 3 and off. Without code 62 the
    // foreground colour is used, and values beyond the range are clamped to it.
    const int color = std::clamp(body.Int(62, kColorForeground), -kColorByLayer, kColorByLayer);
    layer->setColorIndex(std::abs(color));
    layer->setIsOff(color < 0);
    if (body.Has(420))
        layer->setTrueColor(body.Int(420) & 0xFFFFFF);
    if (!body.Word(6).empty())
        layer->setLinetype(body.Text(6));
    layer->setLineWeight(body.Int(370, kLineWeightDefault));
    layer->setIsFrozen(body.Int(kFlags) & kLayerFrozen);
    layer->setIsLocked(body.Int(kFlags) & kLayerLocked);
    // A layer without code 290 is plotted.
    layer->setIsPlottable(body.Int(290, 1));
    return layer;
}

std::unique_ptr<AcDbLinetypeTableRecord> NewLinetype(const TagList& body) {
    auto linetype = std::make_unique<AcDbLinetypeTableRecord>(body.Text(kName));
    linetype->setComments(body.Text(3));
    linetype->setDashes(body.AllReals(49));
    return linetype;
}

std::unique_ptr<AcDbTextStyleTableRecord> NewTextStyle(const TagList& body) {
    auto style = std::make_unique<AcDbTextStyleTableRecord>(body.Text(kName));
    style->setFileName(body.Text(3));
    style->setBigFontFileName(body.Text(4));
    style->setTextSize(body.Real(40));
    style->setXScale(body.Real(41, 1));
    style->setObliquingAngle(body.Angle(50));
    return style;
}

std::unique_ptr<AcDbXrecord> NewXrecord(const TagList& body) {
    ResBufList data = (body.Has(kSubclass) ? body.After(kSubclass, "") : body).Values();
    constexpr int kCloningFlag = 280;
    // From R2000 on a leading code 280 is the record's cloning flag, not data; one further on
    // stays, as does one in an older file.
    if (!data.empty() && data.front().restype == kCloningFlag && body.dialect().version >= kR2000)
        data.erase(data.begin());
    auto record = std::make_unique<AcDbXrecord>();
    record->setFromRbChain(std::move(data));
    return record;
}

}  // namespace

std::unique_ptr<AcDbSymbolTableRecord> ReadTableEntry(std::string_view type, const TagList& body) {
    if (type == "LAYER")
        return NewLayer(body);
    if (type == "LTYPE")
        return NewLinetype(body);
    if (type == "STYLE")
        return NewTextStyle(body);
    if (type == "DIMSTYLE")
        return std::make_unique<AcDbDimStyleTableRecord>(body.Text(kName));
    return std::make_unique<AcDbRegAppTableRecord>(body.Text(kName));
}

std::unique_ptr<AcDbObject> ReadObject(std::string_view type, const TagList& body) {
    if (type == "DICTIONARY")
        return std::make_unique<AcDbDictionary>();
    if (type == "XRECORD")
        return NewXrecord(body);
    if (type == "GROUP")
        return std::make_unique<AcDbGroup>(body.Text(300), body.Int(71, 1));
    return std::make_unique<AcDbProxyObject>(type);
}

CString ReadBlockName(const TagList& body) {
    CString name = body.Text(body.Has(kName) ? kName : 3);
    // "$MODEL_SPACE" becomes "*Model_Space": both are compared without their first character and
    // without regard to case. Other names with a dollar stay as they are.
    if (name.StartsWith("$")) {  // the spaces of R12
        for (const CString space : {kModelSpace, kPaperSpace}) {
            if (name.Mid(1).EqualsNoCase(space.Mid(1)))
                return space;
        }
    }
    return name;
}

void ReadXData(const RecordTags& tags, AcDbObject& object) {
    if (tags.XData().Has(AcDb::kDxfRegAppName))
        object.setXData(tags.XData().Values());
}

}  // namespace dxf
