#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/overlay/Button.h"
#include "platform/core/Component.h"

namespace cp {

// The two games that run in scenes of their own.
class SingleGamesPanel : public Component {
public:
    enum class SingleGame : int32_t { Pool8BallGame = 0, SeaBattleGame = 1 };

    Handle<Button> pool8BallButton, seaBattleButton, backButton;
    // Loads a scene by name; without one the engine switches scenes at once.
    std::function<void(const std::string&)> loadScene;

    void Start() override;
    void Open(SingleGame game);

    static const char* SceneName(SingleGame game);
};

}  // namespace cp
