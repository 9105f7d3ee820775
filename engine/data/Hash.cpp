/*
 * Computes MD5 digests and random identifiers with OpenSSL, both written out in lower-case hex
 * through appendHex.
 */
#include "engine/data/Hash.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <random>

namespace engine {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

void appendHex(std::string& out, unsigned char byte) {
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 0x0F];
}

} // namespace

std::string md5Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // A failed digest gives an empty string, so callers can tell it from a real result of 32
    // digits.
    if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr) != 1) return {};
    std::string out;
    out.reserve(size * 2);
    for (unsigned int i = 0; i < size; ++i)
        appendHex(out, digest[i]);
    return out;
}

std::string newGuid() {
    std::array<unsigned char, 16> bytes{};
    // If OpenSSL can't supply the bytes, each one is drawn from std::random_device instead.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        std::random_device rd;
        for (auto& b : bytes)
            b = static_cast<unsigned char>(rd());
    }
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40); // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    std::string out;
    out.reserve(36);
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Dashes before bytes 4, 6, 8 and 10 land at indices 8, 13, 18 and 23 of the text, making
        // 32 digits and 4 dashes.
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        appendHex(out, bytes[i]);
    }
    return out;
}

} // namespace engine
