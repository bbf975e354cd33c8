#include "panels/MainOverlay.h"

#include <string>

#include "panels/ChampionPanel.h"
#include "panels/MedalsUI.h"
#include "panels/PauseControlPanel.h"
#include "panels/PlusScorePanel.h"
#include "panels/TransitionPanel.h"
#include "panels/UIMaster.h"
#include "panels/WinnerPanel.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/Panel.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "services/Countdown_v2.h"

namespace cp {

namespace {

Object* Element(Object* parent, const std::string& name, Vec2 size, Vec2 pos = {}) {
    Object* o = parent->CreateChild(name);
    auto* rt = o->AddComponent<RectTransform>();
    rt->sizeDelta = size;
    o->SetLocalPosition(pos);
    return o;
}

Label* AddLabel(Object* parent, const std::string& text, float size, Vec2 pos = {}, Vec2 box = {1600, 160}) {
    Object* o = Element(parent, "Label", box, pos);
    auto* label = o->AddComponent<Label>();
    label->text = text;
    label->style.size = size;
    return label;
}

// A titled card for a panel whose contents come with the panel itself.
Object* Card(Object* canvas, Handle<Object>& field, const std::string& name, const std::string& title) {
    Object* o = Element(canvas, name, {1500, 900});
    o->AddComponent<Panel>();
    AddLabel(o, title, 96, {0, 340});
    o->SetActive(false);
    field = o;
    return o;
}

}  // namespace

void BuildCurtain(Scene& scene) {
    Object* root = scene.CreateObject("TransitionPanel");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = 100;
    root->AddComponent<RectTransform>()->Stretch();
    auto* curtain = root->AddComponent<TransitionPanel>();
    for (auto [field, name, side] : {std::tuple{&curtain->leftImage, "Left", -1.0f},
                                     std::tuple{&curtain->rightImage, "Right", 1.0f}}) {
        Object* half = root->CreateChild(name);
        auto* rt = half->AddComponent<RectTransform>();
        rt->anchorMin = {side < 0 ? 0.0f : 0.5f, 0};
        rt->anchorMax = {side < 0 ? 0.5f : 1.0f, 1};
        rt->sizeDelta = {0, 0};
        auto* img = half->AddComponent<Panel>();
        img->color = Color::Hex(0x1E2240);
        img->cornerRadius = 0;
        img->outlineWidth = 0;
        *field = half;
    }
}

Object* BuildMainOverlay(Scene& scene) {
    Object* uiCam = scene.CreateObject("UICamera");
    auto* cam = uiCam->AddComponent<Camera>();
    cam->isMain = false;

    Object* root = scene.CreateObject("Canvas");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->camera = cam;
    root->AddComponent<RectTransform>()->Stretch();
    auto* ui = root->AddComponent<UIMaster>();
    ui->uiCamera = cam;

    Object* backdrop = Element(root, "Backdrop", {1920, 1080});
    auto* back = backdrop->AddComponent<Panel>();
    back->color = Color::Hex(0x1E2240, 0.85f);
    back->cornerRadius = 0;
    back->outlineWidth = 0;
    ui->backgroundPanelTrans = backdrop;

    Card(root, ui->homeMenuPanelTrans, "HomeMenu", "Corner Party");
    Card(root, ui->settingPanelTrans, "Setting", "Settings");
    Card(root, ui->playerModePanelTrans, "PlayerMode", "Players");
    Card(root, ui->rateUsPanelTrans, "RateUs", "Rate us");
    Card(root, ui->informationPanelTrans, "Information", "Information");
    Card(root, ui->privacyPanelTrans, "Privacy", "Privacy");
    Card(root, ui->totalGameTournamentPanelTrans, "TotalGame", "How many games?");
    Card(root, ui->gameSelectionPanelTrans, "GameSelection", "Pick the games");
    Card(root, ui->singleGamePanelTrans, "SingleGame", "More games");
    Card(root, ui->trophySelectionPanelTrans, "TrophySelection", "Trophies");
    Card(root, ui->forceEndRoundPanelTrans, "ForceEnd", "End the round?");
    Card(root, ui->pausingPanelTrans, "Pausing", "Paused");
    Card(root, ui->endMatchPanelTrans, "EndMatch", "Match over");
    Card(root, ui->bestScorePanelTrans, "BestScore", "Best score");
    Card(root, ui->aiConfigPanelTrans, "AiConfig", "Bots");

    Object* draw = Element(root, "Draw", {1200, 300});
    AddLabel(draw, "TIE!", 140);
    draw->SetActive(false);
    ui->drawPanelTrans = draw;

    Object* winner = Element(root, "Winner", {1920, 1080});
    auto* wp = winner->AddComponent<WinnerPanel>();
    const std::pair<Handle<Object>*, float> banners[] = {
        {&wp->blueWinPanel, 0}, {&wp->redWinPanel, 180}, {&wp->yellowWinPanel, 90}, {&wp->greenWinPanel, -90}};
    const Vec2 bannerPos[] = {{0, -330}, {0, 330}, {700, 0}, {-700, 0}};
    for (int i = 0; i < 4; ++i) {
        Object* b = Element(winner, "Banner", {600, 160}, bannerPos[i]);
        b->SetLocalRotation(banners[i].second);
        b->AddComponent<Panel>()->mark = i;
        AddLabel(b, "WINNER", 72, {60, 0}, {440, 140});
        b->SetActive(false);
        *banners[i].first = b;
    }
    winner->SetActive(false);
    ui->winnerPanelTrans = winner;

    Object* plus = Card(root, ui->plusScorePanelTrans, "PlusScore", "Points");
    auto* ps = plus->AddComponent<PlusScorePanel>();
    Handle<Object>* avatars[] = {&ps->blueButtonTrans, &ps->redButtonTrans, &ps->yellowButtonTrans, &ps->greenButtonTrans};
    Handle<Object>* badges[] = {&ps->blueScoreText, &ps->redScoreText, &ps->yellowScoreText, &ps->greenScoreText};
    for (int i = 0; i < 4; ++i) {
        Object* a = Element(plus, "Avatar", {160, 160}, {-480.0f + 320 * i, 60});
        a->AddComponent<Panel>()->mark = i;
        *avatars[i] = a;
        Object* badge = Element(plus, "Badge", {200, 120}, {-480.0f + 320 * i, -140});
        badge->AddComponent<Panel>();
        AddLabel(badge, "0", 72, {}, {200, 120});
        *badges[i] = badge;
    }
    Object* plusText = Element(plus, "Plus", {200, 120});
    AddLabel(plusText, "+2", 72, {}, {200, 120});
    ps->plusScoreText = plusText;

    Object* champ = Card(root, ui->championPanelTrans, "Champion", "Champion");
    auto* cpn = champ->AddComponent<ChampionPanel>();
    Handle<Object>* trophies[] = {&cpn->blueTrophyTrans, &cpn->redTrophyTrans, &cpn->yellowTrophyTrans,
                                  &cpn->greenTrophyTrans};
    for (int i = 0; i < 4; ++i) {
        Object* t = Element(champ, "Trophy", {240, 300}, {-480.0f + 320 * i, 0});
        t->AddComponent<Panel>()->mark = i;
        auto* medals = t->AddComponent<MedalsUI>();
        const char* names[] = {"Gold", "Silver", "Copper", "Lollipop"};
        Handle<Object>* slots[] = {&medals->goldMedal, &medals->silverMedal, &medals->copperMedal, &medals->lollipopMedal};
        for (int m = 0; m < 4; ++m) {
            Object* medal = Element(t, names[m], {200, 60}, {0, -110});
            AddLabel(medal, names[m], 40, {}, {200, 60});
            *slots[m] = medal;
        }
        *trophies[i] = t;
    }
    cpn->homeButton = Element(champ, "Home", {300, 120}, {0, -360});

    Object* pause = Element(root, "PauseControl", {1920, 1080});
    auto* pc = pause->AddComponent<PauseControlPanel>();
    pc->pauseButton = Element(pause, "PauseButton", {120, 120}, {950, 0});
    pause->SetActive(false);
    ui->pauseControlPanelTrans = pause;

    Object* countdown = Element(root, "Countdown", {800, 400});
    auto* cdLabel = countdown->AddComponent<Label>();
    cdLabel->style.size = 220;
    countdown->AddComponent<Countdown_v2>();

    BuildCurtain(scene);
    return root;
}

}  // namespace cp
