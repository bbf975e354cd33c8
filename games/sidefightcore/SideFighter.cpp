/*
 * Ties a fighter to its seat's button, bar and score, and gives the derived games helpers for
 * healing, gravity and flashing. SetUpSeat makes a press call Shoot and a release call Jump, and
 * OnDestroy takes both handlers off again. The game is held by handle, so a fighter without one
 * simply counts as not playing.
 */
#include "games/sidefightcore/SideFighter.h"

#include <algorithm>

#include "games/common/FightRoundMaster.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/tween/TweenManager.h"

namespace cp {

SideFighter* SideFighter::Of(Object* o) { return o ? o->GetComponentInParent<SideFighter>() : nullptr; }

void SideFighter::Awake() {
    if (!rb) rb = GetComponent<Rigidbody>();
    RefreshGravity();
}

void SideFighter::OnDestroy() { UnbindButton(); }

void SideFighter::SetUpSeat(Button* button, HealthUI* bar, Label* score, PLAYER p, TEAM t, bool bot,
                            FightRoundMaster& game) {
    player = p;
    team = t;
    isBOT = bot;
    game_ = &game;
    // Drops the handlers of an earlier set-up first; otherwise a second call would make one press
    // shoot twice.
    UnbindButton();
    controlButton = button;
    if (button) {
        button->object().SetActive(!bot);
        // Kept apart from the public controlButton, because the tokens are valid only for the
        // button they were added to.
        boundButton_ = button;
        pressToken_ = button->onPress.Add(*this, [this] { Shoot(); });
        releaseToken_ = button->onRelease.Add(*this, [this] { Jump(); });
    }
    healthUI = bar;
    if (bar) bar->object().SetActive(true);
    scoreText = score;
    if (score)
        if (Object* holder = score->object().Parent()) holder->SetActive(true);
}

void SideFighter::UnbindButton() {
    if (Button* b = boundButton_.Get()) {
        b->onPress.Remove(pressToken_);
        b->onRelease.Remove(releaseToken_);
    }
    boundButton_.Reset();
}

bool SideFighter::GameIsPlaying() const {
    FightRoundMaster* g = game_.Get();
    return g && g->IsPlaying();
}

void SideFighter::RefreshGravity() {
    // A scale of exactly 0 counts as not down.
    if (Rigidbody* body = rb.Get()) isGravityDown = body->GravityScale() > 0;
}

void SideFighter::Regenerate(float dt) {
    rehealthTimer += dt;
    if (rehealthTimer < 1) return;
    rehealthTimer = 0;
    // With a maximum of 100 each tick adds about 0.83, and the sum is capped at the maximum.
    currHealth = std::min(maxHealth, currHealth + maxHealth / kFullRegenSeconds);
    UpdateHealthUI();
}

void SideFighter::UpdateHealthUI() {
    if (HealthUI* bar = healthUI.Get()) bar->UpdateHealthBar(currHealth, maxHealth);
}

void SideFighter::Flash(ShapeRenderer* sprite, Color own, Color flash, float half, int times) {
    if (!sprite) return;
    TweenManager& tweens = sprite->scene().tweens();
    tweens.KillAll(&sprite->object());
    // Starting from the fighter's own colour keeps a flash cut short from leaving its blend
    // behind.
    sprite->color = own;
    tweens.NewSequence(sprite)
        .Append(tweens.Tint(sprite, &sprite->color, flash, half))
        .Append(tweens.Tint(sprite, &sprite->color, own, half))
        .SetLoops(times);
}

}  // namespace cp
