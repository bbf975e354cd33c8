/*
 * Adds up frame time and asks LoadScene for "Game" once, guarded by justLoadScene.
 */
#include "app/HelloScene.h"

#include "app/LoadScene.h"

namespace cp {

void HelloScene::Update() {
    timer += time().deltaTime;
    if (timer >= 2 && !justLoadScene) {
        justLoadScene = true;
        if (LoadScene::Instance) LoadScene::Instance->Load("Game");
    }
}

}  // namespace cp
