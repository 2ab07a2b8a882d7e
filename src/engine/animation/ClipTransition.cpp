/*
 * Reads and writes a clip with its fade and speed through one schema, which `Describe` fills;
 * reading also accepts the clip alone.
 */
#include "engine/animation/ClipTransition.h"

#include "engine/content/Fields.h"

namespace engine {

void ClipTransition::Describe(Fields<ClipTransition>& fields) {
    fields.Setting("clip", &ClipTransition::clip);
    fields.Setting("fade", &ClipTransition::fade, Range::AtLeast(0));
    fields.Setting("speed", &ClipTransition::speed, Range{-kFastest, kFastest});
}

void Codec<ClipTransition>::Read(const Json& json, ClipTransition& transition, const Reader& reader) {
    if (json.IsObject()) {
        SchemaOf<ClipTransition>().Read(json, &transition, reader);
    } else {
        // Only the clip is set here, so `fade` and `speed` keep what `transition` already held:
        // 0.2 and 1 in a fresh one.
        transition.clip = ReadValue<const AnimationClip*>(json, reader);
    }
}

Json Codec<ClipTransition>::Write(const ClipTransition& transition) {
    return SchemaOf<ClipTransition>().Write(&transition);
}

}  // namespace engine
