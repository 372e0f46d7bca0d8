// Enemy fire must never be mistaken for the player's: the colours of every enemy bullet and
// laser keep to a hue band well apart from those of the player's shots, the power-ups and the
// coins; each bullet carries a white core and a dark rim (which holds on every backdrop); the
// player's shots stay cyan. The high-contrast art of the two other bullet styles (made by
// scripts/make-bullet-styles) keeps the core and thickens the rim, and the colour-vision palette
// keeps enemy fire apart from the player's shots as protanopia, deuteranopia and tritanopia see
// them (simulated with the matrices of Machado, Oliveira and Fernandes, 2009, severity 1).
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <iterator>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Hsv {
    float h, s, v;  // hue in degrees; saturation and value 0 to 1
};

struct Rgb {
    float r, g, b;  // 0 to 1, sRGB
};

std::optional<Rgb> ParseRgb(const std::string& colour) {
    if (colour.size() != 7 || colour[0] != '#') return std::nullopt;
    unsigned value = 0;
    for (char c : colour.substr(1)) {
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                          : (c >= 'a' && c <= 'f')                    ? c - 'a' + 10
                          : (c >= 'A' && c <= 'F')                    ? c - 'A' + 10
                                                                      : -1;
        if (digit < 0) return std::nullopt;
        value = value * 16 + static_cast<unsigned>(digit);
    }
    return Rgb{static_cast<float>(value >> 16 & 255) / 255, static_cast<float>(value >> 8 & 255) / 255,
               static_cast<float>(value & 255) / 255};
}

Hsv ToHsv(const Rgb& c) {
    const float r = c.r, g = c.g, b = c.b;
    const float hi = std::max({r, g, b}), lo = std::min({r, g, b}), d = hi - lo;
    float h = 0;
    if (d > 0) {
        if (hi == r) h = 60 * std::fmod((g - b) / d + 6, 6.0f);
        else if (hi == g) h = 60 * ((b - r) / d + 2);
        else h = 60 * ((r - g) / d + 4);
    }
    return Hsv{h, hi > 0 ? d / hi : 0, hi};
}

std::optional<Hsv> Parse(const std::string& colour) {
    if (auto rgb = ParseRgb(colour)) return ToHsv(*rgb);
    return std::nullopt;
}

/// Every colour a picture uses: stop colours, fills and strokes.
std::vector<Rgb> RgbColours(const std::string& sprite) {
    pugi::xml_document doc;
    const std::string path = "assets/sprites/" + sprite + ".svg";
    EXPECT_TRUE(doc.load_file(path.c_str())) << path;
    std::vector<Rgb> out;
    for (pugi::xpath_node n : doc.select_nodes("//*"))
        for (const char* attribute : {"stop-color", "fill", "stroke"})
            if (auto c = ParseRgb(n.node().attribute(attribute).as_string())) out.push_back(*c);
    return out;
}

std::vector<Hsv> Colours(const std::string& sprite) {
    std::vector<Hsv> out;
    for (const Rgb& c : RgbColours(sprite)) out.push_back(ToHsv(c));
    return out;
}

/// The hues of a picture's strong colours (saturated and bright; rims, whites and shades left out).
std::vector<float> Hues(const std::string& sprite) {
    std::vector<float> hues;
    for (const Hsv& c : Colours(sprite))
        if (c.s >= 0.35f && c.v >= 0.45f) hues.push_back(c.h);
    return hues;
}

float HueDistance(float a, float b) {
    const float d = std::fabs(a - b);
    return std::min(d, 360 - d);
}

constexpr const char* kEnemyBullets[] = {"enemy_bullet_orb", "enemy_bullet_pellet", "enemy_bullet_needle",
                                         "enemy_bullet_ball", "enemy_bullet_diamond"};
// The enemy lasers' beam, flare and splash: enemy fire too, without a rim (a beam is all glow).
constexpr const char* kEnemyBeams[] = {"enemy_laser_body", "enemy_laser_start", "enemy_laser_end"};
// What the player sees as friendly: the ship's shots, the power-ups and the coins.
constexpr const char* kFriendly[] = {"player_bullet",         "player_bullet_overdrive", "player_bullet_plasma",
                                     "powerup_plasma_spiral", "powerup_fireblast",       "powerup_overdrive",
                                     "coin"};
constexpr float kApart = 15;  // degrees of hue between any enemy bullet colour and any friendly one

TEST(BulletColours, EnemyFireKeepsAHueBandApartFromThePlayersShotsPowerUpsAndCoins) {
    std::vector<std::pair<std::string, float>> friendly;
    for (const char* sprite : kFriendly)
        for (float h : Hues(sprite)) friendly.emplace_back(sprite, h);
    ASSERT_FALSE(friendly.empty());
    std::vector<const char*> fire(std::begin(kEnemyBullets), std::end(kEnemyBullets));
    fire.insert(fire.end(), std::begin(kEnemyBeams), std::end(kEnemyBeams));
    for (const char* bullet : fire) {
        const std::vector<float> hues = Hues(bullet);
        EXPECT_FALSE(hues.empty()) << bullet << " has no strong colour";
        for (float h : hues)
            for (const auto& [sprite, f] : friendly)
                EXPECT_GE(HueDistance(h, f), kApart) << bullet << " hue " << h << " is near " << sprite << " hue " << f;
    }
}

TEST(BulletColours, EveryEnemyBulletHasAWhiteCoreAndADarkRim) {
    for (const char* bullet : kEnemyBullets) {
        const std::vector<Hsv> colours = Colours(bullet);
        EXPECT_TRUE(std::any_of(colours.begin(), colours.end(), [](const Hsv& c) { return c.s < 0.05f && c.v > 0.97f; }))
            << bullet << ": no white core";
        pugi::xml_document doc;
        doc.load_file(("assets/sprites/" + std::string(bullet) + ".svg").c_str());
        bool rim = false;
        for (pugi::xpath_node n : doc.select_nodes("//*[@stroke]"))
            if (auto c = Parse(n.node().attribute("stroke").as_string()); c && c->v < 0.2f) rim = true;
        EXPECT_TRUE(rim) << bullet << ": no dark rim";
    }
}

/// The widest stroke of a near-black colour (the rim) in a picture: its width, and the darkest
/// value among such strokes.
struct Rim {
    float width = 0, value = 1;
};
Rim RimOf(const std::string& sprite) {
    pugi::xml_document doc;
    doc.load_file(("assets/sprites/" + sprite + ".svg").c_str());
    Rim rim;
    for (pugi::xpath_node n : doc.select_nodes("//*[@stroke]"))
        if (auto c = Parse(n.node().attribute("stroke").as_string()); c && c->v < 0.2f) {
            rim.width = std::max(rim.width, n.node().attribute("stroke-width").as_float(1));
            rim.value = std::min(rim.value, c->v);
        }
    return rim;
}

constexpr const char* kStyles[] = {"_contrast", "_colourvision"};

TEST(BulletColours, TheHighContrastArtKeepsTheWhiteCoreAndHasARimNearBlackAndAtLeastTwiceAsThick) {
    for (const char* bullet : kEnemyBullets)
        for (const char* style : kStyles) {
            const std::string sprite = std::string(bullet) + style;
            const std::vector<Hsv> colours = Colours(sprite);
            EXPECT_TRUE(std::any_of(colours.begin(), colours.end(), [](const Hsv& c) { return c.s < 0.05f && c.v > 0.97f; }))
                << sprite << ": no white core";
            const Rim standard = RimOf(bullet), rim = RimOf(sprite);
            EXPECT_GE(rim.width, 2 * standard.width) << sprite;
            EXPECT_LT(rim.value, 0.05f) << sprite;
        }
}

struct Lab {
    float l, a, b;
};

float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float Gamma(float c) {
    c = std::clamp(c, 0.0f, 1.0f);
    return c <= 0.0031308f ? 12.92f * c : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
}

using Matrix = std::array<std::array<float, 3>, 3>;
struct Deficiency {
    const char* name;
    Matrix m;
};
constexpr Deficiency kDeficiencies[] = {
    {"normal vision", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia", {{{0.152286f, 1.052583f, -0.204868f}, {0.114503f, 0.786281f, 0.099216f}, {-0.003882f, -0.048116f, 1.051998f}}}},
    {"deuteranopia", {{{0.367322f, 0.860646f, -0.227968f}, {0.280085f, 0.672501f, 0.047413f}, {-0.011820f, 0.042940f, 0.968881f}}}},
    {"tritanopia", {{{1.255528f, -0.076749f, -0.178779f}, {-0.078411f, 0.930809f, 0.147602f}, {0.004733f, 0.691367f, 0.303900f}}}},
};

/// The colour as the deficiency sees it, in CIELAB (D65).
Lab Seen(const Rgb& c, const Matrix& m) {
    const float in[3] = {Linear(c.r), Linear(c.g), Linear(c.b)};
    float lin[3];
    for (int i = 0; i < 3; ++i) lin[i] = Linear(Gamma(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2]));
    const float x = (0.4124f * lin[0] + 0.3576f * lin[1] + 0.1805f * lin[2]) / 0.95047f;
    const float y = 0.2126f * lin[0] + 0.7152f * lin[1] + 0.0722f * lin[2];
    const float z = (0.0193f * lin[0] + 0.1192f * lin[1] + 0.9505f * lin[2]) / 1.08883f;
    auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

std::vector<Rgb> StrongColours(const std::vector<std::string>& sprites) {
    std::vector<Rgb> out;
    for (const std::string& sprite : sprites)
        for (const Rgb& c : RgbColours(sprite))
            if (const Hsv h = ToHsv(c); h.s >= 0.35f && h.v >= 0.45f) out.push_back(c);
    return out;
}

/// The CIELAB distance of the nearest pair of an enemy colour and a player-shot colour.
float Nearest(const std::vector<Rgb>& enemy, const std::vector<Rgb>& player, const Matrix& m) {
    float nearest = 1e9f;
    for (const Rgb& e : enemy)
        for (const Rgb& p : player) {
            const Lab a = Seen(e, m), b = Seen(p, m);
            nearest = std::min(nearest, std::hypot(a.l - b.l, a.a - b.a, a.b - b.b));
        }
    return nearest;
}

std::vector<std::string> EnemyArt(const char* style) {
    std::vector<std::string> out;
    for (const char* bullet : kEnemyBullets) out.push_back(std::string(bullet) + style);
    return out;
}

TEST(BulletColours, TheColourVisionPaletteKeepsEnemyFireApartFromThePlayersShotsUnderEachDeficiency) {
    const std::vector<Rgb> enemy = StrongColours(EnemyArt("_colourvision"));
    const std::vector<Rgb> player =
        StrongColours({"player_bullet", "player_bullet_plasma", "player_bullet_overdrive_colourvision"});
    const std::vector<Rgb> standardEnemy = StrongColours(EnemyArt(""));
    const std::vector<Rgb> standardPlayer = StrongColours({"player_bullet", "player_bullet_plasma", "player_bullet_overdrive"});
    ASSERT_FALSE(enemy.empty());
    ASSERT_FALSE(player.empty());
    for (const Deficiency& d : kDeficiencies) {
        // 40 is well past a glance's difference (about 10); the nearest pairs measure 60 to 116.
        const float apart = Nearest(enemy, player, d.m);
        EXPECT_GE(apart, 40) << d.name;
        EXPECT_GT(apart, Nearest(standardEnemy, standardPlayer, d.m)) << d.name << ": no better than the standard art";
    }
    // The palette's two bands: warm enemy fire, cool player shots.
    for (const Rgb& c : enemy) EXPECT_LE(HueDistance(ToHsv(c).h, 10), 20) << ToHsv(c).h;
    for (const Rgb& c : player) EXPECT_LE(HueDistance(ToHsv(c).h, 190), 25) << ToHsv(c).h;
}

TEST(BulletColours, ThePlayersShotsStayCyan) {
    for (const char* shot : {"player_bullet", "player_bullet_plasma"})
        for (float h : Hues(shot)) EXPECT_LE(HueDistance(h, 184), 15) << shot << " hue " << h;
}

}  // namespace
