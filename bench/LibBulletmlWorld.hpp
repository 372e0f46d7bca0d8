#pragma once
// The peer of the pattern benchmarks: libbulletml (Debian's libbulletml-dev) driven the way a
// game drives it, written from its installed headers. Each bullet with actions owns a runner;
// plain bullets have none. Velocities are cached and recomputed only when the runner changes
// direction, speed or acceleration, as our engine does. Linked into the benchmark only.
// The parser's header first: the TinyXML parser's header does not include it.
#include <bulletml/bulletmlparser.h>
// (keep this order)
#include <bulletml/bulletmlparser-tinyxml.h>
#include <bulletml/bulletmlrunner.h>
#include <bulletml/bulletmlrunnerimpl.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace peer {

class World;

class Runner;

struct Bullet {
    double x = 0, y = 0, dir = 0, speed = 0, ax = 0, ay = 0;
    double vx = 0, vy = 0;
    std::unique_ptr<Runner> runner;
    bool root = false, dead = false;
    // Screen y grows down. Angles as our engine reads them, so that absolute directions in a
    // document point the same way on both sides: 0 along +x, clockwise (90 down the screen);
    // accel's horizontal pushes down the screen and vertical to the left.
    void Recompute() {
        const double a = dir * 3.14159265358979 / 180.0;
        vx = (std::cos(a) * speed - ay) / 30.0;
        vy = (std::sin(a) * speed + ax) / 30.0;
    }
};

class Runner : public BulletMLRunner {
public:
    Runner(BulletMLParser* parser, World& world, Bullet& bullet) : BulletMLRunner(parser), world_(world), b_(bullet) {}
    Runner(BulletMLState* state, World& world, Bullet& bullet) : BulletMLRunner(state), world_(world), b_(bullet) {}

    double getBulletDirection() override { return b_.dir; }
    double getAimDirection() override;
    double getBulletSpeed() override { return b_.speed; }
    double getDefaultSpeed() override { return 1; }
    double getRank() override;
    void createSimpleBullet(double direction, double speed) override;
    void createBullet(BulletMLState* state, double direction, double speed) override;
    int getTurn() override;
    void doVanish() override { b_.dead = true; }
    void doChangeDirection(double d) override { b_.dir = d, b_.Recompute(); }
    void doChangeSpeed(double s) override { b_.speed = s, b_.Recompute(); }
    void doAccelX(double v) override { b_.ax = v, b_.Recompute(); }
    void doAccelY(double v) override { b_.ay = v, b_.Recompute(); }
    double getBulletSpeedX() override { return b_.ax; }
    double getBulletSpeedY() override { return b_.ay; }
    double getRand() override;

    /// Every top action has finished. (The library's own isEnd() reads only one of them, so a
    /// document whose top actions end at different times would stop or restart early.)
    bool AllEnded() const {
        for (const BulletMLRunnerImpl* impl : impl_)
            if (!impl->isEnd()) return false;
        return true;
    }

private:
    World& world_;
    Bullet& b_;
};

class World {
public:
    /// Where emitters face, as our engine's runs start: left, towards the player.
    static constexpr double kFacing = 180;
    double rank = 0.5;
    double playerX = -6, playerY = 0;
    double minX = -12, maxX = 12, minY = -8, maxY = 8;

    /// An emitter running `parser`'s top actions from (x, y); restarted whenever it ends.
    void AddEmitter(BulletMLParser* parser, double x, double y) {
        auto b = std::make_unique<Bullet>();
        b->x = x, b->y = y, b->root = true, b->dir = kFacing;
        emitters_.push_back({parser, b.get()});
        b->runner = std::make_unique<Runner>(parser, *this, *b);
        bullets_.push_back(std::move(b));
    }
    void Add(double x, double y, double dir, double speed, BulletMLState* state) {
        auto b = std::make_unique<Bullet>();
        b->x = x, b->y = y, b->dir = dir, b->speed = speed;
        b->Recompute();
        if (state) b->runner = std::make_unique<Runner>(state, *this, *b);
        bullets_.push_back(std::move(b));
    }
    void Step() {
        ++turn_;
        const std::size_t n = bullets_.size();
        for (std::size_t i = 0; i < n; ++i) {
            Bullet& b = *bullets_[i];
            if (b.runner && !b.dead && !b.runner->AllEnded()) b.runner->run();
        }
        // An emitter starts again when its actions end or one of them vanishes (a top-level
        // <vanish/> ends the whole run, as our engine's does): a fresh root, alive and at rest.
        for (auto& [parser, root] : emitters_)
            if (root->dead || root->runner->AllEnded()) {
                root->dead = false;
                root->speed = root->ax = root->ay = 0;
                root->dir = kFacing;
                root->Recompute();
                root->runner = std::make_unique<Runner>(parser, *this, *root);
            }
        for (std::size_t i = 0; i < bullets_.size();) {
            Bullet& b = *bullets_[i];
            if (!b.root) {
                b.x += b.vx;
                b.y += b.vy;
            }
            if (!b.root && (b.dead || b.x < minX || b.x > maxX || b.y < minY || b.y > maxY)) {
                bullets_[i] = std::move(bullets_.back());
                bullets_.pop_back();
                continue;
            }
            ++i;
        }
    }
    std::size_t alive() const { return bullets_.size() - emitters_.size(); }
    int turn() const { return turn_; }
    double Rand() {
        seed_ = seed_ * 1664525u + 1013904223u;
        return static_cast<double>(seed_ >> 8) / 16777216.0;
    }
private:
    std::vector<std::unique_ptr<Bullet>> bullets_;
    std::vector<std::pair<BulletMLParser*, Bullet*>> emitters_;
    int turn_ = 0;
    std::uint32_t seed_ = 12345;
};

inline double Runner::getAimDirection() {
    // Screen y grows down: the angle from +x, clockwise.
    return std::atan2(world_.playerY - b_.y, world_.playerX - b_.x) * 180.0 / 3.14159265358979;
}
inline double Runner::getRank() { return world_.rank; }
inline void Runner::createSimpleBullet(double direction, double speed) { world_.Add(b_.x, b_.y, direction, speed, nullptr); }
inline void Runner::createBullet(BulletMLState* state, double direction, double speed) {
    world_.Add(b_.x, b_.y, direction, speed, state);
}
inline int Runner::getTurn() { return world_.turn(); }
inline double Runner::getRand() { return world_.Rand(); }

/// The library's parser, with the document's orientation taken off: for a `type="horizontal"`
/// document the library turns absolute directions a quarter round, where the angles above
/// already read them as our engine does.
class Parser : public BulletMLParserTinyXML {
public:
    explicit Parser(const std::string& file) : BulletMLParserTinyXML(file.c_str()) {}
    void Build() {
        build();
        isHorizontal_ = false;
    }
};

/// A parsed document (libbulletml reads files).
inline std::unique_ptr<BulletMLParser> Parse(const std::string& file) {
    auto p = std::make_unique<Parser>(file);
    p->Build();
    return p;
}

}  // namespace peer
