/*
 * Writes the header variables and the CLASS records by merging what the source file had with what
 * the database and the save now hold. Variables follow the file's order, with current values, and
 * those only the database knows come after them. Classes are copied from the file first, then come
 * those of the types added on the way. Both functions read state that the other writers fill, the
 * handle seed and addedTypes, so a call made too early would miss handles or classes.
 */
#include "platform/dxf/write/HeaderWriter.h"

#include <algorithm>

#include "platform/dxf/tags/RecordTags.h"
#include "platform/dxf/tags/TagWriter.h"

namespace dxf {
namespace {

constexpr int kMillimetres = 4;

// For a variable that the file did not have.
short CodeOfNew(const CString& name, const resbuf& value) {
    // Asked before the value's type, which would give the wrong code for some: a text such as
    // CLAYER would get 1 instead of 8, and an integer for CELWEIGHT 70 instead of 370.
    static const std::map<CString, short> kCodes = {
        {"CLAYER", 8},   {"TEXTSTYLE", 7},  {"CELTYPE", 6},   {"DIMSTYLE", 2},  {"CECOLOR", 62},   {"CELWEIGHT", 370},
        {"LTSCALE", 40}, {"CELTSCALE", 40}, {"DIMSCALE", 40}, {"TEXTSIZE", 40}, {"LWDISPLAY", 290}};
    if (const auto known = kCodes.find(name); known != kCodes.end())
        return known->second;
    if (std::holds_alternative<int>(value.value))
        return 70;
    if (std::holds_alternative<double>(value.value))
        return 40;
    return std::holds_alternative<AcGePoint3d>(value.value) ? 10 : 1;
}

std::map<CString, resbuf> VariablesToSave(const SaveContext& context) {
    std::map<CString, resbuf> variables = context.database().variables();
    std::erase_if(variables,
                  [](const auto& variable) { return std::holds_alternative<std::monostate>(variable.second.value); });
    // WriteHeader writes these three itself; left in, they would appear twice.
    variables.erase("ACADVER");
    variables.erase("HANDSEED");
    variables.erase("DWGCODEPAGE");
    // A drawing that came from no file is taken as metric. The insert leaves values that the
    // database already has.
    if (!context.database().source())
        variables.insert({{"INSUNITS", {70, kMillimetres}}, {"MEASUREMENT", {70, 1}}});
    return variables;
}

struct StandardClass {
    std::string_view type, name;
};

constexpr StandardClass kStandardClasses[] = {{"ACDBDICTIONARYWDFLT", "AcDbDictionaryWithDefault"},
                                              {"ACDBPLACEHOLDER", "AcDbPlaceHolder"},
                                              {"LAYOUT", "AcDbLayout"}};

const Record* ClassOf(const SourceFile& file, std::string_view type) {
    const auto found = std::ranges::find_if(file.classes, [&](const Record* record) {
        return RecordTags(*record, RecordKind::Object).Body().Word(1) == type;
    });
    return found == file.classes.end() ? nullptr : *found;
}

void CopyClass(TagWriter& out, const Record& record) {
    constexpr int kInstanceCount = 91;
    TagScanner scanner(record.text);
    for (Tag tag; scanner.Next(tag);) {
        // The count is left out before R2004; all other tags are copied from the record's own
        // dialect.
        if (tag.code != kInstanceCount || out.dialect().version >= kR2004)
            out.Copy(tag, record.file->dialect);
    }
}

}  // namespace

void WriteHeader(const SaveContext& context, bool usesGbk, std::string& text) {
    const SourceFile& file = context.file();
    TagWriter out(text, context.dialect());
    out.Raw(kVariable, "$ACADVER").Text(1, Format("AC%d", out.dialect().version));
    const std::string_view codePage = file.VariableNamed("$DWGCODEPAGE").Word(3);
    // A file in ANSI_1252 keeps that name until the text needs GBK, and then becomes ANSI_936, as
    // does one that named no code page.
    const bool becameGbk = usesGbk && CodePageFromName(codePage) != kCodePageGbk;
    out.Raw(kVariable, "$DWGCODEPAGE").Raw(3, codePage.empty() || becameGbk ? "ANSI_936" : codePage);
    out.Raw(kVariable, "$HANDSEED").Handle(kHandle, context.handseed());

    const std::map<CString, resbuf> variables = VariablesToSave(context);
    std::set<CString> written;
    for (const auto& [name, tags] : file.header) {
        // The file writes $LTSCALE where the database has LTSCALE. A variable that the database
        // lacks or holds without a value is dropped here, and so are the three written above.
        const auto variable = name.starts_with('$') ? variables.find(CString(name.substr(1)).Upper()) : variables.end();
        if (variable == variables.end() || tags.empty())
            continue;
        out.Raw(kVariable, name);
        // Custom properties come under one name again and again; the database has one of them.
        const bool repeats = name.starts_with("$CUSTOMPROPERTY");
        // An unchanged value is copied from its tags instead of being formatted anew.
        if (repeats || TagList(tags, file.dialect).Values().front() == variable->second) {
            for (const Tag& tag : tags)
                out.Copy(tag, file.dialect);
        } else if (TypeOfCode(tags.front().code) == ValueType::Point && tags.size() == 2) {
            // Two tags mean a point without z, which has to stay so.
            out.Point2d(tags.front().code, variable->second.AsPoint());
        } else {
            out.Value({static_cast<short>(tags.front().code), variable->second.value});
        }
        // Kept under the database's name, so that the loop below adds only what the file did not
        // have.
        written.insert(variable->first);
    }
    for (const auto& [name, value] : variables) {
        if (!written.contains(name))
            out.Text(kVariable, "$" + name).Value({CodeOfNew(name, value), value.value});
    }
}

void WriteClasses(const SaveContext& context, std::string& text) {
    TagWriter out(text, context.dialect());
    for (const Record* record : context.file().classes)
        CopyClass(out, *record);
    for (const auto& [type, origin] : context.addedTypes) {
        // The file's own class was copied above, and a second one for the type would be a
        // duplicate.
        if (ClassOf(context.file(), type))
            continue;
        // A type brought from another file takes its class from there. One with a null origin,
        // such as LAYOUT, is looked up in kStandardClasses, and a type found in neither place gets
        // no record.
        if (const Record* record = origin ? ClassOf(*origin, type) : nullptr) {
            CopyClass(out, *record);
        } else if (const auto* known = std::ranges::find(kStandardClasses, type, &StandardClass::type);
                   known != std::end(kStandardClasses)) {
            out.Raw(kType, "CLASS").Raw(1, type).Raw(kName, known->name).Raw(3, kOwnApplication).Int(90, 0);
            if (out.dialect().version >= kR2004)
                out.Int(91, 0);
            out.Int(280, 0).Int(281, 0);
        }
    }
}

}  // namespace dxf
