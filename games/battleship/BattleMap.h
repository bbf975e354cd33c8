#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "games/battleship/AutoPlacementHolder.h"
#include "games/battleship/GridObject.h"
#include "games/battleship/GridVisual.h"
#include "games/battleship/Ship.h"
#include "platform/base/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "services/AudioManager.h"
#include "services/DelayExecuter.h"

namespace cp {

// One side's sea: a 10 by 10 grid with its fleet. While being placed the
// ships are dragged, turned and checked for conflicts; in battle the map
// takes shots, by the pointer or by the computer, and tells how each ended.
class BattleMap : public Component {
public:
    enum class State : int32_t { IDLE = 0, SELECTED = 1 };
    enum class FireState : int32_t { ERROR_FIRE = 0, UNTARGETED_FIRE = 1, TARGETED_FIRE = 2 };
    static constexpr int kSize = 10;
    static constexpr float kFireDelay = 0.2f, kErrorResultDelay = 0.3f, kResultDelay = 0.5f;

    // --- design-time
    float offsetX = 0, offsetY = 0, cellSize = 1;
    std::vector<Handle<Ship>> ships;
    Handle<AutoPlacementHolder> autoPlacementHolder;
    Handle<Object> gridSprite, horizontalBar, verticalBar, activeBorder;
    Handle<AudioManager> audioManager;
    // Whether a shot may go off now: only while the battle is being played.
    std::function<bool()> isPlaying = [] { return false; };

    std::unique_ptr<TGrid<GridObject>> grid;
    Handle<GridVisual> gridVisual;
    State state = State::IDLE;
    bool isTouchingInMapZone = false;
    bool isFireByAI = false;
    Event<FireState> OnFinishFireProcess;

    void Awake() override;
    void Start() override;
    void Update() override;

    // --- placement
    void AutoPlaceShip();
    bool IsErrorPlacementOfShips();
    bool HasErrorBetweenTwoShip(const Ship& shipA, const Ship& shipB) const;
    void ShowToPlace();
    void Hide();
    void Reset();
    void ResetAllNodeToDefaultData();
    TGrid<GridObject>& GetGrid() { return *grid; }
    void Ship_OnChangedPositions();

    // --- battle
    void ActiveToBeFired();
    void ActiveToBeFired(bool byAI);
    void Deactive();
    void StartMatch();
    void Fire(Vec2 firePosition);
    void FireGridPosition(GridObject* mapGridObject);
    void ShowFireAddressBar(Vec2 touchPosition);
    void HideFireAddressBar();
    bool IsShipDestroyed(const std::string& shipId) const;
    void ShowDestroyedShip(const std::string& shipId);
    void MarkAllNodeBesideDestroyedShip(const Ship& destroyedShip);
    bool isAllShipDestroyed() const;
    // Drops a shot on its way and its result: play was left or restarted.
    void CancelFire();

private:
    void HandleTouch();
    void PlaySound(const std::string& clip, float pitch, float volume);
    void ShakeCamera();

    DelayExecuter delays_{this};
};

}  // namespace cp
