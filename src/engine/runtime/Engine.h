#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/online/OnlineOptions.h"

namespace engine {

class Bitmap;
class Container;
class Library;
class Registry;
class Painter;
class Template;
class Window;

struct EngineOptions {
    uint32_t seed = 1;
    int width = 1280;  // pixels
    int height = 720;
    std::filesystem::path dataFolder;
    OnlineOptions online;
};

/// One run of the program: owns the systems and drives them through frames.
class Engine {
public:
    /// Makes the engine's own components, assets and media known.
    static void Register(Registry& registry);

    Engine(const Library& library, const EngineOptions& options);
    ~Engine();

    /// Builds the objects and services that live for the whole run.
    void InstallProject(const Template& project);

    /// Replaces the scene at once; only between frames. Game code calls `Scene::Load`.
    void OpenScene(const std::string& name);

    /// One whole frame, `realDelta` seconds after the one before.
    void Frame(double realDelta);

    /// Opens the window and the sound device; from then on every frame is drawn, at the window's size.
    /// Throws when there is no display.
    Window& OpenWindow(const std::string& title);

    /// Draws the scene as it is now and returns the picture. Needs no window.
    Bitmap Capture();
    void SaveShot(const std::filesystem::path& png);

    /// How many draw calls the scene takes as it is now. Needs no graphics driver.
    int CountDrawCalls();

    /// The scene's services, and through them the project's.
    Container& Services();

private:
    struct Systems;

    void Step();
    void Update();
    void LateUpdate();
    static void Draw(Painter& painter);
    void EndFrame();
    void CloseScene();

    std::unique_ptr<Systems> _systems;
};

}  // namespace engine
