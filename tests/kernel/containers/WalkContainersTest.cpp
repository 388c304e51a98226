/*
 * Checks a queue with a fixed capacity and a search tree that balances itself. The tree is
 * examined through its nodes, so both its shape and the keys it accepts are covered.
 */
#include <gtest/gtest.h>

#include "kernel/containers/KyBFindTree.h"
#include "kernel/containers/KyQuene.h"

namespace {

TEST(KyListQuene, KeepsOrderAndCapacity) {
    KyListQuene<int> queue(2);
    int value = 7;
    // A failed read must leave the variable alone, which the 7 shows.
    EXPECT_FALSE(queue.Pop(value) || queue.GetBack(value));
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(queue.Push(1) && queue.Push(2));
    EXPECT_FALSE(queue.Push(3));
    EXPECT_TRUE(queue.GetBack(value) && value == 2);
    EXPECT_TRUE(queue.Pop(value) && value == 1);
    queue.Reset();
    EXPECT_EQ(queue.GetCount(), 0);
}

// Works from the leaves up: a node's height is one more than its taller side, and the two sides
// may differ by at most 1 at each node.
int CheckedHeight(const KyBTree<int>* node) {
    if (!node)
        return 0;
    const int smaller = CheckedHeight(node->smaller.get()), greater = CheckedHeight(node->greater.get());
    EXPECT_LE(std::abs(smaller - greater), 1) << node->key;
    return 1 + std::max(smaller, greater);
}

TEST(KyBFindTree, StaysBalancedInAnyOrderAndRefusesDuplicates) {
    constexpr int kPrime = 1009;
    // As 1009 is prime, i * step % 1009 gives every key once. Step 1 rises, step 1008 falls (0,
    // 1008, 1007 and so on) and 389 jumps about.
    for (const int step : {1, kPrime - 1, 389}) {
        KyBFindTree<int> tree;
        for (int i = 0; i < kPrime; ++i)
            EXPECT_TRUE(tree.Insert(i * step % kPrime));
        CheckedHeight(tree.Root());
        for (int key = 0; key < kPrime; ++key)
            EXPECT_FALSE(tree.Insert(key));
        EXPECT_FALSE(tree.Find(kPrime));
    }
}

TEST(KyBFindTree, ThreeAscendingKeysTurnOnceAndAKnownKeyGivesItsNode) {
    KyBFindTree<int> tree;
    const KyBTree<int>* first = nullptr;
    const KyBTree<int>* again = nullptr;
    EXPECT_TRUE(tree.Insert(1, first) && tree.Insert(2) && tree.Insert(3));
    EXPECT_EQ(tree.Root()->key, 2);
    // Rebalancing relinks the nodes without replacing them, so the pointer from the first
    // insertion still holds.
    EXPECT_EQ(tree.Root()->smaller.get(), first);
    EXPECT_FALSE(tree.Insert(1, again));
    EXPECT_EQ(again, first);
}

}  // namespace
