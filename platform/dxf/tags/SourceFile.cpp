/*
 * Finds a header variable by its exact name; the first of several with one name wins.
 */
#include "platform/dxf/tags/SourceFile.h"

#include <algorithm>

namespace dxf {

TagList SourceFile::VariableNamed(std::string_view name) const {
    const auto found = std::ranges::find(header, name, &Variable::name);
    return {found == header.end() ? std::span<const Tag>() : found->tags, dialect};
}

}  // namespace dxf
