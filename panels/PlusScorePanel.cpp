/*
 * Shows a seat's points before the round, then a second later the new total with a "+N" frame
 * flying off the badge. Enabling the panel hides every part, and ShowScore brings back those of
 * one seat. The scores are read from GameMaster and not changed here. One frame serves all seats,
 * so each flight first resets what the last one left.
 */
#include "panels/PlusScorePanel.h"

#include "match/GameMaster.h"
#include "platform/core/Engine.h"
#include "platform/overlay/Label.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "services/AudioMaster.h"

namespace cp {

namespace {
Object* Of(const Handle<Object>& b, const Handle<Object>& r, const Handle<Object>& y, const Handle<Object>& g,
           PLAYER p) {
    // The array order has to match the PLAYER values, blue, red, yellow, green, since p is used as
    // the index without a range check.
    const Handle<Object>* all[] = {&b, &r, &y, &g};
    return all[int(p)]->Get();
}
}  // namespace

void PlusScorePanel::HideAll() {
    for (PLAYER p : kAllPlayers) {
        if (Object* a = Of(blueButtonTrans, redButtonTrans, yellowButtonTrans, greenButtonTrans, p)) a->SetActive(false);
        if (Object* t = Of(blueScoreText, redScoreText, yellowScoreText, greenScoreText, p)) t->SetActive(false);
    }
    // The frame is hidden by a zero scale and stays active, so FlyPlus can show it by scaling
    // alone.
    if (Object* plus = plusScoreText.Get()) plus->SetLocalScale(0);
}

void PlusScorePanel::ShowScore(PLAYER player, int32_t plusScore) {
    // Read now and kept for the delayed step, so the total is built on the value first shown;
    // without a GameMaster it counts from 0.
    int32_t before = GameMaster::Instance ? GameMaster::Instance->tournamentScores.Get(player) : 0;
    shownScore[int(player)] = before;
    if (Object* a = Of(blueButtonTrans, redButtonTrans, yellowButtonTrans, greenButtonTrans, player)) a->SetActive(true);
    Object* badge = Of(blueScoreText, redScoreText, yellowScoreText, greenScoreText, player);
    if (badge) {
        Write(badge, std::to_string(before));
        badge->SetActive(true);
        // A pulse cut off halfway would leave the badge at an odd size, so it is stopped and the
        // scale put back to 1 before the next begins.
        scene().tweens().KillAll(badge);
        badge->SetLocalScale(1);
        Tweens::Pulse(badge, 1.1f, 0.2f, 4);
    }
    // A handle, because the badge may be destroyed before the delayed call uses it.
    Handle<Object> badgeHandle(badge);
    // With 5 points before and 3 gained, the badge reads 5 for a second, then 8, while the frame
    // reads "+3".
    delayExecuter.Execute(1.0f, [this, player, plusScore, before, badgeHandle](const DelayExecuter::Parameters&) {
        plusText = std::string(1, '+').append(std::to_string(plusScore));
        shownScore[int(player)] = before + plusScore;
        Write(badgeHandle.Get(), std::to_string(before + plusScore));
        if (Object* plus = plusScoreText.Get()) {
            Write(plus, plusText);
            FlyPlus(plus, badgeHandle.Get(), player);
        }
        if (AudioMaster::Instance) AudioMaster::Instance->PlaySound("collect");
    });
}

void PlusScorePanel::Write(Object* part, const std::string& text) {
    if (!part) return;
    if (auto* label = part->GetComponentInChildren<Label>(true)) label->text = text;
}

// The "+N" frame flies up and right from the seat's badge, growing, then vanishes.
void PlusScorePanel::FlyPlus(Object* plus, Object* badge, PLAYER player) {
    auto& tweens = scene().tweens();
    tweens.KillAll(plus);
    plus->SetLocalScale(0);
    // Red and yellow get the frame turned by half a circle. The angle is set on every flight, as
    // the frame may still be turned for another seat.
    bool across = player == PLAYER::RED || player == PLAYER::YELLOW;
    plus->SetLocalRotation(across ? 180.0f : 0.0f);
    // Scene positions rather than local ones, since the badge and the frame need not share a
    // parent. Without a badge the frame starts where it is.
    Vec2 start = badge ? badge->Position() : plus->Position();
    plus->SetPosition(start);
    Random& rnd = engine().random();
    Vec2 flight{float(rnd.Range(50, 100)), float(rnd.Range(80, 120))};
    tweens.Move(plus, start + flight, 0.5f);
    tweens.Scale(plus, 1.2f, 0.5f);
    Handle<Object> h(plus);
    // The flight takes 0.5 s, so the frame rests at full size for about another second before it
    // vanishes.
    delayExecuter.Execute(1.5f, [h](const DelayExecuter::Parameters&) {
        if (h) h->SetLocalScale(0);
    });
}

}  // namespace cp
