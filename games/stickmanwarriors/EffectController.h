#pragma once
#include <string>

#include "platform/base/Vec2.h"
#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "services/DelayExecuter.h"

namespace cp {

// The show a hit puts on: a blood splash, a damage number and a text, and a
// moment of slow motion. The slow motion changes the whole scene's clock, so
// it is put back when this controller goes, whatever is still pending.
class EffectController : public Component {
public:
    Template bloodEffecPrefab;
    Template popupDamagePrefab;
    float defaultFixedDeltaTime = 0.02f;
    DelayExecuter delayExecuter{this};

    // Runs the game at `scale` speed (and its physics step with it) for `time` of real time.
    void MakeShowMotion(float scale, float time);
    void CreateBlood(Vec2 position);
    // `turned` faces a ceiling seat's player.
    void ShowPopupDamage(Vec2 pos, int amount, bool turned = false);
    void ShowPopupText(Vec2 pos, const std::string& text, bool turned = false);
    bool InSlowMotion() const { return slowMotion_; }

    void OnDestroy() override;

private:
    void RestoreTime();
    void ShowPopup(Vec2 pos, const std::string& text, bool turned);

    bool slowMotion_ = false;
};

}  // namespace cp
