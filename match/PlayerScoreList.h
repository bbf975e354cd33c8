#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "match/Player.h"

namespace cp {

// A score map that keeps its order: seat to score, as games hand it to the driver.
class PlayerScoreList {
public:
    using Entry = std::pair<PLAYER, int32_t>;

    PlayerScoreList() = default;
    PlayerScoreList(std::initializer_list<Entry> entries) : entries_(entries) {}
    // The four seats at 0, in seat order.
    static PlayerScoreList AllSeats();

    int32_t& operator[](PLAYER p);
    int32_t Get(PLAYER p) const;
    bool Contains(PLAYER p) const;
    void Set(PLAYER p, int32_t value) { (*this)[p] = value; }
    void Add(PLAYER p, int32_t value) { (*this)[p] += value; }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    bool operator==(const PlayerScoreList&) const = default;

    // Highest first; equal values keep seat order.
    PlayerScoreList SortedDescending() const;
    std::string ToString() const;

private:
    std::vector<Entry> entries_;
};

}  // namespace cp
