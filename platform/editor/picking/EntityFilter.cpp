/*
 * Builds a tree of groups and tests from a flat list of filter items and checks entities against
 * it. ReadGroup makes the tree by recursion, Passes walks it for an entity, and MayPassType judges
 * by the type name alone. Leaves compare through Accepts, with text matched as a pattern and other
 * values as numbers.
 */
#include "platform/editor/picking/EntityFilter.h"

EntityFilter::EntityFilter(const ResBufList& items) {
    std::span<const resbuf> rest(items);
    m_root = ReadGroup(Node::Kind::And, rest);
}

// The span is shared by reference: a nested call uses up its items and the closing operator, and
// the outer group goes on behind them. "<OR", two type names, "OR>" and a layer become an And of
// one Or group and one layer test.
EntityFilter::Node EntityFilter::ReadGroup(Node::Kind kind, std::span<const resbuf>& items) {
    Node group{kind};
    while (!items.empty()) {
        const resbuf& item = items.front();
        items = items.subspan(1);
        if (item.restype == AcDb::kDxfOperator) {
            const CString bracket = item.AsText().Upper();
            if (!bracket.StartsWith("<"))
                break;
            const Node::Kind inner = bracket == "<OR"    ? Node::Kind::Or
                                     : bracket == "<NOT" ? Node::Kind::Not
                                                         : Node::Kind::And;
            group.operands.push_back(ReadGroup(inner, items));
        } else if (item.restype != AcDb::kDxfXDataStart) {
            // The item that opens extended data adds no test of its own; the items after it are
            // tested in the same group.
            Node& test = group.operands.emplace_back(Node{Node::Kind::Test, {}, item});
            if (std::holds_alternative<CString>(item.value))
                test.pattern.emplace(item.AsText());
        }
    }
    return group;
}

bool EntityFilter::Node::Passes(const AcDbEntity& entity) const {
    const auto passes = [&](const Node& operand) { return operand.Passes(entity); };
    // A group without operands passes everything as And or Not, and nothing as Or, so an empty
    // filter accepts each entity.
    switch (kind) {
        case Kind::And: return std::ranges::all_of(operands, passes);
        case Kind::Or: return std::ranges::any_of(operands, passes);
        case Kind::Not: return std::ranges::none_of(operands, passes);
        case Kind::Test: break;
    }
    return PassesTest(entity);
}

// False means that no entity of this type can pass; true only means that it must still be checked
// with Passes.
bool EntityFilter::Node::MayPassType(const CString& dxfName) const {
    const auto mayPass = [&](const Node& operand) { return operand.MayPassType(dxfName); };
    if (kind == Kind::And)
        return std::ranges::all_of(operands, mayPass);
    if (kind == Kind::Or)
        return std::ranges::any_of(operands, mayPass);
    // Not always answers true: that its operand may pass does not say that it will. Tests of other
    // codes cannot be judged from the type name.
    return kind == Kind::Not || wanted.restype != AcDb::kDxfStart || (pattern && pattern->Matches(dxfName));
}

bool EntityFilter::Node::PassesTest(const AcDbEntity& entity) const {
    const short code = wanted.restype;
    switch (code) {
        case AcDb::kDxfStart: return AcceptsName(entity.dxfName());
        case AcDb::kDxfLayerName: return AcceptsName(entity.layer());
        case AcDb::kDxfLinetypeName: return Accepts({code, entity.linetype()});
        case AcDb::kDxfColor: return Accepts({code, entity.colorIndex()});
    }
    // Extended data may hold several items with the same code; one that fits is enough.
    if (code >= AcDb::kDxfXdAsciiString)
        return std::ranges::any_of(entity.xData(),
                                   [&](const resbuf& item) { return item.restype == code && Accepts(item); });
    const std::optional<resbuf> value = entity.filterValue(code);
    // An entity that has no value for the code fails the test.
    return value && Accepts(*value);
}

bool EntityFilter::Node::Accepts(const resbuf& value) const {
    return pattern ? pattern->Matches(value.AsText()) : wanted.AsReal() == value.AsReal();
}

bool EntityFilter::Node::AcceptsName(const CString& name) const {
    // The name alone is enough as the key, since each node holds one test. A pattern is thus
    // matched once for each distinct name, however many entities share it.
    const auto [verdict, isNew] = verdicts.try_emplace(name);
    if (isNew)
        verdict->second = Accepts({wanted.restype, name});
    return verdict->second;
}
