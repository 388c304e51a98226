/*
 * Finds a linetype in the drawing or, failing that, reads its two-line entry from the linetype
 * file and adds it to the table. A file entry is parsed only once its heading matches the name.
 */
#include "platform/drawing/Linetypes.h"

#include "platform/base/Numbers.h"
#include "platform/base/Paths.h"
#include "platform/base/TextFiles.h"
#include "platform/drawing/AcDbDatabase.h"

namespace {

// From the lines "*NAME,description" and "A,length,length,..."; null when they are malformed.
std::unique_ptr<AcDbLinetypeTableRecord> ParseLinetype(const CString& heading, const CString& pattern) {
    const CStringArray items = pattern.Split(",");
    if (items.empty() || items.front() != "A")
        return nullptr;
    std::vector<double> dashes;
    for (const CString& item : std::span(items).subspan(1)) {
        const std::optional<double> length = ParseDouble(item);
        if (!length)
            return nullptr;
        dashes.push_back(*length);
    }
    const int comma = heading.Find(u',');
    // For "*DASHED,__ __" the comma is at 7, so Mid(1, 6) gives "DASHED". The record takes the
    // file's spelling, not the caller's.
    auto linetype = std::make_unique<AcDbLinetypeTableRecord>(heading.Mid(1, comma - 1));
    linetype->setComments(heading.Mid(comma + 1));
    linetype->setDashes(std::move(dashes));
    return linetype;
}

}  // namespace

AcDbObjectId LoadLinetype(AcDbDatabase& database, const CString& name) {
    if (const AcDbObjectId present = database.linetypeTable().getAt(name))
        return present;
    CStringArray lines;
    NT::ReadTextFile(NT::GetDataPath() + "Linetypes.lin", lines);
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        // The comma keeps "DASH" from matching "DASHED", and guarantees ParseLinetype a comma to
        // split at.
        if (!lines[i].Upper().StartsWith("*" + name.Upper() + ","))
            continue;
        // A malformed entry does not end the search; a later one of the same name may still serve.
        if (auto linetype = ParseLinetype(lines[i], lines[i + 1]))
            return database.linetypeTable().add(std::move(linetype));
    }
    return {};
}
