/*
 * Checks the two containers of util: an array list with positions from 1, and a doubly linked list
 * whose nodes can remove themselves. Most of the linked list tests build their list with listOf
 * and compare it through contents, which walks it both ways and so catches a link mended on one
 * side only. The rule they circle around is that a removed node keeps its own prev and next,
 * because walks remove the node they stand on and then step on from it. The last tests cover nodes
 * that outlive their list, the release of a very long list and, in debug builds, a second removal.
 */
#include "util.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using List = util::LinkedList<std::string>;
using Node = util::LinkedListNode<std::string>;

std::shared_ptr<List> listOf(const std::vector<std::string>& values) {
    auto list = util::getLinkedList<std::string>();
    for (const auto& v : values) list->add(v);
    return list;
}

// The values from first to last by next, and from last to first by prev, which must agree.
std::vector<std::string> contents(const List& list) {
    std::vector<std::string> forward, backward;
    for (auto n = list.first(); n; n = n->next()) forward.push_back(n->value);
    // Each value goes in at the front, so the backward walk ends up in forward order and can be
    // compared directly.
    for (auto n = list.last(); n; n = n->prev()) backward.insert(backward.begin(), n->value);
    EXPECT_EQ(forward, backward);
    EXPECT_EQ(forward.size(), list.length());
    // The outer links of both ends must be empty, also after the old first or last node was
    // removed.
    if (list.first()) {
        EXPECT_FALSE(list.first()->prev());
    }
    if (list.last()) {
        EXPECT_FALSE(list.last()->next());
    }
    return forward;
}

// Counts from 0, unlike the array list. The index must lie within the list, as the loop follows
// next without checking for the end.
std::shared_ptr<Node> nodeAt(const List& list, std::size_t index) {
    auto n = list.first();
    while (index-- > 0) n = n->next();
    return n;
}

TEST(ArrayList, KeepsItemsAtOneBasedPositionsInAddOrder) {
    auto list = util::getArrayList<std::string>();
    EXPECT_EQ(list.length(), 0u);
    // Out of range, at gives a null pointer, which is how a caller can probe a position before
    // using it.
    EXPECT_EQ(list.at(1), nullptr);
    list.add("artemis");
    list.add("cursa");
    list.add("artemis");  // no duplicate check
    ASSERT_EQ(list.length(), 3u);
    EXPECT_EQ(list[1], "artemis");
    EXPECT_EQ(list[2], "cursa");
    EXPECT_EQ(*list.at(3), "artemis");
    EXPECT_EQ(list.at(0), nullptr);
    EXPECT_EQ(list.at(4), nullptr);
}

TEST(ArrayList, SharesTheRecordsItHolds) {
    struct Record {
        int hits = 0;
    };
    auto record = std::make_shared<Record>();
    auto list = util::getArrayList<std::shared_ptr<Record>>();
    list.add(record);
    // The change is made through the list's copy of the pointer and read through the original, so
    // both must lead to one record.
    list[1]->hits = 3;
    EXPECT_EQ(record->hits, 3);
}

TEST(LinkedList, RemovalKeepsTheListWholeAndTheNodesOwnLinks) {
    struct Case {
        std::vector<std::string> values;
        std::size_t removeAt;
        std::vector<std::string> after;
    } cases[] = {
        {{"a"}, 0, {}},
        {{"a", "b", "c"}, 0, {"b", "c"}},
        {{"a", "b", "c"}, 1, {"a", "c"}},
        {{"a", "b", "c"}, 2, {"a", "b"}},
        {{"a", "b"}, 1, {"a"}},
    };
    for (const auto& c : cases) {
        auto list = listOf(c.values);
        auto node = nodeAt(*list, c.removeAt);
        // Taken before the removal, to compare with what the node holds afterwards.
        auto oldPrev = node->prev();
        auto oldNext = node->next();
        node->remove();
        EXPECT_EQ(contents(*list), c.after);
        EXPECT_EQ(node->prev(), oldPrev) << "removed node keeps its prev";
        EXPECT_EQ(node->next(), oldNext) << "removed node keeps its next";
        EXPECT_EQ(node->list(), list);
        if (c.after.empty()) {
            EXPECT_FALSE(list->first());
            EXPECT_FALSE(list->last());
        }
    }
}

TEST(LinkedList, WalkThatRemovesVisitsEveryNodeOnce) {
    // Which of five nodes the walk removes, as a bit mask.
    for (unsigned mask = 0; mask < 32; ++mask) {
        auto list = listOf({"0", "1", "2", "3", "4"});
        std::vector<std::string> visited, kept;
        for (auto n = list->first(); n;) {
            visited.push_back(n->value);
            // Node "3" has bit 8, so mask 9 removes "0" and "3" and keeps the other three.
            const unsigned bit = 1u << std::stoi(n->value);
            if (mask & bit) n->remove();
            else kept.push_back(n->value);
            // Runs after the removal, so it relies on the removed node still knowing its next.
            n = n->next();
        }
        EXPECT_EQ(visited, (std::vector<std::string>{"0", "1", "2", "3", "4"})) << mask;
        EXPECT_EQ(contents(*list), kept) << mask;
    }
}

TEST(LinkedList, NodeAddedDuringAWalkIsReached) {
    auto list = listOf({"a", "b"});
    std::vector<std::string> visited;
    // "c" is appended while the walk stands on "a", so "b" already has a successor when it is
    // removed, and the walk reaches "c" through it.
    for (auto n = list->first(); n; n = n->next()) {
        visited.push_back(n->value);
        if (n->value == "a") list->add("c");
        if (n->value == "b") n->remove();  // the tail removes itself, then the walk goes on
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(contents(*list), (std::vector<std::string>{"a", "c"}));
}

TEST(LinkedList, RemovingFromAListThatIsGoneDoesNothing) {
    auto list = listOf({"a", "b"});
    auto node = list->first();
    list.reset();
    // A node does not keep its list alive, yet it still holds the node after it.
    EXPECT_FALSE(node->list());
    node->remove();
    EXPECT_EQ(node->next()->value, "b");
}

TEST(LinkedList, LongListIsReleasedWithoutDeepRecursion) {
    auto list = util::getLinkedList<int>();
    // If releasing one node released the next from within, the calls would nest 200000 deep and
    // could exhaust the stack.
    for (int i = 0; i < 200000; ++i) list->add(i);
    EXPECT_EQ(list->length(), 200000u);
    list.reset();
}

#ifndef NDEBUG
TEST(LinkedListDeathTest, RemovingANodeTwiceIsCaught) {
    // In this style the child process runs the test again from its start instead of continuing
    // from a fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto list = listOf({"a", "b", "c"});
    auto node = list->first();
    node->remove();
    EXPECT_DEATH(node->remove(), "removed twice");
}
#endif

}  // namespace
