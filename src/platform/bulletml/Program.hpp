#pragma once
// A BulletML document compiled into a flat program: every action is a run of instructions that
// ends in Return, every fire and bullet a small record, every number a compiled expression.
// References are resolved to indices when compiling, so a run never looks up a label or
// re-reads XML. Programs are immutable once built and shared by every emitter that runs them.
#include "platform/bulletml/Expression.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace host::bulletml {

/// Direction types: aim (the default), absolute, relative, sequence.
enum class DirType : std::uint8_t { Aim, Absolute, Relative, Sequence };
/// Speed types (also those of accel's horizontal and vertical): absolute (default), relative, sequence.
enum class SpeedType : std::uint8_t { Absolute, Relative, Sequence };

enum class Op : std::uint8_t { Fire, ChangeDirection, ChangeSpeed, Accel, Wait, Vanish, Repeat, Call, Return };

inline constexpr std::uint32_t kNone = 0xffffffffu;
/// The most params one reference may pass.
inline constexpr std::uint32_t kMaxArgs = 64;

/// Parameters passed by a reference: a slice of Program::args, or the caller's own ($1... as
/// they are where the inline definition stands).
struct Args {
    std::uint32_t begin = 0;
    std::uint32_t count = 0;
    bool inherit = true;
};

struct Instr {
    Op op = Op::Return;
    std::uint8_t typeA = 0;    // Fire: unused; ChangeDirection: DirType; ChangeSpeed / Accel: SpeedType of a
    std::uint8_t typeB = 0;    // Accel: SpeedType of vertical
    std::uint8_t has = 0;      // Accel: 1 horizontal present, 2 vertical present
    std::uint32_t line = 0;    // in the document, for messages
    Expr a, b, c;              // ChangeDirection: dir, term; ChangeSpeed: speed, term; Accel: h, v, term;
                               // Wait: steps; Repeat: times
    std::uint32_t target = kNone;  // Fire: fire index; Repeat / Call: action index
    Args args;
};

struct ActionDef {
    std::uint32_t begin = 0;  // first instruction
    std::uint32_t line = 0;
};

/// A direction or speed of a fire or bullet.
struct Motion {
    bool present = false;
    std::uint8_t type = 0;  // DirType or SpeedType
    Expr value;
};

struct BulletAction {
    std::uint32_t action = 0;
    Args args;
};

struct BulletDef {
    std::uint32_t name = 0;  // index into Program::names ("" for an unlabelled bullet)
    Motion direction, speed;
    std::uint32_t actionsBegin = 0, actionsCount = 0;  // slice of Program::bulletActions
    std::uint32_t line = 0;
};

struct FireDef {
    Motion direction, speed;
    std::uint32_t bullet = 0;
    Args bulletArgs;
    std::uint32_t line = 0;
};

struct Program {
    std::string resource;
    std::vector<Instr> code;
    std::vector<ActionDef> actions;
    std::vector<FireDef> fires;
    std::vector<BulletDef> bullets;
    std::vector<BulletAction> bulletActions;
    std::vector<Expr> args;
    std::vector<ExprOp> ops;
    std::vector<std::string> names;
    /// The entry points: actions labelled top, top1, top2 ... in document order.
    std::vector<std::uint32_t> tops;
    /// The most parameters any reference passes (a run's parameter frames are never larger).
    std::uint32_t maxArgs = 0;
};

}  // namespace host::bulletml
