/*
 * Turns the text of a number into postfix ops and runs those ops on a small float stack.
 * CompileExpr builds a one-use Parser that appends to the caller's op vector and returns an Expr,
 * which holds either a finished constant or the place of the new ops. Eval later walks that slice
 * with the run's parameters, rank and random source, and its fixed-size stack relies on the depth
 * limit the parser enforces. Both sides compute through Apply and report odd results by setting
 * flags that nothing here clears.
 */
#include "platform/bulletml/Expression.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace host::bulletml {
namespace {

// Shared by Reduce, which folds constants, and Eval. The divisor test also catches -0, and fmod
// gives the remainder the sign of a, so -7 % 3 is -1.
float Apply(ExprOpCode code, float a, float b, ExprFaults& faults) {
    switch (code) {
        case ExprOpCode::Add: return a + b;
        case ExprOpCode::Sub: return a - b;
        case ExprOpCode::Mul: return a * b;
        case ExprOpCode::Div:
            if (b == 0) {
                faults.divisionByZero = true;
                return 0;
            }
            return a / b;
        case ExprOpCode::Mod:
            if (b == 0) {
                faults.divisionByZero = true;
                return 0;
            }
            return std::fmod(a, b);
        default: return 0;
    }
}

float Finite(float v, ExprFaults& faults) {
    if (std::isfinite(v)) return v;
    faults.notFinite = true;
    return 0;
}

// Operator-precedence parsing over two explicit stacks (pending operators, values), so no
// length of text can exhaust the call stack. Postfix code is emitted while the text is read;
// an operator whose operands are both constants is folded on the spot.
class Parser {
public:
    Parser(std::string_view text, std::vector<ExprOp>& ops, std::string& error, ExprFaults& faults)
        : text_(text), ops_(ops), error_(error), faults_(faults), begin_(ops.size()) {}

    // Each round reads one operand with its prefixes, applies its signs, closes the parentheses
    // that end there, then expects a binary operator or the end of the text. Signs therefore bind
    // tighter than * and /. After a ')' the signs before its '(' apply to the whole group: -(1+2)
    // reduces the + to 3 first and then negates it to -3.
    std::optional<Expr> Parse() {
        for (;;) {
            if (!Operand() || !ReduceSigns()) return Failed();
            Skip();
            while (pos_ < text_.size() && text_[pos_] == ')') {
                if (!CloseParen() || !ReduceSigns()) return Failed();
                Skip();
            }
            if (pos_ >= text_.size()) break;
            const char c = text_[pos_];
            const int precedence = Precedence(c);
            if (precedence == 0) return Fail(nesting_ > 0 && HasOpenParen() ? "missing ')'" : std::string("unexpected '") + c + "'");
            // Equal precedence reduces as well, which makes operators group from the left: in
            // 8-3-2 the second '-' first reduces 8-3 to 5, then 5-2 gives 3. In 2+3*4 the '+'
            // stays pending until 3*4 is done. An open parenthesis has precedence 0 and stops the
            // loop.
            while (!pending_.empty() && Precedence(pending_.back()) >= precedence)
                if (!Reduce()) return Failed();
            pending_.push_back(c);
            ++pos_;
        }
        while (!pending_.empty()) {
            if (pending_.back() == kOpen) return Fail("missing ')'");
            if (!Reduce()) return Failed();
        }
        const Value& root = values_.back();
        Expr e;
        if (root.constant) {
            e.constant = root.value;
            // A constant root has exactly one Const op, which is dropped because the value travels
            // in the Expr; the length left at 0 is what marks it as constant.
            ops_.resize(begin_);
            return e;
        }
        e.begin = static_cast<std::uint32_t>(begin_);
        e.length = static_cast<std::uint16_t>(ops_.size() - begin_);
        e.depth = root.depth;
        return e;
    }

private:
    // A value on the compile-time stack; its code runs from `begin` to the next value's.
    struct Value {
        std::size_t begin;
        std::uint16_t depth;  // stack slots its code needs
        bool constant;
        float value;
    };
    // Pending operators besides the binary ones: an open parenthesis and the two signs.
    static constexpr char kOpen = '(', kMinus = 'n', kPlus = 'p';

    static int Precedence(char c) { return c == '+' || c == '-' ? 1 : c == '*' || c == '/' || c == '%' ? 2 : 0; }

    std::nullopt_t Fail(const std::string& why) {
        // The column is one-based and taken from pos_, so Variable and Number move pos_ back to
        // the start of their token before failing.
        if (error_.empty()) error_ = why + " at column " + std::to_string(pos_ + 1);
        return Failed();
    }
    std::nullopt_t Failed() {
        ops_.resize(begin_);
        return std::nullopt;
    }
    void Skip() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r'))
            ++pos_;
    }
    bool HasOpenParen() const { return std::find(pending_.begin(), pending_.end(), kOpen) != pending_.end(); }

    // The signs and parentheses that open before an operand, then the operand itself.
    bool Operand() {
        for (;;) {
            // nesting_ counts signs and open parentheses together, so at most 64 can be open at
            // once; --1 counts two until both signs are reduced.
            if (nesting_ > kMaxExprDepth) return Fail("expression nested too deeply"), false;
            Skip();
            if (pos_ >= text_.size()) return Fail("missing number"), false;
            const char c = text_[pos_];
            if (c == '-' || c == '+' || c == '(') {
                // Signs get their own letters, so Precedence returns 0 for them and they are not
                // mistaken for the binary '+' and '-'.
                pending_.push_back(c == '-' ? kMinus : c == '+' ? kPlus : kOpen);
                ++nesting_;
                ++pos_;
                continue;
            }
            if (c == '$') return Variable();
            if ((c >= '0' && c <= '9') || c == '.') return Number();
            return Fail(std::string("unexpected '") + c + "'"), false;
        }
    }
    // A sign applies to the operand (or parenthesis) that has just ended.
    bool ReduceSigns() {
        while (!pending_.empty() && (pending_.back() == kMinus || pending_.back() == kPlus))
            if (!Reduce()) return false;
        return true;
    }
    bool CloseParen() {
        while (!pending_.empty() && Precedence(pending_.back()) > 0)
            if (!Reduce()) return false;
        if (pending_.empty() || pending_.back() != kOpen) return Fail("unexpected ')'"), false;
        pending_.pop_back();
        --nesting_;
        ++pos_;
        return true;
    }

    bool Push(ExprOp op, std::uint16_t depth, bool constant) {
        // The op count before Emit is the index of the value's first op, which Reduce needs to cut
        // the code back when folding.
        values_.push_back(Value{ops_.size(), depth, constant, op.value});
        return Emit(op);
    }
    bool Emit(ExprOp op) {
        ops_.push_back(op);
        if (ops_.size() - begin_ > 0xffff) return Fail("expression too long"), false;
        return true;
    }
    // Applies the top pending operator to the values it takes.
    bool Reduce() {
        const char op = pending_.back();
        pending_.pop_back();
        if (op == kPlus) return --nesting_, true;
        if (op == kMinus) {
            --nesting_;
            Value& v = values_.back();
            if (!v.constant) return Emit(ExprOp{ExprOpCode::Neg});
            v.value = Finite(-v.value, faults_);
            // The constant on top is a single Const op at the end of the code. That op must stay
            // equal to the value, since a later operator may need it at run time.
            ops_.back().value = v.value;
            return true;
        }
        const ExprOpCode code = op == '+'   ? ExprOpCode::Add
                                : op == '-' ? ExprOpCode::Sub
                                : op == '*' ? ExprOpCode::Mul
                                : op == '/' ? ExprOpCode::Div
                                            : ExprOpCode::Mod;
        const Value b = values_.back();
        values_.pop_back();
        Value& a = values_.back();
        // Folding needs both sides constant, so 1+2+$rand becomes 3 $rand +, while $rand+1+2
        // groups as ($rand+1)+2 and keeps both additions.
        if (a.constant && b.constant) {
            a.value = Finite(Apply(code, a.value, b.value, faults_), faults_);
            ops_.resize(a.begin);
            ops_.push_back(ExprOp{ExprOpCode::Const, 0, a.value});
            return true;
        }
        a.constant = false;
        // The left value occupies one slot while the right side runs, hence b.depth + 1. $1-$2-$3
        // needs 2 slots, but $1-($2-$3) needs 3: the inner part takes 2, on top of the one holding
        // $1.
        a.depth = static_cast<std::uint16_t>(std::max<int>(a.depth, b.depth + 1));
        if (a.depth > kMaxExprDepth) return Fail("expression too long"), false;
        return Emit(ExprOp{code});
    }

    bool Variable() {
        const std::size_t start = ++pos_;
        while (pos_ < text_.size() && ((text_[pos_] >= 'a' && text_[pos_] <= 'z') || (text_[pos_] >= '0' && text_[pos_] <= '9')))
            ++pos_;
        const std::string_view name = text_.substr(start, pos_ - start);
        ExprOp op{ExprOpCode::Rand};
        if (name == "rand") {
            op.code = ExprOpCode::Rand;
        } else if (name == "rank") {
            op.code = ExprOpCode::Rank;
        } else if (!name.empty() && name.size() <= 4 && name.find_first_not_of("0123456789") == std::string_view::npos &&
                   std::atoi(std::string(name).c_str()) >= 1) {
            // $1 becomes index 0. $0 is refused, and the limit of four digits keeps the index
            // within 16 bits.
            op.code = ExprOpCode::Param;
            op.param = static_cast<std::uint16_t>(std::atoi(std::string(name).c_str()) - 1);
        } else {
            pos_ = start - 1;
            return Fail("unknown variable $" + std::string(name)), false;
        }
        return Push(op, 1, false);
    }
    bool Number() {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && ((text_[pos_] >= '0' && text_[pos_] <= '9') || text_[pos_] == '.')) ++pos_;
        // The exponent is taken only if a digit follows: 2e3 is one number, but in 2e the 'e' is
        // left unread for Parse to reject.
        if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
            std::size_t p = pos_ + 1;
            if (p < text_.size() && (text_[p] == '+' || text_[p] == '-')) ++p;
            if (p < text_.size() && text_[p] >= '0' && text_[p] <= '9') {
                pos_ = p;
                while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
            }
        }
        const std::string digits(text_.substr(start, pos_ - start));
        if (digits == "." || std::count(digits.begin(), digits.end(), '.') > 1) {
            pos_ = start;
            return Fail("malformed number"), false;
        }
        // Beyond the float range (1e39) the number counts as 0, like any result that is not finite.
        return Push(ExprOp{ExprOpCode::Const, 0, Finite(std::strtof(digits.c_str(), nullptr), faults_)}, 1, true);
    }

    std::string_view text_;
    std::vector<ExprOp>& ops_;
    std::string& error_;
    ExprFaults& faults_;
    const std::size_t begin_;
    std::size_t pos_ = 0;
    int nesting_ = 0;  // open parentheses and signs around the operand being read
    std::vector<char> pending_;
    std::vector<Value> values_;
};

}  // namespace

std::optional<Expr> CompileExpr(std::string_view text, std::vector<ExprOp>& ops, std::string& error, ExprFaults& faults) {
    return Parser(text, ops, error, faults).Parse();
}

float Eval(const Expr& e, const ExprOp* ops, const ExprContext& ctx, ExprFaults& faults) {
    if (e.IsConstant()) return e.constant;
    // Reduce refuses any depth above kMaxExprDepth, so the pushes below stay inside this array.
    float stack[kMaxExprDepth + 1];
    int top = -1;
    for (const ExprOp* op = ops + e.begin, *end = op + e.length; op != end; ++op) {
        switch (op->code) {
            case ExprOpCode::Const: stack[++top] = op->value; break;
            case ExprOpCode::Rand: stack[++top] = ctx.rand ? ctx.rand(ctx.randState) : 0.0f; break;
            case ExprOpCode::Rank: stack[++top] = ctx.rank; break;
            case ExprOpCode::Param:
                if (op->param < ctx.paramCount) {
                    stack[++top] = ctx.params[op->param];
                } else {
                    faults.missingParam = true;
                    stack[++top] = 0;
                }
                break;
            case ExprOpCode::Neg: stack[top] = -stack[top]; break;
            default:
                --top;
                stack[top] = Apply(op->code, stack[top], stack[top + 1], faults);
                break;
        }
    }
    // Only the final value is checked, whereas Reduce checks each folded step. With $1 = 1e30,
    // 1/($1*$1) divides by infinity and gives 0 without setting notFinite.
    float v = stack[0];
    if (!std::isfinite(v)) {
        faults.notFinite = true;
        v = 0;
    }
    return v;
}

}  // namespace host::bulletml
