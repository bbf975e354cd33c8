#pragma once
#include "match/RoundContext.h"
#include "platform/core/Component.h"

namespace cp {

// The shape of every party game's master. The driver only hands a new game its
// round context; the game calls the rest on itself.
class IGameMaster : public Component {
public:
    virtual void BindRound(RoundContext context) = 0;

    virtual void SetUpUI() {}
    virtual void PlayGame() = 0;
    virtual void PrepareSubRound() = 0;
    virtual void StartRound() = 0;
    virtual void StartSubRound() = 0;
    virtual void EndSubRound() = 0;
    virtual void EndRound() = 0;
};

}  // namespace cp
