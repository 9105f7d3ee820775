/*
 * Ties each game code to its source directory, its template builder and a reader for its level
 * type, and hands those rows to a GameRegistry. The rows sit in one static vector, built on first
 * use, which the registering functions read and never change. Registration passes through a single
 * checked loop that refuses a repeated code, whether the whole table or a chosen part of it goes
 * in. Choosing a part is deferred: the caller gets a function object that picks the rows when it
 * is run on a registry. The directory is not given to the registry; it stays in the row for
 * readers of the catalogue.
 */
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
#include "games/memory/a10/A10Level.h"
#include "games/memory/a10/A10Template.h"
#include "games/memory/a13/A13Level.h"
#include "games/memory/a13/A13Template.h"
#include "games/memory/a14/A14Level.h"
#include "games/memory/a14/A14Template.h"
#include "games/memory/a15/A15Level.h"
#include "games/memory/a15/A15Template.h"
#include "games/memory/a6/A6Level.h"
#include "games/memory/a6/A6Template.h"
#include "games/memory/a9/A9GameLevel.h"
#include "games/memory/a9/A9Template.h"
// observation
#include "games/observation/b11/B11Level.h"
#include "games/observation/b11/B11Template.h"
#include "games/observation/b32/B32Level.h"
#include "games/observation/b32/B32Template.h"
#include "games/observation/b37/B37Level.h"
#include "games/observation/b37/B37Template.h"
#include "games/observation/b40/B40Level.h"
#include "games/observation/b40/B40Template.h"
#include "games/observation/b44/B44Level.h"
#include "games/observation/b44/B44Template.h"
#include "games/observation/b46/B46Level.h"
#include "games/observation/b46/B46Template.h"
#include "games/observation/b52/B52Level.h"
#include "games/observation/b52/B52Template.h"
#include "games/observation/b54/B54Level.h"
#include "games/observation/b54/B54Template.h"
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
#include "games/observation/b62/B62Level.h"
#include "games/observation/b62/B62Template.h"
#include "games/observation/b64/B64Level.h"
#include "games/observation/b64/B64Template.h"
#include "games/observation/b65/B65Level.h"
#include "games/observation/b65/B65Template.h"
#include "games/observation/b69/B69Level.h"
#include "games/observation/b69/B69Template.h"
#include "games/observation/b70/B70Level.h"
#include "games/observation/b70/B70Template.h"
// logic
#include "games/logic/c17/C17Level.h"
#include "games/logic/c17/C17Template.h"
#include "games/logic/c22/C22Level.h"
#include "games/logic/c22/C22Template.h"
#include "games/logic/c23/C23Level.h"
#include "games/logic/c23/C23Template.h"
#include "games/logic/c30/C30Level.h"
#include "games/logic/c30/C30Template.h"
#include "games/logic/c32/C32Level.h"
#include "games/logic/c32/C32Template.h"
#include "games/logic/c34/C34Level.h"
#include "games/logic/c34/C34Template.h"
#include "games/logic/c35/C35Level.h"
#include "games/logic/c35/C35Template.h"
#include "games/logic/c37/C37Level.h"
#include "games/logic/c37/C37Template.h"
#include "games/logic/c7/C7Level.h"
#include "games/logic/c7/C7Template.h"
#include "games/logic/c9/C9Level.h"
#include "games/logic/c9/C9Template.h"
// math
#include "games/math/d15/D15Level.h"
#include "games/math/d15/D15Template.h"
#include "games/math/d18/D18Level.h"
#include "games/math/d18/D18Template.h"
#include "games/math/d20/D20Level.h"
#include "games/math/d20/D20Template.h"
#include "games/math/d23/D23Level.h"
#include "games/math/d23/D23Template.h"
#include "games/math/d24/D24Level.h"
#include "games/math/d24/D24Template.h"
#include "games/math/d25/D25Level.h"
#include "games/math/d25/D25Template.h"
#include "games/math/d28/D28Level.h"
#include "games/math/d28/D28Template.h"
#include "games/math/d3/D3GameLevel.h"
#include "games/math/d3/D3Template.h"
#include "games/math/d30/D30Level.h"
#include "games/math/d30/D30Template.h"
#include "games/math/d33/D33Level.h"
#include "games/math/d33/D33Template.h"
#include "games/math/d34/D34Level.h"
#include "games/math/d34/D34Template.h"
#include "games/math/d35/D35Level.h"
#include "games/math/d35/D35Template.h"
#include "games/math/d36/D36Level.h"
#include "games/math/d36/D36Template.h"
#include "games/math/d39/D39Level.h"
#include "games/math/d39/D39Template.h"
#include "games/math/d4/D4GameLevel.h"
#include "games/math/d4/D4Template.h"
#include "games/math/d40/D40Level.h"
#include "games/math/d40/D40Template.h"
#include "games/math/d42/D42Level.h"
#include "games/math/d42/D42Template.h"
#include "games/math/d43/D43Level.h"
#include "games/math/d43/D43Template.h"
#include "games/math/d45/D45Level.h"
#include "games/math/d45/D45Template.h"
#include "games/math/d46/D46Level.h"
#include "games/math/d46/D46Template.h"
#include "games/math/d5/D5Level.h"
#include "games/math/d5/D5Template.h"
#include "games/math/d6/D6GameData.h"
#include "games/math/d6/D6Template.h"
#include "games/math/d8/D8Level.h"
#include "games/math/d8/D8Template.h"
#include "games/math/d9/D9Level.h"
#include "games/math/d9/D9Template.h"
// words
// literacy

namespace kibo {
namespace {
// Level appears in no parameter, so it cannot be deduced and has to be named at each call, as in
// row<A1Level>(...). Nothing in the signature ties the level type, the code and the builder to one
// another, so a row that mixes two games can still compile; check all of them when adding or
// copying a row.
template <class Level>
GameRow row(GAME_TYPE code, std::string_view directory, GameRegistry::TemplateBuilder build) {
    // The values follow the order of GameRow's fields, because this is aggregate initialisation.
    // The directory is kept as a string_view, which owns no text: pass a string literal, as the
    // table does, since a view of a temporary string would dangle once the row is stored.
    return {code, directory, std::move(build), GameRegistry::levelReader<Level>()};
}
} // namespace

// Returns a reference to a function-local static, so the vector is built once, on the first call,
// and callers may keep the reference for as long as the program runs normally. It is const: a
// caller that wants to add or drop rows, as the tests do, works on its own copy.
const std::vector<GameRow>& gameTable() {
    // The order of the rows is the order in which registerAllGames adds them, and it need not be
    // numeric: A14 stands before A9. Codes must be unique, but directories need not be: A1 and A1Z
    // share games/memory/a1, and D5 and D11 share games/math/d5. A directory is written from the
    // repository root with forward slashes, because the catalogue test compares it as text with
    // the paths it finds under games. A new row also needs the headers of its level and template
    // included above.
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
        row<A10Level>(GAME_TYPE::A10, "games/memory/a10", buildA10Template),
        row<A13Level>(GAME_TYPE::A13, "games/memory/a13", buildA13Template),
        row<A15Level>(GAME_TYPE::A15, "games/memory/a15", buildA15Template),
        // observation
        row<B11Level>(GAME_TYPE::B11, "games/observation/b11", buildB11Template),
        row<B37Level>(GAME_TYPE::B37, "games/observation/b37", buildB37Template),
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
        row<B32Level>(GAME_TYPE::B32, "games/observation/b32", buildB32Template),
        row<B40Level>(GAME_TYPE::B40, "games/observation/b40", buildB40Template),
        row<B54Level>(GAME_TYPE::B54, "games/observation/b54", buildB54Template),
        row<B44Level>(GAME_TYPE::B44, "games/observation/b44", buildB44Template),
        row<B62Level>(GAME_TYPE::B62, "games/observation/b62", buildB62Template),
        row<B69Level>(GAME_TYPE::B69, "games/observation/b69", buildB69Template),
        row<B64Level>(GAME_TYPE::B64, "games/observation/b64", buildB64Template),
        row<B65Level>(GAME_TYPE::B65, "games/observation/b65", buildB65Template),
        // logic
        row<C17Level>(GAME_TYPE::C17, "games/logic/c17", buildC17Template),
        row<C23Level>(GAME_TYPE::C23, "games/logic/c23", buildC23Template),
        row<C32Level>(GAME_TYPE::C32, "games/logic/c32", buildC32Template),
        row<C32ZLevel>(GAME_TYPE::C32Z, "games/logic/c32", buildC32ZTemplate),
        row<C7Level>(GAME_TYPE::C7, "games/logic/c7", buildC7Template),
        row<C30Level>(GAME_TYPE::C30, "games/logic/c30", buildC30Template),
        row<C34Level>(GAME_TYPE::C34, "games/logic/c34", buildC34Template),
        row<C35Level>(GAME_TYPE::C35, "games/logic/c35", buildC35Template),
        row<C9Level>(GAME_TYPE::C9, "games/logic/c9", buildC9Template),
        row<C9ZLevel>(GAME_TYPE::C9Z, "games/logic/c9", buildC9ZTemplate),
        row<C22Level>(GAME_TYPE::C22, "games/logic/c22", buildC22Template),
        row<C37Level>(GAME_TYPE::C37, "games/logic/c37", buildC37Template),
        // math
        row<D3GameLevel>(GAME_TYPE::D3, "games/math/d3", buildD3Template),
        row<D3ZGameLevel>(GAME_TYPE::D3Z, "games/math/d3", buildD3ZTemplate),
        row<D4GameLevel>(GAME_TYPE::D4, "games/math/d4", buildD4Template),
        row<D6GameData>(GAME_TYPE::D6, "games/math/d6", buildD6Template),
        row<D18Level>(GAME_TYPE::D18, "games/math/d18", buildD18Template),
        row<D20Level>(GAME_TYPE::D20, "games/math/d20", buildD20Template),
        row<D15Level>(GAME_TYPE::D15, "games/math/d15", buildD15Template),
        row<D24Level>(GAME_TYPE::D24, "games/math/d24", buildD24Template),
        row<D25Level>(GAME_TYPE::D25, "games/math/d25", buildD25Template),
        row<D35Level>(GAME_TYPE::D35, "games/math/d35", buildD35Template),
        row<D36Level>(GAME_TYPE::D36, "games/math/d36", buildD36Template),
        row<D39Level>(GAME_TYPE::D39, "games/math/d39", buildD39Template),
        row<D8Level>(GAME_TYPE::D8, "games/math/d8", buildD8Template),
        row<D9Level>(GAME_TYPE::D9, "games/math/d9", buildD9Template),
        row<D28Level>(GAME_TYPE::D28, "games/math/d28", buildD28Template),
        row<D43Level>(GAME_TYPE::D43, "games/math/d43", buildD43Template),
        row<D44Level>(GAME_TYPE::D44, "games/math/d43", buildD44Template),
        row<D42Level>(GAME_TYPE::D42, "games/math/d42", buildD42Template),
        row<D33Level>(GAME_TYPE::D33, "games/math/d33", buildD33Template),
        row<D34Level>(GAME_TYPE::D34, "games/math/d34", buildD34Template),
        row<D30Level>(GAME_TYPE::D30, "games/math/d30", buildD30Template),
        row<D23Level>(GAME_TYPE::D23, "games/math/d23", buildD23Template),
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

// Adds the rows in the order given and checks each one just before adding it, so the rows ahead of
// a repeat are already in the registry when the exception leaves. With codes A1, A6, A1 the first
// two are added and the third throws. The check covers the rows of this call alone, since the set
// is local: a code added by an earlier call is not noticed here. An empty list adds nothing.
void registerGameRows(GameRegistry& registry, const std::vector<GameRow>& rows) {
    std::set<GAME_TYPE> seen;
    for (const GameRow& r : rows) {
        // insert both records the code and tells whether it was new: the second member of its
        // result is false when the set already held the code.
        if (!seen.insert(r.code).second) {
            // The message is logged before the throw because an exception that nobody catches ends
            // the program, and the language does not promise that its text is printed then. The
            // same line goes into the exception for callers that do catch it.
            const std::string line = "Game table: " + std::string(gameTypeName(r.code)) + " has two rows";
            engine::Log::error(line);
            throw std::logic_error(line);
        }
        // Reached only by the first row of a code, so the registry is not asked by this call to
        // settle which of two rows wins.
        registry.add(r.code, r.buildTemplate, r.readLevels);
    }
}

// Has the plain shape of a function taking a registry, so it can itself be passed wherever a
// registration callback is wanted, as the tests do. The check for repeats runs again on each call,
// so a table with a repeated code throws here.
void registerAllGames(GameRegistry& registry) {
    registerGameRows(registry, gameTable());
}

// Registers nothing by itself: the work happens each time the returned function is called with a
// registry. A code that has no row in the table is passed over without a message, so a caller that
// depends on a game being there has to check for it.
std::function<void(GameRegistry&)> registerGames(std::vector<GAME_TYPE> codes) {
    // The codes are moved into the closure, which then owns them, so the returned function stays
    // usable after the caller's list is gone. The closure does not alter them, so it can be run on
    // several registries with the same result.
    return [codes = std::move(codes)](GameRegistry& registry) {
        std::vector<GameRow> rows;
        // The table is the outer loop, so the rows come out in table order, not in the order of
        // the codes: {B60, A1} yields A1 and then B60. The inner loop does not stop at a match, so
        // {A1, A1} collects the row twice and the registration below throws.
        for (const GameRow& r : gameTable())
            for (GAME_TYPE c : codes)
                if (r.code == c) rows.push_back(r);
        // When none of the codes has a row, the list is empty and the registry is left as it was.
        registerGameRows(registry, rows);
    };
}

} // namespace kibo
