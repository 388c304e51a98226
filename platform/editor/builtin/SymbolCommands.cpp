#include <filesystem>

#include "platform/base/Numbers.h"
#include "platform/base/Paths.h"
#include "platform/base/Wildcard.h"
#include "platform/drawing/Entities.h"
#include "platform/drawing/Units.h"
#include "platform/dxf/Dxf.h"
#include "platform/editor/Screen.h"
#include "platform/editor/builtin/Asking.h"
#include "platform/editor/builtin/BuiltinCommands.h"

// LAYER and INSERT.

namespace {

using Layer = AcDbLayerTableRecord;

// The names of one table of the drawing, and those that the modules can add to it.
class NameOffers {
public:
    void Add(NameOffer offer) {
        if (std::ranges::find(m_offers, offer.list, &NameOffer::list) == m_offers.end())
            m_offers.push_back(offer);
    }

    AcDbObjectId FindOrCreate(const AcDbSymbolTable& table, const CString& name) const {
        AcDbObjectId id = table.getAt(name);
        for (auto offer = m_offers.begin(); !id && offer != m_offers.end(); ++offer)
            id = offer->create(name);
        return id;
    }

    void PrintMissingFrom(const AcDbSymbolTable& table) const {
        CStringArray names;
        for (const NameOffer& offer : m_offers)
            std::ranges::copy_if(offer.list(), std::back_inserter(names),
                                 [&](const CString& name) { return !table.has(name); });
        if (!names.empty())
            PrintLine("还可使用: " + Join(names, ", "));
    }

private:
    std::vector<NameOffer> m_offers;
};

NameOffers g_layerOffers;
NameOffers g_blockOffers;

struct LayerSwitch {
    const char* keyword;
    const char* verb;
    void (Layer::*set)(bool);
    bool value;
};

constexpr LayerSwitch kLayerSwitches[] = {
    {"ON", "打开", &Layer::setIsOff, false},       {"OFF", "关闭", &Layer::setIsOff, true},
    {"Freeze", "冻结", &Layer::setIsFrozen, true}, {"Thaw", "解冻", &Layer::setIsFrozen, false},
    {"LOck", "锁定", &Layer::setIsLocked, true},   {"Unlock", "解锁", &Layer::setIsLocked, false},
};

AcDbSymbolTable& Layers() {
    return WorkingDatabase().layerTable();
}

void ListLayers() {
    for (const AcDbObjectId id : Layers().ids()) {
        const Layer& layer = *Peek<Layer>(id);
        PrintLine(Format("%s  颜色 %d  线型 %s%s%s%s", layer.getName(), layer.colorIndex(), layer.linetype(),
                         layer.isOff() ? "  关" : "", layer.isFrozen() ? "  冻结" : "",
                         layer.isLocked() ? "  锁定" : ""));
    }
    g_layerOffers.PrintMissingFrom(Layers());
    PrintLine("当前图层: " + WorkingDatabase().clayer());
}

const Layer* ObtainLayer(const CString& name, bool mayInvent) {
    AcDbObjectId id = g_layerOffers.FindOrCreate(Layers(), name);
    if (!id && mayInvent)
        id = Layers().add(std::make_unique<Layer>(name));
    if (!id)
        PrintLine(Format(mayInvent ? "图层名 \"%s\" 无效。" : "找不到图层 \"%s\"。", name));
    return Peek<Layer>(id);
}

void AddLayers() {
    for (const CString& name : AskName("\n输入新图层的名称列表: ").value_or("").SplitSkippingEmpty(","))
        ObtainLayer(name.Trimmed(), true);
}

void SetCurrentLayer(bool mayInvent) {
    const std::optional<CString> name = AskName("\n输入要置为当前的图层名: ");
    const Layer* layer = name ? ObtainLayer(*name, mayInvent) : nullptr;
    if (layer && acedSetVar("CLAYER", layer->getName()) != RTNORM)
        PrintLine("冻结的图层不能置为当前。");
}

// Asks for names, with wildcards; Enter means the current layer.
void ChangeLayers(const CString& verb, const std::function<void(Layer&)>& change) {
    const CString current = WorkingDatabase().clayer();
    CString names;
    if (acedGetString(true, Format("\n输入要%s的图层名列表 <%s>: ", verb, current), names) != RTNORM)
        return;
    const WildcardPattern pattern(names.Trim().IsEmpty() ? EscapeWildcards(current) : names);
    bool found = false;
    for (const AcDbObjectId id : Layers().ids()) {
        const CString name = Peek<Layer>(id)->getName();
        if (pattern.Matches(name) || name.EqualsNoCase(names)) {
            change(*OpenForUpkeep<Layer>(id));
            found = true;
        }
    }
    if (!found)
        PrintLine("找不到匹配的图层。");
}

void SwitchLayers(const LayerSwitch& option) {
    ChangeLayers(option.verb, [&](Layer& layer) {
        if (option.set == &Layer::setIsFrozen && option.value &&
            layer.getName().EqualsNoCase(WorkingDatabase().clayer()))
            PrintLine("不能冻结当前图层。");
        else
            (layer.*option.set)(option.value);
    });
}

void ColorLayers() {
    int color = 0;
    if (acedGetInt("\n输入颜色号 (1-255): ", color) != RTNORM)
        return;
    if (color <= kColorByBlock || color >= kColorByLayer)
        return PrintLine("颜色号必须在 1 到 255 之间。");
    ChangeLayers("改变颜色", [&](Layer& layer) {
        layer.setColorIndex(color);
        layer.setTrueColor(kNoTrueColor);
    });
}

void ListBlocks() {
    const AcDbSymbolTable& blocks = WorkingDatabase().blockTable();
    CStringArray names;
    for (const AcDbObjectId id : blocks.ids()) {
        if (const CString& name = Peek<AcDbBlockTableRecord>(id)->getName(); !name.StartsWith("*"))
            names.push_back(name);
    }
    PrintLine("图中的块: " + Join(names, ", "));
    g_blockOffers.PrintMissingFrom(blocks);
}

struct ObtainedBlock {
    AcDbObjectId id;
    double unitRatio = 1;  // of a drawing file in other units than this drawing's
};

// A block of the drawing, one that a module offers, or a drawing file.
ObtainedBlock ObtainBlock(const CString& name) {
    AcDbDatabase& drawing = WorkingDatabase();
    if (name.StartsWith("*"))
        return {};
    if (const AcDbObjectId block = g_blockOffers.FindOrCreate(drawing.blockTable(), name))
        return {block};
    CString error;
    const std::shared_ptr<const AcDbDatabase> file = ReadLibraryDrawing(name, &error);
    if (!file) {
        // A drawing that is there but cannot be read (too large, a device) says why; a name of no file is a block
        // that is not found.
        std::error_code unknown;
        if (std::filesystem::exists(ResolveFile(name).value_or(name).ToUtf8(), unknown))
            PrintLine(error + "。");
        return {};
    }
    const AcDbObjectId known = drawing.blockTable().getAt(FileStemOf(name));
    return {known ? known : drawing.insert(FileStemOf(name), *file), UnitRatio(*file, drawing)};
}

}  // namespace

void OfferLayers(NameOffer offer) {
    g_layerOffers.Add(offer);
}

void OfferBlocks(NameOffer offer) {
    g_blockOffers.Add(offer);
}

void EditLayers() {
    while (const std::optional<CString> option = AskKeyword(
               "\n输入选项 [?/生成(M)/设置(S)/新建(N)/开(ON)/关(OFF)/颜色(C)/冻结(F)/解冻(T)/锁定(LO)/解锁(U)]: ",
               "? Make Set New ON OFF Color Freeze Thaw LOck Unlock")) {
        if (*option == "?")
            ListLayers();
        else if (*option == "Make" || *option == "Set")
            SetCurrentLayer(*option == "Make");
        else if (*option == "New")
            AddLayers();
        else if (*option == "Color")
            ColorLayers();
        else
            SwitchLayers(*std::ranges::find(kLayerSwitches, *option, &LayerSwitch::keyword));
    }
}

void InsertBlock() {
    std::optional<CString> name;
    while ((name = AskName("\n输入块名或 [?]: ")) == "?")
        ListBlocks();
    if (!name)
        return;
    const auto [block, unitRatio] = ObtainBlock(*name);
    if (!block)
        return PrintLine(Format("找不到块 \"%s\"。", *name));
    if (unitRatio != 1)
        PrintLine(Format("所插入图形的单位与本图不同，按 %s 倍插入。", ExactText(unitRatio)));

    const auto referenceAt = [&](const AcGePoint3d& point, double x = 1, double y = 1) {
        auto reference = std::make_unique<AcDbBlockReference>(point, block);
        reference->setScaleFactors(AcGeVector3d(x, y, std::abs(x)) * unitRatio);
        return reference;
    };
    ShapeJig jig("\n指定插入点: ", {}, {}, referenceAt);
    if (jig.drag() != AcEdJig::kNormal)
        return;
    const std::optional<double> x = AskNumber("输入 X 比例因子", 1, RSG_NOZERO);
    const std::optional<double> y = x ? AskNumber("输入 Y 比例因子", *x, RSG_NOZERO) : std::nullopt;
    const std::optional<double> rotation = y ? AskRotation(jig.Point()) : std::nullopt;
    if (!rotation)
        return;
    auto reference = referenceAt(jig.Point(), *x, *y);
    reference->setRotation(*rotation);
    AddFromUcs(std::move(reference));
}
