/*
 * Keeps scores in a small vector searched from the front, so entries stay in insertion order.
 * Writing through the index operator adds a missing seat, while reading with Get leaves the list
 * unchanged.
 */
#include "match/PlayerScoreList.h"

#include <algorithm>

namespace cp {

PlayerScoreList PlayerScoreList::AllSeats() {
    return {{PLAYER::BLUE, 0}, {PLAYER::RED, 0}, {PLAYER::YELLOW, 0}, {PLAYER::GREEN, 0}};
}

int32_t& PlayerScoreList::operator[](PLAYER p) {
    for (auto& e : entries_)
        if (e.first == p) return e.second;
    // Appending may move the entries, so a reference returned earlier must not be kept across this
    // call.
    entries_.push_back({p, 0});
    return entries_.back().second;
}

int32_t PlayerScoreList::Get(PLAYER p) const {
    for (auto& e : entries_)
        if (e.first == p) return e.second;
    return 0;
}

bool PlayerScoreList::Contains(PLAYER p) const {
    return std::any_of(entries_.begin(), entries_.end(), [p](const Entry& e) { return e.first == p; });
}

PlayerScoreList PlayerScoreList::SortedDescending() const {
    PlayerScoreList out;
    out.entries_ = entries_;
    // Stability keeps ties in list order: BLUE 1, RED 3, YELLOW 1 becomes RED, BLUE, YELLOW.
    std::stable_sort(out.entries_.begin(), out.entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.second > b.second; });
    return out;
}

std::string PlayerScoreList::ToString() const {
    std::string s;
    for (auto& [p, v] : entries_) s += std::string(s.empty() ? "" : ", ") + PlayerName(p) + "=" + std::to_string(v);
    return s;
}

}  // namespace cp
