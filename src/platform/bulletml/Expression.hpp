#pragma once
// BulletML numbers: expressions of decimal numbers, + - * / %, unary minus, parentheses and the
// variables $rand, $rank and $1 ... $n, compiled once into postfix code with every constant
// part folded, so a command evaluates them without re-reading text.
//
// Evaluation never fails and every value is finite: a division (or %) by zero gives 0, a number
// or result that is not finite (1e39, 1e30 * 1e30) gives 0, and a parameter the reference did
// not pass reads 0. Each such event is reported through
// the `Faults` flags, so the caller can say it once in the log.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host::bulletml {

enum class ExprOpCode : std::uint8_t { Const, Rand, Rank, Param, Add, Sub, Mul, Div, Mod, Neg };

struct ExprOp {
    ExprOpCode code;
    std::uint16_t param = 0;  // Param: the 0-based index ($1 is 0)
    float value = 0;          // Const
};

/// One compiled number: a constant, or a slice of a program's op array.
struct Expr {
    float constant = 0;
    std::uint32_t begin = 0;
    std::uint16_t length = 0;  // 0: the constant
    std::uint16_t depth = 0;   // stack slots the code needs
    bool IsConstant() const { return length == 0; }
};

/// What an evaluation ran into, for one log line each.
struct ExprFaults {
    bool divisionByZero = false;
    bool notFinite = false;
    bool missingParam = false;
};

/// The values an expression reads while it runs.
struct ExprContext {
    const float* params = nullptr;
    std::uint32_t paramCount = 0;
    float rank = 0;
    /// Draws a new value in [0, 1) at each $rand.
    float (*rand)(void* state) = nullptr;
    void* randState = nullptr;
};

/// The longest postfix stack an expression may need; deeper expressions are refused.
inline constexpr std::uint16_t kMaxExprDepth = 64;

/// Compiles `text` into `ops` (appending). On a syntax error, or code longer than 65535 ops or
/// deeper than kMaxExprDepth, returns nothing (`ops` as it was) and sets `error` to a short
/// reason ("unexpected ')' at column 4"). Text of any length is read without recursion. Constant divisions by zero fold to 0 and
/// set `faults.divisionByZero`.
std::optional<Expr> CompileExpr(std::string_view text, std::vector<ExprOp>& ops, std::string& error,
                                ExprFaults& faults);

/// Evaluates a compiled expression.
float Eval(const Expr& e, const ExprOp* ops, const ExprContext& ctx, ExprFaults& faults);

}  // namespace host::bulletml
