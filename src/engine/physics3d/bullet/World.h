#pragma once

#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>

#include <vector>

#include "engine/physics3d/Joint.h"
#include "engine/physics3d/bullet/Broadphase.h"
#include "engine/physics3d/bullet/ContactReporter.h"
#include "engine/physics3d/bullet/Dispatcher.h"
#include "engine/physics3d/bullet/DynamicsWorld.h"
#include "engine/physics3d/bullet/JointSolver.h"
#include "engine/physics3d/bullet/TriggerReporter.h"

namespace engine::bullet {

class Link;

/// Owns Bullet's world and keeps it in step with the scene. Changes to the scene are only noted as they happen;
/// `Sync` carries them out together before the next step or query.
class World {
public:
    static World& Get();

    DynamicsWorld& Dynamics() { return _dynamics; }

    void Add(Body& body);
    void Remove(Body& body);
    void Add(Fixture& fixture) { _fixtures.push_back(&fixture); }
    void Remove(Fixture& fixture);
    void Add(Link& link);
    void Remove(Link& link) { std::erase(_links, &link); }
    void NoteHierarchyChanged() { _bodiesSorted = false; }

    /// Has the next `Sync` look at this one, once however often it is asked. Only those asked about are looked at.
    void RequestSync(Fixture& fixture);
    void RequestSync(Body& body);
    /// Has the next `Sync` connect the joints that are not.
    void RequestLinks() { _linksWaiting = true; }
    void Sync();
    void Step(float length);
    /// Writes the bodies' poses, that far through the last step, into their transforms.
    void ShowPoses(float fraction);
    void SetGravity(const Vec3& gravity);

    /// Wakes whatever the object may be holding up.
    void WakeAround(const btCollisionObject& object);
    /// Tells the broadphase, and wakes the neighbours at the old place and at the new.
    void NoteMoved(btCollisionObject& object);

    // Who is writing to a transform, for those that observe it.
    bool IsShowingPoses() const { return _showingPoses; }
    bool IsTeleporting() const { return _teleporting; }
    template <class Write>
    void WhileTeleporting(const Write& write) {
        _teleporting = true;
        write();
        _teleporting = false;
    }

    float SubStepLength() const { return _subStepLength; }
    double SecondsInBullet() const { return _secondsInBullet; }

private:
    struct BrokenJoint {
        Ref<Joint> joint;
        float force;
    };

    void SortBodies();
    void CloseJoints(const std::vector<Body*>& teleported);
    /// Shows every body that is behind, those above first; `before` is done to each body on the way.
    void WritePoses(float fraction, void (Body::*before)() = nullptr);
    void SubStep(bool isLast);
    void BreakOverloadedJoints();
    void ReportBrokenJoints();

    btDefaultCollisionConfiguration _configuration;
    Dispatcher _dispatcher{_configuration};
    Broadphase _broadphase;
    JointSolver _solver;
    DynamicsWorld _dynamics{_dispatcher, _broadphase, _solver, _configuration};

    std::vector<Body*> _bodies;  // those higher in the hierarchy first
    Fixtures _fixtures;
    std::vector<Link*> _links;
    Fixtures _fixturesToSync;          // a removed one is left as null
    std::vector<Body*> _bodiesToSync;  // likewise
    std::vector<Body*> _bodiesSyncing;
    ContactReporter _contacts;
    TriggerReporter _triggers;
    std::vector<BrokenJoint> _broken;

    bool _bodiesSorted = true;
    bool _linksWaiting = false;
    bool _showingPoses = false;
    bool _teleporting = false;
    float _subStepLength = 0.01f;
    double _secondsInBullet = 0.0;
};

}  // namespace engine::bullet
