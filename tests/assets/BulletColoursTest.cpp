// Enemy fire must never be mistaken for the player's: the colours of every enemy bullet and
// laser keep to a hue band well apart from those of the player's shots, the power-ups and the
// coins; each bullet carries a white core and a dark rim (which holds on every backdrop); the
// player's shots stay cyan.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <iterator>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Hsv {
    float h, s, v;  // hue in degrees; saturation and value 0 to 1
};

std::optional<Hsv> Parse(const std::string& colour) {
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
    const float r = static_cast<float>(value >> 16 & 255) / 255, g = static_cast<float>(value >> 8 & 255) / 255,
                b = static_cast<float>(value & 255) / 255;
    const float hi = std::max({r, g, b}), lo = std::min({r, g, b}), d = hi - lo;
    float h = 0;
    if (d > 0) {
        if (hi == r) h = 60 * std::fmod((g - b) / d + 6, 6.0f);
        else if (hi == g) h = 60 * ((b - r) / d + 2);
        else h = 60 * ((r - g) / d + 4);
    }
    return Hsv{h, hi > 0 ? d / hi : 0, hi};
}

/// Every colour a picture uses: stop colours, fills and strokes.
std::vector<Hsv> Colours(const std::string& sprite) {
    pugi::xml_document doc;
    const std::string path = "assets/sprites/" + sprite + ".svg";
    EXPECT_TRUE(doc.load_file(path.c_str())) << path;
    std::vector<Hsv> out;
    for (pugi::xpath_node n : doc.select_nodes("//*"))
        for (const char* attribute : {"stop-color", "fill", "stroke"})
            if (auto c = Parse(n.node().attribute(attribute).as_string())) out.push_back(*c);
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

TEST(BulletColours, ThePlayersShotsStayCyan) {
    for (const char* shot : {"player_bullet", "player_bullet_plasma"})
        for (float h : Hues(shot)) EXPECT_LE(HueDistance(h, 184), 15) << shot << " hue " << h;
}

}  // namespace
