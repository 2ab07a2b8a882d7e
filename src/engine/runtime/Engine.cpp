/*
 * Drives one run of the game: it opens scenes, advances them frame by frame and draws them, all on
 * systems that a single `Systems` object owns. `Frame` runs as many fixed steps as time calls for,
 * then one update, one late update, the presentation and the end-of-frame work. A scene asked for
 * during a frame is opened only in `EndFrame`, once the frame is shown and doomed objects are
 * destroyed. The project's services outlive scenes, while the scene's container is replaced at
 * each close.
 */
#include "engine/runtime/Engine.h"

#include "engine/animation/Animation.h"
#include "engine/async/Routines.h"
#include "engine/async/Tween.h"
#include "engine/audio/AudioOutput.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/RunState.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/content/Library.h"
#include "engine/content/SceneName.h"
#include "engine/inject/Container.h"
#include "engine/input/Input.h"
#include "engine/online/Online.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/puppet/Puppets.h"
#include "engine/render/WorldPass.h"
#include "engine/runtime/Display.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/skeleton/SkeletonAnimator.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Ui.h"

namespace engine {

/// Made from the top down and freed from the bottom up.
struct Engine::Systems {
    // Held by reference, so the library must outlive the engine; the options are copied.
    const Library& library;
    // Stands before the systems because their initialisers read the seed, folders and size from
    // it, and members are initialised in order of declaration.
    EngineOptions options;

    RunState runState;
    Content content{library};
    Random random{options.seed};
    Storage storage{options.dataFolder};
    Online online{options.online, options.dataFolder, library.Folder()};
    Time time;
    Screen screen{options.width, options.height};
    Display display{library, &Engine::Draw};
    AudioOutput audio;
    Input input;
    Ui ui;

    Animation animation;
    Physics3D physics3D;
    Puppets puppets;
    Physics2D physics2D;

    Routines routines;
    Tweens tweens;
    Scene scene{library.GetLayers()};
    Container projectServices{nullptr};
    // Declared after `projectServices`, whose address it is given, so it is made later and freed
    // earlier.
    std::unique_ptr<Container> sceneServices = std::make_unique<Container>(&projectServices);
};

Engine::Engine(const Library& library, const EngineOptions& options)
    : _systems(new Systems{.library = library, .options = options}) {}

Engine::~Engine() {
    // This body runs while all systems still exist; the members are freed only after it.
    CloseScene();
    _systems->projectServices.Release();
    _systems->scene.UnloadKept();
}

Container& Engine::Services() {
    return *_systems->sceneServices;
}

Window& Engine::OpenWindow(const std::string& title) {
    _systems->display.OpenWindow(title);
    // Comes second, so that a window that fails to open leaves the sound device closed.
    _systems->audio.Open(_systems->library.All<AudioClip>());
    return *_systems->display.GetWindow();
}

Bitmap Engine::Capture() {
    return _systems->display.Capture();
}

void Engine::SaveShot(const std::filesystem::path& png) {
    Capture().SavePng(png);
}

int Engine::CountDrawCalls() {
    return _systems->display.CountDrawCalls();
}

void Engine::InstallProject(const Template& project) {
    GameObject& root = _systems->scene.Root().Adopt(project.Build());
    Scene::KeepAcrossLoads(root);
    _systems->projectServices.Install(root);
    // The root sleeps until here, so the services are installed before any `Awake` runs.
    root.Wake();
}

void Engine::OpenScene(const std::string& name) {
    // Built before the old scene is closed: if the template is missing or bad and this throws, the
    // current scene stays open.
    std::unique_ptr<GameObject> root = _systems->library.Get<Template>(SceneName::kFolder + name).Build();
    CloseScene();
    _systems->scene.Open(name, std::move(root));
    Services().Install(_systems->scene.Root());
    _systems->scene.Root().Wake();
    _systems->ui.UpdateLayout();
}

void Engine::CloseScene() {
    Services().Release();
    _systems->scene.Unload();
    // This frees the old container, so a reference from `Services()` must not be kept across a
    // scene change.
    _systems->sceneServices = std::make_unique<Container>(&_systems->projectServices);
}

void Engine::Frame(double realDelta) {
    _systems->display.FollowWindowSize();
    _systems->time.BeginFrame(realDelta);
    while (_systems->time.NextStep()) Step();
    // Runs even in a frame without a step, since the fraction of a step still moves on.
    _systems->physics3D.Interpolate(Time::StepFraction());
    _systems->physics2D.Interpolate(Time::StepFraction());
    Update();
    LateUpdate();
    _systems->display.Present();
    EndFrame();
}

void Engine::Step() {
    // Puts back the poses that `Interpolate` changed for drawing, so that fixed updates and
    // physics go on from simulated ones.
    _systems->physics3D.RestorePoses();
    _systems->physics2D.RestorePoses();
    _systems->input.ProcessInStep();

    // Repeated in `Update` and `LateUpdate`, because components made in between must start before
    // their first update.
    _systems->scene.RunStarts();
    _systems->scene.RunFixedUpdates();

    _systems->puppets.BeforePhysics();
    _systems->physics3D.Step(Time::StepLength());
    _systems->puppets.AfterPhysics();
    _systems->physics2D.Step(Time::StepLength());
}

void Engine::Update() {
    _systems->input.ProcessInFrame();
    _systems->ui.DispatchPointers();

    _systems->scene.RunStarts();
    _systems->scene.RunUpdates();
    _systems->routines.ResumeAfterUpdate();
    _systems->tweens.Update();
}

void Engine::LateUpdate() {
    _systems->scene.RunStarts();

    _systems->puppets.BeforeAnimation();
    _systems->animation.Update();

    _systems->scene.RunLateUpdates();

    // Comes after the late updates, so the puppets also see what those did to the animated pose.
    _systems->puppets.AfterAnimation();

    SkeletonAnimator::UpdateAll();
    Guarded(VirtualCamera::UpdateRig);
    ParticleSystem::UpdateAll();

    _systems->ui.UpdateLayout();
}

void Engine::Draw(Painter& painter) {
    // The world goes first so that the interface lies on top.
    DrawWorld(painter);
    Ui::Get().Draw(painter);
}

void Engine::EndFrame() {
    _systems->routines.ResumeAtEndOfFrame();
    _systems->scene.DestroyDoomed();
    // The new scene is first drawn in the next frame, as this one has already been presented.
    if (const auto name = _systems->scene.TakeRequest()) Guarded([&] { OpenScene(*name); });
}

}  // namespace engine
