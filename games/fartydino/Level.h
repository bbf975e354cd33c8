#pragma once
#include <cstdint>
#include <vector>

#include "games/fartydino/Cactus.h"
#include "platform/base/Handle.h"
#include "platform/core/Component.h"
#include "platform/core/Template.h"

namespace cp {

class Object;
class PartyGameMaster;

// The obstacles and the ground of farty dino. While the game plays, a pair
// of cactuses (one from the bottom, one from the top, a gap between them)
// comes in from the right every 1.5 s and moves left; the gap narrows as the
// round goes on. Two ground strips along each edge scroll with them and are
// put back at the end of their strip when they leave, so the ground never ends.
class Level : public Component {
public:
    static inline Level* Instance = nullptr;

    static constexpr float CACTUS_HEIGHT = 6.4f;
    static constexpr float CACTUS_SPAWN_X_POSITION = 10;
    static constexpr float CACTUS_DESTROY_X_POSITION = -10;
    static constexpr float CACTUS_MOVE_SPEED = 4;
    static constexpr float GROUND_HEIGHT = 1.2f;
    static constexpr float GROUND_WIDTH = 64;
    static constexpr float kGroundFarthestLeft = -100;
    static constexpr float kGapCentreRange = 3;

    Template groundTemplate;
    Template topCactusTemplate, bottomCactusTemplate;
    float minGapSize = 3.6f, maxGapSize = 4.6f;
    float gapSize = 4.6f;
    std::vector<Handle<Object>> bottomGroundList, topGroundList;
    std::vector<Cactus> cactusList;
    int32_t totalCactusesSpawned = 0;
    float cactusesSpawnTimer = 0;
    float cactusSpawnTimerMax = 1.5f;
    Vec2 screenBounds;
    float playingTime = 0;
    Handle<Object> parentTrans;  // where obstacles go: the game's root unless set
    Handle<PartyGameMaster> game;  // the level moves only while it plays

    void Awake() override { Instance = this; }
    void OnDestroy() override;
    void Start() override;
    void Update() override;

    void ResetLevel();
    void SpawnInitialGrounds();
    void HandleCactusSpawning(float dt);
    void HandleCactusMovement(float dt);
    void HandleGround(float dt);
    void CreateCactusesObstacle(float x, float y);
    void CreateCastus(float YPos, float xPos, bool createBottom);
    void DestroyAllGround();
    int32_t GetCactusesSpawned() const { return totalCactusesSpawned; }
    // Pairs that have gone off the left of the screen.
    int32_t GetCactusesPassedCount() const;
    // The gap for a pair made `playingTime` seconds into play.
    float GapSizeAt(float seconds);

private:
    Object* SpawnGround(const char* name, Vec2 at, bool top);
    void Scroll(std::vector<Handle<Object>>& strip, float dx);
};

}  // namespace cp
