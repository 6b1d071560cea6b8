#pragma once
// A hash map that keeps its entries the way .NET's Dictionary<TKey,TValue> does, so
// that a saved file lists them, and states its bucket count and change counter,
// exactly as a BinaryFormatter writer of the same dictionary would:
// - entries sit in slots in the order they were added; a removal frees its slot and
//   the next add reuses the most recently freed one;
// - the bucket count (the stream's HashSize) is 0 until the first add, then 3, and
//   grows through .NET's primes (7, 17, 37, 89, ...) whenever the slots run out;
// - every add, replacement, removal and clear of a non-empty table bumps the change
//   counter (the stream's Version).
// Lookups go through an open-addressing index sized to the live entries rather than
// to HashSize, so a file that claims a huge HashSize costs no memory.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace platform::nrbf {

// The smallest bucket count .NET picks for at least `min` entries (HashHelpers.GetPrime).
int32_t HashPrime(int32_t min);
// The bucket count .NET grows to from `oldSize` (HashHelpers.ExpandPrime).
int32_t ExpandedHashSize(int32_t oldSize);

template <class K, class V, class Hash = std::hash<K>>
class Dictionary {
public:
    struct Entry {
        K key;
        V value;
    };

    Dictionary() = default;
    // A dictionary as .NET rebuilds one from a stream before inserting its pairs:
    // `hashSize` buckets already there (0: none), no entries.
    explicit Dictionary(int32_t hashSize) : hashSize_(hashSize) {}

    size_t size() const { return slots_.size() - freeCount_; }
    bool empty() const { return size() == 0; }
    int32_t hashSize() const { return hashSize_; }
    int32_t version() const { return version_; }
    // Room in the lookup index for `entries` entries (changes nothing .NET would see).
    void Reserve(size_t entries) {
        slots_.reserve(entries);
        size_t cells = 16;
        while (cells < entries * 2) cells *= 2;
        if (cells > index_.size()) Rehash(cells);
    }
    // A loaded dictionary takes back the counter its stream recorded.
    void RestoreVersion(int32_t version) { version_ = version; }

    const V* Find(const K& key) const {
        const int32_t slot = SlotOf(key);
        return slot < 0 ? nullptr : &slots_[slot].entry.value;
    }
    bool Contains(const K& key) const { return SlotOf(key) >= 0; }

    // Adds a new entry; false, and nothing changes, when the key is already there.
    bool Add(K key, V value) {
        if (hashSize_ == 0) hashSize_ = HashPrime(0);
        if ((size() + 1) * 2 > index_.size()) Rehash(index_.empty() ? 16 : index_.size() * 2);
        // One probe finds the key or the empty cell the new entry takes.
        const size_t mask = index_.size() - 1;
        size_t cell = Home(key);
        for (; index_[cell] != 0; cell = (cell + 1) & mask)
            if (slots_[index_[cell] - 1].entry.key == key) return false;
        int32_t slot;
        if (freeCount_ > 0) {
            slot = freeList_;
            freeList_ = slots_[slot].nextFree;
            --freeCount_;
            slots_[slot] = Slot{Entry{std::move(key), std::move(value)}, -1, true};
        } else {
            if (static_cast<int64_t>(slots_.size()) >= hashSize_)
                hashSize_ = ExpandedHashSize(static_cast<int32_t>(slots_.size()));
            slot = static_cast<int32_t>(slots_.size());
            slots_.push_back(Slot{Entry{std::move(key), std::move(value)}, -1, true});
        }
        ++version_;
        index_[cell] = static_cast<uint32_t>(slot) + 1;
        return true;
    }

    // Adds or replaces, as the indexer's set does.
    void Set(K key, V value) {
        const int32_t slot = SlotOf(key);
        if (slot < 0) {
            Add(std::move(key), std::move(value));
            return;
        }
        slots_[slot].entry.value = std::move(value);
        ++version_;
    }

    bool Remove(const K& key) {
        const int32_t slot = SlotOf(key);
        if (slot < 0) return false;
        IndexErase(slot);
        slots_[slot] = Slot{Entry{K(), V()}, freeList_, false};
        freeList_ = slot;
        ++freeCount_;
        ++version_;
        return true;
    }

    // Keeps the bucket count, as .NET does.
    void Clear() {
        if (slots_.empty()) return;
        slots_.clear();
        index_.assign(index_.size(), 0);
        freeList_ = -1;
        freeCount_ = 0;
        ++version_;
    }

private:
    struct Slot {
        Entry entry;
        int32_t nextFree = -1;
        bool live = false;
    };

public:
    // Live entries in slot order: the order .NET enumerates, and saves, them.
    class const_iterator {
    public:
        const Entry& operator*() const { return it_->entry; }
        const Entry* operator->() const { return &it_->entry; }
        const_iterator& operator++() {
            ++it_;
            Skip();
            return *this;
        }
        bool operator==(const const_iterator& o) const { return it_ == o.it_; }

    private:
        friend class Dictionary;
        using SlotIt = typename std::vector<Slot>::const_iterator;
        const_iterator(SlotIt it, SlotIt end) : it_(it), end_(end) { Skip(); }
        void Skip() {
            while (it_ != end_ && !it_->live) ++it_;
        }
        SlotIt it_, end_;
    };
    const_iterator begin() const { return const_iterator(slots_.begin(), slots_.end()); }
    const_iterator end() const { return const_iterator(slots_.end(), slots_.end()); }

private:
    size_t Home(const K& key) const {
        const uint64_t h = static_cast<uint64_t>(Hash{}(key)) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(h >> (64 - indexBits_));
    }

    int32_t SlotOf(const K& key) const {
        if (index_.empty()) return -1;
        const size_t mask = index_.size() - 1;
        for (size_t i = Home(key);; i = (i + 1) & mask) {
            const uint32_t cell = index_[i];
            if (cell == 0) return -1;
            if (slots_[cell - 1].entry.key == key) return static_cast<int32_t>(cell - 1);
        }
    }

    // Backward-shift deletion keeps every probe chain unbroken without tombstones.
    void IndexErase(int32_t slot) {
        const size_t mask = index_.size() - 1;
        size_t hole = Home(slots_[slot].entry.key);
        while (index_[hole] != static_cast<uint32_t>(slot) + 1) hole = (hole + 1) & mask;
        for (size_t i = (hole + 1) & mask; index_[i] != 0; i = (i + 1) & mask) {
            const size_t home = Home(slots_[index_[i] - 1].entry.key);
            // The cell at i may move into the hole when its home is not in (hole, i].
            if (((i - home) & mask) >= ((i - hole) & mask)) {
                index_[hole] = index_[i];
                hole = i;
            }
        }
        index_[hole] = 0;
    }

    void Rehash(size_t cells) {
        index_.assign(cells, 0);
        indexBits_ = 0;
        while ((size_t{1} << indexBits_) < cells) ++indexBits_;
        const size_t mask = cells - 1;
        for (size_t s = 0; s < slots_.size(); ++s) {
            if (!slots_[s].live) continue;
            size_t i = Home(slots_[s].entry.key);
            while (index_[i] != 0) i = (i + 1) & mask;
            index_[i] = static_cast<uint32_t>(s) + 1;
        }
    }

    std::vector<Slot> slots_;
    int32_t freeList_ = -1;  // most recently freed slot, the next one an add reuses
    size_t freeCount_ = 0;
    int32_t hashSize_ = 0;
    int32_t version_ = 0;
    std::vector<uint32_t> index_;  // slot + 1 per cell, 0 for an empty cell
    int indexBits_ = 0;
};

}  // namespace platform::nrbf
