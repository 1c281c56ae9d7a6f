/*
 * Checks SharedList as a copy-on-write list. Copies share one underlying vector until one of them
 * is changed by push_back, insert, edit, resize, clear or assignment. At that point the changed
 * list gets its own store and every other holder keeps the old items. The tests also check that a
 * SharedList reads like a const std::vector and compares by its items, not by its store.
 */
#include "domain/models/shared_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veltrane {
namespace {

using Strings = std::vector<std::string>;

TEST(SharedList, CopiesShareOneStoreUntilOneOfThemChanges) {
    SharedList<std::string> original = Strings{"b", "c"};
    const SharedList<std::string> copy = original;
    // Sharing is checked by address: list() on the copy and on the original return the same vector
    // object.
    EXPECT_EQ(&copy.list(), &original.list()) << "a copy costs no copy of the items";

    // Each way of changing gives the changed list a store of its own, and leaves the copy alone.
    struct Case {
        const char* name;
        void (*change)(SharedList<std::string>&);
        Strings expected;
    };
    const Case cases[] = {
        {"push_back", [](SharedList<std::string>& l) { l.push_back("d"); }, {"b", "c", "d"}},
        {"insert at the front", [](SharedList<std::string>& l) { l.insert(l.begin(), "a"); }, {"a", "b", "c"}},
        {"insert a range", [](SharedList<std::string>& l) {
             const Strings more{"x", "y"};
             l.insert(l.end(), more.begin(), more.end());
         }, {"b", "c", "x", "y"}},
        {"element written", [](SharedList<std::string>& l) { l.edit()[1] = "z"; }, {"b", "z"}},
        {"written through its own store", [](SharedList<std::string>& l) { *l.edit().begin() = "q"; }, {"q", "c"}},
        {"resize", [](SharedList<std::string>& l) { l.resize(1); }, {"b"}},
        {"cleared", [](SharedList<std::string>& l) { l.clear(); }, {}},
        {"assigned", [](SharedList<std::string>& l) { l = Strings{"n"}; }, {"n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh copy of the shared list, so no change leaks into the next
        // case. Afterwards the copy and the original must still both read b, c.
        SharedList<std::string> changed = copy;
        c.change(changed);
        EXPECT_EQ(changed, c.expected);
        EXPECT_EQ(copy, (Strings{"b", "c"}));
        EXPECT_EQ(original, (Strings{"b", "c"}));
    }
}

TEST(SharedList, ReadsAsAVectorAndComparesByItems) {
    SharedList<int> none;
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none.size(), 0u);
    // A default list equals one built from an empty vector, since comparison looks only at the
    // items.
    EXPECT_EQ(none, SharedList<int>(std::vector<int>{}));
    none.push_back(1);  // a list made empty gets a store on its first change
    EXPECT_EQ(none, (std::vector<int>{1}));

    const SharedList<int> a = std::vector<int>{1, 2, 3};
    const SharedList<int> b = std::vector<int>{1, 2, 3};
    // Two lists built separately from equal items compare equal, and a different length makes them
    // unequal.
    EXPECT_EQ(a, b) << "separate stores with equal items";
    EXPECT_FALSE(a == SharedList<int>(std::vector<int>{1, 2}));
    // SharedList converts to a const std::vector reference, so it can be passed wherever a vector
    // is only read.
    const std::vector<int>& asVector = a;
    EXPECT_EQ(asVector.size(), 3u);
    int sum = 0;
    for (int x : a) sum += x;
    EXPECT_EQ(sum, 6);
    EXPECT_EQ(a.front(), 1);
    EXPECT_EQ(a.back(), 3);
    EXPECT_EQ(a.at(1), 2);
}

}  // namespace
}  // namespace veltrane
