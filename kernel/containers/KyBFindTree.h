#pragma once

#include <algorithm>
#include <memory>

// A node of a KyBFindTree. It stays at its address while the tree is rebalanced.
template <class T>
struct KyBTree {
    T key;
    std::unique_ptr<KyBTree> smaller;
    std::unique_ptr<KyBTree> greater;
    int height = 1;
};

// A set of keys, as a search tree in which the heights of any two sibling subtrees differ by at most one.
template <class T>
class KyBFindTree {
public:
    using Node = KyBTree<T>;

    const Node* Root() const { return m_root.get(); }

    const Node* Find(const T& key) const {
        const Node* node = Root();
        while (node && node->key != key)
            node = (node->key < key ? node->greater : node->smaller).get();
        return node;
    }

    // False, and no change, for a key that is there.
    bool Insert(const T& key) {
        const Node* node = nullptr;
        return Insert(key, node);
    }
    // The same, with the node that holds the key afterwards.
    bool Insert(const T& key, const Node*& node) {
        node = Find(key);
        if (node)
            return false;
        node = InsertBelow(m_root, key);
        return true;
    }

private:
    using Link = std::unique_ptr<Node>;
    using Side = Link Node::*;

    static Side Opposite(Side side) { return side == &Node::smaller ? &Node::greater : &Node::smaller; }
    static int Height(const Link& node) { return node ? node->height : 0; }
    static void Measure(Node& node) { node.height = 1 + std::max(Height(node.smaller), Height(node.greater)); }
    static int Lean(const Node& node, Side side) { return Height(node.*side) - Height(node.*Opposite(side)); }

    static const Node* InsertBelow(Link& top, const T& key) {
        if (!top) {
            top = std::make_unique<Node>(Node{key});
            return top.get();
        }
        const Side side = top->key < key ? &Node::greater : &Node::smaller;
        const Node* inserted = InsertBelow((*top).*side, key);
        Measure(*top);
        if (Lean(*top, side) > 1)
            Restructure(top, side);
        return inserted;
    }

    static void Restructure(Link& top, Side heavy) {
        if (Link& child = (*top).*heavy; Lean(*child, heavy) < 0)
            Lift(child, Opposite(heavy));
        Lift(top, heavy);
    }

    // The child on that side takes the place of its parent.
    static void Lift(Link& top, Side side) {
        Link child = std::move((*top).*side);
        (*top).*side = std::move((*child).*Opposite(side));
        Measure(*top);
        (*child).*Opposite(side) = std::move(top);
        Measure(*child);
        top = std::move(child);
    }

    Link m_root;
};
