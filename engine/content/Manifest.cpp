/*
 * Turns manifest text into a BundleManifest and back, refusing text that breaks the rules on size,
 * types, names or paths. parseManifest checks the length before parsing, then reads the name,
 * version, assets and videos in turn, handing list elements to readAsset or readVideo. The first
 * failure ends the work: fail stores the reason and no manifest is returned, so a caller gets a
 * complete result or nothing. manifestToJson goes the other way, does no validation of its own,
 * and leaves out several optional members when they hold no value.
 */
#include "engine/content/Manifest.h"

#include <cmath>
#include <set>

namespace engine {
namespace {

constexpr size_t kMaxPathBytes = 1024;
constexpr size_t kMaxOutlinePoints = 4096;

// Returns false in every case, so a reader can report and leave in one statement. A null `error`
// just drops the reason.
bool fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return false;
}

// A number that stays finite as a float (values of the sprite fields are kept as floats).
bool finiteNumber(const Json& v, double& out) {
    // The float test matters for a value such as 1e39, which is finite as a double but overflows a
    // float. `out` is already overwritten when a non-finite value is refused, so it may be used
    // only after a true result.
    if (!v.is_number()) return false;
    out = v.get<double>();
    return std::isfinite(out) && std::isfinite(static_cast<float>(out));
}

// Accepts both [x, y] and {"x": x, "y": y}. `out` is written only once both numbers pass, so a
// refused point leaves it unchanged.
bool readPoint(const Json& v, Vec2& out) {
    double x = 0, y = 0;
    if (v.is_array() && v.size() == 2) {
        if (!finiteNumber(v[0], x) || !finiteNumber(v[1], y)) return false;
    } else if (v.is_object()) {
        const Json* jx = findMember(v, "x");
        const Json* jy = findMember(v, "y");
        if (!jx || !jy || !finiteNumber(*jx, x) || !finiteNumber(*jy, y)) return false;
    } else {
        return false;
    }
    out = {static_cast<float>(x), static_cast<float>(y)};
    return true;
}

// Upper-case digits fail here; readAsset folds them to lower case first.
bool isLowerHexDigest(std::string_view s) {
    if (s.size() != 32) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// Fills `a` step by step, so after a false result it may be half filled and must be discarded, as
// parseManifest does. The name is read first because the later messages quote it.
bool readAsset(const Json& j, AssetEntry& a, std::string* error) {
    if (!j.is_object()) return fail(error, "asset is not an object");
    const Json* name = findMember(j, "name");
    if (!name || !name->is_string() || name->get_ref<const std::string&>().empty())
        return fail(error, "asset without a name");
    a.name = name->get<std::string>();
    const std::string where = "asset \"" + a.name + "\": ";

    const Json* type = findMember(j, "type");
    std::optional<AssetType> t =
        type && type->is_string() ? assetTypeFromName(type->get_ref<const std::string&>()) : std::nullopt;
    if (!t) return fail(error, where + "unknown type");
    a.type = *t;

    const Json* path = findMember(j, "path");
    if (!path || !path->is_string() || !isSafeBundlePath(path->get_ref<const std::string&>()))
        return fail(error, where + "missing or unsafe path");
    a.path = path->get<std::string>();

    const Json* size = findMember(j, "size");
    // An integer is required: 1.5 is refused here, before any range check.
    if (!size || !size->is_number_integer()) return fail(error, where + "missing size");
    // An unsigned value above the limit becomes -1 before the conversion to int64_t, so the
    // outcome for a number like 2^63 does not depend on how it would convert. The range check
    // below then refuses it together with real negatives.
    int64_t bytes = size->is_number_unsigned() && size->get<uint64_t>() > uint64_t(kMaxAssetBytes)
                        ? -1
                        : size->get<int64_t>();
    if (bytes < 0 || bytes > kMaxAssetBytes) return fail(error, where + "size out of range");
    a.size = bytes;

    // A null md5 counts as absent and leaves the field empty. Upper-case A to F are folded, so 'C'
    // becomes 'c' and stored digests have one spelling; other characters stay as they are and fail
    // the digest check.
    if (const Json* md5 = findMember(j, "md5"); md5 && !md5->is_null()) {
        if (!md5->is_string()) return fail(error, where + "md5 is not text");
        std::string digest = md5->get<std::string>();
        for (char& c : digest)
            if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
        if (!isLowerHexDigest(digest)) return fail(error, where + "md5 is not 32 hex digits");
        a.md5 = std::move(digest);
    }

    // The extras are read only for the type they belong to; a "pivot" on a text asset is ignored
    // without being checked. Members that are absent keep the defaults of AssetEntry.
    if (a.type == AssetType::Image) {
        if (const Json* ppu = findMember(j, "pixelsPerUnit")) {
            double v = 0;
            if (!finiteNumber(*ppu, v) || v <= 0) return fail(error, where + "bad pixelsPerUnit");
            a.pixelsPerUnit = static_cast<float>(v);
        }
        if (const Json* pivot = findMember(j, "pivot"); pivot && !readPoint(*pivot, a.pivot))
            return fail(error, where + "bad pivot");
        if (const Json* border = findMember(j, "border")) {
            double b[4] = {};
            bool ok = border->is_array() && border->size() == 4;
            // `ok` is tested before each access, so an array of the wrong length or a value that
            // is not an array is never indexed.
            for (size_t i = 0; ok && i < 4; ++i)
                ok = finiteNumber((*border)[i], b[i]) && b[i] >= 0;
            if (!ok) return fail(error, where + "bad border");
            a.border = {float(b[0]), float(b[1]), float(b[2]), float(b[3])};
        }
        if (const Json* outline = findMember(j, "outline")) {
            // The point count is limited before any point is read or stored.
            if (!outline->is_array() || outline->size() > kMaxOutlinePoints)
                return fail(error, where + "bad outline");
            for (const Json& p : *outline) {
                Vec2 point;
                if (!readPoint(p, point)) return fail(error, where + "bad outline point");
                a.outline.push_back(point);
            }
        }
    } else if (a.type == AssetType::Audio) {
        if (const Json* length = findMember(j, "length"); length && !length->is_null()) {
            double v = 0;
            if (!finiteNumber(*length, v) || v < 0) return fail(error, where + "bad length");
            a.length = v;
        }
    }
    return true;
}

// Like readAsset, may leave `v` half filled on failure. The link is read first so that later
// messages can quote it.
bool readVideo(const Json& j, VideoLinkEntry& v, std::string* error) {
    if (!j.is_object()) return fail(error, "video is not an object");
    const Json* link = findMember(j, "link");
    if (!link || !link->is_string() || link->get_ref<const std::string&>().empty())
        return fail(error, "video without a link");
    v.link = link->get<std::string>();
    // Three outcomes are kept apart: an absent member leaves both fields unset, null or "never"
    // sets neverReady, and a number of zero or more sets readyAfter. Null therefore carries
    // meaning here, whereas for path and duration it means absent.
    if (const Json* ready = findMember(j, "readyAfter")) {
        double s = 0;
        if (ready->is_null() || (ready->is_string() && ready->get_ref<const std::string&>() == "never"))
            v.neverReady = true;
        else if (finiteNumber(*ready, s) && s >= 0)
            v.readyAfter = s;
        else
            return fail(error, "video \"" + v.link + "\": bad readyAfter");
    }
    if (const Json* path = findMember(j, "path"); path && !path->is_null()) {
        if (!path->is_string() || !isSafeBundlePath(path->get_ref<const std::string&>()))
            return fail(error, "video \"" + v.link + "\": unsafe path");
        v.path = path->get<std::string>();
    }
    if (const Json* duration = findMember(j, "duration"); duration && !duration->is_null()) {
        double s = 0;
        if (!finiteNumber(*duration, s) || s < 0)
            return fail(error, "video \"" + v.link + "\": bad duration");
        v.duration = s;
    }
    return true;
}

Json pointJson(Vec2 p) {
    return Json::array({p.x, p.y});
}

} // namespace

std::string_view assetTypeName(AssetType type) {
    switch (type) {
    case AssetType::Json:
        return "json";
    case AssetType::Image:
        return "image";
    case AssetType::Audio:
        return "audio";
    case AssetType::Text:
        return "text";
    }
    // Reached only for a value outside the four enumerators, which the switch does not catch.
    return "json";
}

std::optional<AssetType> assetTypeFromName(std::string_view name) {
    // Compares against assetTypeName, so the spellings live in one place and the match is exact:
    // "Image" gives none. A new type must be added to this list as well as to the switch above.
    for (AssetType t : {AssetType::Json, AssetType::Image, AssetType::Audio, AssetType::Text})
        if (assetTypeName(t) == name) return t;
    return std::nullopt;
}

// Scans in list order and returns the first match. The pointer refers into `assets`, so it is
// valid only until that vector is changed or the manifest is destroyed.
const AssetEntry* BundleManifest::find(std::string_view assetName) const {
    for (const AssetEntry& a : assets)
        if (a.name == assetName) return &a;
    return nullptr;
}

bool isValidBundleName(std::string_view name) {
    // Refusing a leading dot also rules out "." and "..", which the character test below would let
    // through.
    if (name.empty() || name.size() > 128 || name.front() == '.') return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                  c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// Judges the text alone and does not look at the file system, so symbolic links are not
// considered.
bool isSafeBundlePath(std::string_view path) {
    if (path.empty() || path.size() > kMaxPathBytes || path.front() == '/') return false;
    // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and be
    // taken for control characters.
    for (char c : path)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == '\\') return false;
    size_t start = 0;
    // The `<=` gives a trailing slash its empty last segment: for "a/" the second round starts at
    // 2, the size, finds nothing and refuses the path. For "a" start becomes 2, past the size of
    // 1, and the loop ends.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<BundleManifest> parseManifest(std::string_view text, std::string* error) {
    if (static_cast<int64_t>(text.size()) > kMaxManifestBytes) {
        fail(error, "manifest too large");
        return std::nullopt;
    }
    std::string parseError;
    std::optional<Json> doc = parseJson(text, JsonParseOptions{}, &parseError);
    if (!doc) {
        fail(error, "manifest is not JSON: " + parseError);
        return std::nullopt;
    }
    const Json& root = *doc;
    if (!root.is_object()) {
        fail(error, "manifest is not an object");
        return std::nullopt;
    }
    BundleManifest m;
    const Json* name = findMember(root, "name");
    if (!name || !name->is_string() || !isValidBundleName(name->get_ref<const std::string&>())) {
        fail(error, "manifest without a valid name");
        return std::nullopt;
    }
    m.name = name->get<std::string>();
    // The version may be a number as well as text: 3 is kept as "3". One that asText cannot
    // convert becomes empty instead of failing the manifest.
    if (const Json* version = findMember(root, "version"); version && !version->is_null())
        m.version = asText(version).value_or("");

    const Json* assets = findMember(root, "assets");
    // An empty list is accepted, a missing one is not.
    if (!assets || !assets->is_array() || assets->size() > kMaxBundleAssets) {
        fail(error, "manifest without an asset list");
        return std::nullopt;
    }
    // Holds copies of the names, so moving an entry into the manifest does not disturb it.
    // Refusing duplicates is what makes the first match in find the only one.
    std::set<std::string, std::less<>> names;
    for (const Json& j : *assets) {
        AssetEntry a;
        if (!readAsset(j, a, error)) return std::nullopt;
        if (!names.insert(a.name).second) {
            fail(error, "duplicate asset \"" + a.name + "\"");
            return std::nullopt;
        }
        m.assets.push_back(std::move(a));
    }
    // Unlike assets, videos may be missing or null, which leaves the list empty. Repeated links
    // are not refused.
    if (const Json* videos = findMember(root, "videos"); videos && !videos->is_null()) {
        if (!videos->is_array() || videos->size() > kMaxBundleAssets) {
            fail(error, "videos is not a list");
            return std::nullopt;
        }
        for (const Json& j : *videos) {
            VideoLinkEntry v;
            if (!readVideo(j, v, error)) return std::nullopt;
            m.videos.push_back(std::move(v));
        }
    }
    return m;
}

Json manifestToJson(const BundleManifest& manifest) {
    Json root = Json::object();
    root["name"] = manifest.name;
    if (!manifest.version.empty()) root["version"] = manifest.version;
    Json assets = Json::array();
    for (const AssetEntry& a : manifest.assets) {
        Json j = Json::object();
        j["name"] = a.name;
        j["type"] = std::string(assetTypeName(a.type));
        j["path"] = a.path;
        j["size"] = a.size;
        if (!a.md5.empty()) j["md5"] = a.md5;
        if (a.type == AssetType::Image) {
            j["pixelsPerUnit"] = a.pixelsPerUnit;
            j["pivot"] = pointJson(a.pivot);
            // A default border is left out, since reading an entry without one gives the same
            // value.
            if (a.border != SpriteBorder{})
                j["border"] = Json::array({a.border.left, a.border.bottom, a.border.right, a.border.top});
            if (!a.outline.empty()) {
                Json outline = Json::array();
                for (Vec2 p : a.outline)
                    outline.push_back(pointJson(p));
                j["outline"] = std::move(outline);
            }
        }
        if (a.type == AssetType::Audio && a.length) j["length"] = *a.length;
        assets.push_back(std::move(j));
    }
    root["assets"] = std::move(assets);
    if (!manifest.videos.empty()) {
        Json videos = Json::array();
        for (const VideoLinkEntry& v : manifest.videos) {
            Json j = Json::object();
            j["link"] = v.link;
            // neverReady wins over readyAfter, and is written as null, which readVideo turns back
            // into the flag. When neither is set the member is left out, keeping the third outcome
            // distinct.
            if (v.neverReady)
                j["readyAfter"] = nullptr;
            else if (v.readyAfter)
                j["readyAfter"] = *v.readyAfter;
            if (v.duration) j["duration"] = *v.duration;
            if (!v.path.empty()) j["path"] = v.path;
            videos.push_back(std::move(j));
        }
        root["videos"] = std::move(videos);
    }
    return root;
}

} // namespace engine
