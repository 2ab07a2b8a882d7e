#include "engine/animation/Animation.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/Time.h"

namespace engine {

void Animation::Add(AnimationPlayer& player) {
    _players.emplace_back(player);
}

void Animation::Update() {
    std::erase_if(_players, [](const Ref<AnimationPlayer>& player) { return !player; });

    // By index, since a clip event may wake further players.
    for (size_t i = 0, count = _players.size(); i < count; ++i) {
        AnimationPlayer& player = *_players[i];
        if (player.IsActiveAndEnabled()) player.Animate(Time::Delta());
    }
}

}  // namespace engine
