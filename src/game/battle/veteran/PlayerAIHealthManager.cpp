/*
 * Takes damage off the hit points, spawns blood at the hit and kills the BasePlayerAI on the same
 * object when the points run out.
 */
#include "game/battle/veteran/PlayerAIHealthManager.h"

#include "engine/content/Fields.h"
#include "game/battle/veteran/BasePlayerAI.h"

namespace game {

void PlayerAIHealthManager::Describe(Fields<PlayerAIHealthManager>& fields) {
    fields.Setting("maxHP", &PlayerAIHealthManager::_maxHP, Range::Above(0));
    fields.Setting("bloodTemplate", &PlayerAIHealthManager::_bloodTemplate);
    fields.State("hp", &PlayerAIHealthManager::_hp);
}

void PlayerAIHealthManager::OnValidate() {
    if (!_bloodTemplate) throw ContentError("a soldier's health needs its \"bloodTemplate\"");
}

void PlayerAIHealthManager::TakeDamage(float damage, const Vec3& hitSpot, const GameObject& hitBodyPart,
                                       const GameObject& bullet) {
    // Hits on a dead soldier are dropped, so they draw no blood and don't call Kill again.
    if (_hp <= 0.0f) return;
    // The result isn't clamped: 10 points less 25 leave -15, and GetHPPercent is then negative.
    _hp -= damage;
    Instantiate(_bloodTemplate, {hitSpot, bullet.GetTransform().Rotation(), &hitBodyPart.GetTransform()});
    if (_hp <= 0.0f) RequireComponent<BasePlayerAI>().Kill();
}

}  // namespace game
