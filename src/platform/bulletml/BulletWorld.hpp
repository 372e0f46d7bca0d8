#pragma once
// The pattern engine's core: the bullets in flight, the emitters' runs and the interpreter that
// runs compiled programs step by step. Knows nothing of scenes beyond an optional entity per
// bullet (whose position it writes) and per run (whose position it reads).
//
// Units and directions (one choice for the whole game):
//   - one step is 1/60 s of game time; `wait` and `term` count steps;
//   - a BulletML unit is 1/30 world unit, so speed 1 moves 1/30 world unit a step
//     (2 world units a second);
//   - angles are degrees, 0 points along world +x (right), growing clockwise: 90 is down,
//     180 left (towards the player: enemies come from the right), 270 up. The world
//     direction of angle a is (cos a, -sin a) with world y up;
//   - accel's `horizontal` pushes down the screen (world -y) and `vertical` to the left
//     (world -x): a vertical shooter's screen x and y (y down), turned a quarter clockwise
//     with the rest of its picture;
//   - a `sequence` direction on the first fire of an action run counts from the aimed
//     direction, a `sequence` speed from 1;
//   - a fire with no direction anywhere aims at the player; with no speed anywhere, speed 1.
//
// Numbers that make no sense are made safe, never fatal: `wait`, `term` and `times` are
// rounded down; below 1 (or not a number) a wait does not wait, a repeat does not run and a
// term counts as 1; values beyond 4e9 are cut there. A thread that runs more than
// kCommandsPerStep commands in one step (an endless repeat with `wait 0`) goes on in the next
// step. A step's cost is bounded as work, counted the same on every machine: a command is
// one unit, a fire kFireWork (a new bullet, its entity and its threads), and every 16 ops
// of an evaluated number one more; once all threads together have done kWorkPerWorldStep
// units in a step the rest wait for the next one, so no document can stall a frame (a step
// then takes a few milliseconds; the game's own documents need at most ~7,100 units, at
// difficulty 1). Calls nested deeper than kMaxCallDepth end that thread; fires beyond
// `maxBullets` live bullets are skipped. Each of these is said once per document in the log.
//
// No heap allocation per bullet per step once warm: bullets live in dense arrays (a bullet
// without actions costs only its movement), threads and their stacks are recycled.
#include "platform/bulletml/Program.hpp"
#include "platform/math/Vec.hpp"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host {
class Entity;
class Random;
}  // namespace host

namespace host::bulletml {

inline constexpr std::uint32_t kCommandsPerStep = 10000;
inline constexpr std::uint32_t kWorkPerWorldStep = 100000;
inline constexpr std::uint32_t kFireWork = 128;
inline constexpr std::uint32_t kMaxCallDepth = 128;

/// A bullet or run, as long as it lives; a stale id is detected (generation counter).
struct Handle {
    std::uint32_t index = kNone;
    std::uint32_t generation = 0;
    bool operator==(const Handle&) const = default;
};

/// What the world tells its owner about one bullet.
struct BulletRecord {
    Handle id;
    Vec2 position;          // world units
    float direction = 0;    // degrees (see above)
    float speed = 0;        // BulletML units per step
    const Program* program = nullptr;
    std::uint32_t name = 0; // index into program->names
    Entity* entity = nullptr;
    void* user = nullptr;
};

/// The entity (and an owner's pointer) that shows a new bullet.
struct BulletView {
    Entity* entity = nullptr;
    void* user = nullptr;
};

class WorldHost {
public:
    virtual ~WorldHost() = default;
    /// The player's position in world units; asked at most once per step, only when aiming.
    virtual Vec2 PlayerPosition() = 0;
    /// A bullet is about to be fired: fill `view`, or return false to skip this fire.
    /// May not fire bullets; may remove bullets.
    virtual bool Spawn(const BulletRecord& bullet, BulletView& view) = 0;
    /// A bullet was removed by the world (vanish, left the area, Remove with notify).
    virtual void Removed(const BulletRecord& bullet) = 0;
};

struct Tally {
    std::uint32_t alive = 0;
    std::uint64_t fired = 0;
};

class BulletWorld {
public:
    explicit BulletWorld(WorldHost* host = nullptr);
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    /// The most live bullets; fires beyond it are skipped.
    std::uint32_t maxBullets = 16384;
    /// Read by $rank, in [0, 1] (values outside are clamped when read).
    float rank = 0;
    /// $rand draws from it ([0, 1)); without one $rand reads 0.
    void SetRandom(Random* random) { random_ = random; }
    /// Bullets outside this box (world units), or at a position that is not a number, are removed
    /// at the end of a step.
    void SetArea(Vec2 min, Vec2 max);
    void ClearArea() { hasArea_ = false; }

    /// Starts every "top" action of `program` from `origin` (world units), facing `direction`
    /// (degrees). With a `source` entity the origin follows that entity each step; the entity
    /// must outlive the run (stop the run first). `tally` counts the run's bullets (kNone: none).
    Handle StartRun(std::shared_ptr<const Program> program, Vec2 origin, float direction, Entity* source = nullptr,
                    std::uint32_t tally = kNone);
    /// Drops the run; bullets it fired fly on.
    void StopRun(Handle run);
    /// True once every top action has finished, after StopRun, and for an empty handle.
    bool RunEnded(Handle run) const;
    void SetRunOrigin(Handle run, Vec2 origin);

    /// Counters for a group of runs (an emitter's): alive and fired bullets.
    std::uint32_t NewTally();
    void ReleaseTally(std::uint32_t tally);
    Tally TallyOf(std::uint32_t tally) const;

    /// Runs one step: changes, movement and the area check, then every thread (bullets fired
    /// now appear where they were fired and move from the next step).
    void Step();

    /// Removes a bullet; with `notify` the host's Removed is called. False for a stale id.
    bool Remove(Handle bullet, bool notify);
    /// Removes every bullet (notifying) and run.
    void Clear();

    /// Makes room for `bullets` live bullets (their arrays and ids), so that firing up to that
    /// many allocates nothing. Capped by maxBullets.
    void Reserve(std::uint32_t bullets);

    std::uint32_t alive() const { return static_cast<std::uint32_t>(bodies_.size()); }
    std::uint64_t fired() const { return fired_; }
    std::uint64_t steps() const { return step_; }
    std::uint32_t runningThreads() const;
    /// The bullet's state, or false for a stale id.
    bool Find(Handle bullet, BulletRecord& out) const;
    /// The i-th live bullet (0 <= i < alive()), in storage order (which removals reorder).
    BulletRecord RecordAt(std::uint32_t i) const;

private:
    // Positions and velocities, one array each (world units, world units per step), so the
    // movement runs four bullets at a time.
    struct Bodies {
        std::vector<float> x, y, vx, vy;
        std::size_t size() const { return x.size(); }
        void Push(float px, float py) {
            x.push_back(px), y.push_back(py), vx.push_back(0), vy.push_back(0);
        }
        void MoveLastTo(std::size_t d) {
            x[d] = x.back(), y[d] = y.back(), vx[d] = vx.back(), vy[d] = vy.back();
        }
        void PopBack() { x.pop_back(), y.pop_back(), vx.pop_back(), vy.pop_back(); }
        void Reserve(std::size_t n) { x.reserve(n), y.reserve(n), vx.reserve(n), vy.reserve(n); }
    };
    struct Kinematics {
        float dir = 0, speed = 0, ah = 0, av = 0;  // BulletML degrees and units per step
        float dDir = 0, dSpeed = 0, dH = 0, dV = 0;
        std::uint32_t nDir = 0, nSpeed = 0, nH = 0, nV = 0;
        bool Changing() const { return (nDir | nSpeed | nH | nV) != 0; }
        void Apply();
    };
    struct Meta {
        Handle id;
        void* user = nullptr;
        const Program* program = nullptr;
        std::uint32_t name = 0;
        std::uint32_t firstThread = kNone;
        std::uint32_t tally = kNone;
    };
    struct Slot {
        std::uint32_t dense = kNone;
        std::uint32_t generation = 1;
    };
    struct Frame {
        std::uint32_t pc, begin, remaining, paramBase, paramCount;
        Args args;  // re-evaluated for each turn of a repeat over a reference
        bool owns;
    };
    struct Thread {
        const Program* program = nullptr;
        Handle owner;
        bool root = false;
        bool alive = false;
        bool hasPrev = false;
        std::uint32_t wait = 0;
        float prevDir = 0, prevSpeed = 0;
        std::uint64_t born = 0;
        std::uint32_t next = kNone;  // the owner's next thread
        std::vector<Frame> frames;
        std::vector<float> params;
    };
    struct Run {
        std::shared_ptr<const Program> program;
        Entity* source = nullptr;
        Vec2 origin;
        Kinematics kin;
        std::uint32_t generation = 1;
        std::uint32_t liveThreads = 0;
        std::uint32_t firstThread = kNone;
        std::uint32_t tally = kNone;
        bool active = false;
    };
    struct TallySlot {
        Tally tally;
        bool used = false;
    };
    // Where a command finds the bullet (or run root) that runs it.
    struct Owner {
        Vec2 pos;
        Kinematics* kin = nullptr;
        std::uint32_t dense = kNone;  // kNone for a run's root
    };
    enum Fault : std::uint8_t { kBudget, kDepth, kCap, kDivision, kNotFinite, kMissingParam, kWorldBudget, kFaultCount };

    std::uint32_t Lookup(Handle bullet) const;
    bool ResolveOwner(const Thread& t, Owner& out);
    Vec2 Player();
    float Aim(Vec2 from);
    void Recompute(std::uint32_t dense);
    void MoveRoots();
    void MoveCullAndWrite();
    void RunThreads();
    void Write(std::uint32_t dense);
    void RunThread(std::uint32_t t);
    bool Fire(std::uint32_t t, const Instr& in);
    void Change(Thread& th, const Instr& in);
    bool PushFrame(Thread& th, std::uint32_t action, std::uint32_t remaining, const Args& args);
    bool EvalArgs(Thread& th, const Args& args, const float* params, std::uint32_t count, float* out, std::uint32_t& outCount);
    float Eval(const Thread& th, const Expr& e, const float* params, std::uint32_t count);
    float Eval(Thread& th, const Expr& e);
    std::uint32_t NewThread(const Program* program, Handle owner, bool root);
    void KillThreads(std::uint32_t first);
    void ThreadFinished(Thread& th);
    void EndRun(std::uint32_t index);
    void Report(const Program* program, Fault fault, std::uint32_t line);

    WorldHost* host_;
    Random* random_ = nullptr;
    Bodies bodies_;
    std::vector<Kinematics> kin_;
    std::vector<std::uint8_t> changing_;
    std::vector<Entity*> entities_;
    std::uint32_t withEntities_ = 0;   // bullets with an entity to write
    std::uint32_t changingCount_ = 0;  // bullets with a change running
    std::vector<Meta> meta_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::deque<Thread> threads_;  // a deque, so that a thread stays where it is as others are made
    // Each thread's address: a deque's index takes a division, and every step indexes every
    // thread (RunThreads) and the running one many times.
    std::vector<Thread*> threadAt_;
    Thread& ThreadAt(std::uint32_t t) { return *threadAt_[t]; }
    std::vector<std::uint32_t> freeThreads_, retiredThreads_;
    std::vector<Run> runs_;
    std::vector<std::uint32_t> freeRuns_;
    std::vector<TallySlot> tallies_;
    std::vector<Handle> removals_;
    std::vector<std::pair<std::string, Fault>> reported_;
    // Every program a run started, kept while the world lives: bullets and their threads
    // point into them after the run that fired them is gone.
    std::vector<std::shared_ptr<const Program>> programs_;
    Vec2 areaMin_, areaMax_;
    bool hasArea_ = false;
    Vec2 player_;
    bool playerKnown_ = false;
    float stepRank_ = 0;
    std::uint64_t work_ = 0;  // done by every thread together in this step
    std::uint32_t line_ = 0;  // of the command running, for messages
    std::uint64_t step_ = 0;
    std::uint64_t fired_ = 0;
};

}  // namespace host::bulletml
