// The demo's pictures and its beep, made in code.
#include <algorithm>
#include <cmath>
#include <functional>

#include "app/DemoParts.h"
#include "engine/data/Image.h"

namespace app::demo {

namespace {

// One pixel of a picture: x to the right, y down from the top, both 0..1 at pixel centres.
using Shader = std::function<engine::Color(float x, float y)>;

// Runs the shader once per pixel into an 8-bit RGBA buffer, row by row from the top, and wraps the
// result in a sprite. Its size in the world is pixels divided by `pixelsPerUnit`: the fish, 160 by
// 96 at 100, measures 1.6 by 0.96 units.
engine::SpriteRef picture(std::string name, int w, int h, float pixelsPerUnit, const Shader& shade,
                          engine::SpriteBorder border = {}) {
    auto img = std::make_shared<engine::Image>();
    img->width = w;
    img->height = h;
    img->rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const engine::Color c = shade((static_cast<float>(x) + 0.5f) / static_cast<float>(w),
                                          (static_cast<float>(y) + 0.5f) / static_cast<float>(h));
            uint8_t* p =
                &img->rgba[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
            // Clamping first keeps the cast within a byte. The fraction is cut off, so 0.5 becomes
            // 127.
            p[0] = static_cast<uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255);
            p[1] = static_cast<uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255);
            p[2] = static_cast<uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255);
            p[3] = static_cast<uint8_t>(std::clamp(c.a, 0.0f, 1.0f) * 255);
        }
    auto s = std::make_shared<engine::Sprite>();
    s->name = std::move(name);
    s->pixelWidth = w;
    s->pixelHeight = h;
    s->pixelsPerUnit = pixelsPerUnit;
    s->border = border;
    s->image = std::move(img);
    return s;
}

// Coverage of a shape edge at signed distance `d` (negative inside) over `soft` units.
float edge(float d, float soft) {
    // Exactly on the edge this gives 0.5. With `soft` at 0.015, coverage is full from d = -0.0075
    // inwards and zero from 0.0075 outwards.
    return std::clamp(0.5f - d / soft, 0.0f, 1.0f);
}

// Even-odd test: a ray from the point towards greater x flips `in` at each side it crosses, so an
// odd number of crossings means inside.
bool insideStar(float x, float y) {
    // Five points: the polygon alternates outer and inner radii.
    constexpr int kPoints = 10;
    float px[kPoints], py[kPoints];
    for (int i = 0; i < kPoints; ++i) {
        // Corners lie 36 degrees apart, starting straight up: i = 0 is the top tip at (0.5, 0.02).
        const float a = engine::kPi / 2 + static_cast<float>(i) * engine::kPi / 5;
        const float r = i % 2 == 0 ? 0.48f : 0.2f;
        px[i] = 0.5f + r * std::cos(a);
        py[i] = 0.5f - r * std::sin(a);
    }
    bool in = false;
    // The first comparison is false for a horizontal side, so the division after it never has a
    // zero divisor.
    for (int i = 0, j = kPoints - 1; i < kPoints; j = i++)
        if ((py[i] > y) != (py[j] > y) && x < (px[j] - px[i]) * (y - py[i]) / (py[j] - py[i]) + px[i])
            in = !in;
    return in;
}

} // namespace

Pictures makePictures() {
    Pictures p;
    // 4 by 64 pixels at 6.4 per unit make 0.625 by 10 units; the scene divides by that 0.625 to
    // stretch the sky to its width.
    p.sky = picture("sky", 4, 64, 6.4f, [](float, float y) {
        return engine::Color::lerp({1, 1, 1, 1}, {0.78f, 0.86f, 0.9f, 1}, y);
    });
    p.disc = picture("disc", 128, 128, 128, [](float x, float y) {
        const float d = std::hypot(x - 0.5f, y - 0.5f) - 0.48f;
        // Brightest at (0.38, 0.35), up and to the left of the centre, which makes the disc look
        // like a lit ball.
        const float shade = 1 - 0.25f * std::hypot(x - 0.38f, y - 0.35f);
        return engine::Color{shade, shade, shade, edge(d, 0.015f)};
    });
    p.star = picture("star", 128, 128, 128, [](float x, float y) {
        return engine::Color{1, 1, 1, insideStar(x, y) ? 1.0f : 0.0f};
    });
    p.panel = picture("panel", 48, 48, 100,
                      [](float x, float y) {
                          // Distance to a rounded rectangle with corner radius 0.25 (in picture fractions).
                          const float qx = std::max(std::fabs(x - 0.5f) - 0.25f, 0.0f);
                          const float qy = std::max(std::fabs(y - 0.5f) - 0.25f, 0.0f);
                          const float d = std::hypot(qx, qy) - 0.24f;
                          // The darker rim is 0.06 wide, about 3 of the 48 pixels, and so stays
                          // within the 12-pixel border along the straight sides.
                          const float rim = d > -0.06f ? 0.8f : 1.0f;
                          return engine::Color{rim, rim, rim, edge(d, 0.03f)};
                      },
                      {12, 12, 12, 12});
    p.fish = picture("fish", 160, 96, 100, [](float x, float y) {
        // Negative inside an ellipse that spans x 0.18 to 0.98. The tail narrows to a point at
        // 0.28, so the two overlap without a gap.
        const float body = std::hypot((x - 0.58f) / 0.4f, (y - 0.5f) / 0.42f) - 1;
        const bool tail = x < 0.28f && std::fabs(y - 0.5f) < (0.28f - x) * 1.6f;
        const bool eye = std::hypot((x - 0.8f) * 1.6f, y - 0.4f) < 0.07f;
        // The eye lies on the body, so it must be tested first.
        if (eye) return engine::Color{0.1f, 0.1f, 0.15f, 1};
        if (body < 0 || tail) return engine::Color{1, 0.55f + 0.2f * y, 0.2f, 1};
        return engine::Color::clear();
    });
    p.block = picture("block", 8, 8, 8, [](float, float) { return engine::Color::white(); });
    return p;
}

engine::AudioClipPtr makeBeep(float hertz, float seconds) {
    constexpr int kRate = 22050;
    engine::AudioSamples s;
    s.frequency = kRate;
    s.channels = 1;
    // Rounds down: 0.18 seconds make 3969 frames.
    const int frames = static_cast<int>(seconds * kRate);
    s.data.resize(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // Rises over the first 5 milliseconds, then falls in a straight line towards zero, which
        // avoids a click at either end.
        const float envelope =
            std::min(1.0f, t * 200) * (1 - static_cast<float>(i) / static_cast<float>(frames));
        s.data[static_cast<size_t>(i)] = 0.35f * envelope * std::sin(2 * engine::kPi * hertz * t);
    }
    return engine::makeClip("beep", std::move(s));
}

} // namespace app::demo
