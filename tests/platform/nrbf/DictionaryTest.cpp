// The .NET-shaped dictionary: slot order, free-slot reuse, bucket growth and the
// change counter, which a saved file states exactly.
#include "platform/nrbf/Dictionary.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

using platform::nrbf::Dictionary;
using platform::nrbf::ExpandedHashSize;
using platform::nrbf::HashPrime;

namespace {

template <class D>
std::vector<int> Keys(const D& d) {
    std::vector<int> keys;
    for (const auto& e : d) keys.push_back(e.key);
    return keys;
}

TEST(NrbfDictionary, BucketsGrowThroughDotNetsPrimesAsEntriesAreAdded) {
    Dictionary<int, float> d;
    EXPECT_EQ(d.hashSize(), 0);
    std::vector<int> sizes;
    for (int i = 0; i < 10201; ++i) {
        d.Add(i, 1.0f);
        if (sizes.empty() || sizes.back() != d.hashSize()) sizes.push_back(d.hashSize());
    }
    EXPECT_EQ(sizes, (std::vector<int>{3, 7, 17, 37, 89, 197, 431, 919, 1931, 4049, 8419, 17519}));
    EXPECT_EQ(d.version(), 10201);
    EXPECT_EQ(d.size(), 10201u);
}

TEST(NrbfDictionary, AddReplaceRemoveAndClearCountAsChanges) {
    Dictionary<std::string, int> d;
    EXPECT_TRUE(d.Add("a", 1));
    EXPECT_FALSE(d.Add("a", 2));  // a second add of a key changes nothing
    EXPECT_EQ(*d.Find("a"), 1);
    EXPECT_EQ(d.version(), 1);
    d.Set("a", 3);
    EXPECT_EQ(*d.Find("a"), 3);
    EXPECT_EQ(d.version(), 2);
    EXPECT_FALSE(d.Remove("b"));
    EXPECT_TRUE(d.Remove("a"));
    EXPECT_EQ(d.version(), 3);
    d.Clear();  // slots were used: still a change
    EXPECT_EQ(d.version(), 4);
    d.Clear();
    EXPECT_EQ(d.version(), 4);
    EXPECT_EQ(d.hashSize(), 3);  // buckets stay once made
    EXPECT_TRUE(d.empty());
}

TEST(NrbfDictionary, ARemovedSlotIsTheNextOneReused) {
    Dictionary<int, int> d;
    for (int k : {10, 20, 30, 40}) d.Add(k, k);
    d.Remove(20);
    d.Remove(40);
    d.Add(50, 0);  // takes 40's slot, the last freed
    d.Add(60, 0);  // then 20's
    d.Add(70, 0);  // then a new slot at the end
    EXPECT_EQ(Keys(d), (std::vector<int>{10, 60, 30, 50, 70}));
    EXPECT_EQ(d.hashSize(), 7);  // grown when the fourth key came
}

TEST(NrbfDictionary, ALoadedDictionaryKeepsItsHashSizeUntilItOutgrowsIt) {
    Dictionary<int, int> loaded(1);  // fewer buckets than pairs: grows while inserting
    for (int k : {1, 2, 3}) loaded.Add(k, k);
    EXPECT_EQ(loaded.hashSize(), 3);
    loaded.RestoreVersion(42);
    EXPECT_EQ(loaded.version(), 42);
    Dictionary<int, int> roomy(431);
    for (int k = 0; k < 200; ++k) roomy.Add(k, k);
    EXPECT_EQ(roomy.hashSize(), 431);
    // A claimed size costs no memory: only the entries do.
    Dictionary<int, int> huge(2147483647);
    huge.Add(1, 1);
    EXPECT_EQ(huge.hashSize(), 2147483647);
}

TEST(NrbfDictionary, LookupsAgreeWithAMapThroughManyRemovals) {
    std::mt19937 rng(7);
    Dictionary<int, int> d;
    std::map<int, int> reference;
    for (int step = 0; step < 20000; ++step) {
        const int key = static_cast<int>(rng() % 500);
        if (rng() % 3 == 0) {
            EXPECT_EQ(d.Remove(key), reference.erase(key) == 1);
        } else {
            d.Set(key, step);
            reference[key] = step;
        }
    }
    ASSERT_EQ(d.size(), reference.size());
    for (const auto& [key, value] : reference) {
        ASSERT_NE(d.Find(key), nullptr) << key;
        EXPECT_EQ(*d.Find(key), value);
    }
    for (int key = 0; key < 500; ++key) EXPECT_EQ(d.Contains(key), reference.count(key) == 1);
}

TEST(NrbfDictionary, PrimesPastTheTableAreSearchedFor) {
    EXPECT_EQ(HashPrime(0), 3);
    EXPECT_EQ(HashPrime(400), 431);
    EXPECT_EQ(HashPrime(7199370), 7199371);  // the first prime past the table that .NET accepts
    EXPECT_EQ(ExpandedHashSize(3), 7);
    EXPECT_EQ(ExpandedHashSize(8419), 17519);
}

}  // namespace
