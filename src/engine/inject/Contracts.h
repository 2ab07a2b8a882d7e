#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Container;

/// The release contract.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

/// A component that is handed services when its scene is installed, before any of the scene's objects wakes.
class Injectable {
public:
    virtual ~Injectable() = default;
    virtual void Inject(Container& container) = 0;

private:
    friend class Container;
    bool _injected = false;
};

/// A binding set. A scene's sets are installed in the order in which they stand in it.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace engine
