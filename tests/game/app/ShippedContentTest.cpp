/*
 * Passes when the game's default content folder loads without throwing.
 */
#include <gtest/gtest.h>

#include "game/app/GameContent.h"

namespace game {

TEST(ShippedContent, IsSound) {
    EXPECT_NO_THROW(LoadContent(DefaultContentFolder()));
}

}  // namespace game
