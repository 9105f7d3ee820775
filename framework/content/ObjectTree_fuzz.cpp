// Object trees come with downloaded bundles: the reader may refuse any input but never crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/data/Json.h"
#include "framework/content/ObjectTree.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const kibo::ObjectTreeReader reader;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (auto json = engine::parseJson(bytes)) (void)reader.read(*json, kibo::AssetResolver::none());
    return 0;
}
