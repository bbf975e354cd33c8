#include "match/RoundContext.h"

namespace cp {

int32_t RoundContext::JoinedCount() const {
    int32_t n = 0;
    for (const Player& p : seats) n += p.canJoin ? 1 : 0;
    return n;
}

}  // namespace cp
