#include "games/GameTable.h"

#include <set>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
// framework
#include "framework/intro/IntroGameLevel.h"
#include "framework/intro/IntroGameTemplate.h"
// memory
#include "games/memory/a1/A1Level.h"
#include "games/memory/a1/A1Template.h"
#include "games/memory/a14/A14Level.h"
#include "games/memory/a14/A14Template.h"
#include "games/memory/a6/A6Level.h"
#include "games/memory/a6/A6Template.h"
#include "games/memory/a9/A9GameLevel.h"
#include "games/memory/a9/A9Template.h"
// observation
#include "games/observation/b11/B11Level.h"
#include "games/observation/b11/B11Template.h"
#include "games/observation/b46/B46Level.h"
#include "games/observation/b46/B46Template.h"
#include "games/observation/b52/B52Level.h"
#include "games/observation/b52/B52Template.h"
#include "games/observation/b55/B55Level.h"
#include "games/observation/b55/B55Template.h"
#include "games/observation/b56/B56GameLevel.h"
#include "games/observation/b56/B56Template.h"
#include "games/observation/b57/B57Template.h"
#include "games/observation/b57/B63Template.h"
#include "games/observation/b57/PictureChoiceLevel.h"
#include "games/observation/b59/B59Level.h"
#include "games/observation/b59/B59Template.h"
#include "games/observation/b60/B60Level.h"
#include "games/observation/b60/B60Template.h"
#include "games/observation/b61/B61Level.h"
#include "games/observation/b61/B61Template.h"
#include "games/observation/b70/B70Level.h"
#include "games/observation/b70/B70Template.h"
// logic
#include "games/logic/c23/C23Level.h"
#include "games/logic/c23/C23Template.h"
// math
#include "games/math/d24/D24Level.h"
#include "games/math/d24/D24Template.h"
#include "games/math/d25/D25Level.h"
#include "games/math/d25/D25Template.h"
#include "games/math/d36/D36Level.h"
#include "games/math/d36/D36Template.h"
#include "games/math/d39/D39Level.h"
#include "games/math/d39/D39Template.h"
#include "games/math/d40/D40Level.h"
#include "games/math/d40/D40Template.h"
#include "games/math/d45/D45Level.h"
#include "games/math/d45/D45Template.h"
#include "games/math/d46/D46Level.h"
#include "games/math/d46/D46Template.h"
#include "games/math/d5/D5Level.h"
#include "games/math/d5/D5Template.h"
// words
// literacy

namespace kibo {
namespace {
template <class Level>
GameRow row(GAME_TYPE code, std::string_view directory, GameRegistry::TemplateBuilder build) {
    return {code, directory, std::move(build), GameRegistry::levelReader<Level>()};
}
} // namespace

const std::vector<GameRow>& gameTable() {
    static const std::vector<GameRow> table{
        // framework
        row<IntroGameLevel>(GAME_TYPE::INTRO_GAME, "framework/intro", buildIntroGameTemplate),
        // memory
        row<A1Level>(GAME_TYPE::A1, "games/memory/a1", buildA1Template),
        row<A1ZLevel>(GAME_TYPE::A1Z, "games/memory/a1", buildA1ZTemplate),
        row<A6Level>(GAME_TYPE::A6, "games/memory/a6", buildA6Template),
        row<A6ZLevel>(GAME_TYPE::A6Z, "games/memory/a6", buildA6ZTemplate),
        row<A14Level>(GAME_TYPE::A14, "games/memory/a14", buildA14Template),
        row<A9GameLevel>(GAME_TYPE::A9, "games/memory/a9", buildA9Template),
        // observation
        row<B11Level>(GAME_TYPE::B11, "games/observation/b11", buildB11Template),
        row<B55Level>(GAME_TYPE::B55, "games/observation/b55", buildB55Template),
        row<B56GameLevel>(GAME_TYPE::B56, "games/observation/b56", buildB56Template),
        row<B57Level>(GAME_TYPE::B57, "games/observation/b57", buildB57Template),
        row<B63Level>(GAME_TYPE::B63, "games/observation/b57", buildB63Template),
        row<B59Level>(GAME_TYPE::B59, "games/observation/b59", buildB59Template),
        row<B60Level>(GAME_TYPE::B60, "games/observation/b60", buildB60Template),
        row<B61Level>(GAME_TYPE::B61, "games/observation/b61", buildB61Template),
        row<B70Level>(GAME_TYPE::B70, "games/observation/b70", buildB70Template),
        row<B46Level>(GAME_TYPE::B46, "games/observation/b46", buildB46Template),
        row<B52Level>(GAME_TYPE::B52, "games/observation/b52", buildB52Template),
        // logic
        row<C23Level>(GAME_TYPE::C23, "games/logic/c23", buildC23Template),
        // math
        row<D24Level>(GAME_TYPE::D24, "games/math/d24", buildD24Template),
        row<D25Level>(GAME_TYPE::D25, "games/math/d25", buildD25Template),
        row<D36Level>(GAME_TYPE::D36, "games/math/d36", buildD36Template),
        row<D39Level>(GAME_TYPE::D39, "games/math/d39", buildD39Template),
        row<D5Level>(GAME_TYPE::D5, "games/math/d5", buildD5Template),
        row<D11Level>(GAME_TYPE::D11, "games/math/d5", buildD11Template),
        row<D40Level>(GAME_TYPE::D40, "games/math/d40", buildD40Template),
        row<D45Level>(GAME_TYPE::D45, "games/math/d45", buildD45Template),
        row<D46Level>(GAME_TYPE::D46, "games/math/d46", buildD46Template),
        // words
        // literacy
    };
    return table;
}

void registerGameRows(GameRegistry& registry, const std::vector<GameRow>& rows) {
    std::set<GAME_TYPE> seen;
    for (const GameRow& r : rows) {
        if (!seen.insert(r.code).second) {
            const std::string line = "Game table: " + std::string(gameTypeName(r.code)) + " has two rows";
            engine::Log::error(line);
            throw std::logic_error(line);
        }
        registry.add(r.code, r.buildTemplate, r.readLevels);
    }
}

void registerAllGames(GameRegistry& registry) {
    registerGameRows(registry, gameTable());
}

std::function<void(GameRegistry&)> registerGames(std::vector<GAME_TYPE> codes) {
    return [codes = std::move(codes)](GameRegistry& registry) {
        std::vector<GameRow> rows;
        for (const GameRow& r : gameTable())
            for (GAME_TYPE c : codes)
                if (r.code == c) rows.push_back(r);
        registerGameRows(registry, rows);
    };
}

} // namespace kibo
