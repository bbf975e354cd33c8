#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/overlay/Image.h"
#include "platform/core/Object.h"

namespace cp {

// Loads a scene behind a progress bar and the curtain. Scenes are built in one
// go here, so the load reports itself ready on the first look.
class LoadScene : public Component {
public:
    enum class Scene { Loading = 0, Game = 1, Pool8BallGame = 2, SeaBattleGame = 3 };

    static inline LoadScene* Instance = nullptr;

    Handle<Object> loadingIndicator;
    Handle<Image> progressBar;
    float target = 0;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void Load(const std::string& sceneName);
    bool IsLoading() const { return loading_; }

private:
    Routine Loading(std::string sceneName);

    bool loading_ = false;
};

}  // namespace cp
