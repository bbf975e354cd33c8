/*
 * Assembles the main overlay in code: a camera of its own, a canvas carrying the panel manager,
 * the panels, the countdown labels, and then the ads object and the curtain. Every panel builder
 * gets the same context and hangs its part under the canvas root, so the order of the calls
 * decides what covers what. The curtain has a separate canvas with a higher sorting order and can
 * also be built alone for other scenes.
 */
#include "panels/MainOverlay.h"

#include <string>
#include <tuple>

#include "ads/AdsCountdown.h"
#include "ads/AdsManager_V2.h"
#include "ads/AppOpenAds.h"
#include "ads/OfflineAdService.h"
#include "panels/PanelBuilders.h"
#include "platform/overlay/Image.h"
#include "panels/PanelKit.h"
#include "panels/TransitionPanel.h"
#include "panels/UIMaster.h"
#include "platform/draw/Camera.h"
#include "platform/overlay/Canvas.h"
#include "platform/overlay/Label.h"
#include "platform/core/Object.h"
#include "platform/overlay/Panel.h"
#include "platform/overlay/RectTransform.h"
#include "platform/core/Scene.h"
#include "services/Countdown_v2.h"

namespace cp {

namespace {

// Above the games' own overlays, so menus, results and the pause button are never under a game's controls.
constexpr int kOverlayOrder = 10;

void BuildCountdowns(Object* root) {
    Object* countdown = PanelKit::Element(root, "Countdown", {800, 400});
    auto* cdLabel = countdown->AddComponent<Label>();
    cdLabel->style.size = 220;
    cdLabel->style.outlineWidth = 12;
    countdown->AddComponent<Countdown_v2>();

    Object* ads = PanelKit::Element(root, "AdsCountdown", {900, 80}, {0, 470});
    ads->AddComponent<Label>()->style.size = 40;
    ads->AddComponent<AdsCountdown>();
}

void BuildAds(Scene& scene, const MainOverlayOptions& options) {
    // Both ad components below share this one service, whether it came from the options or was
    // made here.
    std::shared_ptr<AdService> service = options.adService ? options.adService : std::make_shared<OfflineAdService>();
    Object* o = scene.CreateObject("Ads");
    o->SetActive(false);  // woken with the service in place
    o->AddComponent<AdsManager_V2>()->service = service;
    o->AddComponent<AppOpenAds>()->service = service;
    o->SetActive(true);
}

}  // namespace

void BuildCurtain(Scene& scene) {
    Object* root = scene.CreateObject("TransitionPanel");
    auto* canvas = root->AddComponent<Canvas>();
    // Higher than kOverlayOrder, so the closed curtain covers the whole overlay.
    canvas->sortingOrder = 100;
    root->AddComponent<RectTransform>()->Stretch();
    auto* curtain = root->AddComponent<TransitionPanel>();
    // Takes every click while the curtain is closed or closing, so nothing underneath is pressed.
    Object* shield = root->CreateChild("Shield");
    shield->AddComponent<RectTransform>()->Stretch();
    auto* veil = shield->AddComponent<Image>();
    // The shield is fully transparent; being a raycast target is what makes it catch clicks.
    veil->color = Color::Clear();
    veil->raycastTarget = true;
    curtain->shield = shield;
    // The tuple carries a pointer to the curtain's field, so one loop body builds and links both
    // halves. Side -1 anchors a half from 0 to 0.5 of the width and side 1 from 0.5 to 1; with a
    // zero sizeDelta each fills exactly that span and they meet in the middle.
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

// The temporary options live until this call returns, and the build context refers to them, so a
// builder has to copy whatever its panel keeps.
Object* BuildMainOverlay(Scene& scene) { return BuildMainOverlay(scene, MainOverlayOptions{}); }

Object* BuildMainOverlay(Scene& scene, const MainOverlayOptions& options) {
    Object* uiCam = scene.CreateObject("UICamera");
    auto* cam = uiCam->AddComponent<Camera>();
    cam->isMain = false;

    Object* root = scene.CreateObject("Canvas");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->camera = cam;
    canvas->sortingOrder = kOverlayOrder;
    root->AddComponent<RectTransform>()->Stretch();
    auto* ui = root->AddComponent<UIMaster>();
    ui->uiCamera = cam;

    // Drawing order is also the order fingers find things: later is on top.
    const PanelBuilders::Context c{root, *ui, options};
    using namespace PanelBuilders;
    // Adding a panel means choosing its place in this list: PauseControl comes last, so it lies
    // over the others here.
    for (auto build : {Backdrop, HomeMenu, PlayerMode, AIConfig, TotalGameTournament, GameSelection, TrophySelection,
                       SingleGames, Setting, Information, BestScore, Winner, Draw, PlusScore, Champion, EndMatch,
                       ForceEndRound, PauseControl})
        build(c);
    BuildCountdowns(root);
    // Built after the countdowns so that these four lie over the big digits as well.
    for (auto build : {Pausing, RateUs, Privacy, Notice}) build(c);

    // The ads object and the curtain are created in the scene, not under the root, so hiding the
    // returned root does not hide them.
    BuildAds(scene, options);
    BuildCurtain(scene);
    return root;
}

}  // namespace cp
