#pragma once
#include "games/common/PartyGameMaster.h"

namespace cp {

// Gives a game master its class-wide `Instance`, set while the game exists.
template <class Self, class Base = PartyGameMaster>
class PartyGame : public Base {
public:
    static inline Self* Instance = nullptr;

    void Awake() override {
        Base::Awake();
        Instance = static_cast<Self*>(this);
    }
    void OnDestroy() override {
        if (Instance == static_cast<Self*>(this)) Instance = nullptr;
        Base::OnDestroy();
    }
};

}  // namespace cp
