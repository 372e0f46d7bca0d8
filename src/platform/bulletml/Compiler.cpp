/*
 * Turns the XML text of a pattern into a flat Program whose actions, fires, bullets, arguments and
 * expression ops refer to each other by index. Compile builds one Compiler and calls Run, which
 * parses the text, gathers the labels, compiles the root's children and then checks the result for
 * call loops. Labels have to be gathered first, since a reference may name an element further down
 * the document. Compiling is recursive and follows references; elements already compiled are found
 * through index maps. Errors do not throw: the first one is logged and sets failed_, callers stop
 * at their next check of it, and Run gives null.
 */
#include "platform/bulletml/Compiler.hpp"

#include "platform/log/Log.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>

namespace host::bulletml {
namespace {

// Elements and references together; labels reached through references add to the depth.
constexpr int kMaxCompileDepth = 4 * kMaxNesting;

bool Is(const pugi::xml_node& n, const char* name) { return std::strcmp(n.name(), name) == 0; }

// Holds the state of one compilation. Run appends to program_ and the index maps without resetting
// them, so an instance serves for a single call.
class Compiler {
public:
    Compiler(std::string_view resource, std::string_view text) : text_(text) {
        program_ = std::make_shared<Program>();
        program_->resource = std::string(resource);
        // The offsets come out in ascending order, which the binary search in LineAt relies on.
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n') newlines_.push_back(i);
    }

    std::shared_ptr<const Program> Run() {
        if (text_.size() > kMaxDocumentBytes)
            return Error(0, "the document is larger than " + std::to_string(kMaxDocumentBytes >> 20) + " MiB");
        // The encoding is fixed instead of detected, so the parser's offsets count bytes of text_
        // and can be matched with newlines_.
        const pugi::xml_parse_result parsed =
            doc_.load_buffer(text_.data(), text_.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!parsed)
            return Error(LineAt(static_cast<std::size_t>(std::max<std::ptrdiff_t>(parsed.offset, 0))),
                         std::string("not an XML document (") + parsed.description() + ")");
        const pugi::xml_node root = doc_.document_element();
        if (!Is(root, "bulletml"))
            return Error(Line(root), std::string("the root is <") + root.name() + ">, not <bulletml>");
        // The type is checked but not stored, so a vertical and a horizontal document compile to
        // the same code.
        if (const char* type = root.attribute("type").value(); *type && std::strcmp(type, "none") != 0 &&
                                                              std::strcmp(type, "vertical") != 0 &&
                                                              std::strcmp(type, "horizontal") != 0)
            Warn(Line(root), std::string("unknown type \"") + type + "\" of <bulletml> is ignored");
        // Has to come before any compiling: Labelled looks references up in these tables and
        // treats a missing label as fatal.
        if (!CollectLabels(root)) return nullptr;
        for (pugi::xml_node child : root.children()) {
            if (child.type() != pugi::node_element) continue;
            if (Is(child, "action")) {
                const std::uint32_t index = CompileAction(child, 1);
                // A prefix match, so "top", "top2" and "topmost" all count. An action already
                // compiled through an earlier reference just gives its existing index here. Nested
                // actions do not pass through this loop, so their labels start nothing.
                if (std::strncmp(child.attribute("label").value(), "top", 3) == 0) program_->tops.push_back(index);
            } else if (Is(child, "bullet")) {
                CompileBullet(child, 1);
            } else if (Is(child, "fire")) {
                CompileFire(child, 1);
            } else {
                Unknown(child);
            }
            if (failed_) return nullptr;
        }
        if (program_->tops.empty()) return Error(Line(root), "no action labelled \"top\": nothing to run");
        // Needs the finished program: while an action is being compiled its `begin` is still a
        // placeholder 0.
        if (!CheckCallLoops()) return nullptr;
        return program_;
    }

private:
    std::uint32_t LineAt(std::size_t offset) const {
        return static_cast<std::uint32_t>(std::upper_bound(newlines_.begin(), newlines_.end(), offset) - newlines_.begin()) + 1;
    }
    std::uint32_t Line(const pugi::xml_node& n) const {
        const std::ptrdiff_t offset = n.offset_debug();
        return offset < 0 ? 0 : LineAt(static_cast<std::size_t>(offset));
    }
    std::string Where(std::uint32_t line) const {
        return program_->resource + (line ? " line " + std::to_string(line) : std::string()) + ": ";
    }
    // Logs the first error alone, as later ones may just follow from it. Returning nullptr lets
    // Run write `return Error(...)`; functions that give an index or a bool use the comma operator
    // to return 0 or false instead. Such a 0 is also a valid index, so callers must test failed_
    // and not the result.
    std::nullptr_t Error(std::uint32_t line, const std::string& why) {
        if (!failed_) Log::Error(Where(line) + why + "; the pattern cannot run");
        failed_ = true;
        return nullptr;
    }
    void Warn(std::uint32_t line, const std::string& why) { Log::Warning(Where(line) + why); }
    void Unknown(const pugi::xml_node& n) {
        if (n.type() == pugi::node_element) Warn(Line(n), std::string("unknown element <") + n.name() + "> is ignored");
    }

    // Labels of bullets, actions and fires anywhere in the document, by kind; also the depth check,
    // done here without recursion so that a hostile depth cannot exhaust the stack.
    bool CollectLabels(const pugi::xml_node& root) {
        // The root has depth 0, so with kMaxNesting at 200 an element 200 levels below it passes
        // and one at 201 is refused.
        std::vector<std::pair<pugi::xml_node, int>> stack{{root, 0}};
        while (!stack.empty()) {
            auto [node, depth] = stack.back();
            stack.pop_back();
            if (depth > kMaxNesting) {
                Error(Line(node), "elements nested deeper than " + std::to_string(kMaxNesting));
                return false;
            }
            if (const char* label = node.attribute("label").value(); *label) {
                // Each kind has its own table, so an action and a bullet may share a label. Labels
                // on other elements are passed over.
                auto* table = Is(node, "action") ? &actionLabels_ : Is(node, "bullet") ? &bulletLabels_ : Is(node, "fire") ? &fireLabels_ : nullptr;
                if (table && !table->emplace(label, node).second)
                    Warn(Line(node), std::string("a second <") + node.name() + "> labelled \"" + label + "\" is ignored");
            }
            for (pugi::xml_node child : node.children())
                if (child.type() == pugi::node_element) stack.emplace_back(child, depth + 1);
        }
        return true;
    }

    pugi::xml_node Labelled(const std::map<std::string, pugi::xml_node, std::less<>>& table, const pugi::xml_node& ref,
                            const char* kind) {
        const char* label = ref.attribute("label").value();
        auto it = table.find(label);
        if (it != table.end()) return it->second;
        // Elements without a label are not in the tables, so a reference that has no label ends
        // here too.
        Error(Line(ref), std::string("<") + ref.name() + "> names no " + kind + " labelled \"" + label + "\"");
        return {};
    }

    // Compiles the element's text, adding any ops to program_->ops. Bad text is fatal and gives an
    // empty Expr that is not used, since Run fails. A division by zero or an overflow found while
    // compiling is only warned about.
    Expr Number(const pugi::xml_node& n) {
        const char* text = n.text().get();
        std::string error;
        ExprFaults faults;
        auto e = CompileExpr(text, program_->ops, error, faults);
        if (!e) {
            Error(Line(n), std::string("<") + n.name() + "> \"" + std::string(text).substr(0, 40) + "\" is not a number (" + error + ")");
            return {};
        }
        if (faults.divisionByZero) Warn(Line(n), std::string("<") + n.name() + "> divides by zero; that part counts as 0");
        if (faults.notFinite) Warn(Line(n), std::string("<") + n.name() + "> overflows; that part counts as 0");
        return *e;
    }

    template <class Enum>
    Enum Type(const pugi::xml_node& n, std::initializer_list<std::pair<const char*, Enum>> names, Enum fallback) {
        const char* type = n.attribute("type").value();
        // A missing type is normal and takes the fallback silently; one that is present but not in
        // the list is warned about first.
        if (!*type) return fallback;
        for (auto& [name, value] : names)
            if (std::strcmp(type, name) == 0) return value;
        Warn(Line(n), std::string("unknown type \"") + type + "\" of <" + n.name() + ">; using the default");
        return fallback;
    }
    Motion DirectionOf(const pugi::xml_node& n) {
        Motion m;
        m.present = true;
        m.type = static_cast<std::uint8_t>(Type<DirType>(
            n, {{"aim", DirType::Aim}, {"absolute", DirType::Absolute}, {"relative", DirType::Relative}, {"sequence", DirType::Sequence}},
            DirType::Aim));
        m.value = Number(n);
        return m;
    }
    Motion SpeedOf(const pugi::xml_node& n) {
        Motion m;
        m.present = true;
        m.type = static_cast<std::uint8_t>(Type<SpeedType>(
            n, {{"absolute", SpeedType::Absolute}, {"relative", SpeedType::Relative}, {"sequence", SpeedType::Sequence}},
            SpeedType::Absolute));
        m.value = Number(n);
        return m;
    }

    Args ArgsOf(const pugi::xml_node& ref) {
        Args a;
        // Set even for a reference with no params, which sets it apart from an inline element,
        // whose Args keep their defaults.
        a.inherit = false;
        // Number adds to ops and not to args, so the params of one reference lie side by side from
        // `begin`. Compiling the referenced element may add more args, but by then this block is
        // complete.
        a.begin = static_cast<std::uint32_t>(program_->args.size());
        for (pugi::xml_node p : ref.children()) {
            if (p.type() != pugi::node_element) continue;
            if (!Is(p, "param")) {
                Unknown(p);
                continue;
            }
            program_->args.push_back(Number(p));
            ++a.count;
        }
        if (a.count > kMaxArgs) Error(Line(ref), "more than " + std::to_string(kMaxArgs) + " params");
        // Keeps the largest count of any reference: three references with 2, 5 and 3 params leave
        // 5.
        program_->maxArgs = std::max(program_->maxArgs, a.count);
        return a;
    }

    std::uint32_t CompileAction(const pugi::xml_node& node, int depth) {
        // The node's address in doc_ is its identity, so an action reached by several references
        // is compiled once and they share its index.
        if (auto it = actionIndex_.find(node.internal_object()); it != actionIndex_.end()) return it->second;
        // A plain reference adds one level and one inside a repeat adds two. From a root action at
        // depth 1, a chain of 799 plain references to actions not yet compiled reaches the limit
        // of 800; one more fails.
        if (depth > kMaxCompileDepth) return Error(Line(node), "references nested too deeply"), 0;
        const auto index = static_cast<std::uint32_t>(program_->actions.size());
        program_->actions.push_back(ActionDef{0, Line(node)});
        // Registered before the body is compiled, so that an action which refers back to itself
        // finds this index instead of recursing without end. CheckCallLoops then decides whether
        // the loop is allowed.
        actionIndex_.emplace(node.internal_object(), index);
        // Collected apart from program_->code, because nested actions append their own code
        // meanwhile and each body must be contiguous. For an action holding a wait and an inline
        // action with a vanish, the inner Vanish and Return come first, then the outer Wait, Call
        // and Return.
        std::vector<Instr> body;
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            CompileCommand(child, body, depth + 1);
            if (failed_) return 0;
        }
        // Every body ends in Return, even an empty one; CheckCallLoops walks the code until it
        // meets it.
        Instr ret;
        ret.op = Op::Return;
        ret.line = Line(node);
        body.push_back(ret);
        // Reached by index, since compiling the children may have grown the vector and moved its
        // elements.
        program_->actions[index].begin = static_cast<std::uint32_t>(program_->code.size());
        program_->code.insert(program_->code.end(), body.begin(), body.end());
        return index;
    }

    // The action of a repeat, or a reference to one.
    bool ActionTarget(const pugi::xml_node& n, Instr& in, int depth) {
        // The first action or actionRef is taken and later ones are not looked at. False means
        // either that there was none or that the label was not found, so the caller asks failed_
        // which it was.
        for (pugi::xml_node c : n.children()) {
            if (Is(c, "action")) {
                in.target = CompileAction(c, depth + 1);
                return true;
            }
            if (Is(c, "actionRef")) {
                pugi::xml_node def = Labelled(actionLabels_, c, "action");
                if (failed_) return false;
                in.args = ArgsOf(c);
                in.target = CompileAction(def, depth + 1);
                return true;
            }
        }
        return false;
    }

    // Appends one instruction to `body`, or none when the command is ignored: those branches
    // return before the push_back at the end.
    void CompileCommand(const pugi::xml_node& n, std::vector<Instr>& body, int depth) {
        Instr in;
        in.line = Line(n);
        if (Is(n, "fire") || Is(n, "fireRef")) {
            in.op = Op::Fire;
            if (Is(n, "fire")) {
                in.target = CompileFire(n, depth);
            } else {
                pugi::xml_node def = Labelled(fireLabels_, n, "fire");
                if (failed_) return;
                in.args = ArgsOf(n);
                in.target = CompileFire(def, depth);
            }
        } else if (Is(n, "wait")) {
            in.op = Op::Wait;
            in.a = Number(n);
        } else if (Is(n, "vanish")) {
            in.op = Op::Vanish;
        } else if (Is(n, "repeat")) {
            in.op = Op::Repeat;
            pugi::xml_node times = n.child("times");
            if (times)
                in.a = Number(times);
            else
                Warn(in.line, "<repeat> without <times> runs once"), in.a.constant = 1;
            if (!ActionTarget(n, in, depth)) {
                if (!failed_) Warn(in.line, "<repeat> without an action is ignored");
                return;
            }
        } else if (Is(n, "action") || Is(n, "actionRef")) {
            in.op = Op::Call;
            if (Is(n, "action")) {
                in.target = CompileAction(n, depth);
            } else {
                pugi::xml_node def = Labelled(actionLabels_, n, "action");
                if (failed_) return;
                in.args = ArgsOf(n);
                in.target = CompileAction(def, depth);
            }
        } else if (Is(n, "changeDirection")) {
            in.op = Op::ChangeDirection;
            pugi::xml_node dir = n.child("direction");
            if (!dir) return Warn(in.line, "<changeDirection> without <direction> is ignored");
            in.typeA = DirectionOf(dir).type;
            in.a = Number(dir);
            in.b = Term(n);
        } else if (Is(n, "changeSpeed")) {
            in.op = Op::ChangeSpeed;
            pugi::xml_node speed = n.child("speed");
            if (!speed) return Warn(in.line, "<changeSpeed> without <speed> is ignored");
            in.typeA = SpeedOf(speed).type;
            in.a = Number(speed);
            in.b = Term(n);
        } else if (Is(n, "accel")) {
            in.op = Op::Accel;
            if (pugi::xml_node h = n.child("horizontal")) {
                // Bit 1 stands for horizontal, held in typeA and a; bit 2 for vertical, held in
                // typeB and b. An accel with just a vertical part adds only bit 2, and the term
                // always goes to c.
                in.has |= 1;
                in.typeA = SpeedOf(h).type;
                in.a = Number(h);
            }
            if (pugi::xml_node v = n.child("vertical")) {
                in.has |= 2;
                in.typeB = SpeedOf(v).type;
                in.b = Number(v);
            }
            in.c = Term(n);
        } else {
            return Unknown(n);
        }
        // After an error in a nested element the target is a meaningless 0, so the instruction is
        // dropped.
        if (!failed_) body.push_back(in);
    }

    Expr Term(const pugi::xml_node& n) {
        pugi::xml_node term = n.child("term");
        if (term) return Number(term);
        Warn(Line(n), std::string("<") + n.name() + "> without <term> changes at once");
        Expr e;
        e.constant = 1;
        return e;
    }

    // Unlike actions and bullets, a fire is registered after its children. A fire can lead back to
    // itself only through its bullet, and CompileBullet registers that before going deeper, so the
    // recursion still ends.
    std::uint32_t CompileFire(const pugi::xml_node& node, int depth) {
        if (auto it = fireIndex_.find(node.internal_object()); it != fireIndex_.end()) return it->second;
        if (depth > kMaxCompileDepth) return Error(Line(node), "references nested too deeply"), 0;
        FireDef def;
        def.line = Line(node);
        bool haveBullet = false;
        for (pugi::xml_node c : node.children()) {
            if (c.type() != pugi::node_element) continue;
            if (Is(c, "direction")) def.direction = DirectionOf(c);
            else if (Is(c, "speed")) def.speed = SpeedOf(c);
            else if (Is(c, "bullet") && !haveBullet) def.bullet = CompileBullet(c, depth + 1), haveBullet = true;
            else if (Is(c, "bulletRef") && !haveBullet) {
                pugi::xml_node b = Labelled(bulletLabels_, c, "bullet");
                if (failed_) return 0;
                def.bulletArgs = ArgsOf(c);
                def.bullet = CompileBullet(b, depth + 1);
                haveBullet = true;
            } else Unknown(c);
            if (failed_) return 0;
        }
        // Fatal, unlike a missing direction or speed: the definition needs a bullet index to point
        // at.
        if (!haveBullet) return Error(def.line, "<fire> without <bullet> or <bulletRef>"), 0;
        const auto index = static_cast<std::uint32_t>(program_->fires.size());
        program_->fires.push_back(def);
        fireIndex_.emplace(node.internal_object(), index);
        return index;
    }

    std::uint32_t CompileBullet(const pugi::xml_node& node, int depth) {
        if (auto it = bulletIndex_.find(node.internal_object()); it != bulletIndex_.end()) return it->second;
        if (depth > kMaxCompileDepth) return Error(Line(node), "references nested too deeply"), 0;
        const auto index = static_cast<std::uint32_t>(program_->bullets.size());
        // Reserves the slot so that the index is known to actions that fire this same bullet; the
        // finished definition is stored at the end.
        program_->bullets.emplace_back();
        bulletIndex_.emplace(node.internal_object(), index);
        BulletDef def;
        def.line = Line(node);
        def.name = Name(node.attribute("label").value());
        // Kept local until all are compiled, because nested bullets append to bulletActions too
        // and this bullet's entries must be one contiguous range.
        std::vector<BulletAction> actions;
        for (pugi::xml_node c : node.children()) {
            if (c.type() != pugi::node_element) continue;
            if (Is(c, "direction")) def.direction = DirectionOf(c);
            else if (Is(c, "speed")) def.speed = SpeedOf(c);
            else if (Is(c, "action")) actions.push_back({CompileAction(c, depth + 1), Args{}});
            else if (Is(c, "actionRef")) {
                pugi::xml_node a = Labelled(actionLabels_, c, "action");
                if (failed_) return 0;
                Args args = ArgsOf(c);
                actions.push_back({CompileAction(a, depth + 1), args});
            } else Unknown(c);
            if (failed_) return 0;
        }
        def.actionsBegin = static_cast<std::uint32_t>(program_->bulletActions.size());
        def.actionsCount = static_cast<std::uint32_t>(actions.size());
        program_->bulletActions.insert(program_->bulletActions.end(), actions.begin(), actions.end());
        program_->bullets[index] = def;
        return index;
    }

    std::uint32_t Name(const std::string& name) {
        auto& names = program_->names;
        // The size is read before the push_back, so it is the index the new name will get. For a
        // known name try_emplace ignores it, and bullets with equal labels share one index.
        const auto [it, added] = nameIndex_.try_emplace(name, static_cast<std::uint32_t>(names.size()));
        if (added) names.push_back(name);
        return it->second;
    }

    // An action that reaches itself through calls and repeats (in one run, not through fired
    // bullets) would nest without end: refuse it.
    bool CheckCallLoops() {
        const Program& p = *program_;
        std::vector<std::uint8_t> state(p.actions.size(), 0);  // 0 new, 1 on the path, 2 done
        for (std::uint32_t start = 0; start < p.actions.size(); ++start) {
            if (state[start]) continue;
            // Each entry is an action and the place to go on in its code, an explicit stack in
            // place of recursion.
            std::vector<std::pair<std::uint32_t, std::uint32_t>> stack{{start, p.actions[start].begin}};
            state[start] = 1;
            while (!stack.empty()) {
                auto& [action, pc] = stack.back();
                const Instr& in = p.code[pc];
                if (in.op == Op::Return) {
                    state[action] = 2;
                    stack.pop_back();
                    continue;
                }
                // Advanced before a callee is pushed, so that the walk resumes after the call. The
                // push may move the stack's storage and leave `action` and `pc` dangling, so they
                // must not be used after it.
                ++pc;
                // Fires are passed over, so a bullet's action may fire the same bullet again.
                if (in.op != Op::Call && in.op != Op::Repeat) continue;
                // If A calls B and B calls A, both are on the path when B's call is read, and it
                // is refused. If A calls B twice, B is done by the second call and is skipped.
                if (state[in.target] == 1)
                    return Error(in.line, "this reference leads back to the action that holds it (a reference loop)"), false;
                if (state[in.target] == 0) {
                    state[in.target] = 1;
                    stack.emplace_back(in.target, p.actions[in.target].begin);
                }
            }
        }
        return true;
    }

    // A view, not a copy: the caller's text must outlive the Compiler.
    std::string_view text_;
    std::vector<std::size_t> newlines_;
    // Owns the nodes that the label tables hold and whose addresses key the index maps, so it must
    // stay loaded and unchanged throughout compiling.
    pugi::xml_document doc_;
    std::shared_ptr<Program> program_;
    std::map<std::string, pugi::xml_node, std::less<>> actionLabels_, bulletLabels_, fireLabels_;
    std::unordered_map<const void*, std::uint32_t> actionIndex_, fireIndex_, bulletIndex_;
    std::unordered_map<std::string, std::uint32_t> nameIndex_;  // index of each name in program_->names
    // Set by Error and not cleared again.
    bool failed_ = false;
};

}  // namespace

// The Compiler and its XML tree go away when this returns; the Program is kept by the returned
// pointer.
std::shared_ptr<const Program> Compile(std::string_view resource, std::string_view text) {
    return Compiler(resource, text).Run();
}

}  // namespace host::bulletml
