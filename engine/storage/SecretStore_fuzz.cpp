// The secrets file lies on disk where other programs can write: its decoder may not crash on any bytes,
// and what it reads must write back to the same values.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/storage/SecretStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const std::string& file : {std::string(bytes), "kibo-secrets 1\n" + std::string(bytes)}) {
        auto values = engine::decodeSecretFile(file);
        if (!values) continue;
        auto again = engine::decodeSecretFile(engine::encodeSecretFile(*values));
        if (!again || *again != *values) __builtin_trap();
    }
    return 0;
}
