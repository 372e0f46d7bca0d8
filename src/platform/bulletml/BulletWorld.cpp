/*
 * Runs BulletML programs and flies the bullets they fire. A run gets one thread per top action of
 * its program, and a fire makes a bullet whose own actions become threads owned by that bullet.
 * Step moves the runs' origins first, then the bullets, then executes the threads, so a bullet
 * fired in one step first moves in the next. Bullet data lies in parallel arrays sharing one dense
 * index; handles reach it through a slot table whose generation grows on each removal. Host hooks
 * may remove bullets or stop runs in mid-step, so ownership and liveness are looked up again after
 * them.
 */
#include "platform/bulletml/BulletWorld.hpp"

#include "platform/log/Log.hpp"
#include "platform/random/Random.hpp"
#include "platform/scene/Entity.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace host::bulletml {
namespace {

constexpr float kUnitsPerWorld = 30.0f;  // BulletML units per world unit
constexpr float kMaxCount = 4.0e9f;

// A 32-bit draw shifted right by 8 leaves 24 bits, which a float holds exactly, so the result runs
// from 0 to 16777215/16777216 and does not reach 1.
float Rand01(void* state) { return static_cast<float>(static_cast<Random*>(state)->Bits() >> 8) * (1.0f / 16777216.0f); }

// Steps or turns from a number: rounded down, nothing below 1, cut at 4e9.
std::uint32_t Count(float v) {
    // Written as "not at least 1" so that a NaN gives 0 as well; 0.9 gives 0 and 2.7 gives 2.
    if (!(v >= 1)) return 0;
    // Converting a float beyond the integer's range is undefined in C++; 4e9 still fits below
    // 4294967295.
    if (v >= kMaxCount) return static_cast<std::uint32_t>(kMaxCount);
    return static_cast<std::uint32_t>(v);
}

// Gives an angle above -180 and up to 180, the shorter way round: 270 becomes -90, and -180
// becomes 180.
float Wrap180(float a) {
    a = std::fmod(a, 360.0f);
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    return a;
}

float Wrap360(float a) {
    // fmod keeps the sign of its input, so -90 stays -90 and needs a full turn added to become
    // 270.
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360 : a;
}

// The case numbers are the values of Fault, which Report passes in, so reordering that enum would
// print the wrong text.
std::string FaultText(int fault) {
    switch (fault) {
        case 0:
            return "runs more than " + std::to_string(kCommandsPerStep) +
                   " commands in one step (a repeat without a wait?); it goes on in the next step";
        case 1: return "nests calls more than " + std::to_string(kMaxCallDepth) + " deep; that thread ends";
        case 2: return "reached the cap of live bullets; further fires are skipped while it holds";
        case 3: return "divides by zero; that part counts as 0";
        case 4: return "computes a number that overflows; it counts as 0";
        case 5: return "reads a parameter its reference does not pass; it counts as 0";
        default:
            return "and the others need more work in one step than a step may do (" + std::to_string(kWorkPerWorldStep) +
                   " units: a command 1, a fire " + std::to_string(kFireWork) + "); the rest wait for the next step";
    }
}

}  // namespace

// Adds one step's share of each running change and counts it down; at 0 a change is over and its
// value stays. From dir 355 with dDir 10 and nDir 3 the steps give 5, 15 and 25.
void BulletWorld::Kinematics::Apply() {
    if (nDir) dir = Wrap360(dir + dDir), --nDir;
    if (nSpeed) speed += dSpeed, --nSpeed;
    if (nH) ah += dH, --nH;
    if (nV) av += dV, --nV;
}

BulletWorld::BulletWorld(WorldHost* host) : host_(host) {}
BulletWorld::~BulletWorld() = default;

// The edges belong to the area: a bullet exactly on one stays.
void BulletWorld::SetArea(Vec2 min, Vec2 max) {
    areaMin_ = min;
    areaMax_ = max;
    hasArea_ = true;
}

// ---- bullets ------------------------------------------------------------------------------

std::uint32_t BulletWorld::Lookup(Handle bullet) const {
    // A removed bullet's slot has moved on to a new generation, so an old handle finds nothing
    // even when the slot serves another bullet.
    if (bullet.index >= slots_.size() || slots_[bullet.index].generation != bullet.generation) return kNone;
    return slots_[bullet.index].dense;
}

// A copy, so it stays valid after the arrays change; Remove relies on this to tell the host about
// a bullet already gone.
BulletRecord BulletWorld::RecordAt(std::uint32_t d) const {
    return BulletRecord{meta_[d].id, {bodies_.x[d], bodies_.y[d]}, kin_[d].dir, kin_[d].speed, meta_[d].program,
                        meta_[d].name, entities_[d], meta_[d].user};
}

bool BulletWorld::Find(Handle bullet, BulletRecord& out) const {
    const std::uint32_t d = Lookup(bullet);
    if (d == kNone) return false;
    out = RecordAt(d);
    return true;
}

// Turns direction and speed into world units per step; call it after any change to kin_. Direction
// 0 points along +x and angles grow clockwise: speed 3 at 90 moves by (0, -0.1). The same quarter
// turn makes av act against x and ah against y.
void BulletWorld::Recompute(std::uint32_t d) {
    const Kinematics& k = kin_[d];
    const float a = k.dir * kDegToRad;
    const float vx = bodies_.vx[d] = (k.speed * std::cos(a) - k.av) / kUnitsPerWorld;
    const float vy = bodies_.vy[d] = (-k.speed * std::sin(a) - k.ah) / kUnitsPerWorld;
    // A bullet at rest keeps its last rotation, since atan2(0, 0) would turn it to 0. Entities
    // with a parent keep theirs too, as localRotation is relative to the parent.
    if (Entity* e = entities_[d]; e && !e->parent() && (vx != 0 || vy != 0)) e->localRotation = std::atan2(vy, vx) / kDegToRad;
}

// Fills the gap with the last bullet, so removal costs the same for any number of bullets but
// changes dense indices: an index held across this call may mean another bullet. False for a stale
// handle, so removing twice does no harm.
bool BulletWorld::Remove(Handle bullet, bool notify) {
    const std::uint32_t d = Lookup(bullet);
    if (d == kNone) return false;
    const BulletRecord record = RecordAt(d);
    // Must come before the move below overwrites meta_[d], which holds the head of the thread
    // list.
    KillThreads(meta_[d].firstThread);
    if (entities_[d]) --withEntities_;
    if (changing_[d]) --changingCount_;
    if (meta_[d].tally != kNone && tallies_[meta_[d].tally].used) --tallies_[meta_[d].tally].tally.alive;
    const std::uint32_t last = static_cast<std::uint32_t>(bodies_.size() - 1);
    if (d != last) {
        bodies_.MoveLastTo(d);
        kin_[d] = kin_[last];
        changing_[d] = changing_[last];
        entities_[d] = entities_[last];
        meta_[d] = meta_[last];
        // The moved bullet's handle stays the same; only its slot learns the new place.
        slots_[meta_[d].id.index].dense = d;
    }
    bodies_.PopBack();
    kin_.pop_back();
    changing_.pop_back();
    entities_.pop_back();
    meta_.pop_back();
    Slot& slot = slots_[bullet.index];
    slot.dense = kNone;
    ++slot.generation;
    freeSlots_.push_back(bullet.index);
    // Last, when all tables agree again, since the host may remove more bullets from inside the
    // hook.
    if (notify && host_) host_->Removed(record);
    return true;
}

void BulletWorld::Reserve(std::uint32_t bullets) {
    // Space is set aside for at most maxBullets, the limit Fire keeps to. Threads and their
    // parameters are not covered and may still allocate.
    const std::size_t n = std::min(bullets, maxBullets);
    bodies_.Reserve(n);
    kin_.reserve(n);
    changing_.reserve(n);
    entities_.reserve(n);
    meta_.reserve(n);
    slots_.reserve(n);
    freeSlots_.reserve(n);
}

void BulletWorld::Clear() {
    for (std::uint32_t r = 0; r < runs_.size(); ++r)
        if (runs_[r].active) EndRun(r);
    while (!meta_.empty()) Remove(meta_.back().id, true);
}

// ---- runs and tallies -----------------------------------------------------------------------

Handle BulletWorld::StartRun(std::shared_ptr<const Program> program, Vec2 origin, float direction, Entity* source,
                             std::uint32_t tally) {
    // The default handle means nothing was started.
    if (!program || program->tops.empty()) return {};
    // Bullets and their threads hold raw pointers to the program and may outlive the run, whose
    // own reference EndRun drops; this list keeps the program alive for them.
    if (std::find(programs_.begin(), programs_.end(), program) == programs_.end()) programs_.push_back(program);
    std::uint32_t r;
    if (!freeRuns_.empty()) {
        r = freeRuns_.back();
        freeRuns_.pop_back();
    } else {
        r = static_cast<std::uint32_t>(runs_.size());
        runs_.emplace_back();
    }
    Run& run = runs_[r];
    run.program = std::move(program);
    run.source = source;
    // A source entity overrides the given origin, here and again at the start of each step.
    run.origin = source ? source->position().xy() : origin;
    run.kin = Kinematics{};
    run.kin.dir = Wrap360(direction);
    run.tally = tally;
    run.active = true;
    run.firstThread = kNone;
    run.liveThreads = 0;
    const Handle id{r, run.generation};
    for (std::uint32_t top : run.program->tops) {
        const std::uint32_t t = NewThread(run.program.get(), id, true);
        Thread& th = ThreadAt(t);
        th.frames.push_back(Frame{run.program->actions[top].begin, run.program->actions[top].begin, 0, 0, 0, Args{}, false});
        // Threads start in the next step, so a run started mid-step waits like one started between steps.
        th.next = runs_[r].firstThread;
        runs_[r].firstThread = t;
        ++runs_[r].liveThreads;
    }
    return id;
}

// Bullets already fired fly on with their own threads; only the run's threads die. The new
// generation makes old handles count as ended, and a second call finds the run inactive and does
// nothing.
void BulletWorld::EndRun(std::uint32_t r) {
    Run& run = runs_[r];
    if (!run.active) return;
    KillThreads(run.firstThread);
    run.active = false;
    run.program.reset();
    run.source = nullptr;
    ++run.generation;
    freeRuns_.push_back(r);
}

void BulletWorld::StopRun(Handle run) {
    // The generation test keeps an old handle from ending a later run that reuses the same index.
    if (run.index < runs_.size() && runs_[run.index].generation == run.generation) EndRun(run.index);
}

// Also true for a handle that names no run, such as the one StartRun gives for an empty program.
bool BulletWorld::RunEnded(Handle run) const {
    return !(run.index < runs_.size() && runs_[run.index].generation == run.generation && runs_[run.index].active);
}

// Holds only for a run without a source, whose position would replace it in the next step.
void BulletWorld::SetRunOrigin(Handle run, Vec2 origin) {
    if (!RunEnded(run)) runs_[run.index].origin = origin;
}

std::uint32_t BulletWorld::NewTally() {
    for (std::uint32_t i = 0; i < tallies_.size(); ++i)
        if (!tallies_[i].used) {
            tallies_[i] = TallySlot{Tally{}, true};
            return i;
        }
    tallies_.push_back(TallySlot{Tally{}, true});
    return static_cast<std::uint32_t>(tallies_.size() - 1);
}

void BulletWorld::ReleaseTally(std::uint32_t tally) {
    if (tally >= tallies_.size()) return;
    tallies_[tally].used = false;
    // Bullets still flying forget the tally, so a later owner of the slot starts from zero.
    for (Meta& m : meta_)
        if (m.tally == tally) m.tally = kNone;
    for (Run& run : runs_)
        if (run.tally == tally) run.tally = kNone;
}

Tally BulletWorld::TallyOf(std::uint32_t tally) const {
    return tally < tallies_.size() && tallies_[tally].used ? tallies_[tally].tally : Tally{};
}

// ---- threads --------------------------------------------------------------------------------

std::uint32_t BulletWorld::NewThread(const Program* program, Handle owner, bool root) {
    std::uint32_t t;
    if (!freeThreads_.empty()) {
        t = freeThreads_.back();
        freeThreads_.pop_back();
    } else {
        t = static_cast<std::uint32_t>(threads_.size());
        // threadAt_ keeps the addresses of the elements, and RunThread holds a reference while
        // Fire makes new threads, so threads_ must be a container that does not move its elements
        // when it grows.
        threadAt_.push_back(&threads_.emplace_back());
    }
    Thread& th = ThreadAt(t);
    th.program = program;
    th.owner = owner;
    th.root = root;
    th.alive = true;
    th.hasPrev = false;
    th.wait = 0;
    // RunThreads skips threads born in the current step, so one made during a step first runs in
    // the next.
    th.born = step_;
    th.next = kNone;
    th.frames.clear();
    th.params.clear();
    return t;
}

// A finished thread stays on its owner's list until the owner goes, so the list stays whole;
// then every thread of the list is retired, and reused only after the step (one may be running).
void BulletWorld::KillThreads(std::uint32_t first) {
    for (std::uint32_t t = first; t != kNone; t = ThreadAt(t).next) {
        ThreadAt(t).alive = false;
        retiredThreads_.push_back(t);
    }
}

void BulletWorld::ThreadFinished(Thread& th) {
    th.alive = false;
    // A bullet lives on after its last thread finishes, but a run ends with its last one.
    if (!th.root) return;
    Run& run = runs_[th.owner.index];
    // The generation test leaves alone a later run that reuses the index.
    if (run.generation == th.owner.generation && run.active && --run.liveThreads == 0) EndRun(th.owner.index);
}

std::uint32_t BulletWorld::runningThreads() const {
    std::uint32_t n = 0;
    for (const Thread& t : threads_) n += t.alive ? 1 : 0;
    return n;
}

// Each kind of fault is logged once per resource, with the line where it first occurred, so a
// pattern failing in every step does not flood the log.
void BulletWorld::Report(const Program* program, Fault fault, std::uint32_t line) {
    const std::string& name = program ? program->resource : std::string();
    for (auto& [resource, f] : reported_)
        if (f == fault && resource == name) return;
    reported_.emplace_back(name, fault);
    Log::Warning(name + (line ? " line " + std::to_string(line) : std::string()) + ": the pattern " + FaultText(fault));
}

float BulletWorld::Eval(const Thread& th, const Expr& e, const float* params, std::uint32_t count) {
    if (e.IsConstant()) return e.constant;
    // Long expressions count towards the step's work: length 40 adds 2 units, anything below 16
    // adds none.
    work_ += e.length >> 4;
    // The rank is the value fixed at the start of the step, so a change to rank in mid-step takes
    // effect in the next one.
    ExprContext ctx{params, count, stepRank_, random_ ? &Rand01 : nullptr, random_};
    ExprFaults faults;
    const float v = bulletml::Eval(e, th.program->ops.data(), ctx, faults);
    if (faults.divisionByZero) Report(th.program, kDivision, line_);
    if (faults.notFinite) Report(th.program, kNotFinite, line_);
    if (faults.missingParam) Report(th.program, kMissingParam, line_);
    return v;
}

float BulletWorld::Eval(Thread& th, const Expr& e) {
    const Frame& f = th.frames.back();
    return Eval(th, e, th.params.data() + f.paramBase, f.paramCount);
}

// out needs room for args.count values and must not overlap params, since later arguments still
// read them.
bool BulletWorld::EvalArgs(Thread& th, const Args& args, const float* params, std::uint32_t count, float* out,
                           std::uint32_t& outCount) {
    outCount = args.count;
    for (std::uint32_t i = 0; i < args.count; ++i) out[i] = Eval(th, th.program->args[args.begin + i], params, count);
    return true;
}

bool BulletWorld::PushFrame(Thread& th, std::uint32_t action, std::uint32_t remaining, const Args& args) {
    // The caller ends the thread on false, so endless recursion stops here instead of growing the
    // stack.
    if (th.frames.size() >= kMaxCallDepth) {
        Report(th.program, kDepth, th.program->actions[action].line);
        return false;
    }
    const Frame& caller = th.frames.back();
    const std::uint32_t begin = th.program->actions[action].begin;
    // An inheriting frame shares the caller's parameters and does not own them, so its return
    // leaves them in place.
    if (args.inherit) {
        th.frames.push_back(Frame{begin, begin, remaining, caller.paramBase, caller.paramCount, args, false});
        return true;
    }
    // Evaluated into a local array first, because growing th.params may move the values the
    // arguments are read from. With two parameters in use, a call passing one gets base 2 and
    // count 1, and its return cuts the list back to two.
    float values[kMaxArgs];
    std::uint32_t n = 0;
    EvalArgs(th, args, th.params.data() + caller.paramBase, caller.paramCount, values, n);
    const auto base = static_cast<std::uint32_t>(th.params.size());
    th.params.insert(th.params.end(), values, values + n);
    th.frames.push_back(Frame{begin, begin, remaining, base, n, args, true});
    return true;
}

// Finds where a thread fires from and whose motion it changes; false when the owner is gone.
// out.kin points into a table, so it must not be used after bullets or runs are added or removed.
bool BulletWorld::ResolveOwner(const Thread& th, Owner& out) {
    if (th.root) {
        if (th.owner.index >= runs_.size()) return false;
        Run& run = runs_[th.owner.index];
        if (run.generation != th.owner.generation || !run.active) return false;
        out.pos = run.origin;
        out.kin = &run.kin;
        out.dense = kNone;
        return true;
    }
    const std::uint32_t d = Lookup(th.owner);
    if (d == kNone) return false;
    out.pos = {bodies_.x[d], bodies_.y[d]};
    out.kin = &kin_[d];
    out.dense = d;
    return true;
}

// The host is asked at most once per step, and only if something aims, so all aimed shots of a
// step see the same position.
Vec2 BulletWorld::Player() {
    if (!playerKnown_) {
        player_ = host_ ? host_->PlayerPosition() : Vec2{};
        playerKnown_ = true;
    }
    return player_;
}

float BulletWorld::Aim(Vec2 from) {
    const Vec2 p = Player();
    const float dx = p.x - from.x, dy = p.y - from.y;
    if (dx == 0 && dy == 0) return 180;  // on top of the player: towards where the player comes from
    // The y difference is negated to match the clockwise angles of Recompute: a player straight
    // below gives 90.
    return std::atan2(-dy, dx) / kDegToRad;
}

void BulletWorld::Change(Thread& th, const Instr& in) {
    Owner o;
    if (!ResolveOwner(th, o)) return;
    if (in.op == Op::ChangeDirection) {
        const float v = Eval(th, in.a);
        // A term of at least 1 step keeps the division below from dividing by zero and makes the
        // change take effect in the next step.
        const std::uint32_t term = std::max<std::uint32_t>(1, Count(Eval(th, in.b)));
        Kinematics& k = *o.kin;
        const auto type = static_cast<DirType>(in.typeA);
        if (type == DirType::Sequence) {
            // A sequence adds the full value in every step of the term instead of spreading it.
            k.dDir = v;
        } else {
            const float target = type == DirType::Aim ? Aim(o.pos) + v : type == DirType::Absolute ? v : k.dir + v;
            // Takes the shorter way round: from 350 to an absolute 10 in 4 steps the difference
            // -340 wraps to 20, so 5 a step.
            k.dDir = Wrap180(target - k.dir) / static_cast<float>(term);
        }
        k.nDir = term;
    } else if (in.op == Op::ChangeSpeed) {
        const float v = Eval(th, in.a);
        const std::uint32_t term = std::max<std::uint32_t>(1, Count(Eval(th, in.b)));
        Kinematics& k = *o.kin;
        const auto type = static_cast<SpeedType>(in.typeA);
        // The other types spread the difference: from speed 2 to an absolute 5 in 3 steps adds 1 a
        // step, while a relative 3 ends 3 above the current speed.
        if (type == SpeedType::Sequence) k.dSpeed = v;
        else k.dSpeed = ((type == SpeedType::Absolute ? v : k.speed + v) - k.speed) / static_cast<float>(term);
        k.nSpeed = term;
    } else {
        // Bit 1 of has marks a horizontal part and bit 2 a vertical one; an axis not given keeps
        // whatever change it is running.
        const float h = (in.has & 1) ? Eval(th, in.a) : 0;
        const float v = (in.has & 2) ? Eval(th, in.b) : 0;
        const std::uint32_t term = std::max<std::uint32_t>(1, Count(Eval(th, in.c)));
        Kinematics& k = *o.kin;
        if (in.has & 1) {
            const auto type = static_cast<SpeedType>(in.typeA);
            k.dH = type == SpeedType::Sequence ? h : ((type == SpeedType::Absolute ? h : k.ah + h) - k.ah) / static_cast<float>(term);
            k.nH = term;
        }
        if (in.has & 2) {
            const auto type = static_cast<SpeedType>(in.typeB);
            k.dV = type == SpeedType::Sequence ? v : ((type == SpeedType::Absolute ? v : k.av + v) - k.av) / static_cast<float>(term);
            k.nV = term;
        }
    }
    // The flag lets the movement pass find bullets that need a new velocity. It is counted only
    // when newly set, so changingCount_ equals the number of flags. Runs need none, as MoveRoots
    // looks at every active one.
    if (o.dense != kNone && !changing_[o.dense]) changing_[o.dense] = 1, ++changingCount_;
}

// Returns false when the thread must stop, because its owner is gone or a host hook killed it. A
// fire skipped at the cap or refused by the host does not by itself stop the thread.
bool BulletWorld::Fire(std::uint32_t t, const Instr& in) {
    Thread& th = ThreadAt(t);
    const Program& p = *th.program;
    Owner o;
    if (!ResolveOwner(th, o)) return false;
    const FireDef& fd = p.fires[in.target];
    const BulletDef& bd = p.bullets[fd.bullet];
    const Frame& f = th.frames.back();

    float fireParams[kMaxArgs], bulletParams[kMaxArgs];
    // May point into th.params, so nothing may be pushed onto that list until the end of this
    // call.
    const float* fp = th.params.data() + f.paramBase;
    std::uint32_t fc = f.paramCount;
    if (!in.args.inherit) {
        EvalArgs(th, in.args, fp, fc, fireParams, fc);
        fp = fireParams;
    }
    const float* bp = fp;
    std::uint32_t bc = fc;
    if (!fd.bulletArgs.inherit) {
        EvalArgs(th, fd.bulletArgs, fp, fc, bulletParams, bc);
        bp = bulletParams;
    }

    float dir;
    // The fire's own direction wins over the bullet's, and each is evaluated with its own
    // parameters: fp for the fire, bp for the bullet. Speed below follows the same rule.
    const Motion& dm = fd.direction.present ? fd.direction : bd.direction;
    const float dv = !dm.present ? 0 : Eval(th, dm.value, fd.direction.present ? fp : bp, fd.direction.present ? fc : bc);
    switch (dm.present ? static_cast<DirType>(dm.type) : DirType::Aim) {
        case DirType::Absolute: dir = dv; break;
        case DirType::Relative: dir = o.kin->dir + dv; break;
        // The first sequence fire of a thread starts from the aim, later ones from the previous
        // fire: with the player at 90 and a step of 10 the shots go to 100, 110 and 120.
        case DirType::Sequence: dir = (th.hasPrev ? th.prevDir : Aim(o.pos)) + dv; break;
        default: dir = Aim(o.pos) + dv; break;
    }
    float speed = 1;
    const Motion& sm = fd.speed.present ? fd.speed : bd.speed;
    if (sm.present) {
        const float sv = Eval(th, sm.value, fd.speed.present ? fp : bp, fd.speed.present ? fc : bc);
        switch (static_cast<SpeedType>(sm.type)) {
            case SpeedType::Relative: speed = o.kin->speed + sv; break;
            // With no fire before it, a sequence starts from the default speed 1, so a step of 0.5
            // gives 1.5, then 2.
            case SpeedType::Sequence: speed = (th.hasPrev ? th.prevSpeed : 1.0f) + sv; break;
            default: speed = sv; break;
        }
    }
    dir = Wrap360(dir);
    // Stored before the cap and the host can drop the shot, so a spiral keeps its angles even when
    // some of its bullets are missing.
    th.prevDir = dir;
    th.prevSpeed = speed;
    th.hasPrev = true;

    if (bodies_.size() >= maxBullets) {
        Report(th.program, kCap, in.line);
        return true;
    }
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    const Handle id{slot, slots_[slot].generation};
    BulletRecord record{id, o.pos, dir, speed, th.program, bd.name, nullptr, nullptr};
    BulletView view;
    // The host already sees the bullet's handle here, though the bullet is not in the arrays yet.
    // If it refuses, the slot goes back with its generation unchanged, as no bullet ever used it.
    if (host_ && !host_->Spawn(record, view)) {
        freeSlots_.push_back(slot);
        return ThreadAt(t).alive;
    }
    // Read only after the host call, which may have removed bullets and shortened the arrays.
    const auto d = static_cast<std::uint32_t>(bodies_.size());
    slots_[slot].dense = d;
    bodies_.Push(o.pos.x, o.pos.y);
    Kinematics k;
    k.dir = dir;
    k.speed = speed;
    kin_.push_back(k);
    changing_.push_back(0);
    std::uint32_t tally = kNone;
    // A bullet inherits the tally of whatever fired it, so bullets fired by bullets still count
    // for the run that began the chain.
    if (th.root) {
        tally = runs_[th.owner.index].tally;
    } else if (const std::uint32_t od = Lookup(th.owner); od != kNone) {
        tally = meta_[od].tally;
    }
    entities_.push_back(view.entity);
    if (view.entity) ++withEntities_;
    meta_.push_back(Meta{id, view.user, th.program, bd.name, kNone, tally});
    if (tally != kNone) {
        ++tallies_[tally].tally.alive;
        ++tallies_[tally].tally.fired;
    }
    ++fired_;
    // Needs the entity pushed above, since it also sets the rotation; with Write, the entity
    // stands in the right place before its first move.
    Recompute(d);
    Write(d);

    for (std::uint32_t i = 0; i < bd.actionsCount; ++i) {
        const BulletAction& ba = p.bulletActions[bd.actionsBegin + i];
        const std::uint32_t nt = NewThread(&p, id, false);
        Thread& child = ThreadAt(nt);
        std::uint32_t n = bc;
        // The child gets a copy of the values, because the firing thread's parameters may change
        // or vanish before it runs.
        if (ba.args.inherit) {
            child.params.assign(bp, bp + bc);
        } else {
            float values[kMaxArgs];
            EvalArgs(ThreadAt(t), ba.args, bp, bc, values, n);
            child.params.assign(values, values + n);
        }
        const std::uint32_t begin = p.actions[ba.action].begin;
        child.frames.push_back(Frame{begin, begin, 0, 0, n, Args{}, true});
        child.next = meta_[d].firstThread;
        meta_[d].firstThread = nt;
    }
    return ThreadAt(t).alive;
}

void BulletWorld::RunThread(std::uint32_t t) {
    Thread& th = ThreadAt(t);
    // A wait of 1 resumes in the next step and a wait of 3 three steps later, in the same step the
    // count reaches 0.
    if (th.wait > 0 && --th.wait > 0) return;
    const Program& p = *th.program;
    std::uint32_t budget = kCommandsPerStep;
    for (;;) {
        if (th.frames.empty()) return ThreadFinished(th);
        // The command pointer has not moved, so the thread picks up at this very command in the
        // next step.
        if (--budget == 0) return Report(&p, kBudget, p.code[th.frames.back().pc].line);
        if (work_ >= kWorkPerWorldStep) return Report(&p, kWorldBudget, 0);
        Frame& f = th.frames.back();
        const Instr& in = p.code[f.pc];
        work_ += in.op == Op::Fire ? kFireWork : 1;
        // Eval names this line when an expression faults.
        line_ = in.line;
        switch (in.op) {
            case Op::Return:
                // Repeat pushes its body with one turn fewer than asked, since the first turn runs
                // at once: 3 turns store 2, and each return here uses one up.
                if (f.remaining > 0) {
                    --f.remaining;
                    f.pc = f.begin;
                    // Arguments are worked out again for each turn from the caller's parameters,
                    // so a random value in them differs between turns. They overwrite the old ones
                    // in place, as their number is fixed.
                    if (!f.args.inherit && th.frames.size() >= 2) {
                        const Frame& caller = th.frames[th.frames.size() - 2];
                        float values[kMaxArgs];
                        std::uint32_t n = 0;
                        EvalArgs(th, f.args, th.params.data() + caller.paramBase, caller.paramCount, values, n);
                        std::copy(values, values + n, th.params.begin() + f.paramBase);
                    }
                } else {
                    if (f.owns) th.params.resize(f.paramBase);
                    th.frames.pop_back();
                }
                break;
            case Op::Wait: {
                ++f.pc;
                const std::uint32_t n = Count(Eval(th, in.a));
                // A wait below 1 does not pause at all; the thread goes on within the same step.
                if (n > 0) {
                    th.wait = n;
                    return;
                }
                break;
            }
            case Op::Fire:
                ++f.pc;
                if (!Fire(t, in)) {
                    // Still alive means the owner could not be found, so the thread is finished
                    // here; one killed by a hook has already been dealt with.
                    if (th.alive) ThreadFinished(th);
                    return;
                }
                break;
            case Op::Vanish:
                ++f.pc;
                // Vanishing ends a run without touching its bullets, or removes the bullet itself.
                // Either way this thread is killed with its owner, so it must not go on.
                if (th.root)
                    StopRun(th.owner);
                else
                    Remove(th.owner, true);
                return;
            case Op::Repeat: {
                // Advanced before the push, which may move the frames and leave f dangling; the
                // caller then resumes after the repeat.
                ++f.pc;
                const std::uint32_t n = Count(Eval(th, in.a));
                if (n > 0 && !PushFrame(th, in.target, n - 1, in.args)) return ThreadFinished(th);
                break;
            }
            case Op::Call:
                ++f.pc;
                if (!PushFrame(th, in.target, 0, in.args)) return ThreadFinished(th);
                break;
            default:
                ++f.pc;
                Change(th, in);
                break;
        }
        // Calls to the host, such as the one for the player's position, may have ended the owner
        // and this thread with it.
        if (!th.alive) return;
    }
}

// ---- the step -------------------------------------------------------------------------------

void BulletWorld::MoveRoots() {
    for (Run& run : runs_) {
        if (!run.active) continue;
        // source is a raw pointer read in every step, so the entity must outlive the run. The
        // run's speed does not move its origin; it only serves relative fires and changes.
        if (run.source) run.origin = run.source->position().xy();
        if (run.kin.Changing()) run.kin.Apply();
    }
}

void BulletWorld::Write(std::uint32_t d) {
    Entity* e = entities_[d];
    if (!e) return;
    const float x = bodies_.x[d], y = bodies_.y[d];
    if (!e->parent()) {
        e->localPosition.x = x;
        e->localPosition.y = y;
    } else {
        // A child's local position is relative to its parent, so the world position is set
        // instead, keeping its depth.
        e->SetPosition({x, y, e->position().z});
    }
}

// A bullet without actions (or changes running) costs its movement, the area test and the
// write of its entity. Each is its own tight loop without calls, so the compiler keeps the
// loop's values in registers (x86-64 saves no vector register across a call) and vectorises
// the movement.
void BulletWorld::MoveCullAndWrite() {
    const std::uint32_t n = static_cast<std::uint32_t>(bodies_.size());
    // Changes are applied before the movement, so this step already moves with the new velocity.
    if (changingCount_ > 0) {
        const std::uint8_t* changing = changing_.data();
        for (std::uint32_t i = 0; i < n; ++i)
            if (changing[i]) {
                kin_[i].Apply();
                Recompute(i);
                if (!kin_[i].Changing()) changing_[i] = 0, --changingCount_;
            }
    }
    // Handles rather than indices, because each removal may move another bullet into the gap; one
    // that a hook has already removed is then simply not found.
    removals_.clear();
    // Without an area the box is endless and nothing finite is outside.
    const float inf = std::numeric_limits<float>::infinity();
    const Vec2 lo = hasArea_ ? areaMin_ : Vec2{-inf, -inf}, hi = hasArea_ ? areaMax_ : Vec2{inf, inf};
    float* px = bodies_.x.data();
    float* py = bodies_.y.data();
    const float* vx = bodies_.vx.data();
    const float* vy = bodies_.vy.data();
    std::uint32_t i = 0;
    // Four at a time (vector registers on every target: SSE, NEON); the rest one by one.
    using V4 = float __attribute__((vector_size(16)));
    using M4 = std::int32_t __attribute__((vector_size(16)));
    const V4 loX = {lo.x, lo.x, lo.x, lo.x}, hiX = {hi.x, hi.x, hi.x, hi.x};
    const V4 loY = {lo.y, lo.y, lo.y, lo.y}, hiY = {hi.y, hi.y, hi.y, hi.y};
    // With 10 bullets this handles 0 to 7 and the loop after it 8 and 9.
    for (; i + 4 <= n; i += 4) {
        V4 x, y, dx, dy;
        // memcpy loads the four floats without asking for the 16-byte alignment that reading them
        // through a V4 pointer would need.
        std::memcpy(&x, px + i, sizeof x);
        std::memcpy(&y, py + i, sizeof y);
        std::memcpy(&dx, vx + i, sizeof dx);
        std::memcpy(&dy, vy + i, sizeof dy);
        x += dx;
        y += dy;
        std::memcpy(px + i, &x, sizeof x);
        std::memcpy(py + i, &y, sizeof y);
        // Written as "not inside" so that a NaN position (an overflowed motion) counts as outside.
        const M4 out = ~((x >= loX) & (x <= hiX) & (y >= loY) & (y <= hiY));
        if (out[0] | out[1] | out[2] | out[3])
            for (std::uint32_t k = 0; k < 4; ++k)
                if (out[k]) removals_.push_back(meta_[i + k].id);
    }
    for (; i < n; ++i) {
        px[i] += vx[i];
        py[i] += vy[i];
        if (!(px[i] >= lo.x && px[i] <= hi.x && py[i] >= lo.y && py[i] <= hi.y)) removals_.push_back(meta_[i].id);
    }
    if (withEntities_ > 0) {
        Entity* const* entities = entities_.data();
        for (i = 0; i < n; ++i)
            if (Entity* e = entities[i]) {
                if (!e->parent()) {
                    e->localPosition.x = px[i];
                    e->localPosition.y = py[i];
                } else {
                    Write(i);
                }
            }
    }
    // Removed after the walks: the host's hook may remove other bullets too.
    for (const Handle& id : removals_) Remove(id, true);
}

void BulletWorld::RunThreads() {
    work_ = 0;
    // Threads appended while others run lie beyond this count; a reused one is caught by its birth
    // step instead.
    const std::size_t count = threads_.size();
    // Once the step's work is spent the remaining threads are not visited, so their waits do not
    // count down in this step either.
    for (std::size_t t = 0; t < count && work_ < kWorkPerWorldStep; ++t) {
        Thread& th = ThreadAt(t);
        if (th.alive && th.born != step_) RunThread(static_cast<std::uint32_t>(t));
    }
}

void BulletWorld::Step() {
    // Raised first, so threads made since the last step count as born earlier and run in this one.
    ++step_;
    playerKnown_ = false;
    stepRank_ = std::clamp(rank, 0.0f, 1.0f);
    // clamp passes a NaN through, and only a NaN differs from itself; it counts as rank 0.
    if (!(stepRank_ == stepRank_)) stepRank_ = 0;
    // Origins come first so that this step's fires leave from where their sources are now; threads
    // come last and so see the bullets' new positions.
    MoveRoots();
    MoveCullAndWrite();
    RunThreads();
    // Only now may killed threads be reused: during the step one of them could still be running
    // further up the call stack.
    freeThreads_.insert(freeThreads_.end(), retiredThreads_.begin(), retiredThreads_.end());
    retiredThreads_.clear();
}

}  // namespace host::bulletml
