#pragma once
// How dangerous a short path of the ship is, judged from one Glance: every bullet, hull and
// asteroid moved on in a straight line from where it was seen, laser beams where they were, at
// a few moments over a short horizon. A moment costs more the closer anything comes to what it
// can hurt (bullets and beams the ship's hurt core, hulls and asteroids its hull), and earlier moments weigh more (there is less time to change course); the worst
// moment is the path's danger.
#include "app/autopilot/Glance.hpp"
#include "combat/HurtCore.hpp"

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

class ThreatModel {
public:
    static constexpr int kMoments = 15;
    /// Seconds between the moments judged, the first one that far after now: short enough that
    /// a bullet meeting the ship head-on cannot pass through it between two moments.
    float momentStep = 1.0f / 30;
    /// Half the ship's hull (world units): what hulls and asteroids hurt on contact.
    host::Vec2 shipHalfSize{0.5f, 0.2f};
    /// The hurt core that bullets and beams hurt: its centre from the ship's, and its radius.
    host::Vec2 coreOffset = HurtCore::kOffset;
    float coreRadius = HurtCore::kRadius;
    /// Clearance below which a bullet starts to count (world units).
    float margin = 0.4f;
    /// Seconds ahead that Danger judges (at most kMoments moments): about as long as the bot
    /// is bound to a move (its delay and the time to its next decision); what comes later is
    /// left to later decisions, and to Crowding.
    float horizon = 0.5f;
    /// Seconds after which a moment's danger weighs half as much as now.
    float discount = 0.15f;
    /// Weight of standing in a laser ship's lane while it does not fire.
    float laneWeight = 0.15f;

    /// The ship's positions at the kMoments moments.
    using Path = std::array<host::Vec2, kMoments>;

    /// Room for as many bullets and hulls near the ship as a crowded level brings, made once,
    /// so that the bot's judging allocates nothing as the waves thicken.
    ThreatModel();
    static constexpr std::size_t kUsualShots = 256, kUsualBodies = 32;

    /// Predicts from `glance`, seen `age` seconds before now; only what comes within `reach`
    /// of `ship` during the horizon is kept.
    void Prepare(const Glance& glance, float age, host::Vec2 ship, float reach);
    /// Boxes that hold the ship's position at each moment, one a moment, each holding the one
    /// before.
    using Reach = std::array<host::Bounds2D, kMoments>;
    /// Narrows what Prepare kept to what can count for a path that stays inside `reach`: a hull
    /// or asteroid left out is one that Danger's test passes over for every ship position in
    /// the moment's box, so Danger answers exactly the same for such paths, sooner. (Bullets
    /// are left as they are: the boxes soon grow tall, and the bullets Danger looks at are
    /// found by their x already.)
    void Focus(const Reach& reach);
    /// The cost of flying `path`: 0 when nothing comes near; an overlap costs far more than a
    /// near miss.
    /// The judging stops once the danger reaches `enough` (a caller that only needs to know
    /// whether it stays below that), and answers what it reached.
    float Danger(const Path& path, float enough = std::numeric_limits<float>::max()) const;
    /// How crowded with bullets the spot `p` is at the last moment: near bullets within
    /// `crowdRadius` add up, the nearer the more. A path that ends in open space leaves room for
    /// the next dodge.
    float Crowding(host::Vec2 p) const;
    float crowdRadius = 1.6f;
    /// Moments that were judged, in seconds from now.
    float MomentTime(int i) const { return momentStep * static_cast<float>(i + 1); }

private:
    // Predicted positions: moment-major, one run of x and y per moment, so the inner loop is flat.
    struct Round {
        std::vector<float> x, y, r;
        std::vector<std::uint32_t> byX;  // indices of the bullets in the order of their x
        std::vector<float> sortedX;      // their x in that order
        float widest = 0;                // the largest radius
        float stepX = 0;                 // the farthest any bullet moved along x since the moment before
    };
    struct Hit {
        std::uint32_t shot;
        float d2;
    };
    mutable std::vector<Hit> hits_;  // Danger's buffer for the bullets in reach at one moment
    std::array<Round, kMoments> shots_;
    std::array<std::vector<host::Bounds2D>, kMoments> bodies_;
    std::vector<host::Bounds2D> beams_;
    std::vector<host::Bounds2D> lanes_;
};
