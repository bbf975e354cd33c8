/*
 * Collects an ordered list of picked games and hands it to GameMaster. OnEnable empties the list
 * and subscribes to the game buttons found below this object; a click then appends a pick,
 * renumbers that button's badge and reveals Play once the list is full. OnDisable drops the
 * subscriptions, so showing the panel again starts afresh.
 */
#include "panels/GameSelectionPanel.h"

#include "match/GameMaster.h"
#include "panels/PanelKit.h"
#include "panels/UIMaster.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace cp {

namespace {

// Read anew at each use, so a changed total takes effect at the next click; without a UIMaster one
// game is picked.
int32_t GamesToPick() { return UIMaster::Instance ? UIMaster::Instance->totalGameWillPlay : 1; }

}  // namespace

void GameSelectionPanel::Start() {
    PanelKit::OnClick(*this, playGamesButton, [this] {
        PanelKit::Sound("click");
        Play();
    });
    PanelKit::OnClick(*this, clearButton, [this] {
        PanelKit::Sound("click");
        Clear();
    });
    PanelKit::OnClick(*this, backButton, [] {
        PanelKit::Sound("back");
        if (UIMaster::Instance) UIMaster::Instance->ShowPanel(UIMaster::PANEL::PLAYER_MODE);
    });
}

void GameSelectionPanel::OnEnable() {
    if (!GameMaster::Instance) return;
    selectedGameList.clear();
    activedGameButtonList.clear();
    for (GameSelectButton* b : object().GetComponentsInChildren<GameSelectButton>()) {
        activedGameButtonList.push_back(b);
        auto token = b->onGameSelectButtonClick.Add(*this, [this](GameSelectButton* g) { OnGameSelectButtonClick(g); });
        // The token is kept with its button so that OnDisable can remove exactly this
        // subscription; left in place, it would make one click count twice after the next showing.
        subscriptions_.push_back({b, token});
    }
    for (const Handle<Button>* b : {&playGamesButton, &clearButton})
        if (Button* button = b->Get()) button->object().SetActive(false);
    PanelKit::Show(emptyNotice, activedGameButtonList.empty());
    RefreshTexts();
}

void GameSelectionPanel::OnDisable() {
    for (auto& b : activedGameButtonList)
        if (b) b->SetCountingText(0);
    for (auto& [button, token] : subscriptions_)
        if (button) button->onGameSelectButtonClick.Remove(token);
    subscriptions_.clear();
}

void GameSelectionPanel::OnGameSelectButtonClick(GameSelectButton* button) {
    int32_t wanted = GamesToPick();
    // A full list refuses further picks with the "back" sound; Clear is the way to change them.
    if (int32_t(selectedGameList.size()) >= wanted) {
        PanelKit::Sound("back");
        return;
    }
    selectedGameList.push_back(button);
    int32_t count = int32_t(selectedGameList.size());
    // Gathers the places, counted from 1, that this button holds. After picks A, B, A the third
    // click shows "1,3" on A, while B keeps its "2".
    std::vector<int32_t> picks;
    for (int32_t i = 0; i < count; ++i)
        if (selectedGameList[size_t(i)].Get() == button) picks.push_back(i + 1);
    button->ShowPicks(picks);
    PanelKit::Sound("click");
    if (UIMaster::Instance) UIMaster::Instance->ShowClickEffect(&button->object());
    // With one game wanted, the first pick meets both conditions and brings in both buttons.
    if (count == wanted) GrowIn(playGamesButton);
    if (count == 1) GrowIn(clearButton);
    RefreshTexts();
}

void GameSelectionPanel::Clear() {
    for (auto& b : selectedGameList)
        if (b) b->SetCountingText(0);
    selectedGameList.clear();
    ShrinkAway(playGamesButton);
    ShrinkAway(clearButton);
    // ShrinkAway leaves the button active while it shrinks, so presses are blocked at once;
    // otherwise Play could start with an empty list.
    if (Button* play = playGamesButton.Get()) play->interactable = false;
    RefreshTexts();
}

void GameSelectionPanel::Play() {
    // Read before the panels are hidden, so the result does not depend on what hiding does to this
    // one.
    std::vector<GAME_NAME> games = SelectedGames();
    if (UIMaster::Instance) UIMaster::Instance->HideAllPanel();
    if (GameMaster::Instance) GameMaster::Instance->SetGameListToPlay(games);
}

std::vector<GAME_NAME> GameSelectionPanel::SelectedGames() const {
    std::vector<GAME_NAME> games;
    for (auto& b : selectedGameList)
        if (b) games.push_back(b->GetGameName());
    return games;
}

void GameSelectionPanel::RefreshTexts() {
    int32_t wanted = GamesToPick();
    if (Label* t = titleText.Get()) t->text = wanted == 1 ? "Pick a game" : "Pick " + std::to_string(wanted) + " games";
    if (Label* c = countText.Get())
        c->text = wanted == 1 ? "" : std::to_string(selectedGameList.size()) + " / " + std::to_string(wanted);
}

void GameSelectionPanel::GrowIn(const Handle<Button>& b) {
    Button* button = b.Get();
    if (!button) return;
    button->interactable = true;
    button->object().SetActive(true);
    // Stops a shrink still running from an earlier Clear, which would pull the scale back towards
    // 0.
    scene().tweens().KillAll(&button->object());
    Tweens::GrowIn(&button->object(), 0.5f, Ease::OUT_BACK);
}

void GameSelectionPanel::ShrinkAway(const Handle<Button>& b) {
    Button* button = b.Get();
    if (!button) return;
    scene().tweens().KillAll(&button->object());
    scene().tweens().Scale(&button->object(), 0.0f, 0.2f);
}

}  // namespace cp
