/*
 * Registers faulty engine content piece by piece and checks that the right file is refused with a
 * message that leads to the mistake. A case is a list of small JSON files plus the text expected
 * in the error. The loop gives every case a folder of its own, fills that folder's name into the
 * references and adds the files in order. A file ahead of the last may be refused by nobody, and
 * the last one has to be.
 */
#include <fmt/format.h>

#include "support/EngineTest.h"

namespace engine {
namespace {

using testing_support::EngineTest;

using BrokenEngineContentTest = EngineTest;

// Each case lays a small mistake over shipped content. The last file must be refused at start, naming itself and the
// place; the ones before it are sound on their own.
TEST_F(BrokenEngineContentTest, AMistakeIsRefusedAtStartWithItsPlace) {
    // Places are written as a path of keys, with list positions counted from 0: "size[1]" is the
    // height in [0.8, 0], and "sizeOverLife[1][1]" is the value of the second key. To add a case,
    // keep the file that must be refused at the end of its list.
    const struct {
        // The order matters, since a file can refer to those before it. The tree with a negative
        // wait is accepted when added alone; its number is refused when the owner that uses it is
        // added, and the message then begins with the owner.
        std::vector<std::pair<std::string, std::string>> files;  // ids within the case's folder, which "~/" stands for
        // A part of the message and not the whole, so that text between the file's name and the
        // place does not matter.
        std::string expected;
    } cases[] = {
        // A number outside what its code can use: a lone one, a vector's, a pair's, a curve's, a record's, a list's.
        {{{"crate", R"({"base": "props/crate", "components": {"Rigidbody": {"maxAngularVelocity": -1}}})"}},
         "components.Rigidbody.maxAngularVelocity: expected a number at least 0"},
        {{{"block", R"({"base": "slingshot/pieces/wood", "components": {"BoxCollider2D": {"size": [0.8, 0]}}})"}},
         "components.BoxCollider2D.size[1]: expected a number above 0"},
        {{{"ball", R"({"base": "props/crate", "components": {"BoxCollider": {"material": {"bounciness": 1.5}}}})"}},
         "components.BoxCollider.material.bounciness: expected a number from 0 to 1"},
        {{{"rig", R"({"base": "characters/rig/biped",
                      "children": {"Ragdoll": {"components": {"Puppet": {"muscleDrive": {"positionDamper": -1}}}}}})"}},
         "children.Ragdoll.components.Puppet.muscleDrive.positionDamper: expected a number at least 0"},
        {{{"burst", R"({"base": "effects/dust", "components": {"ParticleSystem": {"emission": {"burst": 5000}}}})"}},
         "components.ParticleSystem.emission.burst: expected a number from 0 to 1000"},
        {{{"flakes", R"({"base": "effects/dust", "components": {"ParticleSystem": {"look": {"size": [-0.1, 0.2]}}}})"}},
         "components.ParticleSystem.look.size[0]: expected a number at least 0"},
        {{{"fade",
           R"({"base": "effects/dust", "components": {"ParticleSystem": {"look": {"sizeOverLife": [[0, 1], [1, -0.5]]}}}})"}},
         "components.ParticleSystem.look.sizeOverLife[1][1]: expected a number at least 0"},
        {{{"spin", R"({"type": "AnimationClip", "base": "animations/machinery/conveyor", "length": 0.001})"}},
         "length: expected a number at least 0.01"},
        {{{"belt", R"({"base": "machinery/conveyor",
                       "children": {"Frame": {"components": {"AnimationPlayer": {"speed": 50}}}}})"}},
         "children.Frame.components.AnimationPlayer.speed: expected a number from -10 to 10"},
        {{{"touches", R"({"type": "InputActionAsset", "base": "config/input_actions",
                          "actions": {"Touch2Press": {"finger": 10}}})"}},
         "actions.Touch2Press.finger: expected a number from 0 to 9"},
        {{{"tree", R"({"type": "BehaviourTree", "root": {"WaitSeconds": {"seconds": -1}}})"},
          {"owner", R"({"components": {"BehaviourTreeOwner": {"tree": "~/tree"}}})"}},
         "root.WaitSeconds.seconds: expected a number at least 0"},

        // A shape that could not be built, or a part that the code would look for in play.
        {{{"roof", R"({"base": "slingshot/pieces/stone_roof",
                       "components": {"PolygonCollider2D": {"points": [[-0.6, 0], [0.6, 0]]}}})"}},
         "a polygon needs at least three points"},
        {{{"sling", R"({"base": "slingshot/slingshot", "children": {"Grip": {"components": {"SpringJoint2D": {}}}}})"}},
         "SpringJoint2D of sling/Grip: sling/Grip has no Rigidbody2D"},
        {{{"still", R"({"base": "machinery/conveyor",
                        "children": {"Frame": {"components": {"AnimationPlayer": {"playAtStart": "animations/chicken/idle"}}}}})"}},
         "AnimationPlayer of still/Frame: there is no bone"},
        {{{"hat", R"({"type": "SkeletonData", "base": "skeletons/dummy", "slots": {"head": {"attachment": "hat"}}})"}},
         R"(no skin has the attachment "hat" of slot "head")"},
        {{{"box", R"({"type": "SkeletonData", "base": "skeletons/dummy",
                      "skins": {"default": {"attachments": {"body": {"box": {"boundingBox": [[0, 0], [1, 0]]}}}}}})"}},
         R"(the bounding box "box" needs at least three points)"},
    };
    // The running number keeps the ids of different cases apart, even where two cases use the same
    // file name.
    for (int index = 0; const auto& [files, expected] : cases) {
        const std::string folder = fmt::format("test/broken/{}/", index++);
        for (size_t i = 0; i < files.size(); ++i) {
            const auto& [name, text] = files[i];
            // A copy, because the table is const and the reference has to be filled in.
            std::string json = text;
            // For the case with number 10, "~/tree" becomes "test/broken/10/tree". The search goes
            // on from the place just replaced, and since the folder's name contains no "~/"
            // itself, the loop comes to an end.
            for (size_t at = json.find("~/"); at != std::string::npos; at = json.find("~/", at)) {
                json.replace(at, 2, folder);
            }
            const bool last = i + 1 == files.size();
            try {
                // Settings are not the whole check here: a joint without its body or a clip
                // without its bone must also come out at this call, before any play.
                AddContent(folder + name, json);
                // Reached when nothing was thrown. Files ahead of the last are meant to get here,
                // so they pass without a failure.
                if (last) ADD_FAILURE() << "accepted: " << json;
            } catch (const ContentError& error) {
                const std::string message = error.what();
                // An exception from an earlier file fails the test here, even if its text happens
                // to match.
                EXPECT_TRUE(last) << message;
                // The id must be that of the file being added, so a message that blames the
                // shipped base it builds on does not pass.
                EXPECT_TRUE(message.starts_with(folder + name + ": ")) << message;
                EXPECT_NE(message.find(expected), std::string::npos) << message;
            }
        }
    }
}

}  // namespace
}  // namespace engine
