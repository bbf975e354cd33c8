/*
 * Assembles the program's scenes and registers them with the engine by name. RegisterScenes hands
 * over builder functions that run later, so they hold copies of the options, while the chaos and
 * soak runs are passed as pointers and shared between scenes; both must outlive the engine's use
 * of the builders. The loading, main and own-scene builders each add a LoadScene, through which
 * the scene changes set up here go.
 */
#include "app/Scenes.h"

#include <string>

#include "app/AutoPlay.h"
#include "app/DemoScene.h"
#include "app/EscapeKey.h"
#include "app/HelloScene.h"
#include "app/LoadScene.h"
#include "app/QuitOnSignal.h"
#include "app/SoakRunner.h"
#include "app/SoakSceneWatch.h"
#include "games/scenekit/OwnSceneRegistry.h"
#include "match/GameMaster.h"
#include "panels/MainOverlay.h"
#include "panels/TransitionPanel.h"
#include "panels/UIMaster.h"
#include "platform/draw/Camera.h"
#include "platform/overlay/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/overlay/Image.h"
#include "platform/overlay/Label.h"
#include "platform/overlay/RectTransform.h"
#include "platform/core/Scene.h"
#include "services/AudioMaster.h"

namespace cp {

namespace {

Object* Element(Object* parent, const char* name, Vec2 size, Vec2 pos) {
    Object* o = parent->CreateChild(name);
    o->AddComponent<RectTransform>()->sizeDelta = size;
    o->SetLocalPosition(pos);
    return o;
}

Label* Text(Object* parent, const std::string& text, float size, Vec2 pos) {
    // The box is 1.6 times the text size in height, so size 48 gets 76.8.
    auto* label = Element(parent, "Label", {1600, size * 1.6f}, pos)->AddComponent<Label>();
    label->text = text;
    label->style.size = size;
    return label;
}

// Creates the camera too, and returns the full-screen canvas object that the scene's elements hang
// under.
Object* OverlayRoot(Scene& s) {
    s.CreateObject("Main Camera")->AddComponent<Camera>();
    Object* root = s.CreateObject("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<RectTransform>()->Stretch();
    return root;
}

LoadScene* AddLoader(Scene& s, Object* canvas) {
    // The loader lives on an object of its own, outside the veil, so hiding the veil does not
    // switch it off.
    auto* loader = s.CreateObject("LoadScene")->AddComponent<LoadScene>();
    // A veil over the whole screen: the menus under it take no clicks while the next scene loads.
    Object* veil = Element(canvas, "Loading", {}, {});
    veil->GetComponent<RectTransform>()->Stretch();
    auto* dim = veil->AddComponent<Image>();
    dim->color = Color::Hex(0x1E2240).WithAlpha(0.6f);
    dim->raycastTarget = true;
    Object* indicator = Element(veil, "Indicator", {900, 200}, {0, -300});
    Text(indicator, "Loading...", 48, {0, 50});
    Object* track = Element(indicator, "Track", {800, 40}, {0, -30});
    auto* trackImg = track->AddComponent<Image>();
    trackImg->color = Color::Hex(0x2C3358);
    // Half the track's height of 40, which makes the ends fully round.
    trackImg->cornerRadius = 20;
    auto* bar = Element(track, "Bar", {800, 40}, {})->AddComponent<Image>();
    bar->color = Color::Hex(0xF2C94C);
    bar->cornerRadius = 20;
    bar->fillMethod = Image::FillMethod::HORIZONTAL;
    bar->fillAmount = 0;
    // The indicator handle is the whole veil, so showing or hiding it takes the text, track and
    // bar along.
    loader->loadingIndicator = veil;
    loader->progressBar = bar;
    veil->SetActive(false);
    return loader;
}

// Opens the scene's curtain on its first frame.
class OpenCurtain : public Component {
public:
    void Start() override {
        if (TransitionPanel::Instance) TransitionPanel::Instance->FadeOut();
    }
};

void BuildLoading(Scene& s) {
    Object* canvas = OverlayRoot(s);
    Text(canvas, "Corner Party", 150, {0, 80});
    Text(canvas, "one screen, four corners", 48, {0, -60});
    AddLoader(s, canvas);
    BuildCurtain(s);
    s.CreateObject("Hello")->AddComponent<HelloScene>();
    s.CreateObject("Opener")->AddComponent<OpenCurtain>();
}

// A game with a scene of its own builds it; the program adds its loader. A
// headless demo started in that scene ends once its game has been played.
void BuildOwnScene(Scene& s, const OwnSceneInfo& own, const CommandLine& options, SoakRunner::Run* soak) {
    OwnSceneOptions o;
    o.demo = options.demo || options.soak > 0;
    // True only when the run started in this very scene and no soak is on. The game's request for
    // another scene then means it has been played, and the program quits with 0 instead of
    // loading.
    bool oneGame = options.headless && options.demo && options.soak == 0 && options.scene == own.name;
    // The callback outlives this function, so it keeps the engine by pointer and looks the loader
    // up when called; the loader does not exist yet at this point.
    o.loadScene = [oneGame, engine = &s.engine()](const std::string& name) {
        if (oneGame) engine->Quit(0);
        else if (LoadScene::Instance) LoadScene::Instance->Load(name);
    };
    // The game's builder has to run first, because it returns the canvas that the loader's veil is
    // attached to.
    AddLoader(s, own.build(s, o));
    if (soak) s.CreateObject("SoakWatch")->AddComponent<SoakSceneWatch>()->run = soak;
}

}  // namespace

// Builds the menus and the game master, then picks one of three ways to run: a list of games
// without a soak is played by AutoPlay, a soak count above zero starts SoakRunner, and with
// neither the menus wait for the player.
void BuildMainScene(Scene& s, const CommandLine& options, MainOverlayOptions overlay, SoakRunner::Run* soak) {
    s.CreateObject("Main Camera")->AddComponent<Camera>();
    Object* holder = s.CreateObject("GameHolder");
    auto* audio = s.CreateObject("AudioMaster")->AddComponent<AudioMaster>();
    for (const char* name : {"menu_music", "click", "back", "collect", "horn"}) audio->clips.push_back({name, name});
    // Fills in the default only when the caller gave no handler of its own.
    if (!overlay.loadScene)
        overlay.loadScene = [](const std::string& name) {
            if (LoadScene::Instance) LoadScene::Instance->Load(name);
        };
    Object* root = BuildMainOverlay(s, overlay);
    AddLoader(s, root);

    s.CreateObject("EscapeKey")->AddComponent<EscapeKey>();
    auto* gm = s.CreateObject("GameMaster")->AddComponent<GameMaster>();
    gm->gameHolderTrans = holder;
    gm->demoMode = options.demo;
    // The result is used unchecked, so the root returned by BuildMainOverlay must carry a
    // UIMaster.
    root->GetComponent<UIMaster>()->Follow(*gm);
    if (!options.games.empty() && options.soak == 0) {
        gm->isTesting = true;
        gm->testGameMode = options.mode;
        gm->testPlayerMode = options.players;
        gm->testTotalBots = options.bots;
        gm->testBotLevel = options.difficulty;
        auto* autoPlay = s.CreateObject("AutoPlay")->AddComponent<AutoPlay>();
        autoPlay->games = options.games;
        // Quits after the games only if nothing else is to decide the end: with a time limit of 30
        // s, for example, this stays false and the limit applies.
        autoPlay->quitWhenOver = options.headless && !options.seconds && options.screenshot.empty() &&
                                 options.soak == 0 && options.chaos <= 0;
    }
    if (options.soak > 0) {
        gm->isTesting = true;
        auto* runner = s.CreateObject("Soak")->AddComponent<SoakRunner>();
        runner->matches = options.soak;
        // May be empty here, unlike in the AutoPlay branch.
        runner->games = options.games;
        runner->seed = options.seed;
        runner->run = soak;
    }
}

void RegisterScenes(Engine& engine, const CommandLine& options, ChaosMonkey::Run* chaos, SoakRunner::Run* soak) {
    // Wraps a builder so that each scene registered below also gets the signal watcher and, when a
    // chaos run is given, the monkey. Both are added after the scene's own objects.
    auto withChaos = [chaos](std::function<void(Scene&)> build) {
        return [chaos, build](Scene& s) {
            build(s);
            s.CreateObject("QuitOnSignal")->AddComponent<QuitOnSignal>();
            if (chaos) s.CreateObject("ChaosMonkey")->AddComponent<ChaosMonkey>()->run = chaos;
        };
    };
    engine.RegisterScene("Loading", withChaos(BuildLoading));
    // The empty overlay options make BuildMainScene supply its default scene loading.
    engine.RegisterScene("Game", withChaos([options, soak](Scene& s) { BuildMainScene(s, options, {}, soak); }));
    engine.RegisterScene(kDemoScene, withChaos(BuildDemoScene));
    for (const OwnSceneInfo& own : OwnSceneRegistry::Scenes())
        engine.RegisterScene(own.name, withChaos([options, own, soak](Scene& s) { BuildOwnScene(s, own, options, soak); }));
}

}  // namespace cp
