#pragma once

#include <memory>
#include <ranges>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/CString.h"

// A node that owns named children, kept in the order of their making. Names are compared exactly; of several
// children with one name the first is found. A child's address is stable until it is removed.
template <class Node>
class NamedTree {
public:
    const CString& GetName() const { return m_name; }
    int GetChildCount() const { return static_cast<int>(m_children.size()); }

    auto Children() const {
        return m_children | std::views::transform([](const auto& child) -> const Node& { return *child; });
    }
    auto Children() {
        return m_children | std::views::transform([](const auto& child) -> Node& { return *child; });
    }

    const Node* FindChild(const CString& name) const {
        const auto found = m_byName.find(name);
        return found == m_byName.end() ? nullptr : found->second;
    }
    Node* FindChild(const CString& name) { return const_cast<Node*>(std::as_const(*this).FindChild(name)); }

    const Node* FindPath(const CStringArray& names) const {
        auto* node = static_cast<const Node*>(this);
        for (const CString& name : names)
            node = node ? node->FindChild(name) : nullptr;
        return node;
    }
    Node* FindPath(const CStringArray& names) { return const_cast<Node*>(std::as_const(*this).FindPath(names)); }

    // Appends, also beside a child of the same name.
    Node& AddChild(const CString& name) {
        Node& child = *m_children.emplace_back(std::make_unique<Node>());
        child.m_name = name;
        m_byName.emplace(name, &child);
        return child;
    }

    Node& FindOrAddChild(const CString& name) {
        Node* child = FindChild(name);
        return child ? *child : AddChild(name);
    }

    Node& FindOrAddPath(const CStringArray& names) {
        auto* node = static_cast<Node*>(this);
        for (const CString& name : names)
            node = &node->FindOrAddChild(name);
        return *node;
    }

    // Both are true when something was removed.
    bool RemoveChild(CString name) {
        return RemoveChildrenIf([&](const Node& child) { return child.m_name == name; });
    }
    template <class Predicate>
    bool RemoveChildrenIf(Predicate predicate) {
        const bool removed = std::erase_if(m_children, [&](const auto& child) { return predicate(*child); }) > 0;
        m_byName.clear();
        for (const auto& child : m_children)
            m_byName.emplace(child->m_name, child.get());
        return removed;
    }

    void RemoveAll() {
        m_byName.clear();
        m_children.clear();
    }

private:
    CString m_name;
    std::vector<std::unique_ptr<Node>> m_children;
    std::unordered_map<CString, Node*> m_byName;
};
