/*
 * Two tests drive the dependency container, one through a whole engine with project and scene
 * installers, the other alone. Services append to one shared string when made and when disposed,
 * and the scene's component adds its own steps to it, so comparing that string checks order and
 * count together.
 */
#include "engine/inject/Container.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

std::string story;

// The constructor takes any number of needs by reference, so one template serves services with
// different dependencies.
template <char kName>
struct Service : Object, IDisposable {
    explicit Service(auto&... /*needs*/) { story += kName; }
    void Dispose() override { story += std::string("-") + kName; }
};

using Global = Service<'g'>;
using Needed = Service<'n'>;
using Eager = Service<'e'>;
using Lazy = Service<'l'>;

struct ProjectSet : Installer {
    void InstallBindings(Container& container) override { container.Bind<Global>().ToNew().AtOnce().Released(); }
};

struct SceneSet : Installer {
    void InstallBindings(Container& container) override {
        // Eager is bound before Needed yet needs it, so n is written before e, and the later
        // AtOnce on Needed makes no second one.
        container.Bind<Eager>().ToNew<Eager, Needed, Global>().AtOnce().Released();
        container.Bind<Lazy>().ToNew().Released();
        container.Bind<Needed>().ToNew().AtOnce().Released();
    }
};

struct Client : Component, Injectable {
    void Inject(Container& container) override {
        eager = container.Resolve<Eager>();
        story += " injected ";
    }
    void Awake() override { story += "awake "; }
    void OnDestroy() override { story += eager ? " destroyed " : " dangling "; }

    Ref<Eager> eager;
};

using ContainerTest = testing_support::EngineTest;

TEST_F(ContainerTest, MakesServicesInOrderBeforeTheSceneWakesAndReleasesThemWithIt) {
    Register<ProjectSet, SceneSet, Client>();
    AddContent("test/project", R"({"components": {"ProjectSet": {}}})");
    AddContent("scenes/Bound",
               R"({"children": {"A": {"components": {"Client": {}}}, "B": {"components": {"SceneSet": {}}}}})");
    story.clear();

    _engine->InstallProject(ShippedContent().Get<Template>("test/project"));
    _engine->OpenScene("Bound");
    // No l appears, since nothing resolves Lazy. The client gets Eager although its object is
    // listed before the installer's.
    EXPECT_EQ(std::exchange(story, ""), "gne injected awake ");

    _engine->OpenScene("Bound");
    // Disposal runs in reverse order of making and comes before OnDestroy, where the client's Ref
    // still tests true. The project's g is not made again.
    EXPECT_EQ(std::exchange(story, ""), "-e-n destroyed ne injected awake ");

    _engine.reset();
    EXPECT_EQ(story, "-e-n destroyed -g");
}

TEST(Container, RefusesWhatIsUnboundBoundTwiceOrCircular) {
    Container container;
    container.Bind<Eager>().ToNew<Eager, Needed>();
    container.Bind<Needed>().ToNew<Needed, Eager>();

    EXPECT_THROW(container.Resolve<Lazy>(), InvalidOperation);
    EXPECT_THROW(container.Bind<Eager>(), InvalidOperation);
    // Binding the circle is accepted; resolving it is what throws.
    EXPECT_THROW(container.Resolve<Eager>(), InvalidOperation);
}

}  // namespace
}  // namespace engine
