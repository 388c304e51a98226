#pragma once

#include "platform/base/Wildcard.h"
#include "platform/drawing/AcDbEntity.h"

// A selection filter, read once to be tried on many entities.
class EntityFilter {
public:
    explicit EntityFilter(const ResBufList& items);

    bool Passes(const AcDbEntity& entity) const { return m_root.Passes(entity); }
    // False when no entity of this type can pass.
    bool MayPassType(const CString& dxfName) const { return m_root.MayPassType(dxfName); }

private:
    struct Node {
        enum class Kind { And, Or, Not, Test };

        Kind kind;
        std::vector<Node> operands;
        resbuf wanted;
        std::optional<WildcardPattern> pattern;              // when a text is wanted
        mutable std::unordered_map<CString, bool> verdicts;  // on the types or layers met so far

        bool Passes(const AcDbEntity& entity) const;
        bool MayPassType(const CString& dxfName) const;
        bool PassesTest(const AcDbEntity& entity) const;
        bool Accepts(const resbuf& value) const;
        bool AcceptsName(const CString& name) const;
    };

    // Consumes the items up to the group's closing bracket.
    static Node ReadGroup(Node::Kind kind, std::span<const resbuf>& items);

    Node m_root;
};
