// Every game of the table builds headless and ends at SetupGame for a level beyond its set.
#include <gtest/gtest.h>

#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"

KIBO_REGISTERED_GAMES_TEST(AllGames, kibo::registerAllGames);
