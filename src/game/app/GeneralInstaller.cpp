/*
 * Binds the game modes, particles, analytics and events services, two of them fed by settings. The
 * particle configuration asset goes to the particles manager, and the analytics object goes to the
 * events manager. OnValidate checks both settings, which InstallBindings then uses without a check
 * of its own.
 */
#include "game/app/GeneralInstaller.h"

#include "engine/content/Fields.h"
#include "engine/inject/Container.h"
#include "game/core/GameModesManager.h"
#include "game/core/NeededSettings.h"
#include "game/effects/ParticlesManager.h"
#include "game/effects/ProjectParticlesConfiguration.h"
#include "game/events/EventsManager.h"
#include "game/services/AnalyticsManager.h"

namespace game {

void GeneralInstaller::Describe(Fields<GeneralInstaller>& fields) {
    fields.Setting("particlesConfiguration", &GeneralInstaller::_particlesConfiguration);
    fields.Setting("analyticsManager", &GeneralInstaller::_analyticsManager);
}

void GeneralInstaller::OnValidate() {
    RequireSettings({{"particlesConfiguration", _particlesConfiguration}, {"analyticsManager", _analyticsManager}});
}

void GeneralInstaller::InstallBindings(Container& container) {
    container.Bind<IGameModesManager>().ToNew<GameModesManager>().AtOnce();
    container.Bind<const ProjectParticlesConfiguration>().ToAsset(_particlesConfiguration);
    // The types after the first name what the constructor is given, here the configuration bound
    // on the line above.
    container.Bind<IParticlesManager>().ToNew<ParticlesManager, const ProjectParticlesConfiguration>().AtOnce();
    // Binds the object from the settings instead of making a new one, so the events manager below
    // works with that same object.
    container.Bind<AnalyticsManager>().ToObject(_analyticsManager).AtOnce();
    container.Bind<IEventsManager>().ToNew<EventsManager, AnalyticsManager>().AtOnce();
}

}  // namespace game
