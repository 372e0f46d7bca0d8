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

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace peer {

class World;

struct Bullet {
    double x = 0, y = 0, dir = 0, speed = 0, ax = 0, ay = 0;
    double vx = 0, vy = 0;
    std::unique_ptr<BulletMLRunner> runner;
    bool root = false, dead = false;
    // libbulletml's angles: 0 up the screen, clockwise, screen y down.
    void Recompute() {
        const double a = dir * 3.14159265358979 / 180.0;
        vx = (std::sin(a) * speed + ax) / 30.0;
        vy = (-std::cos(a) * speed + ay) / 30.0;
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

private:
    World& world_;
    Bullet& b_;
};

class World {
public:
    double rank = 0.5;
    double playerX = -6, playerY = 0;
    double minX = -12, maxX = 12, minY = -8, maxY = 8;

    /// An emitter running `parser`'s top actions from (x, y); restarted whenever it ends.
    void AddEmitter(BulletMLParser* parser, double x, double y) {
        auto b = std::make_unique<Bullet>();
        b->x = x, b->y = y, b->root = true;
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
            if (b.runner && !b.dead && !b.runner->isEnd()) b.runner->run();
        }
        for (auto& [parser, root] : emitters_)
            if (root->runner->isEnd()) root->runner = std::make_unique<Runner>(parser, *this, *root);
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
    // Screen y grows down: the angle from up, clockwise.
    return std::atan2(world_.playerX - b_.x, b_.y - world_.playerY) * 180.0 / 3.14159265358979;
}
inline double Runner::getRank() { return world_.rank; }
inline void Runner::createSimpleBullet(double direction, double speed) { world_.Add(b_.x, b_.y, direction, speed, nullptr); }
inline void Runner::createBullet(BulletMLState* state, double direction, double speed) {
    world_.Add(b_.x, b_.y, direction, speed, state);
}
inline int Runner::getTurn() { return world_.turn(); }
inline double Runner::getRand() { return world_.Rand(); }

/// A parsed document (libbulletml reads files).
inline std::unique_ptr<BulletMLParser> Parse(const std::string& file) {
    auto p = std::make_unique<BulletMLParserTinyXML>(file.c_str());
    p->build();
    return p;
}

}  // namespace peer
