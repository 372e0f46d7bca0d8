/*
 * Turns the text of a BulletML number into a constant or a slice of postfix ops, and evaluates
 * that slice on a small stack. CompileExpr has Parser build a tree, Fold shrink its constant parts
 * and Emit append the rest to the caller's op array, which Eval walks later. Folding and
 * evaluation share Apply, so a division by zero gives the same 0 and the same flag in both. A
 * syntax error travels up as a null node, with its reason in the caller's string.
 */
#include "platform/bulletml/Expression.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace host::bulletml {
namespace {

// A small tree, built while parsing and folded before it is flattened to postfix code.
struct Node {
    ExprOpCode code;
    float value = 0;
    std::uint16_t param = 0;
    // Binary operators fill both, Neg fills only left, and numbers and variables fill neither;
    // Fold and Emit tell the kinds apart by this.
    std::unique_ptr<Node> left, right;
};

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
            // The result takes the sign of the left operand: -7 % 3 is -1.
            return std::fmod(a, b);
        default: return 0;
    }
}

// Recursive descent with one method per precedence level: Sum calls Product, Product calls Unary,
// Unary calls Primary. So 1+2*3 becomes Add(1, Mul(2, 3)).
class Parser {
public:
    Parser(std::string_view text, std::string& error) : text_(text), error_(error) {}

    std::unique_ptr<Node> Parse() {
        auto n = Sum(0);
        if (!n) return nullptr;
        Skip();
        // A complete expression must use up the text: "1 2" stops after the 1 and fails at column
        // 3.
        if (pos_ < text_.size()) return Fail(std::string("unexpected '") + text_[pos_] + "'");
        return n;
    }

private:
    std::unique_ptr<Node> Fail(const std::string& why) {
        // A reason already in the string is kept, so the caller has to pass an empty one to
        // receive this one.
        if (error_.empty()) error_ = why + " at column " + std::to_string(pos_ + 1);
        return nullptr;
    }
    void Skip() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r'))
            ++pos_;
    }
    bool Eat(char c) {
        Skip();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    static std::unique_ptr<Node> Binary(ExprOpCode code, std::unique_ptr<Node> l, std::unique_ptr<Node> r) {
        auto n = std::make_unique<Node>();
        n->code = code;
        n->left = std::move(l);
        n->right = std::move(r);
        return n;
    }
    std::unique_ptr<Node> Sum(int depth) {
        auto l = Product(depth);
        // Looping instead of recursing makes the operators group from the left: 8-3-2 is (8-3)-2 =
        // 3.
        while (l) {
            if (Eat('+')) l = Binary(ExprOpCode::Add, std::move(l), Product(depth));
            else if (Eat('-')) l = Binary(ExprOpCode::Sub, std::move(l), Product(depth));
            else return l;
            // The right operand failed to parse. The half-built node must not get out, since Fold
            // and Emit would take it for a unary one.
            if (!l->right) return nullptr;
        }
        return l;
    }
    std::unique_ptr<Node> Product(int depth) {
        auto l = Unary(depth);
        while (l) {
            if (Eat('*')) l = Binary(ExprOpCode::Mul, std::move(l), Unary(depth));
            else if (Eat('/')) l = Binary(ExprOpCode::Div, std::move(l), Unary(depth));
            else if (Eat('%')) l = Binary(ExprOpCode::Mod, std::move(l), Unary(depth));
            else return l;
            if (!l->right) return nullptr;
        }
        return l;
    }
    std::unique_ptr<Node> Unary(int depth) {
        // Depth grows with each sign and each parenthesis, which bounds the recursion: 64 nested
        // parentheses parse, the 65th is refused.
        if (depth > kMaxExprDepth) return Fail("expression nested too deeply");
        if (Eat('-')) {
            auto inner = Unary(depth + 1);
            if (!inner) return nullptr;
            auto n = std::make_unique<Node>();
            n->code = ExprOpCode::Neg;
            n->left = std::move(inner);
            return n;
        }
        if (Eat('+')) return Unary(depth + 1);
        return Primary(depth);
    }
    std::unique_ptr<Node> Primary(int depth) {
        Skip();
        if (pos_ >= text_.size()) return Fail("missing number");
        const char c = text_[pos_];
        if (c == '(') {
            ++pos_;
            auto n = Sum(depth + 1);
            if (!n) return nullptr;
            if (!Eat(')')) return Fail("missing ')'");
            return n;
        }
        if (c == '$') return Variable();
        if ((c >= '0' && c <= '9') || c == '.') return Number();
        return Fail(std::string("unexpected '") + c + "'");
    }
    std::unique_ptr<Node> Variable() {
        const std::size_t start = ++pos_;
        while (pos_ < text_.size() && ((text_[pos_] >= 'a' && text_[pos_] <= 'z') || (text_[pos_] >= '0' && text_[pos_] <= '9')))
            ++pos_;
        const std::string_view name = text_.substr(start, pos_ - start);
        auto n = std::make_unique<Node>();
        if (name == "rand") n->code = ExprOpCode::Rand;
        else if (name == "rank") n->code = ExprOpCode::Rank;
        else if (!name.empty() && name.size() <= 4 && name.find_first_not_of("0123456789") == std::string_view::npos &&
                 std::atoi(std::string(name).c_str()) >= 1) {
            // At most four digits keep the index within the 16 bits of param, and $0 was turned
            // away above because the index would be -1.
            n->code = ExprOpCode::Param;
            n->param = static_cast<std::uint16_t>(std::atoi(std::string(name).c_str()) - 1);
        } else {
            // Step back to the '$' so that the reported column points at it.
            pos_ = start - 1;
            return Fail("unknown variable $" + std::string(name));
        }
        return n;
    }
    std::unique_ptr<Node> Number() {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && ((text_[pos_] >= '0' && text_[pos_] <= '9') || text_[pos_] == '.')) ++pos_;
        if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
            // The exponent is taken only if a digit follows. "2e3" is 2000, while "2e" ends the
            // number at 2 and leaves the 'e' to be reported as unexpected.
            std::size_t p = pos_ + 1;
            if (p < text_.size() && (text_[p] == '+' || text_[p] == '-')) ++p;
            if (p < text_.size() && text_[p] >= '0' && text_[p] <= '9') {
                pos_ = p;
                while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
            }
        }
        const std::string digits(text_.substr(start, pos_ - start));
        // strtof would stop at the second point and read "1.2.3" as 1.2, so such text is refused
        // first.
        if (digits == "." || std::count(digits.begin(), digits.end(), '.') > 1) {
            pos_ = start;
            return Fail("malformed number");
        }
        auto n = std::make_unique<Node>();
        n->code = ExprOpCode::Const;
        n->value = std::strtof(digits.c_str(), nullptr);
        return n;
    }

    std::string_view text_;
    std::string& error_;
    std::size_t pos_ = 0;
};

// Works from the leaves up, so a folded child can make its parent foldable: $rank*(2+3) becomes
// $rank*5. $rand is never a Const, so each evaluation still draws its own value.
void Fold(Node& n, ExprFaults& faults) {
    if (n.left) Fold(*n.left, faults);
    if (n.right) Fold(*n.right, faults);
    if (n.code == ExprOpCode::Neg && n.left->code == ExprOpCode::Const) {
        n.value = -n.left->value;
    } else if (n.left && n.right && n.left->code == ExprOpCode::Const && n.right->code == ExprOpCode::Const) {
        n.value = Apply(n.code, n.left->value, n.right->value, faults);
    } else {
        return;
    }
    if (!std::isfinite(n.value)) {
        faults.notFinite = true;
        n.value = 0;
    }
    n.code = ExprOpCode::Const;
    n.left.reset();
    n.right.reset();
}

// Emits postfix code; returns the stack depth the subtree needs.
std::uint16_t Emit(const Node& n, std::vector<ExprOp>& ops) {
    // The right operand runs while the left result holds a slot, hence the + 1. For $1+$2*$3 the
    // product needs 2 slots and the whole needs 3.
    std::uint16_t depth = 1;
    if (n.left) depth = Emit(*n.left, ops);
    if (n.right) depth = static_cast<std::uint16_t>(std::max<int>(depth, Emit(*n.right, ops) + 1));
    ops.push_back(ExprOp{n.code, n.param, n.value});
    return depth;
}

}  // namespace

std::optional<Expr> CompileExpr(std::string_view text, std::vector<ExprOp>& ops, std::string& error, ExprFaults& faults) {
    Parser parser(text, error);
    auto root = parser.Parse();
    if (!root) return std::nullopt;
    Fold(*root, faults);
    Expr e;
    // Nothing is appended for a constant; length stays 0, which is what IsConstant tests.
    if (root->code == ExprOpCode::Const) {
        e.constant = root->value;
        return e;
    }
    // An index rather than a pointer, because the vector may move its storage as it grows.
    e.begin = static_cast<std::uint32_t>(ops.size());
    const std::uint16_t depth = Emit(*root, ops);
    // Eval's stack has a fixed size and length has 16 bits, so code beyond either is refused and
    // ops is cut back to what the caller passed in.
    if (depth > kMaxExprDepth || ops.size() - e.begin > 0xffff) {
        ops.resize(e.begin);
        error = "expression too long";
        return std::nullopt;
    }
    e.length = static_cast<std::uint16_t>(ops.size() - e.begin);
    e.depth = depth;
    return e;
}

// `ops` must be the array the expression was compiled into, since begin counts from its start.
float Eval(const Expr& e, const ExprOp* ops, const ExprContext& ctx, ExprFaults& faults) {
    if (e.IsConstant()) return e.constant;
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
                // The right operand is on top and the left one below it; the result replaces the
                // left.
                --top;
                stack[top] = Apply(op->code, stack[top], stack[top + 1], faults);
                break;
        }
    }
    // Balanced postfix code leaves exactly one value, in the first slot.
    float v = stack[0];
    if (!std::isfinite(v)) {
        faults.notFinite = true;
        v = 0;
    }
    return v;
}

}  // namespace host::bulletml
